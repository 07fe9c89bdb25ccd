/*
 * Fills one RouteStatValues record with the texts, views, columns and rights of the channel
 * request statistics and passes it to TRouteStatWindow through the constructor. The window class
 * does the work; nothing is overridden here.
 */
#include "RouteOrderStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

RouteStatValues routeOrderStatValues()
{
    RouteStatValues v;
    v.formName = "RouteOrderStat";
    v.caption = "渠道配货订单统计";
    v.head = "exec st_getQueryDataFromServer ";
    v.kindPrefix = "RouteOrder";
    // The three documents and the three views stand in the same order: combined, request, return
    // request. Keep the two lists in step.
    v.documents = {QStringLiteral("全部"), QStringLiteral("渠道配货订单"), QStringLiteral("渠道退货订单")};
    v.views = {QStringLiteral("vw_RouteOrder"), QStringLiteral(" vw_RoutePeihuoAppList "),
               QStringLiteral(" vw_RoutePeihuoRetAppList ")};
    v.stateCaption = "审核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.exportRight = "203-001-001";
    v.headerColumns = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("DJGL 单据关联"), QStringLiteral("ZDR 制单人"), QStringLiteral("ZDRQ 制单日期")};
    v.colourTitle = "颜色名称";
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 通知数"), QStringLiteral("SL3 未完成数"),
                    QStringLiteral("SL2 完成数")};
    // The found and other pairs each join a header table to the class name of its form, so a
    // renamed form class must be renamed here too.
    v.foundTable = "RoutePeihuoAppList";
    v.foundForm = "TRoutePeihuoAppList";
    v.otherTable = "RoutePeihuoRetAppList";
    v.otherForm = "TRoutePeihuoRetAppList";
    return v;
}

} // namespace

TRouteOrderStat::TRouteOrderStat() : TRouteStatWindow(routeOrderStatValues()) {}

KV_REGISTER_CLASS(TRouteOrderStat)

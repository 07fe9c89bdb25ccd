/*
 * Supplies the settings of the channel notice statistics window and registers its class. The local
 * function fills one RouteStatValues, and the constructor hands it to TRouteStatWindow, which does
 * the work.
 */
#include "RouteNoticeStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

RouteStatValues routeNoticeStatValues()
{
    RouteStatValues v;
    v.formName = "RouteNoticeStat";
    v.caption = "渠道配货通知单统计";
    v.head = "exec st_getQueryDataFromServer ";
    v.kindPrefix = "RouteNotice";
    v.documents = {QStringLiteral("全部"), QStringLiteral("渠道配货通知单"), QStringLiteral("渠道退货通知单")};
    // In the order of documents, so vw_RouteNotice stands first beside 全部; the pivot window's list
    // puts it last, and the two must not be copied across.
    v.views = {QStringLiteral("vw_RouteNotice"), QStringLiteral(" vw_RoutePeihuoNotList "),
               QStringLiteral(" vw_RoutePeihuoRetNotList ")};
    v.stateCaption = "审核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.exportRight = "203-021-001";
    v.headerColumns = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("OrderID 订单号"),     QStringLiteral("DJGL 单据关联"),
                       QStringLiteral("ZDR 制单人"),         QStringLiteral("ZDRQ 制单日期")};
    v.colourTitle = "颜色名";
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 未通知数"), QStringLiteral("SL3 执行数"),
                    QStringLiteral("SL2 完成数")};
    // Table and form go in pairs, the found pair for the supply notice and the other pair for the
    // return notice. The form entry is a class name, hence the leading T.
    v.foundTable = "RoutePeihuoNotList";
    v.foundForm = "TRoutePeihuoNotList";
    v.otherTable = "RoutePeihuoRetNotList";
    v.otherForm = "TRoutePeihuoRetNotList";
    return v;
}

} // namespace

TRouteNoticeStat::TRouteNoticeStat() : TRouteStatWindow(routeNoticeStatValues()) {}

KV_REGISTER_CLASS(TRouteNoticeStat)

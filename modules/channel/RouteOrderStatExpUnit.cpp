/*
 * Fills one RouteStatExpValues record for the extended channel request statistics and hands it to
 * the shared window class TRouteStatExpWindow, which the constructor does before anything else.
 * The class adds no behaviour of its own, so a change to this window is a change to the record.
 * Registration makes the class known to the class registry.
 */
#include "RouteOrderStatExpUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

RouteStatExpValues routeOrderStatExpValues()
{
    RouteStatExpValues v;
    v.formName = "RouteOrderStatExp";
    v.caption = "渠道配货订单扩展统计";
    v.layoutTitle = "渠道配货订单扩展统计";
    v.head = "exec st_getQueryDataFromServer ";
    // documents and views run in the same order, the combined entry first, so add or move entries
    // in both lists together.
    v.documents = {QStringLiteral("全部"), QStringLiteral("渠道配货订单"), QStringLiteral("渠道退货定单")};
    v.views = {QStringLiteral("VW_RoutePeihuoOrderExp"), QStringLiteral(" VW_RoutePeihuoAppListExp "),
               QStringLiteral(" VW_RoutePeihuoRetAppListExp ")};
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.captions = {QStringLiteral("经销商"), QStringLiteral("品牌"), QStringLiteral("商    品"), QStringLiteral("终止")};
    v.exportRight = "203-011-001";
    v.headerColumns = {QStringLiteral("CheckTime 审核时间"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("DJGL 单据关联")};
    v.trailing = {QStringLiteral("AccTime 验收时间"), QStringLiteral("Accepter 验收人")};
    return v;
}

} // namespace

TRouteOrderStatExp::TRouteOrderStatExp() : TRouteStatExpWindow(routeOrderStatExpValues()) {}

KV_REGISTER_CLASS(TRouteOrderStatExp)

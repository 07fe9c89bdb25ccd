/*
 * Supplies the settings of the extended notice statistics window and registers its class. The
 * local function fills one RouteStatExpValues with texts, views and columns, and the constructor
 * hands it to TRouteStatExpWindow, which does the work.
 */
#include "RouteNoticeStatExpUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

RouteStatExpValues routeNoticeStatExpValues()
{
    RouteStatExpValues v;
    v.formName = "RouteNoticeStatExp";
    v.caption = "渠道配货通知扩展统计";
    v.layoutTitle = "渠道配货通知单扩展统计";
    // The trailing space keeps the procedure name apart from whatever is appended to it.
    v.head = "exec st_getQueryDataFromServer ";
    v.documents = {QStringLiteral("全部"), QStringLiteral("渠道配货通知单"), QStringLiteral("渠道退货通知单")};
    // Listed in the order of documents, with the view for 全部 first; a document added or moved
    // there needs the same change here.
    v.views = {QStringLiteral(" VW_RoutePeihuoNoticeExp "), QStringLiteral(" VW_RoutePeihuoNotListExp "),
               QStringLiteral(" VW_RoutePeihuoRetNotListExp ")};
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.captions = {QStringLiteral("经销商"), QStringLiteral("品牌"), QStringLiteral("商    品"), QStringLiteral("终止")};
    v.exportRight = "203-031-001";
    v.headerColumns = {QStringLiteral("CheckTime 审核时间"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("OrderID 订单号"), QStringLiteral("DJGL 单据关联")};
    v.trailing = {QStringLiteral("AccTime 验收时间"), QStringLiteral("Accepter 验收人")};
    v.reconnects = true;
    return v;
}

} // namespace

TRouteNoticeStatExp::TRouteNoticeStatExp() : TRouteStatExpWindow(routeNoticeStatExpValues()) {}

KV_REGISTER_CLASS(TRouteNoticeStatExp)

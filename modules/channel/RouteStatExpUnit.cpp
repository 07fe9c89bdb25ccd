/*
 * Fills one RouteStatExpValues with the captions, views and columns of the channel delivery and
 * return statistics and hands it to the TRouteStatExpWindow constructor, which keeps all
 * behaviour; only data lives here.
 */
#include "RouteStatExpUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

RouteStatExpValues routeStatExpValues()
{
    RouteStatExpValues v;
    v.formName = "RouteStatExp";
    v.caption = "渠道配货扩展统计";
    v.layoutTitle = "渠道配货扩展统计";
    v.head = "exec st_RouteStatExp ";
    v.documents = {QStringLiteral("全部"), QStringLiteral("渠道配货单"), QStringLiteral("渠道退货单")};
    // Each view belongs to the document choice at the same position, so both lists must keep one
    // order and length. The blanks around the names are part of the text sent.
    v.views = {QStringLiteral("VW_RoutePeihuoExp"), QStringLiteral(" VW_RoutePeihuoListExp "),
               QStringLiteral(" VW_RoutePeihuoRetListExp ")};
    v.stateCaption = "验       收";
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    v.stateColumn = "Acception";
    v.captions = {QStringLiteral("经 销 商"), QStringLiteral("品       牌"), QStringLiteral("商品"),
                  QStringLiteral("终       止")};
    v.delivery = true;
    v.exportRight = "203-041-001";
    v.headerColumns = {
        QStringLiteral("DM3 店铺代码"),   QStringLiteral("DM3MC 店铺名称"),    QStringLiteral("SendTime 发出日期"),
        QStringLiteral("Sender 发出人"),  QStringLiteral("AccTime 验收时间"),  QStringLiteral("Accepter 验收人"),
        QStringLiteral("OrderID 订单号"), QStringLiteral("NoticeID 通知单号"), QStringLiteral("DJGL 单据关联")};
    // These two follow the maker's columns, so they stay out of headerColumns.
    v.trailing = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人")};
    v.reconnects = true;
    return v;
}

} // namespace

TRouteStatExp::TRouteStatExp() : TRouteStatExpWindow(routeStatExpValues()) {}

KV_REGISTER_CLASS(TRouteStatExp)

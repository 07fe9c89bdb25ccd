/*
 * Fills one RouteStatValues with the captions, views and columns of the channel delivery
 * statistics and passes it to the TRouteStatWindow constructor; the class adds no behaviour of its
 * own.
 */
#include "RouteStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

RouteStatValues routeStatValues()
{
    RouteStatValues v;
    v.formName = "RouteStat";
    v.caption = "渠道配货统计";
    v.head = "exec st_RouteStat ";
    v.kindPrefix = "RouteList";
    v.documents = {QStringLiteral("全部"), QStringLiteral("渠道配货单"), QStringLiteral("渠道退货单")};
    // The views match the document choices by position, so an entry added to one list needs its
    // partner in the other.
    v.views = {QStringLiteral("vw_routePeihuo"), QStringLiteral(" vw_RoutePeihuoList "),
               QStringLiteral(" vw_RoutePeihuoRetList ")};
    v.stateCaption = "验收";
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    v.stateColumn = "Acception";
    v.delivery = true;
    v.exportRight = "203-041-001";
    v.headerColumns = {
        QStringLiteral("SendTime 发出日期"), QStringLiteral("Sender 发出人"),  QStringLiteral("AccTime 验收日期"),
        QStringLiteral("Accepter 验收人"),   QStringLiteral("OrderID 订单号"), QStringLiteral("NoticeID 通知单号"),
        QStringLiteral("DJGL 单据关联"),     QStringLiteral("ZDR 制单人"),     QStringLiteral("ZDRQ 制单日期")};
    v.colourTitle = "颜色名";
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 通知数"), QStringLiteral("SL2 差异数"),
                    QStringLiteral("SL3 实际收货数")};
    // Table and form go in pairs: TRouteConsignment works on RoutePeihuoList and TRouteRetList on
    // RoutePeihuoRetList, so a changed table name needs its form changed with it.
    v.foundTable = "RoutePeihuoList";
    v.foundForm = "TRouteConsignment";
    v.otherTable = "RoutePeihuoRetList";
    v.otherForm = "TRouteRetList";
    return v;
}

} // namespace

TRouteStat::TRouteStat() : TRouteStatWindow(routeStatValues()) {}

KV_REGISTER_CLASS(TRouteStat)

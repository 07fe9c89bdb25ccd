/*
 * Describes the channel return form and leaves its behaviour to the shared consignment base. One
 * function fills the form's texts, tables, rights, columns and search settings, the other the
 * tables, flag words and notice callback of the return road. The constructor passes both to
 * TRouteConsignment before the object itself exists, so neither may depend on a form instance. A
 * change to how returns look or search is therefore made in these values, a change to the steps
 * themselves in the base.
 */
#include "RouteRetListUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "RouteHandOver.h"
#include "RouteOpenNotices.h"

namespace {

TRouteFormKind routeRetListFormKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RouteRetList");
    kind.caption = QStringLiteral("渠道退货单");
    kind.headerTable = QStringLiteral("RoutePeihuoRetList");
    kind.linesTable = QStringLiteral("RoutePeihuoRetListMX");
    kind.menuItem = QStringLiteral("00406");
    kind.numberPrefix = QStringLiteral("QR");
    kind.numberField = QStringLiteral("DM1");
    kind.changeRefusals = {{QStringLiteral("Send"), QStringLiteral("该单据已发出，操作取消！")},
                           {QStringLiteral("Stop"), QStringLiteral("该单据已终止，操作取消！")}};
    kind.rightsPrefix = QStringLiteral("005-006-");
    AddStandardRights(kind);
    kind.listFailure = QStringLiteral("远程数据连接错误！");
    kind.delivery = true;
    kind.reconnectOnLinesFailure = true;
    kind.caption1 = QStringLiteral("发出");
    kind.caption5 = QStringLiteral("装箱");
    kind.caption3 = QStringLiteral("验收");
    kind.caption6 = QStringLiteral("待验收");
    kind.listColumns = {{QStringLiteral("Acception"), QStringLiteral("验收"), true},
                        {QStringLiteral("DJGL"), QStringLiteral("关联单号")}};
    kind.quantityColumns = {{QStringLiteral("Spare7"), QStringLiteral("已装箱数")},
                            {QStringLiteral("SL1"), QStringLiteral("通知数")},
                            {QStringLiteral("SL2"), QStringLiteral("差异数")},
                            {QStringLiteral("SL3"), QStringLiteral("实际收货数"), false, true}};
    // Of the quantity columns above, Spare7 and SL3 can be typed into; SL1 and SL2 are left out
    // here. The price columns come from the shared list, so they follow any change to it.
    kind.editableColumns =
        QStringList{QStringLiteral("SL"), QStringLiteral("Spare7"), QStringLiteral("SL3")} + standardPrices;
    kind.sl2Group = QStringLiteral("差异数：0");
    // The order matters: the search panel uses the position of the chosen item as the index into
    // searchPieces2, so 未发出 takes entry 0 and 发出 entry 1. The text 全部 must be present, as the
    // panel selects it by name.
    kind.stateItems = QStringLiteral("未发出,发出,全部");
    kind.searchPieces1 = AcceptedSearchPieces();
    kind.searchPieces2 = SentSearchPieces();
    // Adds one blank before WHERE in the panel's statement; the rows found are the same either
    // way.
    kind.searchWideWhere = true;
    kind.searchesManualNumber = true;
    // Filled by position: the three adjacent booleans would change places without a compiler error
    // if the members were reordered.
    kind.productDelta = {QStringLiteral("TRouteRetList"),
                         QStringLiteral("最近一次渠道配、退信息"),
                         QStringLiteral(" vw_RoutePeihuoRetList "),
                         true,
                         false,
                         true};
    kind.entry = TRouteFormKind::Entry::Return;
    kind.agentConditionTail = QString();
    kind.shopOnNewOnly = true;
    return kind;
}

TDeliveryRoad returnRoad()
{
    TDeliveryRoad road;
    road.view = QStringLiteral("vw_RoutePeihuoRetList");
    road.noticeForm = QStringLiteral("RoutePeihuoRetNotList");
    road.noticeTables = QStringLiteral("RoutePeihuoRetNotListMX/RoutePeihuoRetNotList");
    road.requestTables = QStringLiteral("RoutePeihuoRetAppListMX/RoutePeihuoRetAppList");
    road.requestLines = QStringLiteral("RoutePeihuoRetAppListMX");
    road.noticeLines = QStringLiteral("RoutePeihuoRetNotListMX");
    // Begins with the quote that closes a value opened by the text before it.
    road.orderTail = QStringLiteral("' And Stop<>1");
    road.shopNotices = QStringLiteral("peihuoRetNotList");
    road.shopUpdate = QStringLiteral("PeihuoRetNotList");
    road.transferRefusal = QStringLiteral("此单据为调拨产生的退货单，如果要进行验收操作\r"
                                          "请到商品调货管理界面进行操作！！！");
    road.acceptKind = QStringLiteral("2");
    road.sendWord = QStringLiteral("Send");
    road.stopWord = QStringLiteral("Stop");
    road.acceptWord = QStringLiteral("Acception");
    road.noticeComplete = &RouteRetNoticeComplete;
    return road;
}

} // namespace

TRouteRetList::TRouteRetList() : TRouteConsignment(routeRetListFormKind(), returnRoad()) {}

KV_REGISTER_CLASS(TRouteRetList)

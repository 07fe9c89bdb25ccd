/*
 * Turns the shop delivery form into the shop return bill. The form values name its tables, titles
 * and rights, while the road names the return notice and return application it can come from and
 * changes how the inherited delivery steps behave. The class itself adds no steps.
 */
#include "PeihuoRetListUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "ShopHandOver.h"

namespace {

TTerminalFormValues retListValues()
{
    TTerminalFormValues v;
    v.formName = QStringLiteral("PeihuoRetList");
    v.caption = QStringLiteral("商店退货单");
    v.headerTable = QStringLiteral("PeihuoRetList");
    v.linesTable = QStringLiteral("PeihuoRetListMX");
    v.numberPrefix = QStringLiteral("PR");
    v.numberField = QStringLiteral("DM1");
    v.reportFile = QStringLiteral("商店退货单.rtm");
    v.exportTitle = QStringLiteral("终端退货单");
    v.searchTitle = QStringLiteral("商店退货单");
    v.menuItem = QStringLiteral("00506");
    v.deleteQuestion = QStringLiteral("当前终端退货单将被删除，请确认是否继续");
    v.historyCaption = QStringLiteral("历史退货");
    v.historyView = QStringLiteral("vw_PeihuoRetList");
    v.historyKind = QStringLiteral("PeiHuoListSumAll");
    v.deltaCaller = QStringLiteral("TPeihuoRetList");
    v.pickerSetsIfDiff = true;
    v.returnTerms = true;
    // Both helpers add to the values already gathered, so they take the same structure and do not
    // return a new one.
    addDeliveryPanel(v);
    addDeliveryStop(v);
    v.rightsPrefix = QStringLiteral("007-006-");
    v.addRequestRights();
    return v;
}

// The table pairs are written lines first, then header, parted by a slash, as in
// PeihuoRetNotListMX/PeihuoRetNotList; the order must be kept for the notice and the application
// alike.
TShopDeliveryRoad returnRoad()
{
    TShopDeliveryRoad road;
    road.noticeForm = QStringLiteral("PeihuoRetNotList");
    road.noticeTables = QStringLiteral("PeihuoRetNotListMX/PeihuoRetNotList");
    road.requestForm = QStringLiteral("PeihuoRetAppList");
    road.requestTables = QStringLiteral("PeihuoRetAppListMX/PeihuoRetAppList");
    road.acceptRight = QStringLiteral("007-006-007");
    road.acceptKind = QStringLiteral("2");
    road.sentRefusal = QStringLiteral("该单据已发出，操作取消！");
    road.transferRefusal =
        QStringLiteral("此单据为调拨产生的退货单，如果要进行验收操作\r请到商品调货管理界面进行操作！！！");
    // Only the function's address is stored, so nothing is asked or looked up while the form is
    // being built.
    road.noticeFinished = &NoticeFinishedChoice;
    // The text is a piece of a condition: its leading blanks keep it apart from what stands before
    // it, and the closing slash is part of the value.
    road.finishedNoticeTail = QStringLiteral("  and stop<>1   /");
    road.savedLinesBlank = false;
    road.deliverySteps = false;
    return road;
}

} // namespace

TPeihuoRetList::TPeihuoRetList() : TTerminalConsignment(retListValues(), returnRoad()) {}

KV_REGISTER_CLASS(TPeihuoRetList)

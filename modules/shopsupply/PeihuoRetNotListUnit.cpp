/*
 * Turns the supply notice's form into the shop return notice by handing TPeihuoStoNotList two
 * records, one with the form's tables, texts and rights and one with its road. The class adds no
 * step of its own, so a change of behaviour belongs in the base class and reaches both notices.
 */
#include "PeihuoRetNotListUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TTerminalFormValues retNoticeValues()
{
    TTerminalFormValues v;
    v.formName = QStringLiteral("PeihuoRetNotList");
    v.caption = QStringLiteral("商店退货通知单");
    v.headerTable = QStringLiteral("PeihuoRetNotList");
    v.linesTable = QStringLiteral("PeihuoRetNotListMX");
    v.numberPrefix = QStringLiteral("PN");
    v.numberField = QStringLiteral("DM1");
    v.reportFile = QStringLiteral("商店退货通知单.rtm");
    v.exportTitle = QStringLiteral("终端退货通知单");
    v.searchTitle = QStringLiteral("商店退货通知单");
    v.menuItem = QStringLiteral("00505");
    v.deleteQuestion = QStringLiteral("当前终端退货通知单将被删除，请确认是否继续");
    v.historyCaption = QStringLiteral("历史退货");
    v.historyView = QStringLiteral("vw_PeihuoRetList");
    v.historyKind = QStringLiteral("PeiHuoListSumAll");
    v.returnTerms = true;
    v.discountRangeCheck = false;
    v.noShopText = QStringLiteral("请先选择仓库代号！");
    // Must follow headerTable and linesTable: the panel's SQL is put together from both names at
    // this call, not later.
    addNoticePanel(v);
    v.rightsPrefix = QStringLiteral("007-005-");
    v.addNoticeRights();
    return v;
}

TNoticeRoad returnNoticeRoad()
{
    TNoticeRoad road;
    road.requestForm = QStringLiteral("PeihuoRetAppList");
    road.requestTables = QStringLiteral("PeihuoRetAppListMX/PeihuoRetAppList");
    road.noticeTables = QStringLiteral("PeihuoRetNotListmx/PeihuoRetNotList");
    road.orderTail = QStringLiteral(" and stop<>1  ");
    road.successorTable = QStringLiteral("PeihuoRetList");
    road.liveSuccessorMessage = QStringLiteral("该单据已生成商店退货单，不能终止！");
    road.finishQuestion = QStringLiteral("当前正在进行完成操作，请确认是否继续！");
    road.targetView = QStringLiteral("vw_PeihuoRetList");
    road.executeMode = 2;
    road.returnCallOrder = true;
    // Makes reopenBatchOrder return at once, so it sends nothing to WholeMixNotList when a return
    // notice is deleted or stopped.
    road.batchOrders = false;
    road.sl3Caption = "退货执行数";
    road.sl2Caption = "完成数";
    return road;
}

} // namespace

TPeihuoRetNotList::TPeihuoRetNotList() : TPeihuoStoNotList(retNoticeValues(), returnNoticeRoad()) {}

KV_REGISTER_CLASS(TPeihuoRetNotList)

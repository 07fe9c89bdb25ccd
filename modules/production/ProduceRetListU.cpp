/*
 * Describes the production return to the shared bill class through two value sets: one for the
 * document and its tables, one for sending it out and for its link to the return notice. It
 * mirrors the production receipt, with Send in the place of the acceptance.
 */
#include "ProduceRetListU.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TProductInKind returnKind()
{
    TProductInKind k;
    k.formName = QStringLiteral("ProduceRetList");
    k.caption = QStringLiteral("生产退货单");
    k.headerTable = QStringLiteral("P_ProduceRetList");
    k.linesTable = QStringLiteral("P_ProduceRetListMX");
    k.numberPrefix = QStringLiteral("PO");
    k.menuItem = QStringLiteral("00303");
    k.rightsPrefix = QStringLiteral("0045-004-");
    // returnBill() names the same column with its user and time columns; the two must agree.
    k.stateFlag = QStringLiteral("Send");
    k.notice = false;
    k.pickSourceField = QStringLiteral("NoticeID");
    k.pickSourceView = QStringLiteral("VWP_ProduceRetNotlist");
    k.pickTargetTable = QStringLiteral("P_ProduceRetListMX");
    k.linesSource = QStringLiteral("P_ProduceRetListMX");
    k.stateRefusal = QStringLiteral("该单据已发出，操作取消！");
    k.cancelFailure = QStringLiteral("远程数据连接错误！！");
    k.scanSourceTable = QStringLiteral("P_ProduceRetNotListMX");
    k.printTitle = QStringLiteral("生产退货单");
    k.searchTable = QStringLiteral("P_ProduceRetList");
    AddProductionRightsAndToolbar(k);
    return k;
}

TProduceBillKind returnBill()
{
    TProduceBillKind b;
    b.confirmCaption = QStringLiteral("发出");
    b.stateFlag = QStringLiteral("Send");
    b.stateUser = QStringLiteral("Sender");
    b.stateTime = QStringLiteral("SendTime");
    b.confirmRefused = QStringLiteral("可能由于系统繁忙，发出失败，请重新发出");
    b.noticeEditName = QStringLiteral("RzDBEdit2");
    // This value, amountEditable and stopRecomputeRaises are set for the return alone; the receipt
    // leaves all three at their defaults. A change to those defaults therefore reaches the receipt
    // but not this document.
    b.receivedShown = false;
    b.amountEditable = true;
    // The same table as linesTable above, apart from letter case. The notice views below likewise
    // repeat pickSourceView, so a renamed table or view has to be followed through both functions.
    b.exeTargetTable = QStringLiteral("P_ProduceRetListmx");
    b.exeSourceView = QStringLiteral("VWP_ProduceRetNotlist");
    b.sourceView = QStringLiteral("vwP_ProduceRetNotlist");
    b.noSources = QStringLiteral("没有可用的生产退货通知单数据！！！");
    b.recomputeView = QStringLiteral("VWP_ProduceRetList");
    b.recomputeTables = QStringLiteral("P_ProduceRetListMX/P_ProduceRetList");
    b.noticeLines = QStringLiteral("P_ProduceRetNotlistMX");
    b.noticeTable = QStringLiteral("P_ProduceRetNotlist");
    b.noticeForm = QStringLiteral("ProduceRetNotList");
    b.deleteQuestion = QStringLiteral("当前生产退货单将被删除，请确认是否继续");
    b.stopRecomputeRaises = true;
    return b;
}

} // namespace

TProduceRetList::TProduceRetList() : TProduceBill(returnKind(), returnBill()) {}

TProduceRetList::~TProduceRetList() = default;

KV_REGISTER_CLASS(TProduceRetList)

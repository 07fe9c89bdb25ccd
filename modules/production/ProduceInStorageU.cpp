/*
 * Describes the production receipt to the shared bill class through two value sets: one for the
 * document itself (tables, number prefix, rights, pick source) and one for its acceptance and its
 * link to the receipt notice. The constructor hands both over, and the bill class carries out the
 * work.
 */
#include "ProduceInStorageU.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TProductInKind receiptKind()
{
    TProductInKind k;
    k.formName = QStringLiteral("P_ProduceInStorage");
    k.caption = QStringLiteral("生产入库单");
    k.headerTable = QStringLiteral("P_ProduceInStorage");
    k.linesTable = QStringLiteral("P_ProduceInStorageMX");
    k.numberPrefix = QStringLiteral("PE");
    k.menuItem = QStringLiteral("00303");
    k.rightsPrefix = QStringLiteral("0045-002-");
    // The same column is named again in receiptBill(), together with its user and time columns, so
    // a change here has to be made there too.
    k.stateFlag = QStringLiteral("Acception");
    k.notice = false;
    k.pickSourceField = QStringLiteral("NoticeID");
    k.pickSourceView = QStringLiteral("VWP_ProduceStorNotlist");
    k.pickTargetTable = QStringLiteral("P_ProduceInStorageMX");
    k.linesSource = QStringLiteral("P_ProduceInStorageMX");
    k.stateRefusal = QStringLiteral("该单据已验收，操作取消！");
    k.cancelFailure = QStringLiteral("远程数据连接错误！！");
    k.scanSourceTable = QStringLiteral("P_ProduceStorNotListMX");
    k.printTitle = QStringLiteral("商品生产入库单");
    k.searchTable = QStringLiteral("P_ProduceInStorage");
    // Called last, when the values above are filled in and available to it.
    AddProductionRightsAndToolbar(k);
    return k;
}

TProduceBillKind receiptBill()
{
    TProduceBillKind b;
    b.confirmCaption = QStringLiteral("验收");
    b.stateFlag = QStringLiteral("Acception");
    b.stateUser = QStringLiteral("Accepter");
    b.stateTime = QStringLiteral("AccTime");
    b.confirmRefused = QStringLiteral("可能由于系统繁忙，验收失败，请重新验收");
    b.noticeEditName = QStringLiteral("RZ4");
    b.exeTargetTable = QStringLiteral("P_ProduceInStoragemx");
    b.exeSourceView = QStringLiteral("VWP_ProduceStorNotlist");
    b.sourceView = QStringLiteral("vwP_ProduceStorNotlist");
    b.noSources = QStringLiteral("没有可用的生产入库通知单数据！！！");
    b.recomputeView = QStringLiteral("VWP_ProduceInStorage");
    b.recomputeTables = QStringLiteral("P_ProduceInStorageMX/P_ProduceInStorage");
    b.noticeLines = QStringLiteral("P_ProduceStorNotlistMX");
    b.noticeTable = QStringLiteral("P_ProduceStorNotlist");
    b.noticeForm = QStringLiteral("ProductInNotList");
    b.deleteQuestion = QStringLiteral("当前采购入库单将被删除，请确认是否继续");
    return b;
}

} // namespace

// RZ4 is a second name for the base's NoticeEdit, not a widget of its own. It can be set only here
// in the body, after the base constructor has run, and must not be deleted separately.
TP_ProduceInStorage::TP_ProduceInStorage() : TProduceBill(receiptKind(), receiptBill()) { RZ4 = NoticeEdit; }

TP_ProduceInStorage::~TP_ProduceInStorage() = default;

KV_REGISTER_CLASS(TP_ProduceInStorage)

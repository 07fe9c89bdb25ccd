// The wholesale return bill (PK): the goods a wholesaler returns to a head-office warehouse, made
// from a checked return notice or by hand, priced by the wholesaler's return terms; accepted (booking
// the goods into its warehouse) or stopped. Each change has the server recompute its return notice
// and return application.
#include "kv/rtlcore/ClassRegistry.h"

#include "WholeSaleBillUnit.h"
#include "WholeSaleToolbar.h"

namespace {

// Both this descriptor and the one below are evaluated as arguments of the base constructor, so a
// value must be complete here. Nothing of TWholeSaleRetList exists yet at that moment.
TWholeSaleKind wholeSaleRetListFormKind()
{
    TWholeSaleKind kind;
    kind.formName = QStringLiteral("WholeSaleRetList");
    kind.caption = QStringLiteral("批发退货单");
    kind.headerTable = QStringLiteral("WholeSalePeihuoRetList");
    kind.linesTable = QStringLiteral("WholeSalePeihuoRetListMX");
    kind.numberPrefix = QStringLiteral("PK");
    kind.numberField = QStringLiteral("DM1");
    kind.rightsPrefix = QStringLiteral("006-006-");
    kind.caption1.clear();
    kind.caption3 = QStringLiteral("验收");
    AddWholeSaleRights(kind, "017");
    // Naming Acception adds it to the tests of "终止": an accepted bill can no longer be stopped.
    // With the default empty argument only Stop and Executed would block that button.
    kind.toolbar = WholeSaleToolbar(QStringLiteral("Acception"));
    kind.stateBoxes = {QStringLiteral("Stop"), QStringLiteral("Acception")};
    kind.showsManager = true;
    kind.priceCheck = QStringLiteral("2");
    kind.priceColumn = QStringLiteral("REJGXZ");
    kind.discountColumn = QStringLiteral("REZK");
    // The text opens with the quote that closes a literal begun before it, so the leading quote
    // has to stay.
    kind.partyConditionTail = QStringLiteral("' and SXDM=5 ");
    // The toolbar table tests these same three names, so their spelling must agree with the
    // header's fields.
    kind.newFlags = {QStringLiteral("Send"), QStringLiteral("Acception"), QStringLiteral("Stop")};
    kind.deleteQuestion = QStringLiteral("当前批发退货单将被删除，请确认是否继续");
    kind.thirdPersonLabel = QStringLiteral("验收人:");
    kind.thirdPersonField = QStringLiteral("Accepter");
    kind.thirdDateLabel = QStringLiteral("验收日期:");
    kind.thirdDateField = QStringLiteral("AccTime");
    kind.listFlag = QStringLiteral("Acception");
    kind.listFlagTitle = QStringLiteral("验收");
    kind.sl3Title = QStringLiteral("退货数");
    kind.sl2Title = QStringLiteral("差异数");
    kind.summaryCaption = QStringLiteral("批发退货数量");
    kind.summaryView = QStringLiteral(" vw_WholeSalePeihuoRetList ");
    kind.callerClassName = QStringLiteral("TWholeSaleRetList");
    kind.blankDiscountOnEnterIsOne = false;
    kind.partyMissing = QStringLiteral("请先选择批发商！");
    kind.entryUnfiltersStorage = true;
    kind.refreshLocksButtons = true;
    kind.discountGuard = true;
    kind.orderLabel = QStringLiteral("订单单号");
    kind.linesFailure = QStringLiteral("数据加载出错！");
    kind.searchFlag = QStringLiteral("Acception");
    kind.searchFlagItems = {QStringLiteral("未验收"), QStringLiteral("验收")};
    return kind;
}

// Describes the acceptance step. Acception, Accepter and AccTime name the same header fields as
// listFlag, thirdPersonField and thirdDateField in the form descriptor, so renaming a field means
// changing both functions.
TWholeSaleBillKind wholeSaleRetListBillSteps()
{
    TWholeSaleBillKind bill;
    bill.stateFlag = QStringLiteral("Acception");
    bill.statePerson = QStringLiteral("Accepter");
    bill.stateDate = QStringLiteral("AccTime");
    bill.stateQuestion = QStringLiteral("当前正在进行单据验收操作，请确认是否继续！");
    bill.stateRefusal = QStringLiteral("该单据已验收，操作取消！");
    bill.view = QStringLiteral("vw_WholeSalePeihuoRetList");
    bill.noticeHeader = QStringLiteral("WholeSalePeihuoRetNotList");
    bill.orderHeader = QStringLiteral("WholeSalePeihuoRetAppList");
    bill.checksClosedMonth = true;
    return bill;
}

} // namespace

// Adds no behaviour to TWholeSaleBill: what is particular to the return bill sits in the two
// descriptors, and a change to how a bill is saved, accepted or stopped belongs in the base.
class TWholeSaleRetList : public TWholeSaleBill {
    Q_OBJECT
public:
    TWholeSaleRetList() : TWholeSaleBill(wholeSaleRetListFormKind(), wholeSaleRetListBillSteps()) {}
};

// The class is also named as text, in callerClassName above and as the second document of the
// wholesale statistics, so a rename must reach those strings too.
KV_REGISTER_CLASS(TWholeSaleRetList)

#include "WholeSaleRetListUnit.moc"

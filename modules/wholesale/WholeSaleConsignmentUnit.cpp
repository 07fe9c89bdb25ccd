// The wholesale sales bill (PH): the goods head office ships to a wholesaler, made from a checked
// notice or by hand; packed into box-up lists, sent (booking the goods out of its warehouse) or
// stopped. Each change has the server recompute its notice and order.
#include "kv/rtlcore/ClassRegistry.h"

#include "WholeSaleBillUnit.h"
#include "WholeSaleToolbar.h"

namespace {

// Plain data for TWholeSaleDocument, which splices the table and flag names into its SQL and
// compares the button and box names with the form's controls.
TWholeSaleKind wholeSaleConsignmentFormKind()
{
    TWholeSaleKind kind;
    kind.formName = QStringLiteral("WholeSaleConsignment");
    kind.caption = QStringLiteral("批发销货单");
    kind.headerTable = QStringLiteral("WholeSalePeihuoList");
    kind.linesTable = QStringLiteral("WholeSalePeihuoListMX");
    kind.numberPrefix = QStringLiteral("PH");
    kind.numberField = QStringLiteral("DM1");
    kind.rightsPrefix = QStringLiteral("006-003-");
    kind.caption1 = QStringLiteral("发出");
    kind.caption3 = QStringLiteral("装箱");
    // Reads rightsPrefix, caption1 and finishShown, so it comes after them. Because caption1 is
    // filled, ToolButton1 takes the sixth number, 006-003-006, and ToolButton3 the seventh.
    AddWholeSaleRights(kind, "018");
    kind.toolbar = WholeSaleToolbar(QStringLiteral("Send"));
    // Given without the first two characters of the check boxes' object names, which the
    // constructor cuts off before comparing.
    kind.stateBoxes = {QStringLiteral("Stop"), QStringLiteral("Send")};
    kind.showsManager = true;
    kind.newFlags = {QStringLiteral("Send"), QStringLiteral("Acception"), QStringLiteral("Stop")};
    kind.deleteQuestion = QStringLiteral("当前批发销货单将被删除，请确认是否继续");
    kind.thirdPersonLabel = QStringLiteral("发出人:");
    kind.thirdPersonField = QStringLiteral("Sender");
    kind.thirdDateLabel = QStringLiteral("发出日期:");
    kind.thirdDateField = QStringLiteral("SendTime");
    kind.listFlag = QStringLiteral("Send");
    kind.listFlagTitle = QStringLiteral("发出");
    kind.listsPrintCount = true;
    // An empty title makes buildColumns leave the SL3 column out.
    kind.sl3Title.clear();
    kind.sl2Title = QStringLiteral("差异数");
    kind.showsBoxed = true;
    kind.callerClassName = QStringLiteral("TWholeSaleConsignment");
    kind.partyMissing = QStringLiteral("请先选择批发商！");
    kind.zeroQuantityKeepsUnitPrice = true;
    kind.entryUnfiltersStorage = true;
    kind.refreshLocksButtons = true;
    kind.discountGuard = true;
    kind.orderLabel = QStringLiteral("订单单号");
    kind.linesFailure = QStringLiteral("数据加载出错！");
    // A filled searchFlag sends the search panel through billSearchSql. The order of the items
    // counts: the first means the flag is not set, the second that it is.
    kind.searchFlag = QStringLiteral("Send");
    kind.searchFlagItems = {QStringLiteral("未发出"), QStringLiteral("发出")};
    return kind;
}

TWholeSaleBillKind wholeSaleConsignmentBillSteps()
{
    TWholeSaleBillKind bill;
    // The kind above names the same three columns in listFlag, thirdPersonField and
    // thirdDateField, so a renamed column must change in both.
    bill.stateFlag = QStringLiteral("Send");
    bill.statePerson = QStringLiteral("Sender");
    bill.stateDate = QStringLiteral("SendTime");
    bill.stateQuestion = QStringLiteral("当前正在进行单据发出操作，请确认是否继续！");
    bill.stateRefusal = QStringLiteral("该单据已发出，操作取消！");
    bill.boxUp = true;
    bill.view = QStringLiteral("vw_WholeSalePeihuoList");
    bill.noticeHeader = QStringLiteral("WholeSalePeihuoNotList");
    bill.orderHeader = QStringLiteral("WholeSalePeihuoAppList");
    return bill;
}

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end. The class name is also spelled out in
// callerClassName.
class TWholeSaleConsignment : public TWholeSaleBill {
    Q_OBJECT
public:
    TWholeSaleConsignment() : TWholeSaleBill(wholeSaleConsignmentFormKind(), wholeSaleConsignmentBillSteps()) {}
};

KV_REGISTER_CLASS(TWholeSaleConsignment)

#include "WholeSaleConsignmentUnit.moc"

// The wholesale return application (PI): a wholesaler of the operator's channel applies to send goods
// back; checked, executed into return notices, stopped while no live return notice stands on it.
#include "kv/rtlcore/ClassRegistry.h"

#include "WholeSaleDocumentUnit.h"
#include "WholeSaleOrderExecuteUnit.h"
#include "WholeSaleToolbar.h"

namespace {

// Follows the sales order's record, with return pricing, return wording and its own failure
// messages added. Fields left out keep the defaults of TWholeSaleKind.
TWholeSaleKind wholeSalePeihuoRetAppListFormKind()
{
    TWholeSaleKind kind;
    kind.formName = QStringLiteral("WholeSalePeihuoRetAppList");
    kind.caption = QStringLiteral("批发退货申请单");
    // Not the sales order's table, so OpenWholeSaleOrderExecute takes the return path: it reads
    // the return application lines and aims at the return notice.
    kind.headerTable = QStringLiteral("WholeSalePeihuoRetAppList");
    kind.linesTable = QStringLiteral("WholeSalePeihuoRetAppListMX");
    kind.numberPrefix = QStringLiteral("PI");
    kind.numberField = QStringLiteral("DM1");
    kind.rightsPrefix = QStringLiteral("006-004-");
    AddWholeSaleRights(kind, "018");
    kind.toolbar = WholeSaleToolbar();
    kind.priceCheck = QStringLiteral("2");
    // The return notice form names the same price and discount columns and the same price check,
    // so a change here should be weighed there too, or the two documents may price the same goods
    // differently.
    kind.priceColumn = QStringLiteral("REJGXZ");
    kind.discountColumn = QStringLiteral("REZK");
    // Stopping is tied to return notices: one that carries this application's number in OrderID
    // leads to the refusal below.
    kind.successorTable = QStringLiteral("WholeSalePeihuoRetNotList");
    kind.successorLink = QStringLiteral("OrderID");
    kind.successorRefusal = QStringLiteral("该单据已生成批发退货通知单，不能终止！");
    kind.stateBoxes = {QStringLiteral("Executed"), QStringLiteral("Stop"), QStringLiteral("Checked")};
    kind.showsManager = true;
    kind.editableColumns = {QStringLiteral("SL"), QStringLiteral("ProductName")};
    kind.deleteQuestion = QStringLiteral("当前批发退货申请单将被删除，请确认是否继续");
    kind.sl3Title = QStringLiteral("退货数");
    kind.summaryCaption = QStringLiteral("批发退货数量");
    // The summary reads the return bills' view rather than the applications themselves, in line
    // with its caption about returned quantities.
    kind.summaryView = QStringLiteral(" vw_WholeSalePeihuoRetList ");
    kind.blankDiscountOnEnterIsOne = false;
    kind.listFailure = QStringLiteral("系统数据加载失败！");
    kind.linesFailure = QStringLiteral("数据加载出错！");
    kind.saveFailure = QStringLiteral("单据保存时出现异常！");
    return kind;
}

} // namespace

class TWholeSalePeihuoRetAppList : public TWholeSaleDocument {
    Q_OBJECT
public:
    TWholeSalePeihuoRetAppList() : TWholeSaleDocument(wholeSalePeihuoRetAppListFormKind()) {}

protected:
    // Shares the dialog with the sales order; for this form it hides the usable stock button, hint
    // and column and drops that method.
    void openExecution() override { OpenWholeSaleOrderExecute(*this); }
};

KV_REGISTER_CLASS(TWholeSalePeihuoRetAppList)

#include "WholeSalePeihuoRetAppListUnit.moc"

// The wholesale sales order (PF): a wholesaler of the operator's channel orders goods; checked,
// executed into notices, stopped while no live notice stands on it.
#include "kv/rtlcore/ClassRegistry.h"

#include "WholeSaleDocumentUnit.h"
#include "WholeSaleOrderExecuteUnit.h"
#include "WholeSaleToolbar.h"

namespace {

// Holds what sets the sales order apart from the other wholesale documents; the shared document
// form reads its behaviour from this record.
TWholeSaleKind wholeSalePeihuoAppListFormKind()
{
    TWholeSaleKind kind;
    kind.formName = QStringLiteral("WholeSalePeihuoAppList");
    kind.caption = QStringLiteral("批发销货订单");
    // OpenWholeSaleOrderExecute compares this exact text to recognise a sales order; with another
    // value the order would be executed as a return application.
    kind.headerTable = QStringLiteral("WholeSalePeihuoAppList");
    kind.linesTable = QStringLiteral("WholeSalePeihuoAppListMX");
    kind.numberPrefix = QStringLiteral("PF");
    kind.numberField = QStringLiteral("DM1");
    kind.rightsPrefix = QStringLiteral("006-001-");
    AddWholeSaleRights(kind, "018");
    kind.toolbar = WholeSaleToolbar();
    // The three successor values belong together: a notice whose OrderID holds this order's number
    // is what stands against a stop, and the refusal text is then shown.
    kind.successorTable = QStringLiteral("WholeSalePeihuoNotList");
    kind.successorLink = QStringLiteral("OrderID");
    kind.successorRefusal = QStringLiteral("该单据已生成批发销货通知单，不能终止！");
    kind.stateBoxes = {QStringLiteral("Executed"), QStringLiteral("Stop"), QStringLiteral("Checked")};
    kind.showsManager = true;
    kind.editableColumns = {QStringLiteral("SL"), QStringLiteral("ProductName")};
    kind.deleteQuestion = QStringLiteral("当前批发销货订单将被删除，请确认是否继续");
    return kind;
}

} // namespace

class TWholeSalePeihuoAppList : public TWholeSaleDocument {
    Q_OBJECT
public:
    TWholeSalePeihuoAppList() : TWholeSaleDocument(wholeSalePeihuoAppListFormKind()) {}

protected:
    // The dialog takes its source data from this form's current header, so it works on the order
    // shown when it is opened.
    void openExecution() override { OpenWholeSaleOrderExecute(*this); }
};

KV_REGISTER_CLASS(TWholeSalePeihuoAppList)

#include "WholeSalePeihuoAppListUnit.moc"

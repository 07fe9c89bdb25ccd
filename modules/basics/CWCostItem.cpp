/*
 * Sets up the list of finance cost items, which are stopped by a flag instead of being deleted.
 * The parameter record configures the shared TCodeListForm, and the constructor adds the flag as a
 * check box in the entry area and in the grid. The deletion step of the base form is overridden to
 * refuse.
 */
#include "CWCostItem.h"

#include <QGridLayout>
#include <QGroupBox>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

TCodeListParams costItemList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("frmCWCostItem");
    p.caption = QStringLiteral("财务费用科目");
    p.entryCaption = QStringLiteral("财务费用科目");
    p.codeLabel = QStringLiteral("科目代码");
    p.nameLabel = QStringLiteral("科目名称");
    p.table = QStringLiteral("CWCostItem");
    p.codeField = QStringLiteral("CIDM");
    p.nameField = QStringLiteral("CIMC");
    p.listSql = QStringLiteral("Select * from CWCostItem ");
    p.orderSql = QStringLiteral("order by CIdm ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("qryCWCostItem");
    p.rightsCode = QStringLiteral("002-007");
    p.entityWord = QStringLiteral("科目");
    p.loadFailureText = QStringLiteral("科目信息加载错误");
    p.exportFile = QStringLiteral("财务费用科目.xls");
    p.exportTitle = QStringLiteral("财务费用科目");
    p.findChoices = {QStringLiteral("费用代码"), QStringLiteral("费用名称")};
    p.logFailures = true;
    return p;
}

} // namespace

TfrmCWCostItem::TfrmCWCostItem() : TCodeListForm(costItemList())
{
    cbClosed = new kv::DBCheckBox(QStringLiteral("cbClosed"), QStringLiteral("停用"), RzGroupBox1);
    cbClosed->bind(CDS_Main, QStringLiteral("CLOSED"));
    entryLayout()->addWidget(cbClosed, entryRowCount(), 1);
    const int column = DBGridEh1->addColumn(QStringLiteral("CLOSED"), QStringLiteral("停用"), 50);
    // The check box display needs the index that addColumn returned, so the column must exist
    // first.
    DBGridEh1->setColumnCheckBox(column);
    // Gives a new row the value "0", not stopped, even when the user never touches the check box.
    CDS_Main->setAfterInsert([](kv::DataSet& set) { set.fieldByName(u"CLOSED").setString(QStringLiteral("0")); });
}

// The answer is false whatever the user does: the box has just an OK button and explains that
// items may be stopped but not deleted. costItemList therefore sets no deleteConfirm text.
bool TfrmCWCostItem::confirmDelete()
{
    kv::messageBox(QStringLiteral("科目只允许停用，不允许删除！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                   kv::MessageKind::Warning);
    return false;
}

KV_REGISTER_CLASS(TfrmCWCostItem)

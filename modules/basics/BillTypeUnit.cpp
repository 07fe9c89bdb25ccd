/*
 * Sets up the bill type list: a code, a name and a remark for each type. billTypeList fills the
 * parameter record with table, statements, captions and messages, and TCodeListForm works from
 * that record. The constructor then adds what the record cannot express: names and a caption for
 * two inherited buttons, and the remark in both the entry box and the grid.
 */
#include "BillTypeUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

TCodeListParams billTypeList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("BillType");
    p.caption = QStringLiteral("单据类型维护");
    p.entryCaption = QStringLiteral("单据类型");
    p.codeLabel = QStringLiteral("类型代码");
    p.nameLabel = QStringLiteral("类型名称");
    p.table = QStringLiteral("BillType");
    p.codeField = QStringLiteral("Code");
    p.nameField = QStringLiteral("Name");
    p.listSql = QStringLiteral("Select * from BillType ");
    p.orderSql = QStringLiteral("order by Code ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("BillType");
    p.rightsCode = QStringLiteral("002-004");
    p.saveMessages = {QStringLiteral("请输入类型代号！"), QStringLiteral("请输入类型名称！"),
                      QStringLiteral("类型代号重复,请重新输入！"), QStringLiteral("类型名称重复,请重新输入！")};
    p.deleteConfirm = QStringLiteral("当前类型信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("合同类型信息加载错误！");
    p.exportFile = QStringLiteral("单据类型.xls");
    p.exportTitle = QStringLiteral("单据类型");
    p.findChoices = {QStringLiteral("类型代码"), QStringLiteral("类型名称")};
    p.rightsAtCreation = true;
    p.logFailures = true;
    return p;
}

} // namespace

// The base constructor must have finished first, because the body uses its buttons, group box,
// data set and grid.
TBillType::TBillType() : TCodeListForm(billTypeList())
{
    btnSave->setObjectName(QStringLiteral("BtnSave"));
    btnSave->setText(QStringLiteral("保存"));
    btnExcel->setObjectName(QStringLiteral("BtnExcel"));
    auto* label = new QLabel(QStringLiteral("备  注"), RzGroupBox1);
    label->setObjectName(QStringLiteral("Label4"));
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), RzGroupBox1);
    RZ3->bind(CDS_Main, QStringLiteral("Remark"));
    // Read once for both cells, so that label and editor share a row: a count of 2 puts them in
    // row 2, columns 0 and 1.
    const int row = entryRowCount();
    entryLayout()->addWidget(label, row, 0);
    entryLayout()->addWidget(RZ3, row, 1);
    DBGridEh1->addColumn(QStringLiteral("Remark"), QStringLiteral("备注"), 200);
}

KV_REGISTER_CLASS(TBillType)

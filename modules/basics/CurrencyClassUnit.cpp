/*
 * Sets up the currency list with short name, exchange rate, remark and a home-currency mark. The
 * parameter record configures the shared TCodeListForm, and the constructor adds the extra editors
 * below the inherited ones. Before a save, checkFields demands a rate; postRow then stores the row
 * and, if it carries the mark, walks the whole list to take the mark off the others. A refused
 * deletion is turned into an exception with its own message.
 */
#include "CurrencyClassUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"

namespace {

TCodeListParams currencyList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("CurrencyClass");
    p.caption = QStringLiteral("货币类别维护");
    p.codeLabel = QStringLiteral("类别代码");
    p.nameLabel = QStringLiteral("类别名称");
    p.table = QStringLiteral("M_CurrencyType");
    p.codeField = QStringLiteral("CurrencyTypeCode");
    p.nameField = QStringLiteral("CurrencyTypeName");
    p.listSql = QStringLiteral("SELECT * FROM M_CurrencyType ");
    p.orderSql = QStringLiteral("ORDER BY CurrencyTypeCode ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("CurrencyClass");
    p.menuItemId = QStringLiteral("00245");
    p.entityWord = QStringLiteral("类别");
    p.deleteConfirm = QStringLiteral("当前货币类别信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("SupplierClass信息加载错误");
    p.exportFile = QStringLiteral("货币类别.xls");
    p.exportTitle = QStringLiteral("货币类别");
    p.findChoices = {QStringLiteral("类别代码"), QStringLiteral("类别名称")};
    return p;
}

const QString CodeField = QStringLiteral("CurrencyTypeCode");
const QString HomeField = QStringLiteral("NaturalCurrency");

} // namespace

TCurrencyClass::TCurrencyClass() : TCodeListForm(currencyList())
{
    // A second pointer to the inherited Excel button, not a new button, so the new object name
    // shows through btnExcel too.
    ToolButton1 = btnExcel;
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    // Relies on entryRowCount growing with each call. With a count of 2 the editor lands in row 2
    // and its label is named "Label3". The captions are narrow literals and so need fromUtf8.
    const auto addRow = [this](const char* label, QWidget* editor) {
        const int row = entryRowCount();
        auto* text = new QLabel(QString::fromUtf8(label), RzGroupBox1);
        text->setObjectName(QStringLiteral("Label%1").arg(row + 1));
        entryLayout()->addWidget(text, row, 0);
        entryLayout()->addWidget(editor, row, 1);
        moveFocusOnEnter(editor);
    };
    moveFocusOnEnter(RZ2);
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), RzGroupBox1);
    RZ3->bind(CDS_Main, QStringLiteral("CurrencyTypeShort"));
    addRow("简  称", RZ3);
    RZ4 = new kv::DBNumberEdit(QStringLiteral("RZ4"), RzGroupBox1);
    RZ4->bind(CDS_Main, QStringLiteral("Rate"));
    addRow("汇  率", RZ4);
    RZ5 = new kv::DBEdit(QStringLiteral("RZ5"), RzGroupBox1);
    RZ5->bind(CDS_Main, QStringLiteral("Remark"));
    addRow("备  注", RZ5);
    RzDBCheckBox1 = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox1"), QStringLiteral("      本国货币"), RzGroupBox1);
    RzDBCheckBox1->bind(CDS_Main, HomeField);
    entryLayout()->addWidget(RzDBCheckBox1, entryRowCount(), 1);
    moveFocusOnEnter(RzDBCheckBox1);
}

void TCurrencyClass::checkFields()
{
    // Tests for missing text only; a rate of 0 passes.
    if (CDS_Main->fieldByName(u"Rate").asString().trimmed().isEmpty())
        refuseSave(QStringLiteral("请输入汇率！"), RZ4);
}

// Home currency: the edited row takes the mark and every other row of the list loses it.
void TCurrencyClass::postRow()
{
    // Without the mark no other row needs a change. An explicit false is written, so the field is
    // not left null.
    if (!RzDBCheckBox1->isChecked()) {
        CDS_Main->fieldByName(HomeField).setBoolean(false);
        CDS_Main->post();
        return;
    }
    // Remembered before the walk moves the cursor: it decides which row gets the mark and leads
    // back to that row afterwards.
    const QString code = CDS_Main->fieldByName(CodeField).asString();
    CDS_Main->post();
    CDS_Main->disableControls();
    try {
        for (CDS_Main->first(); !CDS_Main->eof(); CDS_Main->next()) {
            CDS_Main->edit();
            // With code "USD", the row "USD" gets true and a row "CNY" gets false, whatever they
            // held before.
            CDS_Main->fieldByName(HomeField).setBoolean(CDS_Main->fieldByName(CodeField).asString() == code);
            CDS_Main->post();
        }
        // Returns to the edited row while the controls are still off, so they do not follow the
        // cursor through the list.
        CDS_Main->locate(CodeField, code);
    } catch (...) {
        // Must also happen on failure, or the controls would stay cut off from the data set.
        CDS_Main->enableControls();
        throw;
    }
    CDS_Main->enableControls();
}

// Either returns true or throws: a false result of the base class reaches the caller as an
// exception.
bool TCurrencyClass::runDeleteStatement(const QString& sql)
{
    if (!TCodeListForm::runDeleteStatement(sql))
        throw kv::Exception(QStringLiteral("当前货币存在使用信息，不能删除!"));
    return true;
}

KV_REGISTER_CLASS(TCurrencyClass)

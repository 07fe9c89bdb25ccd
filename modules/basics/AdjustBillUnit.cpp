/*
 * Builds the common screen of documents whose lines are keyed by product, with toolbar buttons, a
 * search panel, two grids and an entry row. The constructor loads the product list into SpList
 * from a local file, and both the name column of the line grid and the check of a typed code read
 * from it. A derived class handles a typed code and the line button, and can use enteredProduct,
 * editLineOf and lineCode for the steps both share. Approval passes through checkDocument to the
 * derived applyChecked.
 */
#include "AdjustBillUnit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

TAdjustBillForm::TAdjustBillForm(bool searchByProduct)
{
    confirm = addToolButton(QStringLiteral("confirm"), QStringLiteral("审核"));
    btnLocate = addToolButton(QStringLiteral("btnLocate"), QStringLiteral("查找"));
    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { showSearchPanel(); });
    addClosingButtons();
    addSearchPanel(
        {{QStringLiteral("是否审核"), QStringLiteral("Checked"), QStringLiteral("未审核"), QStringLiteral("已审核")}},
        searchByProduct);

    SpList = new kv::DataSet(QStringLiteral("SpList"), this);
    // A product list that cannot be read is logged and the form still opens, so SpList may be
    // inactive later; enteredProduct tests for that before it locates.
    try {
        SpList->open(kv::loadRecordSet(kv::programFile(u"CacheData\\SpList.dat")));
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("SpList内存表加载"));
    }
    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    // The name is not entered with the line but looked up in SpList by ProductID, which is why
    // SpList is created before this call.
    cds_delta->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 30, SpList,
                              QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"),
                              QStringLiteral("商品名称"));
    DBGridEh2->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90);
    DBGridEh2->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 120);

    cxButtonEdit1 = new kv::ButtonEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    // Read-only because lineCode takes a filled name as the sign that a product was picked; a
    // typed name would defeat that test.
    cxTextEdit1->setReadOnly(true);
    cxTextEdit1->setProperty("alwaysReadOnly", true);
    RzBitBtn4 = kv::createButton(this, "RzBitBtn4", QStringLiteral("保存"));
    entryLayout()->addWidget(new QLabel(QStringLiteral("商品代码"), this));
    entryLayout()->addWidget(cxButtonEdit1);
    entryLayout()->addWidget(cxTextEdit1);
    m_values = new QGridLayout;
    entryLayout()->addLayout(m_values);
    entryLayout()->addWidget(RzBitBtn4);
    // Both handlers are pure virtual here. The lambdas call them when the signal fires, so the
    // derived override runs.
    kv::connect(cxButtonEdit1, &QLineEdit::returnPressed, this, [this] { cxButtonEdit1KeyDown(); });
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, [this] { RzBitBtn4Click(); });
}

TAdjustBillForm::~TAdjustBillForm() = default;

void TAdjustBillForm::enableDocumentButtons(bool browse, bool rows)
{
    btnEdit->setEnabled(browse && rows);
    btnDelete->setEnabled(browse && rows);
    btnLocate->setEnabled(browse && rows);
    // A checked document cannot be checked again. The flag is read last, so it is not asked for
    // when there is no row.
    confirm->setEnabled(browse && rows && !currentFlag(QStringLiteral("Checked")));
}

void TAdjustBillForm::newHeader() { CDS_Main->fieldByName(u"DJBH").setString(CallGetOutNumber(numberKey())); }

void TAdjustBillForm::ClearLineEntry()
{
    cxButtonEdit1->clear();
    // The name goes with the code, so lineCode refuses until another product is entered.
    cxTextEdit1->clear();
}

QWidget* TAdjustBillForm::lineEntryFocus() const { return cxButtonEdit1; }

// False means either an empty code, already reported, or a code not in the list, which is left to
// the caller to report. The code is set in both cases: " ab1 " comes back as "AB1".
bool TAdjustBillForm::enteredProduct(QString& code)
{
    code = cxButtonEdit1->text().trimmed().toUpper();
    if (code.isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入商品代码！"), kv::MessageKind::Warning);
        cxButtonEdit1->setFocus();
        return false;
    }
    return SpList->isActive() && SpList->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive);
}

// True leaves the line cursor on the product's line, ready for new values; false leaves no line
// put into edit by this call.
bool TAdjustBillForm::editLineOf(const QString& code)
{
    if (!editing() || !cds_delta->isActive()
        || !cds_delta->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive))
        return false;
    cds_delta->edit();
    return true;
}

// Tests the name field but returns the code field; on false the caller's code is left untouched.
bool TAdjustBillForm::lineCode(QString& code)
{
    if (cxTextEdit1->text().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入商品代码！"), kv::MessageKind::Warning);
        cxButtonEdit1->setFocus();
        return false;
    }
    code = cxButtonEdit1->text().trimmed().toUpper();
    return true;
}

void TAdjustBillForm::confirmClick()
{
    BusyScope busy(*this);
    checkDocument(QStringLiteral("CheckRQ"), [this](const QString& number) { return applyChecked(number); });
    // Refreshed after the approval because the buttons depend on the Checked flag it may have
    // changed.
    EnableButtonsByState();
    SetEditorsReadOnly();
}

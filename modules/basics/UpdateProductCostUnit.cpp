#include "UpdateProductCostUnit.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

TUpdateProductCost::TUpdateProductCost()
{
    setObjectName(QStringLiteral("UpdateProductCost"));
    setCaption(QStringLiteral("商品成本调整单"));
    confirm = addToolButton(QStringLiteral("confirm"), QStringLiteral("审核"));
    btnLocate = addToolButton(QStringLiteral("btnLocate"), QStringLiteral("查找"));
    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { showSearchPanel(); });
    addClosingButtons();
    addSearchPanel(
        {{QStringLiteral("是否审核"), QStringLiteral("Checked"), QStringLiteral("未审核"), QStringLiteral("已审核")}},
        false);

    SpList = new kv::DataSet(QStringLiteral("SpList"), this);
    try {
        SpList->open(kv::loadRecordSet(kv::programFile(u"CacheData\\SpList.dat")));
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("SpList内存表加载"));
    }

    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);

    auto* header = new QFormLayout;
    headerLayout()->addLayout(header);
    const std::pair<const char16_t*, const char16_t*> fields[] = {{u"DJBH", u"单据编号"},
                                                                  {u"ZDR", u"制单人"},
                                                                  {u"ZDRQ", u"制单日期"},
                                                                  {u"Checker", u"审核人"},
                                                                  {u"CheckRQ", u"审核日期"}};
    int n = 1;
    for (const auto& [field, label] : fields) {
        auto* edit = new kv::DBEdit(QStringLiteral("cxDBTextEdit%1").arg(n++), this);
        edit->bind(CDS_Main, QString::fromUtf16(field));
        header->addRow(QString::fromUtf16(label), edit);
    }
    auto* date = new kv::DBDateEdit(QStringLiteral("cxDBDateEdit1"), this);
    date->bind(CDS_Main, QStringLiteral("DJRQ"));
    date->setReadOnly(true);
    header->addRow(QStringLiteral("单据日期"), date);

    cds_delta->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 30, SpList,
                              QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"),
                              QStringLiteral("商品名称"));
    DBGridEh2->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90);
    DBGridEh2->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 120);
    addPriceColumn(*DBGridEh2, QStringLiteral("CostPrice"), QStringLiteral("成本单价"));

    auto* entry = entryLayout();
    cxButtonEdit1 = new kv::ButtonEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setReadOnly(true);
    cxTextEdit7 = new QLineEdit(this);
    cxTextEdit7->setObjectName(QStringLiteral("cxTextEdit7"));
    RzBitBtn4 = kv::createButton(this, "RzBitBtn4", QStringLiteral("保存"));
    entry->addWidget(new QLabel(QStringLiteral("商品代码"), this));
    entry->addWidget(cxButtonEdit1);
    entry->addWidget(cxTextEdit1);
    entry->addWidget(new QLabel(QStringLiteral("成本单价"), this));
    entry->addWidget(cxTextEdit7);
    entry->addWidget(RzBitBtn4);
    kv::connect(cxButtonEdit1, &QLineEdit::returnPressed, this, [this] { cxButtonEdit1KeyDown(); });
    kv::connect(cxTextEdit7, &QLineEdit::returnPressed, this, [this] { RzBitBtn4->setFocus(); });
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, [this] { RzBitBtn4Click(); });
    addLinesMenu({});

    ApplyButtonRights();
}

TUpdateProductCost::~TUpdateProductCost() = default;

QList<ButtonRight> TUpdateProductCost::buttonRights() const
{
    return {{u"btnSave", u"102-003-001"},   {u"btnNew", u"102-003-002"},    {u"btnEdit", u"102-003-003"},
            {u"BtnCancel", u"102-003-004"}, {u"btnDelete", u"102-003-005"}, {u"confirm", u"102-003-006"},
            {u"btnLocate", u"102-003-007"}};
}

void TUpdateProductCost::enableDocumentButtons(bool browse, bool rows)
{
    btnEdit->setEnabled(browse && rows);
    btnDelete->setEnabled(browse && rows);
    btnLocate->setEnabled(browse && rows);
    confirm->setEnabled(browse && rows && !currentFlag(QStringLiteral("Checked")));
}

void TUpdateProductCost::newHeader() { CDS_Main->fieldByName(u"DJBH").setString(CallGetOutNumber(numberKey())); }

void TUpdateProductCost::ClearLineEntry()
{
    cxButtonEdit1->clear();
    cxTextEdit1->clear();
    cxTextEdit7->clear();
}

QWidget* TUpdateProductCost::lineEntryFocus() const { return cxButtonEdit1; }

void TUpdateProductCost::SetEditorsReadOnly()
{
    TBillForm::SetEditorsReadOnly();
    for (int i = 1; i <= 5; ++i)
        findChild<kv::DBEdit*>(QStringLiteral("cxDBTextEdit%1").arg(i))->setReadOnly(true);
}

void TUpdateProductCost::cxButtonEdit1KeyDown()
{
    const QString code = cxButtonEdit1->text().trimmed().toUpper();
    if (code.isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入商品代码！"), kv::MessageKind::Warning);
        cxButtonEdit1->setFocus();
        return;
    }
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive))
        return;
    kv::DataSet* from = SpList;
    if (editing() && cds_delta->isActive()
        && cds_delta->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
        cds_delta->edit();
        from = cds_delta;
    }
    cxButtonEdit1->setText(code);
    cxTextEdit1->setText(SpList->fieldByName(u"ProductName").asString().trimmed().toUpper());
    const kv::Field cost = from->fieldByName(u"CostPrice");
    cxTextEdit7->setText(cost.isNull() ? QString() : QString::number(cost.asFloat()));
    cxTextEdit7->setFocus();
}

void TUpdateProductCost::RzBitBtn4Click()
{
    if (cxTextEdit1->text().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入商品代码！"), kv::MessageKind::Warning);
        cxButtonEdit1->setFocus();
        return;
    }
    const QString code = cxButtonEdit1->text().trimmed().toUpper();
    try {
        if (cds_delta->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
            cds_delta->edit();
        } else {
            cds_delta->append();
            cds_delta->fieldByName(u"DJBH").setString(currentNumber());
        }
        cds_delta->fieldByName(u"ProductID").setString(code);
        setPriceText(cds_delta->fieldByName(u"CostPrice"), cxTextEdit7->text());
        cds_delta->post();
    } catch (const std::exception&) {
        ClearLineEntry();
        throw kv::EAbort();
    }
    ClearLineEntry();
    cxButtonEdit1->setFocus();
}

void TUpdateProductCost::confirmClick()
{
    BusyScope busy(*this);
    checkDocument(QStringLiteral("CheckRQ"), [](const QString& number) { return CallUpdatetProductCostPrice(number); });
    EnableButtonsByState();
    SetEditorsReadOnly();
}

KV_REGISTER_CLASS(TUpdateProductCost)

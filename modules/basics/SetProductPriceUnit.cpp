#include "SetProductPriceUnit.h"

#include <memory>

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

const char16_t* const PriceFields[8] = {u"InPrice1",  u"InPrice2",  u"InPrice3",  u"InPrice4",
                                        u"OutPrice1", u"OutPrice2", u"OutPrice3", u"OutPrice4"};
const char16_t* const PriceEditNames[8] = {u"cxTextEdit7", u"cxTextEdit2", u"cxTextEdit3", u"cxTextEdit4",
                                           u"cxTextEdit5", u"cxTextEdit6", u"cxTextEdit8", u"cxTextEdit9"};
const char16_t* const PriceLabels[8] = {u"进价1", u"进价2", u"进价3", u"进价4", u"售价1", u"售价2", u"售价3", u"售价4"};

} // namespace

TSetProductPrice::TSetProductPrice()
{
    setObjectName(QStringLiteral("SetProductPrice"));
    setCaption(QStringLiteral("商品价格调整单"));
    confirm = addToolButton(QStringLiteral("confirm"), QStringLiteral("审核"));
    btnLocate = addToolButton(QStringLiteral("btnLocate"), QStringLiteral("查找"));
    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { showSearchPanel(); });
    addClosingButtons();
    addSearchPanel(
        {{QStringLiteral("是否审核"), QStringLiteral("Checked"), QStringLiteral("未审核"), QStringLiteral("已审核")}},
        true);

    SpList = new kv::DataSet(QStringLiteral("SpList"), this);
    Information = new kv::DataSet(QStringLiteral("Information"), this);
    try {
        SpList->open(kv::loadRecordSet(kv::programFile(u"CacheData\\SpList.dat")));
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("SpList内存表加载"));
    }
    try {
        Information->open(kv::loadRecordSet(kv::programFile(u"CacheData\\Information.dat")));
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("Information内存表加载"));
    }

    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);

    auto* header = new QFormLayout;
    headerLayout()->addLayout(header);
    cxDBTextEdit1 = new kv::DBEdit(QStringLiteral("cxDBTextEdit1"), this);
    cxDBTextEdit1->bind(CDS_Main, QStringLiteral("DJBH"));
    cxDBDateEdit1 = new kv::DBDateEdit(QStringLiteral("cxDBDateEdit1"), this);
    cxDBDateEdit1->bind(CDS_Main, QStringLiteral("DJRQ"));
    header->addRow(QStringLiteral("单据编号"), cxDBTextEdit1);
    header->addRow(QStringLiteral("单据日期"), cxDBDateEdit1);
    auto* footer = new QFormLayout;
    headerLayout()->addLayout(footer);
    const std::pair<const char16_t*, const char16_t*> footerFields[] = {{u"ZDR", u"制单人"},
                                                                        {u"ZDRQ", u"制单日期"},
                                                                        {u"Checker", u"审核人"},
                                                                        {u"CheckRQ", u"审核日期"}};
    for (const auto& [field, label] : footerFields) {
        auto* edit = new kv::DBEdit(QString::fromUtf16(field), this);
        edit->bind(CDS_Main, QString::fromUtf16(field));
        edit->setEnabled(false);
        footer->addRow(QString::fromUtf16(label), edit);
    }

    cds_delta->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 30, SpList,
                              QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"),
                              QStringLiteral("商品名称"));
    DBGridEh2->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90);
    DBGridEh2->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 120);
    for (int i = 0; i < 8; ++i) {
        QString title = QString::fromUtf16(PriceFields[i]);
        if (Information->isActive() && Information->findField(title).isValid())
            title = Information->fieldByName(title).asString();
        addPriceColumn(*DBGridEh2, QString::fromUtf16(PriceFields[i]), title);
    }

    auto* entry = new QGridLayout;
    entryLayout()->addLayout(entry);
    cxButtonEdit1 = new kv::ButtonEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setReadOnly(true);
    cxTextEdit1->setProperty("alwaysReadOnly", true);
    entry->addWidget(new QLabel(QStringLiteral("商品代码"), this), 0, 0);
    entry->addWidget(cxButtonEdit1, 0, 1);
    entry->addWidget(cxTextEdit1, 0, 2, 1, 2);
    for (int i = 0; i < 8; ++i) {
        PriceEdits[i] = new QLineEdit(this);
        PriceEdits[i]->setObjectName(QString::fromUtf16(PriceEditNames[i]));
        entry->addWidget(new QLabel(QString::fromUtf16(PriceLabels[i]), this), 1 + i / 4, (i % 4) * 2);
        entry->addWidget(PriceEdits[i], 1 + i / 4, (i % 4) * 2 + 1);
        kv::connect(PriceEdits[i], &QLineEdit::returnPressed, this, [this, i] {
            if (i < 7)
                PriceEdits[i + 1]->setFocus();
            else
                RzBitBtn4->setFocus();
        });
    }
    RzBitBtn4 = kv::createButton(this, "RzBitBtn4", QStringLiteral("保存"));
    entry->addWidget(RzBitBtn4, 0, 4);
    kv::connect(cxButtonEdit1, &QLineEdit::returnPressed, this, [this] { cxButtonEdit1KeyDown(); });
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, [this] { RzBitBtn4Click(); });
    addLinesMenu({QStringLiteral("ProductID"), QStringLiteral("InPrice1"), QStringLiteral("InPrice2"),
                  QStringLiteral("InPrice3"), QStringLiteral("InPrice4"), QStringLiteral("OutPrice1"),
                  QStringLiteral("OutPrice2"), QStringLiteral("OutPrice3"), QStringLiteral("OutPrice4")});

    ApplyButtonRights();
}

TSetProductPrice::~TSetProductPrice() = default;

QString TSetProductPrice::lineColumns() const
{
    return QStringLiteral("DJBH,ProductID,InPrice1,InPrice2,InPrice3,InPrice4,OutPrice1,OutPrice2,OutPrice3,OutPrice4");
}

QList<ButtonRight> TSetProductPrice::buttonRights() const
{
    return {{u"btnSave", u"102-002-001"},   {u"btnNew", u"102-002-002"},    {u"btnEdit", u"102-002-003"},
            {u"BtnCancel", u"102-002-004"}, {u"btnDelete", u"102-002-005"}, {u"confirm", u"102-002-006"},
            {u"btnLocate", u"102-002-007"}};
}

void TSetProductPrice::enableDocumentButtons(bool browse, bool rows)
{
    btnEdit->setEnabled(browse && rows);
    btnDelete->setEnabled(browse && rows);
    btnLocate->setEnabled(browse && rows);
    confirm->setEnabled(browse && rows && !currentFlag(QStringLiteral("Checked")));
}

void TSetProductPrice::newHeader() { CDS_Main->fieldByName(u"DJBH").setString(CallGetOutNumber(numberKey())); }

void TSetProductPrice::ClearLineEntry()
{
    cxButtonEdit1->clear();
    cxTextEdit1->clear();
    for (QLineEdit* e : PriceEdits)
        e->clear();
}

QWidget* TSetProductPrice::lineEntryFocus() const { return cxButtonEdit1; }

void TSetProductPrice::SetEditorsReadOnly()
{
    TBillForm::SetEditorsReadOnly();
    cxDBTextEdit1->setReadOnly(true);
    cxDBDateEdit1->setReadOnly(true);
    cxDBDateEdit1->setEnabled(editing());
}

void TSetProductPrice::fillEntry(kv::DataSet& from)
{
    cxButtonEdit1->setText(from.fieldByName(u"ProductID").asString().trimmed().toUpper());
    cxTextEdit1->setText(from.fieldByName(u"ProductName").asString().trimmed().toUpper());
    for (int i = 0; i < 8; ++i) {
        const kv::Field f = from.fieldByName(PriceFields[i]);
        PriceEdits[i]->setText(f.isNull() ? QString() : QString::number(f.asFloat()));
    }
}

void TSetProductPrice::cxButtonEdit1KeyDown()
{
    const QString code = cxButtonEdit1->text().trimmed().toUpper();
    if (code.isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入商品代码！"), kv::MessageKind::Warning);
        cxButtonEdit1->setFocus();
        return;
    }
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive))
        return;
    if (editing() && cds_delta->isActive()
        && cds_delta->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
        cds_delta->edit();
        fillEntry(*cds_delta);
    } else {
        fillEntry(*SpList);
    }
    PriceEdits[0]->setFocus();
}

void TSetProductPrice::cxButtonEdit1PropertiesButtonClick()
{
    if (!editing())
        return;
    auto picker = std::make_unique<TProductSel>();
    if (picker->showModal() != kv::mrOk)
        return;
    const QString code = picker->Temp->fieldByName(u"ProductID").asString().trimmed().toUpper();
    cxButtonEdit1->setText(code);
    if (CDS_Main->state() != kv::DataSetState::Insert)
        return;
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
        kv::messageDlg(QStringLiteral("您输入的商品代码不存在，请核对！"), kv::MessageKind::Information);
        cxButtonEdit1->setFocus();
        throw kv::EAbort();
    }
    fillEntry(*SpList);
}

void TSetProductPrice::RzBitBtn4Click()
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
            // A code the product list does not hold would make a line of nothing.
            if (!SpList->isActive()
                || !SpList->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
                kv::messageDlg(QStringLiteral("您输入的商品代码不存在，请核对！"), kv::MessageKind::Information);
                cxButtonEdit1->setFocus();
                return;
            }
            cds_delta->append();
            cds_delta->fieldByName(u"DJBH").setString(currentNumber());
        }
        cds_delta->fieldByName(u"ProductID").setString(code);
        for (int i = 0; i < 8; ++i)
            setPriceText(cds_delta->fieldByName(PriceFields[i]), PriceEdits[i]->text());
        cds_delta->post();
    } catch (const std::exception&) {
        ClearLineEntry();
        throw kv::EAbort();
    }
    ClearLineEntry();
    cxButtonEdit1->setFocus();
}

void TSetProductPrice::confirmClick()
{
    BusyScope busy(*this);
    checkDocument(QStringLiteral("CheckRQ"), [](const QString& number) { return CallUpdatetProductPrice(number); });
    EnableButtonsByState();
    SetEditorsReadOnly();
}

KV_REGISTER_CLASS(TSetProductPrice)

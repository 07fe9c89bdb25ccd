/*
 * Edits a document whose lines carry eight prices per product, on top of the entry flow of
 * TAdjustBillForm. A typed or picked code leads to fillEntry, which loads the entry boxes from the
 * document's own line or from the product list; RzBitBtn4Click then writes the boxes into
 * cds_delta as one line. PriceFields, PriceEditNames and PriceEdits are tied together by index
 * alone, so their order must stay the same.
 */
#include "SetProductPriceUnit.h"

#include <memory>

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Indexes 0 to 3 are purchase prices and 4 to 7 sales prices; the constructor relies on this split
// for the labels and for the row of each box.
const char16_t* const PriceFields[8] = {u"InPrice1",  u"InPrice2",  u"InPrice3",  u"InPrice4",
                                        u"OutPrice1", u"OutPrice2", u"OutPrice3", u"OutPrice4"};
// The position counts here, not the number in the name: cxTextEdit7 is the box of InPrice1, while
// cxTextEdit1 holds the product name and is not in this list.
const char16_t* const PriceEditNames[8] = {u"cxTextEdit7", u"cxTextEdit2", u"cxTextEdit3", u"cxTextEdit4",
                                           u"cxTextEdit5", u"cxTextEdit6", u"cxTextEdit8", u"cxTextEdit9"};

} // namespace

TSetProductPrice::TSetProductPrice() : TAdjustBillForm(true)
{
    setObjectName(QStringLiteral("SetProductPrice"));
    setCaption(QStringLiteral("商品价格调整单"));
    Information = new kv::DataSet(QStringLiteral("Information"), this);
    // A cache file that can't be loaded is only logged. The form still opens, and the price
    // columns then show their field names as titles.
    try {
        Information->open(kv::loadRecordSet(kv::programFile(u"CacheData\\Information.dat")));
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("Information内存表加载"));
    }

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

    for (int i = 0; i < 8; ++i) {
        QString title = QString::fromUtf16(PriceFields[i]);
        // Information stores each caption as the value of a field named like the price field. If
        // the set is closed or lacks that field, title keeps the field name, such as "InPrice1".
        if (Information->isActive() && Information->findField(title).isValid())
            title = Information->fieldByName(title).asString();
        addPriceColumn(*DBGridEh2, QString::fromUtf16(PriceFields[i]), title);
        PriceEdits[i] = new QLineEdit(this);
        PriceEdits[i]->setObjectName(QString::fromUtf16(PriceEditNames[i]));
        // Two rows of four label and box pairs: i = 5 gives the label "售价2" in row 1, column 2,
        // and its box in column 3.
        const QString label = (i < 4 ? QStringLiteral("进价%1") : QStringLiteral("售价%1")).arg(i % 4 + 1);
        valueLayout()->addWidget(new QLabel(label, this), i / 4, (i % 4) * 2);
        valueLayout()->addWidget(PriceEdits[i], i / 4, (i % 4) * 2 + 1);
        // Enter walks through the eight boxes and ends on RzBitBtn4. The index is captured by
        // value because the loop variable no longer exists when the signal arrives.
        kv::connect(PriceEdits[i], &QLineEdit::returnPressed, this, [this, i] {
            if (i < 7)
                PriceEdits[i + 1]->setFocus();
            else
                RzBitBtn4->setFocus();
        });
    }
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    addLinesMenu({QStringLiteral("ProductID"), QStringLiteral("InPrice1"), QStringLiteral("InPrice2"),
                  QStringLiteral("InPrice3"), QStringLiteral("InPrice4"), QStringLiteral("OutPrice1"),
                  QStringLiteral("OutPrice2"), QStringLiteral("OutPrice3"), QStringLiteral("OutPrice4")});
    // Called in this class's constructor, because virtual calls made while a base constructor runs
    // do not reach overrides such as buttonRights.
    ApplyButtonRights();
}

TSetProductPrice::~TSetProductPrice() = default;

QString TSetProductPrice::lineColumns() const
{
    // These are the same ten fields that RzBitBtn4Click fills; a price added to one place has to
    // be added to the other.
    return QStringLiteral("DJBH,ProductID,InPrice1,InPrice2,InPrice3,InPrice4,OutPrice1,OutPrice2,OutPrice3,OutPrice4");
}

QList<ButtonRight> TSetProductPrice::buttonRights() const
{
    return {{u"btnSave", u"102-002-001"},   {u"btnNew", u"102-002-002"},    {u"btnEdit", u"102-002-003"},
            {u"BtnCancel", u"102-002-004"}, {u"btnDelete", u"102-002-005"}, {u"confirm", u"102-002-006"},
            {u"btnLocate", u"102-002-007"}};
}

bool TSetProductPrice::applyChecked(const QString& number) { return CallUpdatetProductPrice(number); }

void TSetProductPrice::ClearLineEntry()
{
    TAdjustBillForm::ClearLineEntry();
    for (QLineEdit* e : PriceEdits)
        e->clear();
}

void TSetProductPrice::SetEditorsReadOnly()
{
    TBillForm::SetEditorsReadOnly();
    // Comes after the base call, so number and date end up read-only in every mode; editing()
    // decides just whether the date box is enabled.
    cxDBTextEdit1->setReadOnly(true);
    cxDBDateEdit1->setReadOnly(true);
    cxDBDateEdit1->setEnabled(editing());
}

void TSetProductPrice::fillEntry(kv::DataSet& from)
{
    // The code and prices come from the given set, but the name comes from SpList, since the
    // document's lines have no name field. SpList must therefore stand on the same product even
    // when the set passed in is cds_delta.
    cxButtonEdit1->setText(from.fieldByName(u"ProductID").asString().trimmed().toUpper());
    cxTextEdit1->setText(SpList->fieldByName(u"ProductName").asString().trimmed().toUpper());
    for (int i = 0; i < 8; ++i) {
        PriceEdits[i]->setText(valueText(from.fieldByName(PriceFields[i])));
    }
}

void TSetProductPrice::cxButtonEdit1KeyDown()
{
    QString code;
    if (!enteredProduct(code))
        return;
    // A product already in the document shows the prices entered there, not those of the product
    // list.
    fillEntry(editLineOf(code) ? *cds_delta : *SpList);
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
    // In a new document the picked product's values are filled in at once. In other states just
    // the code is placed in the box, and cxButtonEdit1KeyDown is what loads the rest.
    if (CDS_Main->state() != kv::DataSetState::Insert)
        return;
    // A successful locate also moves SpList to the row that fillEntry reads below.
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
        kv::messageDlg(QStringLiteral("您输入的商品代码不存在，请核对！"), kv::MessageKind::Information);
        cxButtonEdit1->setFocus();
        // The user has been told by now; the throw keeps fillEntry from reading whatever row
        // SpList happens to stand on.
        throw kv::EAbort();
    }
    fillEntry(*SpList);
}

void TSetProductPrice::RzBitBtn4Click()
{
    QString code;
    if (!lineCode(code))
        return;
    try {
        // One line per product: a code already in the document changes its line, and only a new
        // code goes on to append.
        if (!editLineOf(code)) {
            // A code the product list does not hold would make a line of nothing.
            if (!SpList->isActive()
                || !SpList->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
                // Leaves before append, so no line is begun and the typed prices stay in the boxes
                // while the code is corrected.
                kv::messageDlg(QStringLiteral("您输入的商品代码不存在，请核对！"), kv::MessageKind::Information);
                cxButtonEdit1->setFocus();
                return;
            }
            cds_delta->append();
            // Ties a new line to its document; an existing line has its number already.
            cds_delta->fieldByName(u"DJBH").setString(currentNumber());
        }
        cds_delta->fieldByName(u"ProductID").setString(code);
        for (int i = 0; i < 8; ++i)
            setPriceText(cds_delta->fieldByName(PriceFields[i]), PriceEdits[i]->text());
        cds_delta->post();
    } catch (const std::exception&) {
        // A failure while writing the line empties the boxes and leaves as EAbort, so the normal
        // ending below is not reached.
        ClearLineEntry();
        throw kv::EAbort();
    }
    ClearLineEntry();
    cxButtonEdit1->setFocus();
}

KV_REGISTER_CLASS(TSetProductPrice)

#include "UpdateProductCostUnit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

TUpdateProductCost::TUpdateProductCost() : TAdjustBillForm(false)
{
    setObjectName(QStringLiteral("UpdateProductCost"));
    setCaption(QStringLiteral("商品成本调整单"));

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

    addPriceColumn(*DBGridEh2, QStringLiteral("CostPrice"), QStringLiteral("成本单价"));
    cxTextEdit7 = new QLineEdit(this);
    cxTextEdit7->setObjectName(QStringLiteral("cxTextEdit7"));
    valueLayout()->addWidget(new QLabel(QStringLiteral("成本单价"), this), 0, 0);
    valueLayout()->addWidget(cxTextEdit7, 0, 1);
    kv::connect(cxTextEdit7, &QLineEdit::returnPressed, this, [this] { RzBitBtn4->setFocus(); });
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

bool TUpdateProductCost::applyChecked(const QString& number) { return CallUpdatetProductCostPrice(number); }

void TUpdateProductCost::ClearLineEntry()
{
    TAdjustBillForm::ClearLineEntry();
    cxTextEdit7->clear();
}

void TUpdateProductCost::SetEditorsReadOnly()
{
    TBillForm::SetEditorsReadOnly();
    for (int i = 1; i <= 5; ++i)
        findChild<kv::DBEdit*>(QStringLiteral("cxDBTextEdit%1").arg(i))->setReadOnly(true);
}

void TUpdateProductCost::cxButtonEdit1KeyDown()
{
    QString code;
    if (!enteredProduct(code))
        return;
    const kv::Field cost = (editLineOf(code) ? cds_delta : SpList)->fieldByName(u"CostPrice");
    cxButtonEdit1->setText(code);
    cxTextEdit1->setText(SpList->fieldByName(u"ProductName").asString().trimmed().toUpper());
    cxTextEdit7->setText(valueText(cost));
    cxTextEdit7->setFocus();
}

void TUpdateProductCost::RzBitBtn4Click()
{
    QString code;
    if (!lineCode(code))
        return;
    try {
        if (!editLineOf(code)) {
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

KV_REGISTER_CLASS(TUpdateProductCost)

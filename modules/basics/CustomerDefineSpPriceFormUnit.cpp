#include "CustomerDefineSpPriceFormUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/CheckListBox.h"

namespace {

const char* const kBoxCaptions[9] = {"属性一    ", "属性二   ", "属性三   ", "属性四   ", "属性五   ",
                                     "属性六   ",  "属性七   ", "属性八",    "选择价格 "};

// The text before and after the first "-" of an item.
QString itemCode(const QString& item) { return item.section(QLatin1Char('-'), 0, 0); }
QString itemName(const QString& item) { return item.section(QLatin1Char('-'), 1); }

} // namespace

TCustomerDefineSpPriceForm::TCustomerDefineSpPriceForm(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("CustomerDefineSpPriceForm"));
    setCaption(QStringLiteral("自定义渠道配货价格"));
    resize(569, 565);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        RzGroupBox[i] = new QGroupBox(QString::fromUtf8(kBoxCaptions[i]), this);
        RzGroupBox[i]->setObjectName(QStringLiteral("RzGroupBox%1").arg(i + 1));
        RzGroupBox[i]->setFixedWidth(185);
        CheckListBox[i] = new kv::CheckListBox(RzGroupBox[i]);
        CheckListBox[i]->setObjectName(QStringLiteral("CheckListBox%1").arg(i + 1));
        (new QVBoxLayout(RzGroupBox[i]))->addWidget(CheckListBox[i]);
        grid->addWidget(RzGroupBox[i], i / 3, i % 3);
        if (i < 8)
            kv::connect(CheckListBox[i], &kv::CheckListBox::clickCheck, this, [this, i] { propertyClickCheck(i); });
        else
            kv::connect(CheckListBox[i], &kv::CheckListBox::clickCheck, this,
                        &TCustomerDefineSpPriceForm::priceClickCheck);
    }
    layout->addLayout(grid, 1);
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("确定"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("退出"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TCustomerDefineSpPriceForm::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TCustomerDefineSpPriceForm::RzBitBtn2Click);

    for (int i = 0; i < 8; ++i)
        SpProperty[i] = new kv::DataSet(QStringLiteral("SpProperty%1").arg(i + 1), this);
    PriceList = new kv::DataSet(QStringLiteral("PriceList"), this);
    Information = new kv::DataSet(QStringLiteral("Information"), this);
    PriceList->setOnFilterRecord([](kv::DataSet& set) { return set.fieldByName(u"PriceID").asString() == u"1"; });
    loadLists();
}

TCustomerDefineSpPriceForm::~TCustomerDefineSpPriceForm() = default;

void TCustomerDefineSpPriceForm::loadLists()
{
    // A table that fails to load is logged and the rest of the creation left out.
    for (int i = 0; i < 8; ++i) {
        if (!LoadCacheTable(*SpProperty[i], QStringLiteral("SpProperty%1").arg(i + 1),
                            QStringLiteral("商品属性%1内存表").arg(i + 1)))
            return;
    }
    if (!LoadCacheTable(*PriceList, QStringLiteral("PriceList"), QStringLiteral("PriceList内存表加载"))
        || !LoadCacheTable(*Information, QStringLiteral("Information"), QStringLiteral("Information内存表加载")))
        return;
    for (int i = 0; i < 8; ++i)
        RzGroupBox[i]->setTitle(Information->fieldByName(QStringLiteral("SpProperty%1").arg(i + 1)).asString()
                                + QStringLiteral("   "));
    for (int i = 0; i < 8; ++i) {
        QStringList items;
        for (SpProperty[i]->first(); !SpProperty[i]->eof(); SpProperty[i]->next())
            items << SpProperty[i]->fieldByName(u"GGDM").asString() + QLatin1Char('-')
                         + SpProperty[i]->fieldByName(u"GGMC").asString();
        CheckListBox[i]->setEntries(items);
    }
    PriceList->setFiltered(false);
    PriceList->setFiltered(true);
    QStringList prices;
    for (PriceList->first(); !PriceList->eof(); PriceList->next())
        prices << PriceList->fieldByName(u"PriceName").asString() + QLatin1Char('-')
                      + PriceList->fieldByName(u"Caption").asString();
    CheckListBox[8]->setEntries(prices);
}

QString TCustomerDefineSpPriceForm::propertyCodes(int property) const
{
    return property >= 1 && property <= 8 ? PropertyCodes[property - 1] : QString();
}

QString TCustomerDefineSpPriceForm::propertyNames(int property) const
{
    return property >= 1 && property <= 8 ? PropertyNames[property - 1] : QString();
}

void TCustomerDefineSpPriceForm::propertyClickCheck(int property)
{
    QString codes;
    QString names;
    const QStringList items = CheckListBox[property]->entries();
    for (int i = 0; i < items.size(); ++i) {
        if (!CheckListBox[property]->isChecked(i))
            continue;
        codes += itemCode(items[i]) + QLatin1Char(',');
        names += itemName(items[i]) + QLatin1Char(',');
    }
    PropertyCodes[property] = codes;
    PropertyNames[property] = names;
}

void TCustomerDefineSpPriceForm::priceClickCheck(int index)
{
    kv::CheckListBox* prices = CheckListBox[8];
    PriceColumn.clear();
    for (int i = 0; i < prices->count(); ++i) {
        if (i != index && prices->isChecked(i))
            prices->setChecked(i, false);
    }
    if (index >= 0 && index < prices->count() && prices->isChecked(index))
        PriceColumn = itemCode(prices->entries().at(index));
}

void TCustomerDefineSpPriceForm::RzBitBtn1Click()
{
    QString joined;
    for (const QString& codes : PropertyCodes)
        joined += codes;
    if (joined.trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择商品属性！！！"), kv::MessageKind::Warning);
        return;
    }
    if (PriceColumn.trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择价格！！！"), kv::MessageKind::Warning);
        return;
    }
    setModalResult(kv::mrOk);
}

void TCustomerDefineSpPriceForm::RzBitBtn2Click() { setModalResult(kv::mrCancel); }

KV_REGISTER_CLASS(TCustomerDefineSpPriceForm)

/*
 * Collects one package row: ticked values for eight product properties, a price and a quantity.
 * The constructor fills eight check lists from cached tables, and a tick makes
 * CheckListBoxClickCheck rebuild that property's code and name strings. RzBitBtn1Click checks
 * those strings and the typed numbers in turn, and closes with mrOk only when they pass. The
 * caller sets DetailDataSet before showing the form and afterwards reads the strings and the edit
 * texts.
 */
#include "SelRegMxUnit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/CheckListBox.h"

TSelRegMx::TSelRegMx(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("SelRegMx"));
    setCaption(QStringLiteral("自定义套餐"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    layout->addLayout(lists, 1);
    kv::DataSet information;
    const bool named =
        LoadCacheTable(information, QStringLiteral("Information"), QStringLiteral("Information内存表加载"));
    for (int i = 0; i < 8; ++i) {
        const QString field = QStringLiteral("SpProperty%1").arg(i + 1);
        // The captions come from the Information table. If it can't be loaded, the field name
        // itself, such as SpProperty3, stands in. The name is kept because the length warning
        // quotes it.
        m_names[i] = named ? information.fieldByName(field).asString().trimmed() : field;
        RzGroupBox[i] = new QGroupBox(m_names[i] + QStringLiteral("   "), this);
        RzGroupBox[i]->setObjectName(QStringLiteral("RzGroupBox%1").arg(i + 1));
        auto* box = new QVBoxLayout(RzGroupBox[i]);
        CheckListBox[i] = new kv::CheckListBox(RzGroupBox[i]);
        CheckListBox[i]->setObjectName(QStringLiteral("CheckListBox%1").arg(i + 1));
        box->addWidget(CheckListBox[i]);
        // Two rows of four: index 5 goes to row 1, column 1.
        lists->addWidget(RzGroupBox[i], i / 4, i % 4);
        kv::DataSet values;
        // A property whose table fails to load keeps an empty list, and the form still opens with
        // the others.
        if (LoadCacheTable(values, field, QStringLiteral("商品属性%1内存表").arg(i + 1))) {
            values.setIndexFieldNames(QStringLiteral("GGDM"));
            QStringList items;
            for (values.first(); !values.eof(); values.next())
                items << values.fieldByName(u"GGDM").asString().trimmed() + u'-'
                             + values.fieldByName(u"GGMC").asString().trimmed();
            CheckListBox[i]->setEntries(items);
        }
        kv::connect(CheckListBox[i], &kv::CheckListBox::clickCheck, this,
                    [this, i](int) { CheckListBoxClickCheck(i); });
    }
    auto* entry = new QHBoxLayout;
    auto* form = new QFormLayout;
    edtDJ = new QLineEdit(QStringLiteral("0.00"), this);
    edtDJ->setObjectName(QStringLiteral("edtDJ"));
    edtSL = new QLineEdit(QStringLiteral("0"), this);
    edtSL->setObjectName(QStringLiteral("edtSL"));
    form->addRow(QStringLiteral("单价"), edtDJ);
    form->addRow(QStringLiteral("数量"), edtSL);
    entry->addLayout(form);
    chkIsReq = new QCheckBox(QStringLiteral("套餐必选项"), this);
    chkIsReq->setObjectName(QStringLiteral("chkIsReq"));
    entry->addWidget(chkIsReq);
    entry->addStretch(1);
    RzBitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("退出"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    entry->addWidget(RzBitBtn1);
    entry->addWidget(RzBitBtn2);
    layout->addLayout(entry);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TSelRegMx::RzBitBtn1Click);
    setButtonModalResult(RzBitBtn2, kv::mrCancel);
}

// Rebuilds both strings from the whole list instead of patching them, so an untick needs no code
// of its own and the codes keep the list order.
void TSelRegMx::CheckListBoxClickCheck(int property)
{
    QString codes;
    QString names;
    const QStringList items = CheckListBox[property]->entries();
    for (int i = 0; i < items.size(); ++i) {
        if (!CheckListBox[property]->isChecked(i))
            continue;
        // Entries have the form code-name and are cut at the first dash, so a name may contain
        // dashes: "01-Red-dark" adds "01," to the codes and "Red-dark," to the names.
        codes += items[i].section(u'-', 0, 0) + u',';
        names += items[i].section(u'-', 1) + u',';
    }
    PropertyCodes[property] = codes;
    PropertyNames[property] = names;
}

void TSelRegMx::RzBitBtn1Click()
{
    QString all;
    for (const QString& codes : PropertyCodes)
        all += codes;
    // A single property without ticks is accepted; the row is refused when all eight are blank.
    if (all.trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择商品属性！！！"), kv::MessageKind::Warning);
        return;
    }
    for (int i = 0; i < 8; ++i) {
        const int width =
            DetailDataSet != nullptr ? DetailDataSet->fieldByName(QStringLiteral("SpProperty%1").arg(i + 1)).size() : 0;
        // The comma after each code counts too: "01,02,03," takes 9 characters and is refused for
        // a field of size 8. Without a DetailDataSet the width is 0 and the test is skipped.
        if (width > 0 && PropertyCodes[i].size() > width) {
            kv::messageDlg(m_names[i] + QStringLiteral("选择的组合长度越界,请重新选择！！！"),
                           kv::MessageKind::Warning);
            CheckListBox[i]->setFocus();
            return;
        }
    }
    bool priced = false;
    const double price = edtDJ->text().trimmed().toDouble(&priced);
    // Blank text fails the conversion and is refused here; a price of 0 passes.
    if (!priced || price < 0) {
        kv::messageDlg(QStringLiteral("单价“") + edtDJ->text().trimmed()
                           + QStringLiteral("”不是数字，请重新输入！！！"),
                       kv::MessageKind::Warning);
        edtDJ->setFocus();
        return;
    }
    // Blank or non-numeric text converts to 0 as well, so it gets the request for a quantity.
    if (edtSL->text().trimmed().toDouble() == 0) {
        kv::messageDlg(QStringLiteral("请输入数量！！！"), kv::MessageKind::Warning);
        edtSL->setFocus();
        return;
    }
    bool whole = false;
    // What remains is a number other than 0. "2.5" fails toInt, which then returns 0, and "-3" is
    // below the limit, so both are refused.
    if (edtSL->text().trimmed().toInt(&whole) <= 0 || !whole) {
        kv::messageDlg(QStringLiteral("数量“") + edtSL->text().trimmed()
                           + QStringLiteral("”不是大于零的整数，请重新输入！！！"),
                       kv::MessageKind::Warning);
        edtSL->setFocus();
        return;
    }
    setModalResult(kv::mrOk);
}

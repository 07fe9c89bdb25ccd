/*
 * Edits the setting that says whether accounting months end with the calendar month or on a chosen
 * day. FormShow loads the first row of AccountMonthEndMode into two radio buttons and a day list,
 * and BitBtn1Click checks the choice and writes it back through the same data set. CDS_Main
 * therefore has to stay open between showing and confirming, while CDS serves only for the check
 * that no month end has been recorded yet.
 */
#include "EndAccountMode.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"

TFrmEndAccountMode::TFrmEndAccountMode()
{
    setObjectName(QStringLiteral("FrmEndAccountMode"));
    setCaption(QStringLiteral("月结方式"));
    setFormStyle(kv::FormStyle::MdiChild);
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(this);
    auto* boxLayout = new QVBoxLayout(box);
    RadioButton1 = new QRadioButton(QStringLiteral("自然月结"), box);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("自定义月结"), box);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // Both may be unchecked: no exclusive group.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    // Each button clears the other when it is switched on. Clearing sends toggled(false), which
    // the other handler ignores, so the two can't call each other endlessly.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2->setChecked(false);
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1->setChecked(false);
    });
    ComboBox1 = new QComboBox(box);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The index is the day less one: day 25 sits at index 24. The code below goes by the text, not
    // by the index.
    for (int day = 1; day <= 31; ++day)
        ComboBox1->addItem(QString::number(day));
    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(RadioButton2);
    dayRow->addWidget(new QLabel(QStringLiteral("每月结账日"), box));
    dayRow->addWidget(ComboBox1);
    boxLayout->addWidget(RadioButton1);
    boxLayout->addLayout(dayRow);
    layout->addWidget(box);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = kv::createButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = kv::createButton(this, "BitBtn2", QStringLiteral("取消"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    CDS = new kv::DataSet(QStringLiteral("CDS"), this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { kv::guard([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { kv::guard([this] { BitBtn2Click(); }); });
}

void TFrmEndAccountMode::doShow()
{
    kv::guard([this] { FormShow(); });
}

void TFrmEndAccountMode::FormShow()
{
    // Everything is cleared first, so an empty table shows as no choice at all and nothing remains
    // from an earlier showing.
    RadioButton1->setChecked(false);
    RadioButton2->setChecked(false);
    ComboBox1->setCurrentIndex(-1);
    OpenServerQuery(QStringLiteral("Select * from AccountMonthEndMode"), QString(), *CDS_Main);
    if (CDS_Main->isEmpty())
        return;
    // True stands for the calendar month, and the day list then stays unselected.
    if (CDS_Main->fieldByName(u"MonthEndMode").asBoolean()) {
        RadioButton1->setChecked(true);
    } else {
        RadioButton2->setChecked(true);
        // The day is found by its text: "25" selects index 24. A value outside the list gives -1,
        // which means no selection.
        ComboBox1->setCurrentIndex(ComboBox1->findText(CDS_Main->fieldByName(u"MonthEndToDay").asString().trimmed()));
    }
}

void TFrmEndAccountMode::BitBtn1Click()
{
    // The check runs at each confirmation and not just on showing, so a month closed while the
    // form was open is noticed too.
    OpenServerQuery(QStringLiteral("Select * from AccountMonthEnd where IsAccountMonEnd=1"), QString(), *CDS);
    if (!CDS->isEmpty()) {
        kv::showMessage(QStringLiteral("月结方式已启用，不能修改！！！"));
        return;
    }
    if (!RadioButton1->isChecked() && !RadioButton2->isChecked()) {
        kv::showMessage(QStringLiteral("月结方式不能为空，请选择！！！"));
        return;
    }
    // A day is required only for the custom mode; the calendar mode ignores the list.
    if (RadioButton2->isChecked() && ComboBox1->currentIndex() < 0) {
        kv::showMessage(QStringLiteral("自定义月结结账日不能为空，请选择！！！"));
        return;
    }
    // A row is added only if none was loaded; otherwise the existing one is changed, so repeated
    // saving does not pile up rows.
    if (CDS_Main->isEmpty())
        CDS_Main->append();
    else
        CDS_Main->edit();
    // Mode and day are written together: custom with day 25 stores 25 and false, the calendar
    // month stores 0 and true. No old day is left behind after a switch to the calendar mode.
    if (RadioButton2->isChecked()) {
        CDS_Main->fieldByName(u"MonthEndToDay").setInteger(ComboBox1->currentText().toInt());
        CDS_Main->fieldByName(u"MonthEndMode").setBoolean(false);
    } else {
        CDS_Main->fieldByName(u"MonthEndToDay").setInteger(0);
        CDS_Main->fieldByName(u"MonthEndMode").setBoolean(true);
    }
    CDS_Main->post();
    // A failed save is raised as an exception and reaches the guard around the click handler.
    // After a successful one the form stays open.
    if (!SaveADODataSet(*CDS_Main))
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
}

void TFrmEndAccountMode::BitBtn2Click() { close(); }

void TFrmEndAccountMode::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// Makes the form available for creation by its class name.
KV_REGISTER_CLASS(TFrmEndAccountMode)

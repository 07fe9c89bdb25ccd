/*
 * Shows either areas or customer classes as a check list and turns the ticked entries into two
 * comma-joined strings for the caller. Both cache tables are read once, in the constructor, and
 * each showing refills the list from the table that SelectMode picks, so the caller has to set the
 * mode before the dialog is shown. Ticks and the two buttons keep CodeList and NameList up to date
 * while the dialog is open.
 */
#include "AreaSelUnit.h"

#include <QBoxLayout>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/CheckListBox.h"

TFrmAreaSel::TFrmAreaSel() : TOkCancelDialog(QStringLiteral("FrmAreaSel"), QStringLiteral("区域选择"))
{
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    CustomerClass = new kv::DataSet(QStringLiteral("CustomerClass"), this);
    SX1 = new kv::CheckListBox(this);
    SX1->setObjectName(QStringLiteral("SX1"));
    btn1 = new QPushButton(QStringLiteral("全选"), this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn2 = new QPushButton(QStringLiteral("不选"), this);
    btn2->setObjectName(QStringLiteral("btn2"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SX1, 1);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    for (QPushButton* b : {btn1, btn2, BitBtn1, BitBtn2})
        buttons->addWidget(b);
    resize(320, 400);
    kv::connect(SX1, &kv::CheckListBox::clickCheck, this, [this](int) { SX1Click(); });
    kv::connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
    kv::connect(btn2, &QPushButton::clicked, this, [this] { btn2Click(); });
    // A failing area file leaves the class file unread.
    if (LoadCacheTable(*Area, QStringLiteral("Area"), QStringLiteral("区域内存表")))
        LoadCacheTable(*CustomerClass, QStringLiteral("CustomerClass"), QStringLiteral("区域内存表"));
}

TFrmAreaSel::~TFrmAreaSel() = default;

void TFrmAreaSel::doShow()
{
    TOkCancelDialog::doShow();
    QStringList items;
    // A table that failed to load is inactive, and the list then comes up empty. The same happens
    // for a mode other than 1 or 2.
    if (SelectMode == 1 && Area->isActive()) {
        for (Area->first(); !Area->eof(); Area->next())
            items << Area->fieldByName("QYDM").asString() + QLatin1Char('-') + Area->fieldByName("QYMC").asString();
    } else if (SelectMode == 2 && CustomerClass->isActive()) {
        CustomerClass->setIndexFieldNames(QStringLiteral("LBDM"));
        for (CustomerClass->first(); !CustomerClass->eof(); CustomerClass->next())
            items << CustomerClass->fieldByName("LBDM").asString() + QLatin1Char('-')
                         + CustomerClass->fieldByName("LBMC").asString();
    }
    SX1->setEntries(items);
}

void TFrmAreaSel::SX1Click()
{
    // Both lists are rebuilt from all ticked entries on each click, so they stay in step, position
    // by position.
    QStringList codes;
    QStringList names;
    for (const QString& entry : SX1->checkedTexts()) {
        const QString item = entry.trimmed();
        // The first dash splits the entry: "01-A-B" gives code '01' and name 'A-B'. A code
        // therefore must not contain a dash itself. An entry without one counts as a code with an
        // empty name.
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        codes << quotedSql(dash < 0 ? item : item.left(dash));
        names << QLatin1Char('\'') + (dash < 0 ? QString() : item.mid(dash + 1)) + QLatin1Char('\'');
    }
    CodeList = codes.join(QLatin1Char(','));
    NameList = names.join(QLatin1Char(','));
}

void TFrmAreaSel::btn1Click()
{
    SX1->setAllChecked(true);
    // Called directly, so the result doesn't depend on setAllChecked emitting clickCheck.
    SX1Click();
}

void TFrmAreaSel::btn2Click()
{
    SX1->setAllChecked(false);
    CodeList.clear();
    NameList.clear();
}

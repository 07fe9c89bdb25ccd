/*
 * Provides the common frame of the settlement reports: a party box, optional dates, one grid level
 * and the search that fills it. The constructor turns the report's values into the base window's
 * settings and the grid's columns. A derived report supplies the statement, the check before a
 * search and the detail view. Picking a party stores its condition in PartyFilter, and a search,
 * started by the button or by an opening party, runs the statement into rows(). m_searching admits
 * one search at a time.
 */
#include "SettleReportBase.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "RouteCustomerTermUnit.h"
#include "SettlementNames_p.h"

namespace {

// Called while the base class is still being constructed, so it works from the passed values alone
// and must not need the window.
StatWindowValues reportWindowValues(const SettleReportValues& v)
{
    StatWindowValues values;
    values.formName = v.formName;
    values.caption = v.caption;
    values.exportRight = v.exportRight;
    values.menuCaption = QStringLiteral("操作");
    values.escapeCloses = true;
    StatConditionValues& c = values.condition;
    StatPickerBox party;
    party.name = name(kParty);
    party.caption = v.partyLabel;
    party.typed = v.partyTyped;
    c.boxes = {party};
    // Without dates the two boxes do not exist, which is why search() orders them only under the
    // same flag.
    if (v.dates) {
        c.dates = {BlankDateBox(name(kFromDate), QStringLiteral("单据日期")),
                   BlankDateBox(name(kToDate), QStringLiteral("至"))};
    }
    return values;
}

// Each column is given as "field title", split at the first space: "JE Total due" gives field JE
// and title "Total due", as later spaces stay in the title. Footers use the same pattern with a
// number format, so "JE 0.00" puts a sum in that format under JE. A footer whose field matches no
// column has no effect, and of two for one field the last wins.
QVector<StatLevel> reportLevels(const SettleReportValues& v)
{
    QVector<StatLevelColumn> columns;
    for (const QString& p : v.columns) {
        StatLevelColumn c;
        c.field = p.section(u' ', 0, 0);
        c.title = p.section(u' ', 1);
        for (const QString& f : v.footers)
            if (f.section(u' ', 0, 0) == c.field) {
                c.footer = StatTotal::Sum;
                c.footerFormat = f.section(u' ', 1);
            }
        columns << c;
    }
    return {{QStringLiteral("CDS_main"), v.caption, columns}};
}

} // namespace

TSettleReport::TSettleReport(const SettleReportValues& values)
    : TStatWindow(reportWindowValues(values)), m_values(values)
{
    if (!values.maximized)
        setWindowState(Qt::WindowNoState);
    RzBitBtn1->setText(QStringLiteral("检索(&F)"));
    RzBitBtn2->setText(QStringLiteral("退出(&E)"));
    cxGrid1 = new TStatLevels(reportLevels(values), this);
    body->addWidget(cxGrid1);
    // One table name serves as cache table, set name and part of the display name. The field names
    // further down have to follow the same choice, since the two tables name their key and name
    // fields differently.
    const QString table = values.customers ? QStringLiteral("CustomerList") : QStringLiteral("SupplierList");
    CustomerList = new kv::DataSet(table, this);
    LoadCacheTable(*CustomerList, table, table + QStringLiteral("内存表"));
    // Adds DM1MC to the rows as the party's name, looked up by the code in DM1. It needs cxGrid1,
    // which owns the result set, and the loaded list, so it comes after both.
    AddLookupField(rows(), CustomerList, 50, QStringLiteral("DM1MC"), QStringLiteral("DM1"),
                   values.customers ? QStringLiteral("CustomerID") : QStringLiteral("SupplierID"),
                   values.customers ? QStringLiteral("CustomerName") : QStringLiteral("SupplierName"), QString(), 0);
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption()); });
    // Returning false reports a cancelled choice. Otherwise the caption goes to the box and
    // PartyFilter, just filled by pickParty, becomes the box's condition.
    Condition->setChooser(name(kParty), [this](QWidget*, QString& caption, QString& fragment) {
        if (!pickParty(caption))
            return false;
        fragment = PartyFilter;
        return true;
    });
    kv::connect(grid(), &kv::DataGrid::dblClick, this, [this] {
        kv::DataSet* set = rows();
        // A double click on a closed or empty list has no current row to take the party code from.
        if (set->isActive() && !set->isEmpty())
            openDetail(set->fieldByName(u"DM1").asString().trimmed());
    });
}

TSettleReport::~TSettleReport() = default;

kv::DataGrid* TSettleReport::grid() const { return cxGrid1->view(1); }

kv::DataSet* TSettleReport::rows() const { return cxGrid1->dataSet(1); }

QString TSettleReport::partyText() const { return Condition->text(name(kParty)); }

// A blank date becomes a far limit, here 1900-1-1 and 2099-1-1 in toText, so a statement can
// always carry both ends of the range.
QString TSettleReport::fromText() const
{
    const QString text = Condition->dateText(name(kFromDate));
    return text.isEmpty() ? QStringLiteral("1900-1-1") : text;
}

QString TSettleReport::toText() const
{
    const QString text = Condition->dateText(name(kToDate));
    return text.isEmpty() ? QStringLiteral("2099-1-1") : text;
}

bool TSettleReport::pickParty(QString& caption) { return PickParties(this, caption, PartyFilter); }

// Only the first showing puts OpeningParty into the box and searches; later ones keep the
// operator's conditions and rows. OpeningParty must be set after construction and before that
// first showing. This opening search goes straight to search() and does not ask maySearch().
void TSettleReport::doShow()
{
    TStatWindow::doShow();
    cxGrid1->setActiveLevel(1);
    if (m_shown)
        return;
    m_shown = true;
    Condition->box(name(kParty))->setText(OpeningParty);
    if (!OpeningParty.isEmpty())
        search();
}

void TSettleReport::RzBitBtn1Click()
{
    // a press while a search waits neither asks nor searches
    if (m_searching || !maySearch())
        return;
    search();
}

void TSettleReport::search()
{
    // Tested here as well as in the button's handler, because doShow calls this method directly.
    if (m_searching)
        return;
    m_searching = true;
    // Has to precede runStatement(), which should see the two dates in their final order.
    if (m_values.dates)
        Condition->orderDates(name(kFromDate), name(kToDate));
    ShowWaitMessage(QStringLiteral("请稍等系统正在查询数据！"));
    // a failure shows its message and leaves the grid as it was
    kv::guard([this] { OpenServerQuery(runStatement(), QString(), *rows()); });
    // Reached after a failed query too, since the guard deals with the error; the wait message
    // goes and the next search is let in.
    ShowWaitMessage(QString());
    m_searching = false;
}

// An optional date: it starts empty and may stay so, which fromText and toText turn into the far
// limits.
StatDateBox BlankDateBox(const QString& name, const QString& caption)
{
    StatDateBox box;
    box.name = name;
    box.caption = caption;
    box.mayBeBlank = true;
    box.startsBlank = true;
    return box;
}

// On cancel, caption and filter keep their earlier values, so the last choice stays in force; they
// are written only after OK, and together.
bool PickSuppliers(QWidget* owner, QString& caption, QString& filter)
{
    Q_UNUSED(owner);
    TSupplierSel picker;
    picker.SelectMode = QStringLiteral("厂商多选");
    if (picker.showModal() != kv::mrOk)
        return false;
    caption = picker.ResultCaption;
    filter = picker.ResultCondition;
    return true;
}

// The counterpart of PickSuppliers with the customer search form, under the same rule: a cancel
// changes neither output.
bool PickParties(QWidget* owner, QString& caption, QString& filter)
{
    Q_UNUSED(owner);
    TsearchCustormFrm picker;
    if (picker.showModal() != kv::mrOk)
        return false;
    caption = picker.PartyCaption;
    filter = picker.PartyCondition;
    return true;
}

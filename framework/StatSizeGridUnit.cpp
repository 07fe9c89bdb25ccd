/*
 * Shows one of several statistics results in a grid whose size columns are built at run time from
 * the GUIGE2 table. run() closes the previous result, fills the chosen data set, lays out columns
 * by field position (fixed ones, then sizes, then totals), and applies the stored layout and the
 * hidden and shown field lists. The index of the displayed set is recorded only once the data is
 * attached. Sorting, filtering, saving and exporting reach it through shown(), so they do nothing
 * until a run has got that far.
 */
#include "kv/framework/StatSizeGridUnit.h"

#include <algorithm>
#include <cmath>

#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/FilterUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

struct TStatSizeGrid::Private {
    QVector<StatSizeSet> sets;
    StatSizeGridOptions options;
    // Parallel to sets: data[i] is the data set created for sets[i], so one index serves both.
    QVector<kv::DataSet*> data;
    kv::DataGrid* grid = nullptr;
    kv::DataSet* axis = nullptr; // cds_ExportToExcel
    // Work query for the stored layouts: the layout rows are read through it, and it is handed to
    // the routines that save and delete them.
    kv::DataSet* ADOQ = nullptr;
    // Index into sets and data of the displayed result, or -1 when there is none.
    int shown = -1;
    QStringList hidden;
    QStringList shownFields;
    // Only turns columns on, matching names without regard to case; columns that are not listed
    // keep their state.
    void showFields()
    {
        for (int i = 0; i < grid->columnCount(); ++i)
            if (shownFields.contains(grid->column(i).fieldName, Qt::CaseInsensitive))
                grid->setColumnVisible(i, true);
    }
};

// Builds one title per position, its parts joined by '|': first 尺码, then the size name of each
// group. With two groups, and position 1 holding S in group 1 and nothing in group 2, the title is
// 尺码|S|_. Positions past StatSizePositions get no title and therefore no column.
QStringList SizeColumnTitles(const QVector<StatSize>& sizes, int groups, int positions)
{
    QStringList titles;
    for (int h = 1; h <= std::min(positions, StatSizePositions); ++h) {
        QStringList parts{QStringLiteral("尺码")};
        for (int i = 1; i <= groups; ++i) {
            // If two sizes share a group and position, the first one found wins. A gap still adds
            // a part, so the names of one group stand at the same place in all titles.
            const auto at = std::find_if(sizes.begin(), sizes.end(),
                                         [h, i](const StatSize& s) { return s.position == h && s.group == i; });
            parts.append(at != sizes.end() ? at->name : i == 1 ? QStringLiteral(" ") : QStringLiteral("_"));
        }
        titles.append(parts.join(QLatin1Char('|')));
    }
    return titles;
}

TStatSizeGrid::TStatSizeGrid(const QVector<StatSizeSet>& sets, QWidget* parent, const StatSizeGridOptions& options)
    : QWidget(parent), d(std::make_unique<Private>())
{
    d->sets = sets;
    d->options = options;
    for (const StatSizeSet& s : sets)
        d->data.append(new kv::DataSet(s.dataSetName, this));
    d->axis = new kv::DataSet(QStringLiteral("cds_ExportToExcel"), this);
    d->ADOQ = new kv::DataSet(QStringLiteral("ADOQ"), this);
    d->grid = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    d->grid->setReadOnly(true);
    d->grid->setRowSelect(options.rowSelect);
    d->grid->setTitleButtons(true);
    connect(d->grid, &kv::DataGrid::titleClick, this, [this](int, const QString& fieldName) { titleClick(fieldName); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->grid);
}

// Defined here, where Private is complete, because the unique_ptr needs the full type to delete
// it.
TStatSizeGrid::~TStatSizeGrid() = default;

kv::DataGrid* TStatSizeGrid::grid() const { return d->grid; }

kv::DataSet* TStatSizeGrid::shown() const { return d->shown < 0 ? nullptr : d->data.at(d->shown); }

kv::DataSet* TStatSizeGrid::dataSet(int set) const
{
    // An index out of range gives null here, whereas run() needs a valid one.
    return set >= 0 && set < d->data.size() ? d->data.at(set) : nullptr;
}

kv::DataSet* TStatSizeGrid::layoutQuery() const { return d->ADOQ; }

void TStatSizeGrid::run(int set, const QString& sql)
{
    // Capturing sql by reference is enough because the other overload calls fill before it
    // returns.
    run(set, [&sql](kv::DataSet& data) { OpenServerQuery(sql, QString(), data); });
}

// If fill or one of the size queries throws, the grid is left without columns or data set and
// shown() stays null.
void TStatSizeGrid::run(int set, const std::function<void(kv::DataSet&)>& fill)
{
    kv::DataGrid* grid = d->grid;
    // The grid is detached before the data sets close and its columns go, so it holds no closed
    // result during the rebuild.
    grid->setFooterRowCount(0);
    grid->setDataSet(nullptr);
    for (kv::DataSet* s : d->data)
        s->close();
    grid->clearColumns();
    d->shown = -1;

    kv::DataSet* data = d->data.at(set);
    fill(*data);

    // MAX without GROUP BY returns one row even for an empty table. GGWZ1 is the group, a part of
    // the title, and GGWZ2 the position, a column, so the two maxima give the extent of the size
    // area.
    OpenServerQuery(QStringLiteral("SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM "
                                   "GUIGE2"),
                    QString(), *d->axis);
    const int groups = d->axis->isEmpty() ? 0 : d->axis->fieldByName(u"GGWZ1").asInteger();
    const int positions = d->axis->isEmpty() ? 0 : d->axis->fieldByName(u"GGWZ2").asInteger();
    OpenServerQuery(QStringLiteral("SELECT GGDM,GGMC, GGWZ1,GGWZ2 FROM GUIGE2 ORDER BY GGWZ1,GGWZ2"), QString(),
                    *d->axis);
    QVector<StatSize> sizes;
    QStringList beyond;
    for (d->axis->first(); !d->axis->eof(); d->axis->next()) {
        const StatSize s{d->axis->fieldByName(u"GGDM").asString().trimmed(),
                         d->axis->fieldByName(u"GGMC").asString().trimmed(), d->axis->fieldByName(u"GGWZ1").asInteger(),
                         d->axis->fieldByName(u"GGWZ2").asInteger()};
        sizes.append(s);
        // Such a size is logged as code(group,position). It stays in sizes, but SizeColumnTitles()
        // stops before its position.
        if (s.position > StatSizePositions)
            beyond.append(QStringLiteral("%1(%2,%3)").arg(s.code).arg(s.group).arg(s.position));
    }
    if (!beyond.isEmpty())
        WriteErrorLog(QStringLiteral("尺码位置超过%1，未显示：").arg(StatSizePositions)
                      + beyond.join(QLatin1Char(' ')));

    const int fixed = d->sets.at(set).fixedColumns;
    const int fields = data->fieldCount();
    for (int i = 0; i < fixed && i < fields; ++i) {
        const QString name = data->field(i).name();
        const QString upper = name.toUpper();
        // The two name fields get 120 and the others 80, unless a positive fixedWidth replaces
        // both.
        const int width = upper == QLatin1String("SPMC") || upper == QLatin1String("CKMC") ? 120 : 80;
        grid->addColumn(name, data->field(i).displayLabel(), d->options.fixedWidth > 0 ? d->options.fixedWidth : width);
    }
    const auto addSummed = [grid](const QString& field, const QString& title, int width) {
        kv::GridColumn c;
        c.fieldName = field;
        c.title = title;
        c.width = width;
        c.footers.append({kv::FooterKind::Sum, QString(), QString(), QString()});
        grid->addColumn(c);
    };
    const QStringList titles = SizeColumnTitles(sizes, groups, positions);
    // Size fields are found by place, not by name: with three fixed columns, position 1 is field 3
    // and position 2 is field 4. The result must therefore return the positions in order right
    // after the fixed fields.
    for (int h = 1; h <= titles.size() && fixed + h - 1 < fields; ++h)
        addSummed(data->field(fixed + h - 1).name(), titles.at(h - 1), 25);
    const int count = d->options.totalColumns;
    // Totals start either after the full block of StatSizePositions fields or at the last count
    // fields. The max() below keeps them off the fixed columns: with fixed = 3, fields = 4 and
    // count = 2 the start is 2, raised to 3, so only field 3 is added.
    const int totals = d->options.totalsAfterSizes ? std::min(fixed + StatSizePositions, fields) : fields - count;
    for (int i = std::max(fixed, totals); i < fields && i < std::max(fixed, totals) + count; ++i)
        addSummed(data->field(i).name(), data->field(i).displayLabel(), 80);

    grid->setDataSet(data);
    d->shown = set;
    if (d->options.layoutLast)
        grid->setFooterRowCount(1);
    // The order decides who wins: the stored layout, then the hidden list, then the shown list. A
    // field named in both lists ends up visible.
    applyLayout(d->sets.at(set).listName);
    HideGridFields(grid, d->hidden);
    d->showFields();
    grid->setFooterRowCount(1);
}

void TStatSizeGrid::setHiddenFields(const QStringList& fields) { d->hidden = fields; }

void TStatSizeGrid::setShownFields(const QStringList& fields) { d->shownFields = fields; }

void TStatSizeGrid::applyLayout(const QString& listName)
{
    if (d->options.layoutByPosition) {
        try {
            LoadGridEhLayout(d->ADOQ, listName, d->grid);
        } catch (const kv::EInvalidOperation&) {
            // rows beyond the grid's columns: the columns that exist are set, the rest is skipped
        }
        return;
    }
    // By field name: width and visibility; a row naming no column of the grid is skipped.
    ReopenQuery(d->ADOQ, QStringLiteral("select * from List_view where cListName=") + quotedSql(listName)
                             + QStringLiteral(" order by ino"));
    for (d->ADOQ->first(); !d->ADOQ->eof(); d->ADOQ->next()) {
        const int index = d->grid->columnOfField(d->ADOQ->fieldByName(u"cFieldName").asString().trimmed());
        if (index < 0)
            continue;
        // The column is changed as a copy and put back whole; a null iWidth keeps the width given
        // in run().
        kv::GridColumn c = d->grid->column(index);
        if (!d->ADOQ->fieldByName(u"iWidth").isNull())
            c.width = int(std::lround(d->ADOQ->fieldByName(u"iWidth").asFloat()));
        c.visible = d->ADOQ->fieldByName(u"bShow").asBoolean();
        d->grid->setColumn(index, c);
    }
}

void TStatSizeGrid::titleClick(const QString& fieldName)
{
    kv::DataSet* set = shown();
    if (!set || fieldName.isEmpty() || !d->options.titleSort)
        return;
    // The first click on a title sorts descending. With sortToggles a second click on the same
    // title gives ASC and a third DESC again; without it each click gives DESC.
    const QString descending = fieldName + QStringLiteral(" DESC");
    set->setSort(d->options.sortToggles && set->sort() == descending ? fieldName + QStringLiteral(" ASC") : descending);
}

void TStatSizeGrid::filterRows()
{
    kv::DataSet* set = shown();
    if (set && set->recordCount() > 0)
        FilterGridRows(d->grid, !d->options.filterErrorsShown);
}

void TStatSizeGrid::cancelFilter() { CancelGridFilter(shown()); }

void TStatSizeGrid::showItems()
{
    if (shown())
        ShowGridItems(d->grid, d->hidden, d->options.trimmedTitles);
}

void TStatSizeGrid::sortRows()
{
    if (shown())
        SortGridRows(d->grid);
}

void TStatSizeGrid::saveLayout()
{
    if (shown())
        SaveGridLayout(d->ADOQ, d->sets.at(d->shown).listName, d->grid, d->options.trimmedTitles);
}

void TStatSizeGrid::clearLayouts()
{
    // This branch deletes only the layout of the displayed set and needs one; the code after it
    // clears the layouts of all sets, whether or not a result is displayed.
    if (d->options.clearShownList) {
        if (!shown())
            return;
        DeleteListLayout(d->ADOQ, d->sets.at(d->shown).listName);
        if (!d->options.clearKeepsGrid)
            for (int i = 0; i < d->grid->columnCount(); ++i)
                d->grid->setColumnVisible(i, true);
        return;
    }
    QStringList terms;
    for (const StatSizeSet& s : d->sets)
        terms.append(QStringLiteral("(clistname='") + doubledQuotes(s.listName) + QStringLiteral("')"));
    // the clause as it has always been sent: no blank before the third term's "or"
    QString where = QStringLiteral(" where ");
    // For lists a, b and c the default clause is " where (clistname='a') or (clistname='b')or
    // (clistname='c')"; evenClearClause puts the blank back before the third term.
    for (int i = 0; i < terms.size(); ++i)
        where += (i == 0                                  ? QString()
                  : i == 2 && !d->options.evenClearClause ? QStringLiteral("or ")
                                                          : QStringLiteral(" or "))
                 + terms.at(i);
    ClearAllListLayouts(d->ADOQ, where);
    if (d->options.clearKeepsGrid)
        return;
    // With clearHidesColumns all columns disappear and the two field lists are not applied.
    // Otherwise all columns appear first, and the lists then act as they do in run().
    for (int i = 0; i < d->grid->columnCount(); ++i)
        d->grid->setColumnVisible(i, !d->options.clearHidesColumns);
    if (d->options.clearHidesColumns)
        return;
    HideGridFields(d->grid, d->hidden);
    d->showFields();
}

void TStatSizeGrid::exportExcel(const QString& title, const QStringList& lines)
{
    if (kv::DataSet* set = shown())
        ExportGridEhToExcel(*set, *d->grid, ExcelSaveFilter, title, d->options.exportRow, 1, lines);
}

void TStatSizeGrid::showPictures()
{
    kv::DataSet* set = shown();
    // pictures is an optional callback; it is called only for a displayed result that has rows.
    if (pictures && set && set->recordCount() > 0)
        pictures(*set);
}

/*
 * Presents a statistic at several levels of detail, with one grid and one data set per level,
 * stacked so that a single level is visible. setActiveLevel() must choose a level before open()
 * can fill it; open() then runs the query, checks the columns if asked to and applies the stored
 * layout. Most other actions, such as export, filter, sort and column choice, work on the active
 * level and do nothing while none is chosen. Layouts are read and written through one shared query
 * set. The free functions at the end offer the same grid actions for a grid outside this class.
 */
#include "kv/framework/StatLevelsUnit.h"

#include <QListWidgetItem>
#include <QMetaObject>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/FilterUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/UOrderManger.h"
#include "kv/framework/showitem.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DataGrid.h"

// levels, views, sets and filled are parallel and count from 0, while level numbers in the methods
// count from 1. active is 0 until a level is chosen, so active - 1 is a valid index only after
// that test.
struct TStatLevels::Private {
    QVector<StatLevel> levels;
    QVector<kv::DataGrid*> views;
    QVector<kv::DataSet*> sets;
    // Set once open() has applied the stored layout to that level, so later runs can leave the
    // grid as the user arranged it.
    QVector<bool> filled;
    QStackedWidget* stack = nullptr;
    kv::DataSet* ADOQ = nullptr;
    int active = 0;
    bool keepsOthers = false;
    bool columnsRequired = false;
    // Fields that stay hidden whatever a layout says; hideLocked() has to run after each step that
    // may show columns.
    QStringList locked;
    bool layoutEveryRun = false;

    void hideLocked(kv::DataGrid* grid) const { HideGridFields(grid, locked); }
};

namespace {

// The switch has no default, so a compiler can warn about a new StatTotal value; None leaves the
// switch and meets the final return.
kv::FooterKind footerKind(StatTotal total)
{
    switch (total) {
    case StatTotal::Sum: return kv::FooterKind::Sum;
    case StatTotal::Average: return kv::FooterKind::Average;
    case StatTotal::None: break;
    }
    return kv::FooterKind::None;
}

} // namespace

StatLevelColumn StatColumn(const char* field, const char* title, StatTotal footer, const char* footerFormat,
                           const char* groupFormat)
{
    // Field names are read as Latin-1; titles and formats as UTF-8, since they may hold Chinese
    // text.
    StatLevelColumn c;
    c.field = QString::fromLatin1(field);
    c.title = QString::fromUtf8(title);
    c.footer = footer;
    c.footerFormat = QString::fromUtf8(footerFormat);
    c.groupFormat = QString::fromUtf8(groupFormat);
    return c;
}

TStatLevels::TStatLevels(const QVector<StatLevel>& levels, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("cxGrid1"));
    d->levels = levels;
    d->stack = new QStackedWidget(this);
    d->ADOQ = new kv::DataSet(QStringLiteral("ADOQ"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->stack);
    for (int i = 0; i < levels.size(); ++i) {
        const StatLevel& level = levels.at(i);
        // Set and view are appended in the same pass as the stack page, which keeps level number,
        // page and vector index in step.
        auto* set = new kv::DataSet(level.dataSetName, this);
        auto* view = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView%1").arg(i + 1), d->stack);
        view->setReadOnly(true);
        view->setFooterRowCount(1);
        view->setDataSet(set);
        for (const StatLevelColumn& c : level.columns) {
            kv::GridColumn column;
            column.fieldName = c.field;
            column.title = c.title;
            column.width = c.width;
            if (c.footer != StatTotal::None)
                column.footers.append({footerKind(c.footer), QString(), c.footerFormat, QString()});
            // A group total is switched on by giving a group format; an empty one means no total
            // for the group.
            column.groupSum = !c.groupFormat.isEmpty();
            column.groupFormat = c.groupFormat;
            column.displayFormat = c.displayFormat;
            view->addColumn(column);
        }
        d->stack->addWidget(view);
        d->views.append(view);
        d->sets.append(set);
        d->filled.append(false);
    }
}

TStatLevels::~TStatLevels() = default;

int TStatLevels::levelCount() const { return int(d->levels.size()); }

int TStatLevels::activeLevel() const { return d->active; }

// Ignores numbers out of range and the level already shown, so choosing the current level again
// does not lay the stored layout over the user's changes.
void TStatLevels::setActiveLevel(int level)
{
    if (level < 1 || level > levelCount() || level == d->active)
        return;
    d->active = level;
    // Stack pages count from 0: level 2 is page 1.
    d->stack->setCurrentIndex(level - 1);
    ApplyGridLayoutByPosition(d->ADOQ, d->levels.at(level - 1).listName, view(level));
    // Must follow the layout, which may have made a locked column visible.
    d->hideLocked(view(level));
}

// Only stores the list; the columns are hidden at the next open(), level change or clearLayout().
void TStatLevels::setHiddenFields(const QStringList& fields) { d->locked = fields; }

void TStatLevels::closeAll()
{
    for (kv::DataSet* set : d->sets)
        set->close();
}

void TStatLevels::open(const QString& sql)
{
    // Capturing sql by reference works because open() calls the function before it returns and
    // does not keep it.
    open([&sql](kv::DataSet& set) { OpenServerQuery(sql, QString(), set); });
}

void TStatLevels::setLayoutOnEveryRun(bool every) { d->layoutEveryRun = every; }

// Refills the active level. The other levels are closed first unless keepsOthers is set, so that
// they do not show rows of an earlier run. With no active level that closing still happens, but
// fill is not called.
void TStatLevels::open(const std::function<void(kv::DataSet&)>& fill)
{
    if (!d->keepsOthers)
        closeAll();
    kv::DataSet* set = activeDataSet();
    if (!set)
        return;
    set->close();
    fill(*set);
    // A missing column is reported as an error, not shown as a blank one. The set is closed before
    // the throw so that no rows of an unsuitable result stay in the grid.
    if (d->columnsRequired)
        for (const StatLevelColumn& c : d->levels.at(d->active - 1).columns)
            if (!set->findField(c.field).isValid()) {
                set->close();
                throw kv::Exception(QStringLiteral("Field '%1' not found").arg(c.field));
            }
    // Normally the layout is applied on a level's first fill only, so widths and columns changed
    // since then survive the next query; layoutEveryRun applies it each time.
    if (d->layoutEveryRun || !d->filled.at(d->active - 1)) {
        d->filled[d->active - 1] = true;
        ApplyGridLayoutByPosition(d->ADOQ, d->levels.at(d->active - 1).listName, activeView());
    }
    d->hideLocked(activeView());
}

void TStatLevels::setKeepsOtherSets(bool keeps) { d->keepsOthers = keeps; }

void TStatLevels::setColumnsRequired(bool required) { d->columnsRequired = required; }

// Level numbers count from 1, and an empty list means all levels. Each call adds another
// connection, so a second call for the same level would make one double-click open twice.
void TStatLevels::setDetailOpen(const QVector<int>& levels, const std::function<void(const QString&)>& open)
{
    for (int i = 1; i <= levelCount(); ++i) {
        if (!levels.isEmpty() && !levels.contains(i))
            continue;
        // i and open are captured by value, as the loop variable and the parameter are gone when
        // the double-click comes.
        kv::connect(view(i), &kv::DataGrid::dblClick, this, [this, i, open] {
            kv::DataSet* set = dataSet(i);
            if (!set->isActive() || set->isEmpty() || !set->findField(u"DJBH").isValid())
                return;
            // Read now and passed on as a copy, since the current row may have changed by the time
            // the queued call runs.
            const QString number = set->fieldByName(u"DJBH").asString().trimmed();
            // once the double-click is handled: the document window's show runs outside the grid's event
            QMetaObject::invokeMethod(
                this, [open, number] { kv::guard([&] { open(number); }); }, Qt::QueuedConnection);
        });
    }
}

// Joins one test per level with "or": list names A and B give " where (clistname='A') or
// (clistname='B')".
void TStatLevels::clearAllLayouts()
{
    QStringList names;
    for (const StatLevel& level : d->levels)
        names << QStringLiteral("(clistname=%1)").arg(quotedSql(level.listName));
    ClearAllListLayouts(d->ADOQ, QStringLiteral(" where ") + names.join(QStringLiteral(" or ")));
}

void TStatLevels::deleteActiveLayout()
{
    if (d->active > 0)
        DeleteListLayout(d->ADOQ, d->levels.at(d->active - 1).listName);
}

// Null for a number out of range. As active starts at 0, activeView() and activeDataSet() are null
// until a level is chosen, and their callers rely on that.
kv::DataGrid* TStatLevels::view(int level) const
{
    return level >= 1 && level <= levelCount() ? d->views.at(level - 1) : nullptr;
}

kv::DataSet* TStatLevels::dataSet(int level) const
{
    return level >= 1 && level <= levelCount() ? d->sets.at(level - 1) : nullptr;
}

kv::DataGrid* TStatLevels::activeView() const { return view(d->active); }

kv::DataSet* TStatLevels::activeDataSet() const { return dataSet(d->active); }

kv::DataSet* TStatLevels::layoutQuery() const { return d->ADOQ; }

void TStatLevels::saveLayout()
{
    if (d->active > 0)
        SaveGridLayout(d->ADOQ, d->levels.at(d->active - 1).listName, activeView());
}

// Removes the stored layout and shows all columns again; widths and order on screen are not reset
// here. Locked fields are hidden last, because the loop has just shown them too.
void TStatLevels::clearLayout()
{
    kv::DataGrid* grid = activeView();
    if (!grid)
        return;
    DeleteListLayout(d->ADOQ, d->levels.at(d->active - 1).listName);
    for (int i = 0; i < grid->columnCount(); ++i)
        grid->setColumnVisible(i, true);
    d->hideLocked(grid);
}

void TStatLevels::showItems() { ShowGridItems(activeView(), d->locked); }

void TStatLevels::showItems(const QStringList& lockedFields) { ShowGridItems(activeView(), lockedFields); }

void TStatLevels::filterRows() { FilterGridRows(activeView()); }

void TStatLevels::cancelFilter() { CancelGridFilter(activeDataSet()); }

void TStatLevels::sortRows() { SortGridRows(activeView()); }

void TStatLevels::exportExcel(const QString& title, bool displayTexts)
{
    kv::DataGrid* grid = activeView();
    kv::DataSet* set = activeDataSet();
    if (!grid || !set || !set->isActive())
        return;
    // The grouping is remembered so that it can be put back after the export, on failure as well;
    // otherwise the user's grid would stay ungrouped.
    const QString group = grid->groupField();
    grid->setGroupField(QString()); // every row, none folded into a group
    try {
        // native values, 0 too
        ExportGridEhToExcel(*set, *grid, ExcelSaveFilter, title, 1, 1, {}, displayTexts, true);
    } catch (...) {
        grid->setGroupField(group);
        throw;
    }
    grid->setGroupField(group);
}

// The callback is optional, and it is called only with an open data set that has rows.
void TStatLevels::showPictures()
{
    kv::DataSet* set = activeDataSet();
    if (pictures && set && set->isActive() && set->recordCount() > 0)
        pictures(*set);
}

namespace {

// Ignores case and blanks around the grid's field name: " Price " matches "price". The entries of
// the list are not trimmed, so they must come without blanks.
bool isListedField(const QString& field, const QStringList& fields)
{
    return fields.contains(field.trimmed(), Qt::CaseInsensitive);
}

} // namespace

void ShowGridItems(kv::DataGrid* grid, const QStringList& locked, bool trimmed)
{
    if (!grid)
        return;
    TFrmShowItem dialog;
    // Hidden columns are listed too, one entry per column in grid order, so that index i means the
    // same column when the answers are read back.
    for (int i = 0; i < grid->columnCount(); ++i) {
        const QString title = grid->columnTitle(i);
        const int entry = dialog.clbox->addEntry(trimmed ? title.trimmed() : title, grid->column(i).visible);
        if (isListedField(grid->column(i).fieldName, locked)) {
            QListWidgetItem* item = dialog.clbox->item(entry);
            // Disabled and not checkable, so a locked column is listed but cannot be switched.
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
        }
    }
    if (dialog.showModal() != kv::mrOk)
        return;
    // a locked column keeps what it shows
    for (int i = 0; i < grid->columnCount(); ++i)
        if (!isListedField(grid->column(i).fieldName, locked))
            grid->setColumnVisible(i, dialog.clbox->isChecked(i));
}

void HideGridFields(kv::DataGrid* grid, const QStringList& fields)
{
    if (!grid || fields.isEmpty())
        return;
    for (int i = 0; i < grid->columnCount(); ++i)
        if (isListedField(grid->column(i).fieldName, fields))
            grid->setColumnVisible(i, false);
}

// Orders the rows by a sort expression: Name ascending and Qty descending give "Name, Qty DESC".
// Confirming without a chosen column keeps the present order.
void SortGridRows(kv::DataGrid* grid)
{
    kv::DataSet* set = grid ? grid->dataSet() : nullptr;
    if (!set || !set->isActive())
        return;
    TFrmOrderManager dialog;
    // A column without a field has nothing to sort by and is not offered.
    for (int i = 0; i < grid->columnCount(); ++i)
        if (!grid->column(i).fieldName.isEmpty())
            dialog.addColumn(grid->columnTitle(i), grid->column(i).fieldName);
    if (dialog.showModal() != kv::mrOk)
        return;
    QStringList order;
    for (const TFrmOrderManager::SortColumn& c : dialog.sortColumns())
        order.append(c.ascending ? c.fieldName : c.fieldName + QStringLiteral(" DESC"));
    if (!order.isEmpty())
        set->setSort(order.join(QStringLiteral(", ")));
}

// Does the job of SortGridRows() with a named index in place of a sort expression. Only fields of
// kind Data are offered; other kinds and columns without a matching field are left out.
void SortGridRowsByIndex(kv::DataGrid* grid, const QString& indexName)
{
    kv::DataSet* set = grid ? grid->dataSet() : nullptr;
    if (!set || !set->isActive())
        return;
    TFrmOrderManager dialog;
    for (int i = 0; i < grid->columnCount(); ++i) {
        const kv::Field f = set->findField(grid->column(i).fieldName);
        if (f.isValid() && f.kind() == kv::FieldKind::Data)
            dialog.addColumn(grid->columnTitle(i), grid->column(i).fieldName);
    }
    if (dialog.showModal() != kv::mrOk)
        return;
    QStringList fields;
    QStringList descending;
    QStringList caseless;
    for (const TFrmOrderManager::SortColumn& c : dialog.sortColumns()) {
        // Every chosen field is in fields and in one of the other two lists. Name ascending and
        // Qty descending give "Name;Qty", "Qty" and "Name", so ascending fields are also the ones
        // sorted without regard to case.
        fields.append(c.fieldName);
        (c.ascending ? caseless : descending).append(c.fieldName);
    }
    // The same name is used at each sort, so the index of the previous one has to make room first.
    if (set->hasIndex(indexName))
        set->deleteIndex(indexName);
    set->addIndex(indexName, fields.join(u';'), descending.join(u';'), caseless.join(u';'));
    set->setIndexName(indexName);
}

void ApplyGridLayoutByPosition(kv::DataSet* query, const QString& listName, kv::DataGrid* grid)
{
    try {
        LoadCxGridLayout(query, listName, grid);
    } catch (const kv::EInvalidOperation&) {
        // rows beyond the view's columns: the columns that exist are set, the rest is skipped
    }
}

void FilterGridRows(kv::DataGrid* grid, bool swallowErrors)
{
    kv::DataSet* set = grid ? grid->dataSet() : nullptr;
    if (!set || !set->isActive())
        return;
    try {
        // The filter form takes its columns from these globals, so they must be rebuilt for this
        // grid before it is shown; entries of another grid would remain otherwise.
        FilterFieldList.clear();
        for (int i = 0; i < grid->columnCount(); ++i) {
            const QString field = grid->column(i).fieldName;
            const kv::Field f = set->findField(field);
            // A column that cannot be filtered still gets a blank entry, so positions in the list
            // match the grid's columns and FilterFieldCount.
            if (f.isValid() && f.kind() == kv::FieldKind::Data)
                FilterFieldList.append({field, grid->columnTitle(i)});
            else
                FilterFieldList.append({QString(), QString()});
        }
        FilterFieldCount = qint16(grid->columnCount());
        // Cancelling returns before the data set is touched, so an earlier filter stays in force.
        if (FormFilterUnit()->showModal() != kv::mrOk)
            return;
        // Filtering is off while the text is replaced, so the new filter takes effect in one step
        // when it is turned on.
        set->setFiltered(false);
        set->setFilter(CustomFilterText);
        set->setFiltered(true);
    } catch (const std::exception&) {
        // a filter the data set refuses leaves the rows as they were
        if (!swallowErrors)
            throw;
    }
}

// Does nothing without an open data set. Standard exceptions raised while the filter is reset are
// dropped, so the caller gets no message.
void CancelGridFilter(kv::DataSet* set)
{
    if (!set || !set->isActive())
        return;
    try {
        set->setFiltered(false);
        set->setFilter(QString());
        set->setFiltered(true);
    } catch (const std::exception&) {
    }
}

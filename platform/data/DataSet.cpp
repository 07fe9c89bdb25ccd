/*
 * Places independent cursors on record sets that several data sets may share through a RowsHub. A
 * cursor's view lists physical row numbers in display order, with -1 for a row being inserted;
 * posOf is the reverse map and cur the position in the view. Edits collect in a one-row buffer and
 * reach the record set only in post(). After stored rows change, the acting cursor repairs its own
 * view and signals, then notifyOthers() makes the other cursors on the hub rebuild theirs.
 * Handlers run around these steps, and the ones called first can stop an operation by throwing.
 */
#include "kv/data/DataSet.h"

#include <algorithm>

#include "kv/data/ColumnCopy.h"
#include "kv/data/TextCompare.h"
#include "kv/rtlcore/Exceptions.h"

#include "DataSet_p.h"
#include "RecordSet_p.h"

// A data set's rows and cursor: open and close, moving, states and editing, events, pending changes.
// Fields, the view (filter and order) and the search have their own units.

namespace kv {

// ---- Shared by the DataSet units (DataSet_p.h)

QString notFound(QStringView name) { return QStringLiteral("Field '%1' not found").arg(name); }

[[noreturn]] void fail(const QString& message) { throw EDatabaseError(message); }

// Blanks around names and empty parts are dropped: "ID; ;Name " gives "ID" and "Name".
QStringList splitNames(const QString& names)
{
    QStringList out;
    for (const QString& part : names.split(u';', Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

bool isTextLike(FieldType t) { return t == FieldType::String || t == FieldType::WideString || t == FieldType::Memo; }

// Order of two record-set cells of one column type: NULL first, texts as compareText.
int compareCells(const RecordSet& a, int ra, int ca, const RecordSet& b, int rb, int cb, bool cased)
{
    // If only a is NULL the result is 0 - 1 = -1 and a sorts first; two NULLs give 0. The switch
    // below looks at a's column alone and reads both cells as that type, so the two columns must
    // be of one type.
    const bool na = a.isNull(ra, ca), nb = b.isNull(rb, cb);
    if (na || nb)
        return int(nb) - int(na);
    switch (a.column(ca).type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Memo:
        return cased ? compareTextCased(a.utf8At(ra, ca), b.utf8At(rb, cb))
                     : compareText(a.utf8At(ra, ca), b.utf8At(rb, cb));
    case FieldType::Blob: return a.utf8At(ra, ca).compare(b.utf8At(rb, cb));
    case FieldType::Float: {
        const double x = a.doubleAt(ra, ca), y = b.doubleAt(rb, cb);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        const qint64 x = a.int64At(ra, ca), y = b.int64At(rb, cb);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

// Order of two values of non-data fields.
int compareVariants(const QVariant& a, const QVariant& b, bool cased)
{
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    const int ta = a.typeId(), tb = b.typeId();
    // One string is enough to compare both values as text, so a number beside a string is compared
    // by its digits.
    if (ta == QMetaType::QString || tb == QMetaType::QString) {
        const QString x = a.toString(), y = b.toString();
        return cased ? compareTextCased(QStringView(x), QStringView(y)) : compareText(QStringView(x), QStringView(y));
    }
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDateTime) {
        const qint64 x = dateTimeToMs(a.toDateTime()), y = dateTimeToMs(b.toDateTime());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // The remaining kinds are compared as double; a value that cannot be converted counts as 0.
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

namespace {

// One cell copied between record sets (types converted when they differ).
void copyCell(const RecordSet& s, int sr, int sc, RecordSet& t, int tr, int tc)
{
    if (s.isNull(sr, sc)) {
        t.setNull(tr, tc);
        return;
    }
    const ColumnInfo& si = s.column(sc);
    const ColumnInfo& ti = t.column(tc);
    // Equal types are copied in their stored form. A Decimal's stored integer means something only
    // together with its scale, so different scales take the slower way through valueAt() and
    // setValue().
    if (si.type == ti.type && (si.type != FieldType::Decimal || si.scale == ti.scale)) {
        switch (si.type) {
        case FieldType::String:
        case FieldType::WideString:
        case FieldType::Memo:
        case FieldType::Blob: t.setUtf8(tr, tc, s.utf8At(sr, sc)); return;
        case FieldType::Float: t.setDouble(tr, tc, s.doubleAt(sr, sc)); return;
        default: t.setInt64(tr, tc, s.int64At(sr, sc)); return;
        }
    }
    t.setValue(tr, tc, s.valueAt(sr, sc));
}

// The same value exactly (letter case and blanks count).
bool sameCell(const RecordSet& a, int ra, const RecordSet& b, int rb, int col)
{
    // Two NULLs are the same; NULL and an empty text are not, so replacing one by the other counts
    // as a change in post().
    const bool na = a.isNull(ra, col), nb = b.isNull(rb, col);
    if (na || nb)
        return na == nb;
    switch (a.column(col).type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Memo:
    case FieldType::Blob: return a.utf8At(ra, col) == b.utf8At(rb, col);
    case FieldType::Float: return a.doubleAt(ra, col) == b.doubleAt(rb, col);
    default: return a.int64At(ra, col) == b.int64At(rb, col);
    }
}

} // namespace

// ======================================================================== Private: rows, cursor, editing

void DataSet::Private::checkActive() const
{
    if (state == DataSetState::Inactive)
        fail(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// While controls are disabled a signal is not queued, only noted. enableControls() later makes up
// for all of them with one reset, so no listener sees half of an insert or remove pair replayed.
void DataSet::Private::notify(int kind, int pos)
{
    if (disableCount > 0) {
        notifyPending = true;
        return;
    }
    switch (kind) {
    case NotifyReset: emit q->dataSetChanged(); break;
    case NotifyRecord: emit q->recordChanged(pos); break;
    case NotifyAboutInsert: emit q->aboutToInsertRecord(pos); break;
    case NotifyInserted: emit q->recordInserted(pos); break;
    case NotifyAboutRemove: emit q->aboutToRemoveRecord(pos); break;
    case NotifyRemoved: emit q->recordRemoved(pos); break;
    case NotifyCurrent: emit q->currentChanged(pos); break;
    case NotifyState: emit q->stateChanged(state); break;
    }
}

void DataSet::Private::notifyOthers()
{
    if (!hub)
        return;
    // A slot may close or open a cursor while we go: work on a copy.
    const std::vector<Private*> others = hub->cursors;
    for (Private* o : others) {
        // Looks each cursor up again in the live list, because a slot called for an earlier one
        // may have closed or destroyed it since the copy was made.
        if (o != this && std::find(hub->cursors.begin(), hub->cursors.end(), o) != hub->cursors.end())
            o->onRowsChangedElsewhere();
    }
}

// Key indexes and calculated values depend on the old rows, so both are invalidated before the
// view is rebuilt. The reset signal precedes the current-row signal, so listeners have reread the
// rows when they are told the position.
void DataSet::Private::onRowsChangedElsewhere()
{
    invalidateKeys();
    ++calcGen;
    rebuildView(true);
    notify(NotifyReset, -1);
    notify(NotifyCurrent, cur);
}

void DataSet::Private::setCurrent(int pos, bool events)
{
    // Runs before cur changes, so a handler that throws keeps the cursor on its row.
    if (events && beforeScroll)
        beforeScroll(*q);
    cur = pos;
    // The controls follow first, then the handler: what it does (a load that lets messages through)
    // finds them on the new row.
    notify(NotifyCurrent, cur);
    if (events && afterScroll)
        afterScroll(*q);
}

// Prepares the one-row buffer with the record set's columns: a copy of row phys for an edit, all
// cells empty for -1. Calculated values kept for the row are taken along and resized, as they may
// have been stored for another number of slots.
void DataSet::Private::startBuffer(int phys)
{
    buf = std::make_unique<RecordSet>(rs->columns());
    buf->appendRow(RowStatus::Unchanged);
    bufCalc.assign(std::size_t(calcSlots), QVariant());
    if (phys >= 0) {
        for (int c = 0; c < rs->columnCount(); ++c)
            copyCell(*rs, phys, c, *buf, 0, c);
        const auto it = calc.find(rs->rowId(phys));
        if (it != calc.end()) {
            bufCalc = it->second.values;
            bufCalc.resize(std::size_t(calcSlots));
        }
    }
    bufModified = false;
    bufCalcDirty = true;
}

void DataSet::Private::clearBuffer()
{
    buf.reset();
    editRow = -1;
    bufModified = false;
    bufCalc.clear();
}

// Leaves the cursor list, so notifyOthers() no longer reaches this set. The raw pointer rs points
// into the hub and must be cleared with it; the hub itself lives on as long as another cursor
// holds it.
void DataSet::Private::detachHub()
{
    if (!hub)
        return;
    auto& c = hub->cursors;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    hub.reset();
    rs = nullptr;
}

// ======================================================================== DataSet

DataSet::DataSet(QObject* parent) : QObject(parent), d(std::make_unique<Private>(this)) {}

DataSet::DataSet(const QString& name, QObject* parent) : DataSet(parent) { setObjectName(name); }

DataSet::~DataSet()
{
    // Sets that look up into this one see NULL from now on.
    for (Private* u : d->lookupUsers) {
        for (FieldRt& f : u->declared) {
            if (f.def.lookupDataSet == this)
                f.def.lookupDataSet = nullptr;
        }
        for (FieldRt& f : u->fields) {
            if (f.def.lookupDataSet == this)
                f.def.lookupDataSet = nullptr;
        }
    }
    // The opposite direction: the sets this one looks up into must not keep a pointer to the
    // private data that is about to go.
    for (const FieldRt& f : d->declared) {
        if (DataSet* l = f.def.lookupDataSet) {
            auto& users = l->d->lookupUsers;
            users.erase(std::remove(users.begin(), users.end(), d.get()), users.end());
        }
    }
    d->detachHub();
}

// ---- Open and close

// The set shares the hub's rows from now on and stands on its first row.
void DataSet::Private::joinHub(const std::shared_ptr<RowsHub>& rows)
{
    // Expects the view to be built and the state to be Browse already, since the signals at the
    // end make listeners read rows at once. An empty view gives position -1 with both end flags
    // set.
    hub = rows;
    hub->cursors.push_back(this);
    cur = view.empty() ? -1 : 0;
    bofFlag = true;
    eofFlag = view.empty();
    notify(NotifyReset, -1);
    notify(NotifyState, -1);
}

void DataSet::open(std::shared_ptr<RecordSet> rows)
{
    if (!rows)
        fail(QStringLiteral("No record set to open"));
    // Refused by beforeOpen: the set stays open on its old rows.
    if (d->beforeOpen)
        d->beforeOpen(*this);
    if (isActive())
        close();
    // The hub stays local until binding, filter, order and view have all succeeded; only joinHub()
    // makes this set visible to others.
    auto hub = std::make_shared<RowsHub>();
    hub->rs = std::move(rows);
    d->rs = hub->rs.get();
    try {
        d->bindFields();
        d->state = DataSetState::Browse;
        d->calc.clear();
        ++d->calcGen;
        d->keyIndexes.clear();
        // Filter and order refer to fields, so they are compiled after bindFields() and before the
        // view that uses them is built.
        if (d->filteredOn)
            d->compileFilter();
        d->compileOrder();
        d->cur = -1;
        d->rebuildView(false);
    } catch (...) {
        // The previous rows were already closed above, so a failure here leaves the set closed,
        // without half-bound fields or a view.
        d->rs = nullptr;
        d->state = DataSetState::Inactive;
        d->view.clear();
        d->posOf.clear();
        d->unbindFields();
        throw;
    }
    d->joinHub(hub);
    d->notify(NotifyCurrent, d->cur);
    if (d->afterOpen)
        d->afterOpen(*this);
    // Called only when there is a row to stand on, whereas afterOpen also runs for an empty set.
    if (!isEmpty() && d->afterScroll)
        d->afterScroll(*this);
}

void DataSet::open(RecordSet rows) { open(std::make_shared<RecordSet>(std::move(rows))); }

// Only data fields become columns; calculated and lookup fields have no storage. Without any data
// field the call fails.
void DataSet::createDataSet()
{
    std::vector<ColumnInfo> cols;
    for (const FieldRt& f : d->declared) {
        if (f.def.kind != FieldKind::Data)
            continue;
        ColumnInfo c;
        c.name = f.def.name;
        c.type = f.def.type;
        c.size = f.def.size;
        c.precision = f.def.precision;
        // Currency is stored with 4 decimals whatever scale the field declares.
        c.scale = f.def.type == FieldType::Currency ? 4 : f.def.scale;
        c.displayLabel = f.def.displayLabel;
        c.visible = f.def.visible;
        cols.push_back(c);
    }
    if (cols.empty())
        fail(QStringLiteral("Cannot create a dataset without data fields"));
    open(std::make_shared<RecordSet>(std::move(cols)));
}

void DataSet::close()
{
    if (!isActive())
        return;
    // Runs while the set is still open, so a handler can read the rows or keep the set open by
    // throwing.
    if (d->beforeClose)
        d->beforeClose(*this);
    // An unposted edit is dropped without the cancel handlers. Callers that want it kept must post
    // first.
    d->clearBuffer();
    d->detachHub();
    d->state = DataSetState::Inactive;
    d->view.clear();
    d->posOf.clear();
    d->cur = -1;
    d->bofFlag = d->eofFlag = true;
    d->calc.clear();
    d->keyIndexes.clear();
    d->unbindFields();
    d->notify(NotifyReset, -1);
    d->notify(NotifyState, -1);
}

bool DataSet::isActive() const { return d->rs != nullptr && d->state != DataSetState::Inactive; }

std::shared_ptr<RecordSet> DataSet::recordSet() const { return d->hub ? d->hub->rs : nullptr; }

void DataSet::emptyDataSet()
{
    d->checkActive();
    // An edit in progress is discarded here without beforeCancel or afterCancel, because its row
    // is about to vanish.
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert) {
        d->clearBuffer();
        d->state = DataSetState::Browse;
        d->notify(NotifyState, -1);
    }
    // Called while the rows are still there, as deleteRecord(), acceptChanges() and
    // cancelChanges() also do.
    d->keepRowsBeforeRemoval();
    d->rs->clearRows();
    d->calc.clear();
    d->invalidateKeys();
    d->rebuildView(false);
    d->bofFlag = d->eofFlag = true;
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

// Closes this set and declares the source's data fields here, followed by this set's own
// calculated and lookup fields. One of those is dropped when a source field has its name in any
// letter case: with a source field "Name", a local "NAME" goes.
void DataSet::copyStructure(const DataSet& source)
{
    close();
    std::vector<FieldRt> keep;
    for (const FieldRt& f : d->declared) {
        if (f.def.kind != FieldKind::Data)
            keep.push_back(f);
    }
    std::vector<FieldRt> out;
    for (const FieldRt& f : source.d->fields) {
        if (f.def.kind != FieldKind::Data)
            continue;
        FieldRt n;
        n.def = f.def;
        n.declared = true;
        // The column label fills in for a field without its own, since the new record set will not
        // have the source's columns to ask.
        if (n.def.displayLabel.isEmpty() && source.d->rs && f.col >= 0)
            n.def.displayLabel = source.d->rs->column(f.col).displayLabel;
        out.push_back(n);
    }
    for (FieldRt& f : keep) {
        if (std::none_of(out.begin(), out.end(),
                         [&](const FieldRt& o) { return o.def.name.compare(f.def.name, Qt::CaseInsensitive) == 0; }))
            out.push_back(std::move(f));
    }
    d->declared = std::move(out);
    d->unbindFields();
}

void DataSet::appendRows(const DataSet& source, RowStatus status)
{
    d->checkActive();
    source.d->checkActive();
    // Posts or cancels an edit in this set. The source is left alone: a row it is editing is
    // copied as its buffer stands.
    checkBrowseMode();
    Private* s = source.d.get();
    // For each column here: the source's field of that name, if any.
    std::vector<int> map(std::size_t(d->rs->columnCount()), -1);
    for (int c = 0; c < d->rs->columnCount(); ++c)
        map[std::size_t(c)] = s->resolveField(d->rs->column(c).name);
    // A row just created here has no earlier version to be modified or deleted, so those two
    // statuses become Inserted. Unchanged passes through, which loadFrom() relies on.
    if (status == RowStatus::Deleted || status == RowStatus::Modified)
        status = RowStatus::Inserted;
    // Source row i lands in physical row before + i: with 10 rows present, the third source row (i
    // = 2) becomes row 12.
    const int before = d->rs->rowCount();
    std::vector<RowRef> rows;
    rows.reserve(s->view.size());
    for (int p = 0; p < int(s->view.size()); ++p) {
        const RowRef src = s->refAt(p);
        if (src.rs)
            rows.push_back(src);
    }
    // The source's stored rows, for the columns copied whole; -1 for its edit buffer.
    std::vector<int> stored(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        stored[i] = rows[i].rs == s->rs ? rows[i].row : -1;
    try {
        d->rs->appendRows(int(rows.size()), status);
        // Columns stored alike take the stored values column by column; the other cells (converted,
        // calculated, looked up, or the source's edit buffer) go cell by cell in row order.
        const int columns = d->rs->columnCount();
        // Marks the columns copied in one go. A 0 leaves the whole column to the loop below; even
        // in a marked column, rows with stored -1 still go cell by cell.
        std::vector<char> whole(std::size_t(columns), 0);
        for (int c = 0; c < columns; ++c) {
            const int f = map[std::size_t(c)];
            if (f < 0 || s->fields[std::size_t(f)].def.kind != FieldKind::Data)
                continue;
            whole[std::size_t(c)] = RecordSetAccess::copyColumnRows(
                *d->rs, c, std::size_t(before), *s->rs, s->fields[std::size_t(f)].col, stored.data(), stored.size());
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RowRef& src = rows[i];
            const int row = before + int(i);
            for (int c = 0; c < columns; ++c) {
                const int f = map[std::size_t(c)];
                if (f < 0 || (whole[std::size_t(c)] && stored[i] >= 0))
                    continue;
                const FieldRt& sf = s->fields[std::size_t(f)];
                if (sf.def.kind == FieldKind::Data)
                    copyCell(*src.rs, src.row, sf.col, *d->rs, row, c);
                else
                    d->rs->setValue(row, c, s->valueRef(src, f));
            }
        }
    } catch (...) {
        // A value the column cannot take: none of the rows is added.
        for (int r = d->rs->rowCount() - 1; r >= before; --r)
            d->rs->removeRow(r);
        // View, position and indexes have not been touched yet, so removing the new rows is all
        // the undoing needed before the error goes on.
        throw;
    }
    d->invalidateKeys();
    ++d->calcGen;
    d->rebuildView(true);
    // A set that was empty now has rows and moves onto the first one; otherwise the position is
    // left to rebuildView().
    if (d->cur < 0 && !d->view.empty())
        d->cur = 0;
    d->eofFlag = d->view.empty();
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

bool copyColumnRows(RecordSet& to, int toCol, int firstRow, const RecordSet& from, int fromCol,
                    const std::vector<int>& fromRows)
{
    // Source and target must differ; mixing them up is a programming error, hence logic_error. A
    // false result from the call below means that the caller has to copy the cells itself, as
    // appendRows() does.
    if (&to == &from)
        throw std::logic_error("a column copied within its own record set");
    if (firstRow < 0)
        throw std::out_of_range("record set row out of range");
    return RecordSetAccess::copyColumnRows(to, toCol, std::size_t(firstRow), from, fromCol, fromRows.data(),
                                           fromRows.size());
}

// Makes an independent copy of the source's current view, so rows its filter hides are left out.
// The rows arrive as Unchanged and are not pending. first() then sets the position and runs the
// scroll handlers.
void DataSet::loadFrom(const DataSet& source)
{
    copyStructure(source);
    createDataSet();
    appendRows(source, RowStatus::Unchanged);
    first();
}

// Shares the source's rows and does not copy them: a change posted through either set is seen by
// both, while position, filter and order stay separate.
void DataSet::cloneCursor(const DataSet& source, bool keepSettings)
{
    source.d->checkActive();
    close();
    d->declared = source.d->declared;
    // With true the clone takes the source's filter, sort and index settings; with false it
    // applies the ones it already had to the shared rows.
    if (keepSettings) {
        d->filterText = source.d->filterText;
        d->filteredOn = source.d->filteredOn;
        d->sortText = source.d->sortText;
        d->indexFields = source.d->indexFields;
        d->indexName = source.d->indexName;
        d->indexes = source.d->indexes;
    }
    // The source's default fields carry labels and visibility the clone should show too.
    std::shared_ptr<RowsHub> hub = source.d->hub;
    // The local hub pointer taken above keeps the rows alive even if this handler closes the
    // source.
    if (d->beforeOpen)
        d->beforeOpen(*this);
    d->rs = hub->rs.get();
    try {
        d->bindFields();
        // Only fields created by default take the source's definition and change handler; declared
        // ones already came with the copied declarations.
        for (FieldRt& f : d->fields) {
            const int sf = source.d->resolveField(f.def.name);
            if (sf >= 0 && !f.declared) {
                f.def = source.d->fields[std::size_t(sf)].def;
                f.onChange = source.d->fields[std::size_t(sf)].onChange;
            }
        }
        d->state = DataSetState::Browse;
        if (d->filteredOn)
            d->compileFilter();
        d->compileOrder();
        d->cur = -1;
        d->rebuildView(false);
    } catch (...) {
        d->rs = nullptr;
        d->state = DataSetState::Inactive;
        d->unbindFields();
        throw;
    }
    d->joinHub(hub);
    if (d->afterOpen)
        d->afterOpen(*this);
}

// ---- Cursor

void DataSet::first()
{
    d->checkActive();
    checkBrowseMode();
    // Like the original, first and last scroll even when already there (forms reload on it).
    d->setCurrent(d->view.empty() ? -1 : 0);
    d->bofFlag = true;
    d->eofFlag = d->view.empty();
}

void DataSet::last()
{
    d->checkActive();
    checkBrowseMode();
    const int n = int(d->view.size());
    d->setCurrent(n - 1);
    d->eofFlag = true;
    d->bofFlag = n == 0;
}

void DataSet::next() { moveBy(1); }

void DataSet::prior() { moveBy(-1); }

void DataSet::moveBy(int distance)
{
    d->checkActive();
    checkBrowseMode();
    const int n = int(d->view.size());
    if (n == 0) {
        d->bofFlag = d->eofFlag = true;
        return;
    }
    // With 5 rows and cur 3, moving by 3 aims at 6, stops at 4 and sets eof. next() on the last
    // row moves nothing and runs no scroll handler, but it does set eof, which is what ends a loop
    // over the rows.
    const int target = std::clamp(d->cur + distance, 0, n - 1);
    const bool hitEnd = d->cur + distance > n - 1;
    const bool hitStart = d->cur + distance < 0;
    if (target != d->cur)
        d->setCurrent(target);
    d->eofFlag = hitEnd;
    d->bofFlag = hitStart;
}

bool DataSet::eof() const { return !isActive() || d->eofFlag; }

bool DataSet::bof() const { return !isActive() || d->bofFlag; }

bool DataSet::isEmpty() const { return !isActive() || d->view.empty(); }

int DataSet::recNo() const { return isActive() ? d->cur : -1; }

// Positions count from 0 and are clamped into the view. Both end flags are cleared, even on the
// first or last row.
void DataSet::setRecNo(int recNo)
{
    d->checkActive();
    checkBrowseMode();
    const int n = int(d->view.size());
    if (n == 0)
        return;
    const int target = std::clamp(recNo, 0, n - 1);
    if (target != d->cur)
        d->setCurrent(target);
    d->bofFlag = d->eofFlag = false;
}

int DataSet::recordCount() const { return isActive() ? int(d->view.size()) : 0; }

// A bookmark holds the row's id and not its position, so it still finds the row after sorting or
// filtering. A row being inserted has no id yet and gives an invalid bookmark.
Bookmark DataSet::bookmark() const
{
    Bookmark b;
    if (!isActive() || d->cur < 0)
        return b;
    const int phys = d->view[std::size_t(d->cur)];
    if (phys < 0)
        return b;
    b.rowId = d->rs->rowId(phys);
    b.valid = true;
    return b;
}

Bookmark DataSet::bookmarkAt(int recNo) const
{
    Bookmark b;
    if (!isActive() || recNo < 0 || recNo >= int(d->view.size()))
        return b;
    const int phys = d->view[std::size_t(recNo)];
    if (phys < 0)
        return b;
    b.rowId = d->rs->rowId(phys);
    b.valid = true;
    return b;
}

int DataSet::recNoOf(const Bookmark& b) const
{
    if (!bookmarkValid(b))
        return -1;
    // Goes from row id to physical row and from there through posOf to the place in the view.
    return d->posOf[std::size_t(d->rs->rowOfId(b.rowId))];
}

bool DataSet::bookmarkValid(const Bookmark& b) const
{
    if (!isActive() || !b.valid)
        return false;
    const int r = d->rs->rowOfId(b.rowId);
    // A row can exist in the record set and still have no place here: posOf is negative for a row
    // outside the view and may be shorter than the record set.
    return r >= 0 && r < int(d->posOf.size()) && d->posOf[std::size_t(r)] >= 0;
}

void DataSet::gotoBookmark(const Bookmark& b)
{
    d->checkActive();
    // Has to precede the check, because posting an edit can move the marked row or take it out of
    // the view.
    checkBrowseMode();
    if (!bookmarkValid(b))
        fail(QStringLiteral("Record not found"));
    d->setCurrent(d->posOf[std::size_t(d->rs->rowOfId(b.rowId))]);
    d->bofFlag = d->eofFlag = false;
}

// Calls nest: the signals return only after as many enableControls() calls.
void DataSet::disableControls() { ++d->disableCount; }

void DataSet::enableControls()
{
    if (d->disableCount == 0)
        return;
    // Only the outermost call reports, and only if something was held back. The flag is cleared
    // first, so a slot that disables controls again starts afresh.
    if (--d->disableCount == 0 && d->notifyPending) {
        d->notifyPending = false;
        emit dataSetChanged();
        emit stateChanged(d->state);
        emit currentChanged(recNo());
    }
}

bool DataSet::controlsDisabled() const { return d->disableCount > 0; }

// ---- States and editing

DataSetState DataSet::state() const { return d->state; }

bool DataSet::isEditing() const { return d->state == DataSetState::Edit || d->state == DataSetState::Insert; }

namespace {

void beginInsert(DataSet& q, DataSet::Private* d, bool atEnd)
{
    d->checkActive();
    q.checkBrowseMode();
    if (d->beforeInsert)
        d->beforeInsert(q);
    if (d->beforeScroll)
        d->beforeScroll(q);
    const int oldCur = d->cur;
    const bool oldBof = d->bofFlag, oldEof = d->eofFlag;
    // With 5 rows and cur 2, insert() puts the new row at 2, before the current one, and append()
    // at 5. In an empty set both give 0.
    const int at = atEnd || d->cur < 0 ? int(d->view.size()) : d->cur;
    // The buffer must exist before the -1 entry enters the view, since that entry has no stored
    // row to read from.
    d->startBuffer(-1);
    d->notify(NotifyAboutInsert, at);
    d->view.insert(d->view.begin() + at, -1);
    d->rebuildPos();
    d->cur = at;
    d->state = DataSetState::Insert;
    d->bofFlag = d->eofFlag = false;
    d->notify(NotifyInserted, at);
    try {
        // Runs in Insert state with the buffer ready, so the handler can set default values.
        if (d->onNewRecord)
            d->onNewRecord(q);
    } catch (...) {
        // A refused new row leaves the set as it was.
        d->notify(NotifyAboutRemove, at);
        d->view.erase(d->view.begin() + at);
        d->rebuildPos();
        d->notify(NotifyRemoved, at);
        d->clearBuffer();
        d->state = DataSetState::Browse;
        d->cur = oldCur;
        d->bofFlag = oldBof;
        d->eofFlag = oldEof;
        throw;
    }
    // Defaults do not count as input: moving away from a new row the user has not touched cancels
    // it, where a modified one would be posted.
    d->bufModified = false;
    d->notify(NotifyState, -1);
    d->notify(NotifyCurrent, at);
    if (d->afterInsert)
        d->afterInsert(q);
    if (d->afterScroll)
        d->afterScroll(q);
}

} // namespace

void DataSet::append() { beginInsert(*this, d.get(), true); }

void DataSet::insert() { beginInsert(*this, d.get(), false); }

void DataSet::edit()
{
    d->checkActive();
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        return;
    // Editing an empty set starts a new row, so the state afterwards is Insert and not Edit.
    if (d->view.empty()) {
        append();
        return;
    }
    if (d->beforeEdit)
        d->beforeEdit(*this);
    const int phys = d->view[std::size_t(d->cur)];
    d->startBuffer(phys);
    d->editRow = phys;
    d->state = DataSetState::Edit;
    d->notify(NotifyState, -1);
}

void DataSet::post()
{
    d->checkActive();
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    // Runs before the check for required fields, so the handler can still fill them. If it throws,
    // or a value is missing, the set stays in its editing state with the buffer intact.
    if (d->beforePost)
        d->beforePost(*this);
    for (const FieldRt& f : d->fields) {
        if (f.def.kind == FieldKind::Data && f.def.required && d->buf->isNull(0, f.col))
            fail(QStringLiteral("Field '%1' must have a value")
                     .arg(f.def.displayLabel.isEmpty() ? f.def.name : f.def.displayLabel));
    }
    RecordSet& rs = *d->rs;
    int phys;
    if (d->state == DataSetState::Insert) {
        phys = rs.appendRow(RowStatus::Inserted);
        try {
            for (int c = 0; c < rs.columnCount(); ++c)
                copyCell(*d->buf, 0, c, rs, phys, c);
        } catch (...) {
            // The half-filled row is taken out again and the set remains in Insert state, so the
            // user can correct the value and post once more.
            rs.removeRow(phys);
            throw;
        }
        // Replaces the -1 placeholder by the real row number and extends posOf to cover the new
        // row.
        d->view[std::size_t(d->cur)] = phys;
        d->posOf.resize(std::size_t(rs.rowCount()), -1);
        d->posOf[std::size_t(phys)] = d->cur;
    } else {
        phys = d->editRow;
        // A value may have been changed and changed back, so the cells are compared; an edit
        // without a net difference does not make the row pending.
        if (d->bufModified) {
            bool changed = false;
            for (int c = 0; c < rs.columnCount() && !changed; ++c)
                changed = !sameCell(rs, phys, *d->buf, 0, c);
            if (changed) {
                // Marked before the cells are overwritten, while the row still holds its old
                // values.
                rs.markModified(phys);
                for (int c = 0; c < rs.columnCount(); ++c)
                    copyCell(*d->buf, 0, c, rs, phys, c);
            }
        }
    }
    // Calculated values entered in the buffer are kept under the row's id, but with generation 0
    // they count as out of date and are not taken as current.
    CalcEntry& e = d->calc[rs.rowId(phys)];
    e.values = d->bufCalc;
    e.gen = 0;
    for (auto& k : d->keyIndexes)
        k->updateRow(rs, phys);
    ++d->calcGen;
    d->clearBuffer();
    d->state = DataSetState::Browse;
    d->notify(NotifyState, -1);
    // The new values may change the row's place in the order or its fit with the filter. This
    // comes after the buffer is gone, so the stored row is what counts.
    d->placeRow(d->cur);
    d->notifyOthers();
    if (d->afterPost)
        d->afterPost(*this);
}

void DataSet::cancel()
{
    d->checkActive();
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    if (d->beforeCancel)
        d->beforeCancel(*this);
    const bool inserting = d->state == DataSetState::Insert;
    d->clearBuffer();
    d->state = DataSetState::Browse;
    if (inserting) {
        const int at = d->cur;
        d->notify(NotifyAboutRemove, at);
        d->view.erase(d->view.begin() + at);
        d->rebuildPos();
        // The following row moves up into the place. After a cancelled append to 3 rows, at is 3
        // and cur becomes min(3, 2) = 2, the last row.
        d->cur = d->view.empty() ? -1 : std::min(at, int(d->view.size()) - 1);
        d->eofFlag = d->view.empty();
        d->notify(NotifyRemoved, at);
        d->notify(NotifyCurrent, d->cur);
    } else {
        d->notify(NotifyRecord, d->cur);
    }
    d->notify(NotifyState, -1);
    if (d->afterCancel)
        d->afterCancel(*this);
}

void DataSet::deleteRecord()
{
    d->checkActive();
    // A row still being inserted was never stored, so deleting it is the same as cancelling it.
    if (d->state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (d->view.empty())
        fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkBrowseMode();
    if (d->beforeDelete)
        d->beforeDelete(*this);
    if (d->beforeScroll)
        d->beforeScroll(*this);
    const int at = d->cur;
    const int phys = d->view[std::size_t(at)];
    RecordSet& rs = *d->rs;
    d->notify(NotifyAboutRemove, at);
    if (rs.status(phys) == RowStatus::Inserted) {
        // Never sent: the row simply goes.
        d->calc.erase(rs.rowId(phys));
        d->keepRowsBeforeRemoval();
        d->kept = false; // this cursor adjusts its own view below
        rs.removeRow(phys);
        d->view.erase(d->view.begin() + at);
        // Physical rows behind the removed one move down by one: a view of 4, 2, 7 without
        // physical row 2 becomes 4, 7 and then 3, 6.
        for (int& v : d->view) {
            if (v > phys)
                --v;
        }
        d->invalidateKeys();
    } else {
        // This row was not inserted locally, so it stays stored with the mark as a pending
        // deletion. Physical numbers do not shift and only the view loses an entry.
        rs.markDeleted(phys);
        d->view.erase(d->view.begin() + at);
    }
    d->rebuildPos();
    ++d->calcGen;
    d->cur = d->view.empty() ? -1 : std::min(at, int(d->view.size()) - 1);
    // Deleting the last of 3 rows (at = 2) leaves 2 rows: cur becomes 1 and eof is set, so a loop
    // that deletes until eof comes to an end.
    d->eofFlag = d->view.empty() || at >= int(d->view.size());
    d->bofFlag = d->view.empty();
    d->notify(NotifyRemoved, at);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
    if (d->afterDelete)
        d->afterDelete(*this);
    if (d->afterScroll)
        d->afterScroll(*this);
}

// Ends an edit before the cursor moves or rows change: a modified buffer is posted, an untouched
// one cancelled. If post() throws, the exception passes through the caller, whose own step then
// does not happen.
void DataSet::checkBrowseMode()
{
    if (!isActive())
        return;
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert) {
        if (d->bufModified)
            post();
        else
            cancel();
    }
}

bool DataSet::modified() const
{
    return (d->state == DataSetState::Edit || d->state == DataSetState::Insert) && d->bufModified;
}

RowStatus DataSet::rowStatus() const
{
    if (!isActive() || d->cur < 0)
        return RowStatus::Unchanged;
    const int phys = d->view[std::size_t(d->cur)];
    return phys < 0 ? RowStatus::Inserted : d->rs->status(phys);
}

// ---- Events

void DataSet::setBeforeOpen(Handler h) { d->beforeOpen = std::move(h); }
// Each event has one handler. Setting another replaces it, and an empty one switches the event
// off, as handlers are tested before they are called.
void DataSet::setAfterOpen(Handler h) { d->afterOpen = std::move(h); }
void DataSet::setBeforeClose(Handler h) { d->beforeClose = std::move(h); }
void DataSet::setBeforePost(Handler h) { d->beforePost = std::move(h); }
void DataSet::setAfterPost(Handler h) { d->afterPost = std::move(h); }
void DataSet::setBeforeEdit(Handler h) { d->beforeEdit = std::move(h); }
void DataSet::setBeforeInsert(Handler h) { d->beforeInsert = std::move(h); }
void DataSet::setAfterInsert(Handler h) { d->afterInsert = std::move(h); }
void DataSet::setBeforeCancel(Handler h) { d->beforeCancel = std::move(h); }
void DataSet::setAfterCancel(Handler h) { d->afterCancel = std::move(h); }
void DataSet::setBeforeDelete(Handler h) { d->beforeDelete = std::move(h); }
void DataSet::setAfterDelete(Handler h) { d->afterDelete = std::move(h); }
void DataSet::setBeforeScroll(Handler h) { d->beforeScroll = std::move(h); }
void DataSet::setAfterScroll(Handler h) { d->afterScroll = std::move(h); }
void DataSet::setOnNewRecord(Handler h) { d->onNewRecord = std::move(h); }

void DataSet::setOnCalcFields(Handler h)
{
    d->onCalcFields = std::move(h);
    // Values worked out by the previous handler must not be shown any more, so the generation is
    // raised and listeners are told to read again.
    ++d->calcGen;
    if (isActive())
        d->notify(NotifyReset, -1);
}

void DataSet::setOnFilterRecord(FilterHandler h)
{
    d->onFilterRecord = std::move(h);
    if (isActive() && d->filteredOn)
        refresh();
}

// ---- Pending changes

bool DataSet::pendingChanges() const
{
    // A row being inserted counts at once, an edit only after a value was changed in the buffer.
    return isActive()
           && (d->rs->pendingChanges()
               || (d->state == DataSetState::Insert || (d->state == DataSetState::Edit && d->bufModified)));
}

int DataSet::pendingCount() const
{
    if (!isActive())
        return 0;
    int n = 0;
    // Counts stored rows only. With a first row still being inserted this gives 0 while
    // pendingChanges() is already true.
    for (int r = 0; r < d->rs->rowCount(); ++r)
        n += d->rs->status(r) != RowStatus::Unchanged;
    return n;
}

void DataSet::acceptChanges()
{
    d->checkActive();
    checkBrowseMode();
    d->keepRowsBeforeRemoval();
    d->rs->acceptChanges();
    d->invalidateKeys();
    ++d->calcGen;
    d->rebuildView(true);
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

void DataSet::acceptChanges(const std::vector<Bookmark>& rows)
{
    d->checkActive();
    checkBrowseMode();
    std::vector<int> phys;
    for (const Bookmark& b : rows) {
        if (!b.valid)
            continue;
        // Looked up by id alone and not through bookmarkValid(), which demands a place in the
        // view: a deleted or filtered-out row must be acceptable too. Ids no longer known are
        // passed over.
        const int r = d->rs->rowOfId(b.rowId);
        if (r >= 0)
            phys.push_back(r);
    }
    d->keepRowsBeforeRemoval();
    d->rs->acceptChanges(phys);
    d->invalidateKeys();
    ++d->calcGen;
    d->rebuildView(true);
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

void DataSet::cancelChanges()
{
    d->checkActive();
    // Drops the buffer where checkBrowseMode() would post it; posting would only create another
    // change to undo.
    cancel();
    d->keepRowsBeforeRemoval();
    d->rs->cancelChanges();
    d->invalidateKeys();
    ++d->calcGen;
    d->rebuildView(true);
    d->eofFlag = d->view.empty();
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
    d->notifyOthers();
}

// Contains posted changes only. Being const, it cannot end an edit in progress, so callers that
// want the current input included must post first.
RecordSet DataSet::changePacket() const
{
    d->checkActive();
    return d->rs->pendingRows();
}

} // namespace kv

/*
 * Implements the public face of a record set over its Private part, where cur holds the current
 * values and orig the values from before a change. status, ids and origIndex run parallel to the
 * rows of cur; origIndex gives a row's place in orig, or -1. markModified and markDeleted save a
 * row's values, and acceptChanges or cancelChanges later drops them or copies them back. Whatever
 * adds or removes a row has to keep the parallel parts in step.
 */
#include "kv/data/RecordSet.h"

#include <algorithm>
#include <limits>

#include "kv/rtlcore/Exceptions.h"

#include "RecordSet_p.h"

namespace kv {

using detail::checkedRow;
using detail::clampScale;

RecordSet::RecordSet() : d(std::make_unique<Private>()) {}

RecordSet::RecordSet(const std::vector<ColumnInfo>& columns) : d(std::make_unique<Private>())
{
    for (const ColumnInfo& c : columns)
        addColumn(c);
}

RecordSet::RecordSet(const RecordSet& other) : d(std::make_unique<Private>()) { *this = other; }

RecordSet& RecordSet::operator=(const RecordSet& other)
{
    if (this == &other)
        return *this;
    // The copy is built aside and swapped in last, so an exception on the way leaves the target as
    // it was.
    auto fresh = std::make_unique<Private>();
    const Private& o = *other.d;
    fresh->columns = o.columns;
    fresh->cur.assignPacked(o.cur);
    for (const detail::ColumnStore& c : o.cur.cols)
        fresh->orig.addColumn(c.type);
    fresh->status = o.status;
    fresh->ids = o.ids;
    fresh->origIndex = o.origIndex;
    // Originals are copied one by one as renumber asks for them, and the callback returns each
    // one's new place. Rows of orig that no index points to any more are left behind.
    fresh->origIndex.renumber(
        [&](std::int32_t idx) { return std::int32_t(fresh->orig.appendCopy(o.orig, std::size_t(idx))); });
    fresh->origLive = o.origLive;
    fresh->nextId = o.nextId;
    d = std::move(fresh);
    return *this;
}

RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;
RecordSet::~RecordSet() = default;

int RecordSet::columnCount() const { return int(d->columns.size()); }

const ColumnInfo& RecordSet::column(int col) const { return d->columns.at(std::size_t(col)); }

ColumnInfo& RecordSet::column(int col) { return d->columns.at(std::size_t(col)); }

// A linear search without regard to case; of several columns with the same name the first one
// wins.
int RecordSet::indexOf(QStringView name) const
{
    for (std::size_t i = 0; i < d->columns.size(); ++i) {
        if (QStringView(d->columns[i].name).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Rows that already exist read as null in the new column. orig gets the same column, because
// copyRow pairs the columns of two tables by position.
int RecordSet::addColumn(const ColumnInfo& info)
{
    ColumnInfo c = info;
    if (c.type == FieldType::Currency)
        c.scale = 4;
    else if (c.type == FieldType::Decimal)
        c.scale = clampScale(c.scale);
    d->columns.push_back(c);
    d->cur.addColumn(c.type);
    d->orig.addColumn(c.type);
    return int(d->columns.size() - 1);
}

const std::vector<ColumnInfo>& RecordSet::columns() const { return d->columns; }

int RecordSet::rowCount() const { return int(d->cur.rows); }

int RecordSet::appendRow(RowStatus status)
{
    // Row numbers are int throughout the interface, so the count must stay within that type.
    if (d->cur.rows >= std::size_t(std::numeric_limits<int>::max()))
        throw Exception(QStringLiteral("Too many rows in a record set"));
    d->cur.appendNullRows(1);
    d->status.push_back(status);
    d->ids.push_back(d->nextId++);
    d->origIndex.appendNone(1);
    return int(d->cur.rows - 1);
}

// Returns the first new row. A count of 0 adds nothing and returns the present row count.
int RecordSet::appendRows(int count, RowStatus status)
{
    if (count < 0 || d->cur.rows + std::size_t(count) > std::size_t(std::numeric_limits<int>::max()))
        throw Exception(QStringLiteral("Too many rows in a record set"));
    const int first = int(d->cur.rows);
    d->cur.appendNullRows(std::size_t(count));
    d->status.resize(d->status.size() + std::size_t(count), status);
    d->ids.appendRange(d->nextId, std::size_t(count));
    d->nextId += std::uint32_t(count);
    d->origIndex.appendNone(std::size_t(count));
    return first;
}

void RecordSet::removeRow(int row) { d->removeRow(checkedRow(d->cur, row)); }

// nextId is not reset, so rows added afterwards continue the numbering and an id remembered from
// before does not name one of them.
void RecordSet::clearRows()
{
    d->cur.clearRows();
    d->orig.clearRows();
    d->status.clear();
    d->ids.clear();
    d->origIndex.clear();
    d->origLive = 0;
}

void RecordSet::reserveRows(int rows)
{
    if (rows <= 0)
        return;
    d->cur.reserve(std::size_t(rows));
    d->status.reserve(std::size_t(rows));
    d->ids.reserve(std::size_t(rows));
    d->origIndex.reserve(std::size_t(rows));
}

std::uint32_t RecordSet::rowId(int row) const { return d->ids.at(std::size_t(row)); }

int RecordSet::rowOfId(std::uint32_t id) const { return d->ids.find(id); }

RowStatus RecordSet::status(int row) const { return d->status.at(std::size_t(row)); }

// Setting Modified or Deleted saves no originals; that is the work of markModified and
// markDeleted.
void RecordSet::setStatus(int row, RowStatus status)
{
    d->status.at(std::size_t(row)) = status;
    if (status == RowStatus::Unchanged || status == RowStatus::Inserted)
        d->dropOriginals(std::size_t(row));
}

// Has to run before the new values are written, since it copies the row out of cur. Later calls
// return early, so the originals stay those from before the first change. An Inserted row gets
// none.
void RecordSet::markModified(int row)
{
    const std::size_t r = std::size_t(row);
    RowStatus& s = d->status.at(r);
    if (s != RowStatus::Unchanged)
        return;
    d->origIndex.set(r, std::int32_t(d->orig.appendCopy(d->cur, r)));
    ++d->origLive;
    s = RowStatus::Modified;
}

void RecordSet::markDeleted(int row)
{
    const std::size_t r = std::size_t(row);
    RowStatus& s = d->status.at(r);
    // A Modified row already has its originals, and copying again would save the changed values
    // instead.
    if (s == RowStatus::Unchanged) {
        d->origIndex.set(r, std::int32_t(d->orig.appendCopy(d->cur, r)));
        ++d->origLive;
    }
    // An Inserted row becomes Deleted without originals: nothing for the server, removed on commit or undo.
    s = RowStatus::Deleted;
}

bool RecordSet::hasOriginals(int row) const { return d->origIndex.at(std::size_t(row)) >= 0; }

// Also true for a row that was inserted and then deleted, although pendingRows leaves such a row
// out.
bool RecordSet::pendingChanges() const
{
    return std::any_of(d->status.begin(), d->status.end(), [](RowStatus s) { return s != RowStatus::Unchanged; });
}

// ---- commit and undo

void RecordSet::acceptChanges()
{
    std::vector<char> remove(d->cur.rows, 0);
    bool any = false;
    for (std::size_t r = 0; r < d->cur.rows; ++r) {
        if (d->status[r] == RowStatus::Deleted) {
            remove[r] = 1;
            any = true;
        }
        d->status[r] = RowStatus::Unchanged;
    }
    // The originals go before the rows do, so that dropOriginals, called from removeRows, finds
    // nothing left to count down.
    d->origIndex.dropAll();
    d->origLive = 0;
    d->orig.clearRows();
    if (any)
        d->removeRows(remove);
}

void RecordSet::acceptChanges(const std::vector<int>& rows)
{
    std::vector<char> remove(d->cur.rows, 0);
    bool any = false;
    for (int row : rows) {
        const std::size_t r = checkedRow(d->cur, row);
        // A Deleted row keeps its status until removeRows takes it out, so a row listed twice is
        // merely flagged twice.
        if (d->status[r] == RowStatus::Deleted) {
            remove[r] = 1;
            any = true;
        } else {
            d->status[r] = RowStatus::Unchanged;
            d->dropOriginals(r);
        }
    }
    if (any)
        d->removeRows(remove);
    else
        d->compactOriginals();
}

void RecordSet::cancelChanges()
{
    std::vector<char> remove(d->cur.rows, 0);
    bool any = false;
    for (std::size_t r = 0; r < d->cur.rows; ++r) {
        const RowStatus s = d->status[r];
        if (s == RowStatus::Unchanged)
            continue;
        const std::int32_t idx = d->origIndex[r];
        // Deleted without originals means the row was inserted first, so undoing leaves nothing of
        // it.
        if (s == RowStatus::Inserted || (s == RowStatus::Deleted && idx < 0)) {
            remove[r] = 1;
            any = true;
            continue;
        }
        // A Modified row without originals, as setStatus can produce, keeps its current values and
        // merely becomes Unchanged.
        if (idx >= 0)
            d->cur.copyRow(r, d->orig, std::size_t(idx));
        d->status[r] = RowStatus::Unchanged;
    }
    d->origIndex.dropAll();
    d->origLive = 0;
    d->orig.clearRows();
    if (any)
        d->removeRows(remove);
}

// Rows keep their ids, so a row of the result can be found again in this set with rowOfId. They
// are pushed in row order, which keeps the ids ascending for that search.
RecordSet RecordSet::pendingRows() const
{
    RecordSet out;
    Private& o = *out.d;
    o.columns = d->columns;
    for (const detail::ColumnStore& c : d->cur.cols) {
        o.cur.addColumn(c.type);
        o.orig.addColumn(c.type);
    }
    for (std::size_t r = 0; r < d->cur.rows; ++r) {
        const RowStatus s = d->status[r];
        const std::int32_t idx = d->origIndex[r];
        if (s == RowStatus::Unchanged || (s == RowStatus::Deleted && idx < 0))
            continue;
        o.cur.appendCopy(d->cur, r);
        o.status.push_back(s);
        o.ids.push_back(d->ids[r]);
        if (idx >= 0) {
            o.origIndex.appendNone(1);
            o.origIndex.set(o.origIndex.size() - 1, std::int32_t(o.orig.appendCopy(d->orig, std::size_t(idx))));
            ++o.origLive;
        } else {
            o.origIndex.appendNone(1);
        }
    }
    // Rows appended to the result are numbered after those known here, so they don't repeat an id
    // it already carries.
    o.nextId = d->nextId;
    return out;
}

} // namespace kv

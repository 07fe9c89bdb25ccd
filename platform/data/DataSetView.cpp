/*
 * Turns the stored filter and order settings into the view, a list of physical row numbers that
 * the cursor moves over. A filter or order that takes effect on an active set is compiled first;
 * refresh then has rebuildView test the rows with passes, sort the survivors with compareRows and
 * find the current row again. posOf is the inverse of view, so rebuildPos has to follow a change
 * of view. While the set is inactive the setters store their text without compiling it. After a
 * change to a single row, placeRow moves just that row and spares the full rebuild.
 */
#include <algorithm>

#include "kv/data/DataSet.h"

#include "DataSet_p.h"

// What a data set shows: the filter, the order and the view of physical rows they give.

namespace kv {

namespace {

// A filter's view of one physical row.
class RowReader : public FilterRow {
public:
    RowReader(DataSet::Private* d, const RowRef& ref) : m_d(d), m_ref(ref) {}
    bool isNull(int f) const override { return m_d->isNullRef(m_ref, f); }
    FieldType type(int f) const override { return m_d->fields[std::size_t(f)].def.type; }
    // The result points either into the record set or into m_scratch. The scratch is overwritten
    // by the next call that needs it, so a caller must be done with one such result before asking
    // the same reader for another.
    std::string_view utf8(int f) const override
    {
        const FieldRt& rt = m_d->fields[std::size_t(f)];
        if (rt.def.kind == FieldKind::Data && m_ref.rs && isTextLike(rt.def.type))
            return m_ref.rs->utf8At(m_ref.row, rt.col);
        m_scratch = m_d->textRef(m_ref, f).toUtf8();
        return std::string_view(m_scratch.constData(), size_t(m_scratch.size()));
    }
    QString text(int f) const override { return m_d->textRef(m_ref, f); }
    // Data fields are read straight from their column. Other fields have no column in the record
    // set, so their value is worked out by valueRef; a date among them becomes milliseconds, and a
    // value that cannot be converted counts as 0.
    double number(int f) const override
    {
        const FieldRt& rt = m_d->fields[std::size_t(f)];
        if (rt.def.kind == FieldKind::Data && m_ref.rs) {
            if (rt.def.type == FieldType::DateTime || rt.def.type == FieldType::Boolean)
                return double(m_ref.rs->int64At(m_ref.row, rt.col));
            return m_ref.rs->doubleAt(m_ref.row, rt.col);
        }
        const QVariant v = m_d->valueRef(m_ref, f);
        if (v.typeId() == QMetaType::QDateTime)
            return double(dateTimeToMs(v.toDateTime()));
        return v.toDouble();
    }

private:
    DataSet::Private* m_d;
    RowRef m_ref;
    mutable QByteArray m_scratch;
};

} // namespace

// ======================================================================== Private: view

void DataSet::Private::compileFilter()
{
    // The new expression is complete before it is assigned, so a text refused with an exception
    // leaves the previous filterExpr in place.
    filterExpr = FilterExpression(filterText, [this](QStringView n) { return resolveField(n); });
}

// A row must satisfy both the filter text and the onFilterRecord callback. The text goes first, so
// the callback does not run for rows the text has already refused. With filteredOn off neither is
// consulted and the row passes.
bool DataSet::Private::passes(int phys)
{
    if (!filteredOn)
        return true;
    RowRef ref;
    ref.rs = rs;
    ref.row = phys;
    ref.phys = phys;
    if (!filterExpr.isEmpty()) {
        RowReader reader(this, ref);
        if (!filterExpr.matches(reader))
            return false;
    }
    if (onFilterRecord) {
        // The guard makes field reads on the set go to the tested row instead of the current one.
        // Its destructor restores the context and the state even when the callback throws.
        ContextRow guard(this, ref, DataSetState::Filter);
        return onFilterRecord(*q);
    }
    return true;
}

// Fills order from the first setting that is not empty: the sort text, then the index fields, then
// the named index. With none set, order stays empty and rows keep their physical order. The old
// keys are dropped at once, so after an exception order may hold only part of the new keys and the
// caller must compile a valid setting again, as applyOrder does.
void DataSet::Private::compileOrder()
{
    order.clear();
    auto add = [&](const QString& name, bool desc, bool cased = false) {
        const int f = resolveField(name);
        if (f < 0)
            fail(notFound(name));
        order.push_back({f, desc, cased});
    };
    if (!sortText.trimmed().isEmpty()) {
        for (const QString& part : sortText.split(u',', Qt::SkipEmptyParts)) {
            // "[Last Name] DESC" becomes three words; the last is taken off as the direction, the
            // others are joined again and lose their brackets, which gives Last Name, descending.
            QStringList words = part.simplified().split(u' ');
            bool desc = false;
            // A single word is taken as a field name, so a field called Desc can be sorted by.
            // Brackets protect a longer name: in "[Ship Desc]" the last word is "Desc]", which is
            // no direction.
            if (words.size() > 1) {
                const QString dir = words.last();
                if (dir.compare(u"desc", Qt::CaseInsensitive) == 0) {
                    desc = true;
                    words.removeLast();
                } else if (dir.compare(u"asc", Qt::CaseInsensitive) == 0) {
                    words.removeLast();
                }
            }
            QString name = words.join(u' ');
            if (name.startsWith(u'[') && name.endsWith(u']'))
                name = name.mid(1, name.size() - 2);
            add(name, desc);
        }
    } else if (!indexFields.isEmpty()) {
        for (const QString& n : splitNames(indexFields))
            add(n, false);
    } else if (!indexName.isEmpty()) {
        const auto it = std::find_if(indexes.begin(), indexes.end(), [&](const IndexDef& i) {
            return i.name.compare(indexName, Qt::CaseInsensitive) == 0;
        });
        if (it == indexes.end())
            fail(QStringLiteral("Index '%1' not found").arg(indexName));
        const QStringList desc = splitNames(it->descFields);
        const QStringList caseIns = splitNames(it->caseInsFields);
        const auto listed = [](const QStringList& names, const QString& n) {
            return std::any_of(names.begin(), names.end(),
                               [&](const QString& x) { return x.compare(n, Qt::CaseInsensitive) == 0; });
        };
        // Letter case counts only when the index has a caseInsFields list and the field is not on
        // it. With fields "Name;Code" and caseInsFields "Name", Code is compared with case and
        // Name without; with an empty list both are compared without.
        for (const QString& n : splitNames(it->fields))
            add(n, listed(desc, n), !caseIns.isEmpty() && !listed(caseIns, n));
    }
}

// The first key on which the rows differ decides. Both arguments are physical rows, so the -1 of a
// row being inserted must not get here. Descending keys flip the sign, which also moves NULL from
// first to last in data fields. A result of 0 lets the callers fall back on the existing order of
// the rows.
int DataSet::Private::compareRows(int a, int b)
{
    for (const SortKey& k : order) {
        const FieldRt& f = fields[std::size_t(k.field)];
        int r;
        if (f.def.kind == FieldKind::Data) {
            r = compareCells(*rs, a, f.col, *rs, b, f.col, k.cased);
        } else {
            RowRef ra{rs, a, a, false}, rb{rs, b, b, false};
            r = compareVariants(valueRef(ra, k.field), valueRef(rb, k.field), k.cased);
        }
        if (r)
            return k.desc ? -r : r;
    }
    return 0;
}

void DataSet::Private::rebuildPos()
{
    // Rows that the loop does not meet keep -1, meaning not shown. With four physical rows and
    // view {3, 0}, posOf becomes {1, -1, -1, 0}. The inserted row's -1 has no physical number and
    // is skipped.
    posOf.assign(std::size_t(rs ? rs->rowCount() : 0), -1);
    for (int i = 0; i < int(view.size()); ++i) {
        if (view[std::size_t(i)] >= 0)
            posOf[std::size_t(view[std::size_t(i)])] = i;
    }
}

// Must run while the rows are still there: row ids outlive a removal, but physical numbers shift.
// Each cursor on the same hub gets its own note, since they all index the same rows. The next
// rebuildView of a cursor uses up its note.
void DataSet::Private::keepRowsBeforeRemoval()
{
    auto keepOne = [](Private* p) {
        p->kept = true;
        // A cursor on the row being inserted has -1 here and so no id to remember.
        p->keptCurValid = p->rs && p->cur >= 0 && p->cur < int(p->view.size()) && p->view[std::size_t(p->cur)] >= 0;
        if (p->keptCurValid)
            p->keptCur = p->rs->rowId(p->view[std::size_t(p->cur)]);
        p->keptEditValid = p->rs && p->editRow >= 0;
        if (p->keptEditValid)
            p->keptEdit = p->rs->rowId(p->editRow);
    };
    if (!hub) {
        keepOne(this);
        return;
    }
    for (Private* p : hub->cursors)
        keepOne(p);
}

void DataSet::Private::rebuildView(bool keepCurrent)
{
    std::uint32_t keepId = 0;
    bool keep = false;
    const int oldCur = cur;
    // Rows were removed since the last build, so the numbers in view are out of date and the ids
    // noted beforehand are used instead. The flag is cleared at once so that the note serves one
    // rebuild only.
    if (kept) {
        kept = false;
        keep = keepCurrent && keptCurValid;
        keepId = keptCur;
        if (keptEditValid) {
            // The edited row may have a new physical number now, or none if it was removed.
            editRow = rs->rowOfId(keptEdit);
            if (editRow < 0 && state == DataSetState::Edit) {
                // The row being edited went elsewhere: the edit ends.
                clearBuffer();
                state = DataSetState::Browse;
            }
        }
    } else if (keepCurrent && cur >= 0 && cur < int(view.size()) && view[std::size_t(cur)] >= 0
               && view[std::size_t(cur)] < rs->rowCount()) {
        keepId = rs->rowId(view[std::size_t(cur)]);
        keep = true;
    }
    // Read only now, because the block above may have changed the state.
    const bool inserting = state == DataSetState::Insert;
    if (!rs) {
        view.clear();
        posOf.clear();
        cur = -1;
        return;
    }
    // Built aside, so a failing filter callback leaves the old view in place.
    std::vector<int> next;
    const int n = rs->rowCount();
    next.reserve(std::size_t(n));
    for (int r = 0; r < n; ++r) {
        if (rs->status(r) == RowStatus::Deleted)
            continue;
        if (passes(r))
            next.push_back(r);
    }
    if (!order.empty()) {
        // A strict less-than, as the standard sort functions require; the stable sort then leaves
        // rows with equal keys in physical order.
        const auto before = [this](int a, int b) { return compareRows(a, b) < 0; };
        // Answers often come in key order already (a table read along its primary key).
        if (!std::is_sorted(next.begin(), next.end(), before))
            std::stable_sort(next.begin(), next.end(), before);
    }
    view = std::move(next);
    if (inserting) {
        // The pending row is in no record set yet, so it is neither filtered nor sorted. It goes
        // back to its old place, or to the end if the view became shorter: place 5 in a view of 3
        // rows becomes 3.
        const int at = std::clamp(oldCur, 0, int(view.size()));
        view.insert(view.begin() + at, -1);
    }
    rebuildPos();
    if (inserting) {
        cur = int(std::find(view.begin(), view.end(), -1) - view.begin());
    } else if (keep) {
        // If the remembered row is gone or filtered out, the cursor keeps its place number,
        // limited to the last row: place 4 in a view that now has 3 rows becomes 2.
        const int r = rs->rowOfId(keepId);
        cur = r >= 0 && posOf[std::size_t(r)] >= 0 ? posOf[std::size_t(r)] : std::min(oldCur, int(view.size()) - 1);
    } else {
        cur = view.empty() ? -1 : std::clamp(oldCur, 0, int(view.size()) - 1);
    }
    if (view.empty()) {
        cur = -1;
        bofFlag = eofFlag = true;
    } else if (cur < 0) {
        cur = 0;
    }
}

// Expects the place of a real row, not of a pending insert. The filter runs before the view is
// touched, so an exception from the callback changes nothing here.
void DataSet::Private::placeRow(int pos)
{
    const int phys = view[std::size_t(pos)];
    const bool show = passes(phys);
    if (!show || !order.empty()) {
        // The row is taken out before the search because its new key may no longer fit its old
        // place, and the binary search needs the remaining rows to be in order.
        view.erase(view.begin() + pos);
        int at = pos;
        if (show) {
            // Binary search among the others; equal keys keep the row after its equals.
            at = int(
                std::upper_bound(view.begin(), view.end(), phys, [this](int a, int b) { return compareRows(a, b) < 0; })
                - view.begin());
            view.insert(view.begin() + at, phys);
        }
        rebuildPos();
        if (show)
            cur = at;
        else
            cur = view.empty() ? -1 : std::min(pos, int(view.size()) - 1);
        notify(NotifyReset, -1);
        notify(NotifyCurrent, cur);
    } else {
        notify(NotifyRecord, pos);
    }
}

// ======================================================================== DataSet

// ---- Filter and order

void DataSet::setFilter(const QString& text)
{
    if (text == d->filterText)
        return;
    // If the filter is not in force, the text is only stored, and mistakes in it do not show until
    // it is compiled, for instance by setFiltered.
    if (isActive() && d->filteredOn) {
        checkBrowseMode();
        const QString old = d->filterText;
        d->filterText = text;
        try {
            d->compileFilter();
        } catch (...) {
            // The old text is compiled again so that filterText and filterExpr agree before the
            // exception goes on.
            d->filterText = old;
            d->compileFilter();
            throw;
        }
        refresh();
        // A new filter starts at its first row, as the forms read it ("its row gives ...").
        first();
        return;
    }
    d->filterText = text;
}

QString DataSet::filter() const { return d->filterText; }

void DataSet::setFiltered(bool on)
{
    if (on == d->filteredOn)
        return;
    if (isActive()) {
        checkBrowseMode();
        // Compiled before the flag changes, so a refused text leaves the set unfiltered.
        if (on)
            d->compileFilter();
    }
    d->filteredOn = on;
    if (isActive()) {
        refresh();
        first();
    }
}

bool DataSet::filtered() const { return d->filteredOn; }

void DataSet::refresh()
{
    if (!isActive())
        return;
    checkBrowseMode();
    // Raised before the rebuild, because the filter and the order may read calculated fields and
    // should not meet values cached under the earlier generation.
    ++d->calcGen;
    d->invalidateKeys();
    d->rebuildView(true);
    // rebuildView sets these flags only for an empty view, so they are cleared here when there are
    // rows.
    d->bofFlag = d->view.empty();
    d->eofFlag = d->view.empty();
    d->notify(NotifyReset, -1);
    d->notify(NotifyCurrent, d->cur);
}

namespace {

// Only one order is active at a time: the sort text, the index fields or a named index. A refused
// order puts the previous one back.
void applyOrder(DataSet& q, DataSet::Private* d, const QString& sortText, const QString& indexFields,
                const QString& indexName)
{
    // Copies, since set overwrites the members and the catch block needs the old values.
    const QString os = d->sortText, oi = d->indexFields, on = d->indexName;
    const auto set = [&](const QString& st, const QString& fi, const QString& na) {
        d->sortText = st;
        d->indexFields = fi;
        d->indexName = na;
    };
    // Field names cannot be checked against an inactive set, so the setting is stored as it is.
    if (!q.isActive()) {
        set(sortText, indexFields, indexName);
        return;
    }
    q.checkBrowseMode();
    set(sortText, indexFields, indexName);
    try {
        d->compileOrder();
    } catch (...) {
        set(os, oi, on);
        d->compileOrder();
        throw;
    }
    q.refresh();
}

} // namespace

void DataSet::setSort(const QString& sort) { applyOrder(*this, d.get(), sort, {}, {}); }

QString DataSet::sort() const { return d->sortText; }

void DataSet::setIndexFieldNames(const QString& fields) { applyOrder(*this, d.get(), {}, fields.trimmed(), {}); }

QString DataSet::indexFieldNames() const { return d->indexFields; }

void DataSet::addIndex(const QString& name, const QString& fields, const QString& descFields,
                       const QString& caseInsFields)
{
    if (hasIndex(name))
        fail(QStringLiteral("Duplicate index name '%1'").arg(name));
    // The field names are not checked here; compileOrder throws on an unknown one when the index
    // is put to use.
    d->indexes.push_back({name, fields, descFields, caseInsFields});
}

bool DataSet::hasIndex(const QString& name) const
{
    return std::any_of(d->indexes.begin(), d->indexes.end(),
                       [&](const IndexDef& i) { return i.name.compare(name, Qt::CaseInsensitive) == 0; });
}

void DataSet::deleteIndex(const QString& name)
{
    const auto it = std::find_if(d->indexes.begin(), d->indexes.end(),
                                 [&](const IndexDef& i) { return i.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (it == d->indexes.end())
        fail(QStringLiteral("Index '%1' not found").arg(name));
    // An index in use is released first, which puts the rows back in physical order. Otherwise
    // indexName would refer to an index that no longer exists, and the next compileOrder would
    // throw.
    if (!d->indexName.isEmpty() && d->indexName.compare(name, Qt::CaseInsensitive) == 0)
        applyOrder(*this, d.get(), {}, {}, {});
    // Searched again instead of reusing the iterator: applyOrder can refresh the set and run the
    // filter callback, and a change to the list there would invalidate it.
    d->indexes.erase(std::find_if(d->indexes.begin(), d->indexes.end(),
                                  [&](const IndexDef& i) { return i.name.compare(name, Qt::CaseInsensitive) == 0; }));
}

void DataSet::setIndexName(const QString& name)
{
    // An unknown name is refused even while the set is inactive. An empty name is accepted and
    // leaves the set without an order.
    if (!name.isEmpty() && !hasIndex(name))
        fail(QStringLiteral("Index '%1' not found").arg(name));
    applyOrder(*this, d.get(), {}, {}, name);
}

QString DataSet::indexName() const { return d->indexName; }

} // namespace kv

/*
 * Finds a record by the values of one or more key fields, either moving the set to it or reading
 * one field from it. The caller's values become a one-row RecordSet typed like the key fields, so
 * keys and stored rows are compared by the same code. findRow then takes a hash index when the
 * keys are plain data columns matched whole, and otherwise scans the view in order. Its result is
 * a physical row number, which posOf translates into a view position.
 */
#include <climits>
#include <numeric>

#include "kv/data/DataSet.h"
#include "kv/data/TextCompare.h"
#include "kv/rtlcore/Exceptions.h"

#include "DataSet_p.h"
#include "TextKey_p.h"

// Finding rows by key values: the hash indexes on key columns, locate and lookup.

namespace kv {

namespace {

// Drops trailing blanks only, without copying: "ab  " becomes "ab", and a text of blanks becomes
// empty.
std::string_view trimRight(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Does text begin with key, by the letter-case rule asked for?
bool beginsWith(std::string_view text, std::string_view key, bool caseInsensitive)
{
    if (!caseInsensitive)
        return text.substr(0, key.size()) == key;
    // Two offsets are needed because characters that match regardless of case can differ in UTF-8
    // length.
    size_t i = 0, j = 0;
    while (j < key.size()) {
        // The text ended before the key, so it cannot begin with it. An empty key never gets here
        // and matches every text.
        if (i >= text.size())
            return false;
        if (textCharKey(nextUtf8Char(text, i)) != textCharKey(nextUtf8Char(key, j)))
            return false;
    }
    return true;
}

} // namespace

// ======================================================================== Private: search

void DataSet::Private::invalidateKeys()
{
    // The index objects stay in the list; keyIndexFor rebuilds a stale one when it is next wanted.
    for (auto& k : keyIndexes)
        k->invalidate();
}

// Returns null when the index is not built and not yet worth building; the caller then scans.
// Column order counts, so {1, 2} and {2, 1} are separate indexes.
KeyIndex* DataSet::Private::keyIndexFor(const std::vector<int>& cols, bool always)
{
    KeyIndex* index = nullptr;
    for (auto& k : keyIndexes) {
        if (k->columns() == cols)
            index = k.get();
    }
    if (!index) {
        // Stored even if it is not built now, so that later searches on the same columns meet the
        // same object and wantsBuild can turn true.
        keyIndexes.push_back(std::make_unique<KeyIndex>(cols));
        index = keyIndexes.back().get();
    }
    if (!index->isBuilt()) {
        if (!index->wantsBuild() && !always)
            return nullptr;
        index->build(*rs);
    }
    return index;
}

// fieldIdx[i] is compared with column keyCols[i] of row keyRow in keys. Returns the physical row,
// or -1 when nothing matches.
int DataSet::Private::findRow(const std::vector<int>& fieldIdx, const RecordSet& keys, const std::vector<int>& keyCols,
                              int keyRow, LocateOptions options, bool needVisible)
{
    if (!rs)
        return -1;
    const bool ci = options.testFlag(LocateOption::CaseInsensitive);
    const bool partial = options.testFlag(LocateOption::PartialKey);
    std::vector<int> cols;
    bool allData = true;
    for (int f : fieldIdx) {
        const FieldRt& rt = fields[std::size_t(f)];
        if (rt.def.kind != FieldKind::Data)
            allData = false;
        cols.push_back(rt.col);
    }
    auto cellMatches = [&](const RowRef& ref, size_t i) {
        const int f = fieldIdx[i];
        const FieldRt& rt = fields[std::size_t(f)];
        const int kc = keyCols[i];
        const bool kn = keys.isNull(keyRow, kc);
        // Fields that are not stored have no column to read, so their value is worked out for the
        // row and compared as text. Null matches only null.
        if (rt.def.kind != FieldKind::Data) {
            const QVariant v = valueRef(ref, f);
            if (kn || v.isNull())
                return kn && v.isNull();
            const QString a = textRef(ref, f);
            const QString b = keys.textAt(keyRow, kc);
            if (partial)
                return ci ? a.startsWith(b, Qt::CaseInsensitive) : a.startsWith(b);
            return ci ? sameText(QStringView(a), QStringView(b)) : a.trimmed() == b.trimmed();
        }
        const int c = rt.col;
        const bool rn = ref.rs->isNull(ref.row, c);
        // Null equals null and nothing else, so an empty text does not match a null cell.
        if (rn || kn)
            return rn && kn;
        if (isTextLike(rt.def.type)) {
            const std::string_view a = ref.rs->utf8At(ref.row, c);
            const std::string_view b = keys.utf8At(keyRow, kc);
            // Trailing blanks of the key are ignored here: "Sm  " finds "Smith".
            if (partial)
                return beginsWith(a, trimRight(b), ci);
            return ci ? sameText(a, b) : trimRight(a) == trimRight(b);
        }
        // Other types are compared whole, even when a partial match was asked for.
        return compareCells(*ref.rs, ref.row, c, keys, keyRow, kc) == 0;
    };
    auto rowMatches = [&](const RowRef& ref) {
        for (size_t i = 0; i < fieldIdx.size(); ++i) {
            if (!cellMatches(ref, i))
                return false;
        }
        return true;
    };
    // Partial keys cannot use the hash, which covers whole values, and fields that are not stored
    // have no column to index.
    if (allData && !partial) {
        // Hash path: candidates of the key's bucket, the first in view order wins.
        bool sameTypes = true;
        // Equal values must give equal hashes. Where types differ, or decimals have different
        // scales, that is not assured, so the search falls through to the scan.
        for (size_t i = 0; i < cols.size(); ++i) {
            const ColumnInfo& a = rs->column(cols[i]);
            const ColumnInfo& b = keys.column(keyCols[i]);
            // Texts of any kind hash and compare alike, and so do integers of any width.
            const bool alike = a.type == b.type || (isTextLike(a.type) && isTextLike(b.type))
                               || (isIntegerType(a.type) && isIntegerType(b.type));
            if (!alike || (a.type == FieldType::Decimal && a.scale != b.scale))
                sameTypes = false;
        }
        // A search of visible rows alone scans them until its keys are searched again.
        if (KeyIndex* index = sameTypes ? keyIndexFor(cols, !needVisible) : nullptr) {
            const KeyIndex& idx = *index;
            const std::size_t h = KeyIndex::hashRow(keys, keyRow, keyCols);
            int best = -1, bestPos = INT_MAX;
            idx.forEachCandidate(h, [&](int r) {
                // A row number beyond posOf has no known view position and must not be used as an
                // index into it.
                if (r >= int(posOf.size()))
                    return false;
                const int p = posOf[std::size_t(r)];
                if (needVisible && p < 0)
                    return false;
                if (!needVisible && rs->status(r) == RowStatus::Deleted)
                    return false;
                RowRef ref{rs, r, r, false};
                // Equal hashes do not prove equal keys, so each candidate is compared in full.
                if (rowMatches(ref)) {
                    // Rows outside the view rank behind all visible ones, yet below the starting
                    // INT_MAX, so one can still win. Candidates at positions -1, 6 and 3 are each
                    // taken in turn, and the one at 3 stays.
                    const int key = p < 0 ? INT_MAX - 1 : p;
                    if (key < bestPos) {
                        bestPos = key;
                        best = r;
                    }
                }
                // A match does not end the walk, because a later candidate may stand earlier in
                // the view.
                return false;
            });
            // Still -1 when no candidate matched; the scan below is not tried as well.
            return best;
        }
    }
    // Walks in view order, so the first match is the one the user sees first. Negative entries
    // have no physical row to compare.
    for (int p = 0; p < int(view.size()); ++p) {
        const int r = view[std::size_t(p)];
        if (r < 0)
            continue;
        RowRef ref{rs, r, r, false};
        if (rowMatches(ref))
            return r;
    }
    return -1;
}

// ======================================================================== DataSet

// ---- Search

namespace {

// The values as one row of a record set with the key fields' column types.
bool makeKeys(DataSet::Private* d, const std::vector<int>& fieldIdx, const QVariantList& values, RecordSet& keys)
{
    std::vector<ColumnInfo> cols;
    for (int f : fieldIdx) {
        const FieldRt& rt = d->fields[std::size_t(f)];
        ColumnInfo c;
        if (rt.def.kind == FieldKind::Data) {
            // Copies the whole column description, including the decimal scale, so that findRow
            // sees matching types and can use the hash.
            c = d->rs->column(rt.col);
        } else {
            c.name = rt.def.name;
            c.type = rt.def.type;
        }
        cols.push_back(c);
    }
    keys = RecordSet(cols);
    keys.appendRow();
    for (size_t i = 0; i < fieldIdx.size(); ++i) {
        try {
            const QVariant& v = values[qsizetype(i)];
            const FieldType t = cols[i].type;
            // A partial text key keeps its blanks; other texts convert as the column would.
            if (isTextLike(t) && !v.isNull())
                keys.setUtf8(0, int(i), v.toString().toStdString());
            else
                keys.setValue(0, int(i), v);
        } catch (const EConvertError&) {
            // A value that cannot be converted, such as "abc" for an integer key, can match no
            // row. The callers report it as not found rather than as an error.
            return false;
        }
    }
    return true;
}

} // namespace

bool DataSet::locate(const QString& keyFields, const QVariantList& values, LocateOptions options)
{
    d->checkActive();
    // Runs before the search, as a successful locate leaves the current record. lookup does not
    // move and has no such call.
    checkBrowseMode();
    const std::vector<int> fieldIdx = d->fieldList(keyFields);
    if (fieldIdx.empty() || qsizetype(fieldIdx.size()) != values.size())
        fail(QStringLiteral("Locate needs one value per key field"));
    RecordSet keys;
    if (!makeKeys(d.get(), fieldIdx, values, keys))
        return false;
    std::vector<int> keyCols(fieldIdx.size());
    // The key columns were built in the order of fieldIdx, so the mapping is simply 0, 1, 2 and so
    // on.
    std::iota(keyCols.begin(), keyCols.end(), 0);
    // Asking for visible rows only ensures that posOf holds a real position for setCurrent below.
    const int phys = d->findRow(fieldIdx, keys, keyCols, 0, options, true);
    if (phys < 0)
        return false;
    // A found row scrolls, also when it is the current one (forms reload their lines on it).
    d->setCurrent(d->posOf[std::size_t(phys)]);
    // The set now stands on a found record, so neither end flag may remain. A failed search
    // returns earlier and leaves both as they were.
    d->bofFlag = d->eofFlag = false;
    return true;
}

bool DataSet::locate(const QString& keyField, const QVariant& value, LocateOptions options)
{
    return locate(keyField, QVariantList{value}, options);
}

// Reads from the matching row without moving the current record. Text keys are compared without
// regard to case. A null result can mean that no row matched or that the field itself is null.
QVariant DataSet::lookup(const QString& keyFields, const QVariantList& values, const QString& resultField)
{
    d->checkActive();
    const std::vector<int> fieldIdx = d->fieldList(keyFields);
    if (fieldIdx.empty() || qsizetype(fieldIdx.size()) != values.size())
        fail(QStringLiteral("Lookup needs one value per key field"));
    // Resolved before the search, so an unknown result field is an error even when no row would
    // match.
    const int res = d->resolveField(resultField);
    if (res < 0)
        fail(notFound(resultField));
    RecordSet keys;
    if (!makeKeys(d.get(), fieldIdx, values, keys))
        return QVariant();
    std::vector<int> keyCols(fieldIdx.size());
    std::iota(keyCols.begin(), keyCols.end(), 0);
    const int phys = d->findRow(fieldIdx, keys, keyCols, 0, LocateOption::CaseInsensitive, true);
    if (phys < 0)
        return QVariant();
    RowRef ref{d->rs, phys, phys, false};
    // valueRef also handles fields that are not stored, so the result field may be a calculated
    // one.
    return d->valueRef(ref, res);
}

} // namespace kv

/*
 * Finds out whether a document's rows on the server still match what was read here, and brings
 * local rows up to date. The checks read the rows afresh by document number and compare them value
 * by value with the local ones. ReloadWhenChangedElsewhere runs both checks and, on a difference,
 * drops the local edits, lets the caller read again and tells the user. ReadRowAgain only
 * overwrites the current row with the server's values.
 */
#include "kv/framework/document/ChangedElsewhere.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QVariant>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv {

namespace {

// The table a set's rows were read from: that of its key columns, else of its first column with one.
QString baseTableOf(const RecordSet& rs)
{
    QString any;
    for (int c = 0; c < rs.columnCount(); ++c) {
        const ColumnInfo& info = rs.column(c);
        if (info.baseTable.isEmpty())
            continue;
        if (info.key)
            return info.baseTable;
        if (any.isEmpty())
            any = info.baseTable;
    }
    return any;
}

// Null, empty and all-space values count as one and the same, so null equals "  " but differs from
// 0.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const auto blank = [](const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); };
    if (blank(a) || blank(b))
        return blank(a) == blank(b);
    const auto numeric = [](const QVariant& v) {
        const int t = v.typeId();
        return t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Float
               || t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::Bool;
    };
    // Numbers are compared across types and with a tolerance: an integer 3 equals a double 3.0,
    // while 12.50 and 12.51 differ.
    if (numeric(a) && numeric(b))
        return qAbs(a.toDouble() - b.toDouble()) < 0.000001;
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    return a.toString().trimmed() == b.toString().trimmed();
}

// The rows of the document's table as the server holds them now.
RecordSet serverRows(const QString& table, const QString& numberColumn, const QString& number)
{
    DataSet rows;
    OpenServerQuery(QStringLiteral("select * from ") + table + QStringLiteral(" where ") + numberColumn
                        + QLatin1Char('=') + quotedSql(number),
                    QString(), rows);
    return *rows.recordSet();
}

// The row of fresh that has row's (original) key values; -1 when none.
int freshRowOf(const RecordSet& mine, int row, const QString& table, const QString& numberColumn,
               const RecordSet& fresh)
{
    // Pairs of column positions, local first, fresh second. Only key columns of this table count,
    // since a joined table can bring keys of its own.
    std::vector<std::pair<int, int>> keys;
    for (int c = 0; c < mine.columnCount(); ++c) {
        const ColumnInfo& info = mine.column(c);
        const int f = fresh.indexOf(info.name);
        if (info.key && f >= 0 && info.baseTable.compare(table, Qt::CaseInsensitive) == 0)
            keys.emplace_back(c, f);
    }
    if (keys.empty()) {
        // Without key columns, the document number and MXBH identify the row, as far as both sets
        // have them.
        for (const QString& name : {numberColumn, QStringLiteral("MXBH")}) {
            const int c = mine.indexOf(name);
            const int f = fresh.indexOf(name);
            if (c >= 0 && f >= 0)
                keys.emplace_back(c, f);
        }
    }
    // With nothing to match on, only a lone row can be told for certain.
    if (keys.empty())
        return fresh.rowCount() == 1 ? 0 : -1;
    for (int r = 0; r < fresh.rowCount(); ++r) {
        const bool hit = std::all_of(keys.begin(), keys.end(), [&](const auto& k) {
            // The original value is used because the user may have edited a key column since.
            return sameValue(mine.originalValue(row, k.first), fresh.valueAt(r, k.second));
        });
        if (hit)
            return r;
    }
    return -1;
}

} // namespace

bool ChangedElsewhere(const DataSet& set, const QString& number, const QString& numberColumn)
{
    const std::shared_ptr<RecordSet> mine = set.recordSet();
    if (!mine || number.isEmpty())
        return false;
    const QString table = baseTableOf(*mine);
    if (table.isEmpty())
        return false;
    std::vector<int> rows;
    for (int r = 0; r < mine->rowCount(); ++r) {
        const RowStatus status = mine->status(r);
        // Rows of other states are passed over: the comparison needs the values as they were read,
        // and only rows changed or deleted here are at stake.
        if ((status == RowStatus::Modified || status == RowStatus::Deleted) && mine->hasOriginals(r))
            rows.push_back(r);
    }
    if (rows.empty())
        return false;
    const RecordSet fresh = serverRows(table, numberColumn, number);
    for (const int r : rows) {
        const int f = freshRowOf(*mine, r, table, numberColumn, fresh);
        // No match means the row was removed on the server or its key was altered there.
        if (f < 0)
            return true;
        for (int c = 0; c < mine->columnCount(); ++c) {
            const ColumnInfo& info = mine->column(c);
            const int fc = fresh.indexOf(info.name);
            // Columns of joined tables are left out. One with no base table is still compared if
            // the fresh rows have its name.
            if (fc < 0 || (!info.baseTable.isEmpty() && info.baseTable.compare(table, Qt::CaseInsensitive) != 0))
                continue;
            if (!sameValue(mine->originalValue(r, c), fresh.valueAt(f, fc)))
                return true;
        }
    }
    return false;
}

// Compares the current values, not the originals, with the first row the server returns. That
// works only while nothing is edited locally, as an edit would itself count as a difference.
bool CurrentRowChangedElsewhere(const DataSet& set, const QString& number, const QString& numberColumn)
{
    const std::shared_ptr<RecordSet> mine = set.recordSet();
    if (!mine || number.isEmpty() || set.isEmpty())
        return false;
    const int row = mine->rowOfId(set.bookmark().rowId);
    const QString table = baseTableOf(*mine);
    if (row < 0 || table.isEmpty())
        return false;
    const RecordSet fresh = serverRows(table, numberColumn, number);
    // The document no longer exists on the server.
    if (fresh.rowCount() == 0)
        return true;
    for (int c = 0; c < mine->columnCount(); ++c) {
        const ColumnInfo& info = mine->column(c);
        const int f = fresh.indexOf(info.name);
        if (f < 0 || (!info.baseTable.isEmpty() && info.baseTable.compare(table, Qt::CaseInsensitive) != 0))
            continue;
        if (!sameValue(mine->valueAt(row, c), fresh.valueAt(0, f)))
            return true;
    }
    return false;
}

QString ChangedElsewhereText(const QString& number)
{
    return QStringLiteral("单据%1已被其他用户修改，本次保存被取消，已重新读取该单据！").arg(number);
}

bool ReadRowAgain(DataSet& set, const QString& number, const QString& numberColumn)
{
    const std::shared_ptr<RecordSet> rs = set.recordSet();
    if (!rs || set.isEmpty())
        return false;
    const Bookmark at = set.bookmark();
    const int row = rs->rowOfId(at.rowId);
    const QString table = baseTableOf(*rs);
    if (row < 0 || table.isEmpty())
        return false;
    const RecordSet fresh = serverRows(table, numberColumn, number);
    if (fresh.rowCount() == 0)
        return false;
    for (int c = 0; c < rs->columnCount(); ++c) {
        const int f = fresh.indexOf(rs->column(c).name);
        if (f >= 0)
            rs->copyValue(row, c, fresh, 0, f);
    }
    // The bookmark was taken before the refresh, so the cursor can return to the same row
    // afterwards.
    set.refresh();
    if (set.bookmarkValid(at))
        set.gotoBookmark(at);
    return true;
}

bool ReloadWhenChangedElsewhere(DataSet& set, const QString& number, const QString& numberColumn,
                                const std::function<void()>& readAgain)
{
    bool changed = false;
    try {
        // The second check is reached only when the first found nothing and no changes are
        // pending, because it reads current values.
        changed = ChangedElsewhere(set, number, numberColumn)
                  || (!set.pendingChanges() && CurrentRowChangedElsewhere(set, number, numberColumn));
    } catch (const Exception&) {
        // A check that fails counts as no change found, and the local edits stay as they are.
        return false;
    }
    if (!changed)
        return false;
    // The open row edit is given up first, then the changes already posted to the set. The message
    // comes last because it says the document has been read again.
    if (set.isEditing())
        set.cancel();
    set.cancelChanges();
    if (readAgain)
        readAgain();
    messageDlg(ChangedElsewhereText(number), MessageKind::Error);
    return true;
}

} // namespace kv

/*
 * Writes the pending row changes of a record set into one SQLite table within a single
 * transaction. The entry point at the end builds an Applier, whose constructor settles the table,
 * the writable columns and the key columns before a row is touched. Its run then takes deletes,
 * updates and inserts in three passes. For a row it composes the SQL text from the row's shape,
 * fetches the prepared statement for that text, binds values by parameter number, executes and
 * checks how many rows were hit. Updates and deletes also carry conditions on values as they were
 * read, so a row changed meanwhile raises an exception before the commit.
 */
#include "kv/appbase/ChangeApplier.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/SqlHelpers.h"
#include "kv/data/DateTimeText.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"

namespace appbase {

namespace {

// Pairs a position in the record set with a schema name. Both sides of later name comparisons come
// from the schema, so a plain == is enough there.
struct BoundColumn {
    int rsColumn;     // column of the record set
    QString dbColumn; // its column in the table, as the schema spells it
};

// A column selected under an alias is written to the column it came from; without that information
// its own name has to match.
QString baseColumnName(const kv::ColumnInfo& c) { return c.baseColumn.isEmpty() ? c.name : c.baseColumn; }

QString dateTimeText(qint64 ms) { return kv::formatDateTimeText(ms, kv::DateTextForm::Full); }

// The state flags of a document's row: a change read before another workstation set or cleared one
// of them is refused.
bool isStateFlag(const QString& column)
{
    // A column with one of these names is compared on update and delete even if the row did not
    // change it, and by set or not set instead of by exact value.
    static const QStringList flags = {
        QStringLiteral("Checked"), QStringLiteral("ReChecked"), QStringLiteral("Executed"), QStringLiteral("Stop"),
        QStringLiteral("Stoped"),  QStringLiteral("Acception"), QStringLiteral("Send"),     QStringLiteral("NoticeEnd"),
        QStringLiteral("RKEnd"),   QStringLiteral("JiZhang")};
    return flags.contains(column, Qt::CaseInsensitive);
}

// "column still holds the bound value": numbers within rounding, date-times by their instant, texts
// with NULL as empty.
QString holds(const QString& column, kv::FieldType type, int index)
{
    // A numbered parameter may stand several times in the condition while being bound once; index
    // 5 gives "?5".
    const QString mark = QStringLiteral("?") + QString::number(index);
    switch (type) {
    case kv::FieldType::Float:
    case kv::FieldType::Decimal:
    // IS covers NULL on both sides, where the subtraction would yield NULL. A stored 12.5 matches
    // a bound 12.5000004, but not 12.50001.
    case kv::FieldType::Currency: return QStringLiteral("(%1 IS %2 OR abs(%1 - %2) < 0.000001)").arg(column, mark);
    case kv::FieldType::DateTime:
        // Comparing through julianday lets two spellings of one moment match, such as a bare date
        // and the same date with 00:00:00.
        return QStringLiteral("(%1 IS %2 OR julianday(%1) IS julianday(%2))").arg(column, mark);
    case kv::FieldType::String:
    case kv::FieldType::WideString:
    case kv::FieldType::Memo:
        // An empty text and NULL read alike.
        return QStringLiteral("(%1 IS %2 OR (COALESCE(%1, '') = '' AND COALESCE(%2, '') = ''))").arg(column, mark);
    default: break;
    }
    // Integers, booleans and blobs must match exactly; IS instead of = makes NULL equal to NULL.
    return QStringLiteral("%1 IS %2").arg(column, mark);
}

// "the flag column is set as the bound value is": '1' set, anything else (NULL, '', '0') not.
QString flagHolds(const QString& column, int index)
{
    // Both sides are reduced to 1 or 0 before they are compared. Stored NULL against a bound '0'
    // gives 0 = 0 and holds; stored '1' against '0' gives 1 = 0 and fails.
    return QStringLiteral("((TRIM(COALESCE(%1, '')) = '1') = (TRIM(COALESCE(?%2, '')) = '1'))")
        .arg(column, QString::number(index));
}

// Binds the current or the original value of one cell.
void bindCell(Statement& st, int index, const kv::RecordSet& rs, int row, int col, bool original)
{
    sqlite3_stmt* s = st.get();
    // NULL is settled before the type is looked at, so the branches below read cells that have a
    // value.
    if (original ? rs.originalIsNull(row, col) : rs.isNull(row, col)) {
        sqlite3_bind_null(s, index);
        return;
    }
    const auto type = rs.column(col).type;
    switch (type) {
    case kv::FieldType::String:
    case kv::FieldType::WideString:
    case kv::FieldType::Memo: {
        const std::string_view v = original ? rs.originalUtf8(row, col) : rs.utf8At(row, col);
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the view need not outlive this call.
        sqlite3_bind_text(s, index, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return;
    }
    case kv::FieldType::Blob: {
        const std::string_view v = original ? rs.originalUtf8(row, col) : rs.utf8At(row, col);
        sqlite3_bind_blob(s, index, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return;
    }
    case kv::FieldType::Int16:
    case kv::FieldType::Int32:
    case kv::FieldType::Int64:
        sqlite3_bind_int64(s, index, original ? rs.originalInt64(row, col) : rs.int64At(row, col));
        return;
    case kv::FieldType::Boolean:
        // Whatever nonzero number the cell holds is stored as 1.
        sqlite3_bind_int(s, index, (original ? rs.originalInt64(row, col) : rs.int64At(row, col)) != 0 ? 1 : 0);
        return;
    case kv::FieldType::Float:
    case kv::FieldType::Decimal:
    case kv::FieldType::Currency:
        // Decimal and currency values pass through double here, which is why their comparison
        // allows a small difference.
        sqlite3_bind_double(s, index, original ? rs.originalDouble(row, col) : rs.doubleAt(row, col));
        return;
    case kv::FieldType::DateTime: {
        const QByteArray v = dateTimeText(original ? rs.originalInt64(row, col) : rs.int64At(row, col)).toUtf8();
        // The byte array dies at the end of this block, before the statement runs, so SQLite has
        // to copy it.
        sqlite3_bind_text(s, index, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return;
    }
    }
    sqlite3_bind_null(s, index);
}

// A table named by the caller wins. Otherwise the first pass takes the table of the first key
// column that names one, and the second pass looks at all columns and refuses a mix of tables. The
// result has the spelling that the schema lookup returns.
QString resolveTable(sqlite3* db, const kv::RecordSet& rs, const ApplyTarget& target)
{
    QString wanted = target.table.trimmed();
    if (wanted.isEmpty()) {
        // The table of the (first) key column; without key information, the one base table of the columns.
        for (int pass = 0; pass < 2 && wanted.isEmpty(); ++pass) {
            for (int c = 0; c < rs.columnCount(); ++c) {
                const auto& info = rs.column(c);
                if (info.baseTable.isEmpty() || (pass == 0 && !info.key))
                    continue;
                if (wanted.isEmpty())
                    wanted = info.baseTable;
                else if (pass == 1 && wanted.compare(info.baseTable, Qt::CaseInsensitive) != 0)
                    throw kv::Exception(QStringLiteral("the record set's columns come from more than one table"));
            }
        }
    }
    if (wanted.isEmpty())
        throw kv::Exception(QStringLiteral("the record set names no base table"));
    const QString table = tableName(db, wanted);
    if (table.isEmpty())
        throw kv::Exception(QStringLiteral("no table %1").arg(wanted));
    return table;
}

// Serves one record set: construct, then run. The record set is held by reference and must outlive
// the object. Guards and change lists point into m_columns, so that vector must not grow or shrink
// once the constructor is done.
class Applier {
public:
    Applier(sqlite3* db, const kv::RecordSet& rs, const ApplyTarget& target) : m_db(db), m_rs(rs)
    {
        m_table = resolveTable(db, rs, target);
        const auto schema = tableColumns(db, m_table);
        // A column without a base table is taken as belonging to the target only if the caller
        // named the table. Columns of another table, as a join brings them, are skipped.
        const bool named = !target.table.trimmed().isEmpty();
        for (int c = 0; c < rs.columnCount(); ++c) {
            const auto& info = rs.column(c);
            const bool ours =
                info.baseTable.isEmpty() ? named : info.baseTable.compare(m_table, Qt::CaseInsensitive) == 0;
            if (!ours)
                continue;
            const QString dbName = findColumn(schema, baseColumnName(info));
            // A column that claims this table but is not in it is an error; one that claims no
            // table may be a calculated one and is left out.
            if (dbName.isEmpty()) {
                if (!info.baseTable.isEmpty())
                    throw kv::Exception(QStringLiteral("no column %1 in %2").arg(baseColumnName(info), m_table));
                continue;
            }
            // A column selected twice is written once, from its first occurrence.
            const bool seen = std::any_of(m_columns.begin(), m_columns.end(),
                                          [&](const BoundColumn& b) { return b.dbColumn == dbName; });
            if (!seen)
                m_columns.push_back({c, dbName});
        }
        // Keys come last because they are looked up among the columns collected above.
        resolveKeys(schema, target);
    }

    // The order of the passes frees key values before they are reused: if a row with key 5 is
    // deleted and a new one with key 5 added, inserting first would collide with the old row.
    // Updates precede inserts for the same reason, as an update can move a row off its key.
    ApplyCounts run()
    {
        ApplyCounts counts;
        WriteTransaction tx(m_db);
        for (int row = 0; row < m_rs.rowCount(); ++row) {
            if (m_rs.status(row) == kv::RowStatus::Deleted) {
                deleteRow(row);
                ++counts.deleted;
            }
        }
        for (int row = 0; row < m_rs.rowCount(); ++row) {
            // A modified row whose changes all lie in columns outside this table is not counted.
            if (m_rs.status(row) == kv::RowStatus::Modified && updateRow(row))
                ++counts.updated;
        }
        for (int row = 0; row < m_rs.rowCount(); ++row) {
            if (m_rs.status(row) == kv::RowStatus::Inserted) {
                insertRow(row);
                ++counts.inserted;
            }
        }
        // Reached after the last row succeeded; an exception from an earlier row skips it.
        tx.commit();
        return counts;
    }

private:
    // Keys are chosen in this order: the caller's names, the columns the record set marks as key,
    // the table's primary key. Blank names are ignored and repeated ones dropped, so "ID" and ""
    // give a one-column key.
    void resolveKeys(const std::vector<SchemaColumn>& schema, const ApplyTarget& target)
    {
        auto bound = [&](const QString& dbName) -> const BoundColumn* {
            for (const auto& b : m_columns) {
                if (b.dbColumn == dbName)
                    return &b;
            }
            return nullptr;
        };
        QStringList names;
        for (const auto& k : target.keys) {
            if (!k.trimmed().isEmpty() && !names.contains(k.trimmed(), Qt::CaseInsensitive))
                names << k.trimmed();
        }
        if (names.isEmpty()) {
            for (const auto& b : m_columns) {
                if (m_rs.column(b.rsColumn).key)
                    names << b.dbColumn;
            }
        }
        std::vector<SchemaColumn> pk;
        for (const auto& c : schema) {
            if (c.keyPosition > 0)
                pk.push_back(c);
        }
        // Schema order need not be key order, so the columns are sorted by their place in the key.
        std::sort(pk.begin(), pk.end(), [](const auto& a, const auto& b) { return a.keyPosition < b.keyPosition; });
        QStringList primary;
        for (const auto& c : pk)
            primary << c.name;
        if (names.isEmpty())
            names = primary;
        else if (target.wholePrimaryKey && primary.size() > names.size()) {
            // With a primary key of A, B, C and the names A and B, all three are used if the
            // record set carries C. If a name lies outside the primary key or a part is not
            // carried, the names stay as given, and a condition that then hits several rows is
            // refused after execution.
            const bool inside = std::all_of(names.begin(), names.end(),
                                            [&](const QString& n) { return primary.contains(n, Qt::CaseInsensitive); });
            const bool carried =
                std::all_of(primary.begin(), primary.end(), [&](const QString& n) { return bound(n) != nullptr; });
            if (inside && carried)
                names = primary;
        }
        if (names.isEmpty())
            throw kv::Exception(QStringLiteral("no key for %1").arg(m_table));
        for (const auto& n : names) {
            const QString dbName = findColumn(schema, n);
            const BoundColumn* b = dbName.isEmpty() ? nullptr : bound(dbName);
            // A key column needs a value to bind, so it must exist both in the table and in the
            // record set.
            if (!b)
                throw kv::Exception(QStringLiteral("the record set lacks the key column %1 of %2").arg(n, m_table));
            m_keys.push_back(*b);
        }
    }

    // Two keys A and B with firstIndex 4 give "A IS ?4 AND B IS ?5". IS also finds a row whose key
    // part is NULL, which = would not. bindKeys must be given the same firstIndex.
    QString keyCondition(int firstIndex) const
    {
        QStringList parts;
        for (size_t i = 0; i < m_keys.size(); ++i)
            parts
                << QStringLiteral("%1 IS ?%2").arg(quoteName(m_keys[i].dbColumn), QString::number(firstIndex + int(i)));
        return parts.join(QLatin1String(" AND "));
    }

    // For a row whose key was edited, the original value finds the stored row while the SET list
    // writes the new one.
    void bindKeys(Statement& st, int row, int firstIndex, bool original)
    {
        for (size_t i = 0; i < m_keys.size(); ++i)
            bindCell(st, firstIndex + int(i), m_rs, row, m_keys[i].rsColumn, original && m_rs.hasOriginals(row));
    }

    void expectOneRow(int row, const char* what)
    {
        // sqlite3_changes reports the most recent change on the connection, so this check has to
        // follow execute directly.
        const int n = sqlite3_changes(m_db);
        if (n != 1)
            throw kv::Exception(
                QStringLiteral("%1 of row %2 in %3 hit %4 rows")
                    .arg(QString::fromLatin1(what), QString::number(row + 1), m_table, QString::number(n)));
    }

    // The columns a change of the row must find as the window read them: the changed ones (or
    // already holding the new value) and the state flags. Keys are matched by the key condition.
    struct Guard {
        // Points into m_columns of the Applier.
        const BoundColumn* column;
        bool alsoNew; // the new value is as good: the change is made already
        bool flag;    // a state flag: set ('1') or not, whatever else it holds
    };

    // Example: a row with Price changed from 10 to 12 and Checked untouched gets two guards. Price
    // may hold 10 or 12; Checked must be set or unset as it was read. A delete compares the flags
    // alone, and a row without originals has nothing to compare, so its key decides.
    std::vector<Guard> guards(int row, bool deleting) const
    {
        std::vector<Guard> out;
        if (!m_rs.hasOriginals(row))
            return out;
        for (const auto& b : m_columns) {
            const bool key = std::any_of(m_keys.begin(), m_keys.end(),
                                         [&](const BoundColumn& k) { return k.dbColumn == b.dbColumn; });
            if (key)
                continue;
            const bool changed = !deleting && m_rs.cellChanged(row, b.rsColumn);
            const bool flag = isStateFlag(b.dbColumn);
            // A value never read (NULL, as a new row left it to the table's default) is not compared.
            if (flag || (changed && !m_rs.originalIsNull(row, b.rsColumn)))
                out.push_back({&b, changed, flag});
        }
        return out;
    }

    // The guards' condition from firstIndex on, and its binding.
    QString guardCondition(const std::vector<Guard>& gs, int firstIndex) const
    {
        QStringList parts;
        int index = firstIndex;
        for (const auto& g : gs) {
            const QString column = quoteName(g.column->dbColumn);
            const auto type = m_rs.column(g.column->rsColumn).type;
            const auto test = [&](int i) { return g.flag ? flagHolds(column, i) : holds(column, type, i); };
            QString part = test(index++);
            if (g.alsoNew)
                part = QStringLiteral("(%1 OR %2)").arg(part, test(index++));
            parts << part;
        }
        return parts.isEmpty() ? QString() : QStringLiteral(" AND ") + parts.join(QLatin1String(" AND "));
    }

    // Walks the guards in the same order and with the same alsoNew step as guardCondition; a
    // change to one needs the same change in the other, or values land on the wrong parameters.
    void bindGuards(Statement& st, int row, const std::vector<Guard>& gs, int firstIndex)
    {
        int index = firstIndex;
        for (const auto& g : gs) {
            bindCell(st, index++, m_rs, row, g.column->rsColumn, true);
            if (g.alsoNew)
                bindCell(st, index++, m_rs, row, g.column->rsColumn, false);
        }
    }

    // A guarded change that hit no row: the row is gone or another workstation changed it since it
    // was read. The whole change log is refused, naming the document.
    void expectUnchanged(int row, const char* what)
    {
        const int n = sqlite3_changes(m_db);
        if (n == 1)
            return;
        // Several hits mean the key is not unique, not that someone else changed the row;
        // expectOneRow throws with the count.
        if (n > 1)
            expectOneRow(row, what);
        QStringList key;
        const BoundColumn* number = nullptr;
        for (const auto& b : m_columns) {
            if (b.dbColumn.compare(QLatin1String("DJBH"), Qt::CaseInsensitive) == 0)
                number = &b;
        }
        // The DJBH value leads the message, followed by the remaining keys, for example "A12/3";
        // if DJBH is itself a key it is not repeated.
        if (number)
            key << originalText(row, number->rsColumn);
        for (const auto& k : m_keys) {
            if (!number || k.dbColumn != number->dbColumn)
                key << originalText(row, k.rsColumn);
        }
        throw kv::Exception(QStringLiteral("%1 %2 of %3: the row was changed or deleted by another workstation since "
                                           "it was read; nothing of this change log is saved")
                                .arg(QString::fromLatin1(what), key.join(QLatin1Char('/')), m_table));
    }

    QString originalText(int row, int col) const
    {
        if (!m_rs.hasOriginals(row))
            return m_rs.textAt(row, col).trimmed();
        return m_rs.originalValue(row, col).toString().trimmed();
    }

    void deleteRow(int row)
    {
        const auto gs = guards(row, true);
        // Keys occupy parameters 1 to n, so with two keys the guards start at 3.
        const int guardStart = int(m_keys.size()) + 1;
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2%3")
                                .arg(quoteName(m_table), keyCondition(1), guardCondition(gs, guardStart));
        Statement& st = prepared(sql);
        bindKeys(st, row, 1, true);
        bindGuards(st, row, gs, guardStart);
        st.execute();
        expectUnchanged(row, "delete");
    }

    // False when nothing of this table changed in the row.
    bool updateRow(int row)
    {
        std::vector<const BoundColumn*> changed;
        for (const auto& b : m_columns) {
            // Without originals there is no telling what changed, so all the columns are written.
            if (!m_rs.hasOriginals(row) || m_rs.cellChanged(row, b.rsColumn))
                changed.push_back(&b);
        }
        if (changed.empty())
            return false;
        QStringList sets;
        for (size_t i = 0; i < changed.size(); ++i)
            sets << QStringLiteral("%1 = ?%2").arg(quoteName(changed[i]->dbColumn), QString::number(i + 1));
        // The statement numbers its parameters as new values, keys, guards. With two changed
        // columns and one key the SET list uses ?1 and ?2, the key ?3, and guards start at ?4.
        const int keyStart = int(changed.size()) + 1;
        const auto gs = guards(row, false);
        const int guardStart = keyStart + int(m_keys.size());
        // This form of arg replaces all places in one pass, so a percent sign inside a column name
        // is not taken for a placeholder.
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3%4")
                                .arg(quoteName(m_table), sets.join(QLatin1String(", ")), keyCondition(keyStart),
                                     guardCondition(gs, guardStart));
        Statement& st = prepared(sql);
        for (size_t i = 0; i < changed.size(); ++i)
            bindCell(st, int(i) + 1, m_rs, row, changed[i]->rsColumn, false);
        bindKeys(st, row, keyStart, true);
        bindGuards(st, row, gs, guardStart);
        st.execute();
        expectUnchanged(row, "update");
        return true;
    }

    void insertRow(int row)
    {
        // NULL cells are left out, so the table's defaults and integer row keys apply.
        std::vector<const BoundColumn*> given;
        for (const auto& b : m_columns) {
            if (!m_rs.isNull(row, b.rsColumn))
                given.push_back(&b);
        }
        QString sql;
        // SQLite does not accept an empty column list, so a row of nothing but NULLs needs this
        // separate form.
        if (given.empty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(m_table));
        } else {
            QStringList names, marks;
            for (size_t i = 0; i < given.size(); ++i) {
                names << quoteName(given[i]->dbColumn);
                // Numbers follow the columns given, not the table: with the second of three cells
                // NULL, the others get ?1 and ?2.
                marks << QStringLiteral("?%1").arg(i + 1);
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteName(m_table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        }
        Statement& st = prepared(sql);
        for (size_t i = 0; i < given.size(); ++i)
            bindCell(st, int(i) + 1, m_rs, row, given[i]->rsColumn, false);
        st.execute();
        expectOneRow(row, "insert");
    }

    // Rows of one shape share their statement: prepared once, reset for each row.
    Statement& prepared(const QString& sql)
    {
        // The SQL text itself is the lookup key, so two updates of the same columns with the same
        // guards share one statement. Callers bind all its parameters afresh, so no value of the
        // previous row remains in use.
        auto it = m_statements.find(sql);
        if (it == m_statements.end())
            it = m_statements.emplace(sql, std::make_unique<Statement>(m_db, sql.toUtf8().toStdString())).first;
        it->second->reset();
        return *it->second;
    }

    sqlite3* m_db;
    std::map<QString, std::unique_ptr<Statement>> m_statements;
    const kv::RecordSet& m_rs;
    QString m_table;
    std::vector<BoundColumn> m_columns;
    std::vector<BoundColumn> m_keys;
};

} // namespace

ApplyCounts applyChanges(sqlite3* db, const kv::RecordSet& rs, const ApplyTarget& target)
{
    // Returns zero counts before the table is resolved, so an unchanged record set passes even if
    // it names no table.
    if (!rs.pendingChanges())
        return {};
    Applier applier(db, rs, target);
    return applier.run();
}

} // namespace appbase

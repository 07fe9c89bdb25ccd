/*
 * Puts SQLite's C interface behind scoped objects and builds the SQL fragments the procedures
 * share. A Statement is prepared, bound and stepped, and a failure in any of these leaves as an
 * exception, so callers check no return codes. WriteTransaction runs its own control statements
 * through the same class but rolls back without throwing. The schema lookups turn a caller's name
 * into the stored spelling, which is then quoted into a statement's text, while values are bound.
 * The remaining functions mostly return SQL text for a caller to embed, so their aliases and
 * leading commas must fit the surrounding query.
 */
#include "kv/appbase/SqlHelpers.h"

#include <sqlite3.h>

#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"
#include "kv/tsql/Translator.h"

namespace appbase {

namespace {

[[noreturn]] void fail(sqlite3* db, const char* what)
{
    // The message belongs to the latest call on the connection, so nothing else may run on db
    // between the failing call and this one.
    throw kv::Exception(QStringLiteral("%1: %2").arg(QString::fromUtf8(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

} // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : m_db(db)
{
    // No tail pointer is passed, so only the first statement of the text is compiled. When this
    // throws, the destructor does not run, but SQLite has left m_stmt null and there is nothing to
    // finalize.
    if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
        fail(db, "prepare");
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::bindText(int index, std::string_view utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the QString overload depends on it, as
    // its buffer is gone when it returns. Indexes start at 1.
    if (sqlite3_bind_text(m_stmt, index, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail(m_db, "bind");
}

void Statement::bindText(int index, const QString& text)
{
    // A null QString arrives as empty text, not as SQL NULL; bindNull is the way to bind that.
    const QByteArray utf8 = text.toUtf8();
    bindText(index, std::string_view(utf8.constData(), size_t(utf8.size())));
}

void Statement::bindInt64(int index, qint64 v)
{
    if (sqlite3_bind_int64(m_stmt, index, v) != SQLITE_OK)
        fail(m_db, "bind");
}

void Statement::bindNull(int index)
{
    if (sqlite3_bind_null(m_stmt, index) != SQLITE_OK)
        fail(m_db, "bind");
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Whatever is neither a row nor the end throws, a busy database included, so false means the
    // statement ran to completion.
    fail(m_db, "step");
}

void Statement::execute()
{
    while (step()) {
    }
}

void Statement::reset()
{
    // The result is ignored because it only repeats an error step() has already thrown. A reset
    // keeps the bindings, hence the separate clear, after which an unbound parameter reads as
    // NULL.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

QString Statement::textColumn(int col) const
{
    // The text is fetched before its length: that call may convert the value to UTF-8, and the
    // byte count must be that of the converted form. NULL comes back as a null QString, which
    // isEmpty() cannot tell from ''.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, col)) : QString();
}

qint64 Statement::intColumn(int col) const { return sqlite3_column_int64(m_stmt, col); }

// Ask this before textColumn or intColumn on the same column, since SQLite leaves the type
// undefined after a conversion.
bool Statement::nullColumn(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }

void executeSql(sqlite3* db, std::string_view sql)
{
    Statement st(db, sql);
    st.execute();
}

// Autocommit is off exactly while a transaction is open, which decides m_nested; m_turn is built
// from it, so m_nested must stay declared first. The turn is taken before BEGIN runs.
WriteTransaction::WriteTransaction(sqlite3* db) : m_db(db), m_nested(sqlite3_get_autocommit(db) == 0), m_turn(!m_nested)
{
    // IMMEDIATE takes the write lock up front, so two writers never deadlock on an upgrade.
    executeSql(db, m_nested ? "SAVEPOINT kv_write" : "BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction()
{
    if (m_done)
        return;
    if (m_nested) {
        // ROLLBACK TO undoes the changes but keeps the savepoint open, so RELEASE must follow.
        // Plain sqlite3_exec is used because a destructor must not throw.
        sqlite3_exec(m_db, "ROLLBACK TO kv_write; RELEASE kv_write", nullptr, nullptr, nullptr);
    } else if (sqlite3_get_autocommit(m_db) == 0) {
        // Some errors make SQLite roll back by itself; autocommit is then on again and there is
        // nothing left to undo.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void WriteTransaction::commit()
{
    // If this throws, m_done stays false and the destructor rolls back. A released savepoint is
    // not yet durable: the outer transaction can still undo it.
    executeSql(m_db, m_nested ? "RELEASE kv_write" : "COMMIT");
    m_done = true;
    m_turn.release();
}

QString tableName(sqlite3* db, const QString& name, bool viewsToo)
{
    Statement st(db, viewsToo
                         ? "SELECT name FROM sqlite_schema WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE"
                         : "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    st.bindText(1, name.trimmed());
    return st.step() ? st.textColumn(0) : QString();
}

std::vector<SchemaColumn> tableColumns(sqlite3* db, const QString& table)
{
    std::vector<SchemaColumn> out;
    Statement st(db, "SELECT name, pk FROM pragma_table_info(?1)");
    st.bindText(1, table);
    while (st.step())
        out.push_back({st.textColumn(0), int(st.intColumn(1))});
    return out;
}

QString findColumn(const std::vector<SchemaColumn>& columns, const QString& name)
{
    const QString wanted = name.trimmed();
    for (const auto& c : columns) {
        if (c.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return c.name;
    }
    return {};
}

QString quoteName(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString sqlLiteral(const QString& text) { return QString::fromStdString(tsql::quoteString(text.toStdString())); }

QString sizePositionSum(const QString& position, const QString& quantity, int at)
{
    return QStringLiteral("SUM(CASE WHEN %1 = %2 THEN %3 ELSE 0 END)").arg(position).arg(at).arg(quantity);
}

QString summedPrice(const QString& amount, const QString& quantity, const QString& price)
{
    // The factor 1.0 forces real division: 7 over 2 gives 3.5, not 3. A sale of 2 and a return of
    // -2 sum to 0 and take the average instead.
    return QStringLiteral(
               "round(CASE WHEN SUM(COALESCE(%2, 0)) <> 0 THEN 1.0 * SUM(COALESCE(%1, 0)) / SUM(COALESCE(%2, 0)) "
               "ELSE AVG(%3) END, 2)")
        .arg(amount, quantity, price);
}

std::vector<SummedPriceColumn> summedPrices()
{
    return {{QStringLiteral("BZJ"), QStringLiteral("v.BZJE"), QStringLiteral("v.SL")},
            {QStringLiteral("DJ"), QStringLiteral("v.JE"), QStringLiteral("v.SL")},
            {QStringLiteral("ZK"), QStringLiteral("v.JE"), QStringLiteral("v.BZJE")}};
}

QString areaLevels(sqlite3* db, int& deepest)
{
    // Levels are counted by their semicolons: 'A;AB;' has length 5, 3 without them, so 2 levels.
    Statement depth(db, "SELECT COALESCE(MAX(LENGTH(UpCode) - LENGTH(REPLACE(UpCode, ';', ''))), 0) FROM VW_Area1");
    deepest = depth.step() ? int(depth.intColumn(0)) : 0;
    if (deepest <= 0)
        return {};
    QStringList names;
    for (int i = 1; i <= deepest; ++i)
        names << QStringLiteral("MAX(CASE WHEN lv.n = %1 THEN x.QYMC END) AS QYMC%1").arg(i);
    // Each recursion cuts one code off the path: 'A;AB;' gives (1, 'A'), then (2, 'AB'), and stops
    // when no semicolon is left. The starting row, n = 0 with a NULL code, matches no name but
    // keeps a warehouse without an area in the result, its names all NULL.
    return QStringLiteral("WITH RECURSIVE lv(StorageID, rest, n, code) AS (SELECT s.StorageID, COALESCE(a.UpCode, ''), "
                          "0, NULL FROM StorageList s LEFT JOIN VW_Area1 a ON a.QYDM = s.QYDM UNION ALL SELECT "
                          "StorageID, substr(rest, instr(rest, ';') + 1), n + 1, substr(rest, 1, instr(rest, ';') - 1) "
                          "FROM lv WHERE instr(rest, ';') > 0) SELECT lv.StorageID, %1 FROM lv LEFT JOIN VW_Area1 x "
                          "ON x.QYDM = lv.code GROUP BY lv.StorageID")
        .arg(names.join(QStringLiteral(", ")));
}

AreaLevelJoin areaLevelJoin(sqlite3* db, const QString& warehouseColumn)
{
    int deepest = 0;
    const QString areas = areaLevels(db, deepest);
    AreaLevelJoin out;
    for (int i = 1; i <= deepest; ++i)
        out.columns += QStringLiteral(", ar.QYMC%1").arg(i);
    // The left join keeps rows whose warehouse is unknown or NULL.
    if (!areas.isEmpty())
        out.join = QStringLiteral(" LEFT JOIN (%1) ar ON ar.StorageID = %2").arg(areas, warehouseColumn);
    return out;
}

QString filteredRows(const QString& view, const QString& condition, const QString& alias)
{
    QString text = QStringLiteral("SELECT * FROM ") + view + QStringLiteral(" WHERE 1=1");
    QString c = condition.trimmed();
    if (c.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
        c = c.mid(4);
    if (!c.isEmpty())
        text += QStringLiteral(" and (") + c + QLatin1Char(')');
    const QByteArray utf8 = text.toUtf8();
    QString sql = tsql::translate(std::string_view(utf8.constData(), size_t(utf8.size()))).trimmed();
    // The text becomes a subquery, where a closing semicolon would be a syntax error.
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return QLatin1Char('(') + sql + QStringLiteral(") ") + alias;
}

QString dayOf(sqlite3* db, const QString& procedure, const QString& text)
{
    Statement st(db, "SELECT tsql_date(?1)");
    st.bindText(1, text);
    // The NULL test comes before the text is read, as nullColumn requires.
    if (!st.step() || st.nullColumn(0) || st.textColumn(0).isEmpty())
        throw kv::Exception(QStringLiteral("%1: %2 is no date").arg(procedure, text));
    return st.textColumn(0).left(10);
}

} // namespace appbase

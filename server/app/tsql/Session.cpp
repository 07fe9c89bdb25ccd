#include "kv/tsql/Session.h"

#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include <sqlite3.h>

#include <QDir>

#include "kv/data/SqlTypes.h"
#include "kv/tsql/Translator.h"
#include "kv/tsql/WriteQueue.h"

namespace tsql {

TranslateError::~TranslateError() = default;
ResultSink::~ResultSink() = default;

void ResultSink::statementRowsTyped(sqlite3_stmt* stmt, const std::vector<std::optional<TypeHint>>& hints)
{
    std::vector<std::optional<kv::FieldType>> types;
    types.reserve(hints.size());
    for (const auto& h : hints)
        types.push_back(h ? std::optional<kv::FieldType>(h->type) : std::nullopt);
    statementRows(stmt, types);
}

namespace {

struct Registration {
    Procedure procedure;
    ProcedureAccess access;
    QString name;  // as registered
    QString place; // file:line of the registration
};

struct Registry {
    std::mutex mutex;
    std::map<QString, Registration> procedures; // key in lower case
    QStringList clashes;
};

Registry& registry()
{
    static Registry r;
    return r;
}

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// The statement a failure names: the client and the log get its start only, however long it is.
constexpr qsizetype EchoedSqlChars = 2000;

QString failureText(const QString& message, const std::string& sql)
{
    QString text = QString::fromStdString(sql);
    if (text.size() > EchoedSqlChars) {
        text.truncate(text.at(EchoedSqlChars - 1).isHighSurrogate() ? EchoedSqlChars - 1 : EchoedSqlChars);
        text += QStringLiteral("...");
    }
    return QStringLiteral("%1 (in: %2)").arg(message, text);
}

[[noreturn]] void sqlFailure(sqlite3* db, const std::string& sql)
{
    throw kv::Exception(failureText(QString::fromUtf8(sqlite3_errmsg(db)), sql));
}

StmtPtr prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, &tail) != SQLITE_OK)
        sqlFailure(db, sql);
    return StmtPtr(raw);
}

// Whether the steps may change data: the translator takes every EXEC for a writer; the registry
// knows better.
bool writes(const std::vector<Step>& steps)
{
    for (const auto& step : steps) {
        switch (step.kind) {
        case Step::Kind::Sql:
            if (step.writes)
                return true;
            break;
        case Step::Kind::Exec:
            if (procedureAccess(step.procedure) == ProcedureAccess::Writes)
                return true;
            break;
        case Step::Kind::If:
            if (writes(step.thenSteps) || writes(step.elseSteps))
                return true;
            break;
        }
    }
    return false;
}

// Passes on only the first result of a text; later ones are run and dropped.
class FirstResult : public ResultSink {
public:
    explicit FirstResult(ResultSink* target) : m_target(target) {}
    bool wanted() const { return m_target && !m_delivered; }
    void statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>& hints) override
    {
        if (!wanted())
            return;
        m_delivered = true;
        m_target->statementRows(stmt, hints);
    }
    void statementRowsTyped(sqlite3_stmt* stmt, const TypeHints& hints) override
    {
        if (!wanted())
            return;
        m_delivered = true;
        m_target->statementRowsTyped(stmt, hints);
    }
    void recordSetRows(const kv::RecordSet& rs) override
    {
        if (!wanted())
            return;
        m_delivered = true;
        m_target->recordSetRows(rs);
    }

private:
    ResultSink* m_target;
    bool m_delivered = false;
};

} // namespace

QString RegistrationPlace::text() const
{
    return QStringLiteral("%1:%2").arg(QDir::cleanPath(QString::fromUtf8(file))).arg(line);
}

bool registerProcedure(const QString& name, ProcedureAccess access, Procedure proc, RegistrationPlace where) noexcept
{
    try {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        const QString place = where.text();
        const auto [it, added] =
            r.procedures.try_emplace(name.toLower(), Registration{std::move(proc), access, name, place});
        if (!added)
            r.clashes << QStringLiteral("Procedure %1 is registered twice: as %2 at %3 and as %1 at %4")
                             .arg(name, it->second.name, it->second.place, place);
        return added;
    } catch (...) {
        return false;
    }
}

const Procedure* findProcedure(QStringView name)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.procedures.find(name.toString().toLower());
    return it == r.procedures.end() ? nullptr : &it->second.procedure;
}

ProcedureAccess procedureAccess(QStringView name)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.procedures.find(name.toString().toLower());
    return it == r.procedures.end() ? ProcedureAccess::Writes : it->second.access;
}

QStringList procedureClashes()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.clashes;
}

QString translate(std::string_view tsqlText) { return renderScript(translateScript(tsqlText)); }

// The declared columns of the session's tables and views, read as translations ask for them and
// kept while the schema stays the same; a view's computed columns typed from its query.
class SchemaCatalog : public Catalog {
public:
    explicit SchemaCatalog(sqlite3* db) : m_db(db) {}

    // Forgets what it read when the main schema has changed.
    void validate(qint64 mainVersion)
    {
        if (mainVersion != m_version || mainVersion < 0) {
            m_tables.clear();
            ++m_generation;
        }
        m_version = mainVersion;
    }
    // Changes whenever what was read is forgotten.
    qint64 version() const { return m_generation; }

    const std::vector<CatalogColumn>* columns(std::string_view table) override
    {
        // A temporary table's columns are as its text makes them: a text may drop and make it anew
        // after it was translated.
        if (table.starts_with('#'))
            return nullptr;
        std::string key(table);
        for (auto& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (auto it = m_tables.find(key); it != m_tables.end())
            return it->second ? &*it->second : nullptr;
        if (m_tables.size() >= MaxTables)
            return nullptr; // a text naming ever new tables is not remembered further
        // Unknown while it is read, so a view naming itself (or a cycle) types nothing.
        m_tables.emplace(key, std::nullopt);
        std::optional<std::vector<CatalogColumn>> read = readColumns(std::string(table));
        auto& slot = m_tables[key];
        slot = std::move(read);
        return slot ? &*slot : nullptr;
    }

private:
    static constexpr std::size_t MaxTables = 4096;

    std::optional<std::vector<CatalogColumn>> readColumns(const std::string& table)
    {
        if (!m_info)
            m_info = prepare(m_db, "SELECT name, type FROM pragma_table_info(?1)");
        if (!m_view)
            m_view = prepare(m_db, "SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ?1 COLLATE NOCASE "
                                   "UNION ALL SELECT sql FROM sqlite_temp_master WHERE type = 'view' AND name = ?1 "
                                   "COLLATE NOCASE");
        std::vector<CatalogColumn> cols;
        bool untyped = false;
        {
            sqlite3_stmt* info = m_info.get();
            sqlite3_bind_text(info, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(info) == SQLITE_ROW) {
                CatalogColumn c;
                c.name = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
                const char* decl = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
                kv::ColumnInfo t;
                if (decl && *decl && kv::typeFromSqlDeclared(QString::fromUtf8(decl), &t))
                    c.type = TypeHint(t.type, t.size, t.precision, t.scale);
                untyped = untyped || !c.type;
                cols.push_back(std::move(c));
            }
            sqlite3_reset(info);
            sqlite3_clear_bindings(info);
        }
        if (cols.empty())
            return std::nullopt;
        if (untyped) {
            std::string sql;
            sqlite3_stmt* view = m_view.get();
            sqlite3_bind_text(view, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(view) == SQLITE_ROW && sqlite3_column_text(view, 0))
                sql = reinterpret_cast<const char*>(sqlite3_column_text(view, 0));
            sqlite3_reset(view);
            sqlite3_clear_bindings(view);
            if (!sql.empty()) {
                const TypeHints computed = viewColumnTypes(sql, this);
                for (std::size_t i = 0; i < cols.size() && i < computed.size(); ++i) {
                    if (!cols[i].type)
                        cols[i].type = computed[i];
                }
            }
        }
        return cols;
    }

    sqlite3* m_db;
    qint64 m_version = -1;
    qint64 m_generation = 0;
    StmtPtr m_info;
    StmtPtr m_view;
    std::unordered_map<std::string, std::optional<std::vector<CatalogColumn>>> m_tables;
};

struct Session::Private {
    sqlite3* db = nullptr;
    int savepoints = 0;
    std::unique_ptr<SchemaCatalog> catalog;
    bool schemaChecked = false; // by the run of the text, with no statement since

    // Statements of texts run before, kept prepared while the schema (main and temporary) is still the
    // one they were prepared on; an expanded "*" or a column's declared type would otherwise be stale
    // until their first step. A statement in use is out of the cache, so a nested run prepares its own.
    static constexpr std::size_t MaxIdle = 64;
    std::unordered_map<std::string, sqlite3_stmt*> idle;
    std::pair<qint64, qint64> preparedOn{-1, -1};
    StmtPtr schemaCheck;
    StmtPtr mainVersion;
    StmtPtr tempVersion;

    // The transaction statements (BEGIN, COMMIT, the savepoints of each depth), prepared once.
    std::unordered_map<std::string, StmtPtr> transactionStatements;

    void control(const std::string& sql)
    {
        StmtPtr& stmt = transactionStatements[sql];
        if (!stmt)
            stmt = prepare(db, sql);
        const int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_reset(stmt.get());
            throw kv::Exception(failureText(message, sql));
        }
        sqlite3_reset(stmt.get());
    }

    Private() = default;
    Private(const Private&) = delete;
    Private& operator=(const Private&) = delete;
    ~Private() { dropIdle(); }

    void dropIdle()
    {
        for (auto& entry : idle)
            sqlite3_finalize(entry.second);
        idle.clear();
    }

    // The first column of the first row of a statement kept for the session (-1: none).
    qint64 firstValue(StmtPtr& stmt, const char* sql)
    {
        if (!stmt)
            stmt = prepare(db, sql);
        const qint64 version = sqlite3_step(stmt.get()) == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : -1;
        sqlite3_reset(stmt.get());
        return version;
    }

    // A statement of the text, reset and unbound; given back when the holder goes.
    class Held {
    public:
        Held(Private& owner, const std::string& sql, sqlite3_stmt* stmt) : m_owner(owner), m_sql(sql), m_stmt(stmt) {}
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() { m_owner.giveBack(m_sql, m_stmt); }
        sqlite3_stmt* get() const { return m_stmt; }

    private:
        Private& m_owner;
        const std::string& m_sql;
        sqlite3_stmt* m_stmt;
    };

    // Drops what was read of a schema that has changed since.
    void checkSchema()
    {
        // A statement that reads the schema table reloads a schema another connection has changed since
        // this one last read it; a statement prepared on the old one would name the old columns until
        // its first step.
        firstValue(schemaCheck, "SELECT 1 FROM main.sqlite_master LIMIT 1");
        const std::pair<qint64, qint64> versions{firstValue(mainVersion, "PRAGMA main.schema_version"),
                                                 firstValue(tempVersion, "PRAGMA temp.schema_version")};
        if (versions != preparedOn || versions.first < 0 || versions.second < 0) {
            dropIdle();
            catalog->validate(versions.first);
            preparedOn = versions;
        }
    }

    Held take(const std::string& sql)
    {
        // The first statement of a text meets the schema its run has just checked.
        if (!std::exchange(schemaChecked, false))
            checkSchema();
        if (auto it = idle.find(sql); it != idle.end()) {
            sqlite3_stmt* stmt = it->second;
            idle.erase(it);
            return Held(*this, sql, stmt);
        }
        return Held(*this, sql, prepare(db, sql).release());
    }

    void giveBack(const std::string& sql, sqlite3_stmt* stmt)
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (idle.size() >= MaxIdle)
            dropIdle();
        if (!idle.try_emplace(sql, stmt).second)
            sqlite3_finalize(stmt);
    }

    void runSteps(Session& session, const std::vector<Step>& steps, FirstResult& first)
    {
        for (const auto& step : steps) {
            switch (step.kind) {
            case Step::Kind::Sql: runSql(step, first); break;
            case Step::Kind::Exec:
                schemaChecked = false; // a procedure may change the schema
                runExec(session, step, first);
                break;
            case Step::Kind::If: {
                StmtPtr stmt = prepare(db, step.sql);
                if (sqlite3_step(stmt.get()) != SQLITE_ROW)
                    sqlFailure(db, step.sql);
                const bool yes = sqlite3_column_int(stmt.get(), 0) != 0;
                stmt.reset();
                runSteps(session, yes ? step.thenSteps : step.elseSteps, first);
                break;
            }
            }
        }
    }

    void runSql(const Step& step, FirstResult& first)
    {
        const Held stmt = take(step.sql);
        if (step.yieldsRows && first.wanted()) {
            TypeHints hints = step.hints;
            hints.resize(static_cast<std::size_t>(sqlite3_column_count(stmt.get())));
            first.statementRowsTyped(stmt.get(), hints);
            return;
        }
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_DONE)
            sqlFailure(db, step.sql);
    }

    void runExec(Session& session, const Step& step, FirstResult& first)
    {
        const Procedure* proc = findProcedure(step.procedure);
        if (!proc)
            throw kv::Exception(QStringLiteral("unknown stored procedure %1").arg(step.procedure));
        ProcedureCall call{session, step.args, first.wanted() ? &first : nullptr};
        (*proc)(call);
    }
};

Session::Session(sqlite3* db) : d(std::make_unique<Private>())
{
    d->db = db;
    d->catalog = std::make_unique<SchemaCatalog>(db);
}

Session::~Session() = default;

sqlite3* Session::db() const { return d->db; }

void Session::run(std::string_view tsqlText, ResultSink* sink)
{
    // Translate every statement first: a text with one untranslatable statement runs none. The
    // declared types it reads are checked against the schema inside the transaction, below.
    Script script = translateScript(tsqlText, d->catalog.get());
    if (script.steps.empty())
        return;
    sqlite3* db = d->db;
    const bool nested = !sqlite3_get_autocommit(db);
    std::string savepoint;
    const bool writer = !nested && script.writes && writes(script.steps);
    // Writers take the write lock in the order they came.
    WriteTurn turn(writer);
    if (nested) {
        savepoint = "tsql_" + std::to_string(++d->savepoints);
        d->control("SAVEPOINT " + savepoint);
    } else {
        d->control(writer ? "BEGIN IMMEDIATE" : "BEGIN");
    }
    FirstResult first(sink);
    try {
        // A schema changed since the types were read: translated again on the schema of the transaction.
        const qint64 translatedOn = d->catalog->version();
        d->checkSchema();
        d->schemaChecked = true;
        if (d->catalog->version() != translatedOn)
            script = translateScript(tsqlText, d->catalog.get());
        d->runSteps(*this, script.steps, first);
        if (nested) {
            d->control("RELEASE " + savepoint);
            --d->savepoints;
        } else {
            d->control("COMMIT");
        }
    } catch (...) {
        if (nested) {
            // The caller's transaction stays open; only this text's changes go.
            sqlite3_exec(db, ("ROLLBACK TO " + savepoint + "; RELEASE " + savepoint).c_str(), nullptr, nullptr,
                         nullptr);
            --d->savepoints;
        } else if (!sqlite3_get_autocommit(db)) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

} // namespace tsql

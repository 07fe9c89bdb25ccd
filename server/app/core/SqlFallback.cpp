// Stand-in for the SQL adapter while it is not part of the build: runs SQL text that SQLite accepts
// as it is, and registers the text collation the schema names.
#include <map>
#include <mutex>

#include <sqlite3.h>

#include "Exceptions.h"
#include "Session.h"
#include "TextCompare.h"

namespace tsql {

TranslateError::~TranslateError() = default;
ResultSink::~ResultSink() = default;

namespace {

// SQLite gives both lengths in bytes and does not promise a terminating zero, so each view is
// built from pointer and length.
int collateKv(void*, int n1, const void* a, int n2, const void* b)
{
    return kv::compareText(std::string_view(static_cast<const char*>(a), size_t(n1)),
                           std::string_view(static_cast<const char*>(b), size_t(n2)));
}

struct Procedures {
    std::mutex mutex;
    std::map<QString, Procedure> byName; // upper-case names
};

// Built on first use, so a registration made from another file's static initialiser finds the map
// already constructed.
Procedures& procedures()
{
    static Procedures p;
    return p;
}

} // namespace

// A collation belongs to one connection, so this has to run on each connection before a statement
// there uses KV.
void registerFunctions(sqlite3* db)
{
    sqlite3_create_collation(db, "KV", SQLITE_UTF8, nullptr, collateKv);
}

QString translate(std::string_view tsqlText)
{
    return QString::fromUtf8(tsqlText.data(), qsizetype(tsqlText.size()));
}

void registerProcedure(const QString& name, Procedure proc)
{
    auto& p = procedures();
    std::lock_guard lock(p.mutex);
    p.byName[name.toUpper()] = std::move(proc);
}

// Ignores case; nullptr for an unknown name. The pointer is used after the lock is released, which
// works because a std::map entry stays in place when others are inserted.
const Procedure* findProcedure(QStringView name)
{
    auto& p = procedures();
    std::lock_guard lock(p.mutex);
    auto it = p.byName.find(name.toString().toUpper());
    return it == p.byName.end() ? nullptr : &it->second;
}

struct Session::Private {
    sqlite3* db;
};

Session::Session(sqlite3* db) : d(std::make_unique<Private>(Private{db})) {}
Session::~Session() = default;

sqlite3* Session::db() const
{
    return d->db;
}

void Session::run(std::string_view text, ResultSink* sink)
{
    sqlite3* db = d->db;
    auto fail = [&](const char* what) {
        throw kv::EDatabaseError(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))));
    };
    // Autocommit is off inside a transaction. Then the caller owns it, and this call neither
    // commits it nor rolls it back, even on an error.
    const bool outer = sqlite3_get_autocommit(db) != 0;
    const char* tail = text.data();
    const char* end = tail + text.size();
    bool begun = false;
    bool delivered = false;
    try {
        while (tail < end) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, tail, int(end - tail), &st, &tail) != SQLITE_OK)
                fail("SQL error");
            // Blank text or a lone comment prepares to no statement; tail has already moved past
            // it.
            if (!st)
                continue;
            // Finalizes on continue and on a throw too, so no statement of this loop is still open
            // at COMMIT or ROLLBACK.
            struct Finalize {
                sqlite3_stmt* st;
                ~Finalize() { sqlite3_finalize(st); }
            } finalize{st};
            if (outer && !begun) {
                // A write takes the write lock at once, so it never fails half-way on a busy upgrade.
                if (sqlite3_exec(db, sqlite3_stmt_readonly(st) ? "BEGIN" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
                    fail("Cannot begin a transaction");
                begun = true;
            }
            // Only the first statement with columns reaches the sink, which gets it unstepped. For
            // "SELECT 1; SELECT 2" the second is stepped below and its rows are dropped.
            if (sink && !delivered && sqlite3_column_count(st) > 0) {
                delivered = true;
                sink->statementRows(st, {});
                continue;
            }
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                fail("SQL error");
        }
        if (begun && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("Cannot commit");
    } catch (...) {
        // SQLite ends the transaction itself on some errors, such as a full disk; autocommit is
        // then on again and there is nothing to roll back.
        if (begun && !sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace tsql

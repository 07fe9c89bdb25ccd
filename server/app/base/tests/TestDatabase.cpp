/*
 * Builds a SQLite database for tests: opens a connection, then runs the scripts of the schema
 * folder and after them those of the demo folder, whose rows need the tables. SQL that fails
 * throws std::runtime_error.
 */
#include "TestDatabase.h"

#include <stdexcept>

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include "kv/tsql/Session.h"

namespace appbase::test {

QString sourceDir()
{
    return QStringLiteral(KV_SOURCE_DIR);
}

namespace {

void execOrThrow(sqlite3* db, const QByteArray& sql, const QString& what)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string msg = what.toStdString() + ": " + (err ? err : "?");
        // SQLite allocated the text, so it is freed here, after msg has copied it.
        sqlite3_free(err);
        throw std::runtime_error(msg);
    }
}

void loadFolder(sqlite3* db, const QString& folder)
{
    const QDir dir(folder);
    // Name order fixes the run order, and it compares text: "10.sql" runs before "2.sql".
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + name.toStdString());
        execOrThrow(db, f.readAll(), name);
    }
}

} // namespace

sqlite3* TestDatabase::openFile(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open database");
    tsql::registerFunctions(db);
    // Waits up to 10 seconds on another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 10000);
    return db;
}

TestDatabase::TestDatabase(const QString& path)
{
    m_db = openFile(path.isEmpty() ? QStringLiteral(":memory:") : path);
    // WAL lets other connections to the file read while one writes; an in-memory database cannot
    // use it.
    if (!path.isEmpty())
        exec("PRAGMA journal_mode=WAL");
    loadFolder(m_db, sourceDir() + QStringLiteral("/server/schema"));
    loadFolder(m_db, sourceDir() + QStringLiteral("/server/demo"));
}

TestDatabase::~TestDatabase()
{
    sqlite3_close(m_db);
}

void TestDatabase::exec(const char* sql)
{
    execOrThrow(m_db, sql, QStringLiteral("exec"));
}

qint64 TestDatabase::count(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    // Stays -1 when no row comes back, unlike a real 0; a NULL column reads as 0.
    qint64 v = -1;
    if (sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

} // namespace appbase::test

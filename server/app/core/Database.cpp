/*
 * Opens, sets up, creates and closes the SQLite database files, and makes commits durable. openRaw
 * is the common start of openConnection, which needs an existing writable file, and of
 * createDatabase, which builds a new one from SQL scripts and the registered schema steps.
 * Connections run with synchronous=NORMAL, so in Full mode a writer has to call flushCommits after
 * its commit; the writers share one GroupFlush and so one disk flush. When opening or building
 * fails, the handle is closed before the exception leaves.
 */
#include "kv/appcore/Database.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kv/appcore/OpenFlags.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appsrv {

namespace {

// Opening waits less than the client's ConnectTimeout (10 s), so a locked database reaches the client
// as this refusal's text and not as its own timeout.
constexpr int OpenLockWaitMs = 3'000;

void exec(sqlite3* db, const char* sql, const QString& what)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // The text is copied before err is freed; SQLite may leave err null, and then the
        // connection's own message serves.
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        throw kv::Exception(QStringLiteral("%1: %2").arg(what, msg));
    }
}

sqlite3* openRaw(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, connectionOpenFlags(flags), nullptr);
    // SQLite usually hands out a handle even when the open fails. The message and the system error
    // are read from it first, as closing it ends both; a null db means not even the handle could
    // be allocated.
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int sysErr = db ? sqlite3_system_errno(db) : 0;
        sqlite3_close(db);
        if (sysErr == EMFILE || sysErr == ENFILE)
            throw kv::Exception(
                QStringLiteral("Cannot open database %1: the server is out of descriptors; try again later").arg(path));
        throw kv::Exception(QStringLiteral("Cannot open database %1: %2").arg(path, msg));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, LockWaitMs);
    // Until this returns the handle has no other owner, so a failed registration must close it
    // here.
    try {
        tsql::registerFunctions(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

std::vector<SchemaStep>& schemaSteps()
{
    // Built on first use, so a step may be registered while static objects are still being
    // constructed. The vector has no lock: registering must not overlap with createDatabase.
    static std::vector<SchemaStep> steps;
    return steps;
}

// The business areas in the order the build lists them (KV_SCHEMA_AREAS).
const QStringList& schemaAreas()
{
    static const QStringList areas = QStringLiteral(KV_SCHEMA_AREAS).split(u',');
    return areas;
}

// Atomic because flushCommits reads it before it takes any mutex.
std::atomic<Synchronous> synchronousMode{Synchronous::Full};

// The commits written to the WAL file and those on disk: a commit's writer takes a ticket after its
// commit; one writer at a time flushes the file for every ticket taken before its flush began, and
// the others wait for the flush that holds theirs.
struct GroupFlush {
    std::mutex mutex;
    std::condition_variable done;
    // Tickets number the commits from 1; flushedUpTo never passes tickets, and a commit is on disk
    // once flushedUpTo has reached its ticket.
    quint64 tickets = 0;
    quint64 flushedUpTo = 0;
    bool flushing = false;
    quint64 flushes = 0;
};

GroupFlush& groupFlush()
{
    static GroupFlush g;
    return g;
}

std::function<void()>& beforeFlushSeam()
{
    static std::function<void()> seam;
    return seam;
}

// Flushes the connection's WAL file (every connection's commits: one file) to disk.
bool syncWal(sqlite3* db)
{
    sqlite3_file* wal = nullptr;
    // The connection's own WAL file is used when it has one open; otherwise the file is found by
    // name below.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, static_cast<void*>(&wal)) == SQLITE_OK && wal
        && wal->pMethods)
        return wal->pMethods->xSync(wal, SQLITE_SYNC_NORMAL) == SQLITE_OK;
    const char* file = sqlite3_db_filename(db, "main");
    if (!file)
        return false;
    const int fd = ::open((std::string(file) + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // no WAL: the commits are in the database file, synced by the checkpoint
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

// Call it after the commit, outside any lock on the group. For example, writer 1 flushes up to
// ticket 1 while writers 2 and 3 commit and wait; one of them then flushes up to 3, and the other
// finds its ticket covered and returns. Three commits took two flushes.
void flushCommits(sqlite3* db)
{
    if (synchronousMode != Synchronous::Full || !db)
        return;
    GroupFlush& g = groupFlush();
    std::unique_lock lock(g.mutex);
    const quint64 mine = ++g.tickets;
    // Checked again after each wake: the flush just ended may have begun before this ticket was
    // taken, or may have failed.
    while (g.flushedUpTo < mine) {
        if (g.flushing) {
            g.done.wait(lock);
            continue;
        }
        g.flushing = true;
        // Read before the lock is released. Tickets taken during the flush are left out, since
        // their commits may have missed it.
        const quint64 upTo = g.tickets;
        // The disk is slow, so the flush runs unlocked; meanwhile others can take tickets, and the
        // flushing flag keeps them from starting a second flush.
        lock.unlock();
        if (beforeFlushSeam())
            beforeFlushSeam()();
        const bool synced = syncWal(db);
        lock.lock();
        g.flushing = false;
        if (synced) {
            g.flushedUpTo = std::max(g.flushedUpTo, upTo);
            ++g.flushes;
        }
        // The waiters are woken on failure too, or they would sleep for good. Only this writer
        // throws; a waiter whose ticket is still open tries a flush of its own.
        g.done.notify_all();
        if (!synced)
            throw kv::Exception(QStringLiteral("the commit could not be written to disk: %1")
                                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
}

// The seam runs with the group's mutex released, so it may itself call commitFlushes. It is not
// guarded, so set it while no flush is under way.
void setBeforeFlush(std::function<void()> seam) { beforeFlushSeam() = std::move(seam); }

quint64 commitFlushes()
{
    GroupFlush& g = groupFlush();
    std::lock_guard lock(g.mutex);
    return g.flushes;
}

void setSynchronous(Synchronous mode) { synchronousMode = mode; }
Synchronous synchronous() { return synchronousMode; }

void registerSchemaStep(SchemaStep step) { schemaSteps().push_back(step); }

sqlite3* openConnection(const QString& path)
{
    sqlite3* db = openRaw(path, SQLITE_OPEN_READWRITE);
    try {
        // SQLite opens a write-protected file for reading without a word; every save would fail later.
        if (sqlite3_db_readonly(db, "main") == 1)
            throw kv::Exception(
                QStringLiteral("The database file %1 is read-only; the server must be able to write it").arg(path));
        sqlite3_busy_timeout(db, OpenLockWaitMs);
        exec(db, "PRAGMA journal_mode=WAL", path);
        // Full: the commits reach the disk through flushCommits, many with one flush.
        exec(db, "PRAGMA synchronous=NORMAL", path);
        exec(db, ("PRAGMA journal_size_limit=" + std::to_string(WalSizeLimitBytes)).c_str(), path);
        sqlite3_busy_timeout(db, LockWaitMs);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

void closeConnection(sqlite3* db)
{
    // The v2 close accepts statements that are not yet finalized: SQLite then frees the connection
    // with the last of them.
    if (db)
        sqlite3_close_v2(db);
}

QStringList sqlFiles(const QString& folder)
{
    const QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    QStringList ordered;
    // Area files come in build order, not by name: with areas b,a the files a.sql and b.sql give
    // b.sql, a.sql. A folder holding no area file keeps the name order, while a mix of both is
    // refused, since the extra file would have no defined place.
    for (const QString& area : schemaAreas()) {
        const QString name = area + QStringLiteral(".sql");
        if (names.removeOne(name))
            ordered << name;
    }
    if (!ordered.isEmpty() && !names.isEmpty())
        throw kv::Exception(
            QStringLiteral("%1 is no business area of the schema order").arg(dir.filePath(names.first())));
    if (ordered.isEmpty())
        ordered = names;
    QStringList paths;
    for (const QString& n : ordered)
        paths << dir.filePath(n);
    return paths;
}

void execScript(sqlite3* db, const QByteArray& sql, const QString& sourceName)
{
    const char* tail = sql.constData();
    const char* end = tail + sql.size();
    while (tail < end) {
        sqlite3_stmt* st = nullptr;
        const char* start = tail;
        if (sqlite3_prepare_v2(db, tail, int(end - tail), &st, &tail) != SQLITE_OK) {
            const int line = 1 + int(std::count(sql.constData(), start, '\n'));
            throw kv::Exception(QStringLiteral("%1 (after line %2): %3")
                                    .arg(sourceName, QString::number(line), QString::fromUtf8(sqlite3_errmsg(db))));
        }
        if (!st)
            continue; // blanks or comments
        int rc;
        // Rows a script's statement returns are discarded, but it must be stepped to its end to
        // take full effect.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            // Both texts belong to the connection or the statement and are copied before finalize.
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
            const QString text = QString::fromUtf8(sqlite3_sql(st)).simplified().left(200);
            sqlite3_finalize(st);
            throw kv::Exception(QStringLiteral("%1: %2 in: %3").arg(sourceName, msg, text));
        }
        sqlite3_finalize(st);
    }
}

void createDatabase(const QString& path, const QStringList& folders)
{
    // The file is built under a side name and in one transaction, so path never names a half-made
    // database. A leftover of an interrupted build is removed first.
    const QString building = path + QStringLiteral(".creating");
    QFile::remove(building);
    sqlite3* db = openRaw(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        exec(db, "BEGIN IMMEDIATE", building);
        for (const QString& folder : folders) {
            if (!QFileInfo(folder).isDir())
                throw kv::Exception(QStringLiteral("No SQL folder %1").arg(folder));
            for (const QString& file : sqlFiles(folder)) {
                QFile f(file);
                if (!f.open(QIODevice::ReadOnly))
                    throw kv::Exception(QStringLiteral("Cannot read %1: %2").arg(file, f.errorString()));
                execScript(db, f.readAll(), file);
            }
            for (SchemaStep step : schemaSteps())
                step(db);
        }
        exec(db, "COMMIT", building);
    } catch (...) {
        // Closing rolls back the open transaction; then the side file can go.
        sqlite3_close(db);
        QFile::remove(building);
        throw;
    }
    sqlite3_close(db);
    // QFile::rename does not overwrite, so a database that already exists at path is kept and the
    // call fails.
    if (!QFile::rename(building, path)) {
        QFile::remove(building);
        throw kv::Exception(QStringLiteral("Cannot create database %1").arg(path));
    }
}

void rollbackOpen(sqlite3* db)
{
    // Autocommit is off exactly while a transaction is open; without one ROLLBACK would only raise
    // an error. The result is ignored.
    if (db && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace appsrv

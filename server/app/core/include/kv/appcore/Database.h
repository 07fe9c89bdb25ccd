#pragma once

#include <functional>

#include <QString>
#include <QStringList>

struct sqlite3;

namespace appsrv {

// How long a statement waits for another connection's lock before it fails "database is locked".
inline constexpr int LockWaitMs = 10'000;

// When a commit is on disk. Full (the default): before its answer, through flushCommits. Normal: in
// the WAL file, on disk at the next checkpoint; the last commits before a power loss or an OS crash
// may be lost.
enum class Synchronous { Full, Normal };
// For the connections opened after it; the server sets it once at start.
void setSynchronous(Synchronous mode);
Synchronous synchronous();

// The WAL file is cut back to this after a checkpoint has emptied it.
inline constexpr qint64 WalSizeLimitBytes = qint64(64) * 1024 * 1024;

// Opens one client connection's own SQLite connection: WAL (kept to WalSizeLimitBytes), commits
// without a flush of their own (flushCommits), a busy timeout, the SQL adapter's functions and collation. Raises
// kv::Exception naming the file, also for a file it could open only for reading, and "the server is out of descriptors"
// when the process has none left.
sqlite3* openConnection(const QString& path);
void closeConnection(sqlite3* db);

// In the Full mode, returns once the commits made on db so far are on disk. Writers that come while a
// flush runs wait for it and share the next one: one flush of the WAL file holds the commits of all
// the writers that came meanwhile (the connections commit in the WAL without a flush of their own).
// Raises kv::Exception when the file cannot be flushed. Nothing in the Normal mode.
void flushCommits(sqlite3* db);
quint64 commitFlushes();                         // flushes so far, for tests
void setBeforeFlush(std::function<void()> seam); // test seam: runs before each flush

// The *.sql files of a folder: one per business area (<area>.sql, as server/schema and server/demo
// hold them) in the order of the build's area list, or, in a folder of other names, all in name
// order. A folder of area files with another file among them is refused, so a new area cannot be
// missing from the list unnoticed.
QStringList sqlFiles(const QString& folder);

// Creates a new database file from the sqlFiles of each folder in turn, in one transaction.
// Built beside the target and renamed into place, so a failure leaves no half-made database.
// Raises kv::Exception naming the file and statement that failed.
void createDatabase(const QString& path, const QStringList& folders);

// A step run on a new database after each of its SQL folders (what an area generates from the
// tables made so far, such as triggers). It runs again after every folder, so it must be repeatable;
// it raises kv::Exception to refuse the database.
using SchemaStep = void (*)(sqlite3* db);
void registerSchemaStep(SchemaStep step);
// For a static object in an area's source file: registers at load time.
struct SchemaStepRegistrar {
    explicit SchemaStepRegistrar(SchemaStep step) { registerSchemaStep(step); }
};

// Runs the statements of a text (the schema's dialect, not the client's), raising kv::Exception.
void execScript(sqlite3* db, const QByteArray& sql, const QString& sourceName);

// Rolls back a transaction left open by a failed call.
void rollbackOpen(sqlite3* db);

} // namespace appsrv

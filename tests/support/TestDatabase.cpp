/*
 * Gives each test its own in-memory SQLite database, filled from folders of SQL files plus
 * optional SQL text. The first database of a given content opens or builds a template, and that
 * handle stays open in a process-wide table; each database is then a backup copy of its template,
 * so tests cannot change each other's data. Failures surface as std::runtime_error carrying
 * SQLite's message, and handles are closed before the throw. The row-reading helper is shared with
 * callers that hold a prepared statement of their own.
 */
#include "kv/testsupport/TestDatabase.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include "kv/appcore/Database.h"
#include "kv/testsupport/DatabaseTemplates.h"
#include "kv/tsql/Session.h"

namespace kvtest {

QString sourceFolder() { return QStringLiteral(KV_SOURCE_DIR); }

DatabaseContent DatabaseContent::schema() { return {{sourceFolder() + QStringLiteral("/server/schema")}, {}}; }

DatabaseContent DatabaseContent::demoCompany()
{
    return {{sourceFolder() + QStringLiteral("/server/schema"), sourceFolder() + QStringLiteral("/server/demo")}, {}};
}

namespace {

// Runs every statement in sql in turn and stops at the first that fails; the ones before it stay
// in effect unless sql opened a transaction. The label in what ends the message, so a failure
// names its file or its text.
void execOrThrow(sqlite3* db, const char* sql, const std::string& what)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The text belongs to SQLite, so it is copied before sqlite3_free.
        std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message + " in " + what);
    }
}

sqlite3* openMemory()
{
    sqlite3* db = nullptr;
    // A failed open may still hand back a handle, which has to be closed; closing null does
    // nothing.
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open an in-memory database");
    }
    // SQL functions belong to a connection and are not part of the pages a backup copies, so this
    // runs for the template and for each test's database alike.
    tsql::registerFunctions(db);
    return db;
}

// Loads the folders in the order given, so one that relies on tables must come after the one that
// creates them, and the extra SQL runs last. The caller owns the handle returned.
sqlite3* build(const DatabaseContent& content)
{
    sqlite3* db = openMemory();
    try {
        for (const QString& folder : content.folders) {
            // A folder without SQL files is an error, so a wrong path cannot pass for an empty
            // schema.
            const QStringList files = appsrv::sqlFiles(folder);
            if (files.isEmpty())
                throw std::runtime_error("no *.sql in " + folder.toStdString());
            for (const QString& file : files) {
                QFile f(file);
                if (!f.open(QIODevice::ReadOnly))
                    throw std::runtime_error("cannot read " + file.toStdString());
                execOrThrow(db, f.readAll().constData(), QFileInfo(file).fileName().toStdString());
            }
        }
        if (!content.sql.empty())
            execOrThrow(db, content.sql.c_str(), content.sql);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

// The templates this test program copies from, one per content, closed at exit: the build folder's
// (kv/testsupport/DatabaseTemplates.h) where one is there, else built from the SQL and saved there.
class Templates {
public:
    ~Templates()
    {
        for (auto& [key, db] : m_dbs)
            sqlite3_close(db);
    }

    void copyInto(const DatabaseContent& content, sqlite3* target)
    {
        // Held through opening and copying, so two threads neither build the same content twice
        // nor use one template connection at once.
        const std::lock_guard lock(m_mutex);
        // Folders {a, b} with SQL x give the key a, newline, b, NUL, x. The NUL keeps the folder
        // list apart from the SQL, and the same folders in another order are another content.
        const std::string key = content.folders.join(u'\n').toStdString() + '\0' + content.sql;
        auto it = m_dbs.find(key);
        // The entry is added after open returns, so a build that throws leaves no null handle
        // behind and the next test tries again.
        if (it == m_dbs.end())
            it = m_dbs.emplace(key, open(content)).first;
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", it->second, "main");
        if (!backup)
            throw std::runtime_error(sqlite3_errmsg(target));
        // With -1 all pages go in one step, so success is SQLITE_DONE and not SQLITE_OK. The
        // backup is finished before the code is judged, which releases it on failure too.
        const int rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("cannot copy the template database: ") + sqlite3_errstr(rc));
    }

private:
    // The content is built by this program's own code (the schema's translation), so the program
    // names the template.
    static sqlite3* open(const DatabaseContent& content)
    {
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        const QString file = templateFile(
            QFileInfo(program).path(), templateDigest(program, content.folders, {QString::fromStdString(content.sql)}));
        // A saved file that cannot be opened is no error here: its handle is closed and the
        // content is built from SQL again.
        if (QFileInfo::exists(file)) {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
                return db;
            sqlite3_close(db);
        }
        sqlite3* db = build(content);
        try {
            saveTemplate(db, file);
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
        // The database just built serves as the template itself; the saved file is for later runs.
        return db;
    }

    std::mutex m_mutex;
    std::map<std::string, sqlite3*> m_dbs;
};

QString cellText(sqlite3_stmt* stmt, int col)
{
    // A null cell reads as the word NULL, which the text 'NULL' in a column would give as well.
    // The type is asked first because reading a value as text may convert it.
    if (sqlite3_column_type(stmt, col) == SQLITE_NULL)
        return QStringLiteral("NULL");
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)));
}

} // namespace

// Appends to rows without clearing them and returns the code that ended the loop: SQLITE_DONE
// after the last row, otherwise an error, with the rows read so far kept. The caller still has to
// finalize the statement.
int stepRows(sqlite3_stmt* stmt, Rows& rows)
{
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<QString> row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            row.push_back(cellText(stmt, c));
        rows.push_back(std::move(row));
    }
    return rc;
}

TestDatabase::TestDatabase(const DatabaseContent& content)
{
    static Templates templates;
    m_db = openMemory();
    try {
        // A constructor that throws gets no destructor call, so the handle is closed here.
        templates.copyInto(content, m_db);
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

TestDatabase::~TestDatabase() { sqlite3_close(m_db); }

void TestDatabase::exec(const std::string& sql) { execOrThrow(m_db, sql.c_str(), sql); }

// Only the first statement in sql is run, since the unread tail is not asked for. The statement is
// finalized before the result code is checked, so a failing step does not leak it.
Rows TestDatabase::query(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in " + sql);
    Rows rows;
    const int rc = stepRows(stmt, rows);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in " + sql);
    return rows;
}

// Returns the first column of the first row as a number: three matching rows under SELECT count(*)
// give 3. No row, or a step that fails, gives -1, and a null cell gives 0; only a statement that
// cannot be prepared throws.
qint64 TestDatabase::count(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in " + sql);
    qint64 v = -1;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        v = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return v;
}

} // namespace kvtest

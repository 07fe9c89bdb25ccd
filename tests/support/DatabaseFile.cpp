#include "kv/testsupport/DatabaseFile.h"

#include <sqlite3.h>

#include "kv/testsupport/TestServer.h"

namespace kvtest {

QString runOnDatabaseFile(const TestServer& server, const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(server.databasePath().toUtf8().constData(), &db) != SQLITE_OK) {
        const QString error = QString::fromUtf8(db ? sqlite3_errmsg(db) : "cannot open the database");
        sqlite3_close(db);
        return error;
    }
    // The server may be writing at that moment: wait for its lock as the server's own connections do.
    sqlite3_busy_timeout(db, 10000);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const QString error = rc == SQLITE_OK ? QString() : QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    sqlite3_close(db);
    return error;
}

} // namespace kvtest

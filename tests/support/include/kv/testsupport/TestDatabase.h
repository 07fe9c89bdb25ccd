#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace kvtest {

using Rows = std::vector<std::vector<QString>>; // NULL shown as "NULL"

// What a test database is made of: *.sql folders in order (each folder's files as the server takes
// them, appsrv::sqlFiles), then SQL text.
struct DatabaseContent {
    QStringList folders;
    std::string sql;

    static DatabaseContent schema();      // server/schema
    static DatabaseContent demoCompany(); // server/schema and server/demo
};

// An in-memory SQLite database for one test with the server's functions and collation registered.
// The content is built once per test program into a template, which every database of that content
// copies, so a case pays for a page copy and not for the schema.
class TestDatabase {
public:
    explicit TestDatabase(const DatabaseContent& content);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    sqlite3* db() const { return m_db; }
    void exec(const std::string& sql);    // raises std::runtime_error naming the SQL
    Rows query(const std::string& sql);   // raises std::runtime_error naming the SQL
    qint64 count(const std::string& sql); // the first column of the first row; -1 without a row

private:
    sqlite3* m_db = nullptr;
};

// Every row of the statement as texts; answers the last step's code.
int stepRows(sqlite3_stmt* stmt, Rows& rows);

QString sourceFolder(); // the source tree

} // namespace kvtest

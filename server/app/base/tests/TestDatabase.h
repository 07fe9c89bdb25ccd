#pragma once

#include <QString>

struct sqlite3;

namespace appbase::test {

// A database with the schema and the demo company, the server's functions and collation registered.
// path empty: in memory.
class TestDatabase {
public:
    explicit TestDatabase(const QString& path = QString());
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    sqlite3* db() const { return m_db; }
    void exec(const char* sql);
    qint64 count(const char* sql); // first column of the first row

    // Another connection to the same file, with the functions registered.
    static sqlite3* openFile(const QString& path);

private:
    sqlite3* m_db = nullptr;
};

QString sourceDir(); // the repository

} // namespace appbase::test

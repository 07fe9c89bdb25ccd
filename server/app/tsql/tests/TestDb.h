#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QString>

#include "kv/tsql/Session.h"

struct sqlite3;

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tsqltest {

using Rows = std::vector<std::vector<QString>>; // NULL shown as "NULL"

// An in-memory database with the adapter's functions and a small fixture of client tables.
class TestDb {
public:
    TestDb();
    ~TestDb();
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    sqlite3* db() const { return m_db; }
    tsql::Session& session() { return *m_session; }
    void exec(const std::string& sql); // plain SQLite, for set-up
    Rows query(const std::string& sql); // plain SQLite
    Rows run(const std::string& tsql);  // through the session; the first result's rows

private:
    sqlite3* m_db = nullptr;
    std::unique_ptr<tsql::Session> m_session;
};

// Collects the first result of a text.
class RowSink : public tsql::ResultSink {
public:
    void statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>& hints) override;
    void recordSetRows(const kv::RecordSet& rs) override;
    Rows rows;
    std::vector<QString> names;
    std::vector<std::optional<kv::FieldType>> hints;
    int calls = 0;
};

} // namespace tsqltest

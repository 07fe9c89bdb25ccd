#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestDatabase.h"
#include "kv/tsql/Session.h"

namespace tsqltest {

using kvtest::Rows;

// An in-memory database with the adapter's functions and a small fixture of client tables.
class TestDb : public kvtest::TestDatabase {
public:
    TestDb();
    ~TestDb();

    tsql::Session& session() { return *m_session; }
    Rows run(const std::string& tsql); // through the session; the first result's rows

private:
    std::unique_ptr<tsql::Session> m_session;
};

// Rows written as texts, for an expected answer.
Rows rowsOf(const std::vector<std::vector<std::string>>& texts);

// Collects the first result of a text.
class RowSink : public tsql::ResultSink {
public:
    void statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>& hints) override;
    void statementRowsTyped(sqlite3_stmt* stmt, const tsql::TypeHints& hints) override;
    void recordSetRows(const kv::RecordSet& rs) override;
    Rows rows;
    std::vector<QString> names;
    std::vector<std::optional<kv::FieldType>> hints;
    tsql::TypeHints typed; // with lengths and decimals
    int calls = 0;
};

} // namespace tsqltest

#pragma once

#include <vector>

#include <QStringList>

#include "kv/tsql/Session.h"

namespace kvtest {

class TestDatabase;

// The first answer of a text as rows of texts, with the column names.
class TextAnswer : public tsql::ResultSink {
public:
    QStringList columns;
    std::vector<QStringList> rows;

    void statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>& hints) override;
    void recordSetRows(const kv::RecordSet& rs) override;
    // The texts of the named column, one per row ("<missing>" for a name the answer lacks).
    QStringList column(const QString& name) const;
    // Each row's texts joined by "|".
    QStringList joinedRows() const;
};

// Runs the text in a new session of the database.
TextAnswer runText(TestDatabase& db, const QString& text);

} // namespace kvtest

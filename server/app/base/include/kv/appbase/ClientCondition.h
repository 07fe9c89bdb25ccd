#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "kv/tsql/Session.h"

namespace appbase {

// A condition the client adds to a WHERE: it begins with "and" and stays inside it (no statement end,
// comment or closing parenthesis of its own outside its quotes).
bool staysInWhere(const QString& condition);

// Collects the rows of the first statement of a text as trimmed texts.
class TextRows : public tsql::ResultSink {
public:
    std::vector<QStringList> rows;
    void statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>& hints) override;
    void recordSetRows(const kv::RecordSet& rs) override;
};

} // namespace appbase

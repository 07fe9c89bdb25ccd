#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>

#include "kv/data/RecordSet.h"
#include "kv/tsql/Session.h"

struct sqlite3_stmt;

namespace appsrv {

// The columns of a prepared statement as a record set describes them: base table, base column and
// key from the schema; the type from the declared column type, else the adapter's hint (with its
// length and decimals). Columns whose type neither gives are listed in *undetermined (typed later from
// their first value).
std::vector<kv::ColumnInfo> statementColumns(sqlite3_stmt* stmt, const tsql::TypeHints& hints,
                                             std::vector<int>* undetermined);

// Receives the answer of a text and encodes it as a record-set stream straight from the row loop.
// With a part sender, the rows go out in parts as the statement steps (each a record-set stream of
// the next rows, about PartBytes of values, a multiple of eight rows), and stream() is the last part.
class RecordSetAnswer : public tsql::ResultSink {
public:
    static constexpr std::size_t PartBytes = std::size_t(1) << 20;
    using PartSender = std::function<void(const QByteArray&)>;

    explicit RecordSetAnswer(PartSender sendPart = {});
    ~RecordSetAnswer() override;

    void statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>& hints) override;
    void statementRowsTyped(sqlite3_stmt* stmt, const tsql::TypeHints& hints) override;
    void recordSetRows(const kv::RecordSet& rs) override;

    bool hasAnswer() const;
    int rowCount() const;
    QByteArray stream() const; // an empty record set when no statement yielded rows

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace appsrv

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <QByteArray>

#include "kv/data/RecordSet.h"

namespace kv {

// Writes the stream row by row without building a RecordSet (the server's row loop).
class RecordSetWriter {
public:
    explicit RecordSetWriter(const std::vector<ColumnInfo>& columns);
    ~RecordSetWriter();
    RecordSetWriter(const RecordSetWriter&) = delete;
    RecordSetWriter& operator=(const RecordSetWriter&) = delete;

    void beginRow(RowStatus status = RowStatus::Unchanged);
    // One put per column, in column order.
    void putNull();
    void putInt64(qint64 v);          // integers, Boolean, DateTime ms, scaled Decimal/Currency
    void putDouble(double v);         // Float; Decimal/Currency are scaled from it
    void putUtf8(std::string_view v); // text, Memo, Blob
    void endRow();
    int rowCount() const;           // rows begun
    std::size_t valueBytes() const; // the bytes of the values put so far
    QByteArray finish();            // the complete stream
    // The stream of the rows since the last part; the writer starts again with no rows, keeping its
    // buffers for the next part.
    QByteArray finishPart();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv

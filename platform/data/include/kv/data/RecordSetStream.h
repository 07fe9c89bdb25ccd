#pragma once

#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>

#include "kv/data/RecordSet.h"

namespace kv {

// One binary stream format for record sets: the wire, CacheData/*.dat, scratch and copy-and-paste
// files, change packets and Data.dat. Magic and version; schema; rows with status, null bitmap,
// values and originals; checksum. Decoding throws EStreamError naming what is wrong (and the file,
// for files); it never returns a partial set.
struct StreamOptions {
    bool pendingOnly = false; // a change packet: only rows that are not Unchanged
};

QByteArray encodeRecordSet(const RecordSet& rs, StreamOptions options = {});
RecordSet decodeRecordSet(const QByteArray& bytes, const QString& sourceName = QString());
bool looksLikeRecordSet(const QByteArray& bytes); // magic check only
// Recomputes the length and checksum of a stream whose bytes were edited (tools and tests).
void resealRecordSet(QByteArray& bytes);

void saveRecordSet(const RecordSet& rs, const QString& path, StreamOptions options = {}); // throws EStreamError
RecordSet loadRecordSet(const QString& path); // throws EStreamError naming the file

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
    void putInt64(qint64 v);   // integers, Boolean, DateTime ms, scaled Decimal/Currency
    void putDouble(double v);  // Float; Decimal/Currency are scaled from it
    void putUtf8(std::string_view v); // text, Memo, Blob
    void endRow();
    QByteArray finish(); // the complete stream

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv

#pragma once

#include <QByteArray>
#include <QString>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetWriter.h"

namespace kv {

// One binary stream format for record sets: the wire, CacheData/*.dat, scratch and copy-and-paste
// files, change packets and Data.dat. Magic and version; schema; rows with status, null bitmap,
// values and originals; checksum. Decoding throws EStreamError naming what is wrong (and the file,
// for files); it never returns a partial set.
struct StreamOptions {
    bool pendingOnly = false; // a change packet: only rows that are not Unchanged
    // Files: on the disk before they replace the old file. Off for files that are made again when
    // lost (the cache tables): still written beside the target and renamed over it, so a reader
    // never meets half a file, but without waiting for the disk.
    bool durable = true;
};

QByteArray encodeRecordSet(const RecordSet& rs, StreamOptions options = {});
RecordSet decodeRecordSet(const QByteArray& bytes, const QString& sourceName = QString());
bool looksLikeRecordSet(const QByteArray& bytes); // magic check only
// Recomputes the length and checksum of a stream whose bytes were edited (tools and tests).
void resealRecordSet(QByteArray& bytes);

void saveRecordSet(const RecordSet& rs, const QString& path, StreamOptions options = {}); // throws EStreamError
// Saves a stream already encoded (an answer as it arrived, checked by decoding it) as saveRecordSet
// saves a record set; only options.durable applies.
void saveRecordSetStream(const QByteArray& stream, const QString& path, StreamOptions options = {});
RecordSet loadRecordSet(const QString& path); // throws EStreamError naming the file

} // namespace kv

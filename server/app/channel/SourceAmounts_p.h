#pragma once

#include <QString>

struct sqlite3;

namespace appchannel {

// A source document kind and the kind made from it: line and header tables as the schema spells
// them, and two SELECTs of DJBH: the live successors and the source documents to recompute.
struct SourceChain {
    QString successorLines;
    QString successorHeader;
    QString sourceLines;
    QString sourceHeader;
    QString successors; // SELECT DJBH FROM successorHeader WHERE ...
    QString sources;    // SELECT DJBH FROM sourceLines WHERE ...
};

// The source lines' SL1 := the summed SL of the live successors' lines of the same variant; the
// source's Executed "1" (with person and today) when every line is covered, else "0" (cleared).
void recomputeSource(sqlite3* db, const SourceChain& chain, const QString& person);

} // namespace appchannel

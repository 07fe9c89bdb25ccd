#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// What changed the source: a saved, deleted or stopped successor.
enum class SourceChange { Saved, Deleted, Stopped };

// Writes the source's executed flag, read back from the server into cds, into every open form named
// formName (the source kind, over header table sourceHeader) when it equals expected: the form moves
// to the source (by its exact number), sets the flag and returns to the document it showed.
void UpdateOpenSources(kv::DataSet& cds, const QString& formName, const QString& sourceHeader, const QString& orderId,
                       const QString& expected, SourceChange change);

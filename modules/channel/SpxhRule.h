#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// The line number (SPXH) of a line of the product that barcode entry, import or paste appends to the
// lines: one after the highest number among the product's lines; in a document without lines 1001;
// otherwise the next block, (H div 100) * 100 + 1001 with H the highest number of all lines. The
// lines are left ordered by SPXH.
int NextSPXH(kv::DataSet& lines, const QString& productId);

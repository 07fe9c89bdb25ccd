#pragma once

#include <vector>

namespace kv {

class RecordSet;

// Copies a column's cells at fromRows into rows firstRow, firstRow + 1, ... of to's column, which hold
// NULL, when the two columns store alike: the stored values as copyValue writes them, without a call
// per cell. False, copying nothing, when they store differently. to and from are different sets.
bool copyColumnRows(RecordSet& to, int toCol, int firstRow, const RecordSet& from, int fromCol,
                    const std::vector<int>& fromRows);

} // namespace kv

#pragma once

#include <functional>

namespace kv {
class DataSet;
} // namespace kv

// Row copies between the batch transfer windows' client sets.

// The data fields both sets have, from the current row of from into the current row of to.
void CopyFreightFields(kv::DataSet& from, kv::DataSet& to);
// Moves to the first row that passes; false (the cursor where it was) when none does.
bool LocateFreightRow(kv::DataSet& rows, const std::function<bool(kv::DataSet&)>& passes);
// to emptied, then every row of from that passes appended (every row without a test); from's cursor
// stays where it was, to is on its first row.
void CopyFreightRows(kv::DataSet& from, kv::DataSet& to, const std::function<bool(kv::DataSet&)>& passes = {});

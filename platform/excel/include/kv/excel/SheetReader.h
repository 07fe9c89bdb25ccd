#pragma once

#include <QString>

#include "kv/data/RecordSet.h"

namespace kv {

// One sheet of a workbook as a table, as a database driver reads it: the first row names the
// columns (a blank or repeated name becomes "F<column number>"), every later row up to the last one
// used is a row. A column is Float when every non-empty cell under its header is a number, else
// WideString (its number cells as text). Reads .xls (BIFF in a compound file) and .xlsx (Office Open
// XML), told apart by their contents. Sheet names are matched without regard to letter case.
// Throws EDatabaseError naming the file: missing or unreadable, no workbook, no such sheet.
RecordSet readSheetTable(const QString& path, const QString& sheetName);

} // namespace kv

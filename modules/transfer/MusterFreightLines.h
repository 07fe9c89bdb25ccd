#pragma once

#include <initializer_list>
#include <utility>

#include <QString>

namespace kv {
class DataSet;
} // namespace kv

// The line rules of the batch transfer documents, shared by the manual form, its dialogs and the
// automatic form.
namespace musterfreight {

// A field and the value it must hold: the trimmed texts equal, letter case kept, so "A1" never
// matches "A10".
using Match = std::initializer_list<std::pair<const char*, QString>>;

// Whether the current row matches.
bool rowMatches(kv::DataSet& set, Match match);
// Deletes every row that matches (the deletions logged); the set's filter is lifted first and its
// controls held back meanwhile. The number of rows deleted.
int deleteRows(kv::DataSet& set, Match match);
// Moves to the first row that matches; false (the cursor kept) when none does.
bool locateRow(kv::DataSet& set, Match match);

// The next receiving-warehouse number of a product line: 101 for the first, else the highest plus 1.
int nextInStoreNo(kv::DataSet& inStores);

// The number of a receiving warehouse's first transfer-out row: the decimal texts of the product
// line div 1000, its mod 1000 and the receiving warehouse's number written one after the other, read
// as a number, times 1000 plus 1 (line 1001 with warehouse 101: 11101001). The texts can make one
// number twice (line 1011 and line 11001 with warehouse 101), so when a row of the document's
// transfer-out rows or of the dialog's own lines holds it, the highest number of both plus 1.
qint64 firstTransferOutNumber(int productLine, int inStoreNo, kv::DataSet& docOutLines, kv::DataSet* ownLines = nullptr);

// The highest SPXH of the rows (filters apply); 0 without rows.
qint64 highestLineNumber(kv::DataSet& lines);

} // namespace musterfreight

#pragma once

#include <initializer_list>
#include <utility>

#include <QString>

class QLineEdit;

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

// A quantity dialog's refusal: the warning shown, the focus back in the box; always false.
bool refuse(QLineEdit* box, const QString& text);

} // namespace musterfreight

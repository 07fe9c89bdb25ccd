#pragma once

#include <string_view>

#include <QStringView>

namespace kv {

// The one text comparison of the system, shared by data sets (sort, locate, filter) and the
// reference server's collation: letter case ignored for ASCII, trailing blanks ignored, other
// characters ordered by their GBK bytes. Answers <0, 0 or >0.
int compareText(std::string_view a, std::string_view b); // UTF-8
int compareText(QStringView a, QStringView b);
// The same order with letter case kept: texts equal but for the case of ASCII letters order by
// their code units, capitals first.
int compareTextCased(std::string_view a, std::string_view b);
int compareTextCased(QStringView a, QStringView b);
inline bool sameText(std::string_view a, std::string_view b) { return compareText(a, b) == 0; }
inline bool sameText(QStringView a, QStringView b) { return compareText(a, b) == 0; }

} // namespace kv

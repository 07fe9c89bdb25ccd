#pragma once

#include <QString>

// A special price or a promotion package applies to the products whose property values are in its
// lists: per property a list of value codes, each followed by ",", an empty list meaning every value.

// True when the two lists of one property share a value, or either means every value. Items are
// compared whole: "1," does not meet "11,".
bool ListsOverlap(const QString& newList, const QString& rowList);

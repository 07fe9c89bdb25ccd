#pragma once

#include <QDateTime>
#include <QString>

namespace kv::excel {

// A number format shows a date when it is one of the built-in date formats (by index) or its code
// has a date or time part outside quotes and brackets.
bool isDateFormat(int index, const QString& code);
// The moment of a serial day number (days since 1899-12-30, the time as its fraction).
QDateTime serialDate(double day);

} // namespace kv::excel

#pragma once

#include <optional>
#include <string_view>

#include <QString>
#include <QStringView>

namespace kv {

// The one grammar of date-time texts, for the record set, the filter, the server's answers, the
// T-SQL functions and the local tables. Surrounding white space is ignored; then
//   date   yyyy-m-d, yyyy/m/d, yyyy.m.d (month and day of one or two digits, one separator kind)
//          or yyyymmdd
//   time   optional, after spaces or a 'T': h:m[:s[.fraction]] (one or two digits each; digits of
//          the fraction beyond milliseconds are cut off), then optionally 'Z' or an offset +hh[:mm],
//          which is read past: the wall-clock fields are what counts.
// The answer is local wall-clock milliseconds since 1970-01-01 00:00, as a DateTime column holds it.
std::optional<qint64> parseDateTimeText(std::string_view text); // ASCII / UTF-8
std::optional<qint64> parseDateTimeText(QStringView text);

enum class DateTextForm {
    Short,    // "yyyy-MM-dd" at midnight, else "yyyy-MM-dd hh:mm:ss" and ".zzz" when there are milliseconds
    Full,     // "yyyy-MM-dd hh:mm:ss", and ".zzz" when there are milliseconds
    Seconds,  // "yyyy-MM-dd hh:mm:ss", milliseconds dropped
    Millis,   // "yyyy-MM-dd hh:mm:ss.zzz"
    DateOnly, // "yyyy-MM-dd"
};

// Wall-clock milliseconds as text; parseDateTimeText reads every form back.
QString formatDateTimeText(qint64 ms, DateTextForm form = DateTextForm::Short);

} // namespace kv

/*
 * Converts between date texts and a count of milliseconds from 1970-01-01, going through a day
 * number and the time within the day. Parsing walks a Scanner once from left to right and answers
 * nullopt as soon as something does not fit, so no partial result gets out. Formatting splits the
 * count back into the same parts. Neither direction consults the locale or a time zone.
 */
#include "kv/data/DateTimeText.h"

#include <cstdio>

#include "DateTimeText_p.h"

namespace kv {

namespace {

using detail::MsPerDay;

// Plain comparisons work for a char of any value, whereas std::isspace needs the value of an
// unsigned char and follows the locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
qint64 daysFromCivil(int y, int m, int d)
{
    // January and February count as months of the year before, so the leap day falls at the end of
    // the counted year and shifts no other month.
    y -= m <= 2;
    // An era is 400 years or 146097 days. The adjustment makes the division round down for
    // negative years, which keeps yoe within 0 to 399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = unsigned((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969, so era is 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 gives 0.
    return era * 146097 + qint64(doe) - 719468;
}

// Reverses daysFromCivil step by step, with years that start in March. Day 0 gives era 4, doe
// 135080, yoe 369, doy 306 and mp 10, which is 1 January; the year is then raised by one to 1970.
void civilFromDays(qint64 z, int* y, int* m, int* d)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = int(doy - (153 * mp + 2) / 5 + 1);
    *m = int(mp < 10 ? mp + 3 : mp - 9);
    *y = int(qint64(yoe) + era * 400 + (*m <= 2));
}

// The month must be 1 to 12, since it indexes the table; the parser checks it before calling.
int daysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// The tests answer false past the end, so the parser can probe without checking the length. It
// advances over a character only after a test has found it there.
struct Scanner {
    std::string_view s;
    std::size_t i = 0;

    bool atEnd() const { return i >= s.size(); }
    bool at(char c) const { return i < s.size() && s[i] == c; }
    bool isDigit() const { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }
    // Up to `most` digits; answers how many were read.
    int digits(int most, int* out)
    {
        *out = 0;
        int got = 0;
        for (; got < most && isDigit(); ++got, ++i)
            *out = *out * 10 + (s[i] - '0');
        return got;
    }
};

} // namespace

std::optional<qint64> parseDateTimeText(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    Scanner sc{text};
    int y = 0, mo = 0, d = 0;
    if (sc.digits(4, &y) != 4)
        return std::nullopt;
    // The first separator has to be repeated, so "2024-3-5" is read but "2024-3/5" is refused.
    // Without separators the month and day need two digits each, as in "20240305".
    if (sc.at('-') || sc.at('/') || sc.at('.')) {
        const char sep = sc.s[sc.i++];
        if (sc.digits(2, &mo) == 0 || !sc.at(sep))
            return std::nullopt;
        ++sc.i;
        if (sc.digits(2, &d) == 0)
            return std::nullopt;
    } else if (sc.digits(2, &mo) != 2 || sc.digits(2, &d) != 2) {
        return std::nullopt;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo))
        return std::nullopt;
    int h = 0, mi = 0, sec = 0, ms = 0;
    if (!sc.atEnd()) {
        if (!sc.at(' ') && !sc.at('T'))
            return std::nullopt;
        while (sc.at(' ') || sc.at('T'))
            ++sc.i;
        if (sc.digits(2, &h) == 0 || !sc.at(':'))
            return std::nullopt;
        ++sc.i;
        if (sc.digits(2, &mi) == 0)
            return std::nullopt;
        if (sc.at(':')) {
            ++sc.i;
            if (sc.digits(2, &sec) == 0)
                return std::nullopt;
            if (sc.at('.')) {
                ++sc.i;
                int frac = 0;
                const int got = sc.digits(3, &frac);
                // The digits read are scaled to thousandths: ".5" gives 500 and ".05" gives 50.
                // Digits after the third are skipped without rounding, so ".1239" gives 123.
                ms = got == 1 ? frac * 100 : got == 2 ? frac * 10 : frac;
                while (sc.isDigit())
                    ++sc.i;
            }
        }
        // A zone suffix is read past.
        if (sc.at('Z')) {
            ++sc.i;
        } else if (sc.at('+') || sc.at('-')) {
            ++sc.i;
            int oh = 0, om = 0;
            if (sc.digits(2, &oh) != 2)
                return std::nullopt;
            if (sc.at(':'))
                ++sc.i;
            if (sc.isDigit() && sc.digits(2, &om) != 2)
                return std::nullopt;
        }
        // Text left over after the time makes the whole value invalid.
        if (!sc.atEnd() || h > 23 || mi > 59 || sec > 59)
            return std::nullopt;
    }
    return daysFromCivil(y, mo, d) * MsPerDay + ((h * 60 + mi) * 60 + sec) * 1000LL + ms;
}

std::optional<qint64> parseDateTimeText(QStringView text)
{
    text = text.trimmed();
    char buf[64];
    // Longer texts are refused before copying, so the fixed buffer cannot overflow.
    if (text.size() >= qsizetype(sizeof buf))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Accepted forms are pure ASCII; refusing the rest here also keeps the cast to char from
        // turning another character into a digit.
        if (c >= 0x80)
            return std::nullopt;
        buf[i] = char(c);
    }
    return parseDateTimeText(std::string_view(buf, std::size_t(text.size())));
}

QString formatDateTimeText(qint64 ms, DateTextForm form)
{
    qint64 days = ms / MsPerDay;
    qint64 rest = ms % MsPerDay;
    // Division rounds toward zero, so times before 1970 leave a negative rest. For -1 the rest
    // becomes MsPerDay - 1 and the day -1, which prints as 1969-12-31 23:59:59.999 when
    // milliseconds are shown.
    if (rest < 0) {
        rest += MsPerDay;
        --days;
    }
    int y = 0, mo = 0, d = 0;
    civilFromDays(days, &y, &mo, &d);
    const int milli = int(rest % 1000);
    const int sec = int(rest / 1000 % 60), mi = int(rest / 60000 % 60), h = int(rest / 3600000);
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, mo, d);
    // Short leaves out the time only at exactly midnight; a single millisecond is enough to print
    // it.
    if (form == DateTextForm::DateOnly || (form == DateTextForm::Short && rest == 0))
        return QString::fromLatin1(buf, n);
    n += std::snprintf(buf + n, sizeof buf - std::size_t(n), " %02d:%02d:%02d", h, mi, sec);
    // Millis prints the fraction even when it is zero and Seconds drops it; otherwise it appears
    // only when it is not zero.
    const bool withMs = form == DateTextForm::Millis || (form != DateTextForm::Seconds && milli != 0);
    if (withMs)
        n += std::snprintf(buf + n, sizeof buf - std::size_t(n), ".%03d", milli);
    return QString::fromLatin1(buf, n);
}

} // namespace kv

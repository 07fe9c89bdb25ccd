/*
 * Converts day numbers to and from calendar parts and text, leaving most calendar work to QDate
 * through toQDate and fromQDate. There are two ways to read text: StrToDateEx and StrToDate2 go
 * through readDate and EnCodeDateEx and report failure by a code or by 0, while StrToDate accepts
 * only dashes and throws. The text overloads of ChinaDate, Week, DaysOfBetween, DateAdd and
 * YearMonthCn use StrToDate, so they throw too. A time of day in the fraction is lost wherever a
 * value passes through toQDate.
 */
#include "kv/jytools/JYDateTools.h"

#include <cmath>

#include <QDate>

#include "kv/jytools/JYStrTools.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"

namespace JYDateTools {
namespace {

using JYStrTools::IntEx;

// Big5 bytes of the date characters and the week-day names.
const std::string kYear = "\xA6\x7E";  // 年
const std::string kMonth = "\xA4\xEB"; // 月
const std::string kDay = "\xA4\xE9";   // 日
// The first and last entries are equal, so both 0 and 7 name Sunday and either way of numbering
// the week works.
const std::string kWeekDays[8] = {
    "\xAC\x50\xB4\xC1\xA4\xE9", "\xAC\x50\xB4\xC1\xA4\x40", "\xAC\x50\xB4\xC1\xA4\x47", "\xAC\x50\xB4\xC1\xA4\x54",
    "\xAC\x50\xB4\xC1\xA5\x7C", "\xAC\x50\xB4\xC1\xA4\xAD", "\xAC\x50\xB4\xC1\xA4\xBB", "\xAC\x50\xB4\xC1\xA4\xE9",
};

// Day number 0 is 30 December 1899, so 2 is 1 January 1900.
const qint64 kEpoch = QDate(1899, 12, 30).toJulianDay();

// The fraction is cut towards zero: 2.75 gives day 2 and -1.25 gives day -1.
QDate toQDate(TDateTime date) { return QDate::fromJulianDay(kEpoch + static_cast<qint64>(std::trunc(date))); }

TDateTime fromQDate(QDate date) { return static_cast<TDateTime>(date.toJulianDay() - kEpoch); }

// Year, month and day read from a text and cut to the widths of TYears, TMonths and TDays.
int readDate(TDateTime& date, const std::string& text, const std::string& separator)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // Without a separator the text is cut by position, and only lengths 6 and 8 are read:
    // "20240131" gives 2024, 1 and 31. With another length the year stays 0, which EnCodeDateEx
    // answers with kBadYear.
    if (separator.empty() || text.find(separator) == std::string::npos) {
        if (text.size() == 6) {
            year = IntEx(text.substr(0, 2));
            month = IntEx(text.substr(2, 2));
            day = IntEx(text.substr(4, 2));
        } else if (text.size() == 8) {
            year = IntEx(text.substr(0, 4));
            month = IntEx(text.substr(4, 2));
            day = IntEx(text.substr(6, 2));
        }
    } else {
        const size_t first = text.find(separator);
        const size_t second = text.find(separator, first + 1);
        year = IntEx(text.substr(0, first));
        month =
            IntEx(second == std::string::npos ? text.substr(first + 1) : text.substr(first + 1, second - first - 1));
        // With one separator there is no day part; the 0 is then refused as kBadDay if year and
        // month are good.
        day = second == std::string::npos ? 0 : IntEx(text.substr(second + 1));
        // Short years in separated text belong to the 1900s here, so 24 means 1924, whereas
        // StrToDate reads 24 as 2024.
        if (year < 100)
            year += 1900;
    }
    return EnCodeDateEx(date, static_cast<TYears>(year), static_cast<TMonths>(month), static_cast<TDays>(day));
}

std::string number(int value) { return std::to_string(value); }

} // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysPerMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has no days, and the check also keeps the index within the table.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DaysPerMonth(TDateTime date) { return DaysPerMonth(Year(date), Month(date)); }

// Checks year, month and day in that order and returns the code of the first that fails. date is
// written only on success, so callers that need a known value after a failure must set it
// beforehand.
int EnCodeDateEx(TDateTime& date, TYears year, TMonths month, TDays day)
{
    if (year == 0 || year > 9999)
        return kBadYear;
    if (month == 0 || month > 12)
        return kBadMonth;
    if (day == 0 || day > 31)
        return kBadDay;
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30)
        return kBadDay;
    // 29 February passes in 2000 and 2024 but not in 1900, which divides by 100 and not by 400.
    if (month == 2 && day > (IsLeapYear(year) ? 29 : 28))
        return kBadDay;
    date = fromQDate(QDate(year, month, day));
    return kDateOk;
}

int DeCodeDateEx(TDateTime date, uint16_t& year, uint8_t& month, uint8_t& day)
{
    const QDate d = toQDate(date);
    year = static_cast<uint16_t>(d.year());
    month = static_cast<uint8_t>(d.month());
    day = static_cast<uint8_t>(d.day());
    return kDateOk;
}

int StrToDateEx(TDateTime& date, const std::string& text)
{
    // Empty text is the one failure that resets date to 0; after others it keeps the caller's
    // value.
    if (text.empty()) {
        date = 0;
        return kBadYear;
    }
    // A slash anywhere wins. Otherwise a dash is passed even if the text has none, and readDate
    // then falls back to fixed positions.
    return readDate(date, text, text.find('/') != std::string::npos ? "/" : "-");
}

// Turns failure into 0, which is also the number of 30 December 1899, so the two can't be told
// apart.
TDateTime StrToDate2(const std::string& text)
{
    std::string separator;
    if (text.find('-') != std::string::npos)
        separator = "-";
    else if (text.find('/') != std::string::npos)
        separator = "/";
    TDateTime date = 0;
    return readDate(date, text, separator) == kDateOk ? date : 0;
}

bool CheckStrDate(const std::string& text)
{
    TDateTime date = 0;
    return !text.empty() && StrToDateEx(date, text) == kDateOk;
}

std::string DateToStrEx(TDateTime date, char separator)
{
    const QDate d = toQDate(date);
    return JYStrTools::StrEx(d.year(), 4) + separator + JYStrTools::StrEx(d.month(), 2) + separator
           + JYStrTools::StrEx(d.day(), 2);
}

std::string DateToFile(TDateTime date)
{
    const QDate d = toQDate(date);
    return JYStrTools::StrEx(d.year(), 4) + JYStrTools::StrEx(d.month(), 2) + JYStrTools::StrEx(d.day(), 2);
}

uint16_t Year(TDateTime date) { return static_cast<uint16_t>(toQDate(date).year()); }
uint16_t Month(TDateTime date) { return static_cast<uint16_t>(toQDate(date).month()); }
uint16_t Day(TDateTime date) { return static_cast<uint16_t>(toQDate(date).day()); }

std::string ChinaDate(TDateTime date)
{
    const QDate d = toQDate(date);
    return number(d.year()) + kYear + number(d.month()) + kMonth + number(d.day()) + kDay;
}

std::string ChinaDate(const std::string& text) { return ChinaDate(StrToDate(text)); }

std::string ChinaWeek(int weekDay) { return weekDay >= 0 && weekDay <= 7 ? kWeekDays[weekDay] : std::string(); }

std::string ChinaWeek(TDateTime date) { return ChinaWeek(Week(date)); }

int Week(int year, int month, int day)
{
    // March counts as month 1, while January and February become months 11 and 12 of the year
    // before. That puts the leap day at the end of the counted year, where it shifts no later
    // month.
    int m = month - 2;
    int y = year;
    if (month < 3) {
        m = month + 10;
        y = year - 1;
    }
    const int c = y / 100;
    const int d = y % 100;
    // The result is 0 for Sunday to 6 for Saturday. For 1 March 2024, m = 1, c = 20 and d = 24: 2
    // + 1 + 24 + 6 + 5 - 40 = -2, and the remainder -2 becomes 5, a Friday.
    int w = ((26 * m - 2) / 10 + day + d + d / 4 + c / 4 - 2 * c) % 7;
    if (w < 0)
        w += 7;
    return w;
}

int Week(TDateTime date)
{
    const QDate d = toQDate(date);
    return Week(d.year(), d.month(), d.day());
}

int Week(const std::string& text) { return Week(StrToDate(text)); }

// Both end days are counted: equal dates give 1 and neighbouring dates 2. If second is one day
// before first, the result is 0.
int DaysOfBetween(TDateTime first, TDateTime second) { return static_cast<int>(std::nearbyint(second - first)) + 1; }

int DaysOfBetween(const std::string& first, const std::string& second)
{
    return DaysOfBetween(StrToDate(first), StrToDate(second));
}

TDateTime DateAdd(TDateTime date, int days) { return date + days; }

std::string DateAdd(const std::string& text, int days) { return DateToStr(StrToDate(text) + days); }

// The result is a whole day number, as any time of day in the argument is dropped.
TDateTime FirstDayOfMonth(TDateTime date)
{
    const QDate d = toQDate(date);
    return fromQDate(QDate(d.year(), d.month(), 1));
}

TDateTime LastDayOfMonth(TDateTime date)
{
    const QDate d = toQDate(date);
    return fromQDate(QDate(d.year(), d.month(), d.daysInMonth()));
}

std::string YearMonthCn(TDateTime date)
{
    const QDate d = toQDate(date);
    return number(d.year()) + kYear + number(d.month()) + kMonth;
}

std::string YearMonthCn(const std::string& text) { return YearMonthCn(StrToDate(text)); }

TDateTime Today() { return fromQDate(QDate::currentDate()); }

TDateTime StrToDate(const std::string& text)
{
    // Year, month and day as numbers between "-", blanks around the text dropped.
    const std::string t = JYStrTools::Trim(text, 0);
    const size_t first = t.find('-');
    const size_t second = first == std::string::npos ? first : t.find('-', first + 1);
    auto digits = [](const std::string& part) {
        // At most four plain digits are accepted, so signs and inner blanks fail and std::stoi
        // can't overflow.
        if (part.empty() || part.size() > 4)
            return false;
        for (char c : part)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    if (second != std::string::npos) {
        const std::string y = t.substr(0, first);
        const std::string m = t.substr(first + 1, second - first - 1);
        const std::string d = t.substr(second + 1);
        if (digits(y) && digits(m) && digits(d)) {
            int year = std::stoi(y);
            // The century depends on the length of the text, not on its value: "49" is 2049, "50"
            // is 1950, and "0024" stays year 24.
            if (y.size() <= 2)
                year += year < 50 ? 2000 : 1900;
            TDateTime date = 0;
            // Month and day above 255 are turned into 0, which EnCodeDateEx refuses. Narrowed
            // directly to eight bits, 257 would pass as 1.
            if (EnCodeDateEx(date, static_cast<TYears>(year),
                             static_cast<TMonths>(std::stoi(m) > 255 ? 0 : std::stoi(m)),
                             static_cast<TDays>(std::stoi(d) > 255 ? 0 : std::stoi(d)))
                == kDateOk)
                return date;
        }
    }
    // Reached both for text of the wrong shape and for impossible dates such as 2023-02-29.
    throw kv::EConvertError(
        QStringLiteral("'%1' is not a valid date").arg(kv::fromGbk(QByteArrayView(text.data(), text.size()))));
}

std::string DateToStr(TDateTime date) { return DateToStrEx(date, '-'); }

} // namespace JYDateTools

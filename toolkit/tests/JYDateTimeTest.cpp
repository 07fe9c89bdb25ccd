/*
 * Checks date and time helpers that work on TDateTime day counts, on date texts and on "HH:MM"
 * texts. Date building and reading report a numeric code, whereas several text helpers raise an
 * error whose message is compared here. Time functions take the number of hours in a day as their
 * last argument and normalise their results against it. Chinese results are Big5 bytes, decoded by
 * a helper before comparison.
 */
#include <gtest/gtest.h>

#include "kv/jytools/JYDateTools.h"
#include "kv/jytools/JYTimeTools.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/testsupport/Raised.h"

using namespace JYDateTools;
using namespace JYTimeTools;

namespace {

// The day number of 2005-03-07, counted from 1899-12-30; fractions of a day hold the time.
constexpr double k20050307 = 38418;

QString big5(const std::string& text) { return kv::decodeText(QByteArrayView(text.data(), text.size()), "Big5"); }

TEST(JYDateTools, BuildingDates)
{
    struct Case {
        int year, month, day, code;
    };
    // 9000 means success, 9001 a bad year, 9002 a bad month and 9003 a bad day. The year 1900 has
    // no 29 February because it divides by 100 but not by 400, while 2000 does have one.
    const Case cases[] = {
        {2004, 2, 29, 9000}, {2000, 2, 29, 9000}, {1900, 2, 29, 9003}, {2005, 2, 29, 9003}, {2005, 4, 31, 9003},
        {0, 1, 1, 9001},     {2005, 13, 1, 9002}, {2005, 1, 0, 9003},  {2005, 1, 32, 9003}, {9999, 12, 31, 9000},
    };
    for (const Case& c : cases) {
        // -1 is a marker: a rejected date must leave the variable untouched.
        TDateTime date = -1;
        EXPECT_EQ(EnCodeDateEx(date, c.year, c.month, c.day), c.code) << c.year << "-" << c.month << "-" << c.day;
        if (c.code != 9000) {
            EXPECT_EQ(date, -1);
        }
    }
    TDateTime date = 0;
    ASSERT_EQ(EnCodeDateEx(date, 2005, 3, 7), 9000);
    EXPECT_EQ(date, k20050307);
    uint16_t y = 0;
    uint8_t m = 0;
    uint8_t d = 0;
    // The added half day is noon and must not change the decoded date.
    EXPECT_EQ(DeCodeDateEx(date + 0.5, y, m, d), 9000);
    EXPECT_EQ(y, 2005);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(d, 7);
}

TEST(JYDateTools, ReadingDates)
{
    const std::tuple<const char*, int, double> cases[] = {
        {"2005-3-7", 9000, k20050307}, {"2005/03/07", 9000, k20050307}, {"20050307", 9000, k20050307},
        {"05-3-7", 9000, 0},           {"2005-13-01", 9002, -1},        {"2005/03/07-x", 9000, k20050307},
    };
    for (const auto& [text, code, expected] : cases) {
        TDateTime date = -1;
        EXPECT_EQ(StrToDateEx(date, text), code) << text;
        // The expected values 0 and -1 mean that the date itself is not compared in this loop.
        if (expected >= 1900) {
            EXPECT_EQ(date, expected) << text;
        }
    }
    TDateTime date = -1;
    EXPECT_EQ(StrToDateEx(date, "05-3-7"), 9000);
    // A two-digit year written with separators counts from 1900, but in the packed form 050307
    // below it is taken literally as year 5.
    EXPECT_EQ(DateToStrEx(date, '-'), "1905-03-07");
    EXPECT_EQ(StrToDateEx(date, "050307"), 9000);
    EXPECT_EQ(Year(date), 5);
    EXPECT_EQ(Month(date), 3);
    EXPECT_EQ(Day(date), 7);
    EXPECT_EQ(StrToDateEx(date, ""), 9001);
    // Unlike a rejected EnCodeDateEx, reading an empty text does overwrite the date, with 0.
    EXPECT_EQ(date, 0);
    // StrToDate2 is stricter than StrToDateEx, which accepts the same text with its trailing
    // characters.
    EXPECT_EQ(StrToDate2("2005/03/07-x"), 0);
    EXPECT_EQ(StrToDate2("2005/03/07"), k20050307);
    EXPECT_EQ(StrToDate2("20050307"), k20050307);
    EXPECT_EQ(StrToDate2("nonsense"), 0);
    EXPECT_TRUE(CheckStrDate("2005-3-7"));
    EXPECT_FALSE(CheckStrDate("2005-2-30"));
    EXPECT_FALSE(CheckStrDate(""));
}

TEST(JYDateTools, WritingDatesAndWeeks)
{
    EXPECT_EQ(DateToStrEx(k20050307, '/'), "2005/03/07");
    EXPECT_EQ(DateToFile(k20050307), "20050307");
    EXPECT_EQ(big5(ChinaDate(k20050307)), QStringLiteral("2005年3月7日"));
    EXPECT_EQ(big5(ChinaDate(std::string("2005-03-07"))), QStringLiteral("2005年3月7日"));
    EXPECT_EQ(big5(YearMonthCn(k20050307)), QStringLiteral("2005年3月"));
    // Weekdays run from 1 for Monday to 7 for Sunday, and the name for 8 is empty.
    EXPECT_EQ(Week(2005, 3, 7), 1);
    EXPECT_EQ(Week(2000, 1, 1), 6);
    EXPECT_EQ(Week(k20050307), 1);
    EXPECT_EQ(Week(std::string("2005-03-07")), 1);
    EXPECT_EQ(big5(ChinaWeek(7)), QStringLiteral("星期日"));
    EXPECT_EQ(big5(ChinaWeek(k20050307)), QStringLiteral("星期一"));
    EXPECT_EQ(ChinaWeek(8), "");
    EXPECT_EQ(DaysPerMonth(2000, 2), 29);
    EXPECT_EQ(DaysPerMonth(1900, 2), 28);
    EXPECT_EQ(DaysPerMonth(2004, 2), 29);
    EXPECT_EQ(DaysPerMonth(2005, 13), 0);
    EXPECT_EQ(DaysPerMonth(k20050307), 31);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
}

TEST(JYDateTools, DayArithmetic)
{
    // Both end days count, so a date compared with itself gives 1. In reverse order the same rule
    // gives -30 + 1 = -29.
    EXPECT_EQ(DaysOfBetween(k20050307, k20050307), 1);
    EXPECT_EQ(DaysOfBetween(std::string("2005-03-01"), std::string("2005-03-31")), 31);
    EXPECT_EQ(DaysOfBetween(std::string("2005-03-31"), std::string("2005-03-01")), -29);
    EXPECT_EQ(DaysOfBetween(0.0, 2.5), 3); // a half goes to the even neighbour
    EXPECT_EQ(DateAdd(k20050307, 3), k20050307 + 3);
    EXPECT_EQ(DateAdd(std::string("2005-02-27"), 2), "2005-03-01");
    EXPECT_EQ(DateToStr(FirstDayOfMonth(k20050307 + 0.25)), "2005-03-01");
    EXPECT_EQ(DateToStr(LastDayOfMonth(k20050307)), "2005-03-31");
    // Today carries no time of day, so cutting off the fraction changes nothing.
    EXPECT_EQ(Today(), static_cast<double>(static_cast<long long>(Today())));
    EXPECT_EQ(kvtest::raisedText([] { Week(std::string("2005/03/07")); }),
              QStringLiteral("'2005/03/07' is not a valid date"));
}

TEST(JYTimeTools, ChecksAndNormalises)
{
    EXPECT_TRUE(CheckTimeFormat("24:59", 24));
    for (const char* bad : {"24:60", "8:30", "0830", "25:00", "ab:cd"})
        EXPECT_FALSE(CheckTimeFormat(bad, 24)) << bad;
    // Surplus minutes carry into the hour and surplus hours wrap: 23:75 becomes 24:15 and then
    // 00:15. Exactly 24:00 is kept, while 24:30 wraps to 00:30.
    const std::pair<const char*, const char*> cases[] = {
        {"10:60", "11:00"}, {"10:99", "11:39"}, {"25:30", "01:30"}, {"24:00", "24:00"},
        {"24:30", "00:30"}, {"23:75", "00:15"}, {"1:234", "01:34"}, {"", "00:00"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CheckTime(text, 24), expected) << text;
    EXPECT_EQ(kvtest::raisedText([] { CheckTime("abc", 24); }), QStringLiteral("'abc' is invalid TSTime format."));
    EXPECT_EQ(kvtest::raisedText([] { CheckTime("8:30", 24); }), QStringLiteral("'8:30' is invalid TSTime format."));
    EXPECT_EQ(kvtest::raisedText([] { TimetoMin("0830", 24); }), QStringLiteral("'0830' is invalid TSTime format."));
    // The hour count is used as a divisor, so 0 raises an error instead of returning a time.
    EXPECT_EQ(kvtest::raisedText([] { CheckTime("05:00", 0); }), QStringLiteral("Division by zero"));
    EXPECT_EQ(Hour("25:30", 24), 1);
    EXPECT_EQ(Minute("10:75", 24), 15);
}

TEST(JYTimeTools, Arithmetic)
{
    EXPECT_EQ(AddTime("23:30", 60, 24), "00:30");
    // 1410 + 30 = 1440 minutes stays 24:00; only larger sums wrap.
    EXPECT_EQ(AddTime("23:30", 30, 24), "24:00");
    EXPECT_EQ(AddTime("23:00", 180, 24), "02:00");
    EXPECT_EQ(AddTime("01:15", std::string("02:50"), 24), "04:05");
    EXPECT_EQ(SubTime("01:00", 90, 24), "23:30");
    EXPECT_EQ(SubTime("01:00", std::string("00:30"), 24), "00:30");
    // 60 - 3000 = -2940 minutes, and adding three days of 1440 gives 1380, which is 23:00.
    EXPECT_EQ(SubTime("01:00", 3000, 24), "23:00");
    // MintoTime does not wrap a negative count itself but returns 00:00.
    EXPECT_EQ(MintoTime(-30, 24), "00:00");
    // Sums beyond 32 bits wrap instead of overflowing.
    EXPECT_EQ(AddTime("00:01", 2147483647, 24), "00:00");
    // Dividing -2147483647 by 1440 leaves -127, and 1440 - 127 = 1313 minutes is 21:53.
    EXPECT_EQ(SubTime("00:00", 2147483647, 24), "21:53");
    EXPECT_EQ(TimetoMin("24:00", 24), 1440);
    EXPECT_EQ(CompTime("08:00", "09:30", 24), -90);
    EXPECT_TRUE(BetWeen("12:00", "08:00", "18:00", 24));
    // The bounds may be given in either order, so a late first bound does not mean a span over
    // midnight. Both bounds are included.
    EXPECT_TRUE(BetWeen("12:00", "18:00", "08:00", 24));
    EXPECT_TRUE(BetWeen("18:00", "08:00", "18:00", 24));
    EXPECT_FALSE(BetWeen("07:59", "08:00", "18:00", 24));
    EXPECT_EQ(big5(ChinaTime("08:30")), QStringLiteral("08時30分"));
    // Thirty seconds past noon are dropped, not rounded.
    EXPECT_EQ(TimeToTST(k20050307 + 0.5 + 30.0 / 86400), "12:00");
    EXPECT_EQ(TimeToTST(0.75), "18:00");
    EXPECT_EQ(BaseTime, "00:00");
}

} // namespace

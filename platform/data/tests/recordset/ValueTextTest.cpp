/*
 * Checks the conversions between values and their written forms: numbers through display formats,
 * dates through parsing and printing, and declared SQL types into column descriptions. Tables of
 * cases drive most tests, each naming its input in the failure text. Where two routes lead to the
 * same answer, such as field text and model cell or the two parser overloads, both are compared
 * with one expected text or value. Date expectations go through msOf, which keeps them to the wall
 * clock.
 */
#include <optional>

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "kv/data/DataSet.h"
#include "kv/data/DataSetModel.h"
#include "kv/data/DateTimeText.h"
#include "kv/data/DisplayFormat.h"
#include "kv/data/SqlTypes.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Print.h"

#include "NumberTextCases.h"

namespace {

TEST(DisplayFormat, FormatsAsTheFormsWriteThem)
{
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // The parts of a format between semicolons serve positive, negative and zero values in turn;
    // -4 with "0;(0)" gives "(4)", the negative part replacing the minus sign. "#" leaves out a
    // digit that "0" would print, so 0.5 with "#.##" is ".5" and 1 with "0.##" is "1". Quoted text
    // is printed as it stands, and an empty format gives the plain number. Halves round up here:
    // 999.5 becomes 1,000.
    const Case cases[] = {
        {12, "0", "12"},
        {3.14159, "0.00", "3.14"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.5, "#,##0", "1,000"},
        {42, "数量：0", "数量：42"},
        {0.5, "#.##", ".5"},
        {1, "0.##", "1"},
        {-4, "0;(0)", "(4)"},
        {0, "0;-0;'零'", "零"},
        {7, "'No.'0", "No.7"},
        {1.25, "", "1.25"},
        {9.995, "0.00", "10.00"}, // the carry runs into the whole part
        {0.0005, "0.000", "0.001"},
        {0.00049, "0.000", "0.000"},
        {1e20, "0", "100000000000000000000"},
        {123456789012.345, "0.00", "123456789012.35"},
        {0.1 + 0.2, "0.################", "0.3"}, // 15 significant digits, not the binary tail
    };
    // The texts go through fromUtf8 because some of them hold Chinese characters, which fromLatin1
    // would garble.
    for (const Case& c : cases)
        EXPECT_EQ(kv::formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.value << " with " << c.format;
    for (const NumberTextCase& c : NumberTextCases)
        EXPECT_EQ(kv::formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.value << " with " << c.format;
}

// A field's display text and the grid's default cells (the item model) give the formatter's answer,
// for a Float field and for a Decimal one that holds the same value.
TEST(DisplayFormat, FieldAndModelCellsAgreeWithTheFormatter)
{
    kv::ColumnInfo f;
    f.name = QStringLiteral("F");
    f.type = kv::FieldType::Float;
    kv::ColumnInfo d;
    d.name = QStringLiteral("D");
    d.type = kv::FieldType::Decimal;
    d.precision = 18;
    // The Decimal column rounds to six decimals when it stores a value. A case that needs more
    // could then give another text than the Float column, so keep this in mind when adding cases
    // to the shared table.
    d.scale = 6;
    kv::RecordSet rs({f, d});
    for (const NumberTextCase& c : NumberTextCases) {
        const int r = rs.appendRow();
        // Both columns get the same double. The Float one keeps it, the Decimal one stores it
        // scaled by 10^6, 2.5 as 2500000.
        rs.setDouble(r, 0, c.value);
        rs.setDouble(r, 1, c.value);
    }
    kv::DataSet ds;
    ds.open(rs);
    kv::DataSetModel model(&ds);
    int row = 0;
    for (const NumberTextCase& c : NumberTextCases) {
        // Record numbers start at 0 here and follow the order of the table, so row serves both the
        // data set and the model index.
        ds.setRecNo(row);
        for (const char* name : {"F", "D"}) {
            kv::Field f = ds.fieldByName(QString::fromLatin1(name));
            // Set before both reads and replaced for each case. It is set through the field alone,
            // so the model cell can agree only if it takes the field's format too.
            f.setDisplayFormat(QString::fromUtf8(c.format));
            EXPECT_EQ(f.displayText(), QString::fromUtf8(c.text)) << name << ' ' << c.value << " with " << c.format;
            EXPECT_EQ(model.data(model.index(row, f.index())).toString(), QString::fromUtf8(c.text))
                << name << ' ' << c.value << " with " << c.format;
        }
        ++row;
    }
}

// Milliseconds of the given wall clock, midnight when no time is given. dateTimeToMs leaves the
// zone out, so the expected numbers are the same wherever the tests run.
qint64 msOf(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return kv::dateTimeToMs(QDateTime(QDate(y, m, d), QTime(h, mi, s, ms)));
}

TEST(DateTimeText, OneGrammar)
{
    const qint64 day = msOf(2024, 3, 11);
    // An empty ms means the text must be refused. A date may use dashes, slashes or dots but not a
    // mixture, or be eight digits without any. Fractions are cut after three digits: ".1239" is
    // 123 ms and ".5" is 500. "Z" and "+08:00" are accepted but shift nothing. Hour 24, an hour
    // without minutes and days the calendar lacks, such as 2023-02-29, are refused. The qint64 in
    // the day product matters: 20586 times 86400000 overflows an int.
    struct Case {
        const char* text;
        std::optional<qint64> ms;
    } cases[] = {
        {"2024-03-11", day},
        {"2024/03/11", day},
        {"2024.03.11", day},
        {"20240311", day},
        {"2024-3-11", day},
        {"2024/3/1", msOf(2024, 3, 1)},
        {"  2024-03-11  ", day},
        {"2024-03-11 08:30:00", msOf(2024, 3, 11, 8, 30)},
        {"2024-03-11 8:30", msOf(2024, 3, 11, 8, 30)},
        {"2024-03-11T08:30:05", msOf(2024, 3, 11, 8, 30, 5)},
        {"2024-03-11  08:30:05.125", msOf(2024, 3, 11, 8, 30, 5, 125)},
        {"2024-03-11 08:30:05.5", msOf(2024, 3, 11, 8, 30, 5, 500)},
        {"2024-03-11 08:30:05.1239", msOf(2024, 3, 11, 8, 30, 5, 123)},
        {"20240311 08:30", msOf(2024, 3, 11, 8, 30)},
        {"2024/03/11 08:30:05", msOf(2024, 3, 11, 8, 30, 5)},
        {"2024-03-11T08:30:05Z", msOf(2024, 3, 11, 8, 30, 5)},
        {"2024-03-11T08:30:05.250+08:00", msOf(2024, 3, 11, 8, 30, 5, 250)},
        {"1969-12-31 23:59:59", -1000},
        {"2024-02-29", msOf(2024, 2, 29)},
        {"2023-02-29", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-03-11 24:00", std::nullopt},
        {"2024-03-11 08", std::nullopt},
        {"2024-03/11", std::nullopt},
        {"2024311", std::nullopt},
        {"11/03/2024", std::nullopt},
        {"2024-03-11x", std::nullopt},
        {"", std::nullopt},
        // the stored texts the server's answers read
        {"1970-01-01", 0},
        {"1970-01-02 00:00:01", 86'400'000 + 1000},
        {"1970-01-01T01:02", 3'720'000},
        {"1970-01-01 00:00:00.125", 125},
        {"2026-05-13 ", 20'586 * qint64(86'400'000)},
        {"2026-05-13 25:00", std::nullopt},
    };
    for (const auto& c : cases) {
        // The 8-bit and the UTF-16 overload run over the same table, so neither can accept a text
        // that the other refuses.
        EXPECT_EQ(kv::parseDateTimeText(std::string_view(c.text)), c.ms) << c.text;
        EXPECT_EQ(kv::parseDateTimeText(QStringView(QString::fromLatin1(c.text))), c.ms) << c.text;
    }
    // Only the UTF-16 overload is tried here, since the table is read as Latin-1 and could not
    // carry this character.
    EXPECT_EQ(kv::parseDateTimeText(QStringView(u"\u30002024-03-11")), day); // ideographic space trimmed
}

TEST(DateTimeText, FormsReadBack)
{
    // Short leaves out a midnight time and zero milliseconds, while Full writes the time in any
    // case. Seconds cuts and does not round: 23:59:59.999 stays at 23:59:59 and does not run into
    // the next day.
    struct Case {
        qint64 ms;
        kv::DateTextForm form;
        const char* text;
    } cases[] = {
        {msOf(2024, 3, 11), kv::DateTextForm::Short, "2024-03-11"},
        {msOf(2024, 3, 11, 8, 30), kv::DateTextForm::Short, "2024-03-11 08:30:00"},
        {msOf(2024, 3, 11, 8, 30, 0, 7), kv::DateTextForm::Short, "2024-03-11 08:30:00.007"},
        {msOf(2024, 3, 11), kv::DateTextForm::Full, "2024-03-11 00:00:00"},
        {msOf(2024, 3, 11, 0, 0, 1, 500), kv::DateTextForm::Full, "2024-03-11 00:00:01.500"},
        {msOf(2024, 3, 11, 23, 59, 59, 999), kv::DateTextForm::Seconds, "2024-03-11 23:59:59"},
        {msOf(2024, 3, 11), kv::DateTextForm::Millis, "2024-03-11 00:00:00.000"},
        {msOf(2024, 3, 11, 8, 30), kv::DateTextForm::DateOnly, "2024-03-11"},
        {-1, kv::DateTextForm::Short, "1969-12-31 23:59:59.999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::formatDateTimeText(c.ms, c.form), QString::fromLatin1(c.text)) << c.text;
        const auto back = kv::parseDateTimeText(std::string_view(c.text));
        // Must hold before the optional is dereferenced below.
        ASSERT_TRUE(back) << c.text;
        // Seconds and DateOnly drop part of the value, so their text can only be checked for being
        // readable; 08:30 printed as DateOnly comes back as midnight.
        if (c.form != kv::DateTextForm::Seconds && c.form != kv::DateTextForm::DateOnly) {
            EXPECT_EQ(*back, c.ms) << c.text;
        }
    }
}

// A value set from a compact date text is found by a filter written either way.
TEST(DateTimeText, FilterFindsADateWrittenEitherWay)
{
    kv::DataSet ds;
    ds.addDataField("d", kv::FieldType::DateTime);
    ds.addDataField("n", kv::FieldType::Int32);
    ds.createDataSet();
    // Records 1 and 3 fall on the same day, but only the first is at midnight; record 2 is the day
    // after.
    const char* days[] = {"20240311", "2024-03-12", "2024/3/11 10:00"};
    for (int i = 0; i < 3; ++i) {
        // Each record is opened with append, filled and then stored with post.
        ds.append();
        ds.fieldByName("d").setString(QString::fromLatin1(days[i]));
        ds.fieldByName("n").setInteger(i + 1);
        ds.post();
    }
    // An equality filter compares the full moment, so a date alone matches midnight only. Each
    // spelling must find record 1 and pass over the one at 10:00.
    for (const char* filter : {"d = '20240311'", "d = '2024-03-11'", "d = '2024/03/11'", "d = '2024.3.11'"}) {
        ds.setFilter(QString::fromLatin1(filter));
        ds.setFiltered(true);
        ASSERT_EQ(ds.recordCount(), 1) << filter;
        EXPECT_EQ(ds.fieldByName("n").asInteger(), 1) << filter;
    }
    // The filter is still switched on, so the new condition takes effect without another
    // setFiltered. It leaves out midnight and finds the 12th and the 11th at 10:00.
    ds.setFilter(QStringLiteral("d >= '20240311 09:00'"));
    EXPECT_EQ(ds.recordCount(), 2);
}

// The declared types on which the server's answers and the local tables once disagreed.
TEST(SqlTypes, DeclaredTypes)
{
    // The numbers expected in the column description. INT is 32 bits wide but INTEGER 64. NUMERIC
    // without arguments means precision 18 and scale 0, and MAX gives size 0. Letter case and
    // blanks around the parentheses do not matter.
    struct Case {
        const char* decl;
        bool known;
        kv::FieldType type;
        int size, precision, scale;
    } cases[] = {
        {"INT", true, kv::FieldType::Int32, 0, 0, 0},
        {"int", true, kv::FieldType::Int32, 0, 0, 0},
        {"INTEGER", true, kv::FieldType::Int64, 0, 0, 0},
        {"SMALLINT", true, kv::FieldType::Int16, 0, 0, 0},
        {"NVARCHAR(10)", true, kv::FieldType::WideString, 10, 0, 0},
        {"NVARCHAR(MAX)", true, kv::FieldType::WideString, 0, 0, 0},
        {"VARCHAR(20)", true, kv::FieldType::String, 20, 0, 0},
        {"NUMERIC", true, kv::FieldType::Decimal, 0, 18, 0},
        {"NUMERIC(18,0)", true, kv::FieldType::Decimal, 0, 18, 0},
        {"DECIMAL(10)", true, kv::FieldType::Decimal, 0, 10, 0},
        {"DECIMAL(10,2)", true, kv::FieldType::Decimal, 0, 10, 2},
        {"MONEY", true, kv::FieldType::Currency, 0, 0, 4},
        {"UNIQUEIDENTIFIER", true, kv::FieldType::String, 38, 0, 0},
        {"VARCHAR2(10)", false, kv::FieldType::String, 0, 0, 0},
        {"GEOMETRY", false, kv::FieldType::String, 0, 0, 0},
        // the rest of what the schema declares
        {"varchar ( 8 )", true, kv::FieldType::String, 8, 0, 0},
        {"CHAR(1)", true, kv::FieldType::String, 1, 0, 0},
        {"DECIMAL(18,2)", true, kv::FieldType::Decimal, 0, 18, 2},
        {"BIGINT", true, kv::FieldType::Int64, 0, 0, 0},
        {"BIT", true, kv::FieldType::Boolean, 0, 0, 0},
        {"DATETIME", true, kv::FieldType::DateTime, 0, 0, 0},
        {"REAL", true, kv::FieldType::Float, 0, 0, 0},
        {"TEXT", true, kv::FieldType::Memo, 0, 0, 0},
        {"BLOB", true, kv::FieldType::Blob, 0, 0, 0},
        {"", false, kv::FieldType::String, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A new description for each case, so a size or scale cannot be carried over from the one
        // before.
        kv::ColumnInfo info;
        EXPECT_EQ(kv::typeFromSqlDeclared(QString::fromLatin1(c.decl), &info), c.known) << c.decl;
        // For an unknown type only the result false is checked; what the description then holds is
        // left open.
        if (!c.known)
            continue;
        EXPECT_EQ(info.type, c.type) << c.decl;
        EXPECT_EQ(info.size, c.size) << c.decl;
        EXPECT_EQ(info.precision, c.precision) << c.decl;
        EXPECT_EQ(info.scale, c.scale) << c.decl;
    }
}

// A field or value text holding "%1" stays as written in the message.
TEST(FieldMessages, IntegerIntoADateNamesTheField)
{
    kv::DataSet ds;
    // "%1" is also the placeholder of QString::arg. If the message were filled in one argument
    // after another, a value inserted after this name would land inside it and turn D%1 into D5.
    ds.addDataField("D%1", kv::FieldType::DateTime);
    ds.createDataSet();
    ds.append();
    try {
        ds.fieldByName("D%1").setInteger(5);
        // Reached only when setInteger accepts the number; without it the test would pass although
        // nothing was thrown.
        FAIL() << "no error";
    } catch (const kv::EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'5' is not a valid date and time (field 'D%1')"));
    }
}

} // namespace

/*
 * Pins down how a RecordSet stores, converts and tracks cells, from its columns through typed
 * values to rows and pending changes. Most tests write through one accessor and read back through
 * another, so the display text, the stored 64-bit number and the QVariant form of a cell are held
 * to one another. The change tests follow a fixed order: mark a row, edit it, then accept, cancel
 * or extract the changes. Row indexes shift when rows go, while row ids stay with their rows, and
 * several tests rest on that difference.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Columns.h"

using kv::ColumnInfo;
using kv::FieldType;
using kv::RecordSet;
using kv::RowStatus;
using kvtest::col;

namespace {

// code (String), qty (Int32), price (Decimal 18,2)
RecordSet threeRows()
{
    // The Decimal column has scale 2, so its cells are stored as hundredths: "1.25" reads back as
    // 125 through int64At.
    RecordSet rs({col("code", FieldType::String, 20), col("qty", FieldType::Int32),
                  col("price", FieldType::Decimal, 18, 18, 2)});
    // The rows are A0/0/0.25, A1/10/1.25 and A2/20/2.25. Later tests compare against these
    // literals, so a change here must be carried into them.
    for (int i = 0; i < 3; ++i) {
        // Appended without a status, the rows count as Unchanged. The change tests need that: a
        // fresh set must report no pending changes.
        const int r = rs.appendRow();
        rs.setText(r, 0, QStringLiteral("A%1").arg(i));
        rs.setInt64(r, 1, i * 10);
        rs.setText(r, 2, QStringLiteral("%1.25").arg(i));
    }
    return rs;
}

} // namespace

TEST(RecordSetColumns, FoundWithoutRegardToCaseAndNewColumnsAreNull)
{
    RecordSet rs({col("SpDm", FieldType::String, 20), col("数量", FieldType::Int32)});
    EXPECT_EQ(rs.indexOf(u"spdm"), 0);
    EXPECT_EQ(rs.indexOf(u"SPDM"), 0);
    EXPECT_EQ(rs.indexOf(u"数量"), 1);
    // An unknown name answers -1 instead of throwing, so a caller has to check the index before
    // using it.
    EXPECT_EQ(rs.indexOf(u"missing"), -1);
    // The row exists before the column is added, so addColumn has to extend rows already stored:
    // the new cell must read NULL and the old text must stay.
    rs.appendRow();
    rs.setText(0, 0, QStringLiteral("x"));
    const int added = rs.addColumn(col("memo", FieldType::Memo));
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(rs.isNull(0, added));
    EXPECT_EQ(rs.textAt(0, 0), QStringLiteral("x"));
    EXPECT_EQ(rs.column(1).name, QStringLiteral("数量"));
}

TEST(RecordSetColumns, CurrencyScaleIsAlwaysFour)
{
    // A scale of 2 is asked for and 4 is kept: the Currency type overrides the declared scale.
    RecordSet rs({col("m", FieldType::Currency, 0, 0, 2)});
    EXPECT_EQ(rs.column(0).scale, 4);
}

// One text and its two readings. The raw number is the value itself for integers, the value times
// 10^scale for Decimal and Currency, 1 or 0 for Boolean, and wall-clock milliseconds since
// 1970-01-01 for DateTime.
struct ValueCase {
    FieldType type;
    int scale;
    QString input;   // set with setText
    QString display; // textAt
    qint64 raw;      // int64At
};

// Carries the parameter for the TEST_P case only. The plain TEST cases of the same suite name
// derive from ::testing::Test, and the instantiation prefix keeps the two groups apart as
// Types/RecordSetValues and RecordSetValues.
class RecordSetValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RecordSetValues, TextInDisplayAndRawOut)
{
    const ValueCase& c = GetParam();
    RecordSet rs({col("v", c.type, 0, 18, c.scale)});
    rs.appendRow();
    EXPECT_TRUE(rs.isNull(0, 0));
    rs.setText(0, 0, c.input);
    // Stops here if the text left the cell NULL, since the comparisons below would then say
    // nothing about the conversion.
    ASSERT_FALSE(rs.isNull(0, 0));
    EXPECT_EQ(rs.textAt(0, 0), c.display);
    EXPECT_EQ(rs.int64At(0, 0), c.raw);
    // The display text reads back to the same value.
    RecordSet again({col("v", c.type, 0, 18, c.scale)});
    // The round trip uses a second set, so a value left over in the first cannot hide a failed
    // read. It compares raw numbers, because the display may differ from the input: "1e3" shows as
    // "1000" and both are 100000 at scale 2.
    again.appendRow();
    again.setText(0, 0, rs.textAt(0, 0));
    EXPECT_EQ(again.int64At(0, 0), c.raw);
}

// Halves round away from zero: "12.345" at scale 2 is 1234.5 hundredths and becomes 1235, its
// negative -1235. Display drops trailing zeros, so 123450 shows as "1234.5". Blanks around a
// number, thousands commas and exponents are accepted on input. A Float keeps its fraction in the
// text, but int64At rounds 2.5 to 3. Times before 1970 are negative, one second before the epoch
// being -1000.
INSTANTIATE_TEST_SUITE_P(
    Types, RecordSetValues,
    ::testing::Values(ValueCase{FieldType::Int16, 0, "-32768", "-32768", -32768},
                      ValueCase{FieldType::Int32, 0, " 2147483647 ", "2147483647", 2147483647},
                      ValueCase{FieldType::Int64, 0, "-9223372036854775808", "-9223372036854775808",
                                std::numeric_limits<qint64>::min()},
                      ValueCase{FieldType::Decimal, 2, "12.345", "12.35", 1235},
                      ValueCase{FieldType::Decimal, 2, "-12.345", "-12.35", -1235},
                      ValueCase{FieldType::Decimal, 2, "1,234.5", "1234.5", 123450},
                      ValueCase{FieldType::Decimal, 0, "7", "7", 7},
                      ValueCase{FieldType::Decimal, 3, "-0.005", "-0.005", -5},
                      ValueCase{FieldType::Decimal, 2, "1e3", "1000", 100000},
                      ValueCase{FieldType::Currency, 4, "99.9", "99.9", 999000},
                      ValueCase{FieldType::Boolean, 0, "True", "True", 1},
                      ValueCase{FieldType::Boolean, 0, "0", "False", 0},
                      ValueCase{FieldType::DateTime, 0, "1970-01-02", "1970-01-02", 86400000},
                      ValueCase{FieldType::DateTime, 0, "1970-01-01 00:00:01.5", "1970-01-01 00:00:01.500", 1500},
                      ValueCase{FieldType::DateTime, 0, "1969-12-31 23:59:59", "1969-12-31 23:59:59", -1000},
                      ValueCase{FieldType::Float, 0, "2.5", "2.5", 3}));

struct BadInput {
    FieldType type;
    QString input;
};

// A separate fixture, as these cases have no expected value, only a refusal.
class RecordSetBadText : public ::testing::TestWithParam<BadInput> {};

TEST_P(RecordSetBadText, RefusedWithConvertErrorAndCellKept)
{
    RecordSet rs({col("v", GetParam().type, 0, 18, 2)});
    rs.appendRow();
    // The cell first gets a valid value of its type. Were it left NULL, a failed write that
    // cleared the cell would go unnoticed.
    rs.setText(0, 0, GetParam().type == FieldType::DateTime ? QStringLiteral("2024-01-02") : QStringLiteral("1"));
    const QVariant before = rs.valueAt(0, 0);
    // The text has to be converted completely before the cell is touched; otherwise the exception
    // would leave a cleared or half-written value behind.
    EXPECT_THROW(rs.setText(0, 0, GetParam().input), kv::EConvertError);
    EXPECT_EQ(rs.valueAt(0, 0), before);
}

// Two kinds of refusal are covered: text that does not parse, such as "12x" with its trailing
// letter or month 13, and numbers that parse but do not fit. 40000 is above the Int16 limit of
// 32767, the twenty nines exceed 64 bits, and 1e300 cannot be scaled into a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Types, RecordSetBadText,
                         ::testing::Values(BadInput{FieldType::Int16, "40000"}, BadInput{FieldType::Int32, "12x"},
                                           BadInput{FieldType::Int64, "99999999999999999999"},
                                           BadInput{FieldType::Decimal, "abc"}, BadInput{FieldType::Decimal, "1e300"},
                                           BadInput{FieldType::Float, "x1"}, BadInput{FieldType::Boolean, "maybe"},
                                           BadInput{FieldType::DateTime, "2024-13-45"}));

// A whole number is scaled to what its decimal text gives, at every scale, on both sides of 10^14.
TEST(RecordSetValues, WholeNumbersScaleAsTheirText)
{
    // At scale 4 the largest value becomes 1234567890123450000. That fits qint64 but lies beyond
    // 2^53, where a double no longer holds each whole number, so the scaling must not lose digits
    // there.
    for (int scale = 0; scale <= 4; ++scale) {
        RecordSet rs({col("dec", FieldType::Decimal, 0, 18, scale), col("text", FieldType::Decimal, 0, 18, scale)});
        rs.appendRow();
        for (const double v : {1.0, -1.0, 6.0, 486.0, 5400.0, -0.0, 99999999999999.0, -99999999999999.0, 1e14, -1e14,
                               123456789012345.0}) {
            SCOPED_TRACE(testing::Message() << v << " at scale " << scale);
            rs.setDouble(0, 0, v);
            // Fifteen significant digits are enough to write each of these values exactly, so the
            // text column can serve as the reference.
            rs.setText(0, 1, QString::number(v, 'g', 15));
            EXPECT_EQ(rs.int64At(0, 0), rs.int64At(0, 1));
        }
    }
}

TEST(RecordSetValues, RawSettersAndConversions)
{
    RecordSet rs({col("i16", FieldType::Int16), col("dec", FieldType::Decimal, 0, 18, 2), col("f", FieldType::Float),
                  col("s", FieldType::String, 20), col("b", FieldType::Blob), col("dt", FieldType::DateTime)});
    rs.appendRow();
    // 70000 does not fit Int16. The refusal must come before the write, so the cell is still NULL
    // afterwards.
    EXPECT_THROW(rs.setInt64(0, 0, 70000), kv::EConvertError);
    EXPECT_TRUE(rs.isNull(0, 0));
    rs.setDouble(0, 1, 2.675); // 2.67499999... in binary: scaled as written
    EXPECT_EQ(rs.int64At(0, 1), 268);
    rs.setDouble(0, 1, -1e-9);
    EXPECT_EQ(rs.int64At(0, 1), 0);
    EXPECT_THROW(rs.setDouble(0, 1, 1e300), kv::EConvertError);
    // On a Decimal column setInt64 takes the stored, already scaled number: 12345 means 123.45.
    // setValue with a whole number, a few lines on, takes the value instead, and 3 is stored as
    // 300. Mixing up the two is off by a factor of 10^scale.
    rs.setInt64(0, 1, 12345);
    EXPECT_DOUBLE_EQ(rs.doubleAt(0, 1), 123.45);
    EXPECT_EQ(rs.valueAt(0, 1).toDouble(), 123.45);
    rs.setValue(0, 1, QVariant(3)); // a whole number, not a raw scaled value
    EXPECT_EQ(rs.int64At(0, 1), 300);
    rs.setValue(0, 2, QVariant(1.5));
    EXPECT_EQ(rs.doubleAt(0, 2), 1.5);
    rs.setValue(0, 3, QVariant(QStringLiteral("演示")));
    EXPECT_EQ(rs.utf8At(0, 3), "演示");
    // An invalid QVariant is how setValue is told to write NULL.
    rs.setValue(0, 3, QVariant());
    EXPECT_TRUE(rs.isNull(0, 3));
    // The length is given because the data begins with a zero byte; without it QByteArray would
    // take the literal as an empty string.
    const QByteArray bytes("\0\1\2\xff", 4);
    rs.setValue(0, 4, bytes);
    EXPECT_EQ(rs.bytesAt(0, 4), bytes);
    EXPECT_EQ(rs.valueAt(0, 4).toByteArray(), bytes);
    const QDateTime when(QDate(2026, 3, 7), QTime(2, 30, 0));
    rs.setDateTime(0, 5, when);
    EXPECT_EQ(rs.dateTimeAt(0, 5), when);
    // 02:30 on this day does not exist in zones that start daylight-saving time then (the test also runs
    // under one): the wall clock is kept all the same.
    rs.setText(0, 5, QStringLiteral("2026-03-08 02:30"));
    EXPECT_EQ(rs.textAt(0, 5), QStringLiteral("2026-03-08 02:30:00"));
    EXPECT_EQ(rs.dateTimeAt(0, 5).time(), QTime(2, 30, 0));
    EXPECT_EQ(rs.dateTimeAt(0, 5).date(), QDate(2026, 3, 8));
    // Reading the cell as a QDateTime and turning that back into milliseconds must give the stored
    // number, even for an hour the local zone skips.
    EXPECT_EQ(kv::dateTimeToMs(rs.dateTimeAt(0, 5)), rs.int64At(0, 5));
    // An invalid QDateTime writes NULL and not some default date.
    rs.setValue(0, 5, QDateTime());
    EXPECT_TRUE(rs.isNull(0, 5));
}

TEST(RecordSetValues, DateTimeIsWallClockWithoutZone)
{
    // The stored milliseconds are those of the wall clock, whatever the QDateTime's zone.
    const QDateTime utc(QDate(2000, 1, 1), QTime(8, 0), Qt::UTC);
    // The same date and time of day as the UTC value, but in the local zone. As instants they
    // differ wherever the zone is off UTC, yet both must give the same milliseconds.
    const QDateTime local(QDate(2000, 1, 1), QTime(8, 0));
    EXPECT_EQ(kv::dateTimeToMs(utc), kv::dateTimeToMs(local));
    // 10957 days lie between 1970-01-01 and 2000-01-01: 30 years of 365 days plus 7 leap days.
    // Eight hours are added and the seconds turned into milliseconds.
    EXPECT_EQ(kv::dateTimeToMs(local), (10957LL * 86400 + 8 * 3600) * 1000);
    EXPECT_EQ(kv::msToDateTime(kv::dateTimeToMs(local)), local);
    // One millisecond before the epoch belongs to the previous day, so the split into days has to
    // round down; truncating toward zero would give 1970-01-01.
    EXPECT_EQ(kv::msToDateTime(-1).date(), QDate(1969, 12, 31));
}

TEST(RecordSetValues, TextCopiedWithinItsOwnColumnSurvives)
{
    RecordSet rs({col("s", FieldType::Memo)});
    for (int i = 0; i < 2000; ++i) {
        rs.appendRow();
        // Row i is filled with the letter i % 26, so neighbouring rows differ and a copy that read
        // the wrong place shows up.
        rs.setUtf8(i, 0, std::string(100, char('a' + i % 26)));
    }
    // Held across the loop below, which writes the other 1999 rows, to show that those writes
    // neither move nor overwrite the text it points to.
    const std::string_view first = rs.utf8At(0, 0);
    // Each row takes the text of the row before it, which has just become all 'a', so the 'a' of
    // row 0 travels down to the last row. If a write enlarged the text storage before reading its
    // source, the source view would dangle.
    for (int i = 1; i < 2000; ++i)
        rs.setUtf8(i, 0, rs.utf8At(i - 1, 0)); // source lives in the same arena
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(rs.utf8At(i, 0), std::string(100, 'a')) << i;
    EXPECT_EQ(first, std::string(100, 'a')); // a view stays valid while other cells change
    // The cell shrinks and then grows past its first 100 characters. The longer text must not run
    // into the text of row 6.
    rs.setUtf8(5, 0, "short");
    rs.setUtf8(5, 0, std::string(300, 'z'));
    EXPECT_EQ(rs.utf8At(5, 0), std::string(300, 'z'));
    EXPECT_EQ(rs.utf8At(6, 0), std::string(100, 'a'));
}

// A cell copied from another set (or from another row of its own) holds what setValue(valueAt)
// writes: the value itself between columns of one type, a converted one between others, NULL for
// NULL, a refusal for a text that is no number.
TEST(RecordSetValues, CopiedValuesAreThoseSetValueWrites)
{
    const std::vector<ColumnInfo> columns = {
        col("s", FieldType::String, 20), col("i", FieldType::Int32),    col("d2", FieldType::Decimal, 0, 18, 2),
        col("f", FieldType::Float),      col("t", FieldType::DateTime), col("b", FieldType::Boolean),
        col("m", FieldType::Memo)};
    RecordSet from(columns);
    from.appendRow();
    from.setText(0, 0, QStringLiteral("商品 A26001"));
    from.setInt64(0, 1, -7);
    from.setText(0, 2, QStringLiteral("1234.56"));
    from.setDouble(0, 3, 0.1);
    // Central European zones skip 02:30 on this day. The copy has to carry the wall clock and not
    // shift it by an hour.
    from.setDateTime(0, 4, QDateTime(QDate(2026, 3, 29), QTime(2, 30)));
    from.setBool(0, 5, true);
    from.setUtf8(0, 6, std::string(300, 'x'));
    from.appendRow(); // all NULL
    // The same columns, and the same names as text, a Decimal of another scale and numbers as text.
    RecordSet same(columns);
    // Column 0 turns text into Int32, and the source text there is no number, so its copy in row 0
    // is the one that is refused. The others change the scale or turn a value into text.
    RecordSet other({col("s", FieldType::Int32), col("i", FieldType::String, 10),
                     col("d2", FieldType::Decimal, 0, 18, 4), col("f", FieldType::String, 10),
                     col("t", FieldType::String, 30), col("b", FieldType::String, 5),
                     col("m", FieldType::String, 400)});
    for (RecordSet* to : {&same, &other}) {
        // Built with setValue(valueAt), this set is the reference that copyValue is measured
        // against; the two paths must agree cell by cell.
        RecordSet expected(to->columns());
        for (int row = 0; row < 2; ++row) {
            to->appendRow();
            expected.appendRow();
            for (int c = 0; c < int(columns.size()); ++c) {
                SCOPED_TRACE(testing::Message() << "row " << row << " column " << c);
                bool refused = false;
                try {
                    // Whether a conversion is refused is found out here and not listed by hand, so
                    // the rule stays "as setValue does" if columns are added.
                    expected.setValue(row, c, from.valueAt(row, c));
                } catch (const kv::EConvertError&) {
                    refused = true;
                }
                if (refused) {
                    EXPECT_THROW(to->copyValue(row, c, from, row, c), kv::EConvertError);
                    // Neither set received a value, so there is nothing to compare for this cell.
                    continue;
                }
                to->copyValue(row, c, from, row, c);
                EXPECT_EQ(to->isNull(row, c), expected.isNull(row, c));
                EXPECT_EQ(to->valueAt(row, c), expected.valueAt(row, c));
            }
        }
    }
    // 1234.56 is 123456 at scale 2 and 12345600 at scale 4. Copying the stored number unconverted
    // into the second column would make it 12.3456.
    EXPECT_EQ(same.int64At(0, 2), 123456) << "the stored value itself";
    EXPECT_EQ(other.int64At(0, 2), 12345600) << "converted to the column's scale";

    // Within one set, over a cell that held a value.
    same.copyValue(0, 0, same, 1, 0);
    EXPECT_TRUE(same.isNull(0, 0));
    // Source and target share one set, so the 300 characters are read from the same storage they
    // are written to, into a cell that was NULL.
    same.copyValue(1, 6, same, 0, 6);
    EXPECT_EQ(same.utf8At(1, 6), std::string(300, 'x'));
}

// Rows appended at once are those appended one by one: NULL cells, the status, new ids.
TEST(RecordSetRows, AppendedAtOnceAsOneByOne)
{
    RecordSet rs = threeRows();
    const std::uint32_t last = rs.rowId(2);
    // Adding no rows still answers the index at which the next row would go, and leaves the row
    // count alone.
    EXPECT_EQ(rs.appendRows(0, RowStatus::Inserted), 3);
    // The result is the index of the first new row, so the batch occupies 3 to 12.
    EXPECT_EQ(rs.appendRows(10, RowStatus::Inserted), 3);
    ASSERT_EQ(rs.rowCount(), 13);
    for (int r = 3; r < 13; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rs.status(r), RowStatus::Inserted);
        EXPECT_TRUE(rs.isNull(r, 0) && rs.isNull(r, 1) && rs.isNull(r, 2));
        EXPECT_FALSE(rs.hasOriginals(r));
        // Ids rise strictly, also from the last old row to the first new one, so a batch must draw
        // them from the same sequence as appendRow.
        EXPECT_GT(rs.rowId(r), r == 3 ? last : rs.rowId(r - 1));
        EXPECT_EQ(rs.rowOfId(rs.rowId(r)), r);
    }
    EXPECT_EQ(rs.textAt(2, 0), QStringLiteral("A2"));
    rs.setInt64(12, 1, 5);
    EXPECT_EQ(rs.int64At(12, 1), 5);
    EXPECT_EQ(rs.appendRow(), 13);
    // A negative count is refused with an exception and not treated as zero.
    EXPECT_THROW(rs.appendRows(-1), kv::Exception);
}

TEST(RecordSetRows, IdsSurviveRemoval)
{
    RecordSet rs = threeRows();
    const std::uint32_t id2 = rs.rowId(2);
    const std::uint32_t id0 = rs.rowId(0);
    EXPECT_LT(id0, rs.rowId(1));
    rs.removeRow(1);
    EXPECT_EQ(rs.rowCount(), 2);
    // With row 1 gone, the last row moves from index 2 to 1. Its id still finds it, so ids are
    // what to hold on to across removals.
    EXPECT_EQ(rs.rowOfId(id2), 1);
    EXPECT_EQ(rs.rowOfId(id0), 0);
    EXPECT_EQ(rs.textAt(1, 0), QStringLiteral("A2"));
    EXPECT_EQ(rs.int64At(1, 1), 20);
    const int r = rs.appendRow();
    // The new row gets a fresh, higher id. Reusing that of the removed row would let a stale id
    // find the wrong row.
    EXPECT_GT(rs.rowId(r), id2);
    rs.clearRows();
    EXPECT_EQ(rs.rowCount(), 0);
    // An id whose row is gone answers -1.
    EXPECT_EQ(rs.rowOfId(id0), -1);
}

TEST(RecordSetRows, NullBitsFollowRemovedRows)
{
    RecordSet rs({col("v", FieldType::Int32)});
    for (int i = 0; i < 40; ++i) {
        rs.appendRow();
        // Rows whose number divides by 3 stay NULL, a pattern that shows a null flag shifted by
        // even one row.
        if (i % 3)
            rs.setInt64(i, 0, i);
    }
    // Removes 38, 33 and so on down to 3. Going from the end keeps the lower indexes valid, so i
    // still names the original row; 8 rows go and 32 remain.
    for (int i = 38; i >= 0; i -= 5)
        rs.removeRow(i);
    int expectRow = 0;
    // i is the original row number and expectRow its present index. Rows 0 to 2 keep their places,
    // 3 was removed, and 4 is now found at index 3.
    for (int i = 0; i < 40; ++i) {
        if (i <= 38 && (38 - i) % 5 == 0)
            continue;
        ASSERT_EQ(rs.isNull(expectRow, 0), i % 3 == 0) << i;
        if (i % 3) {
            ASSERT_EQ(rs.int64At(expectRow, 0), i);
        }
        ++expectRow;
    }
    EXPECT_EQ(rs.rowCount(), expectRow);
}

TEST(RecordSetChanges, ModifiedKeepsFirstOriginals)
{
    RecordSet rs = threeRows();
    EXPECT_FALSE(rs.pendingChanges());
    // markModified saves the row's originals, so it has to come before the edit; called after it,
    // the new value would be taken for the original.
    rs.markModified(1);
    rs.setText(1, 0, QStringLiteral("B1"));
    rs.markModified(1); // a second edit keeps the first originals
    rs.setText(1, 0, QStringLiteral("C1"));
    // Setting a cell to NULL counts as a change, and the original 10 must stay readable although
    // the current cell holds nothing.
    rs.setNull(1, 1);
    EXPECT_EQ(rs.status(1), RowStatus::Modified);
    EXPECT_TRUE(rs.hasOriginals(1));
    EXPECT_EQ(rs.originalUtf8(1, 0), "A1");
    EXPECT_EQ(rs.originalInt64(1, 1), 10);
    EXPECT_FALSE(rs.originalIsNull(1, 1));
    EXPECT_TRUE(rs.cellChanged(1, 0));
    EXPECT_TRUE(rs.cellChanged(1, 1));
    EXPECT_FALSE(rs.cellChanged(1, 2));
    EXPECT_DOUBLE_EQ(rs.originalDouble(1, 2), 1.25);
    EXPECT_EQ(rs.originalValue(1, 0).toString(), QStringLiteral("A1"));
    // Unchanged rows answer their current values as originals; inserted rows NULL.
    EXPECT_EQ(rs.originalUtf8(0, 0), "A0");
    EXPECT_FALSE(rs.cellChanged(0, 0));
    // An inserted row has no earlier state, so its originals read as NULL. A cell in it therefore
    // counts as changed once it holds a value, while the untouched ones do not.
    const int ins = rs.appendRow(RowStatus::Inserted);
    rs.setText(ins, 0, QStringLiteral("N"));
    EXPECT_TRUE(rs.originalIsNull(ins, 0));
    EXPECT_TRUE(rs.cellChanged(ins, 0));
    EXPECT_FALSE(rs.cellChanged(ins, 1));
    EXPECT_TRUE(rs.pendingChanges());
}

TEST(RecordSetChanges, AcceptAndCancel)
{
    struct Case {
        const char* name;
        bool accept;
        std::vector<QString> codes; // afterwards
    };
    // Accepting keeps the edit and the new row and drops the deleted A2. Cancelling restores A1
    // and A2 and drops the new row. The row that was inserted and then deleted is gone either way.
    const Case cases[] = {{"accept", true, {"A0", "B1", "N"}}, {"cancel", false, {"A0", "A1", "A2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordSet rs = threeRows();
        rs.markModified(1);
        rs.setText(1, 0, QStringLiteral("B1"));
        rs.markDeleted(2);
        const int ins = rs.appendRow(RowStatus::Inserted);
        rs.setText(ins, 0, QStringLiteral("N"));
        const int gone = rs.appendRow(RowStatus::Inserted); // inserted, then deleted
        rs.markDeleted(gone);
        // The row never had a state to go back to, so deleting it saves no originals.
        EXPECT_FALSE(rs.hasOriginals(gone));
        if (c.accept)
            rs.acceptChanges();
        else
            rs.cancelChanges();
        // Checked before the loop, which uses the row number as an index into the expected codes.
        ASSERT_EQ(rs.rowCount(), int(c.codes.size()));
        for (int r = 0; r < rs.rowCount(); ++r) {
            EXPECT_EQ(rs.textAt(r, 0), c.codes[std::size_t(r)]);
            EXPECT_EQ(rs.status(r), RowStatus::Unchanged);
            EXPECT_FALSE(rs.hasOriginals(r));
        }
        EXPECT_FALSE(rs.pendingChanges());
    }
}

TEST(RecordSetChanges, AcceptGivenRowsOnly)
{
    RecordSet rs = threeRows();
    rs.markModified(0);
    rs.setInt64(0, 1, 99);
    rs.markDeleted(1);
    rs.markModified(2);
    rs.setInt64(2, 1, 77);
    // Commits the edit of row 0 and the deletion of row 1. The edited row 2 moves up to index 1
    // and has to take its status and its original 20 along.
    rs.acceptChanges({0, 1});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.status(0), RowStatus::Unchanged);
    EXPECT_EQ(rs.int64At(0, 1), 99);
    EXPECT_EQ(rs.status(1), RowStatus::Modified);
    EXPECT_EQ(rs.originalInt64(1, 1), 20);
    // Cancelling now reaches only the row still pending: it returns to 20, while row 0 keeps the
    // accepted 99.
    rs.cancelChanges();
    EXPECT_EQ(rs.int64At(1, 1), 20);
    EXPECT_EQ(rs.int64At(0, 1), 99);
}

TEST(RecordSetChanges, PendingRowsAreTheChangePacket)
{
    RecordSet rs = threeRows();
    rs.markModified(0);
    rs.setText(0, 2, QStringLiteral("5"));
    rs.markDeleted(2);
    const int ins = rs.appendRow(RowStatus::Inserted);
    rs.setText(ins, 0, QStringLiteral("N"));
    const int gone = rs.appendRow(RowStatus::Inserted);
    rs.markDeleted(gone);
    // Holds the changed rows in their order in the set. The unchanged row 1 is left out, and so is
    // the row inserted and then deleted, which cancels itself out. Statuses and originals come
    // along: "5" is 500 hundredths against the original 25.
    const RecordSet packet = rs.pendingRows();
    ASSERT_EQ(packet.rowCount(), 3);
    EXPECT_EQ(packet.columnCount(), 3);
    EXPECT_EQ(packet.status(0), RowStatus::Modified);
    EXPECT_EQ(packet.int64At(0, 2), 500);
    EXPECT_EQ(packet.originalInt64(0, 2), 25);
    EXPECT_EQ(packet.status(1), RowStatus::Deleted);
    EXPECT_EQ(packet.originalUtf8(1, 0), "A2");
    EXPECT_EQ(packet.status(2), RowStatus::Inserted);
    // The packet keeps the row ids, so its rows can be matched to those of the set they came from.
    EXPECT_EQ(packet.rowId(2), rs.rowId(ins));
}

TEST(RecordSetChanges, CopiesAreIndependent)
{
    RecordSet rs = threeRows();
    rs.markModified(1);
    rs.setText(1, 0, QStringLiteral("B1"));
    RecordSet copy = rs;
    copy.setText(1, 0, QStringLiteral("C1"));
    // Uses the originals of the copy, so that set falls back to A1 while the source keeps its edit
    // B1 and its own original.
    copy.cancelChanges();
    EXPECT_EQ(copy.textAt(1, 0), QStringLiteral("A1"));
    EXPECT_EQ(rs.textAt(1, 0), QStringLiteral("B1"));
    EXPECT_EQ(rs.originalUtf8(1, 0), "A1");
    RecordSet moved = std::move(copy);
    EXPECT_EQ(moved.rowCount(), 3);
    // Assignment replaces the whole state of the target, its pending edit and saved originals
    // included.
    rs = moved;
    EXPECT_FALSE(rs.pendingChanges());
}

TEST(RecordSetChanges, ManyEditsThenPartialCommits)
{
    // Originals storage is compacted as rows are committed one by one; values must stay with their rows.
    RecordSet rs({col("v", FieldType::Int64), col("s", FieldType::String)});
    const int n = 5000;
    for (int i = 0; i < n; ++i) {
        rs.appendRow();
        rs.setInt64(i, 0, i);
        rs.setText(i, 1, QString::number(i));
    }
    for (int i = 0; i < n; ++i) {
        rs.markModified(i);
        rs.setInt64(i, 0, -i);
    }
    // Each call commits a single row and so releases one set of originals from among those still
    // in use.
    for (int i = 0; i < n; i += 2)
        rs.acceptChanges({i});
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(rs.status(i), i % 2 ? RowStatus::Modified : RowStatus::Unchanged);
        // An even row is committed and answers its current value, so row 4 gives -4. An odd row is
        // still pending and gives its saved value, so row 5 gives 5.
        ASSERT_EQ(rs.originalInt64(i, 0), i % 2 ? i : -i);
        ASSERT_EQ(rs.originalUtf8(i, 1), std::to_string(i));
    }
}

TEST(RecordSetRows, RemovalsMatchAModel)
{
    // Single removals and batch commits of deletions, checked cell by cell against plain vectors.
    struct Row {
        std::uint32_t id;
        bool null;
        qint64 v;
        std::string s;
    };
    RecordSet rs({col("v", FieldType::Int16), col("s", FieldType::String), col("b", FieldType::Boolean)});
    std::vector<Row> model;
    std::uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed, so a failing step can be repeated. The
    // low bits of such a generator repeat after few draws, hence the shift. The unsigned
    // arithmetic wraps by definition, and n must not be zero.
    auto rnd = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int i = 0; i < 300; ++i) {
        const int r = rs.appendRow();
        // The three cells of a row are NULL together, so one flag in the model covers them.
        const bool null = rnd(3) == 0;
        if (!null) {
            rs.setInt64(r, 0, i);
            rs.setUtf8(r, 1, std::to_string(i * 7));
            rs.setBool(r, 2, i % 2);
        }
        model.push_back({rs.rowId(r), null, i, null ? std::string() : std::to_string(i * 7)});
    }
    // Of the 60 steps, 48 remove one row and 12 mark up to ten rows each, at most 168 of the 300,
    // so plenty of rows remain to compare at the end.
    for (int step = 0; step < 60 && !model.empty(); ++step) {
        if (step % 5 == 4) {
            // Marking leaves the rows in place until the commit, so the model's size stays right
            // for the draws. The same row may be drawn twice.
            for (int k = 0; k < 10 && !model.empty(); ++k)
                rs.markDeleted(int(rnd(std::uint32_t(model.size()))));
            std::vector<Row> kept;
            // The survivors are read from the statuses, not from the draws, and before the commit,
            // which removes the marked rows and shifts the rest.
            for (std::size_t r = 0; r < model.size(); ++r) {
                if (rs.status(int(r)) != RowStatus::Deleted)
                    kept.push_back(model[r]);
            }
            rs.acceptChanges();
            model = kept;
        } else {
            const std::size_t r = rnd(std::uint32_t(model.size()));
            rs.removeRow(int(r));
            model.erase(model.begin() + std::ptrdiff_t(r));
        }
        // Compared first, as the loop below indexes the set by the model's rows.
        ASSERT_EQ(rs.rowCount(), int(model.size()));
        for (std::size_t r = 0; r < model.size(); ++r) {
            const Row& m = model[r];
            ASSERT_EQ(rs.rowId(int(r)), m.id);
            ASSERT_EQ(rs.rowOfId(m.id), int(r));
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(rs.isNull(int(r), c), m.null) << step << " " << r << " " << c;
            if (!m.null) {
                ASSERT_EQ(rs.int64At(int(r), 0), m.v);
                ASSERT_EQ(rs.utf8At(int(r), 1), m.s);
                ASSERT_EQ(rs.boolAt(int(r), 2), m.v % 2 == 1);
            }
        }
    }
}

/*
 * Checks that a record set survives being written to bytes or a file and read back, and that bad
 * bytes are refused with a telling message. Sets come from builders that give the same rows for
 * the same arguments, so a test can build the expected state again instead of keeping it. Most
 * round trips end in expectSameColumns and expectSameRows, while errorOf turns a refusal into text
 * for the damage tests. The writer tests feed values row by row in column order and hold the
 * result against a set filled through the setters.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetParts.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Columns.h"

using kv::ColumnInfo;
using kv::FieldType;
using kv::RecordSet;
using kv::RowStatus;
using kvtest::col;

namespace {

// The types cover texts, scaled and plain numbers, dates and raw bytes. Tests address the columns
// by index, and the search for the status bytes in RefusalsNameWhatIsWrong counts on there being
// 12, so a new column has to be followed up there.
std::vector<ColumnInfo> everyType()
{
    std::vector<ColumnInfo> cols = {col("s", FieldType::String, 20),
                                    col("w", FieldType::WideString, 50),
                                    col("i16", FieldType::Int16),
                                    col("i32", FieldType::Int32),
                                    col("i64", FieldType::Int64),
                                    col("f", FieldType::Float),
                                    col("dec", FieldType::Decimal, 0, 18, 3),
                                    col("cur", FieldType::Currency),
                                    col("b", FieldType::Boolean),
                                    col("dt", FieldType::DateTime),
                                    col("blob", FieldType::Blob),
                                    col("memo", FieldType::Memo)};
    // The first two columns get descriptions of their own, so that a label, flag or base name lost
    // on the way shows up in expectSameColumns.
    cols[0].displayLabel = QStringLiteral("商品代码");
    cols[0].baseTable = QStringLiteral("SpList");
    cols[0].baseColumn = QStringLiteral("SPDM");
    cols[0].key = true;
    cols[0].nullable = false;
    cols[1].visible = false;
    return cols;
}

// Row i of the every-type set; every ninth cell of a column is NULL, offset by column.
RecordSet everyTypeRows(int rows)
{
    RecordSet rs(everyType());
    for (int i = 0; i < rows; ++i) {
        const int r = rs.appendRow();
        rs.setText(r, 0, QStringLiteral("SP%1").arg(i));
        rs.setText(r, 1, QStringLiteral("宽字符 %1 ✓").arg(i));
        // Both ends of the 16-bit range.
        rs.setInt64(r, 2, i % 2 ? -32768 : 32767);
        rs.setInt64(r, 3, -i * 1000);
        // The 64-bit minimum and the values just above it; i is only added, so nothing overflows.
        rs.setInt64(r, 4, std::numeric_limits<qint64>::min() + i);
        rs.setDouble(r, 5, i / 7.0);
        // Three decimals match the column's scale of 3, so the text is kept exactly, as "-1.125"
        // for row 1.
        rs.setText(r, 6, QStringLiteral("-%1.125").arg(i));
        rs.setText(r, 7, QStringLiteral("%1.0001").arg(i));
        rs.setBool(r, 8, i % 3 == 0);
        rs.setDateTime(r, 9, QDateTime(QDate(2026, 1, 1).addDays(i), QTime(23, 59, 59, 999)));
        // The explicit length 3 is needed because the bytes start with a zero, which would
        // otherwise end the string at once. 0xff never occurs in valid UTF-8, so any conversion of
        // the text on the way would be noticed.
        rs.setUtf8(r, 10, std::string("\0\xff\x01", 3) + std::to_string(i));
        rs.setText(r, 11, QString(i % 50, QChar(u'长')));
        // NULL is set over a value already stored. When a writer that only ever saw putNull must
        // give the same bytes, this also shows that the old value leaves no trace in the stream.
        // Row 0 loses columns 0 and 9, row 1 only column 8.
        for (int c = 0; c < rs.columnCount(); ++c) {
            if ((i + c) % 9 == 0)
                rs.setNull(r, c);
        }
    }
    return rs;
}

void expectSameColumns(const RecordSet& a, const RecordSet& b)
{
    // The count is asserted first because the loop reads both sets by the same index. The fields
    // below use EXPECT, so one run lists each difference.
    ASSERT_EQ(a.columnCount(), b.columnCount());
    for (int c = 0; c < a.columnCount(); ++c) {
        SCOPED_TRACE(a.column(c).name.toStdString());
        const ColumnInfo& x = a.column(c);
        const ColumnInfo& y = b.column(c);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.type, y.type);
        EXPECT_EQ(x.size, y.size);
        EXPECT_EQ(x.precision, y.precision);
        EXPECT_EQ(x.scale, y.scale);
        EXPECT_EQ(x.displayLabel, y.displayLabel);
        EXPECT_EQ(x.visible, y.visible);
        EXPECT_EQ(x.baseTable, y.baseTable);
        EXPECT_EQ(x.baseColumn, y.baseColumn);
        EXPECT_EQ(x.key, y.key);
        EXPECT_EQ(x.nullable, y.nullable);
    }
}

// Compares status, originals and cells, but not the column descriptions; those need
// expectSameColumns. Each cell is read as a value, as an integer and as text whatever its type, so
// the conversions must agree too. The loop runs over the columns of a, so b needs at least as
// many.
void expectSameRows(const RecordSet& a, const RecordSet& b)
{
    ASSERT_EQ(a.rowCount(), b.rowCount());
    for (int r = 0; r < a.rowCount(); ++r) {
        ASSERT_EQ(a.status(r), b.status(r)) << r;
        ASSERT_EQ(a.hasOriginals(r), b.hasOriginals(r)) << r;
        for (int c = 0; c < a.columnCount(); ++c) {
            ASSERT_EQ(a.isNull(r, c), b.isNull(r, c)) << r << "," << c;
            ASSERT_EQ(a.valueAt(r, c), b.valueAt(r, c)) << r << "," << c;
            ASSERT_EQ(a.int64At(r, c), b.int64At(r, c)) << r << "," << c;
            ASSERT_EQ(a.utf8At(r, c), b.utf8At(r, c)) << r << "," << c;
            // Both sets are known to agree on having originals by now, so asking one is enough.
            if (a.hasOriginals(r)) {
                ASSERT_EQ(a.originalIsNull(r, c), b.originalIsNull(r, c)) << r << "," << c;
                ASSERT_EQ(a.originalValue(r, c), b.originalValue(r, c)) << r << "," << c;
            }
        }
    }
}

RecordSet withPendingChanges()
{
    // Leaves rows 1 and 4 modified, row 7 deleted and row 20 inserted, on top of 20 unchanged
    // ones. The tests below rely on these indexes.
    RecordSet rs = everyTypeRows(20);
    // markModified has to come before the edits, since it is the state at that moment that
    // originals and undo go back to.
    rs.markModified(1);
    rs.setText(1, 0, QStringLiteral("CHANGED"));
    rs.setNull(1, 3);
    rs.markModified(4);
    rs.setInt64(4, 4, 42);
    rs.markDeleted(7);
    const int ins = rs.appendRow(RowStatus::Inserted);
    rs.setText(ins, 0, QStringLiteral("NEW"));
    rs.setText(ins, 6, QStringLiteral("1.5"));
    // Inserted and deleted again before it was ever sent: such a row must not turn up in a change
    // packet.
    const int gone = rs.appendRow(RowStatus::Inserted);
    rs.markDeleted(gone);
    return rs;
}

std::string errorOf(const QByteArray& bytes, const QString& source = QString())
{
    // Catches EStreamError alone. Any other exception leaves the helper and fails the test, so
    // damaged input must not surface as some different error.
    try {
        kv::decodeRecordSet(bytes, source);
    } catch (const kv::EStreamError& e) {
        return e.message().toStdString();
    }
    return "(accepted)";
}

} // namespace

TEST(RecordSetStream, EveryTypeWithNullsRoundTrips)
{
    const RecordSet rs = everyTypeRows(100);
    const QByteArray bytes = kv::encodeRecordSet(rs);
    EXPECT_TRUE(kv::looksLikeRecordSet(bytes));
    const RecordSet back = kv::decodeRecordSet(bytes);
    expectSameColumns(rs, back);
    expectSameRows(rs, back);
    EXPECT_EQ(back.column(10).type, FieldType::Blob);
    // The literal is split because "\x011" would be read as one longer hex escape. The length 4 is
    // given since the first byte is zero.
    EXPECT_EQ(back.bytesAt(1, 10), QByteArray("\0\xff\x01"
                                              "1",
                                              4));
    EXPECT_EQ(back.textAt(1, 6), QStringLiteral("-1.125"));
    // 1.0001 in a currency column is held as an integer with four decimals, hence 10001.
    EXPECT_EQ(back.int64At(1, 7), 10001);
    EXPECT_EQ(back.dateTimeAt(1, 9), QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59, 999)));
    // Encoding is deterministic: the decoded set writes the same bytes.
    EXPECT_EQ(kv::encodeRecordSet(back), bytes);
}

// Texts of every length up to and past the short copies, NULL beside empty, Chinese cut at any byte,
// in a last column whose final cells end right at the trailer: each decodes to its own bytes.
TEST(RecordSetStream, TextsOfEveryLengthRoundTrip)
{
    // Sixteen characters of three bytes, 48 in all. A cut at length 4 leaves one whole character
    // and a stray byte, which must come back unchanged although it is no valid UTF-8.
    const std::string chinese = "男式衬衫红色蓝色绿色北京上海广州";
    for (const bool nulls : {false, true}) {
        RecordSet rs({col("n", FieldType::Int32), col("t", FieldType::WideString, 200)});
        std::vector<std::string> texts;
        for (std::size_t len = 0; len <= 40; ++len) {
            texts.push_back(std::string(len, char('a' + len % 26)));
            texts.push_back(chinese.substr(0, std::min(len, chinese.size())));
        }
        texts.push_back(std::string(300, 'z')); // a length of two varint bytes, then short ones to the end
        // Counts 16 down to 0. The test and the decrement are one step, because an unsigned len
        // can never fall below zero to end the loop.
        for (std::size_t len = 17; len-- > 0;)
            texts.push_back(std::string(len, 'q'));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int r = rs.appendRow();
            rs.setInt64(r, 0, qint64(i));
            // In the second pass rows 3, 8, 13 and so on are left as appended, that is NULL.
            if (!(nulls && i % 5 == 3))
                rs.setUtf8(r, 1, texts[i]);
        }
        const RecordSet back = kv::decodeRecordSet(kv::encodeRecordSet(rs));
        ASSERT_EQ(back.rowCount(), int(texts.size()));
        for (int r = 0; r < back.rowCount(); ++r) {
            SCOPED_TRACE(r);
            const bool null = nulls && r % 5 == 3;
            EXPECT_EQ(back.isNull(r, 1), null);
            EXPECT_EQ(back.utf8At(r, 1), null ? std::string() : texts[std::size_t(r)]);
        }
    }
}

// Text columns that carry no bytes (every cell NULL, every cell empty, NULL beside empty) decode to
// NULL and empty as sent, take texts afterwards, and join with parts whose same column has texts.
TEST(RecordSetStream, TextColumnsWithoutBytesRoundTripAndTakeTexts)
{
    // Rows are numbered from..to, so separate calls can produce neighbouring pieces of one set.
    // Column "null" is never written, "empty" has an empty text in each row, and "mixed" is empty
    // where i divides by 3 and NULL elsewhere. The flag decides whether column "t" has bytes.
    const auto make = [](int from, int to, bool texts) {
        RecordSet rs({col("null", FieldType::String, 20), col("empty", FieldType::WideString, 20),
                      col("mixed", FieldType::Memo), col("t", FieldType::String, 20)});
        for (int i = from; i < to; ++i) {
            const int r = rs.appendRow();
            rs.setUtf8(r, 1, "");
            if (i % 3 == 0)
                rs.setUtf8(r, 2, "");
            rs.setUtf8(r, 3, texts ? "T" + std::to_string(i) : std::string());
        }
        return rs;
    };
    // One row, exactly one bitmap byte, and five bytes plus one row.
    for (const int rows : {1, 8, 41}) {
        SCOPED_TRACE(rows);
        const RecordSet rs = make(0, rows, false);
        const QByteArray bytes = kv::encodeRecordSet(rs);
        RecordSet back = kv::decodeRecordSet(bytes);
        expectSameRows(rs, back);
        for (int r = 0; r < rows; ++r) {
            EXPECT_TRUE(back.isNull(r, 0));
            EXPECT_FALSE(back.isNull(r, 1));
            EXPECT_EQ(back.utf8At(r, 1), std::string());
            EXPECT_EQ(back.isNull(r, 2), r % 3 != 0);
            EXPECT_EQ(back.textAt(r, 2), QString());
            EXPECT_FALSE(back.isNull(r, 3));
        }
        EXPECT_EQ(kv::encodeRecordSet(back), bytes);
        // From here the columns that came without bytes are given their first ones, in the last
        // row of one and the first row of another.
        back.setUtf8(rows - 1, 0, "新的");
        back.setUtf8(0, 1, std::string(40, 'e'));
        EXPECT_EQ(back.utf8At(rows - 1, 0), "新的");
        EXPECT_EQ(back.utf8At(0, 1), std::string(40, 'e'));
        // With a single row, row 0 is the one just given a text, so the check applies only to the
        // larger sets.
        EXPECT_TRUE(rows == 1 || back.isNull(0, 0));
        expectSameRows(back, kv::decodeRecordSet(kv::encodeRecordSet(back)));
    }
    // Parts with and without bytes in the same columns join into the whole.
    kv::RecordSetParts parts;
    // Parts of 13, 17 and 5 rows, the middle one without bytes in any column. The seams at rows 13
    // and 30 both fall inside a bitmap byte.
    parts.add(kv::encodeRecordSet(make(0, 13, true)));
    parts.add(kv::encodeRecordSet(make(13, 30, false)));
    parts.add(kv::encodeRecordSet(make(30, 35, true)));
    // The expected set is put together cell by cell, without RecordSetParts, so that joining is
    // not checked against itself. NULL cells are skipped, as a new row already has them.
    RecordSet whole = make(0, 13, true);
    for (const RecordSet& more : {make(13, 30, false), make(30, 35, true)})
        for (int r = 0; r < more.rowCount(); ++r) {
            const int to = whole.appendRow();
            for (int c = 0; c < more.columnCount(); ++c)
                if (!more.isNull(r, c))
                    whole.setUtf8(to, c, std::string(more.utf8At(r, c)));
        }
    expectSameRows(whole, parts.take());
}

TEST(RecordSetStream, EmptySetKeepsItsColumns)
{
    const RecordSet rs(everyType());
    const RecordSet back = kv::decodeRecordSet(kv::encodeRecordSet(rs));
    expectSameColumns(rs, back);
    EXPECT_EQ(back.rowCount(), 0);
    // A set without columns and rows is still a valid stream.
    const RecordSet none = kv::decodeRecordSet(kv::encodeRecordSet(RecordSet()));
    EXPECT_EQ(none.columnCount(), 0);
}

TEST(RecordSetStream, PendingChangesTravelWithTheirOldValues)
{
    const RecordSet rs = withPendingChanges();
    const RecordSet back = kv::decodeRecordSet(kv::encodeRecordSet(rs));
    expectSameRows(rs, back);
    EXPECT_EQ(back.status(1), RowStatus::Modified);
    EXPECT_EQ(back.originalUtf8(1, 0), "SP1");
    EXPECT_EQ(back.utf8At(1, 0), "CHANGED");
    // The cell was cleared by the edit, so the old value and the current one differ in being NULL;
    // the two flags must travel separately.
    EXPECT_FALSE(back.originalIsNull(1, 3));
    EXPECT_TRUE(back.isNull(1, 3));
    EXPECT_EQ(back.status(7), RowStatus::Deleted);
    EXPECT_EQ(back.originalUtf8(7, 0), "SP7");
    EXPECT_EQ(back.status(20), RowStatus::Inserted);
    EXPECT_FALSE(back.hasOriginals(20));
    // The receiver can undo just like the sender.
    RecordSet undone = back;
    undone.cancelChanges();
    EXPECT_EQ(undone.rowCount(), 20);
    // Undo on the receiving side removes the insert, brings back row 7 and restores the old
    // values, which gives the builder's plain 20 rows again, status included.
    expectSameRows(undone, everyTypeRows(20));
}

TEST(RecordSetStream, ChangePacketHoldsOnlyPendingRows)
{
    const RecordSet rs = withPendingChanges();
    const QByteArray packet = kv::encodeRecordSet(rs, {.pendingOnly = true});
    const RecordSet back = kv::decodeRecordSet(packet);
    ASSERT_EQ(back.rowCount(), 4); // two updates, one delete, one insert; the inserted-then-deleted row is dropped
    expectSameRows(rs.pendingRows(), back);
    // Pending rows keep their order: 1, 4, 7 and 20 become 0 to 3. That is why the original
    // checked at row 1 is the one of former row 4, the 64-bit minimum plus 4.
    EXPECT_EQ(back.status(0), RowStatus::Modified);
    EXPECT_EQ(back.status(2), RowStatus::Deleted);
    EXPECT_EQ(back.status(3), RowStatus::Inserted);
    EXPECT_EQ(back.originalInt64(1, 4), std::numeric_limits<qint64>::min() + 4);
    EXPECT_LT(packet.size(), kv::encodeRecordSet(rs).size());
}

TEST(RecordSetStream, DecodedSetsCanBeEdited)
{
    RecordSet back = kv::decodeRecordSet(kv::encodeRecordSet(everyTypeRows(30)));
    back.markModified(3);
    back.setUtf8(3, 0, std::string(500, 'x')); // longer than the decoded text
    // Row 4 is changed without being marked, unlike row 3.
    back.setUtf8(4, 0, "y");
    // Moves the rows up by one: the checks at the end look for former row 3 at index 2 and former
    // row 4 at index 3.
    back.removeRow(0);
    const int r = back.appendRow(RowStatus::Inserted);
    back.setUtf8(r, 11, "新");
    const RecordSet again = kv::decodeRecordSet(kv::encodeRecordSet(back));
    expectSameRows(back, again);
    const RecordSet copy = back; // packs the edited text columns
    expectSameRows(back, copy);
    // The packed copy and the edited set store their texts differently, but the stream must depend
    // on the values alone.
    EXPECT_EQ(kv::encodeRecordSet(copy), kv::encodeRecordSet(back));
    EXPECT_EQ(again.utf8At(2, 0), std::string(500, 'x'));
    EXPECT_EQ(again.originalUtf8(2, 0), "SP3");
    EXPECT_EQ(again.utf8At(3, 0), "y");
}

TEST(RecordSetStream, EveryTruncationIsRefused)
{
    // The set has pending changes, so cuts inside the originals are covered as well. The loop
    // stops one byte short of the whole stream, which would be accepted.
    const QByteArray bytes = kv::encodeRecordSet(withPendingChanges());
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const std::string e = errorOf(bytes.left(n));
        ASSERT_NE(e, "(accepted)") << n;
        // For shorter pieces any refusal will do; from 16 bytes on the message must say that the
        // stream is truncated.
        if (n >= 16) {
            ASSERT_NE(e.find("truncated"), std::string::npos) << n << ": " << e;
        }
    }
}

TEST(RecordSetStream, EveryDamagedByteIsRefused)
{
    const QByteArray bytes = kv::encodeRecordSet(everyTypeRows(5));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A fresh copy for each position, so exactly one bit is wrong at a time. XOR always
        // changes the byte, whatever its value.
        QByteArray bad = bytes;
        bad[i] = char(bad[i] ^ 0x20);
        ASSERT_NE(errorOf(bad), "(accepted)") << i;
    }
}

TEST(RecordSetStream, RefusalsNameWhatIsWrong)
{
    const QByteArray good = kv::encodeRecordSet(everyTypeRows(3));
    // Overwrites bytes in place, so the length and all later offsets stay the same. Resealing
    // makes the checksum fit again; without it the checksum error would hide the check a case is
    // after.
    auto patched = [&](qsizetype at, const QByteArray& with, bool reseal) {
        QByteArray b = good;
        b.replace(at, with.size(), with);
        if (reseal)
            kv::resealRecordSet(b);
        return b;
    };
    // Copies the number in the byte order of the host.
    const auto u32 = [](std::uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* expect;
    };
    // In a set without rows, the schema is followed by two bytes for each of the 12 columns and
    // the last 8 bytes of the stream. Taking these off the size gives the end of the schema, where
    // the first status byte stands once there are rows.
    const qsizetype statusAt = [&] {
        // The status bytes follow the schema: find them by encoding a set without rows.
        return kv::encodeRecordSet(RecordSet(everyType())).size() - 8 - 12 * 2;
    }();
    // A set of no columns whose header declares rows, each with its status byte in place.
    const auto columnless = [&](std::uint32_t rows) {
        QByteArray b = kv::encodeRecordSet(RecordSet());
        // The status bytes go in at 28, right after the header. The row count at 20 lies before
        // that point, so inserting does not move it.
        b.insert(28, QByteArray(qsizetype(rows), '\0'));
        b.replace(20, 4, u32(rows));
        kv::resealRecordSet(b);
        return b;
    };
    // Offsets used below: version at 4, column count at 16, row count at 20, number of originals
    // at 24, type of the first column at 28. The version case is not resealed and still names the
    // version, so that check has to stay ahead of the checksum.
    const Case cases[] = {
        {"not a stream", QByteArray("PK\3\4 something else"), "Not a record-set stream"},
        {"empty", QByteArray(), "Not a record-set stream"},
        {"future version", patched(4, QByteArray("\2\0", 2), false), "version 2 is not supported"},
        {"trailing bytes", good + QByteArray("xx"), "2 bytes follow its end"},
        {"flipped bit", patched(40, QByteArray(1, char(good[40] ^ 1)), false), "checksum mismatch"},
        {"huge column count", patched(16, u32(0x7fffffff), true), "columns cannot fit"},
        {"huge row count", patched(20, u32(0x7fffffff), true), "rows cannot fit"},
        // Status bytes would be there, the columns' values would not.
        {"rows beyond the column values", patched(20, u32(100), true), "100 rows cannot fit in"},
        {"rows of no columns", columnless(1000), "1000 rows cannot fit in a set of no columns"},
        {"more originals than rows", patched(24, u32(9), true), "9 originals for 3 rows"},
        {"unknown type", patched(28, QByteArray(1, char(99)), true), "unknown type 99"},
        {"bad status", patched(statusAt, QByteArray(1, char(7)), true), "unknown status 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string e = errorOf(c.bytes);
        EXPECT_NE(e.find(c.expect), std::string::npos) << e;
    }
    // A source name given to the decoder has to stand in front of the message, followed by a
    // colon.
    EXPECT_NE(errorOf(QByteArray("junk"), QStringLiteral("/x/CacheData/SpList.dat")).find("/x/CacheData/SpList.dat: "),
              std::string::npos);
}

TEST(RecordSetStream, FilesSaveLoadAndNameThemselvesInErrors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("SpList.dat"));
    const RecordSet rs = withPendingChanges();
    // The larger set is saved first and the one without rows over it. Had old bytes been left at
    // the end, the second load would refuse them as following the stream's end.
    kv::saveRecordSet(rs, path);
    expectSameRows(rs, kv::loadRecordSet(path));
    // Replaced as a whole.
    kv::saveRecordSet(RecordSet(everyType()), path);
    EXPECT_EQ(kv::loadRecordSet(path).rowCount(), 0);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray bytes = f.readAll();
    // Cuts the file to half its size; it is closed before the load so that the change is on disk
    // by then.
    f.resize(bytes.size() / 2);
    f.close();
    try {
        kv::loadRecordSet(path);
        FAIL() << "truncated file accepted";
    } catch (const kv::EStreamError& e) {
        EXPECT_TRUE(e.message().startsWith(path + QStringLiteral(": "))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("truncated"))) << e.what();
    }
    const QString missing = dir.filePath(QStringLiteral("none.dat"));
    try {
        kv::loadRecordSet(missing);
        FAIL() << "missing file accepted";
    } catch (const kv::EStreamError& e) {
        EXPECT_TRUE(e.message().contains(missing)) << e.what();
    }
    // Saving does not create missing folders; it throws.
    const QString badDir = dir.filePath(QStringLiteral("no/such/folder/x.dat"));
    EXPECT_THROW(kv::saveRecordSet(rs, badDir), kv::EStreamError);
}

// Files made again when lost (the cache) skip the wait for the disk, but still replace the old file
// whole and leave nothing beside it, also when the write fails.
TEST(RecordSetStream, NonDurableFilesReplaceTheOldFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("SpList.dat"));
    kv::StreamOptions fast;
    fast.durable = false;
    const RecordSet rs = withPendingChanges();
    kv::saveRecordSet(rs, path, fast);
    expectSameRows(rs, kv::loadRecordSet(path));
    kv::saveRecordSet(RecordSet(everyType()), path, fast);
    EXPECT_EQ(kv::loadRecordSet(path).rowCount(), 0);
    // Lists files only. Anything left beside the target by the two saves would be a second entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SpList.dat")});

    // A target that cannot be replaced (a folder of that name): the save raises naming it and leaves
    // no scratch file behind.
    const QString taken = dir.filePath(QStringLiteral("Route.dat"));
    ASSERT_TRUE(QDir().mkdir(taken));
    try {
        kv::saveRecordSet(rs, taken, fast);
        ADD_FAILURE() << "a save over a folder succeeded";
    } catch (const kv::EStreamError& e) {
        EXPECT_TRUE(e.message().contains(taken)) << e.what();
    }
    // Route.dat is a folder and so not listed, which leaves SpList.dat as the only file if the
    // failed save has cleaned up after itself.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SpList.dat")});
    EXPECT_THROW(kv::saveRecordSet(rs, dir.filePath(QStringLiteral("no/such/folder/x.dat")), fast), kv::EStreamError);
}

TEST(RecordSetStreamWriter, WritesWhatARecordSetWould)
{
    const std::vector<ColumnInfo> cols = {
        col("code", FieldType::String, 20), col("qty", FieldType::Int32), col("price", FieldType::Decimal, 0, 18, 2),
        col("amt", FieldType::Currency),    col("f", FieldType::Float),   col("when", FieldType::DateTime)};
    // Writer and set get the same values by different calls. The writer needs exactly one put for
    // each column in order, with putNull holding the place; in the set an unwritten cell is NULL
    // by itself.
    kv::RecordSetWriter w(cols);
    RecordSet expect(cols);
    for (int i = 0; i < 50; ++i) {
        w.beginRow();
        w.putUtf8("代码" + std::to_string(i));
        if (i % 4)
            w.putInt64(i);
        else
            w.putNull();
        w.putDouble(i + 0.255);
        w.putInt64(i * 10000 + 1);
        // Text put into a Float column is read as a number; the set gets 2.5 as a double to
        // compare.
        w.putUtf8("2.5");
        w.putInt64(86400000LL * i);
        w.endRow();
        const int r = expect.appendRow();
        expect.setText(r, 0, QStringLiteral("代码%1").arg(i));
        if (i % 4)
            expect.setInt64(r, 1, i);
        expect.setDouble(r, 2, i + 0.255);
        expect.setInt64(r, 3, i * 10000 + 1);
        expect.setDouble(r, 4, 2.5);
        expect.setInt64(r, 5, 86400000LL * i);
    }
    const RecordSet back = kv::decodeRecordSet(w.finish());
    expectSameColumns(expect, back);
    expectSameRows(expect, back);
    EXPECT_EQ(back.int64At(1, 2), 126); // 1.255 scaled to 2 places
}

// The writer's stream is the record set's own, byte for byte, for every type and NULLs.
TEST(RecordSetStreamWriter, StreamIsByteForByteTheEncodersOne)
{
    const RecordSet rs = everyTypeRows(40);
    kv::RecordSetWriter w(rs.columns());
    for (int r = 0; r < rs.rowCount(); ++r) {
        w.beginRow();
        for (int c = 0; c < rs.columnCount(); ++c) {
            // Each type goes in by the form it is stored in: doubles as doubles, texts and blobs
            // as bytes, and the rest, decimals, dates and booleans included, as integers. A
            // decimal passed this way is already scaled and must not be scaled again.
            const FieldType t = rs.column(c).type;
            if (rs.isNull(r, c))
                w.putNull();
            else if (t == FieldType::Float)
                w.putDouble(rs.doubleAt(r, c));
            else if (kv::isTextType(t) || t == FieldType::Blob)
                w.putUtf8(rs.utf8At(r, c));
            else
                w.putInt64(rs.int64At(r, c));
        }
        w.endRow();
    }
    EXPECT_EQ(w.finish(), kv::encodeRecordSet(rs));
}

// Decimals scaled from a double: the setter and the writer agree. The double is read as its decimal
// text of 15 significant digits (so float noise does not move a half), halves go away from zero.
TEST(RecordSetStreamWriter, DecimalsScaleAsTheSetterDoes)
{
    struct Case {
        double value;
        int scale;
        qint64 scaled;
    };
    // As a double, 2.675 lies slightly below its decimal text, so plain multiplying and rounding
    // could give 267. Read with 15 digits it is 2.675 again, then 267.5, then 268. For
    // 10000000000000.25 the 15 digits end after the first decimal, so .2 remains and the last two
    // digits become 20.
    const Case cases[] = {
        {2.675, 2, 268},
        {-2.675, 2, -268},
        {1.005, 2, 101},
        {0.125, 2, 13},
        {12.5, 0, 13},
        {10000000000000.25, 2, 1000000000000020}, // 15 significant digits
        {123456.78915, 4, 1234567892},
        {0.0, 3, 0},
    };
    for (const Case& k : cases) {
        const std::vector<ColumnInfo> cols = {col("d", FieldType::Decimal, 0, 18, k.scale)};
        RecordSet rs(cols);
        // The same double takes both ways, setDouble here and putDouble below, and each result is
        // held against the expected integer, not just against the other.
        rs.setDouble(rs.appendRow(), 0, k.value);
        kv::RecordSetWriter w(cols);
        w.beginRow();
        w.putDouble(k.value);
        w.endRow();
        const RecordSet back = kv::decodeRecordSet(w.finish());
        EXPECT_EQ(rs.int64At(0, 0), k.scaled) << k.value << " scale " << k.scale;
        EXPECT_EQ(back.int64At(0, 0), k.scaled) << k.value << " scale " << k.scale;
    }
}

TEST(RecordSetStreamWriter, MisuseIsRefused)
{
    kv::RecordSetWriter w({col("a", FieldType::Int32), col("b", FieldType::Int16)});
    EXPECT_THROW(w.putInt64(1), kv::EStreamError); // outside a row
    w.beginRow();
    w.putInt64(1);
    // The short row must leave nothing behind; the count of two rows at the end confirms it.
    EXPECT_THROW(w.endRow(), kv::EStreamError); // a value short: the row is dropped
    w.beginRow();
    w.putInt64(1);
    // 70000 does not fit into 16 bits. The refused value still uses up its column, so endRow
    // accepts the row and the cell reads as NULL.
    EXPECT_THROW(w.putInt64(70000), kv::EConvertError);
    w.endRow();
    w.beginRow(RowStatus::Inserted);
    w.putInt64(2);
    w.putInt64(3);
    EXPECT_THROW(w.putInt64(4), kv::EStreamError); // one too many
    // No endRow was called for the second row: it has all its values, and finish() includes it
    // although the extra put was refused.
    const RecordSet back = kv::decodeRecordSet(w.finish());
    ASSERT_EQ(back.rowCount(), 2);
    EXPECT_TRUE(back.isNull(0, 1));
    EXPECT_EQ(back.status(1), RowStatus::Inserted);
    EXPECT_EQ(back.int64At(1, 1), 3);
}

TEST(RecordSetStream, EditedDescriptionsCannotMislabelValues)
{
    RecordSet rs = everyTypeRows(4);
    // The edit touches only the description, while the values stay stored as 32-bit integers. The
    // stream has to name the type the values really have, or a reader would take the wrong number
    // of bytes.
    rs.column(3).type = FieldType::Int64; // only label, visibility and base information may change
    rs.column(3).displayLabel = QStringLiteral("数量");
    const RecordSet back = kv::decodeRecordSet(kv::encodeRecordSet(rs));
    EXPECT_EQ(back.column(3).type, FieldType::Int32);
    EXPECT_EQ(back.column(3).displayLabel, QStringLiteral("数量"));
    // Row 2 holds -2 * 1000, read back unharmed under the edited label.
    EXPECT_EQ(back.int64At(2, 3), -2000);
}

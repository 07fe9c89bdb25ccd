// The packed storage of text cells (lengths before the bytes in a column arena) and of row ids,
// through edits, the stream, parts and copies.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetParts.h"
#include "kv/data/RecordSetStream.h"
#include "kv/data/RecordSetWriter.h"
#include "kv/testsupport/Columns.h"

using kv::FieldType;
using kv::RecordSet;
using kv::RowStatus;
using kvtest::col;

namespace {

using Cell = std::optional<std::string>; // nullopt: NULL

// Lengths around the steps of the length prefix, CJK, and a text of megabytes.
std::vector<Cell> edgeTexts()
{
    // A length byte carries seven bits, so 127 is the longest text with a one-byte length and 128
    // the first with two; 16383 and 16384 are the same step from two bytes to three. Empty and
    // NULL both occur, since they must stay apart.
    return {std::string(),
            std::nullopt,
            std::string("a"),
            std::string(127, 'x'),
            std::string(128, 'y'),
            std::string(16383, 'z'),
            std::string(16384, 'w'),
            std::string("演示商品号，全角。"),
            std::nullopt,
            std::string(3 << 20, 'q'),
            std::string()};
}

// Checks the NULL flag and the text of each cell; a NULL has to read as empty text as well. An
// ASSERT here leaves only this helper, so the calling test runs on after a mismatch.
void expectCells(const RecordSet& rs, int col, const std::vector<Cell>& cells, const char* where)
{
    SCOPED_TRACE(where);
    ASSERT_EQ(rs.rowCount(), int(cells.size()));
    for (int r = 0; r < int(cells.size()); ++r) {
        ASSERT_EQ(rs.isNull(r, col), !cells[std::size_t(r)]) << r;
        ASSERT_EQ(rs.utf8At(r, col), cells[std::size_t(r)].value_or(std::string())) << r;
    }
}

// A new row starts with NULL cells, so a nullopt is simply not written. Column n holds the row
// number, which other builders of the same rows must repeat to get equal bytes.
RecordSet textSet(const std::vector<Cell>& cells)
{
    RecordSet rs({col("t", FieldType::WideString), col("n", FieldType::Int32)});
    for (const Cell& c : cells) {
        const int r = rs.appendRow();
        if (c)
            rs.setUtf8(r, 0, *c);
        rs.setInt64(r, 1, r);
    }
    return rs;
}

TEST(RecordSetStorage, TextCellsOfEveryLengthSurviveTheStreamPartsAndCopies)
{
    const std::vector<Cell> cells = edgeTexts();
    const RecordSet built = textSet(cells);
    expectCells(built, 0, cells, "built");
    const QByteArray stream = kv::encodeRecordSet(built);
    const RecordSet decoded = kv::decodeRecordSet(stream);
    expectCells(decoded, 0, cells, "decoded");
    EXPECT_EQ(kv::encodeRecordSet(decoded), stream);
    RecordSet copy;
    copy = decoded; // packed into one block
    expectCells(copy, 0, cells, "copied");
    EXPECT_EQ(kv::encodeRecordSet(copy), stream);
    // Nine characters of three UTF-8 bytes each make the 27 bytes of row 7.
    EXPECT_EQ(QString::fromUtf8(copy.utf8At(7, 0).data(), 27), QStringLiteral("演示商品号，全角。"));

    // The same rows written as the server writes them, in parts of a few rows each.
    kv::RecordSetParts parts;
    // Eleven cells give parts of 4, 4 and 3 rows. The second part starts at row 4, in the middle
    // of a bitmap byte.
    for (std::size_t from = 0; from < cells.size(); from += 4) {
        kv::RecordSetWriter w(built.columns());
        for (std::size_t r = from; r < std::min(cells.size(), from + 4); ++r) {
            w.beginRow();
            if (cells[r])
                w.putUtf8(*cells[r]);
            else
                w.putNull();
            w.putInt64(qint64(r));
            w.endRow();
        }
        parts.add(w.finish());
    }
    const RecordSet joined = parts.take();
    expectCells(joined, 0, cells, "joined from parts");
    EXPECT_EQ(kv::encodeRecordSet(joined), stream);
}

TEST(RecordSetStorage, DecodedCellsEditAppendAndRemoveLikeBuiltOnes)
{
    std::vector<Cell> model = edgeTexts();
    RecordSet rs = kv::decodeRecordSet(kv::encodeRecordSet(textSet(model)));
    // Row 4 is not touched by the edits below, so this view into the decoded storage must still
    // show its 128 letters after them.
    const std::string_view kept = rs.utf8At(4, 0);
    struct Edit {
        int row;
        Cell text;
        const char* what;
    } edits[] = {
        {2, std::string(300, 'L'), "longer than it was"},
        {5, std::string("s"), "shorter, in place of a long one"},
        {5, std::string(16000, 'S'), "longer again"},
        {6, std::string(200000, 'B'), "longer past two length bytes"},
        {0, std::string("中文"), "an empty cell given text"},
        {3, std::string(), "text made empty"},
        {1, std::nullopt, "NULL stays NULL"},
        {7, std::nullopt, "text made NULL"},
        {7, std::string("又有了"), "NULL given text again"},
    };
    // Edits build on each other: row 5 shrinks from 16383 bytes to 1 and then grows to 16000. All
    // cells are compared after each step, so a write that spills into a neighbour shows at the
    // edit that caused it.
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        if (e.text)
            rs.setUtf8(e.row, 0, *e.text);
        else
            rs.setNull(e.row, 0);
        model[std::size_t(e.row)] = e.text;
        expectCells(rs, 0, model, e.what);
    }
    EXPECT_EQ(kept, std::string(128, 'y')) << "a view stays valid while other cells change";

    // Lengths run up to 299 and cross the step to two length bytes at 128; each seventh row stays
    // NULL.
    for (int i = 0; i < 300; ++i) {
        const int r = rs.appendRow(RowStatus::Inserted);
        Cell c = i % 7 ? Cell(std::string(std::size_t(i), char('a' + i % 26))) : std::nullopt;
        if (c)
            rs.setUtf8(r, 0, *c);
        model.push_back(c);
    }
    expectCells(rs, 0, model, "rows appended after the decode");
    // Ids stay with their rows while indexes shift. After two removals the last row is found by
    // the same id at an index two lower, and id 1 is no longer found.
    const std::uint32_t lastId = rs.rowId(rs.rowCount() - 1);
    // The model must follow in the same order: taking out row 3 first leaves the index of row 0 as
    // it was.
    rs.removeRow(3);
    model.erase(model.begin() + 3);
    rs.removeRow(0);
    model.erase(model.begin());
    expectCells(rs, 0, model, "rows removed");
    EXPECT_EQ(rs.rowOfId(lastId), rs.rowCount() - 1);
    EXPECT_EQ(rs.rowOfId(1), -1) << "the first row's id went with it";

    // Originals of a decoded row, kept on the first change and given back on undo.
    rs.markModified(2);
    // After the removals, index 2 is the former row 4, so the original kept here is the text of
    // 128 letters.
    rs.setUtf8(2, 0, std::string(5000, 'M'));
    EXPECT_TRUE(rs.hasOriginals(2));
    EXPECT_EQ(rs.originalUtf8(2, 0), model[2].value_or(std::string()));
    EXPECT_FALSE(rs.hasOriginals(3));
    rs.cancelChanges(); // the appended (Inserted) rows go too
    // Undo drops the 300 inserted rows, and the model is cut to match, leaving the nine decoded
    // rows. The two taken out by removeRow do not come back.
    model.resize(std::size_t(rs.rowCount()));
    expectCells(rs, 0, model, "after undo");
    EXPECT_FALSE(rs.hasOriginals(2));
}

TEST(RecordSetStorage, AColumnOfOnlyNullsInAnyNumberOfParts)
{
    const std::vector<kv::ColumnInfo> columns{col("none", FieldType::String, 10), col("memo", FieldType::Memo)};
    kv::RecordSetParts parts;
    const auto part = [&](int rows) {
        kv::RecordSetWriter w(columns);
        for (int r = 0; r < rows; ++r) {
            w.beginRow();
            w.putNull();
            w.putNull();
            w.endRow();
        }
        return w.finish();
    };
    // 256 + 0 + 5 rows: the empty part in the middle must neither add a row nor move the bits of
    // those after it.
    parts.add(part(256));
    parts.add(part(0));
    parts.add(part(5));
    RecordSet rs = parts.take();
    ASSERT_EQ(rs.rowCount(), 261);
    for (int r = 0; r < rs.rowCount(); ++r) {
        ASSERT_TRUE(rs.isNull(r, 0) && rs.isNull(r, 1)) << r;
        ASSERT_TRUE(rs.utf8At(r, 0).empty() && rs.textAt(r, 1).isEmpty()) << r;
    }
    // Joined from three parts, the set must encode as if its 261 rows had been written in one go.
    EXPECT_EQ(kv::encodeRecordSet(rs), part(261));
    // The first bytes this column ever gets go to its last row; row 259 beside it has to stay
    // NULL.
    rs.setUtf8(260, 1, "终于");
    EXPECT_EQ(rs.utf8At(260, 1), "终于");
    EXPECT_TRUE(rs.isNull(259, 1));
}

TEST(RecordSetStorage, LargeColumnsGrowAndShrinkWithTheirValues)
{
    // A few megabytes a column: past the size kept in a mapping of its own.
    RecordSet rs({col("v", FieldType::Int64), col("s", FieldType::String, 8)});
    const int rows = 400000;
    for (int r = 0; r < rows; ++r) {
        rs.appendRow();
        // The cast comes before the multiplication, because the product passes 32 bits from row
        // 2148 on.
        rs.setInt64(r, 0, qint64(r) * 1000003);
        if (r % 3)
            rs.setUtf8(r, 1, std::to_string(r));
    }
    const auto check = [&](const RecordSet& s, int count, const char* where) {
        SCOPED_TRACE(where);
        ASSERT_EQ(s.rowCount(), count);
        for (int r = 0; r < count; ++r) {
            ASSERT_EQ(s.int64At(r, 0), qint64(r) * 1000003) << r;
            ASSERT_EQ(s.utf8At(r, 1), r % 3 ? std::to_string(r) : std::string()) << r;
        }
    };
    check(rs, rows, "appended");
    const QByteArray stream = kv::encodeRecordSet(rs);
    // Taken before the row is removed from rs. The later check of moved therefore also shows that
    // the removal did not reach the copy.
    RecordSet copy = rs;
    check(copy, rows, "copied");
    rs.removeRow(rows - 1);
    check(rs, rows - 1, "last row removed");
    RecordSet moved = std::move(copy);
    check(moved, rows, "moved");
    // The same stream goes in twice, so row rows + 12345 must repeat row 12345.
    kv::RecordSetParts parts;
    parts.add(stream);
    parts.add(stream);
    const RecordSet twice = parts.take();
    EXPECT_EQ(twice.rowCount(), 2 * rows);
    EXPECT_EQ(twice.int64At(rows + 12345, 0), qint64(12345) * 1000003);
    // The very last row is 399999 in its part, a multiple of 3 and so NULL; the row before it,
    // 399998, has a text to compare.
    EXPECT_EQ(twice.utf8At(2 * rows - 2, 1), std::to_string(rows - 2));
    // Trimmed to what the rows take once the parts are in: the stream and a length byte a text cell.
    EXPECT_LT(kv::recordSetMemoryBytes(twice), std::size_t(stream.size()) * 2 * 5 / 4);
}

} // namespace

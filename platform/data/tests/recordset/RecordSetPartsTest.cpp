// A record set put together from the parts an answer arrives in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetParts.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Columns.h"

using kv::FieldType;
using kvtest::col;

namespace {

std::vector<kv::ColumnInfo> lineColumns()
{
    return {col("ProductID", FieldType::String, 20), col("SL", FieldType::Int32),    col("Price", FieldType::Float),
            col("JE", FieldType::Decimal),           col("RQ", FieldType::DateTime), col("Remark", FieldType::Memo),
            col("Stop", FieldType::Boolean)};
}

// Rows from..to of an answer written as the server writes one; every fifth cell of a column NULL.
QByteArray lines(int from, int to)
{
    kv::RecordSetWriter w(lineColumns());
    for (int i = from; i < to; ++i) {
        w.beginRow();
        // Makes one writer call for its column whether the cell is NULL or not, since the writer
        // takes values by position. In row 4, for instance, columns 1 and 6 are NULL because 4 + 1
        // and 4 + 6 divide by 5.
        const auto cell = [&](int c, auto put) {
            if ((i + c) % 5 == 0)
                w.putNull();
            else
                put();
        };
        cell(0, [&] {
            const QByteArray id = "P" + QByteArray::number(i);
            w.putUtf8({id.constData(), std::size_t(id.size())});
        });
        cell(1, [&] { w.putInt64(i * 3); });
        cell(2, [&] { w.putDouble(i / 4.0); });
        cell(3, [&] { w.putInt64(i * 125); });
        cell(4, [&] { w.putInt64(1767225600000LL + i * 60000LL); });
        cell(5, [&] {
            // The remark itself is never empty: 0 to 29 letters, then two Chinese characters of
            // three UTF-8 bytes each, so 6 to 35 bytes.
            std::string remark(std::size_t(i % 30), 'm');
            remark.append("备注");
            w.putUtf8(remark);
        });
        cell(6, [&] { w.putInt64(i % 2); });
        w.endRow();
    }
    return w.finish();
}

TEST(RecordSetParts, PartsJoinIntoTheStreamOfTheWholeByteForByte)
{
    // Sizes are rows per part. With {3, 13, 1, 22} the parts start at rows 0, 3, 16 and 17, so the
    // second and the fourth begin inside a bitmap byte they share with the part before.
    struct Case {
        const char* name;
        std::vector<int> sizes;
    } cases[] = {
        {"one part", {40}},
        {"whole bytes of the null bitmaps", {256, 256, 17}},
        {"parts that split a byte of the bitmaps", {3, 13, 1, 22}},
        {"an empty part between", {16, 0, 9}},
        {"nothing at all", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kv::RecordSetParts parts;
        int rows = 0;
        for (int n : c.sizes) {
            // Rows are numbered through the whole answer, not from 0 in each part; only so can the
            // joined set equal lines(0, rows).
            parts.add(lines(rows, rows + n));
            rows += n;
        }
        EXPECT_EQ(parts.partCount(), int(c.sizes.size()));
        EXPECT_EQ(parts.rowCount(), rows);
        // take() hands over the rows and leaves the collector empty, so the counts are checked
        // before it and the zero after it.
        kv::RecordSet joined = parts.take();
        EXPECT_EQ(kv::encodeRecordSet(joined), lines(0, rows));
        EXPECT_EQ(parts.rowCount(), 0);
        if (rows == 0)
            continue;
        // The joined set is a set like any other: the last row's texts read and change, rows append.
        const int last = rows - 1;
        EXPECT_EQ(joined.textAt(last, 0), (last % 5 == 0) ? QString() : QStringLiteral("P%1").arg(last));
        joined.setText(last, 5, QStringLiteral("改过"));
        EXPECT_EQ(joined.textAt(last, 5), QStringLiteral("改过"));
        const int added = joined.appendRow(kv::RowStatus::Inserted);
        joined.setText(added, 0, QStringLiteral("NEW"));
        EXPECT_EQ(joined.textAt(added, 0), QStringLiteral("NEW"));
        EXPECT_NE(joined.rowId(added), joined.rowId(last));
    }
}

TEST(RecordSetParts, APartThatDoesNotFitIsRefusedAndTheRowsStayAsTheyWere)
{
    kv::RecordSet changed = kv::decodeRecordSet(lines(16, 20));
    // Marking comes before the change, so the row keeps its old text and the encoded part carries
    // originals.
    changed.markModified(1);
    changed.setText(1, 0, QStringLiteral("X"));
    QByteArray damaged = lines(16, 24);
    // One bit is flipped and the checksum left as it was.
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x20);
    kv::RecordSet otherColumns(std::vector<kv::ColumnInfo>{col("ProductID", FieldType::String, 20)});
    otherColumns.appendRow();
    // Sealed anew after the bytes of the last text column were cut, so the earlier columns read
    // before the part is found wanting.
    QByteArray cutShort = lines(40, 48);
    // Takes out 20 bytes that end 25 bytes (8 + 7 + 10) before the end of the stream. The offsets
    // depend on the rows and columns lines() writes, so a change there means counting them again.
    cutShort.remove(cutShort.size() - 8 - 7 - 10 - 20, 20); // before the block of Stop and the originals
    kv::resealRecordSet(cutShort);
    struct Case {
        const char* name;
        QByteArray part;
        const char* error;
    } cases[] = {
        {"damaged", damaged, "part 2 of the answer"},
        {"cut short in its last text column", cutShort, "part 2 of the answer"},
        {"other columns", kv::encodeRecordSet(otherColumns), "not those of the first part"},
        {"with originals", kv::encodeRecordSet(changed), "original values"},
        {"no stream", QByteArray("junk"), "Not a record-set stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kv::RecordSetParts parts;
        // A good part goes in first, which makes the bad one part 2 in the messages and gives the
        // later columns something to be compared with.
        parts.add(lines(0, 16));
        try {
            parts.add(c.part);
            ADD_FAILURE() << "accepted";
        } catch (const kv::EStreamError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.error))) << e.message().toStdString();
        }
        EXPECT_EQ(parts.rowCount(), 16);
        // The same collector goes on after the refusal. Byte equality with lines(0, 20) shows that
        // nothing of the refused part stayed behind in a column.
        parts.add(lines(16, 20));
        EXPECT_EQ(kv::encodeRecordSet(parts.take()), lines(0, 20));
    }
}

} // namespace

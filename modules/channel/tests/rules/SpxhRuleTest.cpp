/*
 * Checks NextSPXH, which numbers product lines in blocks. Each case loads lines into a data set,
 * then asks for a number and appends a line carrying it, product by product, so a later answer
 * depends on the lines added before. The numbers and the final row order are then compared.
 */
#include <gtest/gtest.h>

#include "kv/data/DataSet.h"
#include "kv/testsupport/Columns.h"

#include "SpxhRule.h"

namespace {

struct Line {
    const char* product;
    int spxh;
};

// Lines in the order they were entered, then the products appended one after the other.
TEST(SpxhRule, EachProductStartsABlockAndGoesOnInItsOwn)
{
    // A known product gets its highest number plus one, and "a1 " counts as "A1". The first
    // numbers expected for a new product fit the highest number cut to its hundred, plus 1001:
    // 1002 gives 2001, 1100 gives 2101.
    const struct {
        const char* name;
        std::vector<Line> lines;
        std::vector<const char*> appended;
        std::vector<int> expected;
    } cases[] = {
        {"no lines", {}, {"A1", "A1", "B1"}, {1001, 1002, 2001}},
        {"a product already there", {{"A1", 1001}, {"B1", 2001}}, {"A1", "a1 "}, {1002, 1003}},
        {"a new product after a block", {{"A1", 1001}, {"A1", 1002}}, {"C1"}, {2001}},
        {"numbers out of order", {{"B1", 3050}, {"A1", 1001}, {"B1", 3001}}, {"B1", "D1"}, {3051, 4001}},
        {"a block ending on a hundred", {{"A1", 1099}, {"A1", 1100}}, {"E1"}, {2101}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QVariantList> rows;
        for (const Line& l : c.lines)
            rows.push_back({QString::fromLatin1(l.product), l.spxh});
        kv::DataSet lines;
        lines.open(kvtest::makeRows(
            {kvtest::col("ProductID", kv::FieldType::String, 20), kvtest::col("SPXH", kv::FieldType::Int32)}, rows));
        std::vector<int> numbers;
        for (const char* product : c.appended) {
            const int next = NextSPXH(lines, QString::fromLatin1(product));
            numbers.push_back(next);
            lines.append();
            lines.fieldByName(u"ProductID").setString(QString::fromLatin1(product));
            lines.fieldByName(u"SPXH").setInteger(next);
            lines.post();
        }
        EXPECT_EQ(numbers, c.expected);
        // The lines are left in the order of their numbers.
        int previous = 0;
        // Column 1 is SPXH, the second field of the rows made above.
        for (int row = 0; row < lines.recordCount(); ++row) {
            const int number = lines.valueAt(row, 1).toInt();
            EXPECT_GE(number, previous);
            previous = number;
        }
    }
}

} // namespace

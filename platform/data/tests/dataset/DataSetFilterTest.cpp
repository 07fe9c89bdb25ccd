#include <gtest/gtest.h>

#include <ostream>

#include "DataSetFixture.h"
#include "Exceptions.h"
#include "FilterExpression.h"

using namespace kvtest;

namespace {

struct FilterCase {
    const char* filter;
    const char* expected; // DJBH of the visible rows
};

void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << '[' << c.filter << ']';
}

class DataSetFilterCases : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DataSetFilterCases, ShowsTheMatchingRows)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setFilter(QString::fromUtf8(GetParam().filter));
    ds.setFiltered(true);
    EXPECT_EQ(column(ds, "DJBH"), QString::fromUtf8(GetParam().expected)) << GetParam().filter;
}

INSTANTIATE_TEST_SUITE_P(DataSetFilter, DataSetFilterCases, ::testing::Values(
    FilterCase{"", "A1,A2,A3,A4,A5"},
    FilterCase{"ModelID=001", "A1,A3,A5"},            // unquoted number against a text field: as numbers
    FilterCase{"ModelID='001'", "A1,A3"},             // quoted: as texts
    FilterCase{"Checked=0 or Checked is null", "A2,A3,A4"},
    FilterCase{"Checked is not null and SL>4", "A1,A5"},
    FilterCase{"DJBH = 'a2'", "A2"},                  // letter case ignored
    FilterCase{" DJBH = 'AB'", ""},
    FilterCase{"ProductID='P300'", "A3"},             // trailing blanks ignored
    FilterCase{"ProductID LIKE 'P%'", "A1,A2,A3,A5"},
    FilterCase{"ProductID like '%00'", "A1,A2,A3,A4,A5"},
    FilterCase{"ProductID NOT LIKE '%1%'", "A2,A3,A4"},
    FilterCase{"SL >= '8'", "A3,A5"},                 // quoted number against a number field
    FilterCase{"SL<>5 AND NOT (SL=0)", "A2,A3,A5"},
    FilterCase{"Price < 3", "A2,A5"},                 // NULL compares false
    FilterCase{"Price <= 2.25 or Price is null", "A2,A3,A5"},
    FilterCase{"(SL=5 or SL=3) and Checked='1'", "A1"},
    FilterCase{"Name='北京'", "A1"},
    FilterCase{"Name<'上海'", "A1,A3,A4"},           // GBK order: 北 广 before 上; ASCII first
    FilterCase{"Name LIKE '%京'", "A1"},
    FilterCase{"[ModelID] = '010'", "A4"},
    FilterCase{"ModelID=1", "A1,A3,A5"}
));

TEST(DataSetFilter, BadTextsAreRefusedAndTheOldFilterStays)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setFilter("SL=5");
    ds.setFiltered(true);
    for (const char* bad : {"Nope=1", "SL=", "SL=5 and", "(SL=5", "Name='x", "SL 5"}) {
        EXPECT_THROW(ds.setFilter(bad), kv::EDatabaseError) << bad;
        EXPECT_EQ(ds.filter(), "SL=5");
        EXPECT_EQ(column(ds, "DJBH"), "A1") << bad;
    }
}

TEST(DataSetFilter, SwitchingOffAndOnAndTheRecordCallback)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setFilter("SL>4");
    EXPECT_EQ(ds.recordCount(), 5); // not on yet
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 3);
    QString key = "P100";
    ds.setOnFilterRecord([&](kv::DataSet& s) { return s.fieldByName("ProductID").asString() == key; });
    EXPECT_EQ(column(ds, "DJBH"), "A1,A5"); // both apply
    ds.setFilter("");
    key = "Q400";
    ds.setFiltered(false);
    ds.setFiltered(true);
    EXPECT_EQ(column(ds, "DJBH"), "A4");
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 5);
}

TEST(DataSetFilter, PostedRowLeavesTheFilterItNoLongerMeets)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setFilter("Checked='1'");
    ds.setFiltered(true);
    ASSERT_EQ(column(ds, "DJBH"), "A1,A5");
    ds.first();
    ds.edit();
    ds.fieldByName("Checked").setString("0");
    ds.post();
    EXPECT_EQ(column(ds, "DJBH"), "A5");
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A5");
}

TEST(DataSetFilter, LikeMatch)
{
    EXPECT_TRUE(kv::likeMatch(u"ABCD", u"%bc%"));
    EXPECT_TRUE(kv::likeMatch(u"ABCD  ", u"%cd"));
    EXPECT_TRUE(kv::likeMatch(u"", u"%"));
    EXPECT_FALSE(kv::likeMatch(u"ABCD", u"bc%"));
    EXPECT_TRUE(kv::likeMatch(u"ABCD", u"a*d"));
    EXPECT_FALSE(kv::likeMatch(u"AB", u"ABC%"));
}

} // namespace

namespace {

TEST(DataSetFilter, DatesAndBooleans)
{
    using kv::FieldType;
    auto rs = makeRows({col("ID", FieldType::String), col("Day", FieldType::DateTime), col("Flag", FieldType::Boolean)},
        {{"1", QDateTime(QDate(2024, 1, 31), QTime(10, 0)), true},
            {"2", QDateTime(QDate(2024, 2, 1), QTime(0, 0)), false},
            {"3", QVariant(), QVariant()}});
    kv::DataSet ds;
    ds.open(rs);
    ds.setFiltered(true);
    const struct {
        const char* filter;
        const char* ids;
    } cases[] = {
        {"Day >= '2024-02-01'", "2"},
        {"Day < '2024-02-01' ", "1"},
        {"Day > '2024-01-31 09:59:59'", "1,2"},
        {"Day = '2024-02-01 00:00:00'", "2"},
        {"Flag = True", "1"},
        {"Flag = false or Flag is null", "2,3"},
        {"Flag = 1", "1"},
        {"Flag = 'True'", "1"},
    };
    for (const auto& c : cases) {
        ds.setFilter(c.filter);
        EXPECT_EQ(column(ds, "ID"), c.ids) << c.filter;
    }
}

TEST(DataSetFilter, LinesOfTheFilterDialog)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setFilter(" DJBH LIKE  '%A%'\r\n AND  SL > '5'\r\n OR  ProductID = 'Q400'\r\n");
    ds.setFiltered(true);
    EXPECT_EQ(column(ds, "DJBH"), "A3,A4,A5");
    EXPECT_THROW(ds.setFilter(" DJBH = 'A1'\r\n AND \r\n"), kv::EDatabaseError); // a connective alone
}

} // namespace

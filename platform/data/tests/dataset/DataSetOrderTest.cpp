#include <ostream>

#include <gtest/gtest.h>

#include "kv/rtlcore/Exceptions.h"

#include "DataSetFixture.h"

using namespace kvtest;

namespace {

struct SortCase {
    const char* sort;
    const char* expected;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << '[' << c.sort << ']'; }

class DataSetSortCases : public ::testing::TestWithParam<SortCase> {};

TEST_P(DataSetSortCases, OrdersTheRows)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setSort(QString::fromUtf8(GetParam().sort));
    EXPECT_EQ(column(ds, "DJBH"), QString::fromUtf8(GetParam().expected)) << GetParam().sort;
}

INSTANTIATE_TEST_SUITE_P(
    DataSetSort, DataSetSortCases,
    ::testing::Values(SortCase{"", "A1,A2,A3,A4,A5"}, SortCase{"SL", "A4,A2,A1,A5,A3"},
                      SortCase{"SL DESC", "A3,A5,A1,A2,A4"}, SortCase{"Price", "A3,A5,A2,A4,A1"}, // NULL first
                      SortCase{"ProductID", "A1,A5,A2,A3,A4"}, // letter case ignored, equal keys stable
                      SortCase{"ProductID DESC, SL", "A4,A3,A2,A1,A5"},
                      SortCase{"ProductID, SL DESC", "A5,A1,A2,A3,A4"},
                      SortCase{"Name", "A5,A4,A1,A3,A2"}, // NULL, ASCII, then GBK: 北 广 上
                      SortCase{"Checked DESC, DJBH DESC", "A5,A1,A4,A2,A3"},
                      // The title clicks' texts: "<field> ASC", "<field> DESC", with and without a blank behind.
                      SortCase{"SL ASC", "A4,A2,A1,A5,A3"}, SortCase{"SL DESC ", "A3,A5,A1,A2,A4"},
                      SortCase{"SL ASC ", "A4,A2,A1,A5,A3"}, SortCase{"sl", "A4,A2,A1,A5,A3"},
                      SortCase{"ProductID DESC,SL", "A4,A3,A2,A1,A5"}));

TEST(DataSetSort, SortTextReadsBackAsItWasSet)
{
    // The title clicks compare the sort text exactly to choose the next one.
    kv::DataSet ds;
    ds.open(lines());
    for (const char* text : {"SL", "SL DESC", "SL ASC", "SL DESC ", "SL ASC ", ""}) {
        ds.setSort(text);
        EXPECT_EQ(ds.sort(), text);
    }
}

TEST(DataSetSort, TheSortDialogReplacesItsIndex)
{
    // The sort dialog's index "xx": fields joined by ";", the unticked ones descending; a new
    // choice deletes the active "xx" and adds it again.
    kv::DataSet ds;
    ds.open(lines());
    ds.addIndex("xx", "Checked;SL", "SL");
    ds.setIndexName("xx");
    EXPECT_EQ(column(ds, "DJBH"), "A3,A2,A4,A5,A1"); // NULL first, then SL descending within Checked
    ds.deleteIndex("xx");
    EXPECT_FALSE(ds.hasIndex("xx"));
    EXPECT_EQ(ds.indexName(), "");
    EXPECT_EQ(column(ds, "DJBH"), "A1,A2,A3,A4,A5");
    ds.addIndex("xx", "ProductID;SL", "ProductID");
    ds.setIndexName("xx");
    EXPECT_EQ(column(ds, "DJBH"), "A4,A3,A2,A1,A5");
    ds.setSort("SL");
    ds.deleteIndex("XX"); // not the active order: the rows stay as they are
    EXPECT_EQ(column(ds, "DJBH"), "A4,A2,A1,A5,A3");
    EXPECT_THROW(ds.deleteIndex("xx"), kv::EDatabaseError);
}

// An index given case-insensitive fields compares those without letter case and its other text
// fields with it (capitals first); an index without them ignores case as every order does.
TEST(DataSetSort, AnIndexWithCaseInsensitiveFieldsKeepsTheCaseOfTheOthers)
{
    using kv::FieldType;
    struct Case {
        const char* fields;
        const char* desc;
        const char* caseIns;
        const char* expected;
    };
    for (const Case& c :
         {Case{"T", "", "", "1,2,3,4"}, Case{"T;N", "N", "", "4,3,2,1"}, Case{"T;N", "N", "N", "2,3,4,1"},
          Case{"T;N", "N", "T", "4,3,2,1"}, Case{"N;T", "", "n", "1,2,3,4"}}) {
        kv::DataSet ds;
        ds.open(
            makeRows({col("DJBH", FieldType::String, 2), col("T", FieldType::String, 4), col("N", FieldType::Int32)},
                     {{"1", "ab", 1}, {"2", "AB ", 2}, {"3", "Ab", 3}, {"4", "ab", 4}}));
        ds.addIndex("xx", c.fields, c.desc, c.caseIns);
        ds.setIndexName("xx");
        EXPECT_EQ(column(ds, "DJBH"), QString::fromLatin1(c.expected)) << c.fields << " / " << c.caseIns;
    }
}

TEST(DataSetSort, UnknownFieldIsRefusedAndTheOrderStays)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setSort("SL");
    EXPECT_THROW(ds.setSort("Nope"), kv::EDatabaseError);
    EXPECT_EQ(ds.sort(), "SL");
    EXPECT_EQ(column(ds, "DJBH"), "A4,A2,A1,A5,A3");
}

TEST(DataSetSort, IndexFieldNamesAndNamedDescendingIndexes)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setIndexFieldNames("ProductID;SL");
    EXPECT_EQ(column(ds, "DJBH"), "A1,A5,A2,A3,A4");
    EXPECT_EQ(ds.indexFieldNames(), "ProductID;SL");

    // The title-click toggle: a named index descending by the field, then back to field names.
    EXPECT_FALSE(ds.hasIndex("SL"));
    ds.addIndex("SL", "SL", "SL");
    EXPECT_TRUE(ds.hasIndex("sl"));
    ds.setIndexFieldNames("");
    ds.setIndexName("SL");
    EXPECT_EQ(ds.indexName(), "SL");
    EXPECT_EQ(ds.indexFieldNames(), "");
    EXPECT_EQ(column(ds, "DJBH"), "A3,A5,A1,A2,A4");
    ds.setIndexFieldNames("SL");
    EXPECT_EQ(ds.indexName(), "");
    EXPECT_EQ(column(ds, "DJBH"), "A4,A2,A1,A5,A3");

    EXPECT_THROW(ds.setIndexName("missing"), kv::EDatabaseError);
    EXPECT_THROW(ds.addIndex("SL", "DJBH"), kv::EDatabaseError);
    ds.setSort("DJBH DESC"); // one order at a time
    EXPECT_EQ(ds.indexFieldNames(), "");
    EXPECT_EQ(column(ds, "DJBH"), "A5,A4,A3,A2,A1");
}

TEST(DataSetSort, PostedRowMovesToItsPlaceAndStaysCurrent)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setSort("SL");
    ds.first(); // A4, SL 0
    ds.edit();
    ds.fieldByName("SL").setInteger(9);
    ds.post();
    EXPECT_EQ(column(ds, "DJBH"), "A2,A1,A5,A4,A3");
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A4");
    EXPECT_EQ(ds.recNo(), 3);
    ds.append();
    ds.fieldByName("DJBH").setString("A6");
    ds.fieldByName("SL").setInteger(1);
    ds.post();
    EXPECT_EQ(column(ds, "DJBH"), "A6,A2,A1,A5,A4,A3");
    EXPECT_EQ(ds.recNo(), 0);
}

TEST(DataSetSort, OrderSetWhileClosedAppliesOnOpen)
{
    kv::DataSet ds;
    ds.setSort("SL DESC");
    ds.setFilter("SL>3");
    ds.setFiltered(true);
    ds.open(lines());
    EXPECT_EQ(column(ds, "DJBH"), "A3,A5,A1");
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A3");
}

struct LocateCase {
    const char* fields;
    QVariantList values;
    kv::LocateOptions options;
    const char* expected; // DJBH found, or "" when none
};

void PrintTo(const LocateCase& c, std::ostream* os)
{
    *os << '[' << c.fields << "] " << QVariant(c.values).toStringList().join(u';').toStdString() << " options "
        << int(c.options);
}

class DataSetLocateCases : public ::testing::TestWithParam<LocateCase> {};

TEST_P(DataSetLocateCases, FindsTheFirstMatchInViewOrder)
{
    const LocateCase& c = GetParam();
    kv::DataSet ds;
    ds.open(lines());
    // The first search scans the rows, the second goes through the keys' index: both find the same.
    for (const char* search : {"first", "again"}) {
        ds.last();
        const bool found = ds.locate(QString::fromUtf8(c.fields), c.values, c.options);
        EXPECT_EQ(found, *c.expected != 0) << c.fields << ' ' << search;
        EXPECT_EQ(ds.fieldByName("DJBH").asString(), found ? QString::fromUtf8(c.expected) : QString("A5"))
            << c.fields << ' ' << search;
    }
}

using O = kv::LocateOption;
INSTANTIATE_TEST_SUITE_P(
    DataSetLocate, DataSetLocateCases,
    ::testing::Values(
        LocateCase{"ProductID", {"P100"}, {}, "A1"}, LocateCase{"ProductID", {"p100"}, {}, ""}, // exact: case counts
        LocateCase{"ProductID", {"p100"}, O::CaseInsensitive, "A1"},
        LocateCase{"ProductID", {"P300"}, {}, "A3"}, // trailing blanks do not count
        LocateCase{"ProductID", {"P"}, O::PartialKey, "A1"}, LocateCase{"ProductID", {"q4"}, O::PartialKey, ""},
        LocateCase{"ProductID", {"q4"}, O::PartialKey | O::CaseInsensitive, "A4"},
        LocateCase{"ProductID;SL", {"P100", 8}, {}, "A5"},
        LocateCase{"productid;sl", {"P100", "8"}, {}, "A5"},                 // names in any case; text converted
        LocateCase{"SL", {12}, {}, "A3"}, LocateCase{"SL", {"abc"}, {}, ""}, // not convertible: not found
        LocateCase{"Price", {2.25}, {}, "A2"}, LocateCase{"Price", {QVariant()}, {}, "A3"}, // NULL finds NULL
        LocateCase{"Name", {"上海"}, {}, "A2"}, LocateCase{"DJBH;ProductID", {"A1", "P1"}, O::PartialKey, "A1"}));

TEST(DataSetLocate, FollowsFilterOrderAndEdits)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setSort("SL DESC");
    ASSERT_TRUE(ds.locate("ProductID", "P100"));
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A5"); // first in the current order
    ds.setFilter("SL<8");
    ds.setFiltered(true);
    ASSERT_TRUE(ds.locate("ProductID", "P100"));
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A1");
    ASSERT_TRUE(ds.locate("ProductID", "P100")); // searched again: through the index
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A1");
    // A changed key is found at once (the index follows posts).
    ds.edit();
    ds.fieldByName("ProductID").setString("NEW");
    ds.first();
    EXPECT_TRUE(ds.locate("ProductID", "NEW"));
    EXPECT_FALSE(ds.locate("ProductID", "P100"));
    // Appended and deleted rows.
    ds.append();
    ds.fieldByName("ProductID").setString("Z9");
    ds.fieldByName("SL").setInteger(1);
    ds.post();
    ds.first();
    EXPECT_TRUE(ds.locate("ProductID", "Z9"));
    ds.deleteRecord();
    EXPECT_FALSE(ds.locate("ProductID", "Z9"));
    EXPECT_THROW(ds.locate("Nope", "x"), kv::EDatabaseError);
    EXPECT_THROW(ds.locate("SL;DJBH", QVariantList{1}), kv::EDatabaseError);
}

TEST(DataSetLocate, LookupDoesNotMove)
{
    kv::DataSet ds;
    ds.open(lines());
    EXPECT_EQ(ds.lookup("ProductID;SL", {"P100", 8}, "DJBH").toString(), "A5");
    EXPECT_TRUE(ds.lookup("ProductID", {"none"}, "DJBH").isNull());
    EXPECT_EQ(ds.recNo(), 0);
}

} // namespace

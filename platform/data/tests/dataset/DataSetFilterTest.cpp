/*
 * Opens data sets over small in-memory rows, applies filter texts or a record callback, and
 * compares the rows still visible, read as one comma-separated column, with an expected list. Two
 * parameterized suites run tables of filter texts, one against the rows of lines() and one against
 * wider document rows. The separate tests cover what surrounds a filter: cursor position and
 * scroll events, deleting and posting under a filter, refused texts, and the pattern matcher by
 * itself. A filter text takes effect while filtering is switched on, so the order of setFilter and
 * setFiltered matters in these tests.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "kv/rtlcore/Exceptions.h"

#include "DataSetFixture.h"
#include "FilterExpression_p.h"

using namespace kvtest;

namespace {

// One row of a case table, used by both parameterized suites. The texts are UTF-8 and are
// converted with fromUtf8, since some filters hold Chinese names. An empty expected text stands
// for no visible row.
struct FilterCase {
    const char* filter;
    const char* expected; // DJBH of the visible rows
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FilterCase. Without it the parameter of a failed case would be printed as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << '[' << c.filter << ']'; }

// The fixture carries nothing but the parameter. The two case tables need fixture types of their
// own because their tests open different rows.
class DataSetFilterCases : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DataSetFilterCases, ShowsTheMatchingRows)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setFilter(QString::fromUtf8(GetParam().filter));
    ds.setFiltered(true);
    EXPECT_EQ(column(ds, "DJBH"), QString::fromUtf8(GetParam().expected)) << GetParam().filter;
}

// The three ModelID number cases belong together: A5 equals 1 as a number but is not the text 001,
// so ModelID=001 shows A1, A3 and A5 while the quoted form drops A5. LIKE '%00' finds A3 although
// its stored code is "P300 " with a blank at the end. A NULL fails an ordinary comparison, which
// is why A3, with a NULL Price, appears in the Price cases just where "is null" is asked for.
INSTANTIATE_TEST_SUITE_P(
    DataSetFilter, DataSetFilterCases,
    ::testing::Values(
        FilterCase{"", "A1,A2,A3,A4,A5"},
        FilterCase{"ModelID=001", "A1,A3,A5"}, // unquoted number against a text field: as numbers
        FilterCase{"ModelID='001'", "A1,A3"},  // quoted: as texts
        FilterCase{"Checked=0 or Checked is null", "A2,A3,A4"}, FilterCase{"Checked is not null and SL>4", "A1,A5"},
        FilterCase{"DJBH = 'a2'", "A2"},                                      // letter case ignored
        FilterCase{" DJBH = 'AB'", ""}, FilterCase{"ProductID='P300'", "A3"}, // trailing blanks ignored
        FilterCase{"ProductID LIKE 'P%'", "A1,A2,A3,A5"}, FilterCase{"ProductID like '%00'", "A1,A2,A3,A4,A5"},
        FilterCase{"ProductID NOT LIKE '%1%'", "A2,A3,A4"},
        FilterCase{"SL >= '8'", "A3,A5"}, // quoted number against a number field
        FilterCase{"SL<>5 AND NOT (SL=0)", "A2,A3,A5"}, FilterCase{"Price < 3", "A2,A5"}, // NULL compares false
        FilterCase{"Price <= 2.25 or Price is null", "A2,A3,A5"}, FilterCase{"(SL=5 or SL=3) and Checked='1'", "A1"},
        FilterCase{"Name='北京'", "A1"},
        FilterCase{"Name<'上海'", "A1,A3,A4"}, // GBK order: 北 广 before 上; ASCII first
        FilterCase{"Name LIKE '%京'", "A1"}, FilterCase{"[ModelID] = '010'", "A4"},
        FilterCase{"ModelID=1", "A1,A3,A5"}));

// Document lines as the forms filter them (column names in the case the forms write them).
std::shared_ptr<kv::RecordSet> documentLines()
{
    using kv::FieldType;
    // The values keep empty text, zero and NULL apart: Executed is "0" in L2, empty in L3 and NULL
    // in L4. So Executed=0 or NULL shows L2 and L4 but not L3, because empty text does not count
    // as 0. Column names mix upper and lower case so that filters written in another case prove
    // the name lookup ignores it. Changing a cell here can shift the expected lists of several
    // tests below.
    return makeRows({col("ID", FieldType::String, 4), col("ProductID", FieldType::String, 20),
                     col("SpProperty1", FieldType::String, 10), col("SpProperty2", FieldType::String, 10),
                     col("SPXH", FieldType::Int32), col("sl", FieldType::Decimal), col("Spare7", FieldType::Decimal),
                     col("spare8", FieldType::Int32), col("Checked", FieldType::String, 1),
                     col("Executed", FieldType::String, 1), col("SXDM", FieldType::String, 2),
                     col("GGWZ2", FieldType::Int32), col("TlikeCode", FieldType::String, 50),
                     col("InStoreCode", FieldType::String, 6), col("JieSuanWay", FieldType::Int32),
                     col("BusinessWayID", FieldType::String, 4), col("商品代码", FieldType::String, 20)},
                    {
                        {"L1", "P1", "01", "M", 1001, 5, 0, 0, "1", "1", "3", 1, "01;02;", "S01", 1, "01", "P1"},
                        {"L2", "P1", "02", "L", 1002, 0, 2, 10, "0", "0", "4", 2, "01;02;05;", "S02", 0, "02", ""},
                        {"L3", "p2 ", "01", "M", 2001, QVariant(), QVariant(), QVariant(), QVariant(), "", "3", 3,
                         "03;", "S01", QVariant(), "02", QVariant()},
                        {"L4", "P3", "01", "S", 3001, 2, 1, 2, "1", QVariant(), "7", 2, "05;", "S02", 1, "03", "P3"},
                    });
}

class DataSetFormFilterCases : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DataSetFormFilterCases, ShowsTheRowsTheFormMeans)
{
    kv::DataSet ds;
    ds.open(documentLines());
    ds.setFilter(QString::fromUtf8(GetParam().filter));
    ds.setFiltered(true);
    EXPECT_EQ(column(ds, "ID"), QString::fromUtf8(GetParam().expected)) << GetParam().filter;
}

// The filter texts the forms build, as they build them.
INSTANTIATE_TEST_SUITE_P(
    DataSetFilter, DataSetFormFilterCases,
    ::testing::Values(FilterCase{"ProductID='P1'", "L1,L2"}, FilterCase{" ProductID='P1'", "L1,L2"},
                      FilterCase{"productid='P2'", "L3"}, FilterCase{"ProductID='P1' and Spare7>0", "L2"},
                      FilterCase{" Productid='P1' and Productid='P1' AND spproperty1='01' AND spproperty2='M'", "L1"},
                      FilterCase{"instorecode='S01' and productid='p2' and spproperty1='01' and spproperty2='M'", "L3"},
                      FilterCase{" instorecode='S02'", "L2,L4"}, FilterCase{"GGWZ2=2 ", "L2,L4"},
                      FilterCase{"GGWZ2=3", "L3"}, FilterCase{" SXDM='3' ", "L1,L3"}, FilterCase{" SXDM=3", "L1,L3"},
                      FilterCase{"Checked=1", "L1,L4"}, FilterCase{"Checked=0 or Checked is null", "L2,L3"},
                      FilterCase{"(checked=0) or (checked is null)", "L2,L3"}, FilterCase{"Executed='1'", "L1"},
                      FilterCase{"Executed='' or Executed is null or Executed='0'", "L2,L3,L4"},
                      FilterCase{"(Executed=0) or (Executed is null)", "L2,L4"},
                      FilterCase{"spare8>='2'", "L2,L4"}, // a print count: 10 is at least 2
                      FilterCase{"spare8=0 or spare8 is null", "L1,L3"},
                      FilterCase{"(sl=0) or (sl=null)", "L2,L3"}, // "= null" asks for NULL
                      FilterCase{"sl<>null", "L1,L2,L4"}, FilterCase{"JieSuanWay=1", "L1,L4"},
                      FilterCase{"TlikeCode like '%02;%'", "L1,L2"}, FilterCase{"SPXH='1002'", "L2"},
                      FilterCase{" BusinessWayID ='02'", "L2,L3"},
                      FilterCase{" 商品代码 <> '' ", "L1,L4"}, // the import's third column, named in Chinese
                      FilterCase{" ProductID = 'P1'\r\n AND  SpProperty2 LIKE  '%L%'\r\n", "L2"}
                      // the filter dialog's lines
                      ));

// Two ways of ordering are tried on the same filtered rows, setIndexFieldNames and setSort, and
// both must put 1002 last.
TEST(DataSetFilter, TheFormsProductLineRoutine)
{
    // Highest line number of a product, then its lines deleted from the first until none is left.
    kv::DataSet ds;
    ds.open(documentLines());
    ds.setFilter("ProductID='P1'");
    ds.setFiltered(true);
    ds.setIndexFieldNames("spxh");
    ds.last();
    EXPECT_EQ(ds.fieldByName("SPXH").asInteger(), 1002);
    // The index is cleared first, so that the second check rests on setSort alone.
    ds.setIndexFieldNames("");
    ds.setSort("spxh");
    ds.last();
    EXPECT_EQ(ds.fieldByName("SPXH").asInteger(), 1002);
    ds.disableControls();
    ds.first();
    // isEmpty looks at the rows the filter shows, so the loop ends once L1 and L2 are gone,
    // although L3 and L4 are still in the set.
    while (!ds.isEmpty())
        ds.deleteRecord();
    ds.enableControls();
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_TRUE(ds.eof());
    ds.setFiltered(false);
    EXPECT_EQ(column(ds, "ID"), "L3,L4");
    // The two deleted rows stay on as pending changes even though no cursor shows them.
    EXPECT_EQ(ds.pendingCount(), 2);
    // An empty product filter shows nothing; the text can be set while the filter is on.
    ds.setFiltered(true);
    ds.setFilter("ProductID='P9'");
    EXPECT_TRUE(ds.isEmpty());
    ds.setFilter("ProductID='P3'");
    EXPECT_EQ(column(ds, "ID"), "L4");
}

// The five scrolls are: filter on (L4 to L2), last, new filter text (L4 to L1), last, and filter
// off (L4 to L1). A further setFilter or a change of filter state inserted here shifts the count.
TEST(DataSetFilter, ANewFilterStartsAtItsFirstRowWithTheScrollEvents)
{
    // The size list filtered by position: "its row" is the first one; a header list's lines
    // follow its after-scroll, so a filter that moves the cursor scrolls.
    kv::DataSet ds;
    ds.open(documentLines());
    // L4 meets the first filter as well, so landing on L2 shows that the cursor goes to the first
    // visible row and does not stay on a row that still matches.
    ds.last(); // L4, GGWZ2 2
    int scrolls = 0;
    ds.setAfterScroll([&](kv::DataSet&) { ++scrolls; });
    ds.setFilter("GGWZ2=2 ");
    ds.setFiltered(true);
    EXPECT_EQ(ds.fieldByName("ID").asString(), "L2");
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(scrolls, 1);
    ds.last();
    ds.setFilter("SXDM='3' or SXDM='7'");
    EXPECT_EQ(ds.fieldByName("ID").asString(), "L1");
    ds.last();
    // Switching off counts as a new view too: the cursor leaves L4 for the first row of the whole
    // set.
    ds.setFiltered(false);
    EXPECT_EQ(ds.fieldByName("ID").asString(), "L1");
    EXPECT_EQ(scrolls, 5);
    ds.setFilter("ProductID='none'"); // not on: nothing moves
    EXPECT_EQ(scrolls, 5);
    ds.setFiltered(true);
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.eof());
}

TEST(DataSetFilter, AProductCodeWithAQuoteDoubled)
{
    using kv::FieldType;
    kv::DataSet ds;
    ds.open(makeRows({col("ProductID", FieldType::String, 20)}, {{"O'NEIL"}, {"O"}, {"NEIL'"}}));
    ds.setFiltered(true);
    // Inside a quoted value two quotes stand for one, so this asks for O'NEIL and must not stop at
    // O, which is a row of its own.
    ds.setFilter("ProductID='O''NEIL'");
    EXPECT_EQ(column(ds, "ProductID"), "O'NEIL");
    // Of the three closing quotes the first two make the quote in the value and the third ends the
    // text.
    ds.setFilter("ProductID='NEIL'''");
    EXPECT_EQ(column(ds, "ProductID"), "NEIL'");
}

TEST(DataSetFilter, BadTextsAreRefusedAndTheOldFilterStays)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setFilter("SL=5");
    ds.setFiltered(true);
    // In order: an unknown column, a missing value, a connective with nothing after it, an open
    // parenthesis, an unclosed quote and a missing operator. After each refusal both the stored
    // text and the visible rows must still be those of SL=5.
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
    // The lambda holds key by reference, so a later assignment changes what it accepts the next
    // time rows are tested. Here SL>4 leaves A1, A3 and A5, and the callback then drops A3.
    ds.setOnFilterRecord([&](kv::DataSet& s) { return s.fieldByName("ProductID").asString() == key; });
    EXPECT_EQ(column(ds, "DJBH"), "A1,A5"); // both apply
    ds.setFilter("");
    key = "Q400";
    // Turning the filter off and on again tests the rows anew with the changed key. With the text
    // now empty, the callback alone decides and A4 remains.
    ds.setFiltered(false);
    ds.setFiltered(true);
    EXPECT_EQ(column(ds, "DJBH"), "A4");
    // Off disables the callback as well as the text, so all five rows return.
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
    // Posting tests the row again: with Checked now "0", A1 disappears and the cursor ends up on
    // A5, the row that is left.
    ds.post();
    EXPECT_EQ(column(ds, "DJBH"), "A5");
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A5");
}

// Matching ignores letter case and trailing blanks of the value, and % also matches nothing at
// all. A pattern without a leading % is tied to the start, so bc% misses ABCD, and * works as a
// wildcard like %.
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

// A date without a time means midnight: row 2, stored at 00:00 on 1 February, meets >=
// '2024-02-01', while row 1, at 10:00 the day before, does not. Row 3 is NULL in both columns and
// appears only where "is null" is asked. A Boolean can be compared with a bare word, a number or a
// quoted word.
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
    // Line breaks count as blanks. SL > '5' compares as numbers and gives A3 (12) and A5 (8); as
    // text, "12" would sort before "5" and A3 would be lost. The OR then adds A4 through its Q400.
    ds.setFilter(" DJBH LIKE  '%A%'\r\n AND  SL > '5'\r\n OR  ProductID = 'Q400'\r\n");
    ds.setFiltered(true);
    EXPECT_EQ(column(ds, "DJBH"), "A3,A4,A5");
    EXPECT_THROW(ds.setFilter(" DJBH = 'A1'\r\n AND \r\n"), kv::EDatabaseError); // a connective alone
}

} // namespace

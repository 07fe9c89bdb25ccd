// The band grid of the mall analyses over record sets made here: groups and their node rows, totals,
// ratio forms, the sum row, a second run and an empty one.
#include <gtest/gtest.h>

#include <QVariant>

#include "kv/data/DataSet.h"
#include "kv/widgets/MergedCellGrid.h"

#include "../BandGridUnit.h"

namespace {

// Two keys and a name as text; early is a share placed left of its inputs; comp the complement of
// share; sums from field 3 on.
BandGridValues testValues()
{
    BandGridValues v;
    v.window.formName = QStringLiteral("BandTest");
    // Grid rows 0 to 2 hold the header, so the first node row of a result is row 3; the row
    // numbers in the case table count from there.
    v.headerRows = 3;
    v.textColumns = 3;
    v.totalsAbove = 2;
    v.lastLeftColumn = 3;
    v.fixedColumns = 3;
    v.firstGroup = QStringLiteral("a");
    v.secondGroup = QStringLiteral("b");
    v.quantityMarks = {QStringLiteral("sl")};
    // The four merge numbers are a column offset from the caption's own column, the top row, the
    // width and the height. je stands in column 6, so {-1, 1, 2, 1} merges columns 5 and 6 in row
    // 1; grow stands in column 10, so {-2, 0, 3, 1} merges columns 8 to 10 in row 0.
    v.captions = {bandCaption("a", "甲", nullptr, nullptr, {0, 0, 1, 3}),
                  bandCaption("b", "乙", nullptr, nullptr, {0, 0, 1, 3}),
                  bandCaption("name", "名", nullptr, nullptr, {0, 0, 1, 3}),
                  bandCaption("early", "早", nullptr, "比", kNoBandMerge),
                  bandCaption("sl", "量", "本", "数量", kNoBandMerge),
                  bandCaption("je", "量", "本", "金额", {-1, 1, 2, 1}),
                  bandCaption("sl9", "总", nullptr, "数量", kNoBandMerge),
                  bandCaption("share", "比", nullptr, "占比", kNoBandMerge),
                  bandCaption("comp", "比", nullptr, "其余", kNoBandMerge),
                  bandCaption("grow", "比", nullptr, "增长", {-2, 0, 3, 1})};
    // With totals of 1 in sl and 8 in sl9 the share is 12.5, its complement 87.5 and the growth
    // 1/8 - 1, that is -87.5. The complement names no fields of its own.
    v.ratios = {bandRatio("early", BandRatioForm::Share, "sl", "sl9"),
                bandRatio("share", BandRatioForm::Share, "sl", "sl9"), bandRatio("comp", BandRatioForm::Complement),
                bandRatio("grow", BandRatioForm::Growth, "sl", "sl9")};
    return v;
}

// Both overrides just answer true, so ShowResult works on the records a test has loaded into
// CDS_Main beforehand, with no input boxes or server in play.
class Band : public TBandGridForm {
public:
    Band() : TBandGridForm(testValues()) {}
    bool checkInputs() override { return true; }
    bool fetch() override { return true; }
};

struct Record {
    const char* a;
    const char* b;
    double sl;
    double je;
    double sl9;
};

void load(kv::DataSet& set, const std::vector<Record>& records)
{
    // The set may still be open with fields from an earlier load; the second-run test fills the
    // same one three times, so the old fields go before new ones are added.
    set.close();
    set.clearFields();
    for (const char* name : {"a", "b", "name"})
        set.addDataField(QString::fromLatin1(name), kv::FieldType::String, 20);
    for (const char* name : {"early", "sl", "je", "sl9", "share", "comp", "grow"})
        set.addDataField(QString::fromLatin1(name), kv::FieldType::Float);
    set.createDataSet();
    for (const Record& r : records) {
        set.append();
        set.fieldByName("a").setString(QString::fromUtf8(r.a));
        set.fieldByName("b").setString(QString::fromUtf8(r.b));
        set.fieldByName("name").setString(QStringLiteral("n"));
        // Fixed at 0.5 whatever sl and sl9 are: a detail cell reading "50%" must come from the
        // field itself, since 1 of 8 would read "12%".
        set.fieldByName("early").setFloat(0.5);
        set.fieldByName("sl").setFloat(r.sl);
        set.fieldByName("je").setFloat(r.je);
        set.fieldByName("sl9").setFloat(r.sl9);
        // Stored as fractions, not percentages, so 1 of 8 is 0.125 and shows as "12%". A zero sl9
        // gives 0 here to avoid the division.
        set.fieldByName("share").setFloat(r.sl9 == 0 ? 0 : r.sl / r.sl9);
        set.fieldByName("comp").setFloat(r.sl9 == 0 ? 0 : 1 - r.sl / r.sl9);
        // Left at 0 in the records, so the "-88%" expected in a node row can come from the totals
        // alone.
        set.fieldByName("grow").setFloat(0);
        set.post();
    }
    set.first();
}

// Grid columns: 1 a, 2 b, 3 name, 4 early, 5 sl, 6 je, 7 sl9, 8 share, 9 comp, 10 grow.
enum { A = 1, B, Name, Early, Sl, Je, Sl9, Share, Comp, Grow };

struct Expect {
    int row;
    int column;
    const char* text;
};

// One record set with the grid it must give. A node is listed by its own row and the last row it
// covers, which the test uses to see that collapsing reaches that far.
struct Case {
    const char* what;
    std::vector<Record> records;
    int rows;
    std::vector<std::pair<int, int>> nodes; // head, last
    std::vector<Expect> cells;
    std::vector<Expect> sums; // row 0 of the sum grid
};

const std::vector<Case>& cases()
{
    // Row counts add up as 3 header rows, a node row per group at both levels and a row per
    // record. In the third case "A" takes rows 3 to 5; "a" has its node at 6, then x at 7 with its
    // detail at 8 and y at 9 with its detail at 10, which makes 11 rows. Keys are compared without
    // outer blanks, so "A " joins "A" in the second case.
    static const std::vector<Case> table = {
        {"one record: nodes at 3 and 4, the detail at 5",
         {{"A", "x", 1, 2.5, 8}},
         6,
         {{3, 5}, {4, 5}},
         {{3, A, "A_合计"}, {3, B, ""},      {4, A, ""},        {4, B, "x_合计"},  {5, A, "A"},      {5, B, "x"},
          {5, Sl, "1"},     {5, Je, "2.50"}, {5, Share, "12%"}, {5, Early, "50%"}, {4, Sl, "1"},     {4, Je, "2.50"},
          {3, Sl, "1"},     {3, Je, "2.50"}, {3, Share, "12%"}, {4, Share, "12%"}, {3, Comp, "88%"}, {3, Grow, "-88%"},
          {3, Early, ""},   {4, Early, ""},  {3, Name, ""}},
         {{0, 0, "合计"}, {0, A, ""}, {0, Sl, "1"}, {0, Je, "2.50"}, {0, Share, "12%"}, {0, Early, ""}}},
        {"one second-level group: equal totals at both levels; shares of 3 in 8 and growth 0",
         {{"A", "x", 1, 1, 4}, {"A ", " x", 2, 3, 4}},
         7,
         {{3, 6}, {4, 6}},
         {{3, Sl, "3"},
          {4, Sl, "3"},
          {3, Sl9, "8"},
          {4, Sl9, "8"},
          {3, Je, "4.00"},
          {3, Share, "38%"},
          {4, Comp, "62%"},
          {6, A, "A"},
          {6, Sl, "2"}},
         {{0, Sl, "3"}, {0, Sl9, "8"}, {0, Share, "38%"}}},
        {"keys differing in case open new groups; a second key under a new first key opens a group",
         {{"A", "x", 1, 1, 1}, {"a", "x", 1, 1, 1}, {"a", "y", 4, 0, 4}},
         11,
         {{3, 5}, {4, 5}, {6, 10}, {7, 8}, {9, 10}},
         {{6, A, "a_合计"},
          {7, B, "x_合计"},
          {9, B, "y_合计"},
          {6, Sl, "5"},
          {6, Sl9, "5"},
          {6, Grow, "0%"},
          {9, Je, ""},
          {9, Share, "100%"},
          {10, Je, ""}},
         {{0, Sl, "6"}, {0, Je, "2.00"}, {0, Grow, "0%"}}},
        {"a zero total leaves its cell and its ratios blank",
         {{"A", "x", 0, 0, 8}, {"A", "y", 2, 1, 0}},
         8,
         {{3, 7}, {4, 5}, {6, 7}},
         {{4, Sl, ""}, {4, Share, ""}, {4, Comp, ""}, {6, Sl9, ""}, {6, Share, ""}, {6, Grow, ""}, {3, Share, "25%"}},
         {{0, Share, "25%"}, {0, Comp, "75%"}}},
    };
    return table;
}

TEST(BandGrid, RecordSetsGiveTheirGroupsTotalsAndRatios)
{
    for (const Case& c : cases()) {
        Band form;
        load(*form.CDS_Main, c.records);
        form.ShowResult();
        kv::MergedCellGrid& grid = *form.advs;
        EXPECT_EQ(grid.rowCount(), c.rows) << c.what;
        EXPECT_EQ(grid.fixedRows(), 3) << c.what;
        // The count is checked besides the listed heads, so an extra node elsewhere fails too.
        EXPECT_EQ(grid.nodeCount(), static_cast<int>(c.nodes.size())) << c.what;
        for (const auto& [head, last] : c.nodes) {
            EXPECT_TRUE(grid.isNode(head)) << c.what << " node " << head;
            // Nodes nest, so the node is opened again before the next one is tried: with row 3
            // left collapsed, row 5 would be hidden already and the check of node 4 would prove
            // nothing.
            grid.collapse(head);
            EXPECT_FALSE(grid.isRowShown(last)) << c.what << " node " << head;
            grid.expand(head);
        }
        for (const Expect& e : c.cells)
            EXPECT_EQ(grid.cell(e.row, e.column), QString::fromUtf8(e.text))
                << c.what << " cell " << e.row << "," << e.column;
        for (const Expect& e : c.sums)
            EXPECT_EQ(form.advsum->cell(e.row, e.column), QString::fromUtf8(e.text)) << c.what << " sum " << e.column;
    }
}

TEST(BandGrid, TheHeaderBandsComeFromTheCaptionTable)
{
    Band form;
    load(*form.CDS_Main, {{"A", "x", 1, 1, 1}});
    form.ShowResult();
    kv::MergedCellGrid& grid = *form.advs;
    // Ten fields and the leading column 0, which carries the label in the sum grid; a field's
    // column is therefore its index plus 1.
    EXPECT_EQ(grid.columnCount(), 11);
    EXPECT_EQ(form.FieldNames.join(u','), QStringLiteral("a,b,name,early,sl,je,sl9,share,comp,grow"));
    EXPECT_EQ(grid.cell(0, A), QStringLiteral("甲"));
    // Asked at the bottom cell of the merge, the grid answers with the whole rectangle as column,
    // row, width and height.
    EXPECT_EQ(grid.mergedRect(2, A), QRect(A, 0, 1, 3));
    EXPECT_EQ(grid.cell(1, Sl), QStringLiteral("本"));
    EXPECT_EQ(grid.cell(2, Je), QStringLiteral("金额"));
    EXPECT_EQ(grid.mergedRect(1, Je), QRect(Sl, 1, 2, 1));
    EXPECT_EQ(grid.mergedRect(0, Grow), QRect(Share, 0, 3, 1));
    // Field names have become grid columns: sl is 5 and sl9 is 7. Index 0 is early, which gets the
    // same pair although it stands left of both.
    EXPECT_EQ(form.RatioSpecs.at(1), QStringLiteral("5/7"));
    EXPECT_EQ(form.RatioSpecs.at(0), QStringLiteral("5/7"));
    // Header rows centred by the grid, data columns after the last left one right-aligned.
    EXPECT_EQ(grid.columnAlignment(Name) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(grid.columnAlignment(Early) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(BandGrid, ASecondRunRebuildsAndAnEmptyOneKeepsOnlyTheHeader)
{
    Band form;
    load(*form.CDS_Main, {{"A", "x", 1, 1, 1}, {"B", "y", 2, 2, 2}});
    form.ShowResult();
    // Two first-level groups of one record: 3 + 2 * (1 + 1 + 1) = 9.
    ASSERT_EQ(form.advs->rowCount(), 9);
    load(*form.CDS_Main, {{"C", "z", 5, 0, 5}});
    form.ShowResult();
    EXPECT_EQ(form.advs->rowCount(), 6);
    EXPECT_EQ(form.advs->nodeCount(), 2);
    EXPECT_EQ(form.advs->cell(3, A), QStringLiteral("C_合计"));
    EXPECT_EQ(form.advsum->cell(0, Sl), QStringLiteral("5"));
    // A zero total is left blank in the sum row as it is in a node row.
    EXPECT_EQ(form.advsum->cell(0, Je), QString());

    load(*form.CDS_Main, {});
    form.ShowResult();
    // With no records one blank row stays below the three header rows, and the sum row keeps its
    // label but no figures.
    EXPECT_EQ(form.advs->rowCount(), 4);
    EXPECT_EQ(form.advs->nodeCount(), 0);
    EXPECT_EQ(form.advs->cell(3, A), QString());
    EXPECT_EQ(form.advs->cell(2, Sl), QStringLiteral("数量"));
    EXPECT_EQ(form.advsum->cell(0, Sl), QString());
    EXPECT_EQ(form.advsum->cell(0, 0), QStringLiteral("合计"));
}

TEST(BandGrid, TextsOfTheCells)
{
    // The values are percentages already. Exact halves go to the even neighbour, so 12.5 gives 12
    // and 37.5 gives 38, and -0.4 loses its sign.
    const struct {
        double value;
        const char* percent;
    } percents[] = {{12.5, "12%"}, {37.5, "38%"}, {0.4, "0%"}, {-0.4, "0%"}, {-87.5, "-88%"}, {100, "100%"}};
    for (const auto& p : percents)
        EXPECT_EQ(TBandGridForm::percentText(p.value), QString::fromUtf8(p.percent)) << p.value;
    // Two decimals without thousands separators; totalText below shows decimals where the value
    // has them.
    EXPECT_EQ(TBandGridForm::amountText(1234567.891), QStringLiteral("1234567.89"));
    EXPECT_EQ(TBandGridForm::totalText(3), QStringLiteral("3"));
    EXPECT_EQ(TBandGridForm::totalText(2.5), QStringLiteral("2.5"));
}

} // namespace

/*
 * Checks the sheet model in memory, without files: how a reference such as "D6:L13" becomes a
 * CellArea, and how a Worksheet keeps values, formats, merges and outline levels. Rows and columns
 * count from 1. A Range writes through to its sheet, so the tests set through the range and read
 * back from the sheet. The order of calls matters: a number format affects values typed after it,
 * and an inserted row shifts what was at or below its place.
 */
#include <gtest/gtest.h>

#include "kv/excel/CellReference.h"
#include "kv/excel/Worksheet.h"
#include "kv/rtlcore/Exceptions.h"

using namespace kv::excel;

TEST(CellReference, ParsesTheReferencesTheExportsBuild)
{
    EXPECT_EQ(parseCellArea(QStringLiteral("A1")), (CellArea{1, 1, 1, 1}));
    // A CellArea is first row, first column, last row, last column: D6:L13 gives 6, 4, 13, 12.
    EXPECT_EQ(parseCellArea(QStringLiteral("D6:L13")), (CellArea{6, 4, 13, 12}));
    // Lower case and swapped corners are accepted, and the area comes out in order; AI is 1 x 26 +
    // 9 = 35.
    EXPECT_EQ(parseCellArea(QStringLiteral("ai13:a1")), (CellArea{1, 1, 13, 35}));
    EXPECT_EQ(parseCellArea(QStringLiteral("$B$2")), (CellArea{2, 2, 2, 2}));
    EXPECT_TRUE(parseCellArea(QStringLiteral("C:C")).wholeColumns());
    // XFE is column 16385, one past XFD, the last column of an .xlsx sheet. "A1:C" pairs a cell
    // with a bare column.
    for (const char* bad : {"", "1A", "A0", "A1:", ":B2", "A1:C", "A-1", "XFE1"})
        EXPECT_THROW(parseCellArea(QString::fromLatin1(bad)), kv::EConvertError) << bad;
    EXPECT_EQ(columnLetters(1), QStringLiteral("A"));
    EXPECT_EQ(columnLetters(26), QStringLiteral("Z"));
    EXPECT_EQ(columnLetters(35), QStringLiteral("AI"));
    // Letters have no zero: 702 is ZZ, so 703 starts the three-letter names.
    EXPECT_EQ(columnLetters(703), QStringLiteral("AAA"));
    EXPECT_EQ(cellAreaText({2, 1, 3, 5}), QStringLiteral("A2:E3"));
}

TEST(Worksheet, ValuesAreKeptAsExcelKeepsTypedValues)
{
    Worksheet s;
    s.cells(1, 1).setValue(QStringLiteral("12.50"));
    // The format has to come first, or "0012" would be stored as the number 12.
    s.cells(1, 2).setNumberFormat(QStringLiteral("@"));
    s.cells(1, 2).setValue(QStringLiteral("0012"));
    s.cells(1, 3).setValue(QStringLiteral("合计："));
    s.cells(1, 4).setValue(3);
    // An empty string leaves the value null, yet the cell still counts for lastColumn below.
    s.cells(1, 5).setValue(QString());
    EXPECT_EQ(s.value(1, 1), QVariant(12.5));
    EXPECT_EQ(s.value(1, 2), QVariant(QStringLiteral("0012"))) << "text format keeps leading zeros";
    EXPECT_EQ(s.value(1, 3), QVariant(QStringLiteral("合计：")));
    EXPECT_EQ(s.value(1, 4), QVariant(3.0));
    EXPECT_TRUE(s.value(1, 5).isNull());
    EXPECT_EQ(s.text(1, 1), QStringLiteral("12.5"));
    EXPECT_EQ(s.lastRow(), 1);
    EXPECT_EQ(s.lastColumn(), 5);
}

TEST(Worksheet, RangeFormatsReachEveryCellAndWholeColumnsReachNewCells)
{
    Worksheet s;
    Range r = s.range(QStringLiteral("B2:C3"));
    r.setHorizontalAlignment(xlCenter);
    r.setVerticalAlignment(xlCenter);
    r.setWrapText(true);
    r.setBorderLineStyle(xlContinuous);
    r.setInteriorColor(12632256);
    r.setFontName(QStringLiteral("隶书"));
    r.setFontSize(14);
    r.setFontBold(true);
    r.setFontColor(0xFF0000);
    r.select();
    // The whole format is compared, so a setting that changed unasked fails the test too.
    CellFormat want;
    want.horizontalAlignment = xlCenter;
    want.verticalAlignment = xlCenter;
    want.wrapText = true;
    want.borderLineStyle = xlContinuous;
    want.interiorColor = 12632256;
    want.font = {QStringLiteral("隶书"), 14, true, 0xFF0000};
    for (const auto& [row, column] : {std::pair(2, 2), std::pair(2, 3), std::pair(3, 2), std::pair(3, 3)})
        EXPECT_EQ(s.format(row, column), want) << row << "," << column;
    // A cell outside B2:C3 keeps the default format.
    EXPECT_EQ(s.format(1, 1), CellFormat());
    EXPECT_EQ(s.selection(), (CellArea{2, 2, 3, 3}));

    s.cells(5, 1).setValue(QStringLiteral("007"));
    // Formatting the column does not convert what is there: 007 in row 5 was already stored as 7,
    // while 008 typed afterwards stays text.
    s.columns(1).setNumberFormat(QStringLiteral("@"));
    s.cells(9, 1).setValue(QStringLiteral("008"));
    EXPECT_EQ(s.format(5, 1).numberFormat, QStringLiteral("@"));
    // Row 100 was not written to; its format comes from the column.
    EXPECT_EQ(s.format(100, 1).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(s.value(9, 1), QVariant(QStringLiteral("008")));
    EXPECT_EQ(s.value(5, 1), QVariant(7.0)) << "typed before the column became text";
    s.columns(2).setColumnWidth(3);
    EXPECT_EQ(s.columnWidth(2), 3);
    EXPECT_EQ(s.columnWidth(3), 8.43);
}

TEST(Worksheet, MergesAcrossRowsReplaceOverlapsAndMoveWithInsertedRows)
{
    Worksheet s;
    // With true, each row is merged by itself, so three rows give three areas.
    s.range(QStringLiteral("D6:F8")).merge(true);
    EXPECT_EQ(s.merges(), (QList<CellArea>{{6, 4, 6, 6}, {7, 4, 7, 6}, {8, 4, 8, 6}}));
    s.range(QStringLiteral("A1:B2")).merge();
    s.range(QStringLiteral("B2:C2")).merge(); // overlaps A1:B2, which goes
    s.range(QStringLiteral("E9:E9")).merge(); // one cell: nothing to merge
    // Three from D6:F8, plus A1:B2, less A1:B2 again when B2:C2 replaces it: four.
    EXPECT_EQ(s.merges().size(), 4);
    EXPECT_EQ(s.mergeAreaOf(2, 3), (CellArea{2, 2, 2, 3}));
    EXPECT_FALSE(s.mergeAreaOf(1, 1));

    s.cells(6, 4).setValue(QStringLiteral("尺码"));
    s.cells(1, 1).setValue(1);
    s.range(QStringLiteral("A1:A3")).clearContents();
    EXPECT_TRUE(s.value(1, 1).isNull());
    // Two rows go in at the top, so what was in row 6 is now in row 8, and B2:C2 has become B4:C4.
    s.insertRow(1);
    s.insertRow(1);
    EXPECT_EQ(s.value(8, 4), QVariant(QStringLiteral("尺码")));
    EXPECT_EQ(s.mergeAreaOf(8, 5), (CellArea{8, 4, 8, 6}));
    EXPECT_EQ(s.mergeAreaOf(4, 2), (CellArea{4, 2, 4, 3}));
}

// Grouped rows go one outline level deeper each time, at most seven; they move with inserted rows.
TEST(Worksheet, GroupedRowsNestAndMoveWithInsertedRows)
{
    Worksheet s;
    s.range(3, 1, 5, 1).groupRows();
    s.range(4, 1, 4, 3).groupRows();
    EXPECT_EQ(s.outlineLevel(2), 0);
    EXPECT_EQ(s.outlineLevel(3), 1);
    EXPECT_EQ(s.outlineLevel(4), 2);
    // Eight calls on one row, one more than the deepest level, so the last must leave it at 7.
    for (int i = 0; i < 8; ++i)
        s.cells(9, 1).groupRows();
    EXPECT_EQ(s.outlineLevel(9), 7);
    s.insertRow(4);
    // The new row 4 lies inside the group but gets no level. Old rows 4, 5 and 9 move to 5, 6 and
    // 10 with their levels, and row 3 stays.
    EXPECT_EQ(s.rowOutlineLevels(), (std::map<int, int>{{3, 1}, {5, 2}, {6, 1}, {10, 7}}));
}

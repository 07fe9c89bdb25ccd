#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "kv/excel/BiffReader.h"
#include "kv/widgets/MergedCellGrid.h"

namespace {

using kv::MergedCellGrid;

// Two header rows over four columns; rows 2 to 7 with a node headed by row 2 over rows 3 to 4.
struct SmallGrid {
    SmallGrid()
    {
        grid.resize(300, 200);
        grid.setRowCount(8);
        grid.setColumnCount(4);
        grid.setFixedRows(2);
        grid.setFixedColumns(1);
        grid.setDefaultRowHeight(20);
        for (int r = 0; r < grid.rowCount(); ++r)
            grid.setRowHeight(r, 20);
        for (int c = 0; c < grid.columnCount(); ++c)
            grid.setColumnWidth(c, 60);
        grid.setCell(0, 0, QStringLiteral("类别"));
        grid.mergeCells(0, 0, 2, 1);
        grid.setCell(0, 1, QStringLiteral("数量"));
        grid.mergeCells(0, 1, 1, 3);
        grid.addNode(2, 4);
        grid.show();
    }
    MergedCellGrid grid;
};

TEST(MergedCellGrid, AMergedRectangleShowsItsTopLeftText)
{
    SmallGrid g;
    EXPECT_EQ(g.grid.mergedRect(1, 0), QRect(0, 0, 1, 2));
    EXPECT_EQ(g.grid.cellRect(1, 0), QRect(0, 0, 60, 40));
    EXPECT_EQ(g.grid.cellRect(0, 3), QRect(60, 0, 180, 20));
    EXPECT_EQ(g.grid.mergedRect(5, 2), QRect(2, 5, 1, 1));
    // An overlapping merge replaces the earlier one.
    g.grid.mergeCells(0, 2, 2, 2);
    EXPECT_EQ(g.grid.mergedRect(0, 1), QRect(1, 0, 1, 1));
    EXPECT_EQ(g.grid.mergedRect(1, 3), QRect(2, 0, 2, 2));
    EXPECT_EQ(g.grid.mergeCount(), 2);
    // A merge reaching past a shrunk grid goes.
    g.grid.setColumnCount(3);
    EXPECT_EQ(g.grid.mergeCount(), 1);
    EXPECT_EQ(g.grid.cell(0, 0), QStringLiteral("类别"));
}

TEST(MergedCellGrid, ACollapsedNodeHidesItsRowsAndAClickOnItsMarkerTogglesIt)
{
    SmallGrid g;
    const int below = g.grid.cellRect(5, 1).top();
    g.grid.collapse(2);
    EXPECT_TRUE(g.grid.isCollapsed(2));
    EXPECT_TRUE(g.grid.isRowShown(2));
    EXPECT_FALSE(g.grid.isRowShown(3));
    EXPECT_FALSE(g.grid.isRowShown(4));
    EXPECT_TRUE(g.grid.isRowShown(5));
    EXPECT_TRUE(g.grid.cellRect(3, 1).isEmpty());
    EXPECT_EQ(g.grid.cellRect(5, 1).top(), below - 40);
    QSignalSpy toggled(&g.grid, &MergedCellGrid::nodeToggled);
    const QRect head = g.grid.cellRect(2, 0);
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, QPoint(head.left() + 6, head.center().y()));
    EXPECT_FALSE(g.grid.isCollapsed(2));
    EXPECT_TRUE(g.grid.isRowShown(3));
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(1).toBool(), false);
    g.grid.collapseAll();
    EXPECT_FALSE(g.grid.isRowShown(4));
    g.grid.expandAll();
    EXPECT_TRUE(g.grid.isRowShown(4));
    // A click on a row that heads no node changes nothing.
    const QRect plain = g.grid.cellRect(6, 0);
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, plain.center());
    EXPECT_EQ(toggled.count(), 3);
}

TEST(MergedCellGrid, SumsCountBlankAndTextCellsAsZero)
{
    SmallGrid g;
    const struct {
        int row;
        const char* text;
    } cells[] = {{2, "1"}, {3, ""}, {4, "abc"}, {5, "2.5"}, {6, " 4 "}, {7, "√"}};
    for (const auto& c : cells)
        g.grid.setCell(c.row, 2, QString::fromUtf8(c.text));
    EXPECT_DOUBLE_EQ(g.grid.columnSum(2, 2, 7), 7.5);
    EXPECT_DOUBLE_EQ(g.grid.columnSum(2, 3, 4), 0.0);
    // Hidden rows count too.
    g.grid.collapse(2);
    EXPECT_DOUBLE_EQ(g.grid.columnSum(2, 2, 7), 7.5);
    EXPECT_DOUBLE_EQ(g.grid.columnSum(3, 0, 99), 0.0);
}

TEST(MergedCellGrid, TheTotalGridScrollsAndResizesWithTheGrid)
{
    MergedCellGrid grid;
    MergedCellGrid total;
    grid.resize(300, 200);
    total.resize(300, 30);
    grid.setRowCount(5);
    grid.setColumnCount(20);
    grid.setFixedRows(1);
    grid.setFixedColumns(2);
    for (int c = 0; c < 20; ++c)
        grid.setColumnWidth(c, 50);
    grid.setColumnAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    grid.setTotalGrid(&total);
    grid.show();
    total.show();
    EXPECT_EQ(total.columnCount(), 20);
    EXPECT_EQ(total.rowCount(), 1);
    // A one-row grid may be as low as one row within its frame.
    EXPECT_LE(total.minimumSizeHint().height(), 2 * total.frameWidth() + 22);
    EXPECT_EQ(total.fixedColumns(), 2);
    EXPECT_EQ(total.columnAlignment(5), Qt::AlignRight | Qt::AlignVCenter);
    ASSERT_GT(grid.horizontalScrollBar()->maximum(), 0);
    grid.horizontalScrollBar()->setValue(120);
    EXPECT_EQ(total.horizontalOffset(), 120);
    EXPECT_EQ(total.cellRect(0, 4).left(), grid.cellRect(0, 4).left());
    // The fixed columns stay.
    EXPECT_EQ(total.cellRect(0, 1).left(), 50);

    grid.setColumnWidth(3, 90);
    EXPECT_EQ(total.columnWidth(3), 90);
    // Dragging a column's border in the header row resizes both.
    const QRect header = grid.cellRect(0, 1);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(header.right() + 1, header.center().y()));
    QMouseEvent move(QEvent::MouseMove, QPointF(header.right() + 31, header.center().y()),
                     grid.viewport()->mapToGlobal(QPointF(header.right() + 31, header.center().y())), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, QPoint(header.right() + 31, header.center().y()));
    EXPECT_EQ(grid.columnWidth(1), 80);
    EXPECT_EQ(total.columnWidth(1), 80);
    EXPECT_EQ(total.cellRect(0, 4).left(), grid.cellRect(0, 4).left());
}

TEST(MergedCellGrid, TheSheetFileHoldsEveryTextAndNumber)
{
    SmallGrid g;
    g.grid.setCell(2, 1, QStringLiteral("12.5"));
    g.grid.setCell(2, 2, QStringLiteral("√"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.xls"));
    ASSERT_TRUE(g.grid.saveToXls(path));
    QHash<QPair<int, int>, QVariant> cells;
    for (const kv::excel::BiffCell& c : kv::excel::readBiffSheet(path))
        cells.insert({c.row, c.column}, c.value);
    EXPECT_EQ(cells.value({0, 0}).toString(), QStringLiteral("类别"));
    EXPECT_EQ(cells.value({0, 1}).toString(), QStringLiteral("数量"));
    EXPECT_EQ(cells.value({2, 1}).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(cells.value({2, 1}).toDouble(), 12.5);
    EXPECT_EQ(cells.value({2, 2}).toString(), QStringLiteral("√"));
    EXPECT_EQ(cells.size(), 4);
    EXPECT_FALSE(g.grid.saveToXls(dir.filePath(QStringLiteral("no/such/folder/grid.xls"))));
}

TEST(MergedCellGrid, ANodeInsideANodeHidesWithItAndKeepsItsOwnState)
{
    SmallGrid g;
    g.grid.addNode(5, 7);
    g.grid.addNode(2, 7); // the outer node over the one heading 2 .. 4 is now a new node at 2
    g.grid.addNode(3, 4);
    EXPECT_EQ(g.grid.nodeCount(), 3);
    g.grid.collapse(3);
    EXPECT_FALSE(g.grid.isRowShown(4));
    g.grid.collapse(2);
    for (int r = 3; r <= 7; ++r)
        EXPECT_FALSE(g.grid.isRowShown(r)) << r;
    g.grid.expand(2);
    EXPECT_TRUE(g.grid.isRowShown(3));
    EXPECT_FALSE(g.grid.isRowShown(4)); // the inner node stays collapsed
    EXPECT_TRUE(g.grid.isRowShown(6));
    g.grid.collapseAll();
    EXPECT_TRUE(g.grid.isRowShown(2));
    EXPECT_FALSE(g.grid.isRowShown(5));
    g.grid.expandAll();
    for (int r = 0; r < g.grid.rowCount(); ++r)
        EXPECT_TRUE(g.grid.isRowShown(r)) << r;
}

TEST(MergedCellGrid, ClearingRowsOrColumnsEmptiesThemAndKeepsTheRest)
{
    SmallGrid g;
    for (int r = 0; r < g.grid.rowCount(); ++r)
        for (int c = 0; c < g.grid.columnCount(); ++c)
            g.grid.setCell(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    g.grid.mergeCells(6, 1, 1, 2);
    g.grid.addNode(5, 7);
    g.grid.clearRows(2, 4);
    EXPECT_EQ(g.grid.rowCount(), 8);
    EXPECT_EQ(g.grid.cell(1, 3), QStringLiteral("1.3"));
    EXPECT_EQ(g.grid.cell(2, 0), QString());
    EXPECT_EQ(g.grid.cell(5, 3), QString());
    EXPECT_EQ(g.grid.cell(6, 0), QStringLiteral("6.0"));
    EXPECT_FALSE(g.grid.isNode(2));
    EXPECT_FALSE(g.grid.isNode(5));
    EXPECT_EQ(g.grid.mergedRect(6, 2), QRect(1, 6, 2, 1)); // outside the cleared rows
    EXPECT_EQ(g.grid.mergedRect(0, 0), QRect(0, 0, 1, 2));
    g.grid.clearRows(6, 99);
    EXPECT_EQ(g.grid.mergedRect(6, 2), QRect(2, 6, 1, 1));
    EXPECT_EQ(g.grid.cell(7, 3), QString());

    g.grid.clearColumns(1, g.grid.allColumnCount() - 1);
    EXPECT_EQ(g.grid.allColumnCount(), 4);
    EXPECT_EQ(g.grid.cell(0, 0), QStringLiteral("0.0"));
    EXPECT_EQ(g.grid.cell(0, 1), QString());
    EXPECT_EQ(g.grid.cell(1, 3), QString());
    EXPECT_EQ(g.grid.mergedRect(0, 2), QRect(1, 0, 3, 1)); // merges stay
}

TEST(MergedCellGrid, AddedRowsKeepTheTextsAndAShrinkDropsANodeWithNothingUnderIt)
{
    SmallGrid g;
    g.grid.setCell(7, 3, QStringLiteral("x"));
    g.grid.addRow();
    EXPECT_EQ(g.grid.rowCount(), 9);
    EXPECT_EQ(g.grid.cell(7, 3), QStringLiteral("x"));
    EXPECT_EQ(g.grid.cell(8, 3), QString());
    EXPECT_EQ(g.grid.rowHeight(8), 20);
    EXPECT_EQ(g.grid.mergedRect(1, 0), QRect(0, 0, 1, 2));
    g.grid.setRowCount(3);
    EXPECT_FALSE(g.grid.isNode(2));
    EXPECT_EQ(g.grid.nodeCount(), 0);
}

// A total grid with its own alignments keeps them through the leader's alignments, widths and
// column count; its widths still follow.
TEST(MergedCellGrid, ATotalGridMayKeepItsOwnAlignments)
{
    MergedCellGrid grid;
    MergedCellGrid total;
    grid.setColumnCount(4);
    total.setOwnAlignments(true);
    grid.setTotalGrid(&total);
    total.setColumnAlignment(0, Qt::AlignCenter);
    grid.setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    grid.setColumnCount(6);
    grid.setColumnWidth(2, 70);
    EXPECT_EQ(total.columnAlignment(0), Qt::AlignCenter);
    EXPECT_EQ(total.columnAlignment(2), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(total.columnCount(), 6);
    EXPECT_EQ(total.columnWidth(2), 70);
}

TEST(MergedCellGrid, TheLeftColumnFollowsTheScrollingAndScrollsTheTotalGrid)
{
    MergedCellGrid grid;
    MergedCellGrid total;
    grid.resize(300, 200);
    grid.setRowCount(3);
    grid.setColumnCount(20);
    grid.setFixedColumns(2);
    for (int c = 0; c < 20; ++c)
        grid.setColumnWidth(c, 50);
    grid.setTotalGrid(&total);
    grid.show();
    EXPECT_EQ(grid.leftColumn(), 2);
    grid.horizontalScrollBar()->setValue(120);
    EXPECT_EQ(grid.leftColumn(), 4); // column 4 is partly shown
    grid.setLeftColumn(6);
    EXPECT_EQ(grid.horizontalOffset(), 200);
    EXPECT_EQ(grid.leftColumn(), 6);
    EXPECT_EQ(total.leftColumn(), 6);
    total.setLeftColumn(3);
    EXPECT_EQ(total.leftColumn(), 3);
}

} // namespace

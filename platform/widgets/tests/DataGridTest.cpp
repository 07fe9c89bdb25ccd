/*
 * Exercises the data grid against in-memory data sets: columns, footers, grid lines, cursor, tick
 * boxes, editing, selection, printing and grouping. Three numberings meet here: a grid column, the
 * model column that viewColumnOf() gives for it, and rows, where group rows make the view's row
 * differ from the data row. Tests bind a set, adjust the grid and usually show it, then act on
 * either the set or the grid and check the other side. Several compare the result with a second
 * grid, an earlier snapshot or Qt's own drawing instead of fixed values.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/data/DataSetModel.h"
#include "kv/rtl/DialogSeam.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Columns.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/GridHeader.h"
#include "kv/widgets/GridPrint.h"

#include "NumberTextCases.h"

using namespace kvtest;

namespace {

// The candidate list of a picker: a tick column and quantities.
struct Candidates {
    kv::DataSet set{"Temp"};
    Candidates()
    {
        // Totals the tests rely on: SL is 2+3+5+1+10 = 21 and JE is 140.85. The ticked rows P02,
        // P03 and P05 give 18 and 123.35; the unticked P01 and P04 give 3 and 17.50.
        set.open(rows({text("sel", 1, "状态"), text("ProductID", 20, "商品代码"), text("ProductName", 30, "商品名称"),
                       number("SL", "数量"), number("JE", "金额")},
                      {{"0", "P01", "衬衫", "2", "10.5"},
                       {"1", "P02", "长裤", "3", "20.25"},
                       {"1", "P03", "外套", "5", "100"},
                       {"0", "P04", "帽子", "1", "7"},
                       {"1", "P05", "袜子", "10", "3.1"}}));
    }
};

// Takes a grid column and converts it to the model's column. The row is a row of the view, which
// equals the data row only while the grid is not grouped. The cell must be laid out and in sight
// for a click at this point to hit it.
QPoint cellCenter(kv::DataGrid& grid, int row, int column)
{
    return grid.visualRect(grid.model()->index(row, grid.viewColumnOf(column))).center();
}

// Mouse tests need real cell positions, so this waits until the window is exposed. It returns void
// because the ASSERT macros need that; a failure here leaves this helper, not the calling test.
void showGrid(kv::DataGrid& grid)
{
    grid.resize(640, 320);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
}

// The candidates' code, quantity and amount with their count and sums under them.
void sumColumns(kv::DataGrid& grid, kv::DataSet& set)
{
    // Binding gives the grid one column for each field, so these are cleared before the three
    // wanted ones are added. The footers below are numbered by the new grid columns 0 to 2.
    grid.setDataSet(&set);
    grid.clearColumns();
    grid.addColumn("ProductID", "商品代码");
    grid.addColumn("SL", "数量");
    grid.addColumn("JE", "金额");
    grid.setFooter(0, kv::FooterKind::Count);
    grid.setFooter(1, kv::FooterKind::Sum, "0");
    grid.setFooter(2, kv::FooterKind::Sum, "0.00");
}

} // namespace

TEST(DataGridColumns, FromFieldsWithCaptionsAndGiven)
{
    Candidates c;
    kv::DataGrid grid("DBGridEh1", nullptr);
    grid.setDataSet(&c.set);
    showGrid(grid);
    ASSERT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(grid.objectName(), "DBGridEh1");
    EXPECT_EQ(grid.columnTitle(1), "商品代码");
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.cellText(2, 2), "外套");
    // No width was given, so it comes from the field's size: 30 characters for ProductName against
    // 1 for sel.
    EXPECT_GT(grid.column(2).width, grid.column(0).width) << "a longer text field is wider";

    // Given columns, in their order, with titles of two levels; the other fields stay hidden.
    grid.clearColumns();
    // The order differs from the fields' order in the set, and "|" in a title separates its
    // levels: two titles that share the first part give a header of two levels.
    grid.addColumn("ProductName", "商品|名称", 120);
    grid.addColumn("ProductID", "商品|代码", 70);
    grid.addColumn("JE", "", 60);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.cellText(0, 0), "衬衫");
    EXPECT_EQ(grid.cellText(0, 1), "P01");
    EXPECT_EQ(grid.columnTitle(2), "金额") << "an empty title takes the field's label";
    auto* header = qobject_cast<kv::GridHeader*>(grid.horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->levelCount(), 2);
    EXPECT_EQ(header->sectionSize(grid.viewColumnOf(0)), 120);
    EXPECT_EQ(header->visualIndex(grid.viewColumnOf(0)), 0);
    EXPECT_EQ(header->visualIndex(grid.viewColumnOf(1)), 1);
    EXPECT_EQ(grid.dataModel()->columnOf(u"sel"), -1) << "fields without a column are not shown";
    // The lookup by field name ignores case and gives the grid's column number; -1 means that no
    // column shows the field.
    EXPECT_EQ(grid.columnOfField("productid"), 1);
    EXPECT_EQ(grid.columnOfField("SL"), -1);

    // A column's own number format; the row numbers on the left.
    kv::GridColumn je = grid.column(2);
    // column() is copied here, so the change takes effect only through setColumn(). With this
    // format 100 shows as "100.00" and 10.5 as "10.50".
    je.displayFormat = "#,##0.00";
    grid.setColumn(2, je);
    EXPECT_EQ(grid.cellText(2, 2), "100.00");
    EXPECT_EQ(grid.cellText(0, 2), "10.50");
    grid.setRowIndicator(true);
    EXPECT_TRUE(grid.rowIndicator());
    EXPECT_EQ(grid.verticalHeader()->width(), 30);
    EXPECT_EQ(grid.verticalHeader()->sizeHint().width(), 30) << "the set width, not the numbers' own";
    EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical).toString(), "1");

    grid.setColumnVisible(1, false);
    EXPECT_TRUE(header->isSectionHidden(grid.viewColumnOf(1)));

    // A width the operator gives a column stays when the rows are filtered or loaded again.
    header->resizeSection(grid.viewColumnOf(0), 150);
    c.set.setFilter("sel='1'");
    c.set.setFiltered(true);
    EXPECT_EQ(header->sectionSize(grid.viewColumnOf(0)), 150);
    // Resizing the header section must also be stored in the grid's column. Otherwise the next
    // rebuild of the columns would restore the old 120.
    EXPECT_EQ(grid.column(0).width, 150);
    c.set.setFiltered(false);

    // A column of a field the set lacks shows nothing and breaks nothing.
    grid.addColumn("spsx9", "属性九");
    EXPECT_EQ(grid.cellText(0, 3), "");
    EXPECT_EQ(grid.columnTitle(3), "属性九");
}

// The rows loaded again as the forms load a document's lines (closed, then opened while the
// controls are held): titles of two levels, widths, hidden columns, the title's height and the
// footers stay as they were; a load without a column's field blanks it until a load brings it back.
TEST(DataGridColumns, LoadedAgainKeepTitlesWidthsAndHiddenColumns)
{
    Candidates c;
    kv::DataGrid grid;
    sumColumns(grid, c.set);
    grid.setColumnTitle(1, "数|量");
    grid.setColumnTitle(2, "数|金额");
    kv::GridColumn id = grid.column(0);
    id.width = 95;
    grid.setColumn(0, id);
    grid.addColumn("sel", "状态", 40);
    grid.setColumnVisible(3, false);
    showGrid(grid);
    auto* header = qobject_cast<kv::GridHeader*>(grid.horizontalHeader());
    ASSERT_NE(header, nullptr);
    // Puts the visible state into one string, so that a single comparison covers it. Each column
    // gives title, width, hidden flag and footer text, followed by header levels, the top of the
    // rows and the row count. A column whose field the set lacks has no model column, so it is
    // written with an empty title and width -1.
    const auto look = [&] {
        QStringList shown;
        for (int i = 0; i < grid.columnCount(); ++i) {
            const int vc = grid.viewColumnOf(i);
            shown << QStringLiteral("%1:%2:%3:%4")
                         .arg(vc < 0 ? QString() : header->title(vc))
                         .arg(vc < 0 ? -1 : header->sectionSize(vc))
                         .arg(vc >= 0 && header->isSectionHidden(vc))
                         .arg(grid.footerText(i));
        }
        return shown.join(u'|')
               + QStringLiteral(" levels %1 top %2 rows %3")
                     .arg(header->levelCount())
                     .arg(grid.viewport()->geometry().top())
                     .arg(grid.rowCount());
    };
    const QString before = look();
    // Checks the snapshot itself before it is used as the reference. The code column has width 95
    // and a count of 5, and the hidden tick column has width 0, as Qt reports for a hidden
    // section. The part after the first space is left out because it holds a pixel position that
    // depends on the font.
    EXPECT_EQ(before.section(u' ', 0, 0), "商品代码:95:0:5|数|量:80:0:21|数|金额:80:0:140.85|状态:0:1:");
    // Keeps the rows alive while the set is closed; each open below gets its own copy, so no load
    // can alter them. This local name hides the helper rows(), which is why that is called as
    // kvtest::rows further down.
    const std::shared_ptr<kv::RecordSet> rows = c.set.recordSet();
    // Runs twice, so that a loss which shows only from the second load on is found too.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        c.set.close();
        c.set.disableControls();
        c.set.open(std::make_shared<kv::RecordSet>(*rows));
        c.set.enableControls();
        QApplication::processEvents();
        EXPECT_EQ(look(), before);
    }

    // Without the amounts' field, then with it again.
    c.set.close();
    c.set.open(kvtest::rows({text("sel", 1, "状态"), text("ProductID", 20, "商品代码"), number("SL", "数量")},
                            {{"0", "P01", "2"}}));
    // This load has no JE, so the grid keeps its third column but has no model column for it: the
    // text is empty and the other footers go on working, with a sum of 2 from the single row.
    EXPECT_EQ(grid.viewColumnOf(2), -1);
    EXPECT_EQ(grid.cellText(0, 2), "");
    EXPECT_EQ(grid.footerText(1), "2");
    c.set.close();
    c.set.open(std::make_shared<kv::RecordSet>(*rows));
    QApplication::processEvents();
    EXPECT_EQ(look(), before);
}

// A set that keeps a calculated field while closed, loaded again as the forms load lines: while
// closed the grid shows nothing, and the open shows the grid's columns at once, in one reset
// of the rows, not the fields left over and then the grid's columns.
TEST(DataGridColumns, AReloadedSetWithACalculatedFieldIsShownInOneReset)
{
    Candidates c;
    const std::shared_ptr<kv::RecordSet> rows = c.set.recordSet();
    c.set.close();
    // The field is added while the set is closed and outlives later closes, so a closed set still
    // has a field that a grid could wrongly show.
    c.set.addCalcField("Note", kv::FieldType::String, 10);
    c.set.open(std::make_shared<kv::RecordSet>(*rows));
    kv::DataGrid grid;
    grid.setDataSet(&c.set);
    grid.clearColumns();
    grid.addColumn("ProductID", "商品代码");
    grid.addColumn("Note", "备注");
    grid.addColumn("SL", "数量");
    showGrid(grid);
    // Lists the model column of each grid column and the model's total. "0,1,2 of 3" means that
    // just the grid's own columns are in the model; a larger total would reveal fields that were
    // not asked for.
    const auto shown = [&] {
        QStringList out;
        for (int i = 0; i < grid.columnCount(); ++i)
            out << QString::number(grid.viewColumnOf(i));
        return out.join(u',') + QStringLiteral(" of %1").arg(grid.dataModel()->columnCount());
    };
    EXPECT_EQ(shown(), "0,1,2 of 3");
    QSignalSpy resets(grid.dataModel(), &QAbstractItemModel::modelReset);
    c.set.close();
    // The grid still has its three columns, but none of them is backed by the model while the set
    // is closed, not even the calculated one.
    EXPECT_EQ(shown(), "-1,-1,-1 of 0");
    EXPECT_EQ(resets.count(), 1);
    c.set.open(std::make_shared<kv::RecordSet>(*rows));
    QApplication::processEvents();
    // One reset for the close and one for the open. A third would mean that the grid first showed
    // the set's own fields and then rebuilt itself.
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(shown(), "0,1,2 of 3");
    EXPECT_EQ(grid.cellText(1, 0), "P02");
    EXPECT_EQ(grid.cellText(1, 2), "3");
}

TEST(DataGridFooters, SumTheVisibleRowsAndFollowFilterAndEdits)
{
    Candidates c;
    kv::DataGrid grid;
    sumColumns(grid, c.set);
    // The last argument is the footer line, counted from 0, so this adds a second line to a column
    // that already has a sum in the first.
    grid.setFooter(2, kv::FooterKind::Max, "最大：0.00", 1);
    showGrid(grid);
    EXPECT_EQ(grid.footerRowCount(), 2);
    // The footer lines sit under the rows, above the scroll bar, as wide as the rows.
    auto* footer = grid.findChild<QWidget*>("footer");
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->isVisible());
    // QRect::bottom() is the last pixel row inside the rectangle, so the widget below starts one
    // further down.
    EXPECT_EQ(footer->geometry().top(), grid.viewport()->geometry().bottom() + 1);
    EXPECT_EQ(footer->geometry().left(), grid.viewport()->geometry().left());
    EXPECT_EQ(footer->width(), grid.viewport()->width());
    EXPECT_GE(footer->height(), 2 * grid.fontMetrics().height());

    struct Expect {
        const char* filter;
        const char* count;
        const char* sl;
        const char* je;
        const char* max;
    };
    // Worked values: "SL<3" leaves P01 and P04, so 2+1 = 3, 10.5+7 = 17.50 and a maximum of 10.50.
    // With no rows left, count and sums show zero, but the maximum is empty because there is no
    // value to show.
    const Expect cases[] = {
        {"", "5", "21", "140.85", "最大：100.00"},
        {"sel='1'", "3", "18", "123.35", "最大：100.00"},
        {"SL<3", "2", "3", "17.50", "最大：10.50"},
        {"ProductID='none'", "0", "0", "0.00", ""},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.filter);
        c.set.setFilter(QString::fromUtf8(e.filter));
        c.set.setFiltered(e.filter[0] != 0);
        EXPECT_EQ(grid.rowCount(), QString::fromUtf8(e.count).toInt());
        EXPECT_EQ(grid.footerText(0), QString::fromUtf8(e.count));
        EXPECT_EQ(grid.footerText(1), QString::fromUtf8(e.sl));
        EXPECT_EQ(grid.footerText(2), QString::fromUtf8(e.je));
        EXPECT_EQ(grid.footerText(2, 1), QString::fromUtf8(e.max));
    }
    c.set.setFiltered(false);

    // The row being edited counts; so does a deleted one going away.
    c.set.first();
    c.set.edit();
    // The first row goes from 2 to 12, so the sum rises from 21 to 31 before any post. Deleting
    // that row takes the 12 away again: 31-12 = 19 over 4 rows.
    c.set.fieldByName(u"SL").setFloat(12);
    EXPECT_EQ(grid.footerText(1), "31");
    c.set.post();
    c.set.deleteRecord();
    EXPECT_EQ(grid.footerText(1), "19");
    EXPECT_EQ(grid.footerText(0), "4");
    EXPECT_FALSE(grid.grab().isNull());

    // With no footer lines the footer widget is hidden, not just empty, so it takes no room below
    // the rows.
    grid.setFooterRowCount(0);
    EXPECT_EQ(grid.footerRowCount(), 0);
    EXPECT_FALSE(footer->isVisible());
}

// The footer lines stay between the rows and the scroll bar through resizes of the grid and of
// the footer, and the last row scrolls fully into sight above them.
TEST(DataGridFooters, StayBetweenTheRowsAndTheScrollBar)
{
    kv::DataSet set;
    std::vector<QVariantList> values;
    for (int i = 0; i < 40; ++i)
        values.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("衬衫"), 2, 10.5});
    set.open(makeRows({text("ProductID", 20, "商品代码"), text("ProductName", 30, "商品名称"), number("SL", "数量"),
                       number("JE", "金额")},
                      values));
    kv::DataGrid grid;
    sumColumns(grid, set);
    grid.setFooter(2, kv::FooterKind::Max, "最大：0.00", 1);
    showGrid(grid);
    auto* footer = grid.findChild<QWidget*>("footer");
    ASSERT_NE(footer, nullptr);
    struct Case {
        QSize size;
        int lines;
    };
    // Covers a change of height, a width too small for the columns, and footer lines taken away
    // and brought back. The cases run on the same grid, so each layout has to come out right from
    // the one before.
    const Case cases[] = {{{640, 320}, 2}, {{640, 500}, 2}, {{200, 260}, 2},
                          {{640, 320}, 1}, {{200, 200}, 0}, {{640, 320}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1x%2, %3 lines").arg(c.size.width()).arg(c.size.height()).arg(c.lines).toStdString());
        grid.resize(c.size);
        grid.setFooterRowCount(c.lines);
        QApplication::processEvents();
        const QRect rows = grid.viewport()->geometry();
        // Qt's scroll area keeps a scroll bar inside a container widget. It is the container that
        // has its place in the grid's coordinates, so its geometry is the one to compare.
        const QWidget* bar = grid.horizontalScrollBar()->parentWidget();
        const int below = bar->isVisible() ? bar->geometry().top() : grid.contentsRect().bottom() + 1;
        EXPECT_EQ(footer->isVisible(), c.lines > 0);
        const int footerHeight = c.lines > 0 ? footer->height() : 0;
        if (c.lines > 0) {
            EXPECT_EQ(footer->geometry().top(), rows.bottom() + 1);
            EXPECT_EQ(footer->geometry().left(), rows.left());
            EXPECT_EQ(footer->width(), rows.width());
        }
        // Rows, footer and the bar or frame must meet exactly: a gap or an overlap of a single
        // pixel fails here.
        EXPECT_EQ(rows.bottom() + 1 + footerHeight, below);
        grid.scrollToBottom();
        // Row 39 is the last of the 40. After scrolling to the end it has to lie wholly inside the
        // viewport, not partly behind the footer.
        const QRect last = grid.visualRect(grid.model()->index(39, 0));
        EXPECT_LE(last.bottom(), grid.viewport()->height() - 1);
        EXPECT_GE(last.top(), 0);
    }
}

// The footer as drawn, against a grid made afresh on the same rows: drawn sums follow every change
// of the rows and of the footers, not only the sums asked for.
TEST(DataGridFooters, DrawnSumsFollowEveryChange)
{
    Candidates c;
    const auto makeGrid = [&c](kv::DataGrid& grid) {
        sumColumns(grid, c.set);
        showGrid(grid);
    };
    kv::DataGrid grid;
    makeGrid(grid);
    // Grabs the footer widget itself, so the comparison sees the painted sums. A footerText() that
    // computes on request could be right while an old picture is still on screen.
    const auto drawn = [](kv::DataGrid& g) { return g.findChild<QWidget*>("footer")->grab().toImage(); };
    const QImage first = drawn(grid);
    const auto expectDrawnAsNew = [&](const char* step) {
        SCOPED_TRACE(step);
        kv::DataGrid fresh;
        makeGrid(fresh);
        // makeGrid() sets the starting footers, so the footer of column 2 is copied from the grid
        // under test. Without this, the step that changes it to a maximum would compare two
        // different setups.
        fresh.setFooter(2, grid.column(2).footers.at(0).kind, grid.column(2).footers.at(0).format);
        EXPECT_TRUE(drawn(grid) == drawn(fresh));
        EXPECT_EQ(grid.footerText(1), fresh.footerText(1));
    };
    expectDrawnAsNew("shown");
    c.set.setFilter(QStringLiteral("sel='1'"));
    c.set.setFiltered(true);
    expectDrawnAsNew("filtered");
    // Guards the comparisons themselves: filtering must change the picture. If it did not, equal
    // images would prove nothing.
    EXPECT_FALSE(drawn(grid) == first);
    c.set.setFiltered(false);
    expectDrawnAsNew("filter off");
    c.set.first();
    c.set.edit();
    c.set.fieldByName(u"SL").setFloat(12);
    expectDrawnAsNew("row being edited");
    c.set.post();
    c.set.deleteRecord();
    expectDrawnAsNew("row deleted");
    c.set.append();
    c.set.fieldByName(u"SL").setFloat(4);
    c.set.post();
    expectDrawnAsNew("row added");
    grid.setFooter(2, kv::FooterKind::Max, "0.0");
    expectDrawnAsNew("footer changed");
    c.set.close();
    expectDrawnAsNew("closed");
}

// The grid lines the grid fills itself lie on the very pixels the table view's own pen draws: whole
// and partial paints, scrolled both ways, a hidden column, the row indicator, fewer rows than room.
// Grouped, the table view draws them again (its group rows span several cells).
TEST(DataGridLines, LieWhereTheTableViewDrawsThem)
{
    kv::DataSet set;
    // SL runs through i % 7, so the filter "SL = 3" used below leaves the six rows 3, 10, 17, 24,
    // 31 and 38, fewer than the grid has room for.
    std::vector<QVariantList> values;
    for (int i = 0; i < 40; ++i)
        values.push_back({QStringLiteral("P%1").arg(i % 4), QStringLiteral("衬衫%1").arg(i), i % 7, 10.5 * i});
    set.open(makeRows({text("ProductID", 20, "商品代码"), text("ProductName", 30, "商品名称"), number("SL", "数量"),
                       number("JE", "金额")},
                      values));
    kv::DataGrid grid;
    grid.setDataSet(&set);
    showGrid(grid);
    // Paints the given region of the viewport into an image filled with magenta. Pixels that no
    // one paints stay magenta, so a missing line or a paint outside the expected area shows up in
    // the comparison.
    const auto drawn = [&](const QRegion& region) {
        QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        grid.viewport()->render(&image, QPoint(), region);
        return image;
    };
    const auto expectTableViewLines = [&](const char* what, const QRegion& region) {
        SCOPED_TRACE(what);
        // The pen has to be off at the start, or both pictures would come from the table view. It
        // is then switched on for the second picture and off again, so that the next step starts
        // from the same state.
        ASSERT_EQ(grid.gridStyle(), Qt::NoPen);
        const QImage own = drawn(region);
        grid.setGridStyle(Qt::SolidLine);
        const QImage table = drawn(region);
        grid.setGridStyle(Qt::NoPen);
        EXPECT_TRUE(own == table);
    };
    const QRegion whole(grid.viewport()->rect());
    expectTableViewLines("whole", whole);
    expectTableViewLines("part of a cell", QRegion(33, 11, 57, 9));
    expectTableViewLines("two parts", QRegion(0, 0, 120, 30) + QRegion(150, 60, 200, 45));
    grid.verticalScrollBar()->setValue(11);
    expectTableViewLines("scrolled down", whole);
    grid.setColumnVisible(1, false);
    expectTableViewLines("a hidden column", whole);
    grid.setColumnVisible(1, true);
    grid.setRowIndicator(true, 30);
    expectTableViewLines("row indicator", whole);
    // Made narrower than its columns, so that there is something to scroll to the right.
    grid.resize(220, 200);
    QApplication::processEvents();
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    expectTableViewLines("scrolled right", whole);
    set.setFilter("SL = 3");
    set.setFiltered(true);
    grid.resize(640, 320);
    QApplication::processEvents();
    // The region is taken again because the grid has been resized since the first one was
    // computed.
    expectTableViewLines("fewer rows than room", QRegion(grid.viewport()->rect()));
    set.setFiltered(false);

    // Grouping hands the line drawing to the table view, and an empty field name ends the grouping
    // and takes it back.
    grid.setGroupField("ProductID");
    EXPECT_EQ(grid.gridStyle(), Qt::SolidLine);
    grid.setGroupField(QString());
    EXPECT_EQ(grid.gridStyle(), Qt::NoPen);
}

TEST(DataGridCursor, CurrentRowFollowsTheDataSetBothWays)
{
    Candidates c;
    kv::DataGrid grid;
    grid.setDataSet(&c.set);
    grid.setRowSelect(true);
    grid.setReadOnly(true);
    showGrid(grid);
    EXPECT_EQ(grid.currentRow(), 0);

    // Record numbers start at 0, so without a filter or groups they equal the grid's rows; last()
    // gives 4 in a set of five.
    c.set.setRecNo(3);
    EXPECT_EQ(grid.currentRow(), 3);
    c.set.last();
    EXPECT_EQ(grid.currentRow(), 4);

    // The other direction: a click, an arrow key and setCurrentRow() on the grid each have to move
    // the data set's cursor.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, 1, 2));
    EXPECT_EQ(c.set.recNo(), 1);
    EXPECT_EQ(c.set.fieldByName(u"ProductID").asString(), "P02");
    QTest::keyClick(grid.viewport(), Qt::Key_Down);
    EXPECT_EQ(c.set.recNo(), 2);
    grid.setCurrentRow(0);
    EXPECT_EQ(c.set.recNo(), 0);

    // After a filter the grid shows the cursor's row among the visible ones.
    c.set.setFilter("sel='1'");
    c.set.setFiltered(true);
    // Among the ticked rows P02, P03 and P05, P05 is row 2 instead of 4. The record number and the
    // grid's row both count the visible rows.
    c.set.locate("ProductID", "P05");
    EXPECT_EQ(grid.currentRow(), c.set.recNo());
    EXPECT_EQ(grid.cellText(grid.currentRow(), 1), "P05");

    // A hidden first column: the current cell is one the operator sees.
    c.set.setFiltered(false);
    kv::DataGrid keyed;
    keyed.setDataSet(&c.set);
    keyed.setColumnVisible(0, false);
    showGrid(keyed);
    c.set.setRecNo(2);
    ASSERT_EQ(keyed.currentRow(), 2);
    // When the set moves, the grid chooses the current cell's column itself. A cell in the hidden
    // column 0 would leave the operator without a visible cursor, so the next column, 1, is
    // expected.
    EXPECT_FALSE(keyed.horizontalHeader()->isSectionHidden(keyed.currentIndex().column()));
    EXPECT_EQ(keyed.gridColumnAt(keyed.currentIndex().column()), 1);
}

TEST(DataGridCheckBox, ClicksAndSpaceWriteOneAndZero)
{
    Candidates c;
    kv::DataGrid grid;
    grid.setDataSet(&c.set);
    grid.setColumnCheckBox(0);
    showGrid(grid);

    struct Step {
        int row;
        bool key;
        const char* value;
    };
    // The steps build on each other: row 0 goes 0, 1, 0 by clicks, row 1 starts ticked and is
    // cleared, and row 3 is toggled twice with the space bar.
    const Step steps[] = {{0, false, "1"}, {0, false, "0"}, {1, false, "0"}, {3, true, "1"}, {3, true, "0"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        if (s.key) {
            grid.setCurrentIndex(grid.model()->index(s.row, grid.viewColumnOf(0)));
            QTest::keyClick(grid.viewport(), Qt::Key_Space);
        } else {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, s.row, 0));
        }
        // Ends the edit that the tick started and keeps its value, so that the cursor can be put
        // on the row whose field is read.
        c.set.checkBrowseMode();
        c.set.setRecNo(s.row);
        EXPECT_EQ(c.set.fieldByName(u"sel").asString(), QString::fromUtf8(s.value));
    }

    // Read-only grids and columns leave the ticks to the form.
    grid.setReadOnly(true);
    // Row 4 starts ticked, so "1" means that the click changed nothing. The read-only grid is
    // tried first, then a read-only column in an editable grid.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, 4, 0));
    c.set.setRecNo(4);
    EXPECT_EQ(c.set.fieldByName(u"sel").asString(), "1");
    grid.setReadOnly(false);
    grid.setColumnReadOnly(0, true);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, 4, 0));
    EXPECT_EQ(c.set.fieldByName(u"sel").asString(), "1");

    // A Boolean field takes true and false.
    kv::DataSet flags("Flags");
    kv::ColumnInfo b;
    b.name = "Checked";
    b.type = kv::FieldType::Boolean;
    // The second row has no value. The first click must turn it into true, and the second into a
    // real false, not back into NULL.
    flags.open(rows({b}, {{"0"}, {""}}));
    kv::DataGrid boolGrid;
    boolGrid.setDataSet(&flags);
    boolGrid.setColumnCheckBox(0);
    showGrid(boolGrid);
    QTest::mouseClick(boolGrid.viewport(), Qt::LeftButton, {}, cellCenter(boolGrid, 1, 0));
    flags.checkBrowseMode();
    flags.setRecNo(1);
    EXPECT_TRUE(flags.fieldByName(u"Checked").asBoolean()) << "NULL counts as clear";
    QTest::mouseClick(boolGrid.viewport(), Qt::LeftButton, {}, cellCenter(boolGrid, 1, 0));
    flags.checkBrowseMode();
    EXPECT_FALSE(flags.fieldByName(u"Checked").isNull());
    EXPECT_FALSE(flags.fieldByName(u"Checked").asBoolean());
}

TEST(DataGridEvents, TitleClickDoubleClickAndReadOnlyColumns)
{
    Candidates c;
    kv::DataGrid grid;
    grid.setDataSet(&c.set);
    showGrid(grid);

    QSignalSpy titles(&grid, &kv::DataGrid::titleClick);
    auto* header = grid.horizontalHeader();
    // Header sections are numbered by model column, while the signal reports the grid's column
    // number and the field's name. The test converts for the click and then expects the grid's own
    // number, 2.
    const int section = grid.viewColumnOf(2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.first().at(0).toInt(), 2);
    EXPECT_EQ(titles.first().at(1).toString(), "ProductName");

    QSignalSpy dbl(&grid, &kv::DataGrid::dblClick);
    const QPoint cell = cellCenter(grid, 2, 1);
    grid.setReadOnly(true);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(c.set.recNo(), 2);
    EXPECT_EQ(c.set.state(), kv::DataSetState::Browse) << "a read-only grid opens no editor";

    // Editable grid, read-only column: typing into it changes nothing; into another it does.
    grid.setReadOnly(false);
    grid.setColumnReadOnly(1, true);
    grid.setCurrentIndex(grid.model()->index(2, grid.viewColumnOf(1)));
    // F2 is the key on which Qt's item views open an editor. In a read-only column no line edit
    // may appear; the same key in column 3 must give one.
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr);
    grid.setCurrentIndex(grid.model()->index(2, grid.viewColumnOf(3)));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("8");
    QTest::keyClick(editor, Qt::Key_Return);
    // Runs the event loop before the set is read, so that a commit or close of the editor that was
    // queued by the Return key has taken place.
    QApplication::processEvents();
    c.set.checkBrowseMode();
    c.set.setRecNo(2);
    EXPECT_DOUBLE_EQ(c.set.fieldByName(u"SL").asFloat(), 8);
}

TEST(DataGridSelection, WholeRowsAndSeveralRows)
{
    Candidates c;
    kv::DataGrid grid;
    grid.setDataSet(&c.set);
    grid.setReadOnly(true);
    grid.setMultiSelect(true);
    showGrid(grid);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, 1, 1));
    // Ctrl adds row 3 to row 1. Shift then extends from row 3 to row 4 and keeps row 1, which
    // gives 1, 3 and 4.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, cellCenter(grid, 3, 2));
    EXPECT_EQ(grid.selectedRows(), (QVector<int>{1, 3}));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCenter(grid, 4, 2));
    EXPECT_EQ(grid.selectedRows(), (QVector<int>{1, 3, 4}));
    grid.selectAllRows();
    EXPECT_EQ(grid.selectedRows().size(), 5);
    grid.clearRowSelection();
    EXPECT_TRUE(grid.selectedRows().isEmpty());

    grid.setMultiSelect(false);
    grid.setRowSelect(true);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, 2, 1));
    // Without multiple selection Ctrl must not add a row: the click moves the selection from row 2
    // to row 4.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, cellCenter(grid, 4, 1));
    EXPECT_EQ(grid.selectedRows(), (QVector<int>{4}));
    // selectedIndexes() counts cells, so one whole row gives as many as the grid has columns.
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), grid.columnCount()) << "the whole row";
}

namespace {

// Answers the print preview as a person would look at it: reads its pages and closes it.
class PreviewReader : public kv::DialogHandler {
public:
    int previews = 0;
    int pages = 0;
    QString className;
    kv::ModalResult message(const kv::MessageRequest&) override { return kv::mrOk; }
    QString file(const kv::FileRequest&) override { return {}; }
    // The function that would run the dialog is left unnamed and is not called, so no window waits
    // for a user and the test cannot hang. The dialog exists while this handler looks at it.
    kv::ModalResult modal(QWidget* dialog, kv::DialogKind kind, const std::function<kv::ModalResult()>&) override
    {
        if (kind == kv::DialogKind::PrintPreview)
            ++previews;
        className = kv::dialogClassName(dialog);
        if (auto* w = dialog->findChild<QPrintPreviewWidget*>()) {
            // Lays out the pages now. The dialog is not run here, so the page count has to be
            // produced before it is read.
            w->updatePreview();
            pages = w->pageCount();
        }
        return kv::mrCancel;
    }
};

} // namespace

TEST(DataGridPrint, PrintsEveryRowAndPreviewsThroughTheSeam)
{
    kv::DataSet big("Big");
    kv::RecordSet rs({text("ProductID", 20, "商品代码"), number("SL", "数量")});
    // Codes are padded to four digits, from P0000 to P0399, and the quantities are 0 to 399. Their
    // sum is 399 * 400 / 2 = 79800, which is the footer expected below.
    for (int i = 0; i < 400; ++i) {
        const int r = rs.appendRow();
        rs.setText(r, 0, QString("P%1").arg(i, 4, 10, QChar('0')));
        rs.setDouble(r, 1, i);
    }
    big.open(std::move(rs));
    kv::DataGrid grid;
    grid.setDataSet(&big);
    grid.setFooter(1, kv::FooterKind::Sum, "0");
    grid.setPrintTitle("商品列表");
    showGrid(grid);
    EXPECT_EQ(grid.footerText(1), "79800");

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("grid.pdf"));
    // A PDF writer's default resolution is much higher. Setting 96 dots per inch fixes how many
    // device pixels a page has, and so how the rows are divided into pages.
    pdf.setResolution(96);
    const int pages = grid.print(&pdf);
    EXPECT_GT(pages, 5) << "400 rows do not fit on a few pages";

    PreviewReader reader;
    // The handler is a local object, so the previous one is kept and put back before this function
    // ends. Otherwise later tests would call into an object that no longer exists.
    kv::DialogHandler* old = kv::setDialogHandler(&reader);
    grid.printPreview();
    kv::setDialogHandler(old);
    EXPECT_EQ(reader.previews, 1);
    EXPECT_EQ(reader.className, "QPrintPreviewDialog");
    EXPECT_GT(reader.pages, 5);
}

TEST(DataGridGroups, GroupRowsWithSumsAndTheCursorAcrossThem)
{
    Candidates c;
    kv::DataGrid grid;
    grid.setDataSet(&c.set);
    grid.setReadOnly(true);
    grid.setRowSelect(true);
    // The summaries are set before the grouping is turned on and must take effect once it is. They
    // use columnOfField() because they belong to grid columns.
    grid.setGroupSummary(grid.columnOfField("SL"), "数量：0");
    grid.setGroupSummary(grid.columnOfField("JE"), "金额：0.00");
    grid.setFooter(grid.columnOfField("SL"), kv::FooterKind::Sum, "0");
    showGrid(grid);
    grid.setGroupField("sel");
    EXPECT_EQ(grid.groupField(), "sel");

    const int id = grid.columnOfField("ProductID");
    const int sl = grid.columnOfField("SL");
    const int je = grid.columnOfField("JE");
    struct Row {
        bool group;
        const char* first;
        const char* id;
        const char* sl;
        const char* je;
    };
    // The seven rows of the view: two group rows, at 0 and 3, and the five data rows gathered by
    // their value of sel. Group 0 holds P01 and P04, so 2+1 = 3 and 10.5+7 = 17.50. Columns
    // without a summary stay empty in a group row.
    const Row shown[] = {
        {true, "状态 : 0 (2)", "", "数量：3", "金额：17.50"},
        {false, "0", "P01", "2", "10.5"},
        {false, "0", "P04", "1", "7"},
        {true, "状态 : 1 (3)", "", "数量：18", "金额：123.35"},
        {false, "1", "P02", "3", "20.25"},
        {false, "1", "P03", "5", "100"},
        {false, "1", "P05", "10", "3.1"},
    };
    ASSERT_EQ(grid.viewRowCount(), 7);
    for (int r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid.isGroupRow(r), shown[r].group);
        EXPECT_EQ(grid.viewCellText(r, 0), QString::fromUtf8(shown[r].first));
        EXPECT_EQ(grid.viewCellText(r, id), QString::fromUtf8(shown[r].id));
        EXPECT_EQ(grid.viewCellText(r, sl), QString::fromUtf8(shown[r].sl));
        EXPECT_EQ(grid.viewCellText(r, je), QString::fromUtf8(shown[r].je));
    }
    EXPECT_EQ(grid.rowCount(), 5) << "data rows";
    // The caption runs over the columns up to the first group sum.
    EXPECT_EQ(grid.columnSpan(0, grid.viewColumnOf(0)), grid.viewColumnOf(sl) - grid.viewColumnOf(0));
    // Spans are checked in a data row as well, since a span left over there would cover cells that
    // hold values.
    EXPECT_EQ(grid.columnSpan(1, grid.viewColumnOf(0)), 1);
    EXPECT_EQ(grid.footerText(sl), "21") << "the footer sums every row";

    // The cursor and the grid follow each other through the groups.
    c.set.locate("ProductID", "P03");
    // The two numbers differ here: P03 is data row 2, which currentRow() reports, but it stands in
    // view row 5 below two group rows and three data rows.
    EXPECT_EQ(grid.currentRow(), c.set.recNo());
    EXPECT_EQ(grid.currentIndex().row(), 5);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(2, grid.viewColumnOf(id))).center());
    EXPECT_EQ(c.set.fieldByName(u"ProductID").asString(), "P04");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(3, grid.viewColumnOf(id))).center());
    EXPECT_EQ(c.set.fieldByName(u"ProductID").asString(), "P04") << "a group row moves nothing";

    // A changed value moves its row to its new group and the sums follow.
    c.set.locate("ProductID", "P01");
    c.set.edit();
    c.set.fieldByName(u"sel").setString("1");
    c.set.post();
    EXPECT_EQ(grid.viewCellText(0, 0), "状态 : 0 (1)");
    EXPECT_EQ(grid.viewCellText(0, sl), "数量：1");
    EXPECT_EQ(grid.viewCellText(2, sl), "数量：20");
    EXPECT_EQ(grid.currentRow(), c.set.recNo());

    // Printing shows the groups too.
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("groups.pdf"));
    EXPECT_EQ(grid.print(&pdf), 1);

    // An empty name removes the group rows, and the view goes back to the data set's order with
    // P01 first.
    grid.setGroupField(QString());
    EXPECT_EQ(grid.viewRowCount(), 5);
    EXPECT_FALSE(grid.isGroupRow(0));
    EXPECT_EQ(grid.viewCellText(0, id), "P01");
    EXPECT_EQ(grid.currentRow(), c.set.recNo());
}

TEST(DataGridColumns, SurvivesItsDataSetGoingFirst)
{
    QWidget form;
    // Both objects are children of the form, the data set first. Deleting it by hand also takes it
    // off the form's list, so the form does not free it a second time.
    auto* set = new kv::DataSet("CDS_Main", &form);
    set->open(rows({text("DJBH")}, {{"JG0001"}, {"JG0002"}}));
    auto* grid = new kv::DataGrid("DBGridEh1", &form);
    grid->setDataSet(set);
    grid->setFooter(0, kv::FooterKind::Count);
    form.show();
    EXPECT_EQ(grid->footerText(0), "2");
    delete set; // the form frees its data set before its grid
    EXPECT_EQ(grid->rowCount(), 0);
    // With no data set the footer is empty, unlike an open set without rows, whose count reads
    // "0".
    EXPECT_EQ(grid->footerText(0), "");
    EXPECT_FALSE(grid->grab().isNull());
}

TEST(DataGridEvents, CellParamsColourRowsAndReplaceTexts)
{
    Candidates c;
    kv::DataGrid grid;
    grid.setDataSet(&c.set);
    // Ticked rows red; a "P03" code drawn as a centred "*".
    grid.setOnCellParams([&](int row, int column, kv::GridCellParams& p) {
        // Cells are painted for rows other than the cursor's, so the tick is read by row number
        // through displayTextAt(). Moving the cursor from inside a paint callback would make the
        // grid and the set chase each other.
        if (c.set.displayTextAt(row, c.set.findField(u"sel").index()) == "1")
            p.textColor = Qt::red;
        if (column == 1 && p.text == "P03") {
            p.text = "*";
            p.alignment = Qt::AlignCenter;
        }
    });
    showGrid(grid);
    EXPECT_EQ(grid.cellParams(1, 2).textColor, QColor(Qt::red));
    EXPECT_NE(grid.cellParams(0, 2).textColor, QColor(Qt::red));
    EXPECT_EQ(grid.cellParams(2, 1).text, "*");
    EXPECT_EQ(grid.cellParams(2, 1).alignment, Qt::AlignCenter);
    EXPECT_EQ(grid.cellParams(3, 1).text, "P04");
    EXPECT_EQ(grid.cellText(2, 1), "P03") << "the data stays";
    EXPECT_FALSE(grid.grab().isNull());
}

TEST(DataGridCursor, ARefusedMoveKeepsTheRowAndShowsTheError)
{
    Candidates c;
    kv::DataGrid grid;
    grid.setDataSet(&c.set);
    grid.setReadOnly(true);
    showGrid(grid);
    // Installed after the grid is shown, so that binding and the first paint are not affected;
    // from here on, leaving the row is refused.
    c.set.setBeforeScroll([](kv::DataSet&) { throw kv::Exception("请先保存当前记录"); });

    kv::DialogScript script;
    script.answer(kv::mrOk, "请先保存当前记录");
    // The click asks the set to move from row 0 to row 3. The grid has to report the error and
    // then drop the selection it had begun, so that both sides agree on row 0.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, 3, 1));
    EXPECT_EQ(c.set.recNo(), 0);
    EXPECT_EQ(grid.currentRow(), 0) << "the grid goes back to the data set's row";
    EXPECT_EQ(script.texts(), QStringList{"请先保存当前记录"});

    // A press on another row's tick box: one message, and neither row is ticked.
    grid.setReadOnly(false);
    grid.setColumnCheckBox(0);
    // A second script counts the messages of the tick box part separately from the one above.
    kv::DialogScript again;
    again.answer(kv::mrOk, "请先保存当前记录");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, 1, 0));
    EXPECT_EQ(again.texts(), QStringList{"请先保存当前记录"});
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, 1, 0));
    EXPECT_EQ(again.texts(), QStringList{"请先保存当前记录"}) << "the double click itself moves nothing";
    EXPECT_EQ(c.set.recNo(), 0);
    EXPECT_EQ(c.set.state(), kv::DataSetState::Browse);
    // Two rows could be ticked by mistake: row 0, which stays current after the refused move, and
    // row 1, which was pressed. Row 1 is read through displayTextAt(), as the cursor may not go
    // there.
    EXPECT_EQ(c.set.fieldByName(u"sel").asString(), "0");
    EXPECT_EQ(c.set.displayTextAt(1, c.set.findField(u"sel").index()), "1");
}

TEST(DataGridEvents, TypedNumbersKeepEveryDecimal)
{
    kv::DataSet prices("CDS_Delta");
    prices.open(rows({text("ProductID", 20), number("DJ", "单价"), number("SL", "数量")},
                     {{"P01", "2.5", ""}, {"P02", "3", "1"}}));
    kv::DataGrid grid;
    grid.setDataSet(&prices);
    showGrid(grid);
    struct Case {
        int row;
        int column;
        const char* typed;
        const char* stored;
        const char* shown;
    };
    // The numbers carry more decimals than a two-digit money format would keep, and one is
    // negative. Clearing the last cell, which held 1, must store NULL and not 0.
    const Case cases[] = {
        {0, 1, "3.125", "3.125", "3.125"},
        {1, 1, "123456.789", "123456.789", "123456.789"},
        {0, 2, "7", "7", "7"},
        {1, 1, "-4.5", "-4.5", "-4.5"},
        {1, 2, "", "", ""}, // emptied: NULL
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        grid.setCurrentIndex(grid.model()->index(k.row, grid.viewColumnOf(k.column)));
        QTest::keyClick(grid.viewport(), Qt::Key_F2);
        // The cell's editor takes the focus when it opens, so it is found as the focus widget.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, k.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        prices.checkBrowseMode();
        const kv::Field f = prices.field(k.column);
        prices.setRecNo(k.row);
        // Fifteen significant digits show a double without binary noise yet would reveal lost
        // decimals. NULL is written as an empty text, so that it cannot be mistaken for 0.
        EXPECT_EQ(f.isNull() ? QString() : QString::number(prices.field(k.column).asFloat(), 'g', 15),
                  QString::fromUtf8(k.stored));
        EXPECT_EQ(grid.cellText(k.row, k.column), QString::fromUtf8(k.shown));
    }
}

// Numbers through a column's own format and through the field's format in the default cells give
// the same text as the field.
TEST(DataGridColumns, ColumnFormatsDefaultCellsAndTheFieldAgree)
{
    kv::DataSet set{"Temp"};
    // Both columns hold the same numbers. V gets its format from the grid column and W from the
    // field, so one row compares the two ways of formatting with the expected text.
    kv::RecordSet rs({number("V"), number("W")});
    for (const NumberTextCase& c : NumberTextCases) {
        const int r = rs.appendRow();
        rs.setDouble(r, 0, c.value);
        rs.setDouble(r, 1, c.value);
    }
    set.open(rs);
    kv::DataGrid grid;
    grid.setDataSet(&set);
    const int v = grid.columnOfField("V");
    const int w = grid.columnOfField("W");
    int row = 0;
    for (const NumberTextCase& c : NumberTextCases) {
        const QString format = QString::fromUtf8(c.format), text = QString::fromUtf8(c.text);
        kv::GridColumn column = grid.column(v);
        column.displayFormat = format;
        grid.setColumn(v, column);
        set.fieldByName(u"W").setDisplayFormat(format);
        // The field's displayText() reads the current record, so the cursor must be on the row
        // being checked; cellText() takes the row as an argument.
        set.setRecNo(row);
        EXPECT_EQ(grid.cellText(row, v), text) << c.value << " with " << c.format;
        EXPECT_EQ(grid.cellText(row, w), text) << c.value << " with " << c.format;
        EXPECT_EQ(set.fieldByName(u"W").displayText(), text) << c.value << " with " << c.format;
        ++row;
    }
}

// A group value that holds "%1" is shown as written, and the row count after it.
// Two levels: each group by the first field holds groups by the second, each with its own sums and,
// where asked, averages; the cursor still maps to the data rows.
TEST(DataGridGroups, TwoLevelsWithSumsAndAverages)
{
    kv::DataSet set{"Temp"};
    set.open(rows({text("A", 10, "代理商"), text("T", 10, "类型"), text("N", 10, "单号"), number("SL", "数量"),
                   number("ZK", "折扣")},
                  {{"B", "退", "3", "-1", "0.5"},
                   {"A", "配", "1", "2", "0.8"},
                   {"A", "退", "2", "-1", "0.6"},
                   {"A", "配", "4", "4", "1"}}));
    kv::DataGrid grid;
    grid.setDataSet(&set);
    grid.setReadOnly(true);
    // The format has two parts: the first for positive sums, the second, with its own minus sign,
    // for negative ones. A sum of 5 gives "数量:5" and a sum of -1 gives "数量:-1".
    grid.setGroupSummary(grid.columnOfField("SL"), "数量:0;数量:-0");
    grid.setGroupAverage(grid.columnOfField("ZK"), "折扣:0.00");
    // The second level is set before the first, so it must be remembered until there is a group
    // field for it to divide.
    grid.setSubGroupField("T");
    grid.setGroupField("A");
    const int n = grid.columnOfField("N");
    const int sl = grid.columnOfField("SL");
    const int zk = grid.columnOfField("ZK");
    const struct {
        const char* first;
        const char* n;
        const char* sl;
        const char* zk;
    } shown[] = {
        {"代理商 : A (3)", "", "数量:5", "折扣:0.80"},
        {"类型 : 配 (2)", "", "数量:6", "折扣:0.90"},
        {"A", "1", "2", "0.8"},
        {"A", "4", "4", "1"},
        {"类型 : 退 (1)", "", "数量:-1", "折扣:0.60"},
        {"A", "2", "-1", "0.6"},
        {"代理商 : B (1)", "", "数量:-1", "折扣:0.50"},
        {"类型 : 退 (1)", "", "数量:-1", "折扣:0.50"},
        {"B", "3", "-1", "0.5"},
    };
    // Four data rows, two groups by A and three by T make nine. Group A sums 2-1+4 = 5 and
    // averages (0.8+0.6+1)/3 = 0.80; inside it, 配 has 2+4 = 6 and 0.90. The average is taken over
    // the data rows, not over the averages of the inner groups.
    ASSERT_EQ(grid.viewRowCount(), 9);
    for (int r = 0; r < 9; ++r) {
        SCOPED_TRACE(r);
        // The table has no flag for group rows; an empty N marks them, since each data row has a
        // number there.
        EXPECT_EQ(grid.isGroupRow(r), *shown[r].n == 0);
        EXPECT_EQ(grid.viewCellText(r, 0), QString::fromUtf8(shown[r].first));
        EXPECT_EQ(grid.viewCellText(r, n), QString::fromUtf8(shown[r].n));
        EXPECT_EQ(grid.viewCellText(r, sl), QString::fromUtf8(shown[r].sl));
        EXPECT_EQ(grid.viewCellText(r, zk), QString::fromUtf8(shown[r].zk));
    }
    set.locate("N", "2");
    EXPECT_EQ(grid.currentIndex().row(), 5);

    // without the second level: one level as before
    grid.setSubGroupField(QString());
    // Four data rows and two groups by A are left once the inner level is gone.
    ASSERT_EQ(grid.viewRowCount(), 6);
    EXPECT_EQ(grid.viewCellText(0, 0), QString::fromUtf8("代理商 : A (3)"));
    EXPECT_EQ(grid.viewCellText(1, n), "1");
}

TEST(DataGridGroups, CaptionShowsTheValueAsWritten)
{
    kv::DataSet set{"Temp"};
    // The values look like QString::arg placeholders. If the caption were filled in by successive
    // arg() calls, the count could land inside the value, as with "%2".
    set.open(rows({text("K", 10, "类"), number("SL")}, {{"A%1B", "1"}, {"A%1B", "2"}, {"%2", "3"}}));
    kv::DataGrid grid;
    grid.setDataSet(&set);
    grid.setGroupField("K");
    ASSERT_EQ(grid.viewRowCount(), 5);
    // "%2" sorts before "A%1B", so its group comes first with one row, and the second caption is
    // in view row 2.
    EXPECT_EQ(grid.viewCellText(0, 0), "类 : %2 (1)");
    EXPECT_EQ(grid.viewCellText(2, 0), "类 : A%1B (2)");
}

// Tick columns print as the screen shows them: flags "1" and "0" (text or number) and Boolean values.
TEST(DataGridPrint, TickColumnsPrintTheirFlags)
{
    kv::DataSet flags("Flags");
    // The last row tests the edges: " 1" with a leading blank counts as ticked, while a number and
    // a Boolean without a value count as clear.
    flags.open(rows({text("sel", 1), col("flag", kv::FieldType::Int32), col("ok", kv::FieldType::Boolean)},
                    {{"1", "1", "True"}, {"0", "0", "False"}, {" 1", "", ""}}));
    kv::DataGrid grid;
    grid.setDataSet(&flags);
    for (int c = 0; c < 3; ++c)
        grid.setColumnCheckBox(c);
    const struct {
        int row;
        const char* sel;
        const char* flag;
        const char* ok;
    } cases[] = {{0, "√", "√", "√"}, {1, "", "", ""}, {2, "√", "", ""}};
    // The print column keeps its default checked value, so the test covers how text, integer and
    // Boolean flags are matched without any setting of their own.
    kv::GridPrintColumn column;
    column.checkBox = true;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.row);
        const char* const expected[] = {k.sel, k.flag, k.ok};
        for (int c = 0; c < 3; ++c) {
            const QModelIndex index = grid.model()->index(k.row, grid.viewColumnOf(c));
            EXPECT_EQ(kv::printedCellText(column, index), QString::fromUtf8(expected[c])) << c;
            // Printing and the tick test are checked on the same index, so the two cannot disagree
            // about a cell.
            EXPECT_EQ(kv::isTickedCell(index, column.checkedValue), *expected[c] != 0) << c;
        }
    }
}

// A form's key handler hears the keys typed into a cell's editor; at Enter the typed value is in
// the data set already.
TEST(DataGridEvents, KeysInACellsEditorReachTheKeyDownSignal)
{
    kv::DataSet lines("CDS_Delta");
    lines.open(rows({text("ProductID", 20), number("SL", "数量")}, {{"P01", "1"}}));
    kv::DataGrid grid;
    grid.setDataSet(&lines);
    showGrid(grid);
    QList<int> keys;
    QString valueAtEnter;
    QObject::connect(&grid, &kv::DataGrid::keyDown, [&](int key, Qt::KeyboardModifiers) {
        keys << key;
        // The value is read inside the handler because the order matters: a form that acts on
        // Enter has to find the typed number in the field at that moment, not after the event loop
        // has run.
        if (key == Qt::Key_Return)
            valueAtEnter = lines.fieldByName(u"SL").asString();
    });
    grid.setCurrentIndex(grid.model()->index(0, grid.viewColumnOf(1)));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "7");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // F2 went to the grid and the other two keys to the editor, yet all three arrive through the
    // same signal, once each and in order.
    EXPECT_EQ(keys, (QList<int>{Qt::Key_F2, Qt::Key_7, Qt::Key_Return}));
    EXPECT_EQ(valueAtEnter, QStringLiteral("7"));
}

TEST(DataGridFooters, SumsChangedFollowsEveryChangeOfTheSummedRows)
{
    Candidates c;
    kv::DataGrid grid;
    grid.setDataSet(&c.set);
    const int sl = grid.columnOfField(QStringLiteral("SL"));
    grid.setFooter(sl, kv::FooterKind::Sum);
    QStringList shown;
    // The footer is read inside the slot, so a signal sent before the new sum is available would
    // record the old text.
    QObject::connect(&grid, &kv::DataGrid::sumsChanged, [&] { shown << grid.footerText(sl); });
    c.set.setRecNo(0);
    c.set.edit();
    c.set.fieldByName(u"SL").setFloat(12);
    c.set.post();
    c.set.append();
    c.set.fieldByName(u"SL").setFloat(1);
    c.set.post();
    c.set.deleteRecord();
    c.set.setFilter(QStringLiteral("sel = '1'"));
    c.set.setFiltered(true);
    // The sum goes from 21 to 31 when P01 becomes 12, to 32 with the added row of 1, and ends at
    // 18 for the ticked rows. The number of signals is only bounded from below, since one change
    // may announce itself more than once.
    ASSERT_GE(shown.size(), 4);
    EXPECT_TRUE(shown.contains(QStringLiteral("31")));
    EXPECT_TRUE(shown.contains(QStringLiteral("32")));
    EXPECT_EQ(shown.last(), QStringLiteral("18"));
}

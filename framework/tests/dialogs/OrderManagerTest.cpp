// The sort dialog as a statistics form's operator meets it: ticks by clicking cells, rows dragged
// into the sort order, the ticked rows read back top to bottom.
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "kv/framework/UOrderManger.h"
#include "kv/widgets/StringGrid.h"

namespace {

using SortColumn = TFrmOrderManager::SortColumn;

// Gives each test a fresh, visible form with a title row and three data rows. The helpers work
// through real mouse events on the grid's viewport, so ticking and dragging take the same path as
// for an operator.
class OrderManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TFrmOrderManager>();
        // What a caller does: two rows, then one row per stored grid column.
        form->Rzgrid->setRowCount(2);
        // The first column fills the blank row left by setRowCount(2) and the next two add a row
        // each, which gives 4 rows with the title.
        form->addColumn(QStringLiteral("单据编号"), QStringLiteral("DJBH"));
        form->addColumn(QStringLiteral("数量"), QStringLiteral("SL"));
        form->addColumn(QStringLiteral("金额"), QStringLiteral("JE"));
        form->show();
        // The cell positions used for the clicks come from the laid out grid, so the window has to
        // be on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Takes column before row, like cell(), while the model's index() wants row before column. The
    // point is in viewport coordinates.
    QPoint cellCentre(int col, int row) const
    {
        return form->Rzgrid->visualRect(form->Rzgrid->model()->index(row, col)).center();
    }
    void clickCell(int col, int row)
    {
        QTest::mouseClick(form->Rzgrid->viewport(), Qt::LeftButton, {}, cellCentre(col, row));
    }
    void mouse(QEvent::Type type, QPoint at)
    {
        // Qt reports the buttons still held after the event, so a release carries none although
        // the left button caused it.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, form->Rzgrid->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(form->Rzgrid->viewport(), &event);
    }
    // Drags by column 2, which has no tick, so the press and release cannot change one. The
    // halfway move makes it a drag in steps: from row 3 to row 1 it passes row 2.
    void dragRow(int from, int to)
    {
        mouse(QEvent::MouseButtonPress, cellCentre(2, from));
        mouse(QEvent::MouseMove, cellCentre(2, (from + to) / 2));
        mouse(QEvent::MouseMove, cellCentre(2, to));
        mouse(QEvent::MouseButtonRelease, cellCentre(2, to));
    }
    QStringList column(int col) const
    {
        QStringList texts;
        for (int row = 0; row < form->Rzgrid->rowCount(); ++row)
            texts << form->Rzgrid->cell(col, row);
        return texts;
    }

    std::unique_ptr<TFrmOrderManager> form;
};

TEST_F(OrderManager, ShowsTheColumnsTitlesAndNotes)
{
    EXPECT_EQ(form->caption(), "排序条件设置");
    EXPECT_EQ(column(2), (QStringList{"条件列", "单据编号", "数量", "金额"}));
    // Column 4 holds the field names that sortColumns() answers with; it is hidden from the
    // operator, as checked below.
    EXPECT_EQ(column(4), (QStringList{"", "DJBH", "SL", "JE"}));
    EXPECT_EQ(form->Rzgrid->cell(1, 0), "选中");
    EXPECT_EQ(form->Rzgrid->cell(3, 0), "是否升序");
    EXPECT_TRUE(form->Rzgrid->cell(0, 0).isEmpty());
    const QList<int> widths{15, 40, 120, 60};
    for (int col = 0; col < widths.size(); ++col)
        EXPECT_EQ(form->Rzgrid->columnWidth(col), widths.at(col)) << col;
    EXPECT_TRUE(form->Rzgrid->isColumnHidden(4));
    EXPECT_TRUE(form->Label1->isVisible());
    EXPECT_EQ(form->Label1->text(), "注：第四列 【√】 表示选中的条件将以升序进行排序，否则以降序参与排序。");
    EXPECT_EQ(form->Label2->text(),
              "        如果要改变排序的先后顺序可以拖动行进行改变，系统是按照行的顺序进行先后排序。");
    EXPECT_EQ(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(form->sortColumns().isEmpty());
}

struct ClickCase {
    int col;
    int row;
    bool toggles;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << "col " << c.col << " row " << c.row; }

// OrderManager is already a ::testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class OrderManagerClick : public OrderManager, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(OrderManagerClick, OnlyTheTickColumnsOfDataRowsToggle)
{
    const ClickCase c = GetParam();
    // Kept because an untouched cell need not be blank: the title row and column 2 hold texts.
    const QString before = form->Rzgrid->cell(c.col, c.row);
    clickCell(c.col, c.row);
    if (c.toggles) {
        EXPECT_EQ(form->Rzgrid->cell(c.col, c.row), "√");
        // A second click must take the tick away again and leave the cell empty.
        clickCell(c.col, c.row);
        EXPECT_EQ(form->Rzgrid->cell(c.col, c.row), "");
    } else {
        EXPECT_EQ(form->Rzgrid->cell(c.col, c.row), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, OrderManagerClick,
                         ::testing::Values(ClickCase{1, 1, true}, ClickCase{3, 2, true}, ClickCase{1, 3, true},
                                           ClickCase{2, 1, false}, ClickCase{0, 2, false}, ClickCase{1, 0, false},
                                           ClickCase{3, 0, false}));

TEST_F(OrderManager, TickedRowsAnswerInRowOrderWithTheirDirection)
{
    clickCell(1, 1);
    clickCell(1, 3);
    clickCell(3, 3);
    clickCell(3, 2); // ascending but not chosen
    // Row 1 is chosen without the ascending tick, so it answers false; row 3 has both ticks. Row 2
    // has just the ascending tick and is left out.
    EXPECT_EQ(form->sortColumns(), (QList<SortColumn>{{"DJBH", false}, {"JE", true}}));
}

TEST_F(OrderManager, ADraggedRowTakesItsTicksToItsNewPlace)
{
    clickCell(1, 1);
    clickCell(1, 3);
    clickCell(3, 3);
    dragRow(3, 1);
    // The row is moved, not swapped with its target: rows 1, 2, 3 become 3, 1, 2. A swap would
    // have left "数量" in the middle.
    EXPECT_EQ(column(2), (QStringList{"条件列", "金额", "单据编号", "数量"}));
    EXPECT_EQ(column(1), (QStringList{"选中", "√", "√", ""}));
    EXPECT_EQ(form->sortColumns(), (QList<SortColumn>{{"JE", true}, {"DJBH", false}}));
    // Moving the same row back restores the first order, which the title row checks below start
    // from.
    dragRow(1, 3);
    EXPECT_EQ(column(4), (QStringList{"", "DJBH", "SL", "JE"}));
    // The title row neither moves nor takes a row.
    dragRow(2, 0);
    // A press on the title row with the release over row 2 must not carry the title down.
    mouse(QEvent::MouseButtonPress, cellCentre(2, 0));
    mouse(QEvent::MouseButtonRelease, cellCentre(2, 2));
    EXPECT_EQ(column(4), (QStringList{"", "DJBH", "SL", "JE"}));
}

} // namespace

/*
 * Moves the focus through an editing grid on Enter and calls the rule's save at the end of the
 * last row. The handler works on the grid's current cell and data set at each key press, while the
 * rule is copied into it when installed.
 */
#include "GridEnterRule.h"

#include "kv/data/DataSet.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

void focusColumn(kv::DataGrid* grid, const QString& field)
{
    const int column = grid->columnOfField(field);
    // An unknown field or a grid without a current row leaves the focus where it is.
    if (column < 0 || grid->currentRow() < 0)
        return;
    grid->setCurrentIndex(grid->model()->index(grid->currentRow(), grid->viewColumnOf(column)));
}

int lastVisibleColumn(const kv::DataGrid* grid)
{
    for (int c = grid->columnCount() - 1; c >= 0; --c)
        if (grid->column(c).visible)
            return c;
    return -1;
}

} // namespace

void InstallGridEnterRule(kv::DataGrid* grid, const GridEnterRule& rule)
{
    kv::connect(grid, &kv::DataGrid::keyDown, grid, [grid, rule](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        kv::DataSet* set = grid->dataSet();
        if (!set || !set->isActive() || set->isEmpty() || !grid->currentIndex().isValid())
            return;
        const int column = grid->gridColumnAt(grid->currentIndex().column());
        if (column < 0)
            return;
        if (rule.readOnlyLeading.contains(grid->column(column).fieldName, Qt::CaseInsensitive)) {
            focusColumn(grid, rule.firstEditable);
            return;
        }
        if (column != lastVisibleColumn(grid)) {
            int next = column + 1;
            // Hidden columns are skipped; the loop finds a visible one, since the current column
            // is not the last visible.
            while (next < grid->columnCount() && !grid->column(next).visible)
                ++next;
            focusColumn(grid, grid->column(next).fieldName);
            return;
        }
        set->checkBrowseMode();
        // recNo counts from zero: of five rows the last has 4.
        if (set->recNo() >= set->recordCount() - 1) {
            if (rule.save)
                rule.save();
            return;
        }
        set->next();
        focusColumn(grid, rule.afterNextRow);
    });
}

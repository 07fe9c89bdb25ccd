#pragma once

#include <functional>

#include <QString>
#include <QStringList>

namespace kv {
class DataGrid;
}

// Enter in the fair settings' editing grids: from a read-only leading column to the first editable
// one, otherwise one column to the right; in the last column the next row's column afterNextRow, or,
// in the last row, the dialog's save. Enter in a cell's editor (a number's spin box or a line edit)
// comes through the grid's keyDown once the typed value is written, so it follows the same rule.
struct GridEnterRule {
    QStringList readOnlyLeading;
    QString firstEditable;
    QString afterNextRow;
    std::function<void()> save;
};

void InstallGridEnterRule(kv::DataGrid* grid, const GridEnterRule& rule);

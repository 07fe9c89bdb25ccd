#pragma once

#include <functional>

#include <QString>
#include <QStringList>

namespace kv {
class DataGrid;
}

// Enter in the fair settings' editing grids: from a read-only leading column to the first editable
// one, otherwise one column to the right; in the last column the next row's column afterNextRow, or,
// in the last row, the dialog's save.
struct GridEnterRule {
    QStringList readOnlyLeading;
    QString firstEditable;
    QString afterNextRow;
    std::function<void()> save;
};

void InstallGridEnterRule(kv::DataGrid* grid, const GridEnterRule& rule);

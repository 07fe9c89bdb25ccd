#pragma once

#include <gtest/gtest.h>

#include <QColor>

#include "kv/data/DataSet.h"
#include "kv/widgets/DataGrid.h"

// The list style of the warehouse and dealer windows on a grid of two rows at least: rows alternate
// white and light blue, the selected row is written in red and the others in black.
inline void expectListStyle(kv::DataGrid* grid)
{
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->dataSet()->recordCount(), 2);
    for (const int current : {0, 1}) {
        grid->setCurrentRow(current);
        EXPECT_EQ(grid->cellParams(current, 0).textColor, QColor(Qt::red)) << current;
        EXPECT_EQ(grid->cellParams(1 - current, 0).textColor, QColor(Qt::black)) << current;
    }
    EXPECT_EQ(grid->cellParams(0, 1).background, QColor(Qt::white));
    EXPECT_EQ(grid->cellParams(1, 1).background, QColor(214, 231, 255));
}

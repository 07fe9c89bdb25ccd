#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

#include "kv/rtl/Form.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/DataGrid.h"

// Clicks the check mark of a node of the picker's tree.
inline void tickNode(QTreeWidget* tree, QTreeWidgetItem* node) { kvtest::pressTreeCheckMark(tree, node); }

// Clicks the check mark of the picker's tree node of that caption.
inline void tick(QWidget* picker, const QString& caption)
{
    ASSERT_TRUE(kvtest::pressTreeCheckMark(picker, caption)) << caption.toStdString();
}

inline void doubleClickRow(QWidget* picker, int row)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
    const QModelIndex index = grid->model()->index(row, 1);
    grid->scrollTo(index);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

#pragma once

#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include "kv/rtl/Form.h"
#include "kv/widgets/DataGrid.h"

// Clicks the check mark of a node of the picker's tree.
inline void tickNode(QTreeWidget* tree, QTreeWidgetItem* node)
{
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree->scrollToItem(node);
    QStyleOptionViewItem opt;
    opt.initFrom(tree->viewport());
    opt.rect = tree->visualRect(tree->indexFromItem(node));
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.text = node->text(0);
    const QPoint mark = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, tree).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, mark);
}

// Clicks the check mark of the picker's tree node of that caption.
inline void tick(QWidget* picker, const QString& caption)
{
    auto* tree = kv::widgetByName<QTreeWidget>(picker, u"tv1");
    const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    tickNode(tree, found.first());
}

inline void doubleClickRow(QWidget* picker, int row)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
    const QModelIndex index = grid->model()->index(row, 1);
    grid->scrollTo(index);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

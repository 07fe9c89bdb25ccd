/*
 * Shows a tree with a check mark on its nodes and keeps the marks of a branch consistent. A left
 * press on the mark, or Space on the current node, goes to toggleNodeCheck, which pushes the new
 * state down the subtree, then recomputes the ancestors, then emits nodeCheckToggled. The marks
 * live in the items' CheckStateRole data, and checkedNodes reads them back from there.
 */
#include "kv/widgets/CheckTree.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace kv {

CheckTree::CheckTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
}

CheckTree::~CheckTree() = default;

QTreeWidgetItem* CheckTree::addNode(QTreeWidgetItem* parent, const QString& caption)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    node->setText(0, caption);
    // The mark is shown but not user-checkable: the view's own toggle would skip the propagation.
    node->setFlags(node->flags() & ~Qt::ItemIsUserCheckable);
    // An item without check state data draws no mark, so this initial value is what makes the box
    // appear.
    node->setData(0, Qt::CheckStateRole, Qt::Unchecked);
    return node;
}

Qt::CheckState CheckTree::nodeState(const QTreeWidgetItem* node)
{
    return node ? Qt::CheckState(node->data(0, Qt::CheckStateRole).toInt()) : Qt::Unchecked;
}

// Changes this one mark; keeping the nodes above and below in step is left to toggleNodeCheck.
void CheckTree::setNodeState(QTreeWidgetItem* node, Qt::CheckState state)
{
    if (node)
        node->setData(0, Qt::CheckStateRole, state);
}

void CheckTree::setSubtreeState(QTreeWidgetItem* node, Qt::CheckState state)
{
    if (!node)
        return;
    setNodeState(node, state);
    for (int i = 0; i < node->childCount(); ++i)
        setSubtreeState(node->child(i), state);
}

// Expects the subtree to be set already. With one child Checked and another Unchecked the parent
// becomes PartiallyChecked, and as that differs from the state passed in, so do the ancestors
// above it.
void CheckTree::updateParentStates(QTreeWidgetItem* node, Qt::CheckState state)
{
    for (QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent()) {
        bool all = true;
        for (int i = 0; i < p->childCount() && all; ++i)
            all = nodeState(p->child(i)) == state;
        setNodeState(p, all ? state : Qt::PartiallyChecked);
    }
}

void CheckTree::toggleNodeCheck(QTreeWidgetItem* node)
{
    if (!node)
        return;
    // A partially checked node becomes Checked, so emptying a mixed branch takes two toggles.
    const Qt::CheckState next = nodeState(node) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    setSubtreeState(node, next);
    updateParentStates(node, next);
    emit nodeCheckToggled(node);
}

QList<QTreeWidgetItem*> CheckTree::allNodes() const
{
    QList<QTreeWidgetItem*> out;
    QTreeWidgetItemIterator it(const_cast<CheckTree*>(this));
    for (; *it; ++it)
        out.append(*it);
    return out;
}

QList<QTreeWidgetItem*> CheckTree::checkedNodes() const
{
    QList<QTreeWidgetItem*> out;
    for (QTreeWidgetItem* n : allNodes())
        if (nodeState(n) == Qt::Checked)
            out.append(n);
    return out;
}

bool CheckTree::onCheckMark(const QModelIndex& index, const QPoint& pos)
{
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.rect = visualRect(index);
    // Without this feature the style reserves no room for an indicator and the rectangle below
    // would be empty.
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    opt.features |= QStyleOptionViewItem::HasDisplay;
    opt.text = index.data().toString();
    const QRect mark = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, this);
    // Two pixels of slack on each side: a 13 by 13 mark accepts presses within 17 by 17.
    return mark.adjusted(-2, -2, 2, 2).contains(pos);
}

void CheckTree::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    QTreeWidgetItem* node = itemFromIndex(index);
    if (!node)
        return;
    if (onCheckMark(index, event->position().toPoint()))
        toggleNodeCheck(node);
    emit nodePressed(node);
}

void CheckTree::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && currentItem()) {
        toggleNodeCheck(currentItem());
        emit nodePressed(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace kv

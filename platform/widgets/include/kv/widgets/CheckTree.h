#pragma once

#include <QTreeWidget>

namespace kv {

// A tree whose nodes carry a check mark with three states. Pressing a node's check mark (or Space)
// flips it: unchecked or partly checked becomes checked, checked becomes unchecked; every
// descendant takes the new state, and each ancestor takes it when all its children have it and is
// partly checked otherwise.
class CheckTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CheckTree(QWidget* parent = nullptr);
    ~CheckTree() override;

    // A new node, unchecked; parent nullptr adds a root.
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& caption);

    static Qt::CheckState nodeState(const QTreeWidgetItem* node);
    static void setNodeState(QTreeWidgetItem* node, Qt::CheckState state); // this node only

    void toggleNodeCheck(QTreeWidgetItem* node);                                 // the flip with its propagation
    static void setSubtreeState(QTreeWidgetItem* node, Qt::CheckState state);    // node and descendants
    static void updateParentStates(QTreeWidgetItem* node, Qt::CheckState state); // ancestors of node

    // Every node in pre-order (roots in order, each followed by its subtree).
    QList<QTreeWidgetItem*> allNodes() const;
    QList<QTreeWidgetItem*> checkedNodes() const;

signals:
    void nodeCheckToggled(QTreeWidgetItem* node);
    // Any left press on a node, after its check was flipped when the press hit the check mark.
    void nodePressed(QTreeWidgetItem* node);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool onCheckMark(const QModelIndex& index, const QPoint& pos);
};

} // namespace kv

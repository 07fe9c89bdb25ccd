#pragma once

#include <memory>

#include <QTreeWidget>

namespace kv {

class DataSet;

// A tree over the rows of a data set: each row is a node under the row whose key equals its
// parent key (rows without such a parent are roots). Choosing a node moves the data set to its
// row; moving the data set selects the row's node. Rebuilt when the rows change.
class DBTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit DBTreeView(QWidget* parent = nullptr);
    DBTreeView(const QString& name, QWidget* parent);
    ~DBTreeView() override;

    void bind(DataSet* dataSet, const QString& keyField, const QString& parentField, const QString& displayField);
    DataSet* dataSet() const;

    QTreeWidgetItem* nodeOfKey(const QString& key) const; // nullptr when no row has it
    QString keyOf(const QTreeWidgetItem* node) const;
    QString currentKey() const;
    void rebuild();

signals:
    // The chosen node changed (by the operator or by the data set's cursor).
    void nodeChanged(const QString& key);

private:
    void followCursor();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv

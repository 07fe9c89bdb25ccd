/*
 * Shows a data set's rows as a tree built from a key field and a parent field, and keeps the
 * current node and the set's cursor on the same row. Changes of the rows queue a rebuild. A cursor
 * move reaches followCursor, which selects the node, and a node the operator picks moves the
 * cursor through locate. The two directions do not chase each other, because both compare first
 * and move nothing when they already agree. nodeChanged follows moves from either side.
 */
#include "kv/widgets/DBTreeView.h"

#include <exception>

#include <QHash>
#include <QPointer>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"

namespace kv {

struct DBTreeView::Private {
    QPointer<DataSet> dataSet;
    QString keyField, parentField, displayField;
    // The first node of each key. The tree owns the nodes, so this has to be emptied together with
    // it or the pointers would dangle.
    QHash<QString, QTreeWidgetItem*> byKey;
    bool building = false;
    bool rebuildQueued = false;
    QMetaObject::Connection connections[5];
};

DBTreeView::DBTreeView(QWidget* parent) : QTreeWidget(parent), d(std::make_unique<Private>())
{
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (d->building || !node)
            return;
        const QString key = keyOf(node);
        if (d->dataSet && d->dataSet->isActive()) {
            const QString now = d->dataSet->findField(d->keyField).asString().trimmed();
            if (now != key) {
                try {
                    d->dataSet->locate(d->keyField, key); // posts a pending edit, as moving does
                } catch (...) {
                    // The set refused to move (a before-handler, a failed post): the tree goes
                    // back to its row once this change is over, and the operator is told why.
                    const std::exception_ptr error = std::current_exception();
                    QTimer::singleShot(0, this, [this] { followCursor(); });
                    if (Application* app = Application::instance())
                        app->handleException(error);
                    // A refused move emits no nodeChanged.
                    return;
                }
            }
        }
        emit nodeChanged(key);
    });
}

DBTreeView::DBTreeView(const QString& name, QWidget* parent) : DBTreeView(parent) { setObjectName(name); }
DBTreeView::~DBTreeView() = default;

void DBTreeView::bind(DataSet* dataSet, const QString& keyField, const QString& parentField,
                      const QString& displayField)
{
    for (auto& c : d->connections)
        disconnect(c);
    d->dataSet = dataSet;
    d->keyField = keyField;
    d->parentField = parentField;
    d->displayField = displayField;
    if (dataSet) {
        // Several changes in a row rebuild once.
        auto later = [this] {
            if (d->rebuildQueued)
                return;
            d->rebuildQueued = true;
            QTimer::singleShot(0, this, [this] {
                // Dropped before the rebuild, so a change that arrives during it queues another.
                d->rebuildQueued = false;
                rebuild();
            });
        };
        d->connections[0] = connect(dataSet, &DataSet::dataSetChanged, this, later);
        d->connections[1] = connect(dataSet, &DataSet::recordInserted, this, later);
        d->connections[2] = connect(dataSet, &DataSet::recordRemoved, this, later);
        d->connections[3] = connect(dataSet, &DataSet::recordChanged, this, later);
        d->connections[4] = connect(dataSet, &DataSet::currentChanged, this, [this] { followCursor(); });
    }
    rebuild();
}

DataSet* DBTreeView::dataSet() const { return d->dataSet; }

void DBTreeView::rebuild()
{
    // Clearing can change the current item; the flag keeps such changes from moving the data set's
    // cursor.
    d->building = true;
    clear();
    d->byKey.clear();
    DataSet* s = d->dataSet;
    if (s && s->isActive()) {
        const Field key = s->findField(d->keyField);
        const Field parent = s->findField(d->parentField);
        const Field shown = s->findField(d->displayField.isEmpty() ? d->keyField : d->displayField);
        if (key.isValid() && shown.isValid()) {
            const int rows = s->recordCount();
            QVector<QString> parents(rows);
            QVector<QTreeWidgetItem*> nodes(rows);
            // The nodes are made before any is attached, since a child's row may come before its
            // parent's: with key 2 under 1 in the first row and key 1 in the second, the next loop
            // can still put 2 under 1.
            for (int r = 0; r < rows; ++r) {
                auto* node = new QTreeWidgetItem;
                const QString k = s->displayTextAt(r, key.index()).trimmed();
                node->setText(0, s->displayTextAt(r, shown.index()).trimmed());
                node->setData(0, Qt::UserRole, k);
                nodes[r] = node;
                // Without a parent field the parent key is blank; where no row has a blank key,
                // the rows then form a flat list.
                parents[r] = parent.isValid() ? s->displayTextAt(r, parent.index()).trimmed() : QString();
                if (!d->byKey.contains(k))
                    d->byKey.insert(k, node);
            }
            for (int r = 0; r < rows; ++r) {
                QTreeWidgetItem* up = d->byKey.value(parents.at(r));
                // A row that is its own parent, or a loop, would hang off nothing: make it a root.
                bool loop = false;
                // With A under B and B under A, A is attached to B first. For B the walk then goes
                // from A up to B, meets the node itself, and B becomes a root.
                for (QTreeWidgetItem* a = up; a && !loop; a = a->parent())
                    loop = a == nodes.at(r);
                if (up && up != nodes.at(r) && !loop)
                    up->addChild(nodes.at(r));
                else
                    addTopLevelItem(nodes.at(r));
            }
        }
    }
    expandAll();
    d->building = false;
    // Runs after building is cleared, so that selecting the row's node is not ignored and emits
    // nodeChanged.
    followCursor();
}

QTreeWidgetItem* DBTreeView::nodeOfKey(const QString& key) const { return d->byKey.value(key.trimmed()); }

QString DBTreeView::keyOf(const QTreeWidgetItem* node) const
{
    return node ? node->data(0, Qt::UserRole).toString() : QString();
}

QString DBTreeView::currentKey() const { return keyOf(currentItem()); }

void DBTreeView::followCursor()
{
    if (!d->dataSet || !d->dataSet->isActive() || d->dataSet->recNo() < 0)
        return;
    // A row that has no node yet, such as one whose rebuild is still queued, leaves the current
    // node as it is; rebuild calls this again.
    QTreeWidgetItem* node = nodeOfKey(d->dataSet->findField(d->keyField).asString());
    if (node && node != currentItem())
        setCurrentItem(node);
}

} // namespace kv

/*
 * Shows the current record of a data set as a read-only table, one row per field name, with the
 * caption on the left and the value on the right. setDataSet connects the data set's signals to
 * refill, which builds all rows anew, so the table follows record moves and changes without
 * tracking what differs.
 */
#include "kv/widgets/PropertyGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "kv/data/DataSet.h"

namespace kv {

PropertyGrid::PropertyGrid(QWidget* parent) : QTableWidget(0, 2, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void PropertyGrid::setDataSet(DataSet* dataSet, const QStringList& fieldNames)
{
    // Otherwise signals of the former data set would go on triggering refill.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    m_fieldNames = fieldNames;
    if (dataSet) {
        connect(dataSet, &DataSet::dataSetChanged, this, &PropertyGrid::refill);
        connect(dataSet, &DataSet::currentChanged, this, &PropertyGrid::refill);
        connect(dataSet, &DataSet::recordChanged, this, &PropertyGrid::refill);
    }
    refill();
}

void PropertyGrid::refill()
{
    setRowCount(static_cast<int>(m_fieldNames.size()));
    // Without a current record the captions still appear, with empty values. A name the data set
    // does not know serves as its own caption.
    const bool onRecord = m_dataSet && m_dataSet->isActive() && !m_dataSet->isEmpty();
    for (int row = 0; row < m_fieldNames.size(); ++row) {
        const QString& name = m_fieldNames[row];
        QString caption = name;
        QString value;
        if (m_dataSet) {
            const Field field = m_dataSet->findField(name);
            if (field.isValid()) {
                caption = field.displayLabel();
                if (onRecord)
                    value = field.asString();
            }
        }
        auto* captionItem = new QTableWidgetItem(caption);
        captionItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The table owns its items and deletes the one being replaced, so repeated refills do not
        // pile up.
        setItem(row, 0, captionItem);
        setItem(row, 1, new QTableWidgetItem(value));
    }
}

QString PropertyGrid::captionAt(int row) const
{
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->text() : QString();
}

QString PropertyGrid::valueAt(int row) const
{
    const QTableWidgetItem* cell = item(row, 1);
    return cell ? cell->text() : QString();
}

void PropertyGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter steps down one row; on the last row the key goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() + 1 < rowCount()) {
        // With no current column yet, the value column is chosen.
        setCurrentCell(currentRow() + 1, currentColumn() < 0 ? 1 : currentColumn());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace kv

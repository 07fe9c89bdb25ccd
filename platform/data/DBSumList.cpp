/*
 * Keeps the sums of chosen fields of a data set. A change of rows, set or field list only marks
 * the sums stale and emits changed(); counting waits until sum() or sums() is called, so many
 * changes cost one pass.
 */
#include "kv/data/DBSumList.h"

#include "kv/data/DataSet.h"

namespace kv {

DBSumList::DBSumList(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

void DBSumList::setDataSet(DataSet* dataSet)
{
    for (const QMetaObject::Connection& c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_dataSet = dataSet;
    if (m_dataSet != nullptr) {
        const auto again = [this] { changedRows(); };
        m_connections << connect(m_dataSet, &DataSet::dataSetChanged, this, again)
                      << connect(m_dataSet, &DataSet::recordChanged, this, again)
                      << connect(m_dataSet, &DataSet::recordInserted, this, again)
                      << connect(m_dataSet, &DataSet::recordRemoved, this, again)
                      << connect(m_dataSet, &DataSet::destroyed, this, [this] {
                             // The pointer is cleared before changed() goes out, so a listener
                             // that asks for sums at once gets 0.0 and does not reach the dying
                             // set.
                             m_dataSet = nullptr;
                             m_connections.clear();
                             changedRows();
                         });
    }
    changedRows();
}

void DBSumList::setFields(const QStringList& fields)
{
    m_fields = fields;
    changedRows();
}

double DBSumList::sum(int index) const
{
    recount();
    return index >= 0 && index < m_sums.size() ? m_sums.at(index) : 0.0;
}

QList<double> DBSumList::sums() const
{
    recount();
    return m_sums;
}

void DBSumList::changedRows()
{
    m_stale = true;
    emit changed();
}

void DBSumList::recount() const
{
    if (!m_stale)
        return;
    QList<double> sums;
    for (const QString& field : m_fields) {
        // A closed set or unknown field still adds 0.0, which keeps each sum at its field's index.
        const bool known = m_dataSet != nullptr && m_dataSet->isActive() && m_dataSet->findField(field).isValid();
        sums << (known ? m_dataSet->sum(field) : 0.0);
    }
    m_sums = sums;
    m_stale = false;
}

} // namespace kv

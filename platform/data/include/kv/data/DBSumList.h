#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kv {

class DataSet;

// Live sums of some fields of a data set's visible rows (the row being edited included), in the
// order of the field list; changed() follows every change of the rows. A closed set sums to 0, and
// so does a field the set lacks. The rows are counted when a sum is read after a change, once for
// any number of changes.
class DBSumList : public QObject {
    Q_OBJECT
public:
    DBSumList(const QString& name, QObject* parent);
    void setDataSet(DataSet* dataSet); // nullptr detaches
    void setFields(const QStringList& fields);
    QStringList fields() const { return m_fields; }
    double sum(int index) const; // 0 for an index outside the list
    QList<double> sums() const;

signals:
    void changed();

private:
    void changedRows();
    void recount() const;
    DataSet* m_dataSet = nullptr;
    QStringList m_fields;
    mutable QList<double> m_sums;
    mutable bool m_stale = true;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace kv

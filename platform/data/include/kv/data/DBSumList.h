#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kv {

class DataSet;

// Live sums of some fields of a data set's visible rows (the row being edited included), in the
// order of the field list; changed() follows every change of the rows. A closed set sums to 0, and
// so does a field the set lacks.
class DBSumList : public QObject {
    Q_OBJECT
public:
    DBSumList(const QString& name, QObject* parent);
    void setDataSet(DataSet* dataSet); // nullptr detaches
    void setFields(const QStringList& fields);
    QStringList fields() const { return m_fields; }
    double sum(int index) const; // 0 for an index outside the list
    QList<double> sums() const { return m_sums; }

signals:
    void changed();

private:
    void recount();
    DataSet* m_dataSet = nullptr;
    QStringList m_fields;
    QList<double> m_sums;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace kv

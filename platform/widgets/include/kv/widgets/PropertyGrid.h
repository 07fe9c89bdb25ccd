#pragma once

#include <QPointer>
#include <QStringList>
#include <QTableWidget>

namespace kv {

class DataSet;

// A two-column inspector of one record: a row per listed field, its display label on the left and
// the current record's text on the right; empty values while the data set is closed or has no
// current record. Rows and columns can be resized; Enter moves to the next row.
class PropertyGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit PropertyGrid(QWidget* parent = nullptr);

    // The data set and the fields shown, in order; a field the data set lacks shows its name.
    void setDataSet(DataSet* dataSet, const QStringList& fieldNames);
    DataSet* dataSet() const { return m_dataSet; }
    QStringList fieldNames() const { return m_fieldNames; }
    QString captionAt(int row) const;
    QString valueAt(int row) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refill();

    QPointer<DataSet> m_dataSet;
    QStringList m_fieldNames;
};

} // namespace kv

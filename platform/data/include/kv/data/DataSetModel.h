#pragma once

#include <memory>

#include <QAbstractTableModel>
#include <QStringList>

class QItemSelectionModel;

namespace kv {

class DataSet;
class Field;

// A table model over a DataSet for grids: one row per visible row, one column per field shown.
// It asks the data set for each cell the view paints and keeps nothing per row. The data set's
// current row and the view's current row follow each other once a selection model is attached.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(DataSet* dataSet, QObject* parent = nullptr);
    ~DataSetModel() override;

    DataSet* dataSet() const;

    // The fields shown, by name; empty (the default): every visible field, following the set.
    void setColumns(const QStringList& fieldNames);
    QStringList columns() const;
    Field fieldAt(int column) const;           // invalid when out of range
    int columnOf(QStringView fieldName) const; // -1 when not shown

    // Keeps the data set's current row and this selection model's current row in step. With
    // selectRow (the default) moving the data set also selects that row alone.
    void attachSelectionModel(QItemSelectionModel* selection, bool selectRow = true);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves to the row, puts it in edit state and sets the field; the row is posted when the
    // cursor leaves it (or by the form). Refusals come back through errorOccurred.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // A move or edit asked by the view was refused (empty text: a silent abort).
    void errorOccurred(const QString& message);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv

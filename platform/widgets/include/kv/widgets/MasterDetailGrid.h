#pragma once

#include <memory>

#include <QString>
#include <QVector>
#include <QWidget>

namespace kv {

class DataGrid;
class DataSet;

// A field of the master rows and the field of the detail rows that must equal it.
struct GridLink {
    QString masterField;
    QString detailField;
};

// Two levels of one grid: the master rows above and, below them, the child rows of the current
// master row, those detail rows whose link fields equal the master row's (values compared as
// trimmed texts). The detail set holds the rows of every master; the lower grid shows them through
// a cursor of its own, so the detail set's position and order stay the form's.
class MasterDetailGrid : public QWidget {
    Q_OBJECT
public:
    explicit MasterDetailGrid(const QString& name, QWidget* parent = nullptr);
    ~MasterDetailGrid() override;

    DataGrid* master() const; // <name>DBTableView1
    DataGrid* detail() const; // <name>DBTableView2

    void setDataSets(DataSet* master, DataSet* detail);
    void setLinks(const QVector<GridLink>& links);
    DataSet* masterDataSet() const;
    DataSet* detailDataSet() const;
    DataSet* shownDetails() const; // the rows the lower grid shows

    // The detail set's rows (record numbers in its order) of a master row (a record number of the
    // master set), in that order.
    QVector<int> childRows(int masterRow) const;

private:
    void refreshDetails();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv

#pragma once

#include <memory>

#include <QAbstractProxyModel>
#include <QString>
#include <QVector>

namespace kv {

// The rows of a grid grouped by one column, and within each group optionally by a second: the
// source rows ordered by those columns' texts (stable, so each group keeps the data set's order),
// each group led by a row that names the value and shows the group's sums (or averages) under their
// columns ("数量：12"). Only row numbers are kept, no per-row objects. Without a group column it
// passes the rows through unchanged.
class GridGroupModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    struct Summary {
        int column = -1; // source column summed
        QString format;  // "数量：0"
        bool average = false;
    };

    explicit GridGroupModel(QObject* parent = nullptr);
    ~GridGroupModel() override;

    void setSourceModel(QAbstractItemModel* source) override;
    void setGroupColumn(int sourceColumn, const QString& caption); // -1: no grouping
    int groupColumn() const;
    void setSubGroupColumn(int sourceColumn, const QString& caption); // within each group; -1: none
    void setSummaries(const QVector<Summary>& summaries);
    void setCaptionColumn(int sourceColumn); // where the group row names its value

    bool isGroupRow(int row) const;
    int groupCount() const;          // the groups of both levels, in view order
    int groupRow(int group) const;   // the view row leading a group
    int groupLevel(int group) const; // 0 outer, 1 inner
    int sourceRowOf(int row) const;  // -1 for a group row
    int rowOfSource(int sourceRow) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;

private:
    void rebuild();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv

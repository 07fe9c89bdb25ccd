#include "kv/widgets/GridGroupModel.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <QFont>

#include "kv/data/DisplayFormat.h"
#include "kv/data/TextCompare.h"

namespace kv {

struct GridGroupModel::Private {
    int groupColumn = -1;
    int captionColumn = 0;
    QString caption;
    QVector<Summary> summaries;
    std::vector<int> order;      // source rows in shown order
    std::vector<int> placeOf;    // source row -> place in order
    std::vector<int> groupStart; // place in order where each group begins
    std::vector<int> groupRow;   // view row of each group's leading row
    std::vector<QString> groupKey;
    std::vector<std::vector<double>> sums; // per group, per summary
    QVector<QMetaObject::Connection> connections;

    bool grouped() const { return groupColumn >= 0; }
    int groupOfRow(int row) const // the group whose rows include view row
    {
        const auto it = std::upper_bound(groupRow.begin(), groupRow.end(), row);
        return int(it - groupRow.begin()) - 1;
    }
};

GridGroupModel::GridGroupModel(QObject* parent) : QAbstractProxyModel(parent), d(std::make_unique<Private>()) {}

GridGroupModel::~GridGroupModel() = default;

void GridGroupModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    for (const auto& c : d->connections)
        disconnect(c);
    d->connections.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        auto reset = [this] {
            beginResetModel();
            rebuild();
            endResetModel();
        };
        d->connections << connect(source, &QAbstractItemModel::modelReset, this, reset)
                       << connect(source, &QAbstractItemModel::rowsInserted, this, reset)
                       << connect(source, &QAbstractItemModel::rowsRemoved, this, reset)
                       << connect(source, &QAbstractItemModel::layoutChanged, this, reset)
                       << connect(source, &QAbstractItemModel::dataChanged, this,
                                  [this, reset](const QModelIndex& from, const QModelIndex& to) {
                                      // A changed group value or summed value moves or changes rows.
                                      bool regroup = !d->grouped();
                                      for (int c = from.column(); c <= to.column() && !regroup; ++c) {
                                          regroup = c == d->groupColumn;
                                          for (const Summary& s : d->summaries)
                                              regroup = regroup || s.column == c;
                                      }
                                      if (regroup && d->grouped()) {
                                          reset();
                                          return;
                                      }
                                      const int top = rowOfSource(from.row());
                                      const int bottom = rowOfSource(to.row());
                                      emit dataChanged(index(std::min(top, bottom), from.column()),
                                                       index(std::max(top, bottom), to.column()));
                                  });
    }
    rebuild();
    endResetModel();
}

void GridGroupModel::setGroupColumn(int sourceColumn, const QString& caption)
{
    beginResetModel();
    d->groupColumn = sourceColumn;
    d->caption = caption;
    rebuild();
    endResetModel();
}

int GridGroupModel::groupColumn() const { return d->groupColumn; }

void GridGroupModel::setSummaries(const QVector<Summary>& summaries)
{
    beginResetModel();
    d->summaries = summaries;
    rebuild();
    endResetModel();
}

void GridGroupModel::setCaptionColumn(int sourceColumn)
{
    d->captionColumn = sourceColumn;
    if (d->grouped() && !d->groupRow.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridGroupModel::rebuild()
{
    d->order.clear();
    d->placeOf.clear();
    d->groupStart.clear();
    d->groupRow.clear();
    d->groupKey.clear();
    d->sums.clear();
    QAbstractItemModel* src = sourceModel();
    if (!src || !d->grouped())
        return;
    const int n = src->rowCount();
    std::vector<QString> keys(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        keys[std::size_t(r)] = src->index(r, d->groupColumn).data(Qt::DisplayRole).toString();
    d->order.resize(std::size_t(n));
    std::iota(d->order.begin(), d->order.end(), 0);
    std::stable_sort(d->order.begin(), d->order.end(),
                     [&](int a, int b) { return compareText(keys[std::size_t(a)], keys[std::size_t(b)]) < 0; });
    d->placeOf.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const int r = d->order[std::size_t(i)];
        d->placeOf[std::size_t(r)] = i;
        if (i == 0 || !sameText(keys[std::size_t(r)], keys[std::size_t(d->order[std::size_t(i - 1)])])) {
            d->groupStart.push_back(i);
            d->groupRow.push_back(i + int(d->groupStart.size()) - 1);
            d->groupKey.push_back(keys[std::size_t(r)].trimmed());
            d->sums.emplace_back(std::size_t(d->summaries.size()), 0.0);
        }
        std::vector<double>& s = d->sums.back();
        for (int k = 0; k < d->summaries.size(); ++k) {
            const int c = d->summaries.at(k).column;
            if (c >= 0)
                s[std::size_t(k)] += src->index(r, c).data(Qt::EditRole).toDouble();
        }
    }
}

bool GridGroupModel::isGroupRow(int row) const
{
    if (!d->grouped())
        return false;
    const int g = d->groupOfRow(row);
    return g >= 0 && d->groupRow[std::size_t(g)] == row;
}

int GridGroupModel::groupCount() const { return int(d->groupRow.size()); }

int GridGroupModel::groupRow(int group) const
{
    return group >= 0 && group < int(d->groupRow.size()) ? d->groupRow[std::size_t(group)] : -1;
}

int GridGroupModel::sourceRowOf(int row) const
{
    if (!d->grouped())
        return row;
    const int g = d->groupOfRow(row);
    if (g < 0 || d->groupRow[std::size_t(g)] == row)
        return -1;
    const int place = d->groupStart[std::size_t(g)] + (row - d->groupRow[std::size_t(g)] - 1);
    return place >= 0 && place < int(d->order.size()) ? d->order[std::size_t(place)] : -1;
}

int GridGroupModel::rowOfSource(int sourceRow) const
{
    if (!d->grouped())
        return sourceRow;
    if (sourceRow < 0 || sourceRow >= int(d->placeOf.size()))
        return -1;
    const int place = d->placeOf[std::size_t(sourceRow)];
    const auto it = std::upper_bound(d->groupStart.begin(), d->groupStart.end(), place);
    const int g = int(it - d->groupStart.begin()) - 1;
    return place + g + 1;
}

QModelIndex GridGroupModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GridGroupModel::parent(const QModelIndex&) const { return {}; }

int GridGroupModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !sourceModel())
        return 0;
    if (!d->grouped())
        return sourceModel()->rowCount();
    return int(d->order.size() + d->groupRow.size());
}

int GridGroupModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QVariant GridGroupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (!isGroupRow(index.row()))
        return QAbstractProxyModel::data(index, role);
    const int g = d->groupOfRow(index.row());
    const int rows =
        (std::size_t(g) + 1 < d->groupStart.size() ? d->groupStart[std::size_t(g) + 1] : int(d->order.size()))
        - d->groupStart[std::size_t(g)];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == d->captionColumn)
            return QStringLiteral("%1 : %2 (%3)").arg(d->caption, d->groupKey[std::size_t(g)], QString::number(rows));
        for (int k = 0; k < d->summaries.size(); ++k)
            if (d->summaries.at(k).column == index.column())
                return formatNumber(d->sums[std::size_t(g)][std::size_t(k)], d->summaries.at(k).format);
        return {};
    case Qt::FontRole: {
        QFont f;
        f.setBold(true);
        return f;
    }
    case Qt::TextAlignmentRole:
        return index.column() == d->captionColumn ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                                                  : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    default: return {};
    }
}

Qt::ItemFlags GridGroupModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (isGroupRow(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QAbstractProxyModel::flags(index);
}

QVariant GridGroupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Columns are the source's; rows are numbered as shown.
    if (orientation == Qt::Horizontal && sourceModel())
        return sourceModel()->headerData(section, orientation, role);
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
}

QModelIndex GridGroupModel::mapToSource(const QModelIndex& proxy) const
{
    if (!proxy.isValid() || !sourceModel())
        return {};
    const int r = sourceRowOf(proxy.row());
    return r < 0 ? QModelIndex() : sourceModel()->index(r, proxy.column());
}

QModelIndex GridGroupModel::mapFromSource(const QModelIndex& source) const
{
    if (!source.isValid())
        return {};
    const int r = rowOfSource(source.row());
    return r < 0 ? QModelIndex() : index(r, source.column());
}

} // namespace kv

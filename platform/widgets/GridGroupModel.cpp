/*
 * Presents a flat table model sorted and grouped by the text of one or two columns, with a leading
 * row that carries caption, row count and totals before each group. rebuild() computes the whole
 * arrangement at once into lookup tables, and the other methods read it from there in both
 * directions, view row to source row and back. Whatever can move rows, a setter or a source
 * signal, runs rebuild() between beginResetModel() and endResetModel(), so views never see
 * half-built tables. Without a main group column the tables stay empty and rows pass through under
 * their source numbers.
 */
#include "kv/widgets/GridGroupModel.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <QFont>

#include "kv/data/DisplayFormat.h"
#include "kv/data/TextCompare.h"

namespace kv {

struct GridGroupModel::Private {
    struct Level {
        int column = -1;
        QString caption;
    };
    struct Group {
        // 0 for a main group, 1 for a subgroup; it also indexes levels when the caption is looked
        // up.
        int level = 0;
        int viewRow = 0;
        int rows = 0;
        QString key;
        std::vector<double> sums; // per summary
    };
    // The second level has no effect until the first has a column, since grouped() looks at the
    // first alone.
    Level levels[2];
    int captionColumn = 0;
    QVector<Summary> summaries;
    // With one level and source keys A, B, A the tables become rows = {-1, 0, 2, -2, 1} and viewOf
    // = {1, 4, 2}. The + 1 keeps group 0 apart from source row 0.
    std::vector<int> rows;   // per view row: the source row, or -(group + 1) for a group's leading row
    std::vector<int> viewOf; // source row -> view row
    std::vector<Group> groups;
    QVector<QMetaObject::Connection> connections;

    bool grouped() const { return levels[0].column >= 0; }
    bool summed(int column) const
    {
        for (const Summary& s : summaries)
            if (s.column == column)
                return true;
        return false;
    }
};

GridGroupModel::GridGroupModel(QObject* parent) : QAbstractProxyModel(parent), d(std::make_unique<Private>()) {}

GridGroupModel::~GridGroupModel() = default;

void GridGroupModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    // The previous source is cut off first; otherwise its signals would go on resetting this
    // model.
    for (const auto& c : d->connections)
        disconnect(c);
    d->connections.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        // The dataChanged handler takes a copy of this lambda, because the local is gone once
        // setSourceModel() returns.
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
                                      // Ungrouped, the loop is skipped and the signal goes on with
                                      // the same rows. Grouped, one key or summary column within
                                      // the changed range is enough for a full reset: a change
                                      // over columns 2 to 4 with a summary on 3 rebuilds.
                                      for (int c = from.column(); c <= to.column() && !regroup; ++c)
                                          regroup =
                                              c == d->levels[0].column || c == d->levels[1].column || d->summed(c);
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
    d->levels[0] = {sourceColumn, caption};
    rebuild();
    endResetModel();
}

void GridGroupModel::setSubGroupColumn(int sourceColumn, const QString& caption)
{
    beginResetModel();
    d->levels[1] = {sourceColumn, caption};
    rebuild();
    endResetModel();
}

int GridGroupModel::groupColumn() const { return d->levels[0].column; }

void GridGroupModel::setSummaries(const QVector<Summary>& summaries)
{
    beginResetModel();
    d->summaries = summaries;
    rebuild();
    endResetModel();
}

void GridGroupModel::setCaptionColumn(int sourceColumn)
{
    // This column only decides where leading rows show their text. No row moves, so a dataChanged
    // signal does instead of a rebuild, and without groups there is nothing to redraw.
    d->captionColumn = sourceColumn;
    if (d->grouped() && !d->groups.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridGroupModel::rebuild()
{
    // Emptied before the early return, so that removing the source or the group column leaves no
    // stale rows behind.
    d->rows.clear();
    d->viewOf.clear();
    d->groups.clear();
    QAbstractItemModel* src = sourceModel();
    if (!src || !d->grouped())
        return;
    const int n = src->rowCount();
    const int depth = d->levels[1].column >= 0 ? 2 : 1;
    // Key texts are fetched once per row; the sort would otherwise ask the source for them again
    // at every comparison.
    std::vector<QString> keys[2];
    for (int l = 0; l < depth; ++l) {
        keys[l].resize(std::size_t(n));
        for (int r = 0; r < n; ++r)
            keys[l][std::size_t(r)] = src->index(r, d->levels[l].column).data(Qt::DisplayRole).toString();
    }
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // The second key decides only where the first compares equal, and the stable sort keeps rows
    // with equal keys in source order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int l = 0; l < depth; ++l) {
            const int c = compareText(keys[l][std::size_t(a)], keys[l][std::size_t(b)]);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    d->viewOf.resize(std::size_t(n));
    // Room for one leading row per source row. Two levels with all keys distinct need three
    // entries per row, and the vector then grows by itself.
    d->rows.reserve(std::size_t(n) * 2);
    int open[2] = {-1, -1}; // the groups the current row falls in
    for (int i = 0; i < n; ++i) {
        const int r = order[std::size_t(i)];
        const int previous = i > 0 ? order[std::size_t(i - 1)] : -1;
        for (int l = 0; l < depth; ++l) {
            bool starts = previous < 0;
            // A level starts anew when its own key or one above it changes. With (A, x) followed
            // by (B, x), subgroup x is opened again under B, and the main group's row is pushed
            // before the subgroup's.
            for (int k = 0; k <= l && !starts; ++k)
                starts = !sameText(keys[k][std::size_t(r)], keys[k][std::size_t(previous)]);
            if (!starts)
                continue;
            // The index is the size before push_back, and viewRow is likewise taken before the
            // leading row is added. Group 2 is stored as -3, which data() turns back with -(-3) -
            // 1 = 2.
            open[l] = int(d->groups.size());
            d->groups.push_back({l, int(d->rows.size()), 0, keys[l][std::size_t(r)].trimmed(),
                                 std::vector<double>(std::size_t(d->summaries.size()), 0.0)});
            d->rows.push_back(-open[l] - 1);
        }
        d->viewOf[std::size_t(r)] = int(d->rows.size());
        d->rows.push_back(r);
        // A source row is added to its group and its subgroup alike, so main totals do not depend
        // on adding up the subgroups.
        for (int l = 0; l < depth; ++l) {
            Private::Group& g = d->groups[std::size_t(open[l])];
            ++g.rows;
            for (int k = 0; k < d->summaries.size(); ++k) {
                const int c = d->summaries.at(k).column;
                // A negative column leaves its sum at 0. A value that does not convert to a number
                // adds 0, yet its row still counts in the divisor of an average.
                if (c >= 0)
                    g.sums[std::size_t(k)] += src->index(r, c).data(Qt::EditRole).toDouble();
            }
        }
    }
}

// Must hold before a row is decoded into a group index, as data() does; the range test comes
// before the table is read.
bool GridGroupModel::isGroupRow(int row) const
{
    return d->grouped() && row >= 0 && row < int(d->rows.size()) && d->rows[std::size_t(row)] < 0;
}

int GridGroupModel::groupCount() const { return int(d->groups.size()); }

// Groups and subgroups share one numbering in view order. Keys (A, x) and (A, y) on two rows give
// group 0 for A at row 0, group 1 for x at row 1 and group 2 for y at row 3.
int GridGroupModel::groupRow(int group) const
{
    return group >= 0 && group < int(d->groups.size()) ? d->groups[std::size_t(group)].viewRow : -1;
}

int GridGroupModel::groupLevel(int group) const
{
    return group >= 0 && group < int(d->groups.size()) ? d->groups[std::size_t(group)].level : -1;
}

// When grouped, -1 stands both for a leading row and for a row out of range. Ungrouped, the number
// is returned unchecked.
int GridGroupModel::sourceRowOf(int row) const
{
    if (!d->grouped())
        return row;
    return row >= 0 && row < int(d->rows.size()) && d->rows[std::size_t(row)] >= 0 ? d->rows[std::size_t(row)] : -1;
}

int GridGroupModel::rowOfSource(int sourceRow) const
{
    if (!d->grouped())
        return sourceRow;
    if (sourceRow < 0 || sourceRow >= int(d->viewOf.size()))
        return -1;
    return d->viewOf[std::size_t(sourceRow)];
}

QModelIndex GridGroupModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

// Leading rows are ordinary top-level rows, not parents of the rows below them.
QModelIndex GridGroupModel::parent(const QModelIndex&) const { return {}; }

int GridGroupModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !sourceModel())
        return 0;
    if (!d->grouped())
        return sourceModel()->rowCount();
    return int(d->rows.size());
}

int GridGroupModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QVariant GridGroupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The base class fetches ordinary rows from the source through mapToSource(); a leading row
    // has no source index and is answered here.
    if (!isGroupRow(index.row()))
        return QAbstractProxyModel::data(index, role);
    const Private::Group& g = d->groups[std::size_t(-d->rows[std::size_t(index.row())] - 1)];
    switch (role) {
    case Qt::DisplayRole:
        // One arg() call fills all three places, so a "%1" inside a caption or key is not replaced
        // again. Three rows with key North under caption Region read "Region : North (3)".
        if (index.column() == d->captionColumn)
            return QStringLiteral("%1 : %2 (%3)").arg(d->levels[g.level].caption, g.key, QString::number(g.rows));
        // The first summary on a column is the one shown, and none is shown in the caption column,
        // which has already returned. Only sums are stored; an average is divided here, 30 over 4
        // rows giving 7.5.
        for (int k = 0; k < d->summaries.size(); ++k)
            if (d->summaries.at(k).column == index.column()) {
                const double sum = g.sums[std::size_t(k)];
                return formatNumber(d->summaries.at(k).average && g.rows > 0 ? sum / g.rows : sum,
                                    d->summaries.at(k).format);
            }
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
    // Leading rows are counted too, so this number is not the source row's.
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

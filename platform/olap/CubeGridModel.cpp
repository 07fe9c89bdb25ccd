/*
 * Maps table positions to a cube's headings and cells. Change signals from the cube pass through
 * schedule(), which folds a burst of them into one queued reload(); that resets the model with
 * fresh counts. text() and data() tell headings from cells by those counts, and texts are read
 * from the cube on demand instead of being stored.
 */
#include <algorithm>
#include <utility>

#include <QBrush>
#include <QColor>
#include <QTimer>

#include "kv/olap/Cube.h"

#include "CubeGridModel_p.h"

namespace kv {

CubeGridModel::CubeGridModel(Cube* cube, QObject* parent) : QAbstractTableModel(parent), m_cube(cube)
{
    connect(cube, &Cube::fieldsChanged, this, &CubeGridModel::schedule);
    connect(cube, &Cube::viewChanged, this, &CubeGridModel::schedule);
    // Loads at once, so the counts are usable before the event loop runs.
    reload();
}

void CubeGridModel::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &CubeGridModel::reload);
}

void CubeGridModel::reload()
{
    // Cleared first, so a change arriving after this reload can queue another. The blocker below
    // lasts to the end of the method, so the cube also stays silent while the slots of modelReset
    // run.
    m_pending = false;
    beginResetModel();
    const QSignalBlocker quiet(m_cube); // reading the view recalculates it
    m_rows = m_cube->rowCount();
    m_columns = m_cube->columnCount();
    m_headingRows = m_cube->columnLevels();
    m_headingColumns = std::max(1, m_cube->rowLevels());
    endResetModel();
}

int CubeGridModel::rowCount(const QModelIndex& parent) const
{
    // A view without columns gives an empty table, with no heading rows either. Cells have no
    // children, hence 0 for a valid parent.
    return parent.isValid() || m_columns == 0 ? 0 : m_headingRows + m_rows;
}

int CubeGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_columns == 0 ? 0 : m_headingColumns + m_columns;
}

void CubeGridModel::setCellAttributeHook(CubeCellAttributeHook hook)
{
    m_attributes = std::move(hook);
    // An empty table has no valid corner indexes to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

QString CubeGridModel::text(int row, int column) const
{
    // Negative r or c means a heading. With 2 heading rows and 1 heading column, table cell (2, 1)
    // is view cell (0, 0), and (1, 0) lies in the corner.
    const int r = row - m_headingRows;
    const int c = column - m_headingColumns;
    if (row < 0 || column < 0 || r >= m_rows || c >= m_columns)
        return {};
    if (r >= 0 && c >= 0)
        return m_cube->cellText(r, c);
    if (r < 0 && c < 0) {
        // the row fields' captions stand above their heading columns
        if (row != m_headingRows - 1)
            return {};
        const auto rows = m_cube->rowFields();
        return column < rows.count() ? rows.field(column)->caption() : QString();
    }
    if (r < 0) {
        // a heading repeated from the column before, under the same upper headings, is left out
        const int level = row + 1;
        const QString t = m_cube->colHeading(c, level);
        // The deepest level is shown for each column, repeated or not.
        if (c == 0 || level == m_cube->columnLevels())
            return t;
        // Comparing from level 1 keeps a repeated text whose parent differs: after headings A, X,
        // p the X is left out for A, X, q but shown for B, X, p.
        for (int l = 1; l <= level; ++l)
            if (m_cube->colHeading(c - 1, l) != m_cube->colHeading(c, l))
                return t;
        return {};
    }
    const int level = column + 1;
    // A subtotal row carries fewer levels than a full one; the cells beyond its depth stay blank.
    if (level > m_cube->rowHeadingDepth(r))
        return {};
    const QString t = m_cube->rowHeading(r, level);
    if (r == 0 || level == m_cube->rowHeadingDepth(r))
        return t;
    for (int l = 1; l <= level; ++l)
        if (m_cube->rowHeading(r - 1, l) != m_cube->rowHeading(r, l))
            return t;
    return {};
}

QVariant CubeGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool heading = index.row() < m_headingRows || index.column() < m_headingColumns;
    switch (role) {
    case Qt::DisplayRole: return text(index.row(), index.column());
    case Qt::BackgroundRole: {
        if (heading)
            return QBrush(QColor(0xC0, 0xC0, 0xC0));
        if (!m_attributes)
            return {};
        // The hook gets view coordinates, without the headings. A colour it leaves unset keeps the
        // table's own background.
        CubeCellAttributes cell;
        cell.row = index.row() - m_headingRows;
        cell.column = index.column() - m_headingColumns;
        cell.attribute = cell.row;
        m_attributes(cell);
        return cell.backColor.isValid() ? QVariant(QBrush(cell.backColor)) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return heading ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

} // namespace kv

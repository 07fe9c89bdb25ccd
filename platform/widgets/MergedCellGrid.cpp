/*
 * Draws and manages a text grid with its own scrolling, in which cells can be merged, rows folded
 * under a head row, and leading rows and columns pinned. Texts lie row after row in one flat
 * vector. Merges are kept twice, as rectangles in m_merges and as a cell-to-index lookup in
 * m_mergeOf, and the two must change together. Painting and hit testing share shownHeight, columnX
 * and rowY, which account for folded rows and scroll offsets. A second grid can be attached as the
 * total grid; syncTotal hands it widths, pinned columns and the horizontal offset.
 */
#include "kv/widgets/MergedCellGrid.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "kv/excel/BiffWriter.h"
#include "kv/excel/XlsFile.h"

namespace kv {

namespace {

constexpr int kBorderGrip = 3; // pixels either side of a column border that start a resize
constexpr int kMarker = 9;     // the node marker's square
constexpr int kMinimumWidth = 8;

// The row takes the high 32 bits and the column the low 32; the cast to quint32 keeps a negative
// column from spilling its sign bits over the row. Row 2, column 5 gives 2 * 4294967296 + 5 =
// 8589934597.
qint64 key(int row, int column) { return (static_cast<qint64>(row) << 32) | static_cast<quint32>(column); }

} // namespace

MergedCellGrid::MergedCellGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Without tracking, move events arrive only while a button is held, and the cursor could not
    // change when it merely passes over a column border.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

MergedCellGrid::MergedCellGrid(const QString& name, QWidget* parent) : MergedCellGrid(parent) { setObjectName(name); }

MergedCellGrid::~MergedCellGrid() = default;

// The row and column setters and addRow all end here. Negative counts become 0, and texts that lie
// inside both the old and the new size survive.
void MergedCellGrid::resizeCells(int rows, int columns)
{
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    // Taken before the members change. Growing cannot push a merge or node outside the grid, so
    // only shrinking needs dropOutside.
    const bool shrinks = rows < m_rows || columns < m_columns;
    if (columns == m_columns) {
        // rows are stored one after the other: only the tail changes
        m_cells.resize(static_cast<qsizetype>(rows) * columns);
    } else {
        // A new column count changes the stride, so kept cells move: cell (1, 0) is at index 3
        // with 3 columns and at index 5 with 5.
        QVector<QString> cells(static_cast<qsizetype>(rows) * columns);
        for (int r = 0; r < std::min(rows, m_rows); ++r)
            for (int c = 0; c < std::min(columns, m_columns); ++c)
                cells[static_cast<qsizetype>(r) * columns + c] = m_cells[static_cast<qsizetype>(r) * m_columns + c];
        m_cells = std::move(cells);
    }
    // Columns and rows that remain keep their sizes; only added ones start at the current
    // defaults.
    m_widths.resize(columns, m_defaultWidth);
    m_heights.resize(rows, m_defaultHeight);
    for (int c = m_columns; c < columns; ++c)
        m_widths[c] = m_defaultWidth;
    for (int r = m_rows; r < rows; ++r)
        m_heights[r] = m_defaultHeight;
    m_rows = rows;
    m_columns = columns;
    // The pinned counts must not exceed the size: fixedWidth indexes m_widths up to m_fixedColumns
    // without a check of its own.
    m_fixedRows = std::min(m_fixedRows, m_rows);
    m_fixedColumns = std::min(m_fixedColumns, m_columns);
    // Runs only once m_rows and m_columns hold the new size, because dropOutside and mergeCells
    // measure against them.
    if (shrinks)
        dropOutside();
    updateScrollBars();
    syncTotal();
    viewport()->update();
}

// Brings merges and nodes back within a grid that has shrunk. A merge that sticks out is dropped
// whole rather than cut down.
void MergedCellGrid::dropOutside()
{
    const QRect grid(0, 0, m_columns, m_rows);
    QVector<QRect> merges;
    for (const QRect& m : std::as_const(m_merges))
        if (grid.contains(m))
            merges << m;
    m_merges.clear();
    m_mergeOf.clear();
    // Adding the survivors again gives them fresh indices, so that m_mergeOf matches the shorter
    // m_merges.
    for (const QRect& m : std::as_const(merges))
        mergeCells(m.y(), m.x(), m.height(), m.width());
    // With 5 rows left, a node headed by row 4 goes, while one running from row 2 to 8 now ends at
    // row 4.
    for (auto it = m_nodes.begin(); it != m_nodes.end();)
        if (it.key() >= m_rows - 1) {
            // a head row without a row left under it heads nothing
            m_collapsed.remove(it.key());
            it = m_nodes.erase(it);
        } else {
            it.value() = std::min(it.value(), m_rows - 1);
            ++it;
        }
}

void MergedCellGrid::setRowCount(int rows) { resizeCells(rows, m_columns); }

void MergedCellGrid::setColumnCount(int columns) { resizeCells(m_rows, columns); }

// The total grid takes over pinned columns but not pinned rows, so no syncTotal is needed here.
void MergedCellGrid::setFixedRows(int rows)
{
    m_fixedRows = std::clamp(rows, 0, m_rows);
    updateScrollBars();
    viewport()->update();
}

void MergedCellGrid::setFixedColumns(int columns)
{
    m_fixedColumns = std::clamp(columns, 0, m_columns);
    updateScrollBars();
    syncTotal();
    viewport()->update();
}

// Removes texts, merges and nodes, but leaves the size, the widths and heights, the alignments and
// the pinned counts.
void MergedCellGrid::clear()
{
    std::fill(m_cells.begin(), m_cells.end(), QString());
    m_merges.clear();
    m_mergeOf.clear();
    m_nodes.clear();
    m_collapsed.clear();
    // With the nodes gone, folded rows show again and the content may be taller.
    updateScrollBars();
    viewport()->update();
}

void MergedCellGrid::addRow() { resizeCells(m_rows + 1, m_columns); }

// Empties count rows starting at row; the rows themselves stay. The range is cut to the grid: with
// 10 rows, clearRows(8, 5) touches rows 8 and 9.
void MergedCellGrid::clearRows(int row, int count)
{
    const int first = std::max(row, 0);
    const int last = std::min(row + count, m_rows) - 1;
    if (last < first)
        return;
    std::fill(m_cells.begin() + static_cast<qsizetype>(first) * m_columns,
              m_cells.begin() + static_cast<qsizetype>(last + 1) * m_columns, QString());
    QVector<QRect> merges;
    // A merge that touches the range goes entirely, even where part of it lies in rows that are
    // not cleared.
    for (const QRect& m : std::as_const(m_merges))
        if (m.bottom() < first || m.top() > last)
            merges << m;
    // Dropping a merge shifts the indices of those after it, so the lookup is rebuilt; if none was
    // dropped it is still right.
    if (merges.size() != m_merges.size()) {
        m_merges.clear();
        m_mergeOf.clear();
        for (const QRect& m : std::as_const(merges))
            mergeCells(m.y(), m.x(), m.height(), m.width());
    }
    // Only nodes headed inside the range go. One headed above it still covers the cleared rows.
    for (auto it = m_nodes.begin(); it != m_nodes.end();)
        if (it.key() >= first && it.key() <= last) {
            m_collapsed.remove(it.key());
            it = m_nodes.erase(it);
        } else {
            ++it;
        }
    updateScrollBars();
    viewport()->update();
}

// Touches texts only; unlike clearRows it leaves merges and nodes alone.
void MergedCellGrid::clearColumns(int column, int count)
{
    const int first = std::max(column, 0);
    const int last = std::min(column + count, m_columns) - 1;
    for (int r = 0; r < m_rows; ++r)
        for (int c = first; c <= last; ++c)
            m_cells[static_cast<qsizetype>(r) * m_columns + c].clear();
    viewport()->update();
}

// Outside the grid the answer is an empty string, so columnSum over a column that does not exist
// comes to 0.
QString MergedCellGrid::cell(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return {};
    return m_cells[static_cast<qsizetype>(row) * m_columns + column];
}

void MergedCellGrid::setCell(int row, int column, const QString& text)
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return;
    m_cells[static_cast<qsizetype>(row) * m_columns + column] = text;
    viewport()->update();
}

// Serves both callers and the border drag, so columnResized is emitted for either, even if the
// width stays the same. Negative widths count as 0.
void MergedCellGrid::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= m_columns)
        return;
    m_widths[column] = std::max(width, 0);
    updateScrollBars();
    if (m_total)
        m_total->setColumnWidth(column, m_widths[column]);
    viewport()->update();
    emit columnResized(column, m_widths[column]);
}

int MergedCellGrid::columnWidth(int column) const { return column >= 0 && column < m_columns ? m_widths[column] : 0; }

// Applies to columns added later and to the minimum size hint; existing columns keep their width.
void MergedCellGrid::setDefaultColumnWidth(int width) { m_defaultWidth = std::max(width, 0); }

void MergedCellGrid::setRowHeight(int row, int height)
{
    if (row < 0 || row >= m_rows)
        return;
    m_heights[row] = std::max(height, 0);
    updateScrollBars();
    viewport()->update();
}

int MergedCellGrid::rowHeight(int row) const { return row >= 0 && row < m_rows ? m_heights[row] : 0; }

void MergedCellGrid::setDefaultRowHeight(int height) { m_defaultHeight = std::max(height, 0); }

// The column is not checked against the grid, so an alignment can be set before its column exists.
// The total grid follows unless its m_ownAlignments is set.
void MergedCellGrid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_alignments.insert(column, alignment);
    if (m_total && !m_total->m_ownAlignments)
        m_total->setColumnAlignment(column, alignment);
    viewport()->update();
}

Qt::Alignment MergedCellGrid::columnAlignment(int column) const
{
    return m_alignments.value(column, Qt::AlignLeft | Qt::AlignVCenter);
}

// ---- merges

int MergedCellGrid::mergeAt(int row, int column) const { return m_mergeOf.value(key(row, column), -1); }

// Makes a block of cells act as one, drawn with the text of its top left cell. Merges it overlaps
// are dissolved first, so a cell belongs to at most one merge. A block of a single cell does
// nothing and does not undo an existing merge either.
void MergedCellGrid::mergeCells(int row, int column, int rowSpan, int columnSpan)
{
    // In these rectangles x is the column and y the row. The block is cut to the grid: with 5
    // columns, mergeCells(0, 3, 1, 4) covers columns 3 and 4.
    const QRect wanted = QRect(column, row, columnSpan, rowSpan).intersected(QRect(0, 0, m_columns, m_rows));
    if (wanted.width() < 1 || wanted.height() < 1 || (wanted.width() == 1 && wanted.height() == 1))
        return;
    for (int r = wanted.top(); r <= wanted.bottom(); ++r)
        for (int c = wanted.left(); c <= wanted.right(); ++c)
            if (mergeAt(r, c) >= 0)
                unmergeCells(r, c);
    // Taken only after the overlapping merges are gone, since unmergeCells renumbers the rest.
    const int index = static_cast<int>(m_merges.size());
    m_merges << wanted;
    for (int r = wanted.top(); r <= wanted.bottom(); ++r)
        for (int c = wanted.left(); c <= wanted.right(); ++c)
            m_mergeOf.insert(key(r, c), index);
    viewport()->update();
}

// Any cell of the merge will do, not just its top left one. Removing an entry moves the later ones
// down, so the whole lookup is rebuilt: without merge 0, merges 1 and 2 become 0 and 1.
void MergedCellGrid::unmergeCells(int row, int column)
{
    const int index = mergeAt(row, column);
    if (index < 0)
        return;
    QVector<QRect> merges = m_merges;
    merges.removeAt(index);
    m_merges.clear();
    m_mergeOf.clear();
    for (const QRect& m : std::as_const(merges)) {
        const int i = static_cast<int>(m_merges.size());
        m_merges << m;
        for (int r = m.top(); r <= m.bottom(); ++r)
            for (int c = m.left(); c <= m.right(); ++c)
                m_mergeOf.insert(key(r, c), i);
    }
    viewport()->update();
}

// A cell outside any merge gets a block of 1 by 1, so cellRect needs no special case.
QRect MergedCellGrid::mergedRect(int row, int column) const
{
    const int index = mergeAt(row, column);
    return index < 0 ? QRect(column, row, 1, 1) : m_merges[index];
}

// ---- nodes

void MergedCellGrid::addNode(int headRow, int lastRow)
{
    // A node needs at least one row after its head; other requests are ignored.
    if (headRow < 0 || headRow >= m_rows || lastRow <= headRow)
        return;
    // An end beyond the grid is cut to the last row, and a second call for the same head replaces
    // its end.
    m_nodes.insert(headRow, std::min(lastRow, m_rows - 1));
}

// Hides the rows after the head up to the node's end; the head stays visible as the place to
// unfold it. The early return keeps nodeToggled to real changes.
void MergedCellGrid::collapse(int headRow)
{
    if (!m_nodes.contains(headRow) || m_collapsed.contains(headRow))
        return;
    m_collapsed.insert(headRow);
    updateScrollBars();
    viewport()->update();
    emit nodeToggled(headRow, true);
}

void MergedCellGrid::expand(int headRow)
{
    if (!m_collapsed.remove(headRow))
        return;
    updateScrollBars();
    viewport()->update();
    emit nodeToggled(headRow, false);
}

void MergedCellGrid::collapseAll()
{
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it)
        collapse(it.key());
}

void MergedCellGrid::expandAll()
{
    // Loops over a copy, because expand removes heads from m_collapsed while the loop runs.
    const QList<int> collapsed = m_collapsed.values();
    for (int head : collapsed)
        expand(head);
}

// A row is hidden while any collapsed node covers it, which makes nested nodes work without
// further state. With nodes 1 to 9 and 3 to 5 both collapsed, expanding node 1 still leaves rows 4
// and 5 hidden.
bool MergedCellGrid::isRowShown(int row) const
{
    for (int head : m_collapsed) {
        const int last = m_nodes.value(head, head);
        if (row > head && row <= last)
            return false;
    }
    return row >= 0 && row < m_rows;
}

// ---- sums

double MergedCellGrid::cellNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// Both end rows are included and cut to the grid, and folded rows count too. Rows holding "10",
// "x" and "2.5" give 12.5.
double MergedCellGrid::columnSum(int column, int firstRow, int lastRow) const
{
    double sum = 0;
    for (int r = std::max(firstRow, 0); r <= std::min(lastRow, m_rows - 1); ++r)
        sum += cellNumber(cell(r, column));
    return sum;
}

// ---- the total grid

void MergedCellGrid::setTotalGrid(MergedCellGrid* total)
{
    // The grid attached before is released first, so that it reads its offset from its own scroll
    // bar again.
    if (m_total)
        m_total->m_followed = false;
    m_total = total;
    if (!total)
        return;
    // From here on the total grid receives its horizontal offset from this one, and m_followed
    // also stops it from resizing columns or toggling nodes by mouse.
    total->m_followed = true;
    total->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    total->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    syncTotal();
}

// Puts the total grid in step with this one; without a total grid it does nothing.
void MergedCellGrid::syncTotal()
{
    if (!m_total)
        return;
    // The column count comes first, because the widths and the pinned count copied below must fit
    // the total grid's own size.
    if (m_total->columnCount() != m_columns)
        m_total->setColumnCount(m_columns);
    if (m_total->rowCount() < 1)
        m_total->setRowCount(1);
    m_total->m_fixedColumns = m_fixedColumns;
    m_total->m_widths = m_widths;
    if (!m_total->m_ownAlignments)
        m_total->m_alignments = m_alignments;
    m_total->setFollowedOffset(m_offsetX);
}

// Sets the offset directly instead of through the scroll bar, whose range in the total grid need
// not match.
void MergedCellGrid::setFollowedOffset(int offset)
{
    m_offsetX = offset;
    viewport()->update();
}

// Finds the first scrolling column that still reaches out past the pinned ones. With a pinned
// width of 50, further columns of 60 and an offset of 70, column 1 ends at 50 + 60 - 70 = 40 and
// is covered; column 2 ends at 100 and is the answer.
int MergedCellGrid::leftColumn() const
{
    const int fixed = fixedWidth();
    for (int c = m_fixedColumns; c < m_columns; ++c)
        if (columnX(c) + m_widths[c] > fixed)
            return c;
    return m_fixedColumns;
}

// Only scrolling columns add to the offset, as pinned ones do not move. With one pinned column and
// the others 60 wide, column 3 needs an offset of 120.
void MergedCellGrid::setLeftColumn(int column)
{
    int offset = 0;
    for (int c = m_fixedColumns; c < std::min(column, m_columns); ++c)
        offset += m_widths[c];
    if (m_followed) {
        setFollowedOffset(offset);
        return;
    }
    horizontalScrollBar()->setValue(offset); // clamped to its range; scrollContentsBy follows
}

// ---- geometry

int MergedCellGrid::fixedWidth() const
{
    int width = 0;
    for (int c = 0; c < m_fixedColumns; ++c)
        width += m_widths[c];
    return width;
}

// Folded rows count as 0 high, so the sums built on this close the gap they leave.
int MergedCellGrid::shownHeight(int row) const { return isRowShown(row) ? m_heights[row] : 0; }

int MergedCellGrid::fixedHeight() const
{
    int height = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        height += shownHeight(r);
    return height;
}

// Left edge in viewport coordinates, with the offset applied to scrolling columns only. Widths 50,
// 60, 60 with one pinned column and an offset of 20 give 0, 30 and 90. A scrolling column may
// start beneath the pinned ones or left of 0.
int MergedCellGrid::columnX(int column) const
{
    int x = 0;
    for (int c = 0; c < std::min(column, m_columns); ++c)
        x += m_widths[c];
    return column < m_fixedColumns ? x : x - m_offsetX;
}

int MergedCellGrid::rowY(int row) const
{
    int y = 0;
    for (int r = 0; r < std::min(row, m_rows); ++r)
        y += shownHeight(r);
    return row < m_fixedRows ? y : y - m_offsetY;
}

QSize MergedCellGrid::contentSize() const
{
    int width = 0;
    for (int c = 0; c < m_columns; ++c)
        width += m_widths[c];
    int height = 0;
    for (int r = 0; r < m_rows; ++r)
        height += shownHeight(r);
    return {width, height};
}

QSize MergedCellGrid::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    return {frame + m_defaultWidth, frame + m_defaultHeight};
}

// Any cell of a merge yields the rectangle of the whole block, to which folded rows add no height.
// Cells outside the grid or in a folded row give an empty rectangle.
QRect MergedCellGrid::cellRect(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns || !isRowShown(row))
        return {};
    const QRect span = mergedRect(row, column);
    int width = 0;
    for (int c = span.left(); c <= span.right(); ++c)
        width += m_widths[c];
    int height = 0;
    for (int r = span.top(); r <= span.bottom(); ++r)
        height += shownHeight(r);
    return {columnX(span.left()), rowY(span.top()), width, height};
}

int MergedCellGrid::columnAt(int x) const
{
    for (int c = 0; c < m_columns; ++c) {
        const int left = columnX(c);
        // Where a scrolling column has slid beneath the pinned ones, the pinned column on top must
        // win.
        if (x >= left && x < left + m_widths[c] && (c < m_fixedColumns || x >= fixedWidth()))
            return c;
    }
    return -1;
}

int MergedCellGrid::rowAt(int y) const
{
    for (int r = 0; r < m_rows; ++r) {
        const int top = rowY(r);
        const int height = shownHeight(r);
        // Folded rows have no height and cannot be hit; the last test favours pinned rows as
        // columnAt does for columns.
        if (height > 0 && y >= top && y < top + height && (r < m_fixedRows || y >= fixedHeight()))
            return r;
    }
    return -1;
}

// Finds the column whose right border is near x: a border at 100 answers for 97 to 103. The column
// left of the border is the one resized.
int MergedCellGrid::borderAt(int x) const
{
    for (int c = 0; c < m_columns; ++c) {
        const int right = columnX(c) + m_widths[c];
        // A border that has scrolled under the pinned columns is not visible and must not be
        // gripped.
        if (c >= m_fixedColumns && right < fixedWidth())
            continue;
        if (std::abs(x - right) <= kBorderGrip)
            return c;
    }
    return -1;
}

// Has to run after any change to sizes, folding or pinned counts. Content 500 wide in a view of
// 300 gives a range of 0 to 200. A page is what the scrolling part shows, without the pinned
// cells.
void MergedCellGrid::updateScrollBars()
{
    const QSize content = contentSize();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(std::max(1, view.width() - fixedWidth()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(std::max(1, view.height() - fixedHeight()));
    // Read after setRange, which may have pulled the value back into a shorter range. A followed
    // grid keeps the offset it was given.
    if (!m_followed)
        m_offsetX = horizontalScrollBar()->value();
    m_offsetY = verticalScrollBar()->value();
}

void MergedCellGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    // A wider viewport can shorten the scroll range and so move the offset, which the total grid
    // must then share.
    syncTotal();
}

// Qt calls this when a scroll bar moves. The deltas are not needed: the offsets are read from the
// bars and everything is repainted, since pinned cells must stay put while the others move.
void MergedCellGrid::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    if (!m_followed)
        m_offsetX = horizontalScrollBar()->value();
    m_offsetY = verticalScrollBar()->value();
    if (m_total)
        m_total->setFollowedOffset(m_offsetX);
    viewport()->update();
}

// ---- painting

void MergedCellGrid::paintCell(QPainter& painter, int row, int column, const QRect& rect, const QRect& clip) const
{
    // The clip stops a half-scrolled cell from painting over the pinned ones; save and restore
    // confine clip and pen to this cell.
    painter.save();
    painter.setClipRect(clip);
    const bool fixed = row < m_fixedRows || column < m_fixedColumns;
    painter.fillRect(rect, fixed ? palette().button() : palette().base());
    painter.setPen(palette().color(QPalette::Mid));
    // A one pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // it is shrunk to keep the frame inside the cell.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    QRect text = rect.adjusted(3, 1, -3, -1);
    if (column == 0 && m_nodes.contains(row)) {
        const QRect marker(rect.left() + 3, rect.center().y() - kMarker / 2, kMarker, kMarker);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawRect(marker);
        // The horizontal stroke alone reads as a minus for an open node; the vertical one below
        // turns it into a plus when collapsed.
        painter.drawLine(marker.left() + 2, marker.center().y(), marker.right() - 2, marker.center().y());
        if (m_collapsed.contains(row))
            painter.drawLine(marker.center().x(), marker.top() + 2, marker.center().x(), marker.bottom() - 2);
        // The text starts 15 pixels into the cell here: the marker's right edge is at 3 + 9 - 1 =
        // 11, plus 4.
        text.setLeft(marker.right() + 4);
    }
    // Pinned rows are centred as headings, except in a followed grid, whose cells keep the
    // alignment of their column.
    const Qt::Alignment alignment = row < m_fixedRows && !m_followed ? Qt::AlignCenter : columnAlignment(column);
    painter.setPen(palette().color(fixed ? QPalette::ButtonText : QPalette::Text));
    painter.drawText(text, static_cast<int>(alignment) | Qt::TextSingleLine, cell(row, column));
    painter.restore();
}

void MergedCellGrid::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().window());
    const QRect view = viewport()->rect();
    const int fw = fixedWidth();
    const int fh = fixedHeight();
    // The four areas: the scrolling cells, the fixed columns, the fixed rows, the corner.
    const struct {
        bool fixedRows;
        bool fixedColumns;
        QRect clip;
    } areas[] = {
        {false, false, QRect(QPoint(fw, fh), view.bottomRight())},
        {false, true, QRect(QPoint(0, fh), QPoint(fw - 1, view.bottom()))},
        {true, false, QRect(QPoint(fw, 0), QPoint(view.right(), fh - 1))},
        {true, true, QRect(0, 0, fw, fh)},
    };
    for (const auto& area : areas) {
        // Without pinned columns fw is 0, so the clips of the pinned column areas have no width
        // and are skipped; pinned rows work the same way.
        if (area.clip.isEmpty())
            continue;
        // Ensures a merge is painted once per area. The set starts anew for each area, because a
        // merge reaching across the pinned edge must be drawn on both sides, each under its own
        // clip.
        QSet<int> painted;
        const int firstRow = area.fixedRows ? 0 : m_fixedRows;
        const int lastRow = area.fixedRows ? m_fixedRows : m_rows;
        const int firstColumn = area.fixedColumns ? 0 : m_fixedColumns;
        const int lastColumn = area.fixedColumns ? m_fixedColumns : m_columns;
        for (int r = firstRow; r < lastRow; ++r) {
            if (shownHeight(r) == 0)
                continue;
            const int top = rowY(r);
            // Row tops never decrease within an area, so nothing further down can be visible.
            if (top > area.clip.bottom())
                break;
            if (top + shownHeight(r) < area.clip.top())
                continue;
            for (int c = firstColumn; c < lastColumn; ++c) {
                const int left = columnX(c);
                if (left > area.clip.right())
                    break;
                if (left + m_widths[c] < area.clip.left())
                    continue;
                const int merge = mergeAt(r, c);
                if (merge >= 0) {
                    if (painted.contains(merge))
                        continue;
                    painted.insert(merge);
                    // Drawn from its top left cell even if that cell has scrolled out, so the text
                    // keeps its place within the whole block.
                    const QRect span = m_merges[merge];
                    paintCell(painter, span.top(), span.left(), cellRect(span.top(), span.left()), area.clip);
                    continue;
                }
                paintCell(painter, r, c, QRect(left, top, m_widths[c], shownHeight(r)), area.clip);
            }
        }
    }
}

// ---- the mouse: node markers and column borders

void MergedCellGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !m_followed) {
        // Columns can be resized only from within the pinned rows; without any, fixedHeight is 0
        // and no border is gripped.
        const int border = at.y() < fixedHeight() ? borderAt(at.x()) : -1;
        if (border >= 0) {
            m_resizing = border;
            m_resizeStart = at.x();
            m_resizeWidth = m_widths[border];
            return;
        }
        const int row = rowAt(at.y());
        // A click anywhere in the head row's first column toggles the node, not just one on the
        // marker.
        if (row >= 0 && m_nodes.contains(row) && columnAt(at.x()) == 0) {
            if (m_collapsed.contains(row))
                expand(row);
            else
                collapse(row);
            return;
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void MergedCellGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_resizing >= 0) {
        // Reckoned from where the drag began, so passing the minimum loses nothing on the way
        // back. Starting at 200 with a width of 80, the mouse at 150 gives 30, and at 100 gives
        // -20, raised to kMinimumWidth.
        setColumnWidth(m_resizing, std::max(kMinimumWidth, m_resizeWidth + at.x() - m_resizeStart));
        return;
    }
    const bool onBorder = !m_followed && at.y() < fixedHeight() && borderAt(at.x()) >= 0;
    viewport()->setCursor(onBorder ? Qt::SplitHCursor : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(event);
}

void MergedCellGrid::mouseReleaseEvent(QMouseEvent* event)
{
    m_resizing = -1;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

// ---- the sheet file

bool MergedCellGrid::saveToXls(const QString& path) const
{
    // Checked before anything is written, so a grid beyond the sheet's limits does not touch the
    // file.
    if (m_rows > excel::XlsMaxRows || m_columns > excel::XlsMaxColumns)
        return false;
    try {
        // Writes texts and numbers only; folded rows are included, while merges and widths are not
        // passed on.
        excel::saveXlsWorkbook(path, QStringLiteral("Sheet1"), [this](excel::BiffWriter& writer) {
            for (int r = 0; r < m_rows; ++r)
                for (int c = 0; c < m_columns; ++c) {
                    const QString text = cell(r, c);
                    if (text.isEmpty())
                        continue;
                    // The flag is needed here, where cellNumber would not tell "0" from a word. A
                    // text such as "007" is written as the number 7.
                    bool number = false;
                    const double value = text.trimmed().toDouble(&number);
                    if (number)
                        writer.writeNumberAt(r, c, value);
                    else
                        writer.writeLabelAt(r, c, text);
                }
        });
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace kv

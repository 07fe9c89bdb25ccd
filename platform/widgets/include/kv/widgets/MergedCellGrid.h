#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>

namespace kv {

// A grid of texts held by the grid itself (no widget and no item per cell): fixed rows at the top and
// fixed columns at the left that stay while the rest scrolls, merged rectangles painted as one cell,
// collapsible row nodes headed by a row, an alignment per column (the fixed rows centred), column
// sums and a plain .xls file of every cell. A one-row total grid may follow its horizontal scrolling
// and column widths. Rows and columns count from 0; a cell is (row, column).
class MergedCellGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit MergedCellGrid(QWidget* parent = nullptr);
    MergedCellGrid(const QString& name, QWidget* parent);
    ~MergedCellGrid() override;

    // Size. Growing keeps the texts, shrinking drops those outside; both drop merges and nodes that
    // no longer fit.
    void setRowCount(int rows);
    int rowCount() const { return m_rows; }
    void setColumnCount(int columns);
    int columnCount() const { return m_columns; }
    void setFixedRows(int rows);
    int fixedRows() const { return m_fixedRows; }
    void setFixedColumns(int columns);
    int fixedColumns() const { return m_fixedColumns; }
    // Every text, merge and node goes; sizes, widths and alignments stay.
    void clear();
    void addRow(); // an empty row at the bottom
    // Empties count rows from row (their texts, the merges within them and the nodes they head) or
    // the texts of count columns from column; the sizes stay.
    void clearRows(int row, int count);
    void clearColumns(int column, int count);
    int allColumnCount() const { return m_columns; } // every column, shown or not

    QString cell(int row, int column) const; // empty outside the grid
    void setCell(int row, int column, const QString& text);

    void setColumnWidth(int column, int width);
    int columnWidth(int column) const;
    void setDefaultColumnWidth(int width);
    void setRowHeight(int row, int height);
    int rowHeight(int row) const;
    void setDefaultRowHeight(int height);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const; // left and vertically centred unless set

    // Merges: the rectangle from (row, column) of rowSpan rows and columnSpan columns shows the text of
    // its top-left cell. A merge that overlaps an earlier one replaces it.
    void mergeCells(int row, int column, int rowSpan, int columnSpan);
    void unmergeCells(int row, int column);
    // The merged rectangle that holds the cell (x column, y row), or the cell alone.
    QRect mergedRect(int row, int column) const;
    int mergeCount() const { return m_merges.size(); }

    // Nodes: headRow heads the rows after it up to lastRow; collapsing hides those rows. A node may
    // lie inside another: collapsing the outer one hides the inner one's rows too.
    void addNode(int headRow, int lastRow);
    bool isNode(int row) const { return m_nodes.contains(row); }
    int nodeCount() const { return m_nodes.size(); }
    void collapse(int headRow);
    void expand(int headRow);
    void collapseAll();
    void expandAll();
    bool isCollapsed(int headRow) const { return m_collapsed.contains(headRow); }
    bool isRowShown(int row) const; // not hidden by a collapsed node

    // The sum of the column's cells of rows first..last (every row, shown or not); blank and
    // non-numeric texts count 0.
    double columnSum(int column, int firstRow, int lastRow) const;
    static double cellNumber(const QString& text); // the text as a number; 0 when it is none

    // The total grid follows this grid's horizontal scrolling and column widths (and column count,
    // fixed columns and alignments); nullptr stops it.
    void setTotalGrid(MergedCellGrid* total);
    MergedCellGrid* totalGrid() const { return m_total.data(); }
    // A total grid that keeps its own column alignments instead of its leader's.
    void setOwnAlignments(bool own) { m_ownAlignments = own; }
    int horizontalOffset() const { return m_offsetX; } // pixels the scrolling columns are moved left
    // The first scrolling column shown right of the fixed columns; setting it scrolls there.
    int leftColumn() const;
    void setLeftColumn(int column);

    // Every cell's text into an .xls workbook of one sheet "Sheet1" (a number as a number; grid row r
    // is sheet row r + 1); false when the file cannot be written or the grid does not fit a sheet.
    bool saveToXls(const QString& path) const;

    // Geometry, in viewport coordinates: where the cell (or its merge) shows; an empty rectangle for a
    // hidden row.
    QRect cellRect(int row, int column) const;
    QSize contentSize() const;
    // A default column and row within the frame: a one-row total grid may be that low.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void columnResized(int column, int width);
    void nodeToggled(int headRow, bool collapsed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void resizeCells(int rows, int columns);
    void dropOutside();
    void updateScrollBars();
    void syncTotal();
    void setFollowedOffset(int offset);
    int columnX(int column) const; // left edge in viewport coordinates
    int rowY(int row) const;       // top edge in viewport coordinates
    int shownHeight(int row) const;
    int fixedWidth() const;
    int fixedHeight() const;
    int columnAt(int x) const;
    int rowAt(int y) const;
    int borderAt(int x) const; // the column whose right border is under x, or -1
    int mergeAt(int row, int column) const;
    void paintCell(QPainter& painter, int row, int column, const QRect& rect, const QRect& clip) const;

    int m_rows = 0;
    int m_columns = 0;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    int m_defaultWidth = 64;
    int m_defaultHeight = 22;
    QVector<QString> m_cells;
    QVector<int> m_widths;
    QVector<int> m_heights;
    QHash<int, Qt::Alignment> m_alignments;
    QVector<QRect> m_merges; // x column, y row
    QHash<qint64, int> m_mergeOf;
    QMap<int, int> m_nodes; // head row -> last row
    QSet<int> m_collapsed;
    QPointer<MergedCellGrid> m_total;
    bool m_followed = false; // a total grid: the leader sets the offset
    bool m_ownAlignments = false;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_resizing = -1;
    int m_resizeStart = 0;
    int m_resizeWidth = 0;
};

} // namespace kv

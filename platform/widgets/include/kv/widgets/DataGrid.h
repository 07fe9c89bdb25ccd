#pragma once

#include <functional>
#include <memory>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVector>

class QPagedPaintDevice;
class QStyleOptionViewItem;

namespace kv {

class DataSet;
class DataSetModel;
class GridHeader;

enum class FooterKind { None, Sum, Count, Average, Max, Min, Text };

// One footer cell of a column: a live aggregate of the visible rows, or a fixed text.
struct GridFooter {
    FooterKind kind = FooterKind::None;
    QString fieldName; // the field aggregated; empty = the column's own field
    QString format;    // display format of the number ("0.00", "数量：0"); empty = plain
    QString text;      // FooterKind::Text
};

// A column of the grid, bound to a field of the data set by name.
struct GridColumn {
    QString fieldName;
    QString title; // "|" separates title levels; empty = the field's display label
    int width = 80;
    bool visible = true;
    bool readOnly = false;
    bool checkBox = false; // shows and writes checkedValue / uncheckedValue
    QString checkedValue = QStringLiteral("1");
    QString uncheckedValue = QStringLiteral("0");
    Qt::Alignment alignment = {}; // {} = numbers right, the rest left
    QString displayFormat;        // numbers: overrides the field's format
    QVector<GridFooter> footers;  // one per footer line
    bool groupSum = false;        // grouped: the group's sum in its leading row
    QString groupFormat;          // "数量：0"
};

// How one cell is drawn, as a form's cell-params handler leaves it (row colours, a centred "*").
struct GridCellParams {
    QString text;      // what the cell shows; the handler may replace it
    QBrush background; // no brush: the grid's own
    QColor textColor;  // invalid: the grid's own
    QFont font;
    Qt::Alignment alignment;
};

// The data grid of the forms: a view over a DataSet through its item model. Columns come from the
// fields (captions and widths) or are given one by one; titles may have several levels; footers
// show live sums and counts of the visible rows; the current row and the data set's cursor follow
// each other; a title click and a double click are the form's events. Rows are read from the data
// set as they are painted, so a grid of 100,000 rows holds no per-row objects.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    DataGrid(const QString& name, QWidget* parent);
    ~DataGrid() override;

    void setDataSet(DataSet* dataSet); // nullptr detaches
    DataSet* dataSet() const;
    DataSetModel* dataModel() const;

    // Columns. With none given, every visible field of the data set is a column.
    int addColumn(const GridColumn& column);
    int addColumn(const QString& fieldName, const QString& title = QString(), int width = 80);
    void clearColumns();
    int columnCount() const;
    GridColumn column(int index) const;
    void setColumn(int index, const GridColumn& column);
    int columnOfField(const QString& fieldName) const; // -1 when no column shows it
    QString columnTitle(int index) const;              // as shown
    void setColumnTitle(int index, const QString& title);
    void setColumnVisible(int index, bool visible);
    void setColumnReadOnly(int index, bool readOnly);
    void setColumnCheckBox(int index, const QString& checkedValue = QStringLiteral("1"),
                           const QString& uncheckedValue = QStringLiteral("0"));
    void setFooter(int index, FooterKind kind, const QString& format = QString(), int line = 0);

    // The view column that shows a grid column, and back.
    int viewColumnOf(int index) const;
    int gridColumnAt(int viewColumn) const;

    // Behaviour
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    bool rowSelect() const;
    void setRowSelect(bool on); // whole rows
    bool multiSelect() const;
    void setMultiSelect(bool on);      // several rows with Ctrl and Shift
    QVector<int> selectedRows() const; // row numbers (0-based, data-set order), ascending
    void selectAllRows();
    void clearRowSelection();
    int footerRowCount() const; // 0 hides the footer
    void setFooterRowCount(int lines);
    bool rowIndicator() const;
    void setRowIndicator(bool on, int width = 30); // row numbers from 1 left of the rows
    bool titleButtons() const;
    void setTitleButtons(bool on);                                 // titles react to clicks
    void setSortMarker(const QString& fieldName, bool descending); // empty name clears it

    // What the footer shows (the texts painted), by grid column and footer line.
    QString footerText(int index, int line = 0) const;
    // What a cell shows, by row and grid column.
    QString cellText(int row, int index) const;
    int rowCount() const;
    int currentRow() const; // -1 without rows
    void setCurrentRow(int row);

    // The form's handler that sets a cell's colours, font, alignment or text before it is drawn
    // (row: data-set order; column: grid column). Group rows are not passed.
    using CellParamsHandler = std::function<void(int row, int column, GridCellParams& params)>;
    void setOnCellParams(CellParamsHandler handler);
    // The params the handler gives a cell (what it draws), for forms' tests.
    GridCellParams cellParams(int row, int index) const;

    // Print and preview: titles, every row and the footers.
    QString printTitle() const;
    void setPrintTitle(const QString& title);
    int print(QPagedPaintDevice* device) const; // pages printed
    void printPreview();                        // modal preview through the application's seam

    // Grouping by a column's field (empty: none). Groups follow the column's text in order; each
    // is led by a row naming the value and showing the group sums of the columns that have one.
    void setGroupField(const QString& fieldName);
    QString groupField() const;
    void setGroupSummary(int index, const QString& format);
    // Within each group, groups by a second field (empty: none); set before or after the first.
    void setSubGroupField(const QString& fieldName);
    // The group rows show the column's average rather than its sum.
    void setGroupAverage(int index, const QString& format);
    // Rows as shown (with the groups' leading rows) and their texts.
    int viewRowCount() const;
    bool isGroupRow(int viewRow) const;
    QString viewCellText(int viewRow, int index) const;

    // Refreshes titles, widths and footers after the data set changed its fields.
    void refreshColumns();

signals:
    void titleClick(int index, const QString& fieldName);
    void dblClick();
    void cellClick(int row, int index);
    // A key pressed in the grid, or in a cell's editor while it is being edited (Enter once the
    // editor has written the typed value to the cell and closed).
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    // The rows the live aggregates of the footers sum have changed (values, rows added or removed,
    // a new set of rows): the footers now show the new sums.
    void sumsChanged();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    class PressWatch;
    void pressedElsewhere(QObject* watched);
    friend class GridFooterBar;
    void applyColumns();
    void followCursor();
    void useModel(QAbstractItemModel* model);
    void applyGroupSummaries();
    void applyGroupSpans();
    void chooseGridLines();
    friend class GridDelegate;
    const GridColumn& columnAt(int index) const; // index in range
    void styleCell(const QModelIndex& index, int gridColumn, QStyleOptionViewItem& option) const;
    void toggleCheck(const QModelIndex& index);
    bool focusChangesColours() const;
    void updateFocusLook();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv

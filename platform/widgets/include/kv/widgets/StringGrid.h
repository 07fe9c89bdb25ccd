#pragma once

#include <QTableWidget>

namespace kv {

// A grid of texts addressed as (column, row), with leading fixed rows and columns that act as
// headings: shaded and never edited. Size and colour matrices are built on it.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    int colCount() const { return columnCount(); }
    void setColCount(int n) { setColumnCount(n); }

    QString cell(int col, int row) const;                // empty outside the grid or for a cell never set
    void setCell(int col, int row, const QString& text); // ignored outside the grid
    void clearCells();                                   // texts only; sizes stay

    int fixedRows() const;
    void setFixedRows(int n);
    int fixedCols() const;
    void setFixedCols(int n);
    bool isFixed(int col, int row) const;

    void setDefaultColWidth(int w);
    void setDefaultRowHeight(int h);
    void setColWidth(int col, int w) { setColumnWidth(col, w); }

    bool isEditable() const;
    void setEditable(bool on); // the non-fixed cells

signals:
    void cellEdited(int col, int row);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void styleCell(QTableWidgetItem* item);
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    bool m_editable = false;
    bool m_setting = false;
};

} // namespace kv

#pragma once

#include <functional>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>

class QKeyEvent;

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

    // Per cell, on top of the editable switch and the fixed cells: false keeps the editor shut.
    using CanEditCell = std::function<bool(int col, int row)>;
    void setCanEditCell(CanEditCell check) { m_canEdit = std::move(check); }
    bool canEditCell(int col, int row) const;
    // Asked with the editor's text before it is written: false keeps the editor open and the cell
    // as it was (the check shows its own message).
    using CellValidator = std::function<bool(int col, int row, const QString& text)>;
    void setCellValidator(CellValidator check) { m_validator = std::move(check); }
    // Sees each key pressed on the grid or in its editor first: false swallows the key.
    using KeyFilter = std::function<bool(QKeyEvent& event)>;
    void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }
    // Writes the open editor's text through the validator and closes it; false when refused (the
    // editor stays open). True without an open editor.
    bool submitEdit();
    // Closes the open editor without writing its text.
    void cancelEdit();
    bool isCellEditing() const { return state() == EditingState; }

signals:
    void cellEdited(int col, int row);
    // An editor's text written into its cell and different from what the cell held.
    void cellsChanged(int col, int row);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void styleCell(QTableWidgetItem* item);
    CanEditCell m_canEdit;
    CellValidator m_validator;
    KeyFilter m_keyFilter;
    QPersistentModelIndex m_editIndex;
    QPointer<QWidget> m_refused; // the editor whose text the validator refused last
    bool m_validating = false;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    bool m_editable = false;
    bool m_setting = false;
};

} // namespace kv

#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariant>

namespace kv {
class DataSet;
class StringGrid;
} // namespace kv

// The size/colour matrix of a document's lines: one row per product and colour, one column per
// size, each cell the quantity SL of that variant's line, a totals row and column ("合计"). Typing
// into a cell writes the lines at once: a new variant appends a line, a changed quantity updates
// it, an emptied cell deletes it. Lines are matched on their trimmed ProductID, SpProperty1 and
// SpProperty2 exactly. A snapshot of the lines taken when the matrix opens puts them back on
// cancel. The entry forms add their own checks and price their own lines through the hooks.
class TSizeMatrix {
public:
    struct Row {
        QString productId;
        QString colour;  // SpProperty1
        QString caption; // column 0
    };
    struct Column {
        QString size;    // SpProperty2
        QString caption; // row 0
    };
    // A data cell being checked or written; row and col count from 1 (the first colour and size).
    struct Cell {
        int row = 0;
        int col = 0;
        QString productId;
        QString colour;
        QString size;
        QString text;     // the entry, trimmed
        QString previous; // what the cell held before, trimmed
        int quantity() const { return text.toInt(); }
    };
    // A refusal text for the entry; empty accepts.
    using CellCheck = std::function<QString(TSizeMatrix& matrix, const Cell& cell)>;
    // Sets the prices and amounts of a line in edit whose SL was just set (isNew: just appended).
    using LinePricer = std::function<void(kv::DataSet& lines, const Cell& cell, bool isNew)>;

    TSizeMatrix(kv::StringGrid& grid, kv::DataSet& lines);
    ~TSizeMatrix();
    TSizeMatrix(const TSizeMatrix&) = delete;
    TSizeMatrix& operator=(const TSizeMatrix&) = delete;

    kv::StringGrid& grid() { return m_grid; }
    kv::DataSet& lines() { return m_lines; }

    // Negative whole numbers accepted in the cells (off by default).
    void setAllowNegative(bool on) { m_allowNegative = on; }
    // Cells typed into and lines written only while editing.
    void setEditing(bool on);
    bool isEditing() const { return m_editing; }
    void addCellCheck(CellCheck check) { m_checks.push_back(std::move(check)); }
    void setLinePricer(LinePricer pricer) { m_pricer = std::move(pricer); }
    // Enter writes the cell and moves on as Tab does; in the totals column of the last row it
    // calls this instead (the form moves the focus to its OK button).
    void setOnLastEnter(std::function<void()> handler) { m_onLastEnter = std::move(handler); }
    // The text before the reason when a cell cannot be written ("操作出错，请尝试重新输入！").
    void setWriteErrorText(const QString& text) { m_writeErrorText = text; }

    // Copies the lines (kept in memory, and written to snapshotPath, relative to the program
    // folder, for whoever reads it), remembers their highest SPXH, then builds the grid over the
    // rows and columns with the lines' quantities and the totals. The lines' filter is switched off.
    void open(const QList<Row>& rows, const QList<Column>& columns, const QString& snapshotPath);
    // The lines exactly as open() found them, pending changes included.
    void restoreSnapshot();
    bool hasSnapshot() const;
    int highestSpxh() const { return m_highestSpxh; } // of all lines when the matrix opened, 0 without

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int colCount() const { return static_cast<int>(m_columns.size()); }
    const QList<Row>& rows() const { return m_rows; }
    const QList<Column>& columns() const { return m_columns; }
    bool isTotals(int col, int row) const; // the totals row or column
    Cell cellAt(int col, int row) const;   // with the grid's text

    // Moves the lines to the variant's line (exact on each trimmed code); false when there is none.
    bool locateLine(const QString& productId, const QString& colour, const QString& size);
    // Another grid laid out like the matrix, filled from figures (SpProperty1, SpProperty2, SL and,
    // when the set has it, ProductID): each in its variant's cell; the totals only when there are rows.
    void showFigures(kv::StringGrid& grid, kv::DataSet& figures) const;
    // The figures of another grid laid out like this one: rows by colour (column 0), columns by
    // the caption in row 0; empty when the cell is outside it.
    static QString cellOf(kv::StringGrid& grid, const QString& colour, const QString& columnCaption);

    // The cell's entry checked: a whole number (or empty), then each hook; a refusal shows its text
    // in an error box and answers false.
    bool validate(int col, int row, const QString& text);
    // Writes a data cell's text into the lines (nothing when it equals what was written last).
    // A failure shows the write error text with its reason and answers false.
    bool writeCell(int col, int row);
    void recomputeTotals();

    // Two decimals, half away from zero.
    static double round2(double value);

private:
    int nextSpxh(const QString& productId);
    void layOut(kv::StringGrid& grid, bool totals) const;
    int rowOf(const QString& productId, const QString& colour, bool anyProduct) const;
    int colOf(const QString& size) const;
    void enterPressed();
    void writeLine(const Cell& cell);

    kv::StringGrid& m_grid;
    kv::DataSet& m_lines;
    QList<Row> m_rows;
    QList<Column> m_columns;
    QList<QStringList> m_shadow; // per data row, per size: the text written last
    std::vector<CellCheck> m_checks;
    LinePricer m_pricer;
    std::function<void()> m_onLastEnter;
    QString m_writeErrorText = QStringLiteral("操作出错，请尝试重新输入！");
    QMetaObject::Connection m_changed;
    struct Snapshot;
    std::unique_ptr<Snapshot> m_snapshot;
    int m_highestSpxh = 0;
    bool m_allowNegative = false;
    bool m_editing = false;
};

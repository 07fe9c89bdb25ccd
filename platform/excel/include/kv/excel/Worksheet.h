#pragma once

#include <map>
#include <optional>
#include <utility>

#include <QList>
#include <QString>
#include <QVariant>

#include "kv/excel/CellReference.h"

namespace kv::excel {

// Excel's constants for alignments and border line styles.
enum : int {
    xlGeneral = 1,
    xlCenter = -4108,
    xlLeft = -4131,
    xlRight = -4152,
    xlTop = -4160,
    xlBottom = -4107,
    xlContinuous = 1,
    xlLineStyleNone = -4142,
};

// Colours as Excel's automation takes them: 0xBBGGRR (0xFF0000 is blue, 65535 yellow).
using ExcelColor = int;

struct CellFont {
    QString name;    // empty: the workbook's default
    double size = 0; // 0: the default
    bool bold = false;
    ExcelColor color = 0;
    bool operator==(const CellFont&) const = default;
};

struct CellFormat {
    int horizontalAlignment = xlGeneral;
    int verticalAlignment = xlBottom;
    bool wrapText = false;
    int borderLineStyle = xlLineStyleNone; // all edges of the cell
    std::optional<ExcelColor> interiorColor;
    CellFont font;
    QString numberFormat = QStringLiteral("General"); // "@": text
    bool operator==(const CellFormat&) const = default;
};

struct Cell {
    QVariant value; // null: empty; a double, a QDateTime (a date) or a text
    CellFormat format;
};

class Worksheet;

// Cells of a sheet as the automation's Range and Cells give them: each setter applies to every
// cell of the area (on whole columns, to the columns' own format as well); getters read the first
// cell. A handle, valid while its sheet lives.
class Range {
public:
    Range(Worksheet* sheet, const CellArea& area) : m_sheet(sheet), m_area(area) {}

    const CellArea& area() const { return m_area; }
    Worksheet& worksheet() const { return *m_sheet; }

    // A text becomes a number unless the cell's number format is text ("@") or it is no number;
    // a QDate or QDateTime stays a date; an empty text or a null value empties the cell.
    void setValue(const QVariant& value);
    QVariant value() const;
    void clearContents();
    void select();
    // Merges the area into one cell; across: each row on its own.
    void merge(bool across = false);
    // Rows(area).Group: the area's rows one outline level deeper (at most 7), shown.
    void groupRows();

    void setHorizontalAlignment(int alignment);
    void setVerticalAlignment(int alignment);
    void setWrapText(bool on);
    void setBorderLineStyle(int style);
    void setInteriorColor(ExcelColor color);
    void setFontName(const QString& name);
    void setFontSize(double size);
    void setFontBold(bool bold);
    void setFontColor(ExcelColor color);
    void setNumberFormat(const QString& format); // NumberFormat and NumberFormatLocal alike
    void setColumnWidth(double width);           // of every column of the area

    CellFormat format() const;

private:
    template <typename F>
    void apply(F change);
    Worksheet* m_sheet;
    CellArea m_area;
};

// One sheet of a workbook in memory: cells by row and column (from 1), merged areas, column widths
// and formats, the selection.
class Worksheet {
public:
    explicit Worksheet(const QString& name = QStringLiteral("Sheet1")) : m_name(name) {}

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    Range cells(int row, int column) { return {this, {row, column, row, column}}; }
    Range range(const QString& reference) { return {this, parseCellArea(reference)}; }
    Range range(int row1, int column1, int row2, int column2) { return {this, cellArea(row1, column1, row2, column2)}; }
    Range columns(int column) { return range(columnLetters(column) + u':' + columnLetters(column)); }

    // A value as a file holds it (no conversion of texts); null empties the cell.
    void putValue(int row, int column, const QVariant& value);
    // Rows(row).Insert: the rows from row on move down by one, with their merges.
    void insertRow(int row);
    void setColumnWidth(int column, double width);
    double columnWidth(int column) const; // 8.43 unless set

    // What the sheet holds.
    QVariant value(int row, int column) const;
    QString text(int row, int column) const; // the value as text ("" for empty, "12" for 12.0, "2026-12-30")
    CellFormat format(int row, int column) const;
    const std::map<std::pair<int, int>, Cell>& cellMap() const { return m_cells; }
    const QList<CellArea>& merges() const { return m_merges; }
    std::optional<CellArea> mergeAreaOf(int row, int column) const;
    const std::map<int, double>& columnWidths() const { return m_widths; }
    const std::map<int, CellFormat>& columnFormats() const { return m_columnFormats; }
    int outlineLevel(int row) const; // 0: in no group
    const std::map<int, int>& rowOutlineLevels() const { return m_outline; }
    CellArea selection() const { return m_selection; }
    int lastRow() const;    // 0 for an empty sheet
    int lastColumn() const; // 0 for an empty sheet

private:
    friend class Range;
    Cell& cellAt(int row, int column);
    CellFormat defaultFormat(int column) const;
    QString m_name;
    std::map<std::pair<int, int>, Cell> m_cells; // (row, column)
    std::map<int, CellFormat> m_columnFormats;
    std::map<int, double> m_widths;
    QList<CellArea> m_merges;
    std::map<int, int> m_outline; // row -> outline level
    CellArea m_selection;
};

} // namespace kv::excel

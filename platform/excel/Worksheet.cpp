/*
 * Keeps a sheet as sparse maps of cells, column formats, widths and row outline levels, and lets a
 * Range read or change an area of them. Setting a value or format creates missing cells, except
 * over whole columns; looking one up creates none and falls back to the column's format or a
 * default. A cell copies its column's format when it is created, so later whole-column changes
 * have to update both.
 */
#include "kv/excel/Worksheet.h"

#include <algorithm>

#include <QDateTime>
#include <QLocale>

namespace kv::excel {

namespace {

constexpr double DefaultColumnWidth = 8.43;

bool isTextFormat(const CellFormat& f) { return f.numberFormat == u"@"; }

// What Excel keeps when a value is typed into a cell of this format.
QVariant storedValue(const QVariant& value, const CellFormat& format)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.typeId() == QMetaType::QDateTime)
        return value;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString text = value.toString();
        if (text.isEmpty())
            return {};
        // Under the text format "0012" stays as typed; under another it is stored as the number
        // 12. The C locale makes this independent of the user's settings.
        if (!isTextFormat(format)) {
            bool ok = false;
            const double number = QLocale::c().toDouble(text.trimmed(), &ok);
            if (ok)
                return number;
        }
        return text;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? QVariant(number) : QVariant(value.toString());
}

} // namespace

// Whole columns are handled without a cell per row: the change goes to the column format, which
// later cells start from, and to the cells already there. Another area gets a cell at each place,
// even an empty one, and these count in lastRow and lastColumn.
template <typename F>
void Range::apply(F change)
{
    Worksheet& s = *m_sheet;
    if (m_area.wholeColumns()) {
        for (int c = m_area.left; c <= m_area.right; ++c) {
            auto it = s.m_columnFormats.try_emplace(c).first;
            change(it->second);
        }
        for (auto& [place, cell] : s.m_cells)
            if (m_area.contains(place.first, place.second))
                change(cell.format);
        return;
    }
    for (int r = m_area.top; r <= m_area.bottom; ++r)
        for (int c = m_area.left; c <= m_area.right; ++c)
            change(s.cellAt(r, c).format);
}

// The cell's format decides how the value is stored, so the "@" number format must be set before
// the value; set afterwards, it doesn't bring back lost leading zeros. Whole-column areas are left
// as they are.
void Range::setValue(const QVariant& value)
{
    Worksheet& s = *m_sheet;
    for (int r = m_area.top; r <= m_area.bottom && !m_area.wholeColumns(); ++r)
        for (int c = m_area.left; c <= m_area.right; ++c) {
            Cell& cell = s.cellAt(r, c);
            cell.value = storedValue(value, cell.format);
        }
}

QVariant Range::value() const { return m_sheet->value(m_area.top, m_area.left); }

// The values go, but the cells and their formats stay, so lastRow doesn't shrink.
void Range::clearContents()
{
    for (auto& [place, cell] : m_sheet->m_cells)
        if (m_area.contains(place.first, place.second))
            cell.value = QVariant();
}

void Range::select() { m_sheet->m_selection = m_area; }

void Range::merge(bool across)
{
    QList<CellArea> parts;
    if (across)
        for (int r = m_area.top; r <= m_area.bottom; ++r)
            parts.append({r, m_area.left, r, m_area.right});
    else
        parts.append(m_area);
    auto& merges = m_sheet->m_merges;
    for (const CellArea& part : parts) {
        // A single cell is nothing to merge, and an earlier merge over it stays.
        if (part.rows() == 1 && part.columns() == 1)
            continue;
        // Merges that cross the new one are dropped first, so it overlaps none of them.
        merges.removeIf([&](const CellArea& m) { return m.intersects(part); });
        merges.append(part);
    }
}

void Range::setHorizontalAlignment(int alignment)
{
    apply([&](CellFormat& f) { f.horizontalAlignment = alignment; });
}
void Range::setVerticalAlignment(int alignment)
{
    apply([&](CellFormat& f) { f.verticalAlignment = alignment; });
}
void Range::setWrapText(bool on)
{
    apply([&](CellFormat& f) { f.wrapText = on; });
}
void Range::setBorderLineStyle(int style)
{
    apply([&](CellFormat& f) { f.borderLineStyle = style; });
}
void Range::setInteriorColor(ExcelColor color)
{
    apply([&](CellFormat& f) { f.interiorColor = color; });
}
void Range::setFontName(const QString& name)
{
    apply([&](CellFormat& f) { f.font.name = name; });
}
void Range::setFontSize(double size)
{
    apply([&](CellFormat& f) { f.font.size = size; });
}
void Range::setFontBold(bool bold)
{
    apply([&](CellFormat& f) { f.font.bold = bold; });
}
void Range::setFontColor(ExcelColor color)
{
    apply([&](CellFormat& f) { f.font.color = color; });
}
void Range::setNumberFormat(const QString& format)
{
    apply([&](CellFormat& f) { f.numberFormat = format; });
}

void Range::setColumnWidth(double width)
{
    for (int c = m_area.left; c <= m_area.right; ++c)
        m_sheet->setColumnWidth(c, width);
}

CellFormat Range::format() const { return m_sheet->format(m_area.top, m_area.left); }

Cell& Worksheet::cellAt(int row, int column)
{
    // The column's format is copied just once, on creation. References to cells stay valid while
    // others are added, but insertRow rebuilds the map and ends them.
    auto [it, added] = m_cells.try_emplace({row, column});
    if (added)
        it->second.format = defaultFormat(column);
    return it->second;
}

CellFormat Worksheet::defaultFormat(int column) const
{
    const auto it = m_columnFormats.find(column);
    return it == m_columnFormats.end() ? CellFormat() : it->second;
}

// Bypasses storedValue: the text "12" stays text here, where setValue may turn it into a number.
void Worksheet::putValue(int row, int column, const QVariant& value) { cellAt(row, column).value = value; }

void Range::groupRows()
{
    for (int row = m_area.top; row <= m_area.bottom; ++row) {
        int& level = m_sheet->m_outline[row];
        // Nested groups add up, to 7 at most: grouping rows 2 to 5, then 3 to 4, gives levels 1,
        // 2, 2, 1.
        level = std::min(level + 1, 7);
    }
}

int Worksheet::outlineLevel(int row) const
{
    const auto found = m_outline.find(row);
    return found == m_outline.end() ? 0 : found->second;
}

// Map keys can't be changed in place, so cells and outline levels are rebuilt, with places from
// row on moved down by one. The new row has no cells and level 0.
void Worksheet::insertRow(int row)
{
    std::map<std::pair<int, int>, Cell> moved;
    for (auto& [place, cell] : m_cells)
        moved.emplace(std::pair(place.first >= row ? place.first + 1 : place.first, place.second), std::move(cell));
    m_cells = std::move(moved);
    // For a merge of rows 2 to 4, inserting at 2 gives 3 to 5, at 3 gives 2 to 5, and at 5 changes
    // nothing.
    for (CellArea& m : m_merges) {
        if (m.top >= row) {
            ++m.top;
            ++m.bottom;
        } else if (m.bottom >= row) {
            ++m.bottom; // a merge across the inserted row grows
        }
    }
    std::map<int, int> outline;
    for (const auto& [r, level] : m_outline)
        outline.emplace(r >= row ? r + 1 : r, level);
    m_outline = std::move(outline);
}

void Worksheet::setColumnWidth(int column, double width) { m_widths[column] = width; }

double Worksheet::columnWidth(int column) const
{
    const auto it = m_widths.find(column);
    return it == m_widths.end() ? DefaultColumnWidth : it->second;
}

QVariant Worksheet::value(int row, int column) const
{
    const auto it = m_cells.find({row, column});
    return it == m_cells.end() ? QVariant() : it->second.value;
}

QString Worksheet::text(int row, int column) const
{
    const QVariant v = value(row, column);
    // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 reads 0.3.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime t = v.toDateTime();
        return t.toString(t.time().msecsSinceStartOfDay() == 0 ? u"yyyy-MM-dd" : u"yyyy-MM-dd hh:mm:ss");
    }
    return v.toString();
}

CellFormat Worksheet::format(int row, int column) const
{
    const auto it = m_cells.find({row, column});
    return it == m_cells.end() ? defaultFormat(column) : it->second.format;
}

std::optional<CellArea> Worksheet::mergeAreaOf(int row, int column) const
{
    for (const CellArea& m : m_merges)
        if (m.contains(row, column))
            return m;
    return std::nullopt;
}

// 0 for a sheet without cells; a cell that has a format but no value counts.
int Worksheet::lastRow() const
{
    int last = 0;
    for (const auto& [place, cell] : m_cells)
        last = std::max(last, place.first);
    return last;
}

int Worksheet::lastColumn() const
{
    int last = 0;
    for (const auto& [place, cell] : m_cells)
        last = std::max(last, place.second);
    return last;
}

} // namespace kv::excel

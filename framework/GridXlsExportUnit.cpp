#include "kv/framework/GridXlsExportUnit.h"

#include <charconv>

#include <QBitArray>
#include <QList>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/DesktopOpen.h"
#include "kv/excel/XlsFile.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

namespace {

// The width of a text in GBK bytes: one for ASCII, two for anything else.
int textWidth(const QString& text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() < 0x80 ? 1 : 2;
    return width;
}

// The length of a number's display text where it is its general form of 15 digits (Float and integer
// fields without a display format), without making the text.
int numberWidth(double v)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
    return error == std::errc() ? static_cast<int>(end - buffer) : 0;
}

} // namespace

void ExportGridToXls(kv::DataGrid& grid, const QString& path, const QString& header, const QString& sheetTitle,
                     const GridXlsLayout& layout)
{
    kv::DataSet* set = grid.dataSet();
    enum class Kind : std::uint8_t { Text, Number, Date };
    struct Column {
        QString title;
        int field = -1;
        Kind kind = Kind::Text;
        int width = 0;
        bool plainNumber = false; // its display text is the number's general form
        QList<quint32> texts;     // a text column's display texts as shared strings, NullText or EmptyText
        QList<double> numbers;    // a number column's values, read once
        QBitArray nulls;          // a number column's empty cells
    };
    QList<Column> columns;
    for (int i = 0; i < grid.columnCount(); ++i) {
        const kv::GridColumn column = grid.column(i);
        if (!column.visible)
            continue;
        Column c;
        c.title = grid.columnTitle(i);
        const kv::Field field = set && set->isActive() ? set->findField(column.fieldName) : kv::Field();
        if (field.isValid()) {
            c.field = field.index();
            c.kind = kv::isNumericType(field.type())           ? Kind::Number
                     : field.type() == kv::FieldType::DateTime ? Kind::Date
                                                               : Kind::Text;
            c.plainNumber = field.displayFormat().isEmpty()
                            && (field.type() == kv::FieldType::Float || field.type() == kv::FieldType::Int16
                                || field.type() == kv::FieldType::Int32);
        }
        columns.append(c);
    }
    if (columns.size() > kv::excel::XlsMaxColumns)
        throw kv::EInOutError(kv::excel::xlsTooManyColumnsText());
    const int rows = set && set->isActive() ? set->recordCount() : 0;
    // One pass over the cells: the widths, and the texts and numbers the sheets are written from.
    kv::excel::BiffStrings strings;
    constexpr quint32 NullText = 0xFFFFFFFF;
    constexpr quint32 EmptyText = 0xFFFFFFFE;
    for (Column& c : columns) {
        c.width = textWidth(c.title);
        if (c.field < 0)
            continue;
        if (c.kind == Kind::Number)
            c.nulls.resize(rows);
        if (c.kind == Kind::Text)
            c.texts.reserve(rows);
        if (c.kind == Kind::Number)
            c.numbers.reserve(rows);
        QString last; // the last text added, and its shared string
        quint32 lastIndex = 0;
        for (int r = 0; r < rows; ++r) {
            if (c.kind == Kind::Number) {
                const bool null = set->isNullAt(r, c.field);
                c.nulls.setBit(r, null);
                const double v = null ? 0 : set->valueAt(r, c.field).toDouble();
                c.numbers.append(v);
                c.width = qMax(c.width,
                               c.plainNumber ? (null ? 0 : numberWidth(v)) : textWidth(set->displayTextAt(r, c.field)));
                continue;
            }
            const QString text = set->displayTextAt(r, c.field);
            if (c.kind == Kind::Date) {
                c.width = qMax(c.width, textWidth(text));
                continue;
            }
            if (text.isEmpty()) {
                c.texts.append(set->isNullAt(r, c.field) ? NullText : EmptyText);
                continue;
            }
            // A text like the last one (codes and names come in runs) is the same shared string.
            if (text != last) {
                c.width = qMax(c.width, textWidth(text));
                last = text;
                lastIndex = strings.add(text.left(kv::excel::XlsMaxTextLength));
            }
            c.texts.append(lastIndex);
        }
    }
    // Each sheet has the header line and the titles over as many rows as fit; the rows that do not
    // go on into further sheets.
    constexpr int TitleRows = 2;
    constexpr int SheetRows = kv::excel::XlsMaxRows - TitleRows;
    const auto writeSheet = [&](kv::excel::BiffWriter& w, int first, int last) {
        if (!layout.pageFooter.isEmpty())
            kv::excel::writePageFooter(w, layout.pageFooter);
        for (int k = 0; k < columns.size(); ++k)
            kv::excel::writeColumnWidth(w, k, columns[k].width + 2);
        w.writeLabelAt(0, 0, header);
        if (layout.boldTitles)
            w.setCellFormat(kv::excel::XlsBoldFormat);
        for (int k = 0; k < columns.size(); ++k)
            w.writeLabelAt(1, k, columns[k].title);
        w.setCellFormat(kv::excel::XlsNormalFormat);
        for (int r = first; r < last; ++r) {
            const int row = r - first + TitleRows;
            for (int k = 0; k < columns.size(); ++k) {
                const Column& c = columns[k];
                if (c.field < 0 || (c.kind == Kind::Number && c.nulls.testBit(r))
                    || (c.kind == Kind::Date && set->isNullAt(r, c.field)))
                    continue;
                switch (c.kind) {
                case Kind::Number: w.writeNumberAt(row, k, c.numbers.at(r)); break;
                case Kind::Date: kv::excel::writeDateAt(w, row, k, set->valueAt(r, c.field).toDateTime()); break;
                case Kind::Text:
                    if (c.texts.at(r) == EmptyText)
                        w.writeBlankAt(row, k);
                    else if (c.texts.at(r) != NullText)
                        w.writeSharedLabelAt(row, k, c.texts.at(r));
                    break;
                }
            }
        }
    };
    QList<kv::excel::XlsSheetCells> sheets;
    for (int first = 0, n = 1; first < rows || n == 1; first += SheetRows, ++n) {
        const int last = std::min(rows, first + SheetRows);
        sheets.append({kv::excel::continuedSheetName(sheetTitle, n),
                       [&writeSheet, first, last](kv::excel::BiffWriter& w) { writeSheet(w, first, last); }});
    }
    kv::excel::saveXlsWorkbook(path, sheets, strings);
    kv::excel::openWithDesktop(path);
}

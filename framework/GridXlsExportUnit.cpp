#include "kv/framework/GridXlsExportUnit.h"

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
        }
        columns.append(c);
    }
    if (columns.size() > kv::excel::XlsMaxColumns)
        throw kv::EInOutError(kv::excel::xlsTooManyColumnsText());
    const int rows = set && set->isActive() ? set->recordCount() : 0;
    for (Column& c : columns) {
        c.width = textWidth(c.title);
        for (int r = 0; r < rows && c.field >= 0; ++r)
            c.width = qMax(c.width, textWidth(set->displayTextAt(r, c.field)));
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
                if (c.field < 0 || set->isNullAt(r, c.field))
                    continue;
                switch (c.kind) {
                case Kind::Number: w.writeNumberAt(row, k, set->valueAt(r, c.field).toDouble()); break;
                case Kind::Date: kv::excel::writeDateAt(w, row, k, set->valueAt(r, c.field).toDateTime()); break;
                case Kind::Text: w.writeLabelAt(row, k, set->displayTextAt(r, c.field)); break;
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
    kv::excel::saveXlsWorkbook(path, sheets);
    kv::excel::openWithDesktop(path);
}

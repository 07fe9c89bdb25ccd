#include "kv/framework/GridXlsExportUnit.h"

#include <QList>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/DesktopOpen.h"
#include "kv/excel/XlsFile.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/widgets/DataGrid.h"

void ExportGridToXls(kv::DataGrid& grid, const QString& path, const QString& header, const QString& sheetTitle,
                     const GridXlsLayout& layout)
{
    kv::DataSet* set = grid.dataSet();
    struct Column {
        QString title;
        int field = -1;
        bool number = false;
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
            c.number = kv::isNumericType(field.type());
        }
        columns.append(c);
    }
    const auto widen = [](Column& c, const QString& text) {
        c.width = qMax(c.width, static_cast<int>(kv::toGbk(text).size()));
    };
    kv::excel::saveXlsWorkbook(path, sheetTitle, [&](kv::excel::BiffWriter& w) {
        const int rows = set && set->isActive() ? set->recordCount() : 0;
        for (Column& c : columns) {
            widen(c, c.title);
            for (int r = 0; r < rows && c.field >= 0; ++r)
                widen(c, set->displayTextAt(r, c.field));
        }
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
        for (int r = 0; r < rows; ++r) {
            for (int k = 0; k < columns.size(); ++k) {
                const Column& c = columns[k];
                if (c.field < 0 || set->isNullAt(r, c.field))
                    continue;
                if (c.number)
                    w.writeNumberAt(r + 2, k, set->valueAt(r, c.field).toDouble());
                else
                    w.writeLabelAt(r + 2, k, set->displayTextAt(r, c.field));
            }
        }
    });
    kv::excel::openWithDesktop(path);
}

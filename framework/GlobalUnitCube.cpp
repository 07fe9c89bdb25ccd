// GlobalUnit: the cube's view written as a sheet file and finished in the Excel stand-in.
#include <cmath>
#include <memory>

#include <QFile>

#include "kv/excel/BiffWriter.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/bar.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ProgressBar.h"

#include "CubeView_p.h"
#include "SheetFile_p.h"

namespace {

// Row headings and the values of the view's cells from file row `firstRow` (0-based) on.
void writeCubeFile(const QString& path, kv::Cube& cube, int firstRow, int firstColumn, int rowHeadings,
                   kv::ProgressBar& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw kv::EInOutError(QStringLiteral("无法创建文件 %1：%2").arg(path, file.errorString()));
    kv::excel::BiffWriter xls(file);
    xls.writeBof();
    // Writer positions count from 0, unlike the sheet cells formatted later. t counts written
    // rows, not cube rows, so rows that nextRow skips leave no gap.
    int t = firstRow;
    for (int r = 0; r < cube.rowCount(); r = cube.nextRow(r)) {
        // Headings count from 1, so with firstColumn 1 heading 1 lands in writer column 0.
        for (int k = 1; k <= cube.rowHeadingDepth(r); ++k)
            xls.writeLabelAt(t, firstColumn + k - 2, cube.rowHeading(r, k));
        // Values start right of all rowHeadings columns, even when this row has fewer headings:
        // firstColumn 1 and rowHeadings 2 give 2, the third sheet column.
        int u = firstColumn + rowHeadings - 1;
        for (int c = 0; c < cube.columnCount(); c = cube.nextColumn(c)) {
            const double value = cube.cellValue(r, c);
            // A value within 0.001 of zero leaves its cell empty, but u still advances so that
            // later values stay in their own columns.
            if (std::abs(value) > 0.001)
                xls.writeNumberAt(t, u, RoundToDigits(2, value));
            ++u;
        }
        ++t;
        try {
            progress.stepBy(1);
        } catch (const std::exception&) {
            // the progress is only shown
        }
    }
    xls.writeEof();
    file.close();
}

} // namespace

// Writes the plain cells to a file first, then opens it in Excel to add the headings and lines
// around them. headingRow and firstColumn count from 1, and lines must be fewer than headingRow,
// or they overwrite the headings.
void ExportCubeToExcel(kv::Cube& cube, const QString& saveFilter, const QString& title, int headingRow, int firstColumn,
                       const QStringList& lines)
{
    if (cube.columnCount() > 256) {
        kv::showMessage(QStringLiteral("列数太多已超出256极限数，不能导出！"));
        return;
    }
    const int x = headingRow;
    const int y = firstColumn;
    const int levels = cubeColumnHeadingDepth(cube);
    // The sheet file holds one sheet: a view whose rows do not fit it is refused before the dialog.
    int viewRows = 0;
    for (int r = 0; r < cube.rowCount(); r = cube.nextRow(r))
        ++viewRows;
    // The sum is the last sheet row used: headingRow 3, two levels and 10 rows put headings in 3
    // and 4, values in 5 to 14, and 3 + 2 - 1 + 10 = 14.
    if (x + levels - 1 + viewRows > kv::excel::XlsMaxRows) {
        kv::showMessage(kv::excel::xlsTooManyRowsText());
        return;
    }
    const QString path = chooseSheetFile(saveFilter);
    if (path.isEmpty())
        return;
    auto bar = std::make_unique<Tbarform>();
    bar->ProgressBar1->setRange(0, cube.rowCount());
    bar->ProgressBar1->setPosition(0);

    const int rowHeadings = cubeRowHeadingDepth(cube);
    writeCubeFile(path, cube, x + levels - 1, y, rowHeadings, *bar->ProgressBar1);

    kv::excel::ExcelApplication excel;
    try {
        excel.setCaption(title);
        kv::excel::Worksheet& sheet = excel.openWorkbook(path).worksheet(1);
        walkCubeColumnHeadings(cube, levels, [&](const CubeHeadingCell& h) {
            if (h.written)
                FormatExcelCell(sheet, x + h.level - 1, y + rowHeadings + h.column, h.text);
        });
        const kv::CubeFieldList rows = cube.rowFields();
        for (int i = 0; i < rows.count(); ++i)
            FormatExcelCell(sheet, x + levels - 1, y + rows.field(i)->position(), rows.field(i)->caption());
        for (int i = 1; i <= lines.size(); ++i) {
            FormatExcelRange(excel, sheet, i, 1, i, cube.columnCount() + rowHeadings, lines[i - 1]);
            sheet.cells(i, 1).setHorizontalAlignment(kv::excel::xlLeft);
        }
        excel.setDisplayAlerts(false);
        excel.activeWorkbook().save();
        bar.reset();
    } catch (...) {
        // Excel is shown on failure too, so a half-finished workbook does not stay behind in a
        // hidden instance.
        excel.setVisible(true);
        throw;
    }
    excel.setVisible(true);
}

// GlobalUnit: sheet files written record by record and finished in the Excel stand-in.
#include <memory>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QWidget>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/bar.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/MasterDetailGrid.h"
#include "kv/widgets/ProgressBar.h"

#include "ControlsOff_p.h"
#include "SheetFile_p.h"

using kv::excel::xlCenter;

namespace {

// A column whose caption begins with this text is a size column; ExportGridEhToExcel puts all of
// them under one merged heading.
const QString SizeCaption = QStringLiteral("尺码");

bool isBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= u' '; }

// The heading look of the sheet routines.
void headingLook(kv::excel::Range range)
{
    range.setHorizontalAlignment(xlCenter);
    range.setVerticalAlignment(xlCenter);
    range.setWrapText(true);
    range.setBorderLineStyle(kv::excel::xlContinuous);
    // Colours hold red in the lowest byte and blue in the highest, as excelColor builds them:
    // 12632256 is 0xC0C0C0, an even grey, and 0xFF0000 below is blue.
    range.setInteriorColor(12632256);
    range.setFontName(QStringLiteral("隶书"));
    range.setFontColor(0xFF0000);
}

// Writes the records of the visible columns into the sheet file path.
// The cell as the grid shows it: a number in its column's display format ("0.00": two decimals).
QString displayText(const kv::Field& field, const kv::GridColumn& column)
{
    const bool number = kv::isIntegerType(field.type()) || field.type() == kv::FieldType::Float
                        || field.type() == kv::FieldType::Currency || field.type() == kv::FieldType::Decimal;
    if (!number || field.isNull() || column.displayFormat.isEmpty())
        return field.asString();
    // The decimals are the characters after the point: "0.00" has 4 characters and its point at
    // index 1, so 4 - 1 - 1 = 2. A format without a point gives none.
    const int point = int(column.displayFormat.indexOf(QLatin1Char('.')));
    const int decimals = point < 0 ? 0 : int(column.displayFormat.size()) - point - 1;
    return QString::number(field.asFloat(), 'f', decimals);
}

// Writes one row per record and one cell per visible column, without headings; ExportGridEhToExcel
// inserts those rows above afterwards. With displayTexts every cell is text and zerosAsNumbers has
// no effect.
void writeGridFile(const QString& path, kv::DataSet& set, kv::DataGrid& grid, const QList<int>& visible,
                   kv::ProgressBar& progress, bool displayTexts, bool zerosAsNumbers)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw kv::EInOutError(QStringLiteral("无法创建文件 %1：%2").arg(path, file.errorString()));
    kv::excel::BiffWriter xls(file);
    // The write calls below carry no position, so the writer relies on this width to know where a
    // row ends. Each record must therefore write exactly one cell per visible column.
    xls.setRowWidth(int(visible.size()));
    xls.writeBof();
    // The walk moves the data set's own cursor, so its place is kept here and restored after the
    // last record if it is still valid.
    const kv::Bookmark mark = set.bookmark();
    set.first();
    for (int n = set.recordCount(); n > 0; --n) {
        for (int index : visible) {
            const kv::Field field = set.fieldByName(grid.column(index).fieldName);
            if (displayTexts) {
                xls.writeText(displayText(field, grid.column(index)));
            } else if (kv::isIntegerType(field.type())) {
                // A null, or a zero when zerosAsNumbers is off, is written as an empty text.
                // Leaving the write out would shift the rest of the row.
                const int v = field.asInteger();
                (v != 0 || zerosAsNumbers) && !field.isNull() ? xls.writeInteger(v) : xls.writeText(QString());
            } else if (field.type() == kv::FieldType::Float || field.type() == kv::FieldType::Currency
                       || field.type() == kv::FieldType::Decimal) {
                const double v = field.asFloat();
                (v != 0.0 || zerosAsNumbers) && !field.isNull() ? xls.writeFloat(v) : xls.writeText(QString());
            } else {
                xls.writeText(field.asString());
            }
        }
        progress.stepBy(1);
        set.next();
    }
    xls.writeEof();
    if (mark.valid && set.bookmarkValid(mark))
        set.gotoBookmark(mark);
    file.close();
}

// The grid's sum for a column's first footer; nullopt when it has none.
std::optional<double> footerSum(kv::DataSet& set, const kv::GridColumn& column)
{
    // Only the first footer counts, and one without a field name of its own sums the column's
    // field.
    if (column.footers.isEmpty() || column.footers.first().kind != kv::FooterKind::Sum)
        return std::nullopt;
    const QString field =
        column.footers.first().fieldName.isEmpty() ? column.fieldName : column.footers.first().fieldName;
    return set.sum(field);
}

} // namespace

// Splits a caption at bars and blanks: "A|B C" gives A, B and C, while "A||B" keeps an empty part
// in the middle. An empty caption gives an empty list.
QStringList GridCaptionParts(const QString& caption)
{
    const QString text = caption.trimmed();
    QStringList parts;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString part;
        if (text[i] == u'"') {
            // A quoted part: doubled quotes stand for one, the closing quote ends it.
            ++i;
            // Inside quotes, bars and blanks are ordinary text. A quote that is never closed takes
            // the rest of the caption.
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        part += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                part += text[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < n && text[i].unicode() > u' ' && text[i] != u'|')
                ++i;
            part = text.mid(start, i - start);
        }
        parts.append(part);
        skipBlanks();
        if (i < n && text[i] == u'|') {
            // A bar at the very end still promises a part: "A|" gives A and an empty one, which
            // the loop would not add because it ends here.
            if (i + 1 == n)
                parts.append(QString());
            ++i;
            skipBlanks();
        }
    }
    return parts;
}

void FormatExcelCell(kv::excel::Worksheet& sheet, int row, int column, const QString& text)
{
    kv::excel::Range cell = sheet.cells(row, column);
    cell.setValue(text);
    cell.select();
    headingLook(cell);
}

// Makes the range one merged heading. Its old contents are cleared first, and the text goes into
// the top left cell, the one a merged range shows.
void FormatExcelRange(kv::excel::ExcelApplication& excel, kv::excel::Worksheet& sheet, int row1, int column1, int row2,
                      int column2, const QString& text)
{
    Q_UNUSED(excel);
    kv::excel::Range range = sheet.range(row1, column1, row2, column2);
    range.select();
    range.clearContents();
    range.merge();
    headingLook(range);
    sheet.cells(row1, column1).setValue(text);
}

// Rounds halves away from zero on the decimal text, not on the binary value. 2.675 at two digits
// has a third decimal of 5, so 67 becomes 68 and the result is 2.68, although the stored double
// lies just below 2.675.
double RoundToDigits(int digits, double value)
{
    if (value == 0)
        return 0;
    const QString s = QString::number(value, 'g', 15);
    const qsizetype point = s.indexOf(u'.');
    if (point < 0)
        return s.toDouble();
    QString whole = s.left(point);
    const QString fraction = s.mid(point + 1);
    if (fraction.size() <= digits)
        return s.toDouble();
    if (fraction[digits] < u'5')
        return (whole + u'.' + fraction.left(digits)).toDouble();
    QString kept = QString::number(fraction.left(digits).toLongLong() + 1);
    // The carry outgrew the kept digits: 1.999 makes 99 + 1 = 100, so "00" stays and the whole
    // part becomes 2. The sign is set aside because "-0" read as a number loses it, and -0.999 has
    // to give -1.
    if (kept.size() > digits) {
        kept = kept.right(digits);
        const bool negative = whole.startsWith(u'-');
        const qint64 units = (negative ? whole.mid(1) : whole).toLongLong() + 1;
        whole = (negative ? QStringLiteral("-") : QString()) + QString::number(units);
    }
    // The number conversion drops leading zeros: for 1.005 the digits "00" become 1 and must be
    // padded to "01" to give 1.01 and not 1.1.
    return (whole + u'.' + kept.rightJustified(digits, u'0')).toDouble();
}

const QString ExcelSaveFilter = QStringLiteral("Excel 文件 (*.xls)");

// Returns an empty path both when the dialog is cancelled and when the old file cannot be removed;
// callers stop on either. An existing file is deleted right here, so checks that may refuse the
// export belong before this call.
QString chooseSheetFile(const QString& filter)
{
    QString path = kv::saveFileDialog(QString(), QString(), filter);
    if (path.isEmpty())
        return {};
    // The workbook is saved into the file named: an .xls one unless the name says otherwise.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xls");
    // The suffix is settled by now, so the file tested and removed is the one that will be
    // written.
    if (QFile::exists(path) && !QFile::remove(path)) {
        kv::messageDlg(QStringLiteral("文件被占用，操作终止！"), kv::MessageKind::Warning);
        return {};
    }
    return path;
}

// Writes the records to a file, then opens it in Excel for headings, lines and a totals row. An
// empty data set returns without a message. As lines fill the sheet from row 1, they must be fewer
// than headingRow to leave the headings intact.
void ExportGridEhToExcel(kv::DataSet& dataSet, kv::DataGrid& grid, const QString& saveFilter, const QString& title,
                         int headingRow, int firstColumn, const QStringList& lines, bool displayTexts,
                         bool zerosAsNumbers)
{
    if (dataSet.recordCount() <= 0)
        return;
    QList<int> visible;
    for (int i = 0; i < grid.columnCount(); ++i)
        if (grid.column(i).visible)
            visible.append(i);
    // The sheet file holds one sheet: what does not fit it is refused before anything is written.
    if (dataSet.recordCount() > kv::excel::XlsMaxRows || visible.size() > kv::excel::XlsMaxColumns) {
        kv::showMessage(dataSet.recordCount() > kv::excel::XlsMaxRows ? kv::excel::xlsTooManyRowsText()
                                                                      : kv::excel::xlsTooManyColumnsText());
        return;
    }
    const QString path = chooseSheetFile(saveFilter);
    if (path.isEmpty())
        return;
    const int columns = int(visible.size());
    auto bar = std::make_unique<Tbarform>();
    // writeGridFile takes one step per record; the extra one is for the headings.
    bar->ProgressBar1->setRange(0, dataSet.recordCount() + 1);
    bar->ProgressBar1->setPosition(0);

    // The first visible size column sets the number of heading rows for the whole grid: a size
    // caption with two parts gives 2. Without a size column there is one row.
    qsizetype depth = 1;
    for (int index : visible)
        if (grid.columnTitle(index).trimmed().startsWith(SizeCaption)) {
            depth = GridCaptionParts(grid.columnTitle(index)).size();
            break;
        }
    const int levels = int(depth);

    // Taken before writeGridFile starts moving the cursor, and restored on both ways out of the
    // Excel part.
    ControlsOff controls(dataSet);
    writeGridFile(path, dataSet, grid, visible, *bar->ProgressBar1, displayTexts, zerosAsNumbers);

    kv::excel::ExcelApplication excel;
    try {
        const int x = headingRow;
        const int y = firstColumn;
        excel.setCaption(title);
        kv::excel::Workbook& book = excel.openWorkbook(path);
        book.activate(1);
        kv::excel::Worksheet& sheet = book.worksheet(1);
        // The file's first record is in row 1 and is pushed down to row x + levels. With x 3 and
        // two levels, four rows are inserted, headings take rows 3 and 4, and records start in row
        // 5.
        for (int n = x + levels - 1; n > 0; --n)
            sheet.insertRow(1);
        int sizeFirst = -1;
        int sizeCount = 0;
        for (int v = 0; v < columns; ++v) {
            const int c = v + y;
            const kv::GridColumn column = grid.column(visible[v]);
            sheet.columns(c).setColumnWidth(column.width / 7.0);
            const QString caption = grid.columnTitle(visible[v]).trimmed();
            if (caption.startsWith(SizeCaption)) {
                if (sizeFirst < 0)
                    sizeFirst = v;
                ++sizeCount;
                const QStringList parts = GridCaptionParts(caption);
                // Part 0 is the shared size caption, so row x is left for the merged heading
                // below. A caption with fewer parts than the first one gets empty cells, since
                // value() returns an empty string past the end.
                for (int i = 1; i < levels; ++i)
                    FormatExcelCell(sheet, x + i, c, parts.value(i));
            } else {
                // Other columns have a single caption, merged down over all heading rows.
                FormatExcelRange(excel, sheet, x, c, x + levels - 1, c, caption);
            }
        }
        for (int i = 1; i <= lines.size(); ++i) {
            FormatExcelRange(excel, sheet, i, 1, i, columns, lines[i - 1]);
            // FormatExcelRange centres its text, so the left alignment has to come after it.
            sheet.cells(i, 1).setHorizontalAlignment(kv::excel::xlLeft);
        }
        // One merge spans sizeCount columns from the first size column, so the size columns must
        // stand side by side; a different column between them would have its heading cleared.
        if (sizeCount > 0)
            FormatExcelRange(excel, sheet, x, sizeFirst + y, x, sizeFirst + y + sizeCount - 1, SizeCaption);
        bar->ProgressBar1->stepBy(1);

        // The row just below the last record: 10 records with x 3 and two levels fill rows 5 to
        // 14, and 10 + 3 + 2 = 15.
        const int totals = dataSet.recordCount() + x + levels;
        for (int v = 0; v < columns; ++v) {
            try {
                kv::excel::Range cell = sheet.cells(totals, v + y);
                // Frame and fill come before the sum is asked for, so the totals row looks
                // complete even where a sum fails, is zero or does not exist.
                cell.setBorderLineStyle(kv::excel::xlContinuous);
                cell.setInteriorColor(65535);
                const std::optional<double> sum = footerSum(dataSet, grid.column(visible[v]));
                if (sum && *sum != 0)
                    cell.setValue(QString::number(*sum, 'g', 15));
            } catch (const std::exception&) {
                // one column's sum that cannot be had leaves its cell empty
            }
        }
        // With alerts off, saving back into the opened file raises no prompt.
        excel.setDisplayAlerts(false);
        excel.activeWorkbook().save();
        bar.reset();
    } catch (...) {
        // Excel is made visible before the error goes on, so the unfinished workbook is not left
        // in a hidden instance.
        excel.setVisible(true);
        controls.restore();
        throw;
    }
    excel.setVisible(true);
    controls.restore();
}

namespace {

// The look of one kind of written cell: centred both ways, unwrapped, framed, its fill and font.
struct CellLook {
    kv::excel::ExcelColor fill = 0;
    QString fontName;
    double fontSize = 0;
    kv::excel::ExcelColor fontColor = 0;
};

// Pure red gives 255 and pure blue 255 << 16 = 16711680.
kv::excel::ExcelColor excelColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

CellLook lookOf(const QWidget& widget, QPalette::ColorRole fill, QPalette::ColorRole text)
{
    const QFont& font = widget.font();
    // The values follow the field order of CellLook. A font sized in pixels reports a point size
    // of -1, and 9 is used then.
    return {excelColor(widget.palette().color(fill)), font.family(), font.pointSizeF() > 0 ? font.pointSizeF() : 9,
            excelColor(widget.palette().color(text))};
}

void writeLooked(kv::excel::Worksheet& sheet, int row, int column, const QString& text, const CellLook& look)
{
    kv::excel::Range cell = sheet.cells(row, column);
    // The text format must be set before the value; otherwise Excel would read "007" as the number
    // 7.
    cell.setNumberFormat(QStringLiteral("@"));
    cell.setValue(text);
    cell.setHorizontalAlignment(xlCenter);
    cell.setVerticalAlignment(xlCenter);
    cell.setWrapText(false);
    cell.setBorderLineStyle(kv::excel::xlContinuous);
    cell.setInteriorColor(look.fill);
    cell.setFontName(look.fontName);
    cell.setFontSize(look.fontSize);
    cell.setFontColor(look.fontColor);
}

} // namespace

// Builds the workbook directly in Excel, cell by cell, with no intermediate file. Without an
// active master data set it returns before the dialog; a missing detail data set just leaves out
// the detail blocks.
void ExportMasterDetailToExcel(kv::MasterDetailGrid& grid, const QString& saveFilter,
                               const QStringList& withheldDetailFields)
{
    kv::DataSet* master = grid.masterDataSet();
    kv::DataSet* detail = grid.detailDataSet();
    if (!master || !master->isActive())
        return;
    const QString path = chooseSheetFile(saveFilter);
    if (path.isEmpty())
        return;
    kv::DataGrid& tickets = *grid.master();
    kv::DataGrid& lines = *grid.detail();
    const CellLook titles = lookOf(tickets, QPalette::Button, QPalette::ButtonText);
    const CellLook values = lookOf(tickets, QPalette::Base, QPalette::Text);
    const CellLook totals = lookOf(tickets, QPalette::AlternateBase, QPalette::Text);
    QList<int> lineColumns;
    // Keeps the indexes of the detail columns that may be exported; field names are compared
    // without regard to case.
    for (int i = 0; i < lines.columnCount(); ++i)
        if (!withheldDetailFields.contains(lines.column(i).fieldName, Qt::CaseInsensitive))
            lineColumns.append(i);

    kv::excel::ExcelApplication excel;
    try {
        kv::excel::Worksheet& sheet = excel.addWorkbook().worksheet(1);
        // The bar lives inside the try block, so an error destroys it before the handler shows
        // Excel.
        auto bar = std::make_unique<Tbarform>();
        bar->ProgressBar1->setRange(0, master->recordCount() + 1);
        bar->ProgressBar1->setPosition(0);
        for (int c = 0; c < tickets.columnCount(); ++c)
            writeLooked(sheet, 1, c + 1, tickets.columnTitle(c), titles);
        // Cells are read by row number, so this routine moves no cursor itself and needs no
        // bookmark. A field the data set lacks gives an empty text.
        const auto text = [](kv::DataSet& set, int row, const QString& field) {
            const kv::Field f = set.findField(field);
            return f.isValid() ? set.displayTextAt(row, f.index()) : QString();
        };
        int row = 2;
        for (int t = 0, n = master->recordCount(); t < n; ++t) {
            for (int c = 0; c < tickets.columnCount(); ++c)
                writeLooked(sheet, row, c + 1, text(*master, t, tickets.column(c).fieldName), values);
            ++row;
            const QVector<int> children = detail ? grid.childRows(t) : QVector<int>();
            if (!children.isEmpty()) {
                // Each block of detail lines repeats its titles and starts in column 2, leaving
                // column 1 free to set it off from the master rows.
                const int first = row;
                for (int c = 0; c < lineColumns.size(); ++c)
                    writeLooked(sheet, row, c + 2, lines.columnTitle(lineColumns.at(c)), titles);
                ++row;
                for (int child : children) {
                    for (int c = 0; c < lineColumns.size(); ++c)
                        writeLooked(sheet, row, c + 2, text(*detail, child, lines.column(lineColumns.at(c)).fieldName),
                                    values);
                    ++row;
                }
                // The group covers the titles and all lines but not the master row: a master in
                // row 2 with three lines has titles in 3, lines in 4 to 6, and groups rows 3 to 6.
                sheet.range(first, 1, row - 1, 1).groupRows();
            }
            bar->ProgressBar1->stepBy(1);
        }
        for (int c = 0; c < tickets.columnCount(); ++c) {
            const kv::GridColumn column = tickets.column(c);
            // row is now the first free one after the last block. Columns without a footer get no
            // cell at all, not even a frame.
            if (!column.footers.isEmpty() && column.footers.first().kind != kv::FooterKind::None)
                writeLooked(sheet, row, c + 1, tickets.footerText(c), totals);
        }
        bar.reset();
        excel.setDisplayAlerts(false);
        // The workbook is new and has no file yet, hence saveAs; chooseSheetFile has already
        // removed an older file of that name.
        excel.activeWorkbook().saveAs(path);
    } catch (...) {
        excel.setVisible(true);
        throw;
    }
    excel.setVisible(true);
}

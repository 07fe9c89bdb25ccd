#pragma once

#include <functional>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace kv::excel {

class BiffStrings;
class BiffWriter;

// One sheet of a workbook: its name (at most 31 characters are kept) and what writes its cells.
struct XlsSheetCells {
    QString name;
    std::function<void(BiffWriter&)> writeCells;
};

// A workbook as an .xls file that spreadsheet programs and freexl open: a BIFF8 workbook stream
// ("Workbook": the globals with the code page, the fonts, the cell formats, the sheets' names and
// the shared strings, then each sheet) in a compound file. writeCells puts a sheet's cells through
// the writer (BOF, the sheet's dimensions and EOF are written around it); labels are UTF-16 in the
// shared strings. A sheet holds XlsMaxRows rows of XlsMaxColumns columns: a cell outside raises
// kv::EInOutError and nothing is made. The cells are written in XlsNormalFormat unless the writer
// is given XlsBoldFormat (setCellFormat).
QByteArray xlsWorkbookData(const QList<XlsSheetCells>& sheets);
QByteArray xlsWorkbookData(const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells);
// With the shared strings the caller has begun (the texts it writes with writeSharedLabelAt).
QByteArray xlsWorkbookData(const QList<XlsSheetCells>& sheets, BiffStrings& strings);
// The same into a file, replacing it; nothing is written when the workbook cannot be made. Raises
// kv::EInOutError when it cannot be written.
void saveXlsWorkbook(const QString& path, const QList<XlsSheetCells>& sheets);
void saveXlsWorkbook(const QString& path, const QList<XlsSheetCells>& sheets, BiffStrings& strings);
void saveXlsWorkbook(const QString& path, const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells);

// The cell formats of such a workbook: the default one, the same in a bold font, a date
// ("yyyy-mm-dd") and a date with its time ("yyyy-mm-dd hh:mm:ss").
inline constexpr quint16 XlsNormalFormat = 15;
inline constexpr quint16 XlsBoldFormat = 16;
inline constexpr quint16 XlsDateFormat = 17;
inline constexpr quint16 XlsDateTimeFormat = 18;

// A date cell: the serial day number (days since 1899-12-30, the time as its fraction) in the date
// format, or the date-and-time format when the time is not midnight. An invalid date is a blank.
void writeDateAt(BiffWriter& writer, int row, int column, const QDateTime& value);
double excelSerialDay(const QDateTime& value);
// The name of sheet n (from 1) of an export that goes on into further sheets: the name, then
// "name (2)", "name (3)" ..., kept to 31 characters.
QString continuedSheetName(const QString& name, int n);

// A column's width record (COLINFO) of the sheet: width in characters.
void writeColumnWidth(BiffWriter& writer, int column, int characters);
// The sheet's page footer (FOOTER), as printed pages show it ("&P" the page, "&N" the page count; at
// most 255 characters), centred ("&C" before it) unless it names its place (&L, &C, &R). Written
// before the column widths and the cells.
void writePageFooter(BiffWriter& writer, const QString& text);

// The compound file holding one stream under that name (the stream's bytes as they are), of any size
// up to the format's (the allocation table's sectors listed beyond the header's 109 as needed).
QByteArray compoundFile(const QString& streamName, const QByteArray& stream);
// The stream of that name (case ignored) of a compound file; raises kv::EStreamError when the file
// is no compound file or holds no such stream.
QByteArray compoundFileStream(const QByteArray& file, const QString& streamName);

} // namespace kv::excel

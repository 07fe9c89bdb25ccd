#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

namespace kv::excel {

class BiffWriter;

// A workbook of one worksheet as an .xls file that spreadsheet programs and freexl open: a BIFF5
// workbook stream ("Book": the globals with the fonts, the cell formats and the sheet's name, then
// the sheet) in a compound file. writeCells puts the sheet's cells through the writer (BOF and EOF
// are written around it); labels are GBK, as the writer writes them. The cells are written in
// XlsNormalFormat unless the writer is given XlsBoldFormat (setCellFormat).
QByteArray xlsWorkbookData(const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells);
// The same into a file, replacing it. Raises kv::EInOutError when it cannot be written.
void saveXlsWorkbook(const QString& path, const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells);

// The cell formats of such a workbook: the default one and the same in a bold font.
inline constexpr quint16 XlsNormalFormat = 15;
inline constexpr quint16 XlsBoldFormat = 16;

// A column's width record (COLINFO) of the sheet: width in characters.
void writeColumnWidth(BiffWriter& writer, int column, int characters);
// The sheet's page footer (FOOTER), as printed pages show it ("&P" the page, "&N" the page count; at
// most 255 bytes of GBK). Written before the column widths and the cells.
void writePageFooter(BiffWriter& writer, const QString& text);

// The compound file holding one stream under that name (the stream's bytes as they are).
QByteArray compoundFile(const QString& streamName, const QByteArray& stream);
// The stream of that name (case ignored) of a compound file; raises kv::EStreamError when the file
// is no compound file or holds no such stream.
QByteArray compoundFileStream(const QByteArray& file, const QString& streamName);

} // namespace kv::excel

#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

namespace kv::excel {

class BiffWriter;

// A workbook of one worksheet as an .xls file that spreadsheet programs and freexl open: a BIFF5
// workbook stream ("Book": the globals with the sheet's name, then the sheet) in a compound file.
// writeCells puts the sheet's cells through the writer (BOF and EOF are written around it); labels
// are GBK, as the writer writes them.
QByteArray xlsWorkbookData(const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells);
// The same into a file, replacing it. Raises kv::EInOutError when it cannot be written.
void saveXlsWorkbook(const QString& path, const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells);

// A column's width record (COLINFO) of the sheet: width in characters.
void writeColumnWidth(BiffWriter& writer, int column, int characters);

// The compound file holding one stream under that name (the stream's bytes as they are).
QByteArray compoundFile(const QString& streamName, const QByteArray& stream);

} // namespace kv::excel

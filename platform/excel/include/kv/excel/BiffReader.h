#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace kv::excel {

// One cell of a sheet file: 0-based place and value (a double for NUMBER and RK, a text for
// LABEL and LABELSST, null for BLANK; a QDateTime for a number in a date format of a workbook).
struct BiffCell {
    int row = 0;
    int column = 0;
    QVariant value;
};

// Reads the cells of a worksheet file written as BIFF records (BOF ... EOF). Labels are decoded in
// the file's CODEPAGE (GBK without one); records other than the cell records are skipped. Raises
// kv::EInOutError when the file cannot be read, kv::EStreamError when it is not such a file.
// An .xls workbook (a compound file) gives its first sheet.
QList<BiffCell> readBiffSheet(const QString& path);
QList<BiffCell> readBiffSheetData(const QByteArray& bytes);

// The sheets of an .xls workbook (BIFF5 or BIFF8 in a compound file) with their names and cells.
struct BiffSheet {
    QString name;
    QList<BiffCell> cells;
};
QList<BiffSheet> readXlsWorkbook(const QString& path);
QList<BiffSheet> readXlsWorkbookData(const QByteArray& file);

} // namespace kv::excel

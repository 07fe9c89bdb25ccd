#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QIODevice;

namespace kv::excel {

// Record numbers of the sheet files: BOF, CODEPAGE, the cell records and EOF; the fonts, cell
// formats and page footer of a workbook.
enum BiffRecord : quint16 {
    BiffBof = 0x0809,
    BiffCodePage = 0x0042,
    BiffLabel = 0x0204,
    BiffNumber = 0x0203,
    BiffRk = 0x027E,
    BiffBlank = 0x0201,
    BiffEof = 0x000A,
    BiffFont = 0x0031,
    BiffXf = 0x00E0,
    BiffFooter = 0x0015,
    BiffLabelSst = 0x00FD,
    BiffSst = 0x00FC,
    BiffContinue = 0x003C,
    BiffFormat = 0x041E,
};

// The code page a sheet file's labels are written in (GBK), and the one of a BIFF8 workbook, whose
// texts are UTF-16.
inline constexpr quint16 BiffGbkCodePage = 936;
inline constexpr quint16 BiffUnicodeCodePage = 1200;

// The largest integer an RK record holds (30 bits with the sign); beyond it a NUMBER.
inline constexpr qint32 BiffRkMax = 536870911;
inline constexpr qint32 BiffRkMin = -536870912;

// A sheet of an .xls workbook (BIFF8): its rows and columns; what an export that does not fit says.
inline constexpr int XlsMaxRows = 65536;
inline constexpr int XlsMaxColumns = 256;
inline constexpr int XlsMaxTextLength = 32767; // characters of a cell's text
QString xlsTooManyRowsText();                  // "数据超过Excel工作表的最大行数"
QString xlsTooManyColumnsText();               // "数据超过Excel工作表的最大列数"

// The shared string table of a BIFF8 workbook: each text once, numbered in the order first written.
class BiffStrings {
public:
    quint32 add(const QString& text);
    const QStringList& texts() const { return m_texts; }
    quint32 total() const { return m_total; } // texts written, repeats counted
private:
    QHash<QString, quint32> m_index;
    QStringList m_texts;
    quint32 m_total = 0;
};

// Writes a worksheet file as BIFF records into a device: BOF with the CODEPAGE record, cell
// records, EOF. Rows and columns count from 0. Cells go either at an explicit place (the *At
// writers) or at a current position that moves on after each cell and wraps to column 0 of the next
// row after rowWidth columns. Labels are GBK; places are 16-bit. A failed write raises
// kv::EInOutError, and so does a cell outside the sheet (nothing wraps). The records are buffered:
// they reach the device by writeEof, flush or the writer's end.
class BiffWriter {
public:
    explicit BiffWriter(QIODevice& device);
    // A sheet of a BIFF8 workbook: labels go into the shared strings (LABELSST; an empty one is a
    // blank), blanks take the cell format, a sheet holds XlsMaxRows rows of XlsMaxColumns columns.
    BiffWriter(QIODevice& device, BiffStrings& strings);
    ~BiffWriter();
    BiffWriter(const BiffWriter&) = delete;
    BiffWriter& operator=(const BiffWriter&) = delete;

    void writeBof(); // BOF, then CODEPAGE 936
    void writeEof();

    void writeLabelAt(int row, int column, const QString& text);
    void writeNumberAt(int row, int column, double value);
    void writeRkAt(int row, int column, qint32 value); // integer value, not scaled; a NUMBER outside the RK range
    void writeBlankAt(int row, int column);
    // A label of a text already in the shared strings (a workbook's writer only).
    void writeSharedLabelAt(int row, int column, quint32 index);
    // Whether a place fits the sheet.
    bool fits(int row, int column) const { return row >= 0 && column >= 0 && row < m_rows && column < m_columns; }
    // The rows and columns used so far: one past the last; 0 before any cell.
    int usedRows() const { return m_usedRows; }
    int usedColumns() const { return m_usedColumns; }

    // The cell format (XF index) the label, number and integer cells (and a workbook's blanks) are
    // written with; 0 unless set.
    quint16 cellFormat() const { return m_format; }
    void setCellFormat(quint16 format) { m_format = format; }

    // The current position and the row width it wraps at (0: never wraps).
    int row() const { return m_row; }
    int column() const { return m_column; }
    void setPosition(int row, int column);
    int rowWidth() const { return m_rowWidth; }
    void setRowWidth(int columns) { m_rowWidth = columns; }
    void nextCell();
    void nextRow(); // column 0 of the next row

    // At the current position, then nextCell.
    void writeInteger(qint32 value);
    void writeFloat(double value);
    void writeText(const QString& text);
    void writeBlank();

    // One whole record: number, length, data.
    void writeRecord(quint16 number, const QByteArray& data);
    void flush();

private:
    char* cellRecord(quint16 number, int length, int row, int column, quint16 format);
    QIODevice& m_device;
    BiffStrings* m_strings = nullptr;
    QByteArray m_buffer;
    int m_row = 0;
    int m_column = 0;
    int m_rowWidth = 0;
    int m_rows = 65536;
    int m_columns = 65536;
    int m_usedRows = 0;
    int m_usedColumns = 0;
    quint16 m_format = 0;
};

} // namespace kv::excel

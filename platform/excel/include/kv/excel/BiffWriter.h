#pragma once

#include <QByteArray>
#include <QString>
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
};

// The code page a sheet file's labels are written in (GBK).
inline constexpr quint16 BiffGbkCodePage = 936;

// Writes a worksheet file as BIFF records into a device: BOF with the CODEPAGE record, cell
// records, EOF. Rows and columns count from 0. Cells go either at an explicit place (the *At
// writers) or at a current position that moves on after each cell and wraps to column 0 of the next
// row after rowWidth columns. Labels are GBK. A failed write raises kv::EInOutError.
class BiffWriter {
public:
    explicit BiffWriter(QIODevice& device);

    void writeBof(); // BOF, then CODEPAGE 936
    void writeEof();

    void writeLabelAt(int row, int column, const QString& text);
    void writeNumberAt(int row, int column, double value);
    void writeRkAt(int row, int column, qint32 value); // integer value, not scaled
    void writeBlankAt(int row, int column);

    // The cell format (XF index) the label, number and integer cells are written with; 0 unless set.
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

private:
    QIODevice& m_device;
    int m_row = 0;
    int m_column = 0;
    int m_rowWidth = 0;
    quint16 m_format = 0;
};

} // namespace kv::excel

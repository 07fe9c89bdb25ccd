#include "kv/excel/BiffWriter.h"

#include <cstring>

#include <QIODevice>
#include <QtEndian>

#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"

#include "LittleEndian_p.h"

namespace kv::excel {

namespace {

// Row, column and cell format index: the head of every cell record.
QByteArray cellHead(int row, int column, quint16 format)
{
    QByteArray out;
    put16(out, static_cast<quint32>(row));
    put16(out, static_cast<quint32>(column));
    put16(out, format);
    return out;
}

} // namespace

BiffWriter::BiffWriter(QIODevice& device) : m_device(device) {}

void BiffWriter::writeRecord(quint16 number, const QByteArray& data)
{
    QByteArray out;
    put16(out, number);
    put16(out, static_cast<quint32>(data.size()));
    out.append(data);
    if (m_device.write(out) != out.size())
        throw kv::EInOutError(m_device.errorString());
}

void BiffWriter::writeBof()
{
    QByteArray data;
    put16(data, 0x0000); // version
    put16(data, 0x0010); // worksheet
    put16(data, 0x0000); // build
    put16(data, 0x0000); // year
    writeRecord(BiffBof, data);
    QByteArray codePage;
    put16(codePage, BiffGbkCodePage);
    writeRecord(BiffCodePage, codePage);
}

void BiffWriter::writeEof() { writeRecord(BiffEof, {}); }

void BiffWriter::writeLabelAt(int row, int column, const QString& text)
{
    const QByteArray bytes = kv::toGbk(text);
    QByteArray data = cellHead(row, column, m_format);
    put16(data, static_cast<quint32>(bytes.size()));
    data.append(bytes);
    writeRecord(BiffLabel, data);
}

void BiffWriter::writeNumberAt(int row, int column, double value)
{
    QByteArray data = cellHead(row, column, m_format);
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char b[8];
    qToLittleEndian<quint64>(bits, b);
    data.append(b, 8);
    writeRecord(BiffNumber, data);
}

void BiffWriter::writeRkAt(int row, int column, qint32 value)
{
    QByteArray data = cellHead(row, column, m_format);
    // value * 4 + 2 in 32 bits: bit 1 marks an integer, bit 0 clear means not scaled by 100.
    put32(data, (static_cast<quint32>(value) << 2) | 2U);
    writeRecord(BiffRk, data);
}

void BiffWriter::writeBlankAt(int row, int column) { writeRecord(BiffBlank, cellHead(row, column, 0x0017)); }

void BiffWriter::setPosition(int row, int column)
{
    m_row = row;
    m_column = column;
}

void BiffWriter::nextCell()
{
    if (m_rowWidth > 0 && m_column >= m_rowWidth - 1) {
        nextRow();
        return;
    }
    ++m_column;
}

void BiffWriter::nextRow()
{
    ++m_row;
    m_column = 0;
}

void BiffWriter::writeInteger(qint32 value)
{
    writeRkAt(m_row, m_column, value);
    nextCell();
}

void BiffWriter::writeFloat(double value)
{
    writeNumberAt(m_row, m_column, value);
    nextCell();
}

void BiffWriter::writeText(const QString& text)
{
    writeLabelAt(m_row, m_column, text);
    nextCell();
}

void BiffWriter::writeBlank()
{
    writeBlankAt(m_row, m_column);
    nextCell();
}

} // namespace kv::excel

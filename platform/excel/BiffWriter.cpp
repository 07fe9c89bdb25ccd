#include "kv/excel/BiffWriter.h"

#include <cstring>

#include <QIODevice>
#include <QtEndian>

#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"

#include "LittleEndian_p.h"

namespace kv::excel {

namespace {

constexpr qsizetype FlushSize = 1 << 16;
constexpr quint16 BareBlankFormat = 0x0017;

} // namespace

QString xlsTooManyRowsText() { return QStringLiteral("数据超过Excel工作表的最大行数"); }

QString xlsTooManyColumnsText() { return QStringLiteral("数据超过Excel工作表的最大列数"); }

quint32 BiffStrings::add(const QString& text)
{
    ++m_total;
    const auto it = m_index.constFind(text);
    if (it != m_index.constEnd())
        return it.value();
    const auto n = static_cast<quint32>(m_texts.size());
    m_index.insert(text, n);
    m_texts.append(text);
    return n;
}

BiffWriter::BiffWriter(QIODevice& device) : m_device(device) { m_buffer.reserve(FlushSize + 256); }

BiffWriter::BiffWriter(QIODevice& device, BiffStrings& strings)
    : m_device(device), m_strings(&strings), m_rows(XlsMaxRows), m_columns(XlsMaxColumns)
{
    m_buffer.reserve(FlushSize + 256);
}

BiffWriter::~BiffWriter()
{
    try {
        flush();
    } catch (const std::exception&) {
        // a device that fails at the end has said so to the last write
    }
}

void BiffWriter::flush()
{
    if (m_buffer.isEmpty())
        return;
    const bool ok = m_device.write(m_buffer) == m_buffer.size();
    m_buffer.truncate(0); // keeps its room
    if (!ok)
        throw kv::EInOutError(m_device.errorString());
}

void BiffWriter::writeRecord(quint16 number, const QByteArray& data)
{
    put16(m_buffer, number);
    put16(m_buffer, static_cast<quint32>(data.size()));
    m_buffer.append(data);
    if (m_buffer.size() >= FlushSize)
        flush();
}

// Room for one cell record with its head (row, column, format) written; answers where its value goes.
char* BiffWriter::cellRecord(quint16 number, int length, int row, int column, quint16 format)
{
    if (!fits(row, column))
        throw kv::EInOutError(row < 0 || row >= m_rows ? xlsTooManyRowsText() : xlsTooManyColumnsText());
    m_usedRows = std::max(m_usedRows, row + 1);
    m_usedColumns = std::max(m_usedColumns, column + 1);
    const qsizetype at = m_buffer.size();
    m_buffer.resize(at + 4 + length);
    char* p = m_buffer.data() + at;
    qToLittleEndian<quint16>(number, p);
    qToLittleEndian<quint16>(static_cast<quint16>(length), p + 2);
    qToLittleEndian<quint16>(static_cast<quint16>(row), p + 4);
    qToLittleEndian<quint16>(static_cast<quint16>(column), p + 6);
    qToLittleEndian<quint16>(format, p + 8);
    return p + 10;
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

void BiffWriter::writeEof()
{
    writeRecord(BiffEof, {});
    flush();
}

void BiffWriter::writeLabelAt(int row, int column, const QString& text)
{
    if (m_strings && text.isEmpty()) {
        // An empty text is no shared string (readers refuse one): the cell is blank.
        writeBlankAt(row, column);
        return;
    }
    if (m_strings) {
        char* p = cellRecord(BiffLabelSst, 10, row, column, m_format);
        qToLittleEndian<quint32>(m_strings->add(text.left(XlsMaxTextLength)), p);
    } else {
        const QByteArray bytes = kv::toGbk(text).left(0xFFFF - 8);
        char* p = cellRecord(BiffLabel, 8 + static_cast<int>(bytes.size()), row, column, m_format);
        qToLittleEndian<quint16>(static_cast<quint16>(bytes.size()), p);
        std::memcpy(p + 2, bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    if (m_buffer.size() >= FlushSize)
        flush();
}

void BiffWriter::writeSharedLabelAt(int row, int column, quint32 index)
{
    if (!m_strings)
        throw kv::EInvalidOperation(QStringLiteral("a sheet file has no shared strings"));
    char* p = cellRecord(BiffLabelSst, 10, row, column, m_format);
    qToLittleEndian<quint32>(index, p);
    if (m_buffer.size() >= FlushSize)
        flush();
}

void BiffWriter::writeNumberAt(int row, int column, double value)
{
    char* p = cellRecord(BiffNumber, 14, row, column, m_format);
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, p);
    if (m_buffer.size() >= FlushSize)
        flush();
}

void BiffWriter::writeRkAt(int row, int column, qint32 value)
{
    if (value < BiffRkMin || value > BiffRkMax) {
        writeNumberAt(row, column, value);
        return;
    }
    char* p = cellRecord(BiffRk, 10, row, column, m_format);
    // value * 4 + 2 in 32 bits: bit 1 marks an integer, bit 0 clear means not scaled by 100.
    qToLittleEndian<quint32>((static_cast<quint32>(value) << 2) | 2U, p);
    if (m_buffer.size() >= FlushSize)
        flush();
}

void BiffWriter::writeBlankAt(int row, int column)
{
    cellRecord(BiffBlank, 6, row, column, m_strings ? m_format : BareBlankFormat);
    if (m_buffer.size() >= FlushSize)
        flush();
}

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

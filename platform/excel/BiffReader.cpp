#include "kv/excel/BiffReader.h"

#include <cstring>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include "kv/excel/BiffWriter.h"
#include "kv/excel/XlsFile.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"

#include "DateFormats_p.h"

namespace kv::excel {

namespace {

quint16 get16(const char* p) { return qFromLittleEndian<quint16>(p); }

[[noreturn]] void broken(const QString& why)
{
    throw kv::EStreamError(QStringLiteral("不是有效的工作表文件：%1").arg(why));
}

// The value an RK number holds: bit 0 scales by 1/100, bit 1 marks a 30-bit integer, otherwise the
// upper 30 bits are the high bits of a double.
double rkValue(quint32 rk)
{
    double v = 0;
    if (rk & 2U) {
        v = static_cast<double>(static_cast<qint32>(rk) >> 2);
    } else {
        const quint64 bits = static_cast<quint64>(rk & 0xFFFFFFFCU) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 1U) ? v / 100 : v;
}

constexpr quint16 BiffBoundSheet = 0x0085;
constexpr quint16 BiffMulRk = 0x00BD;
constexpr quint16 Biff8Version = 0x0600;

bool isCompoundFile(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

QByteArray codePageName(quint16 page)
{
    QByteArray name = page == BiffGbkCodePage ? QByteArray("GBK") : QByteArray("windows-") + QByteArray::number(page);
    if (page == BiffUnicodeCodePage || !kv::isCodePageSupported(name))
        name = "GBK";
    return name;
}

// Reads the texts of a record's data (and, for the shared strings, of the CONTINUE records after it).
class TextReader {
public:
    explicit TextReader(QList<QByteArrayView> parts) : m_parts(std::move(parts)) {}

    bool atEnd() const { return m_part >= m_parts.size(); }

    quint8 byte()
    {
        settle();
        if (atEnd())
            broken(QStringLiteral("文本不完整"));
        return static_cast<quint8>(m_parts[m_part][m_at++]);
    }
    quint16 u16() { return static_cast<quint16>(byte() | (byte() << 8)); }
    quint32 u32() { return u16() | (static_cast<quint32>(u16()) << 16); }
    void skip(qint64 n)
    {
        while (n-- > 0)
            byte();
    }

    // A BIFF8 text: its length (8 or 16 bits), the option byte, then the characters (one or two
    // bytes each; a CONTINUE begins with its own option byte), the rich-text runs and the phonetic
    // block skipped.
    QString unicode(bool shortLength)
    {
        const int length = shortLength ? byte() : u16();
        quint8 options = byte();
        const int runs = (options & 0x08) ? u16() : 0;
        const qint64 extra = (options & 0x04) ? u32() : 0;
        QString out;
        out.reserve(length);
        while (out.size() < length) {
            settle();
            if (atEnd())
                broken(QStringLiteral("文本不完整"));
            if (m_at == 0 && m_part > 0 && m_continued) {
                options = byte();
                m_continued = false;
                continue;
            }
            if (options & 0x01) {
                const quint16 c = u16();
                out.append(QChar(c));
            } else {
                out.append(QChar(byte()));
            }
        }
        skip(4LL * runs + extra);
        return out;
    }

private:
    void settle()
    {
        while (m_part < m_parts.size() && m_at >= m_parts[m_part].size()) {
            ++m_part;
            m_at = 0;
            m_continued = true;
        }
    }
    QList<QByteArrayView> m_parts;
    qsizetype m_part = 0;
    qsizetype m_at = 0;
    bool m_continued = false;
};

// Part of a record's data, cut to what it holds.
QByteArrayView slice(QByteArrayView data, qsizetype at, qsizetype n = -1)
{
    at = std::min(at, data.size());
    n = n < 0 ? data.size() - at : std::min(n, data.size() - at);
    return data.sliced(at, n);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw kv::EInOutError(QStringLiteral("无法打开文件 %1：%2").arg(path, file.errorString()));
    return file.readAll();
}

struct RawRecord {
    quint16 number = 0;
    QByteArrayView data;
};

QList<RawRecord> recordsFrom(const QByteArray& stream, qsizetype at)
{
    QList<RawRecord> out;
    while (at + 4 <= stream.size()) {
        const quint16 number = get16(stream.constData() + at);
        const quint16 length = get16(stream.constData() + at + 2);
        at += 4;
        if (at + length > stream.size())
            broken(QStringLiteral("记录 0x%1 不完整").arg(number, 4, 16, QLatin1Char('0')));
        out.append({number, QByteArrayView(stream.constData() + at, length)});
        at += length;
        if (number == BiffEof)
            break;
    }
    return out;
}

// What a sheet's cells are read with: the text form and code page, the shared strings, the cell
// formats that show dates.
struct SheetContext {
    bool biff8 = false;
    QByteArray codePage = "GBK";
    QStringList strings;
    QList<bool> dateFormats; // by XF
};

// The cells of a sheet's records (BOF first; a CODEPAGE among them sets the code page). Raises
// kv::EStreamError on a cell record too short for its kind.
QList<BiffCell> sheetCells(const QList<RawRecord>& records, SheetContext context)
{
    if (records.isEmpty() || records.first().number != BiffBof)
        broken(QStringLiteral("缺少 BOF"));
    const auto number = [&](quint16 xf, double v) {
        return context.dateFormats.value(xf) ? QVariant(serialDate(v)) : QVariant(v);
    };
    QList<BiffCell> cells;
    for (const RawRecord& r : records.mid(1)) {
        const char* d = r.data.data();
        const qsizetype length = r.data.size();
        if (r.number == BiffCodePage && length >= 2) {
            context.codePage = codePageName(get16(d));
            continue;
        }
        if (r.number != BiffLabel && r.number != BiffLabelSst && r.number != BiffNumber && r.number != BiffRk
            && r.number != BiffBlank && r.number != BiffMulRk)
            continue;
        if (length < 6)
            broken(QStringLiteral("单元格记录太短"));
        const int row = get16(d);
        const int column = get16(d + 2);
        const quint16 xf = get16(d + 4);
        if (r.number == BiffMulRk) {
            for (qsizetype k = 4; k + 6 <= length - 2; k += 6)
                cells.append({row, column + static_cast<int>((k - 4) / 6),
                              number(get16(d + k), rkValue(qFromLittleEndian<quint32>(d + k + 2)))});
            continue;
        }
        BiffCell c{row, column, {}};
        if (r.number == BiffLabel) {
            if (length < 8 || (!context.biff8 && 8 + get16(d + 6) > length))
                broken(QStringLiteral("LABEL 长度不符"));
            c.value = context.biff8 ? TextReader({slice(r.data, 6)}).unicode(false)
                                    : kv::decodeText(slice(r.data, 8, get16(d + 6)), context.codePage);
        } else if (r.number == BiffLabelSst) {
            if (length < 10)
                broken(QStringLiteral("LABELSST 长度不符"));
            c.value = context.strings.value(static_cast<qsizetype>(qFromLittleEndian<quint32>(d + 6)));
        } else if (r.number == BiffNumber) {
            if (length < 14)
                broken(QStringLiteral("NUMBER 长度不符"));
            const quint64 bits = qFromLittleEndian<quint64>(d + 6);
            double v = 0;
            std::memcpy(&v, &bits, sizeof v);
            c.value = number(xf, v);
        } else if (r.number == BiffRk) {
            if (length < 10)
                broken(QStringLiteral("RK 长度不符"));
            c.value = number(xf, rkValue(qFromLittleEndian<quint32>(d + 6)));
        }
        cells.append(c);
    }
    return cells;
}

} // namespace

QList<BiffSheet> readXlsWorkbookData(const QByteArray& file)
{
    QByteArray stream;
    try {
        stream = compoundFileStream(file, QStringLiteral("Workbook"));
    } catch (const kv::EStreamError&) {
        stream = compoundFileStream(file, QStringLiteral("Book"));
    }
    const QList<RawRecord> globals = recordsFrom(stream, 0);
    if (globals.isEmpty() || globals.first().number != BiffBof || globals.first().data.size() < 2)
        broken(QStringLiteral("缺少 BOF"));
    SheetContext context;
    context.biff8 = get16(globals.first().data.data()) >= Biff8Version;
    const bool biff8 = context.biff8;
    QHash<quint16, QString> formats;
    QList<std::pair<quint32, QString>> sheets;
    for (qsizetype i = 0; i < globals.size(); ++i) {
        const RawRecord& r = globals[i];
        const char* d = r.data.data();
        if (r.number == BiffCodePage && r.data.size() >= 2) {
            context.codePage = codePageName(get16(d));
        } else if (r.number == BiffFormat && r.data.size() >= 3) {
            TextReader text({slice(r.data, 2)});
            formats.insert(get16(d),
                           biff8 ? text.unicode(false)
                                 : kv::decodeText(slice(r.data, 3, static_cast<quint8>(d[2])), context.codePage));
        } else if (r.number == BiffXf && r.data.size() >= 4) {
            const quint16 format = get16(d + 2);
            context.dateFormats.append(isDateFormat(format, formats.value(format)));
        } else if (r.number == BiffBoundSheet && r.data.size() >= 7) {
            const quint32 at = qFromLittleEndian<quint32>(d);
            const QString name = biff8 ? TextReader({slice(r.data, 6)}).unicode(true)
                                       : kv::decodeText(slice(r.data, 7, static_cast<quint8>(d[6])), context.codePage);
            if (((static_cast<quint8>(d[5])) & 0x0F) == 0) // worksheets, not charts or macros
                sheets.append({at, name});
        } else if (r.number == BiffSst && r.data.size() >= 8) {
            QList<QByteArrayView> parts{slice(r.data, 8)};
            for (qsizetype k = i + 1; k < globals.size() && globals[k].number == BiffContinue; ++k)
                parts.append(globals[k].data);
            TextReader text(parts);
            const quint32 unique = qFromLittleEndian<quint32>(d + 4);
            for (quint32 n = 0; n < unique && !text.atEnd(); ++n)
                context.strings.append(text.unicode(false));
        }
    }
    QList<BiffSheet> out;
    for (const auto& [at, name] : sheets)
        out.append({name, sheetCells(recordsFrom(stream, at), context)});
    return out;
}

QList<BiffSheet> readXlsWorkbook(const QString& path) { return readXlsWorkbookData(fileBytes(path)); }

QList<BiffCell> readBiffSheetData(const QByteArray& bytes)
{
    if (isCompoundFile(bytes))
        return readXlsWorkbookData(bytes).value(0).cells;
    const QList<RawRecord> records = recordsFrom(bytes, 0);
    if (records.isEmpty() || records.last().number != BiffEof)
        broken(records.isEmpty() || records.first().number == BiffBof ? QStringLiteral("缺少 EOF")
                                                                      : QStringLiteral("缺少 BOF"));
    return sheetCells(records, {});
}

QList<BiffCell> readBiffSheet(const QString& path) { return readBiffSheetData(fileBytes(path)); }

} // namespace kv::excel

#include "kv/excel/BiffReader.h"

#include <cstring>

#include <QFile>
#include <QtEndian>

#include "kv/excel/BiffWriter.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"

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

} // namespace

QList<BiffCell> readBiffSheetData(const QByteArray& bytes)
{
    QList<BiffCell> cells;
    QByteArray codePage = "GBK";
    qsizetype at = 0;
    bool begun = false;
    while (at + 4 <= bytes.size()) {
        const quint16 number = get16(bytes.constData() + at);
        const quint16 length = get16(bytes.constData() + at + 2);
        at += 4;
        if (at + length > bytes.size())
            broken(QStringLiteral("记录 0x%1 不完整").arg(number, 4, 16, QLatin1Char('0')));
        const char* d = bytes.constData() + at;
        at += length;
        if (!begun) {
            if (number != BiffBof)
                broken(QStringLiteral("缺少 BOF"));
            begun = true;
            continue;
        }
        if (number == BiffEof)
            return cells;
        if (number == BiffCodePage && length >= 2) {
            const quint16 page = get16(d);
            codePage = page == BiffGbkCodePage ? QByteArray("GBK") : QByteArray("windows-") + QByteArray::number(page);
            if (page == 1200 || !kv::isCodePageSupported(codePage))
                codePage = "GBK";
            continue;
        }
        const bool cell = number == BiffLabel || number == BiffNumber || number == BiffRk || number == BiffBlank;
        if (!cell)
            continue;
        if (length < 6)
            broken(QStringLiteral("单元格记录太短"));
        BiffCell c{get16(d), get16(d + 2), {}};
        if (number == BiffLabel) {
            if (length < 8 || 8 + get16(d + 6) > length)
                broken(QStringLiteral("LABEL 长度不符"));
            c.value = kv::decodeText(QByteArrayView(d + 8, get16(d + 6)), codePage);
        } else if (number == BiffNumber) {
            if (length < 14)
                broken(QStringLiteral("NUMBER 长度不符"));
            const quint64 bits = qFromLittleEndian<quint64>(d + 6);
            double v = 0;
            std::memcpy(&v, &bits, sizeof v);
            c.value = v;
        } else if (number == BiffRk) {
            if (length < 10)
                broken(QStringLiteral("RK 长度不符"));
            c.value = rkValue(qFromLittleEndian<quint32>(d + 6));
        }
        cells.append(c);
    }
    broken(QStringLiteral("缺少 EOF"));
}

QList<BiffCell> readBiffSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw kv::EInOutError(QStringLiteral("无法打开文件 %1：%2").arg(path, file.errorString()));
    return readBiffSheetData(file.readAll());
}

} // namespace kv::excel

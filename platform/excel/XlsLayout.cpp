/*
 * Finds the page footer and the bold cells of the first sheet in an .xls file by walking its raw
 * BIFF records. One pass collects the fonts, then the cell formats that point at them, and then
 * judges the sheet's cells by format index. The globals must therefore come before the sheet, as
 * BIFF stores them.
 */
#include "kv/excel/XlsLayout.h"

#include <QFile>
#include <QtEndian>

#include "kv/excel/BiffWriter.h"
#include "kv/excel/XlsFile.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv::excel {

namespace {

constexpr int BoldWeight = 700;

quint16 at16(const QByteArray& data, qsizetype at)
{
    // A read past the end gives 0, so short records need no length checks of their own.
    return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
}

// A BIFF8 text of 16-bit length and an option byte: one byte or two per character.
QString footerText(const QByteArray& data)
{
    // The bytes 02 00 00 26 43 give length 2, one byte per character and the text "&C".
    const int length = at16(data, 0);
    const bool wide = data.size() > 2 && (data[2] & 1);
    QString out;
    for (int i = 0; i < length; ++i)
        out.append(wide ? QChar(at16(data, 3 + 2 * i))
                        : QChar(3 + i < data.size() ? static_cast<quint8>(data[3 + i]) : 0));
    return out;
}

} // namespace

XlsLayout readXlsLayout(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw kv::EInOutError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    QByteArray book;
    try {
        book = compoundFileStream(bytes, QStringLiteral("Workbook"));
    } catch (const kv::EStreamError&) {
        book = compoundFileStream(bytes, QStringLiteral("Book"));
    }
    // The version field follows the 4-byte header of the opening BOF record.
    const bool biff8 = at16(book, 4) >= 0x0600;

    XlsLayout layout;
    QList<bool> boldFonts; // by font index (there is no font 4)
    QList<bool> boldFormats;
    int substream = 0; // 0 the globals, 1 the first sheet
    for (qsizetype at = 0; at + 4 <= book.size() && substream < 2;) {
        const quint16 number = at16(book, at);
        const quint16 length = at16(book, at + 2);
        const QByteArray data = book.mid(at + 4, length);
        at += 4 + length;
        if (number == BiffEof) {
            ++substream;
        } else if (substream == 0 && number == BiffFont) {
            // The fifth font record has index 5, so a filler at 4 keeps list positions equal to
            // the file's indexes.
            if (boldFonts.size() == 4)
                boldFonts.append(false);
            boldFonts.append(at16(data, 6) >= BoldWeight);
        } else if (substream == 0 && number == BiffXf) {
            boldFormats.append(boldFonts.value(at16(data, 0)));
        } else if (substream == 1 && number == BiffFooter && !data.isEmpty()) {
            // Below BIFF8 the footer is read as one length byte followed by GBK bytes.
            layout.footerRecord = biff8 ? footerText(data) : kv::fromGbk(data.mid(1, static_cast<quint8>(data[0])));
            layout.pageFooter =
                layout.footerRecord.startsWith(u"&C") ? layout.footerRecord.mid(2) : layout.footerRecord;
        } else if (substream == 1
                   && (number == BiffLabel || number == BiffLabelSst || number == BiffNumber || number == BiffRk
                       || number == BiffBlank)) {
            // Row, column and format index take 2 bytes each at the start of these records; an
            // unknown index counts as not bold.
            if (boldFormats.value(at16(data, 4)))
                layout.boldCells.append({at16(data, 0), at16(data, 2)});
        }
    }
    if (substream == 0)
        throw kv::EStreamError(QStringLiteral("%1: no sheet in the workbook").arg(path));
    return layout;
}

} // namespace kv::excel

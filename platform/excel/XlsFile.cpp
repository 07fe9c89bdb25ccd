#include "kv/excel/XlsFile.h"

#include <QBuffer>
#include <QSaveFile>
#include <QtEndian>

#include "kv/excel/BiffWriter.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"

#include "LittleEndian_p.h"

namespace kv::excel {

namespace {

constexpr quint16 BiffBoundSheet = 0x0085;
constexpr quint16 BiffColInfo = 0x007D;
constexpr quint8 GbkCharacterSet = 134;
constexpr quint16 Biff5 = 0x0500;
constexpr quint16 GlobalsKind = 0x0005;
constexpr quint16 SheetKind = 0x0010;

constexpr int SectorSize = 512;
constexpr int MiniSectorSize = 64;
constexpr int MiniStreamCutoff = 4096;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr quint32 NoStream = 0xFFFFFFFF;

QByteArray bof(quint16 kind)
{
    QByteArray data;
    put16(data, Biff5);
    put16(data, kind);
    put16(data, 0); // build
    put16(data, 0); // year
    return data;
}

// A FONT record of 10 points in 宋体, bold or not.
QByteArray fontRecord(bool bold)
{
    const QByteArray name = kv::toGbk(u"宋体");
    QByteArray data;
    put16(data, 200);              // height in twips
    put16(data, bold ? 0x01 : 0);  // options
    put16(data, 0x7FFF);           // the window's text colour
    put16(data, bold ? 700 : 400); // weight
    put16(data, 0);                // escapement
    data.append(2, '\0');          // underline, family
    data.append(static_cast<char>(GbkCharacterSet));
    data.append('\0');
    data.append(static_cast<char>(name.size()));
    data.append(name);
    return data;
}

// An XF record: a style format (parent none) or a cell format of the Normal style, in a font, with
// the general number format, bottom-aligned, the default colours and no borders.
QByteArray xfRecord(quint16 font, bool style)
{
    QByteArray data;
    put16(data, font);
    put16(data, 0);                                      // general number format
    put16(data, style ? 0xFFF5 : 0x0001);                // locked; a style's parent is none
    put16(data, 0x0020 | (style || !font ? 0 : 0x0800)); // bottom-aligned; a cell's own font
    put16(data, 0x40 | (0x41 << 7));                     // pattern colours
    put16(data, 0);                                      // no pattern, no bottom line
    put16(data, 0);
    put16(data, 0);
    return data;
}

// The globals' fonts (0 to 3 plain; the fifth record is font 5, bold: there is no font 4) and cell
// formats (15 style formats, then XlsNormalFormat and XlsBoldFormat).
void writeFormats(BiffWriter& writer)
{
    for (int i = 0; i < 4; ++i)
        writer.writeRecord(BiffFont, fontRecord(false));
    writer.writeRecord(BiffFont, fontRecord(true));
    for (int i = 0; i < XlsNormalFormat; ++i)
        writer.writeRecord(BiffXf, xfRecord(0, true));
    writer.writeRecord(BiffXf, xfRecord(0, false));
    writer.writeRecord(BiffXf, xfRecord(5, false));
}

void padTo(QByteArray& bytes, int unit, char fill)
{
    const auto rest = bytes.size() % unit;
    if (rest)
        bytes.append(unit - rest, fill);
}

// A directory entry: name, kind (5 root, 2 stream), child, first sector and size.
QByteArray directoryEntry(const QString& name, quint8 kind, quint32 child, quint32 start, quint32 size)
{
    QByteArray entry(128, '\0');
    if (kind) {
        const QString withEnd = name + QChar(0);
        for (int i = 0; i < withEnd.size() && i < 32; ++i)
            qToLittleEndian<quint16>(withEnd[i].unicode(), entry.data() + 2 * i);
        qToLittleEndian<quint16>(static_cast<quint16>(2 * withEnd.size()), entry.data() + 64);
        entry[66] = static_cast<char>(kind);
        entry[67] = 1; // black
    }
    qToLittleEndian<quint32>(NoStream, entry.data() + 68); // left sibling
    qToLittleEndian<quint32>(NoStream, entry.data() + 72); // right sibling
    qToLittleEndian<quint32>(child, entry.data() + 76);
    qToLittleEndian<quint32>(start, entry.data() + 116);
    qToLittleEndian<quint32>(size, entry.data() + 120);
    return entry;
}

// Appends a chain of count sectors from first on to the allocation table.
void chain(QList<quint32>& table, quint32 first, int count)
{
    for (int i = 0; i < count; ++i)
        table.append(i + 1 < count ? first + static_cast<quint32>(i) + 1 : EndOfChain);
}

} // namespace

QByteArray compoundFile(const QString& streamName, const QByteArray& stream)
{
    // Sectors: the allocation table, the directory, the mini allocation table, the data (the mini
    // stream of a short stream, else the stream itself).
    const bool mini = stream.size() < MiniStreamCutoff;
    QByteArray data = stream;
    QByteArray miniTable;
    if (mini) {
        padTo(data, MiniSectorSize, '\0');
        QList<quint32> table;
        chain(table, 0, static_cast<int>(data.size() / MiniSectorSize));
        for (quint32 v : table)
            put32(miniTable, v);
        padTo(miniTable, SectorSize, '\xFF');
    }
    const int miniData = static_cast<int>(data.size());
    padTo(data, SectorSize, '\0');
    const int dataSectors = static_cast<int>(data.size() / SectorSize);
    const int miniSectors = static_cast<int>(miniTable.size() / SectorSize);
    int fatSectors = 1;
    while (fatSectors + 1 + miniSectors + dataSectors > fatSectors * (SectorSize / 4))
        ++fatSectors;
    if (fatSectors > 109)
        throw kv::EInOutError(QStringLiteral("workbook too large"));
    const auto directorySector = static_cast<quint32>(fatSectors);
    const quint32 miniTableSector = directorySector + 1;
    const quint32 dataSector = miniTableSector + static_cast<quint32>(miniSectors);

    QList<quint32> fat(fatSectors, FatSector);
    chain(fat, directorySector, 1);
    chain(fat, miniTableSector, miniSectors);
    chain(fat, dataSector, dataSectors);
    while (fat.size() < fatSectors * (SectorSize / 4))
        fat.append(FreeSector);

    QByteArray out;
    out.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.append(16, '\0'); // class id
    put16(out, 0x003E);   // minor version
    put16(out, 3);        // major version: 512-byte sectors
    put16(out, 0xFFFE);   // little-endian
    put16(out, 9);        // sector shift
    put16(out, 6);        // mini sector shift
    out.append(6, '\0');
    put32(out, 0); // directory sectors (version 3)
    put32(out, static_cast<quint32>(fatSectors));
    put32(out, directorySector);
    put32(out, 0); // transaction
    put32(out, MiniStreamCutoff);
    put32(out, mini ? miniTableSector : EndOfChain);
    put32(out, static_cast<quint32>(miniSectors));
    put32(out, EndOfChain); // no further allocation-table sectors
    put32(out, 0);
    for (int i = 0; i < 109; ++i)
        put32(out, i < fatSectors ? static_cast<quint32>(i) : FreeSector);
    for (quint32 v : fat)
        put32(out, v);
    out.append(directoryEntry(QStringLiteral("Root Entry"), 5, 1, mini ? dataSector : EndOfChain,
                              mini ? static_cast<quint32>(miniData) : 0));
    out.append(directoryEntry(streamName, 2, NoStream, mini ? 0 : dataSector, static_cast<quint32>(stream.size())));
    out.append(directoryEntry(QString(), 0, NoStream, 0, 0));
    out.append(directoryEntry(QString(), 0, NoStream, 0, 0));
    out.append(miniTable);
    out.append(data);
    return out;
}

QByteArray xlsWorkbookData(const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells)
{
    const QByteArray name = kv::toGbk(sheetName).left(31);
    QByteArray sheet;
    {
        QBuffer buffer(&sheet);
        buffer.open(QIODevice::WriteOnly);
        BiffWriter writer(buffer);
        writer.writeRecord(BiffBof, bof(SheetKind));
        writer.setCellFormat(XlsNormalFormat);
        writeCells(writer);
        writer.writeEof();
    }
    QByteArray codePage;
    put16(codePage, BiffGbkCodePage);
    // The globals: BOF, CODEPAGE, the fonts and formats, BOUNDSHEET (the sheet's offset in the
    // stream and its name), EOF.
    QByteArray book;
    QBuffer buffer(&book);
    buffer.open(QIODevice::WriteOnly);
    BiffWriter writer(buffer);
    writer.writeRecord(BiffBof, bof(GlobalsKind));
    writer.writeRecord(BiffCodePage, codePage);
    writeFormats(writer);
    const auto sheetAt = static_cast<int>(book.size()) + (4 + 7 + static_cast<int>(name.size())) + 4;
    QByteArray boundSheet;
    put32(boundSheet, static_cast<quint32>(sheetAt));
    put16(boundSheet, 0); // visible worksheet
    boundSheet.append(static_cast<char>(name.size()));
    boundSheet.append(name);
    writer.writeRecord(BiffBoundSheet, boundSheet);
    writer.writeEof();
    buffer.close();
    Q_ASSERT(book.size() == sheetAt);
    book.append(sheet);
    return compoundFile(QStringLiteral("Book"), book);
}

void saveXlsWorkbook(const QString& path, const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells)
{
    const QByteArray bytes = xlsWorkbookData(sheetName, writeCells);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw kv::EInOutError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

void writeColumnWidth(BiffWriter& writer, int column, int characters)
{
    QByteArray data;
    put16(data, static_cast<quint32>(column));
    put16(data, static_cast<quint32>(column));
    put16(data, static_cast<quint32>(qBound(1, characters, 255) * 256));
    put16(data, 0x0F); // the default cell format
    put16(data, 0);
    put16(data, 0);
    writer.writeRecord(BiffColInfo, data);
}

void writePageFooter(BiffWriter& writer, const QString& text)
{
    const QByteArray bytes = kv::toGbk(text).left(255);
    QByteArray data;
    data.append(static_cast<char>(bytes.size()));
    data.append(bytes);
    writer.writeRecord(BiffFooter, data);
}

QByteArray compoundFileStream(const QByteArray& file, const QString& streamName)
{
    const auto bad = [](const char* what) {
        return kv::EStreamError(QStringLiteral("not a compound file: %1").arg(QLatin1String(what)));
    };
    const auto u32 = [&](const QByteArray& bytes, qsizetype at) {
        if (at < 0 || at + 4 > bytes.size())
            throw bad("short");
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    if (!file.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) || file.size() < SectorSize)
        throw bad("signature");
    const int shift = qFromLittleEndian<quint16>(file.constData() + 30);
    const int miniShift = qFromLittleEndian<quint16>(file.constData() + 32);
    if (shift < 7 || shift > 16 || miniShift < 2 || miniShift >= shift)
        throw bad("sector size");
    const qsizetype sectorSize = qsizetype(1) << shift;
    const auto sector = [&](quint32 n) {
        const qsizetype at = (static_cast<qsizetype>(n) + 1) * sectorSize;
        if (at + sectorSize > file.size())
            throw bad("sector beyond the file");
        return file.mid(at, sectorSize);
    };
    // The allocation table from the header's sector list (a file of 109 table sectors at most).
    const quint32 fatSectors = u32(file, 44);
    if (fatSectors > 109 || u32(file, 72) != 0)
        throw bad("too large");
    QByteArray fat;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat.append(sector(u32(file, 76 + 4 * i)));
    const auto follow = [&](const QByteArray& table, quint32 first, const std::function<QByteArray(quint32)>& part) {
        QByteArray out;
        const qsizetype limit = table.size() / 4;
        qsizetype steps = 0;
        for (quint32 n = first; n != EndOfChain; n = u32(table, 4 * static_cast<qsizetype>(n))) {
            if (++steps > limit || static_cast<qsizetype>(n) >= limit)
                throw bad("broken chain");
            out.append(part(n));
        }
        return out;
    };
    const QByteArray directory = follow(fat, u32(file, 48), sector);
    const auto entryName = [&](qsizetype at) {
        const int bytes = qFromLittleEndian<quint16>(directory.constData() + at + 64);
        QString name;
        for (int i = 0; i + 2 < bytes && i < 64; i += 2)
            name.append(QChar(qFromLittleEndian<quint16>(directory.constData() + at + i)));
        return name;
    };
    for (qsizetype at = 0; at + 128 <= directory.size(); at += 128) {
        if (directory[at + 66] != 2 || entryName(at).compare(streamName, Qt::CaseInsensitive) != 0)
            continue;
        const quint32 start = u32(directory, at + 116);
        const quint32 size = u32(directory, at + 120);
        QByteArray data;
        if (size < u32(file, 56)) {
            // A short stream lives in the root's mini stream, chained by the mini allocation table.
            const QByteArray miniStream = follow(fat, u32(directory, 116), sector);
            const QByteArray miniFat = u32(file, 60) == EndOfChain ? QByteArray() : follow(fat, u32(file, 60), sector);
            const qsizetype miniSize = qsizetype(1) << miniShift;
            data = follow(miniFat, start, [&](quint32 n) { return miniStream.mid(n * miniSize, miniSize); });
        } else {
            data = follow(fat, start, sector);
        }
        if (data.size() < static_cast<qsizetype>(size))
            throw bad("short stream");
        return data.left(size);
    }
    throw kv::EStreamError(QStringLiteral("no stream %1 in the compound file").arg(streamName));
}

} // namespace kv::excel

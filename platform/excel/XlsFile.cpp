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
        writeCells(writer);
        writer.writeEof();
    }
    QByteArray codePage;
    put16(codePage, BiffGbkCodePage);
    // The globals: BOF, CODEPAGE, BOUNDSHEET (the sheet's offset in the stream and its name), EOF.
    const int globalsSize = (4 + 8) + (4 + 2) + (4 + 7 + static_cast<int>(name.size())) + 4;
    QByteArray boundSheet;
    put32(boundSheet, static_cast<quint32>(globalsSize));
    put16(boundSheet, 0); // visible worksheet
    boundSheet.append(static_cast<char>(name.size()));
    boundSheet.append(name);
    QByteArray book;
    {
        QBuffer buffer(&book);
        buffer.open(QIODevice::WriteOnly);
        BiffWriter writer(buffer);
        writer.writeRecord(BiffBof, bof(GlobalsKind));
        writer.writeRecord(BiffCodePage, codePage);
        writer.writeRecord(BiffBoundSheet, boundSheet);
        writer.writeEof();
    }
    Q_ASSERT(book.size() == globalsSize);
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

} // namespace kv::excel

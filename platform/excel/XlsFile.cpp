/*
 * Builds and reads the bytes of .xls workbooks: a BIFF8 record stream packed into a compound file.
 * xlsWorkbookData runs the sheets' callbacks first, since they fill the shared strings, then puts
 * together the globals, the strings and the sheets, and patches each sheet's offset into the
 * globals. compoundFile wraps that stream in sectors with their allocation tables, and
 * saveXlsWorkbook puts the result on disk. compoundFileStream goes the other way and takes a named
 * stream out of a compound file. writeDateAt, writeColumnWidth and writePageFooter add records
 * through a BiffWriter such as the callbacks receive.
 */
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
constexpr quint16 BiffDimensions = 0x0200;
constexpr quint16 BiffWindow1 = 0x003D;
constexpr quint16 BiffWindow2 = 0x023E;
constexpr quint16 BiffStyle = 0x0293;
constexpr quint16 BiffExtSst = 0x00FF;
constexpr quint8 GbkCharacterSet = 134;
constexpr quint16 Biff8 = 0x0600;
constexpr quint16 GlobalsKind = 0x0005;
constexpr quint16 SheetKind = 0x0010;
// The most data bytes a BIFF8 record may carry; longer data goes on in CONTINUE records.
constexpr int MaxRecordData = 8224;
constexpr quint16 DateNumberFormat = 164;
constexpr quint16 DateTimeNumberFormat = 165;

constexpr int SectorSize = 512;
constexpr int SectorEntries = SectorSize / 4;
// The header has room for 109 table sector numbers; further ones need list sectors.
constexpr int HeaderFatEntries = 109;
constexpr int MiniSectorSize = 64;
// Streams below 4096 bytes are kept in 64-byte mini sectors, and readers tell the place from the
// size alone.
constexpr int MiniStreamCutoff = 4096;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr quint32 DifatSector = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;

// The result must stay 16 bytes long, as xlsWorkbookData counts on it to find the DIMENSIONS data.
QByteArray bof(quint16 kind)
{
    QByteArray data;
    put16(data, Biff8);
    put16(data, kind);
    put16(data, 0x0DBB); // build
    put16(data, 0x07CC); // year
    put32(data, 0);      // file history
    put32(data, 0x0006); // lowest version to read it
    return data;
}

// Accepts ASCII alone, so é (0xE9) already makes a text UTF-16.
bool latin1Only(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7F)
            return false;
    return true;
}

// The characters of a BIFF8 text after its option byte: one byte each when all are ASCII, else UTF-16.
void appendCharacters(QByteArray& out, QStringView text, bool wide)
{
    if (!wide) {
        for (const QChar c : text)
            out.append(static_cast<char>(c.unicode()));
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + 2 * text.size());
    qToLittleEndian<quint16>(text.utf16(), text.size(), out.data() + at);
}

// A BIFF8 text: its length in 8 or 16 bits, the option byte, the characters.
QByteArray unicodeText(const QString& text, bool shortLength)
{
    // One character above 0x7F widens the whole text: AB takes 2 bytes after the option byte, 宋体
    // takes 4.
    const bool wide = !latin1Only(text);
    QByteArray out;
    // An 8-bit length holds at most 255, so this form is for short texts; sheet names are cut to
    // 31 first.
    if (shortLength)
        out.append(static_cast<char>(text.size()));
    else
        put16(out, static_cast<quint32>(text.size()));
    out.append(static_cast<char>(wide ? 1 : 0));
    appendCharacters(out, text, wide);
    return out;
}

// A FONT record of 10 points in 宋体, bold or not.
QByteArray fontRecord(bool bold)
{
    QByteArray data;
    put16(data, 200);              // height in twips
    put16(data, bold ? 0x01 : 0);  // options: bold, as older readers take it
    put16(data, 0x7FFF);           // the window's text colour
    put16(data, bold ? 700 : 400); // weight
    put16(data, 0);                // escapement
    data.append(2, '\0');          // underline, family
    data.append(static_cast<char>(GbkCharacterSet));
    data.append('\0');
    data.append(unicodeText(QStringLiteral("宋体"), true));
    return data;
}

QByteArray formatRecord(quint16 index, const QString& code)
{
    QByteArray data;
    put16(data, index);
    data.append(unicodeText(code, false));
    return data;
}

// An XF record: a style format (parent none) or a cell format of the Normal style, in a font and
// number format, bottom-aligned, the default colours and no borders.
QByteArray xfRecord(quint16 font, quint16 numberFormat, bool style)
{
    QByteArray data;
    put16(data, font);
    put16(data, numberFormat);
    put16(data, style ? 0xFFF5 : 0x0001); // locked; a style's parent is none
    data.append('\x20');                  // bottom-aligned
    data.append('\0');                    // no rotation
    data.append('\0');                    // no indent
    // The attributes a cell format sets itself: its font, its number format.
    data.append(static_cast<char>(style ? 0 : (font ? 0x08 : 0) | (numberFormat ? 0x04 : 0)));
    put32(data, 0);                  // no borders
    put32(data, 0);                  // border colours
    put16(data, 0x40 | (0x41 << 7)); // pattern colours
    return data;
}

// The globals' fonts (0 to 3 plain; the fifth record is font 5, bold: there is no font 4), number
// formats and cell formats (15 style formats, then XlsNormalFormat, XlsBoldFormat, XlsDateFormat
// and XlsDateTimeFormat), the Normal style.
void writeFormats(BiffWriter& writer)
{
    // Fonts and XF records are referred to by position, so their order and count must agree with
    // the Xls...Format constants and with the font 5 used below.
    for (int i = 0; i < 4; ++i)
        writer.writeRecord(BiffFont, fontRecord(false));
    writer.writeRecord(BiffFont, fontRecord(true));
    writer.writeRecord(BiffFormat, formatRecord(DateNumberFormat, QStringLiteral("yyyy-mm-dd")));
    writer.writeRecord(BiffFormat, formatRecord(DateTimeNumberFormat, QStringLiteral("yyyy-mm-dd hh:mm:ss")));
    for (int i = 0; i < XlsNormalFormat; ++i)
        writer.writeRecord(BiffXf, xfRecord(0, 0, true));
    writer.writeRecord(BiffXf, xfRecord(0, 0, false));
    writer.writeRecord(BiffXf, xfRecord(5, 0, false));
    writer.writeRecord(BiffXf, xfRecord(0, DateNumberFormat, false));
    writer.writeRecord(BiffXf, xfRecord(0, DateTimeNumberFormat, false));
    writer.writeRecord(BiffStyle, QByteArray("\x00\x80\x00\xFF", 4)); // built-in Normal on XF 0
}

QByteArray window1()
{
    QByteArray data;
    for (const quint32 v : {0U, 0U, 0x4000U, 0x2000U, 0x0038U, 0U, 0U, 1U, 0x0258U})
        put16(data, v);
    return data;
}

QByteArray window2(bool first)
{
    QByteArray data;
    put16(data, first ? 0x06B6 : 0x00B6); // grid, headings, zeros; the first sheet selected and shown
    put16(data, 0);                       // top row
    put16(data, 0);                       // left column
    put32(data, 64);                      // heading colour
    put16(data, 0);
    put16(data, 0);
    put32(data, 0);
    return data;
}

// The shared strings as SST with its CONTINUE records, then EXTSST, for an SST that begins at
// stream offset `at`. A text's head never splits; its characters go on in a CONTINUE after an
// option byte of their own.
QByteArray sharedStrings(const BiffStrings& strings, qsizetype at)
{
    QByteArray out;
    QByteArray record;
    put32(record, strings.total());
    put32(record, static_cast<quint32>(strings.texts().size()));
    quint16 number = BiffSst;
    // Moves the pending record to out behind its number and length. The first goes out as SST, the
    // ones after it as CONTINUE.
    const auto close = [&] {
        put16(out, number);
        put16(out, static_cast<quint32>(record.size()));
        out.append(record);
        record.clear();
        number = BiffContinue;
    };
    const int count = static_cast<int>(strings.texts().size());
    // At most 128 buckets of 8 or more strings: 1000 strings give 125 buckets of 8, 2000 give 125
    // of 16.
    const int perBucket = std::max(8, (count + 127) / 128);
    QByteArray buckets;
    for (int i = 0; i < count; ++i) {
        const QString& text = strings.texts().at(i);
        const bool wide = !latin1Only(text);
        const int unit = wide ? 2 : 1;
        // The 3-byte head and one character have to fit, or the text starts in a new record.
        if (record.size() + 3 + unit > MaxRecordData)
            close();
        // A bucket holds where its first string begins, in the stream and within its record. The 4
        // stands for the record header, which close has yet to write: for the very first string
        // the two values are at + 12 and 12, past the header and the two counts.
        if (i % perBucket == 0) {
            put32(buckets, static_cast<quint32>(at + out.size() + 4 + record.size()));
            put16(buckets, static_cast<quint32>(4 + record.size()));
            put16(buckets, 0);
        }
        put16(record, static_cast<quint32>(text.size()));
        record.append(static_cast<char>(wide ? 1 : 0));
        QStringView rest(text);
        while (!rest.isEmpty()) {
            // Rounds down, so a two-byte character isn't cut in half: with 5 bytes left, 2 wide
            // characters go in.
            const qsizetype room = (MaxRecordData - record.size()) / unit;
            if (room == 0) {
                close();
                // The option byte leaves 8223 bytes in the new record: 8223 narrow or 4111 wide
                // characters.
                record.append(static_cast<char>(wide ? 1 : 0));
                continue;
            }
            const qsizetype n = std::min(room, rest.size());
            appendCharacters(record, rest.left(n), wide);
            rest = rest.mid(n);
        }
    }
    close();
    QByteArray ext;
    put16(ext, static_cast<quint32>(perBucket));
    ext.append(buckets);
    put16(out, BiffExtSst);
    put16(out, static_cast<quint32>(ext.size()));
    out.append(ext);
    return out;
}

// Adds nothing when the size is already a multiple of unit; 130 bytes padded to 64 become 192.
void padTo(QByteArray& bytes, int unit, char fill)
{
    const auto rest = bytes.size() % unit;
    if (rest)
        bytes.append(unit - rest, fill);
}

// A directory entry: name, kind (5 root, 2 stream), child, first sector and size.
QByteArray directoryEntry(const QString& name, quint8 kind, quint32 child, quint32 start, quint32 size)
{
    // Kind 0 leaves the name and kind bytes zero, which marks an unused entry.
    QByteArray entry(128, '\0');
    if (kind) {
        const QString withEnd = name + QChar(0);
        for (int i = 0; i < withEnd.size() && i < 32; ++i)
            qToLittleEndian<quint16>(withEnd[i].unicode(), entry.data() + 2 * i);
        // The name's length is in bytes and includes the closing zero: Root Entry gives 22.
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
    // A table entry sits at its own sector's number, so the table must hold exactly first entries
    // on the call: with first 5 and count 3 it gets 6, 7 and EndOfChain. A count of 0 adds
    // nothing.
    for (int i = 0; i < count; ++i)
        table.append(i + 1 < count ? first + static_cast<quint32>(i) + 1 : EndOfChain);
}

} // namespace

QByteArray compoundFile(const QString& streamName, const QByteArray& stream)
{
    // Sectors: the allocation table, the sectors listing its sectors beyond the header's 109, the
    // directory, the mini allocation table, the data (the mini stream of a short stream, else the
    // stream itself).
    if (stream.size() > 0x7FFFFFFF - (1 << 20))
        throw kv::EInOutError(QStringLiteral("workbook too large"));
    const bool mini = stream.size() < MiniStreamCutoff;
    QByteArray miniData;
    QByteArray miniTable;
    if (mini) {
        miniData = stream;
        padTo(miniData, MiniSectorSize, '\0');
        QList<quint32> table;
        chain(table, 0, static_cast<int>(miniData.size() / MiniSectorSize));
        for (quint32 v : table)
            put32(miniTable, v);
        padTo(miniTable, SectorSize, '\xFF');
    }
    const qsizetype dataBytes = mini ? miniData.size() : stream.size();
    const int dataSectors = static_cast<int>((dataBytes + SectorSize - 1) / SectorSize);
    const int miniSectors = static_cast<int>(miniTable.size() / SectorSize);
    int fatSectors = 1;
    int difatSectors = 0;
    // The table must also cover its own sectors and the list sectors, so adding one can call for
    // more; it grows until all fit. With 126 data sectors a long stream needs 1 + 1 + 126 = 128
    // entries and one table sector; with 127 it needs two.
    for (;;) {
        // Rounded up, at 127 numbers a list sector: 109 table sectors need none, 110 to 236 need
        // one, 237 need two.
        difatSectors = fatSectors > HeaderFatEntries
                           ? (fatSectors - HeaderFatEntries + SectorEntries - 2) / (SectorEntries - 1)
                           : 0;
        if (fatSectors + difatSectors + 1 + miniSectors + dataSectors <= fatSectors * SectorEntries)
            break;
        ++fatSectors;
    }
    // Sector numbers follow the order in which the parts are written: tables, lists, directory,
    // mini table, data. The order here, in the entries of fat and in the output must stay the
    // same.
    const auto difatFirst = static_cast<quint32>(fatSectors);
    const auto directorySector = static_cast<quint32>(fatSectors + difatSectors);
    const quint32 miniTableSector = directorySector + 1;
    const quint32 dataSector = miniTableSector + static_cast<quint32>(miniSectors);

    QList<quint32> fat;
    fat.reserve(fatSectors * SectorEntries);
    fat.fill(FatSector, fatSectors);
    for (int i = 0; i < difatSectors; ++i)
        fat.append(DifatSector);
    chain(fat, directorySector, 1);
    chain(fat, miniTableSector, miniSectors);
    chain(fat, dataSector, dataSectors);
    while (fat.size() < fatSectors * SectorEntries)
        fat.append(FreeSector);

    QByteArray out;
    out.reserve(SectorSize * (qsizetype(fatSectors) + difatSectors + 2 + miniSectors + dataSectors));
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
    put32(out, difatSectors ? difatFirst : EndOfChain);
    put32(out, static_cast<quint32>(difatSectors));
    // With these the header comes to 76 + 4 * 109 = 512 bytes, so sector 0 begins at offset 512.
    for (int i = 0; i < HeaderFatEntries; ++i)
        put32(out, i < fatSectors ? static_cast<quint32>(i) : FreeSector);
    for (quint32 v : fat)
        put32(out, v);
    // Each further list sector: 127 table sectors, then the next list sector.
    for (int d = 0; d < difatSectors; ++d) {
        for (int i = 0; i < SectorEntries - 1; ++i) {
            const int n = HeaderFatEntries + d * (SectorEntries - 1) + i;
            put32(out, n < fatSectors ? static_cast<quint32>(n) : FreeSector);
        }
        put32(out, d + 1 < difatSectors ? difatFirst + static_cast<quint32>(d) + 1 : EndOfChain);
    }
    // The root's child is entry 1, the stream. For a short stream the root itself points at the
    // data sectors, and the stream's start of 0 is a mini sector number.
    out.append(directoryEntry(QStringLiteral("Root Entry"), 5, 1, mini ? dataSector : EndOfChain,
                              mini ? static_cast<quint32>(miniData.size()) : 0));
    out.append(directoryEntry(streamName, 2, NoStream, mini ? 0 : dataSector, static_cast<quint32>(stream.size())));
    // Two unused entries fill up the directory's single sector: 4 * 128 = 512.
    out.append(directoryEntry(QString(), 0, NoStream, 0, 0));
    out.append(directoryEntry(QString(), 0, NoStream, 0, 0));
    out.append(miniTable);
    out.append(mini ? miniData : stream);
    padTo(out, SectorSize, '\0');
    return out;
}

QByteArray xlsWorkbookData(const QList<XlsSheetCells>& sheets)
{
    BiffStrings strings;
    return xlsWorkbookData(sheets, strings);
}

QByteArray xlsWorkbookData(const QList<XlsSheetCells>& sheets, BiffStrings& strings)
{
    QList<QByteArray> sheetData;
    // The sheets share strings and are written to buffers of their own before the globals, because
    // the SST comes earlier in the stream yet depends on the texts the sheets use.
    for (int i = 0; i < sheets.size(); ++i) {
        QByteArray sheet;
        QBuffer buffer(&sheet);
        buffer.open(QIODevice::WriteOnly);
        BiffWriter writer(buffer, strings);
        writer.writeRecord(BiffBof, bof(SheetKind));
        // Zeros for now: the used area is known only once the cells are written.
        writer.writeRecord(BiffDimensions, QByteArray(14, '\0'));
        writer.setCellFormat(XlsNormalFormat);
        if (sheets[i].writeCells)
            sheets[i].writeCells(writer);
        writer.setCellFormat(XlsNormalFormat);
        writer.writeRecord(BiffWindow2, window2(i == 0));
        writer.writeEof();
        // The used area into the dimensions after the BOF.
        char* d = sheet.data() + 4 + 16 + 4;
        // d lies 24 bytes in: the BOF's header of 4 and data of 16, then the DIMENSIONS header of
        // 4. DIMENSIONS must therefore stay the second record.
        qToLittleEndian<quint32>(0, d);
        qToLittleEndian<quint32>(static_cast<quint32>(writer.usedRows()), d + 4);
        qToLittleEndian<quint16>(0, d + 8);
        qToLittleEndian<quint16>(static_cast<quint16>(writer.usedColumns()), d + 10);
        sheetData.append(sheet);
    }
    QByteArray codePage;
    put16(codePage, BiffUnicodeCodePage);
    // The globals: BOF, CODEPAGE, the window, the fonts and formats, BOUNDSHEET for each sheet (its
    // offset in the stream and its name), the shared strings, EOF.
    QByteArray book;
    QList<qsizetype> boundSheets;
    {
        QBuffer buffer(&book);
        buffer.open(QIODevice::WriteOnly);
        BiffWriter writer(buffer);
        writer.writeRecord(BiffBof, bof(GlobalsKind));
        writer.writeRecord(BiffCodePage, codePage);
        writer.writeRecord(BiffWindow1, window1());
        writeFormats(writer);
        for (const XlsSheetCells& s : sheets) {
            // Without the flush, records still held by the writer would be missing from
            // book.size(), and the offset would later be patched in at the wrong place.
            writer.flush();
            boundSheets.append(book.size() + 4);
            QByteArray boundSheet;
            put32(boundSheet, 0); // the sheet's offset, below
            put16(boundSheet, 0); // visible worksheet
            boundSheet.append(unicodeText(s.name.left(31), true));
            writer.writeRecord(BiffBoundSheet, boundSheet);
        }
        writer.flush();
    }
    // The strings' offsets are built on book.size(), so the writer had to be flushed, and book
    // must begin with the globals' BOF for them to hold.
    book.append(sharedStrings(strings, book.size()));
    book.append("\x0A\x00\x00\x00", 4); // EOF
    for (int i = 0; i < sheetData.size(); ++i) {
        // The sheet begins where book now ends, so its offset is set before the append.
        qToLittleEndian<quint32>(static_cast<quint32>(book.size()), book.data() + boundSheets[i]);
        book.append(sheetData[i]);
        // Gives up the copy at once, so the sheets aren't all held twice.
        sheetData[i].clear();
    }
    return compoundFile(QStringLiteral("Workbook"), book);
}

QByteArray xlsWorkbookData(const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells)
{
    return xlsWorkbookData(QList<XlsSheetCells>{{sheetName, writeCells}});
}

void saveXlsWorkbook(const QString& path, const QList<XlsSheetCells>& sheets)
{
    BiffStrings strings;
    saveXlsWorkbook(path, sheets, strings);
}

void saveXlsWorkbook(const QString& path, const QList<XlsSheetCells>& sheets, BiffStrings& strings)
{
    const QByteArray bytes = xlsWorkbookData(sheets, strings);
    // The bytes are complete before the file is opened, and QSaveFile replaces the target on
    // commit, so a failed write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw kv::EInOutError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

void saveXlsWorkbook(const QString& path, const QString& sheetName, const std::function<void(BiffWriter&)>& writeCells)
{
    saveXlsWorkbook(path, QList<XlsSheetCells>{{sheetName, writeCells}});
}

// The whole part is the days since 1899-12-30, the fraction the time of day: 1900-03-01 gives 61,
// noon on 2000-01-01 gives 36526.5. This base agrees with Excel's numbers from 1 March 1900 on, as
// Excel counts a 29 February 1900.
double excelSerialDay(const QDateTime& value)
{
    static const QDate epoch(1899, 12, 30);
    const QTime time = value.time();
    return static_cast<double>(epoch.daysTo(value.date())) + time.msecsSinceStartOfDay() / 86400000.0;
}

void writeDateAt(BiffWriter& writer, int row, int column, const QDateTime& value)
{
    if (!value.isValid()) {
        writer.writeBlankAt(row, column);
        return;
    }
    // The caller's format is put back after the date, so later cells keep it.
    const quint16 format = writer.cellFormat();
    writer.setCellFormat(value.time().msecsSinceStartOfDay() == 0 ? XlsDateFormat : XlsDateTimeFormat);
    writer.writeNumberAt(row, column, excelSerialDay(value));
    writer.setCellFormat(format);
}

QString continuedSheetName(const QString& name, int n)
{
    if (n <= 1)
        return name.left(31);
    // The name gives way to the suffix, so the number survives the 31-character limit: n = 2 keeps
    // 27 characters of the name, n = 12 keeps 26.
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    return name.left(31 - suffix.size()) + suffix;
}

void writeColumnWidth(BiffWriter& writer, int column, int characters)
{
    QByteArray data;
    put16(data, static_cast<quint32>(column));
    put16(data, static_cast<quint32>(column));
    // In 1/256 of a character: 10 gives 2560. The upper bound of 255 gives 65280, which still fits
    // 16 bits.
    put16(data, static_cast<quint32>(qBound(1, characters, 255) * 256));
    put16(data, XlsNormalFormat);
    put16(data, 0);
    put16(data, 0);
    writer.writeRecord(BiffColInfo, data);
}

void writePageFooter(BiffWriter& writer, const QString& text)
{
    // A text that opens with a section code keeps it, otherwise it is centred: &P becomes &C&P.
    const bool placed = text.startsWith(u"&L", Qt::CaseInsensitive) || text.startsWith(u"&C", Qt::CaseInsensitive)
                        || text.startsWith(u"&R", Qt::CaseInsensitive);
    const QString footer = ((placed || text.isEmpty()) ? text : QStringLiteral("&C") + text).left(255);
    writer.writeRecord(BiffFooter, footer.isEmpty() ? QByteArray() : unicodeText(footer, false));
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
        // The header takes the place of one sector, so sector 0 starts at sectorSize: with 512
        // bytes, sector 3 is at 2048.
        const qsizetype at = (static_cast<qsizetype>(n) + 1) * sectorSize;
        if (at + sectorSize > file.size())
            throw bad("sector beyond the file");
        return file.mid(at, sectorSize);
    };
    // The allocation table from the header's sector list and the list sectors after it.
    const quint32 fatSectors = u32(file, 44);
    // Bounds the loop below, and the memory for fat, by the file's real size.
    if (static_cast<qsizetype>(fatSectors) > file.size() / sectorSize)
        throw bad("allocation table beyond the file");
    const qsizetype perList = sectorSize / 4 - 1;
    QByteArray fat;
    quint32 list = u32(file, 68);
    QByteArray listSector;
    for (quint32 i = 0; i < fatSectors; ++i) {
        quint32 n = 0;
        if (i < HeaderFatEntries) {
            n = u32(file, 76 + 4 * static_cast<qsizetype>(i));
        } else {
            const qsizetype k = (i - HeaderFatEntries) % perList;
            // A new list sector is due. With 127 numbers in each, that is the header's at i = 109
            // and, at i = 236, the one named by the last entry of the first.
            if (k == 0) {
                if (i > HeaderFatEntries)
                    list = u32(listSector, 4 * perList);
                if (list == EndOfChain || list == FreeSector)
                    throw bad("allocation table list ends early");
                listSector = sector(list);
            }
            n = u32(listSector, 4 * k);
        }
        fat.append(sector(n));
    }
    // Joins the parts of a chain in order, part turning a number into bytes. A chain with more
    // steps than its table has entries must run in a circle, so the step count ends it; the second
    // test stops numbers the table doesn't have, such as FreeSector.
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
        // bytes includes the closing zero, which i + 2 < bytes leaves out: Workbook has 18 bytes
        // and yields 8 characters. The bound of 64 is the size of the name field.
        for (int i = 0; i + 2 < bytes && i < 64; i += 2)
            name.append(QChar(qFromLittleEndian<quint16>(directory.constData() + at + i)));
        return name;
    };
    // Scans the entries in stored order instead of walking the sibling links, so the first stream
    // of that name is taken, whatever storage holds it.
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
            // mid past the end of the mini stream returns fewer bytes or none, which the length
            // check below catches.
            data = follow(miniFat, start, [&](quint32 n) { return miniStream.mid(n * miniSize, miniSize); });
        } else {
            data = follow(fat, start, sector);
        }
        if (data.size() < static_cast<qsizetype>(size))
            throw bad("short stream");
        // Chains give whole sectors, so the padding is cut off: with 512-byte sectors, a stream of
        // 5000 bytes arrives as 5120.
        return data.left(size);
    }
    throw kv::EStreamError(QStringLiteral("no stream %1 in the compound file").arg(streamName));
}

} // namespace kv::excel

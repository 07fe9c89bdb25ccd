/*
 * Checks the sheet-file writer and reader from three sides: exact bytes, round trips, and opening
 * as a workbook. The written() helper runs a cell callback between BOF and EOF in a memory buffer,
 * and most tests start from its bytes. The byte tests split them with rawRecords or compare them
 * with literal hex, so a mistake shared by writer and reader can't hide. The last two tests go
 * through real files and ExcelApplication, where the 0-based places of the records become rows and
 * columns from 1.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "kv/excel/BiffReader.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/XlsFile.h"
#include "kv/rtlcore/Exceptions.h"

#include "BiffRecords.h"

using namespace kv::excel;

namespace {

QByteArray written(const std::function<void(BiffWriter&)>& cells)
{
    // The buffer is declared before the writer because the writer holds a reference to it and may
    // still flush into it when it is destroyed.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BiffWriter w(buffer);
    w.writeBof();
    cells(w);
    // Records are held back in the writer until writeEof, so the buffer is read only after this
    // call, while the writer is still alive.
    w.writeEof();
    return buffer.data();
}

} // namespace

TEST(BiffWriter, WritesBofWithTheGbkCodePageThenTheCellsThenEof)
{
    // The LABEL length is 12 (0c00): six bytes of row, column and format, two of text length, and
    // four for the two GBK characters.
    const QByteArray bytes = written([](BiffWriter& w) { w.writeLabelAt(0, 0, QStringLiteral("尺码")); });
    // BOF (worksheet), CODEPAGE 936, LABEL, EOF: each byte as it stands in the file.
    EXPECT_EQ(bytes, hexBytes("0908 0800 0000 1000 0000 0000"
                              "4200 0200 a803"
                              "0402 0c00 0000 0000 0000 0400 b3df c2eb"
                              "0a00 0000"));
}

TEST(BiffWriter, CellRecordsCarryTheirPlaceAndValue)
{
    // Each write must put out exactly one record, since the loop looks for it at a fixed index.
    struct Case {
        const char* what;
        std::function<void(BiffWriter&)> write;
        quint16 number;
        const char* data;
    };
    // Data starts with row, column and format, two bytes each, low byte first. An RK integer is
    // shifted left by two with bit 1 set: 7 gives 7 * 4 + 2 = 30, hex 1e. One past either end of
    // the range no longer fits 30 bits and must become a NUMBER instead of wrapping. Label lengths
    // count GBK bytes, not characters: "A合计" is 5. A character GBK lacks is written as one "?"
    // (3f).
    const Case cases[] = {
        {"RK 1", [](BiffWriter& w) { w.writeRkAt(2, 1, 1); }, BiffRk, "0200 0100 0000 06000000"},
        {"RK 7", [](BiffWriter& w) { w.writeRkAt(0, 0, 7); }, BiffRk, "0000 0000 0000 1e000000"},
        {"RK -1", [](BiffWriter& w) { w.writeRkAt(0, 0, -1); }, BiffRk, "0000 0000 0000 feffffff"},
        {"RK largest", [](BiffWriter& w) { w.writeRkAt(0, 0, 536870911); }, BiffRk, "0000 0000 0000 feffff7f"},
        {"RK smallest", [](BiffWriter& w) { w.writeRkAt(0, 0, -536870912); }, BiffRk, "0000 0000 0000 02000080"},
        {"past the RK range", [](BiffWriter& w) { w.writeRkAt(0, 0, 536870912); }, BiffNumber,
         "0000 0000 0000 000000000000c041"},
        {"past the RK range below", [](BiffWriter& w) { w.writeRkAt(0, 0, -2147483647 - 1); }, BiffNumber,
         "0000 0000 0000 000000000000e0c1"},
        {"NUMBER 2.5", [](BiffWriter& w) { w.writeNumberAt(1, 3, 2.5); }, BiffNumber,
         "0100 0300 0000 0000000000000440"},
        {"BLANK", [](BiffWriter& w) { w.writeBlankAt(4, 2); }, BiffBlank, "0400 0200 1700"},
        {"empty LABEL", [](BiffWriter& w) { w.writeLabelAt(0, 5, QString()); }, BiffLabel, "0000 0500 0000 0000"},
        {"LABEL mixed", [](BiffWriter& w) { w.writeLabelAt(0, 0, QStringLiteral("A合计")); }, BiffLabel,
         "0000 0000 0000 0500 41 bacf bcc6"},
        {"LABEL outside GBK", [](BiffWriter& w) { w.writeLabelAt(0, 0, QStringLiteral("한")); }, BiffLabel,
         "0000 0000 0000 0100 3f"},
    };
    for (const Case& c : cases) {
        const QList<RawRecord> records = rawRecords(written(c.write));
        // BOF, CODEPAGE, the cell and EOF make four, so the cell is at index 2; the assertion
        // stops the test before a missing record is indexed.
        ASSERT_EQ(records.size(), 4) << c.what;
        EXPECT_EQ(records[2].number, c.number) << c.what;
        EXPECT_EQ(records[2].data.toHex(' '), hexBytes(c.data).toHex(' ')) << c.what;
    }
}

TEST(BiffWriter, SequentialCellsWrapAfterTheRowWidth)
{
    // With a width of 2 from row 3, the third cell wraps to (4, 0) and the fifth to (5, 0). The
    // blank takes a place like the others, otherwise "y" would land at (4, 1).
    const QList<RawRecord> records = rawRecords(written([](BiffWriter& w) {
        w.setRowWidth(2);
        w.setPosition(3, 0);
        w.writeInteger(1);
        w.writeFloat(0.5);
        w.writeText(QStringLiteral("x"));
        w.writeBlank();
        w.writeText(QStringLiteral("y"));
    }));
    QList<QPair<int, int>> places;
    // Skips BOF and CODEPAGE and leaves out EOF; row and column are the first two words of every
    // cell record.
    for (const RawRecord& r : records.mid(2, 5))
        places.append(
            {qFromLittleEndian<quint16>(r.data.constData()), qFromLittleEndian<quint16>(r.data.constData() + 2)});
    EXPECT_EQ(places, (QList<QPair<int, int>>{{3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 0}}));
}

TEST(BiffReader, ReadsBackWhatTheWriterWrote)
{
    const QByteArray bytes = written([](BiffWriter& w) {
        w.writeRkAt(0, 0, -1);
        w.writeNumberAt(0, 1, 1234567.891);
        w.writeLabelAt(1, 0, QStringLiteral("渠道仓库:总仓"));
        w.writeBlankAt(1, 2);
    });
    const QList<BiffCell> cells = readBiffSheetData(bytes);
    // The blank counts too: it comes back as a cell with a null value, not as a gap.
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0].value.toDouble(), -1.0);
    // Exact equality holds because a NUMBER stores all eight bytes of the double.
    EXPECT_EQ(cells[1].value.toDouble(), 1234567.891);
    EXPECT_EQ(cells[2].value.toString(), QStringLiteral("渠道仓库:总仓"));
    EXPECT_EQ(cells[2].row, 1);
    EXPECT_TRUE(cells[3].value.isNull());
    EXPECT_EQ(cells[3].column, 2);
}

TEST(BiffReader, DecodesEveryRkFormAndRefusesBrokenFiles)
{
    // RK: integer, integer / 100, double high bits (1.5), double high bits / 100.
    const QByteArray rks = hexBytes("0908 0800 0000 1000 0000 0000"
                                    "7e02 0a00 0000 0000 0000 02300000"
                                    "7e02 0a00 0000 0100 0000 03300000"
                                    "7e02 0a00 0000 0200 0000 0000f83f"
                                    "7e02 0a00 0000 0300 0000 0100f03f"
                                    "0a00 0000");
    // The two low bits choose the form: bit 1 an integer, bit 0 a division by 100. Hex 3002
    // shifted right by two is 3072, and 3003 is the same divided, 30.72. In the last record bit 0
    // is cleared before the rest is taken as the high half of 1.0, giving 0.01.
    const QList<BiffCell> cells = readBiffSheetData(rks);
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0].value.toDouble(), 3072.0);
    EXPECT_EQ(cells[1].value.toDouble(), 30.72);
    EXPECT_EQ(cells[2].value.toDouble(), 1.5);
    EXPECT_EQ(cells[3].value.toDouble(), 0.01);

    // In turn: no bytes at all, a cell record without a BOF before it, a label announcing 12 bytes
    // with none following, and a BOF that no EOF closes.
    for (const char* broken :
         {"", "0402 0000 0a00 0000", "0908 0800 0000 1000 0000 0000 0402 0c00 0000", "0908 0800 0000 1000 0000 0000"}) {
        EXPECT_THROW(readBiffSheetData(hexBytes(broken)), kv::EStreamError) << broken;
    }
    EXPECT_THROW(readBiffSheet(QStringLiteral("/no/such/file.xls")), kv::EInOutError);
}

TEST(BiffReader, OpenedAsAWorkbookTheCellsStandFromA1)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("商店配货.xls"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(written([](BiffWriter& w) {
        w.writeLabelAt(0, 0, QStringLiteral("001"));
        w.writeRkAt(2, 1, 12);
    }));
    // Closing pushes out what QFile still buffers, so openWorkbook finds the whole sheet on disk.
    file.close();
    ExcelApplication excel;
    Workbook& book = excel.openWorkbook(path);
    EXPECT_EQ(&excel.activeWorkbook(), &book);
    EXPECT_EQ(book.fileName(), path);
    Worksheet& sheet = book.worksheet(1);
    EXPECT_EQ(sheet.name(), QStringLiteral("商店配货"));
    EXPECT_EQ(sheet.value(1, 1), QVariant(QStringLiteral("001"))) << "a label stays text";
    // Written at (2, 1) from 0, read at (3, 2) from 1; the RK integer arrives as a double.
    EXPECT_EQ(sheet.value(3, 2), QVariant(12.0));
}

// A workbook a spreadsheet program saved (a compound file) opens by its content, whatever its name:
// the first sheet's values from A1, texts and numbers; a damaged one is refused.
TEST(BiffReader, ACompoundWorkbookOpensWithItsFirstSheetsValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("模板.xls"));
    saveXlsWorkbook(path, {{QStringLiteral("对账单"),
                            [](BiffWriter& w) {
                                w.writeLabelAt(0, 0, QStringLiteral("经销商对账单"));
                                w.writeNumberAt(3, 2, 2.5);
                            }},
                           {QStringLiteral("其他"), [](BiffWriter& w) { w.writeLabelAt(0, 0, QStringLiteral("x")); }}});
    ExcelApplication excel;
    Worksheet& sheet = excel.openWorkbook(path).worksheet(1);
    EXPECT_EQ(sheet.name(), QStringLiteral("对账单"));
    EXPECT_EQ(sheet.value(1, 1), QVariant(QStringLiteral("经销商对账单")));
    EXPECT_EQ(sheet.value(4, 3), QVariant(2.5));
    // Two sheets were saved, but opening takes over only the first.
    EXPECT_EQ(excel.activeWorkbook().worksheetCount(), 1);

    QFile file(path);
    // ReadWrite keeps the existing contents; WriteOnly alone would empty the file before the
    // resize.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(600); // the compound header, nothing of the workbook behind it
    file.close();
    EXPECT_THROW(excel.openWorkbook(path), kv::EDatabaseError);
}

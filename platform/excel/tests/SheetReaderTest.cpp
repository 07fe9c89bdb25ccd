/*
 * Runs kv::readSheetTable on fixture workbooks, on .xlsx packages zipped here part by part, and on
 * an .xls written through BiffWriter, and compares the RecordSet it returns with literals. The
 * comparison goes through text: names() flattens the columns and cells() one row, both joined with
 * '|', so an expected table reads as a few strings. Input that cannot be read has to raise, and
 * kvtest::raisedText hands the message back for checking. The files a test makes lie in its own
 * QTemporaryDir, which must stay in scope until the sheet has been read.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "kv/excel/BiffWriter.h"
#include "kv/excel/SheetReader.h"
#include "kv/excel/XlsFile.h"
#include "kv/testsupport/Raised.h"

namespace {

using kv::FieldType;
using kv::RecordSet;

// KV_XLS_FIXTURES must be a string literal, because it is joined to the "/" at compile time.
QString fixture(const char* name) { return QStringLiteral(KV_XLS_FIXTURES "/") + QString::fromUtf8(name); }

// A cell as the test writes it: null, a number or a text.
QString cells(const RecordSet& rs, int row)
{
    // A null prints as "-", so it stays apart from an empty text, which leaves nothing between two
    // bars. A cell whose text is itself "-" would look like a null here.
    QStringList texts;
    for (int c = 0; c < rs.columnCount(); ++c)
        texts.append(rs.isNull(row, c) ? QStringLiteral("-") : rs.textAt(row, c));
    return texts.join(u'|');
}

// The column names in order, with ":n" after those of type Float. The other types print alike, so
// a test that cares which one it got must look at column(i).type as well.
QString names(const RecordSet& rs)
{
    QStringList list;
    for (int c = 0; c < rs.columnCount(); ++c)
        list.append(rs.column(c).name + (rs.column(c).type == FieldType::Float ? QStringLiteral(":n") : QString()));
    return list.join(u'|');
}

// The parameter is a file name for fixture(); the class has no state or set-up of its own.
class SheetFixtures : public ::testing::TestWithParam<const char*> {};

// The same sheet saved as .xls and as .xlsx by a spreadsheet program reads into the same table.
TEST_P(SheetFixtures, ReadsHeaderTypesAndRows)
{
    const RecordSet rs = kv::readSheetTable(fixture(GetParam()), QStringLiteral("Sheet1"));
    EXPECT_EQ(names(rs), QStringLiteral("仓库|类别|商品代码|颜色|单价:n|S:n|M:n|L:n|XL:n|数量:n|金额:n"));
    EXPECT_EQ(rs.column(2).type, FieldType::WideString); // 1001 and A002: a number among texts
    // The header row is not counted: the four rows are those below it.
    ASSERT_EQ(rs.rowCount(), 4);
    // The figures agree with each other, which helps when changing the fixtures: 2 + 3 + 1 = 6
    // pieces, at 199.5 makes 1197.
    EXPECT_EQ(cells(rs, 0), QStringLiteral("总仓|上衣|1001|01|199.5|2|-|3|1|6|1197"));
    EXPECT_EQ(cells(rs, 1), QStringLiteral("总仓|上衣|A002|02|88|-|5|-|-|5|440"));
    EXPECT_EQ(cells(rs, 2), QStringLiteral("总仓|裤子|-|03|120|1|1|-|-|2|240"));
    // The 0 under M is a typed zero and must stay apart from the empty XL cell, which is null.
    EXPECT_EQ(cells(rs, 3), QStringLiteral("门店一|裤子|1003|01|0.25|10|0|2|-|12|3"));
    // Reads the number itself, without the formatting that textAt puts in between.
    EXPECT_DOUBLE_EQ(rs.doubleAt(3, 4), 0.25);
    // The sheet's name in any letter case.
    EXPECT_EQ(kv::readSheetTable(fixture(GetParam()), QStringLiteral("SHEET1")).rowCount(), 4);
}

// Both files must hold the same table, since one set of expected rows serves the two.
INSTANTIATE_TEST_SUITE_P(Workbooks, SheetFixtures, ::testing::Values("lines.xls", "lines.xlsx"));

// A sheet without cells is a valid, empty result and does not raise.
TEST(SheetReader, EmptySheetHasNoColumns)
{
    for (const char* name : {"empty.xls", "empty.xlsx"}) {
        const RecordSet rs = kv::readSheetTable(fixture(name), QStringLiteral("Sheet1"));
        EXPECT_EQ(rs.columnCount(), 0) << name;
        EXPECT_EQ(rs.rowCount(), 0) << name;
    }
}

TEST(SheetReader, FailuresNameFileAndReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is closed when the QFile goes out of scope at the return, so its bytes are on disk
    // before the reader opens it. EXPECT is used because gtest's ASSERT macros need a function
    // that returns void.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QFile xlsx(fixture("lines.xlsx"));
    ASSERT_TRUE(xlsx.open(QIODevice::ReadOnly));
    QFile xls(fixture("lines.xls"));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    // A directory counts as "no such file". The text file is turned down as no workbook at all,
    // while the two cut files keep the start of a genuine one and so get the message of their own
    // format. A zip has its directory at the end, which the first 600 bytes lack.
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.xls")), QStringLiteral("no such file")},
        {dir.path(), QStringLiteral("no such file")},
        {write(QStringLiteral("text.xls"), "仓库,类别\n"), QStringLiteral("not an Excel workbook (.xls or .xlsx)")},
        {write(QStringLiteral("cut.xlsx"), xlsx.read(600)), QStringLiteral("not a readable .xlsx workbook")},
        {write(QStringLiteral("cut.xls"), xls.read(1024)), QStringLiteral("not a readable .xls workbook")},
        {fixture("nosheet1.xls"), QStringLiteral("the workbook has no sheet named Sheet1")},
        {fixture("nosheet1.xlsx"), QStringLiteral("the workbook has no sheet named Sheet1")},
    };
    for (const auto& c : cases) {
        const QString text = kvtest::raisedText([&] { kv::readSheetTable(c.path, QStringLiteral("Sheet1")); });
        // The message must open with the sheet and the full path as the caller gave it; the reason
        // follows the colon.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot read the sheet Sheet1 of %1: ").arg(c.path)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
    }
}

// A package of the parts an .xlsx needs, with the sheet's rows and shared strings given.
QString writeXlsx(const QString& path, const QByteArray& sheetData, const QByteArray& strings,
                  const QByteArray& styles = {})
{
    // APPEND_STATUS_CREATE starts a new archive, replacing a file already at that path.
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr);
    // Adds one part. An entry has to be closed before the next one is opened, as minizip writes
    // them one after another.
    const auto add = [&](const char* name, const QByteArray& bytes) {
        EXPECT_EQ(zipOpenNewFileInZip64(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(zip, bytes.constData(), static_cast<unsigned>(bytes.size())), ZIP_OK);
        EXPECT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    };
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // The main part is book/main.xml, not the customary xl/workbook.xml, so a reader finds it just
    // by following this relation.
    add("_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"rId1\" Type=\""
                           + rel
                           + "officeDocument\" Target=\"book/main.xml\"/>"
                             "</Relationships>");
    // Sheet1 stands second on purpose: taking the first sheet, or ignoring the r:id, would read
    // a.xml with its lone 1.
    add("book/main.xml", "<workbook " + ns
                             + "><sheets><sheet name=\"Other\" sheetId=\"1\" r:id=\"rId1\"/>"
                               "<sheet name=\"Sheet1\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>");
    // Two forms of target are used: "sheets/a.xml" is relative to the folder book,
    // "/book/sheets/b.xml" starts at the package root. The shared strings and styles also have
    // unusual names.
    add("book/_rels/main.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\""
            + rel
            + "worksheet\" Target=\"sheets/a.xml\"/>"
              "<Relationship Id=\"rId2\" Type=\""
            + rel
            + "worksheet\" Target=\"/book/sheets/b.xml\"/>"
              "<Relationship Id=\"rId3\" Type=\""
            + rel + "sharedStrings\" Target=\"text.xml\"/><Relationship Id=\"rId4\" Type=\"" + rel
            + "styles\" Target=\"look.xml\"/></Relationships>");
    add("book/sheets/a.xml", "<worksheet " + ns
                                 + "><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                   "</sheetData></worksheet>");
    // sheetData goes in unescaped and unchecked, so a test can pass broken XML through it.
    add("book/sheets/b.xml", "<worksheet " + ns + "><sheetData>" + sheetData + "</sheetData></worksheet>");
    add("book/text.xml", "<sst " + ns + ">" + strings + "</sst>");
    add("book/look.xml", "<styleSheet " + ns + ">" + styles + "</styleSheet>");
    // zipClose writes the archive's central directory; the file cannot be read as a zip before
    // that.
    EXPECT_EQ(zipClose(zip, nullptr), ZIP_OK);
    return path;
}

// What a spreadsheet program may write beyond the fixtures: parts found through their relations,
// rich and phonetic text, cells and rows without references, booleans, formula texts, errors,
// blank and repeated names, gaps, a column without values and cells right of the header.
TEST(SheetReader, XlsxCellKinds)
{
    QTemporaryDir dir;
    // String 1 is rich text whose runs join to 名称; the "ming" in rPh is a reading aid and must not
    // appear. String 2 must keep its outer spaces.
    const QByteArray strings = "<si><t>编号</t></si>"
                               "<si><r><t>名</t></r><r><rPr><b/></rPr><t>称</t></r><rPh><t>ming</t></rPh></si>"
                               "<si><t xml:space=\"preserve\"> 红 </t></si>";
    // A cell without a reference follows the one before it: the first two are A1 and B1, and the
    // one after D1 is E1. C1 has no cell, G2 lies right of the header, and row 3 is left out.
    const QByteArray data =
        "<row r=\"1\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c r=\"D1\" t=\"inlineStr\"><is><t>编号</t></is></c>"
        "<c t=\"inlineStr\"><is><t>标志</t></is></c><c r=\"F1\"><v>7</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>1.5</v></c><c r=\"B2\" t=\"s\"><v>2</v></c><c r=\"E2\" t=\"b\"><v>1</v></c>"
        "<c r=\"F2\" t=\"str\"><f>A2&amp;\"x\"</f><v>1.5x</v></c><c r=\"G2\" t=\"e\"><v>#DIV/0!</v></c></row>"
        "<row r=\"4\"><c r=\"A4\"><v>-2E-3</v></c><c r=\"B4\" t=\"inlineStr\"><is><r><t>蓝</t></r></is></c>"
        "<c r=\"E4\" t=\"b\"><v>0</v></c><c r=\"F4\"><v>12</v></c></row>";
    const RecordSet rs = kv::readSheetTable(writeXlsx(dir.filePath(QStringLiteral("kinds.xlsx")), data, strings),
                                            QStringLiteral("Sheet1"));
    // C has no name and becomes F3; D repeats 编号 and becomes F4; G has no header cell and becomes
    // F7. F3 and F4 hold no values and still come out as Float. Column 7 mixes 1.5x with 12, so it
    // is text.
    EXPECT_EQ(names(rs), QStringLiteral("编号:n|名称|F3:n|F4:n|标志:n|7|F7"));
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(cells(rs, 0), QStringLiteral("1.5| 红 |-|-|1|1.5x|#DIV/0!"));
    // The missing row 3 is kept as a row of nulls, so later rows hold their place.
    EXPECT_EQ(cells(rs, 1), QStringLiteral("-|-|-|-|-|-|-"));
    EXPECT_EQ(cells(rs, 2), QStringLiteral("-0.002|蓝|-|-|0|12|-"));
}

// A number in a date format (built-in or a code of its own) is read as its date, with its time when
// it has one; the same number in a plain or a cell style format stays a number.
TEST(SheetReader, XlsxDateCellsReadAsDates)
{
    QTemporaryDir dir;
    // A cell's s counts from 0 within cellXfs: s=1 is format 14, s=2 is 164, s=3 is 165, s=4 is
    // 22. The xf in cellStyleXfs must not be counted, or the indexes would shift by one. In format
    // 165 the d is quoted text, not a day, so it makes no date.
    const QByteArray styles = "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"yyyy/m/d\"/>"
                              "<numFmt numFmtId=\"165\" formatCode=\"0.00&quot;d&quot;\"/></numFmts>"
                              "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
                              "<cellXfs count=\"5\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                              "<xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"22\"/></cellXfs>";
    // Day 45366 is 2024-03-15, and the .5 is half a day, 12:00. The same 45366 stands in both
    // columns of row 2, so just the format can tell them apart.
    const QByteArray data = "<row r=\"1\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row>"
                            "<row r=\"2\"><c s=\"1\"><v>45366</v></c><c s=\"0\"><v>45366</v></c></row>"
                            "<row r=\"3\"><c s=\"2\"><v>45367</v></c><c s=\"3\"><v>2</v></c></row>"
                            "<row r=\"4\"><c s=\"4\"><v>45366.5</v></c><c><v>3</v></c></row>";
    const RecordSet rs = kv::readSheetTable(
        writeXlsx(dir.filePath(QStringLiteral("dates.xlsx")), data, "<si><t>日期</t></si><si><t>数量</t></si>", styles),
        QStringLiteral("Sheet1"));
    EXPECT_EQ(names(rs), QStringLiteral("日期|数量:n"));
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(cells(rs, 0), QStringLiteral("2024-03-15|45366"));
    EXPECT_EQ(cells(rs, 1), QStringLiteral("2024-03-16|2"));
    EXPECT_EQ(cells(rs, 2), QStringLiteral("2024-03-15 12:00:00|3"));
}

// The same in an .xls: its date cells read as the dates they show.
TEST(SheetReader, XlsDateCellsReadAsDates)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dates.xls"));
    // BiffWriter counts rows and columns from 0, so row 0 is the header and row 1 becomes row 0 of
    // the table.
    kv::excel::saveXlsWorkbook(path, QStringLiteral("Sheet1"), [](kv::excel::BiffWriter& w) {
        w.writeLabelAt(0, 0, QStringLiteral("日期"));
        w.writeLabelAt(0, 1, QStringLiteral("数量"));
        kv::excel::writeDateAt(w, 1, 0, QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
        // The serial number of the date beside it, in a plain cell: it must stay a number.
        w.writeNumberAt(1, 1, 45366);
        kv::excel::writeDateAt(w, 2, 0, QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
        w.writeNumberAt(2, 1, 2);
    });
    const RecordSet rs = kv::readSheetTable(path, QStringLiteral("Sheet1"));
    EXPECT_EQ(names(rs), QStringLiteral("日期|数量:n"));
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(cells(rs, 0), QStringLiteral("2024-03-15|45366"));
    EXPECT_EQ(cells(rs, 1), QStringLiteral("2024-03-15 12:00:00|2"));
}

TEST(SheetReader, XlsxDamagedParts)
{
    QTemporaryDir dir;
    // In turn: an index past the one shared string there is, a value that is no number, a
    // reference with its digits before its letters, and a c element left open, for which the
    // message names the part.
    const struct {
        QByteArray data;
        QString reason;
    } cases[] = {
        {"<row><c t=\"s\"><v>5</v></c></row>", QStringLiteral("shared string 5")},
        {"<row><c><v>abc</v></c></row>", QStringLiteral("number abc")},
        {"<row><c r=\"1A\"><v>1</v></c></row>", QStringLiteral("cell reference 1A")},
        {"<row><c><v>1</v></row>", QStringLiteral("book/sheets/b.xml: ")},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString path = writeXlsx(dir.filePath(QStringLiteral("d%1.xlsx").arg(++n)), c.data, "<si><t>a</t></si>");
        const QString text = kvtest::raisedText([&] { kv::readSheetTable(path, QStringLiteral("Sheet1")); });
        // The bracket ties the reason to its place in the message. What follows the reason is left
        // open, such as the XML parser's own words after "b.xml: ".
        EXPECT_TRUE(text.contains(QStringLiteral("a damaged .xlsx workbook (") + c.reason)) << text.toStdString();
    }
}

} // namespace

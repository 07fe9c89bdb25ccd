#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kv/excel/BiffWriter.h"
#include "kv/excel/SheetReader.h"
#include "kv/excel/XlsFile.h"
#include "kv/excel/XlsLayout.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Raised.h"

namespace {

// Sheets of a few rows (a stream under the compound file's mini-stream cutoff), of some hundred
// rows (a stream of its own sectors) and of many thousand (several allocation-table sectors) read
// back through freexl with their names, texts and numbers.
TEST(XlsFile, WorkbooksOfEverySizeReadBack)
{
    QTemporaryDir dir;
    for (const int rows : {2, 300, 10000}) {
        SCOPED_TRACE(rows);
        const QString path = dir.filePath(QStringLiteral("品牌%1.xls").arg(rows));
        kv::excel::saveXlsWorkbook(path, QStringLiteral("品牌"), [&](kv::excel::BiffWriter& w) {
            kv::excel::writeColumnWidth(w, 0, 12);
            w.writeLabelAt(0, 0, QStringLiteral("品牌代码"));
            w.writeLabelAt(0, 1, QStringLiteral("层位置"));
            for (int r = 1; r <= rows; ++r) {
                w.writeLabelAt(r, 0, QStringLiteral("代码%1").arg(r));
                w.writeNumberAt(r, 1, r + 0.5);
            }
        });
        const kv::RecordSet rs = kv::readSheetTable(path, QStringLiteral("品牌"));
        ASSERT_EQ(rs.columnCount(), 2);
        EXPECT_EQ(rs.column(0).name, QStringLiteral("品牌代码"));
        EXPECT_EQ(rs.column(1).name, QStringLiteral("层位置"));
        EXPECT_EQ(rs.column(1).type, kv::FieldType::Float);
        ASSERT_EQ(rs.rowCount(), rows);
        EXPECT_EQ(rs.textAt(0, 0), QStringLiteral("代码1"));
        EXPECT_EQ(rs.textAt(rows - 1, 0), QStringLiteral("代码%1").arg(rows));
        EXPECT_DOUBLE_EQ(rs.doubleAt(rows - 1, 1), rows + 0.5);
    }
}

// A page footer and a bold title row read back from the file's records, in a short workbook (the
// compound file's mini stream) and a long one; freexl still reads the cells.
TEST(XlsFile, ThePageFooterAndTheBoldTitlesReadBack)
{
    QTemporaryDir dir;
    for (const int rows : {2, 300}) {
        SCOPED_TRACE(rows);
        const QString path = dir.filePath(QStringLiteral("仓库%1.xls").arg(rows));
        kv::excel::saveXlsWorkbook(path, QStringLiteral("仓库"), [&](kv::excel::BiffWriter& w) {
            kv::excel::writePageFooter(w, QStringLiteral("Page &P of &N"));
            kv::excel::writeColumnWidth(w, 0, 12);
            w.writeLabelAt(0, 0, QStringLiteral("仓库"));
            w.setCellFormat(kv::excel::XlsBoldFormat);
            w.writeLabelAt(1, 0, QStringLiteral("仓库代码"));
            w.writeLabelAt(1, 1, QStringLiteral("数量"));
            w.setCellFormat(kv::excel::XlsNormalFormat);
            for (int r = 2; r < rows + 2; ++r) {
                w.writeLabelAt(r, 0, QStringLiteral("CK%1").arg(r));
                w.writeNumberAt(r, 1, r);
            }
        });
        const kv::excel::XlsLayout layout = kv::excel::readXlsLayout(path);
        EXPECT_EQ(layout.pageFooter, QStringLiteral("Page &P of &N"));
        EXPECT_EQ(layout.boldCells, (QList<std::pair<int, int>>{{1, 0}, {1, 1}}));
        const kv::RecordSet rs = kv::readSheetTable(path, QStringLiteral("仓库"));
        EXPECT_EQ(rs.column(0).name, QStringLiteral("仓库"));
        ASSERT_EQ(rs.rowCount(), rows + 1);
        EXPECT_EQ(rs.textAt(0, 0), QStringLiteral("仓库代码"));
        EXPECT_EQ(rs.textAt(rows, 0), QStringLiteral("CK%1").arg(rows + 1));
    }

    // Without them: no footer, nothing bold.
    const QString plain = dir.filePath(QStringLiteral("plain.xls"));
    kv::excel::saveXlsWorkbook(plain, QStringLiteral("仓库"),
                               [](kv::excel::BiffWriter& w) { w.writeLabelAt(0, 0, QStringLiteral("仓库")); });
    const kv::excel::XlsLayout none = kv::excel::readXlsLayout(plain);
    EXPECT_TRUE(none.pageFooter.isEmpty());
    EXPECT_TRUE(none.boldCells.isEmpty());
}

TEST(XlsFile, AStreamIsFoundByNameOrRefused)
{
    // A short stream (the mini stream), one of its own sectors, and one whose allocation table is
    // listed in several sectors beyond the header's.
    for (const qsizetype size : {qsizetype(100), qsizetype(5000), qsizetype(40) << 20}) {
        QByteArray big(size, '\0');
        for (qsizetype i = 0; i < size; i += 4096)
            big[i] = static_cast<char>(i / 4096);
        EXPECT_EQ(kv::excel::compoundFileStream(kv::excel::compoundFile(QStringLiteral("Workbook"), big),
                                                QStringLiteral("Workbook")),
                  big)
            << size;
    }
    const QByteArray stream(5000, 'x');
    const QByteArray file = kv::excel::compoundFile(QStringLiteral("Book"), stream);
    EXPECT_EQ(kv::excel::compoundFileStream(file, QStringLiteral("book")), stream);
    EXPECT_THROW(kv::excel::compoundFileStream(file, QStringLiteral("Workbook")), kv::EStreamError);
    EXPECT_THROW(kv::excel::compoundFileStream(QByteArray(1024, '\0'), QStringLiteral("Book")), kv::EStreamError);
    QByteArray cut = file.left(1024);
    EXPECT_THROW(kv::excel::compoundFileStream(cut, QStringLiteral("Book")), kv::EStreamError);
}

TEST(XlsFile, AnUnwritableFileRaises)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/品牌.xls"));
    const QString text = kvtest::raisedText(
        [&] { kv::excel::saveXlsWorkbook(path, QStringLiteral("品牌"), [](kv::excel::BiffWriter&) {}); });
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace

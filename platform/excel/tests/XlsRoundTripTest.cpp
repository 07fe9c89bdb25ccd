#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "kv/excel/BiffReader.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/SheetReader.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/XlsFile.h"
#include "kv/excel/XlsLayout.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Raised.h"

#include "IndependentReader.h"

using namespace kv::excel;

namespace {

// One value of the round trip: what is written, what every reader must give back.
struct Value {
    const char* what;
    QVariant written; // a text, a qint64 (an integer cell), a double, a QDateTime or null (blank)
    QString kind;     // as the independent reader sees it: "s", "n", "d" or "b"
    QVariant read;    // a text, a double or the date's "yyyy-MM-dd hh:mm:ss"
};

QList<Value> values()
{
    const QDateTime day(QDate(2026, 12, 30), QTime(0, 0));
    const QDateTime moment(QDate(2026, 12, 30), QTime(13, 45, 10));
    const QString long300 = QString(QStringLiteral("货号")).repeated(150);
    return {
        {"Chinese", QStringLiteral("渠道仓库:总仓"), "s", QStringLiteral("渠道仓库:总仓")},
        {"outside GBK", QStringLiteral("™ 한글"), "s", QStringLiteral("™ 한글")},
        {"300 characters", long300, "s", long300},
        {"decimal", 1234.5678, "n", 1234.5678},
        {"negative", -17.25, "n", -17.25},
        {"largest RK", qint64(536870911), "n", 536870911.0},
        {"smallest RK", qint64(-536870912), "n", -536870912.0},
        {"past the RK range", qint64(536870912), "n", 536870912.0},
        {"largest 32-bit", qint64(2147483647), "n", 2147483647.0},
        {"smallest 32-bit", qint64(-2147483647 - 1), "n", -2147483648.0},
        {"empty", QVariant(), "b", QVariant()},
        {"date", day, "d", QStringLiteral("2026-12-30 00:00:00")},
        {"date and time", moment, "d", QStringLiteral("2026-12-30 13:45:10")},
    };
}

const QString Title = QStringLiteral("往返");
const QString Footer = QStringLiteral("第 &P 页，共 &N 页");

void write(BiffWriter& w, int row, int column, const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong: w.writeRkAt(row, column, static_cast<qint32>(v.toLongLong())); break;
    case QMetaType::Double: w.writeNumberAt(row, column, v.toDouble()); break;
    case QMetaType::QDateTime: writeDateAt(w, row, column, v.toDateTime()); break;
    case QMetaType::QString: w.writeLabelAt(row, column, v.toString()); break;
    default: w.writeBlankAt(row, column);
    }
}

// A value as the cases compare it: numbers in 17 digits, dates as the readers print them, "<blank>".
QString comparable(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("<blank>");
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 17);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(u"yyyy-MM-dd hh:mm:ss");
    return v.toString();
}

// A cell an independent reader gives, likewise.
QString comparable(const ReadCell& c)
{
    if (c.kind == u"b")
        return QStringLiteral("<blank>");
    return comparable(c.kind == u"n" ? QVariant(c.value.toDouble()) : QVariant(c.value.toString()));
}

// The reader's check, or the reason it is skipped.
std::optional<QList<ReadSheet>> independent(const QString& kind, const QString& path, const QString& rows)
{
    QString missing;
    auto sheets = readIndependently(kind, path, rows, missing);
    if (!sheets)
        std::cout << "[ SKIPPED  ] " << missing.toStdString() << std::endl;
    else
        EXPECT_FALSE(sheets->isEmpty()) << "the reader refused " << path.toStdString() << ": " << missing.toStdString();
    return sheets;
}

} // namespace

// Row 0 the bold titles, then one row per value (its name, the value). Our reader, freexl's table,
// the layout reader and xlrd give the same back, the blank in the workbook's normal cell format.
TEST(XlsRoundTrip, EveryKindOfValueComesBackFromEveryReader)
{
    QTemporaryDir dir;
    const QList<Value> table = values();
    const QString path = dir.filePath(QStringLiteral("往返.xls"));
    saveXlsWorkbook(path, Title, [&](BiffWriter& w) {
        writePageFooter(w, Footer);
        w.setCellFormat(XlsBoldFormat);
        w.writeLabelAt(0, 0, QStringLiteral("项目"));
        w.writeLabelAt(0, 1, QStringLiteral("值"));
        w.setCellFormat(XlsNormalFormat);
        for (int i = 0; i < table.size(); ++i) {
            w.writeLabelAt(i + 1, 0, QString::fromLatin1(table[i].what));
            write(w, i + 1, 1, table[i].written);
        }
    });

    const QList<BiffSheet> ours = readXlsWorkbook(path);
    ASSERT_EQ(ours.size(), 1);
    EXPECT_EQ(ours[0].name, Title);
    std::map<std::pair<int, int>, QVariant> cells;
    for (const BiffCell& c : ours[0].cells)
        cells[{c.row, c.column}] = c.value;
    const XlsLayout layout = readXlsLayout(path);
    EXPECT_EQ(layout.footerRecord, QStringLiteral("&C") + Footer);
    EXPECT_EQ(layout.pageFooter, Footer);
    EXPECT_EQ(layout.boldCells, (QList<std::pair<int, int>>{{0, 0}, {0, 1}}));
    const kv::RecordSet rs = kv::readSheetTable(path, Title);
    ASSERT_EQ(rs.rowCount(), table.size());
    const auto xlrd = independent(QStringLiteral("xls"), path, QStringLiteral("all"));
    for (int i = 0; i < table.size(); ++i) {
        const Value& v = table[i];
        SCOPED_TRACE(v.what);
        ASSERT_EQ(cells.count({i + 1, 1}), 1U);
        EXPECT_EQ(comparable(cells[{i + 1, 1}]), comparable(v.read));
        // freexl's table: numbers as their text, dates as text of their own.
        if (v.kind != u"d") {
            const QString table = v.kind == u"n" ? QString::number(v.read.toDouble(), 'g', 15) : v.read.toString();
            EXPECT_EQ(rs.textAt(i, 1), table);
        }
        if (!xlrd || xlrd->isEmpty())
            continue;
        const auto cell = xlrd->first().at(i + 1, 1);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->kind, v.kind);
        EXPECT_EQ(comparable(*cell), comparable(v.read));
        if (v.kind == u"b") {
            EXPECT_EQ(cell->value.toInt(), XlsNormalFormat) << "the blank's cell format is the workbook's";
        }
        EXPECT_FALSE(cell->bold);
    }
    if (xlrd && !xlrd->isEmpty()) {
        EXPECT_EQ(xlrd->first().name, Title);
        EXPECT_TRUE(xlrd->first().at(0, 1)->bold);
    }
}

// The same values through the workbook model into an .xlsx: our table reader and openpyxl.
TEST(XlsRoundTrip, EveryKindOfValueComesBackFromTheXlsxFile)
{
    QTemporaryDir dir;
    const QList<Value> table = values();
    Worksheet sheet(Title);
    sheet.cells(1, 1).setValue(QStringLiteral("项目"));
    sheet.cells(1, 2).setValue(QStringLiteral("值"));
    sheet.range(QStringLiteral("A1:B1")).setFontBold(true);
    for (int i = 0; i < table.size(); ++i) {
        sheet.cells(i + 2, 1).setValue(QString::fromLatin1(table[i].what));
        const QVariant& v = table[i].written;
        sheet.cells(i + 2, 2).setValue(v.typeId() == QMetaType::LongLong ? QVariant(v.toDouble()) : v);
    }
    const QString path = dir.filePath(QStringLiteral("往返.xlsx"));
    saveXlsx(path, {&sheet});
    const kv::RecordSet rs = kv::readSheetTable(path, Title);
    ASSERT_EQ(rs.rowCount(), table.size());
    const auto openpyxl = independent(QStringLiteral("xlsx"), path, QStringLiteral("all"));
    for (int i = 0; i < table.size(); ++i) {
        const Value& v = table[i];
        SCOPED_TRACE(v.what);
        if (v.kind == u"s" || v.kind == u"b") {
            EXPECT_EQ(rs.textAt(i, 1), v.read.toString());
        }
        if (!openpyxl || openpyxl->isEmpty())
            continue;
        const auto cell = openpyxl->first().at(i + 1, 1);
        if (v.kind == u"b") {
            EXPECT_FALSE(cell.has_value());
            continue;
        }
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->kind, v.kind);
        EXPECT_EQ(comparable(*cell), comparable(v.read));
    }
    if (openpyxl && !openpyxl->isEmpty()) {
        EXPECT_TRUE(openpyxl->first().at(0, 1)->bold);
    }
}

// A full sheet of 65,536 rows of eight numbers is a workbook over 8 MB (its allocation table listed
// beyond the compound file's header): every reader reads it to the last row. A row or a column past
// the sheet raises, and no file is made.
TEST(XlsRoundTrip, AFullSheetOverEightMegabytesReadsBackAndNothingPastItIsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.xls"));
    constexpr int Columns = 8;
    saveXlsWorkbook(path, QStringLiteral("full"), [](BiffWriter& w) {
        for (int c = 0; c < Columns; ++c)
            w.writeLabelAt(0, c, QStringLiteral("列%1").arg(c));
        for (int r = 1; r < XlsMaxRows; ++r)
            for (int c = 0; c < Columns; ++c)
                w.writeNumberAt(r, c, r + c / 10.0);
    });
    EXPECT_GT(QFile(path).size(), 8 << 20);
    const QList<BiffSheet> ours = readXlsWorkbook(path);
    ASSERT_EQ(ours.size(), 1);
    ASSERT_EQ(ours[0].cells.size(), XlsMaxRows * Columns);
    EXPECT_EQ(ours[0].cells.last().row, XlsMaxRows - 1);
    EXPECT_EQ(ours[0].cells.last().value.toDouble(), XlsMaxRows - 1 + 0.7);
    const kv::RecordSet rs = kv::readSheetTable(path, QStringLiteral("full"));
    ASSERT_EQ(rs.rowCount(), XlsMaxRows - 1);
    EXPECT_EQ(rs.column(7).name, QStringLiteral("列7"));
    EXPECT_EQ(rs.doubleAt(XlsMaxRows - 2, 7), XlsMaxRows - 1 + 0.7);
    if (const auto xlrd = independent(QStringLiteral("xls"), path, QStringLiteral("0,65535"));
        xlrd && !xlrd->isEmpty()) {
        EXPECT_EQ(xlrd->first().rows, XlsMaxRows);
        EXPECT_EQ(xlrd->first().columns, Columns);
        EXPECT_EQ(xlrd->first().at(65535, 7)->value.toDouble(), XlsMaxRows - 1 + 0.7);
    }

    const struct {
        int row;
        int column;
        QString text;
    } outside[] = {{XlsMaxRows, 0, xlsTooManyRowsText()}, {0, XlsMaxColumns, xlsTooManyColumnsText()}};
    for (const auto& o : outside) {
        const QString past = dir.filePath(QStringLiteral("past.xls"));
        EXPECT_EQ(kvtest::raisedText([&] {
                      saveXlsWorkbook(past, QStringLiteral("past"), [&](BiffWriter& w) {
                          w.writeLabelAt(0, 0, QStringLiteral("first"));
                          w.writeNumberAt(o.row, o.column, 1);
                      });
                  }),
                  o.text);
        EXPECT_FALSE(QFile::exists(past));
    }
}

// The .xlsx model refuses a sheet past the format's last row or column before making the file.
TEST(XlsRoundTrip, AnXlsxSheetPastTheFormatsLimitsIsRefused)
{
    QTemporaryDir dir;
    const struct {
        int row;
        int column;
        const char* text;
    } cases[] = {{SheetRows + 1, 1, "数据超过Excel工作表的最大行数"},
                 {1, SheetColumns + 1, "数据超过Excel工作表的最大列数"}};
    for (const auto& c : cases) {
        Worksheet sheet;
        sheet.cells(1, 1).setValue(QStringLiteral("first"));
        sheet.cells(c.row, c.column).setValue(1.0);
        const QString path = dir.filePath(QStringLiteral("past.xlsx"));
        EXPECT_EQ(kvtest::raisedText([&] { saveXlsx(path, {&sheet}); }), QString::fromUtf8(c.text));
        EXPECT_FALSE(QFile::exists(path));
    }
    Worksheet last;
    last.cells(SheetRows, SheetColumns).setValue(1.0);
    const QString path = dir.filePath(QStringLiteral("last.xlsx"));
    saveXlsx(path, {&last});
    EXPECT_TRUE(QFile::exists(path));
}

// The rows' outline levels reach the .xlsx file as openpyxl reads them; rows in no group have none.
TEST(XlsRoundTrip, GroupedRowsReachTheXlsxFile)
{
    QTemporaryDir dir;
    Worksheet sheet(Title);
    for (int row = 1; row <= 6; ++row)
        sheet.cells(row, 1).setValue(row);
    sheet.range(2, 1, 4, 1).groupRows();
    sheet.cells(3, 1).groupRows();
    const QString path = dir.filePath(QStringLiteral("分组.xlsx"));
    saveXlsx(path, {&sheet});
    const auto openpyxl = independent(QStringLiteral("xlsx"), path, QStringLiteral("all"));
    if (!openpyxl || openpyxl->isEmpty())
        return;
    EXPECT_EQ(openpyxl->first().outline, (QMap<int, int>{{1, 1}, {2, 2}, {3, 1}}));
    EXPECT_EQ(openpyxl->first().rows, 6);
}

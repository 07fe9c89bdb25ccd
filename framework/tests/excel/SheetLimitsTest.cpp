/*
 * Exercises the exports at the limits of an .xls sheet. ExportGridToXls and ExportBillLinesToXls
 * are given more records than one sheet holds and must continue on a second one; the exports that
 * write a single sheet, and these two when there are too many columns, must refuse. List builds
 * the data set and grid for both kinds of overflow, tall or wide. Files are read back with
 * readXlsWorkbook and, where it is available, with a second reader.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffReader.h"
#include "kv/excel/BiffWriter.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/framework/u_DBGridEhToExcel.h"
#include "kv/olap/Cube.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Raised.h"
#include "kv/widgets/DataGrid.h"

#include "HandOverRecorder.h"
#include "IndependentReader.h"

using namespace kv::excel;

namespace {

// Above the 65536 rows of an .xls sheet but well under twice as many, so an export needs two
// sheets.
constexpr int PastOneSheet = 70000;
const QString PipedXlsFilter = QStringLiteral("Microsoft Excel Workbook (*.xls)|*.XLS");

// A list of `rows` records (code, quantity, day) or of one record of `columns` integer fields, on a
// grid that shows every field.
struct List {
    // With columns at 0 the list has three named fields; otherwise it has that many integer
    // fields, F0, F1 and so on.
    explicit List(int rows, int columns = 0)
    {
        std::vector<kv::ColumnInfo> info;
        const auto add = [&](const QString& name, kv::FieldType type) {
            kv::ColumnInfo c;
            c.name = name;
            c.type = type;
            info.push_back(c);
        };
        if (columns == 0) {
            add(QStringLiteral("Code"), kv::FieldType::String);
            add(QStringLiteral("Qty"), kv::FieldType::Int32);
            add(QStringLiteral("Day"), kv::FieldType::DateTime);
        } else {
            for (int c = 0; c < columns; ++c)
                add(QStringLiteral("F%1").arg(c), kv::FieldType::Int32);
        }
        kv::RecordSet rs(info);
        rs.appendRows(rows);
        for (int r = 0; r < rows; ++r) {
            if (columns == 0) {
                rs.setText(r, 0, QStringLiteral("C%1").arg(r));
                // Quantity is the record index plus one, so the last record's quantity equals the
                // record count.
                rs.setInt64(r, 1, r + 1);
                // The remainder keeps the days within 1 to 28 December.
                rs.setDateTime(r, 2, QDateTime(QDate(2026, 12, 1).addDays(r % 28), QTime(0, 0)));
            } else {
                for (int c = 0; c < columns; ++c)
                    rs.setInt64(r, c, c);
            }
        }
        set.open(std::move(rs));
        grid.setDataSet(&set);
        grid.clearColumns();
        for (int i = 0; i < set.fieldCount(); ++i) {
            // The list of three titles is indexed only when columns is 0 and there are three
            // fields; a wide list uses its field names.
            grid.addColumn(set.field(i).name(), columns ? set.field(i).name() : QStringList{"代码", "数量", "日期"}[i]);
            // The bill lines export gets the data set without the grid, so it needs the title here
            // to head Code with 代码.
            set.field(i).setDisplayLabel(grid.columnTitle(i));
        }
        set.first();
    }
    kv::DataSet set;
    kv::DataGrid grid;
};

QList<BiffSheet> sheetsOf(const QString& path) { return readXlsWorkbook(path); }

// Row and column count from 0. A missing cell gives an invalid QVariant, which reads as an empty
// text or 0 and so fails a comparison with a real value.
QVariant cellAt(const BiffSheet& sheet, int row, int column)
{
    for (const BiffCell& c : sheet.cells)
        if (c.row == row && c.column == column)
            return c.value;
    return {};
}

} // namespace

// The workbook exports go on into further sheets: each with the header lines and the titles, the
// rows in order, the footer lines after the last row; the dates are date cells. xlrd reads them alike.
TEST(SheetLimits, ExportsPastOneSheetGoOnIntoFurtherSheetsWithTheSameTitles)
{
    QTemporaryDir dir;
    List list(PastOneSheet);
    // top is 2 for the grid, one header line and the titles, and 3 for the bill lines, which have
    // two header lines.
    const struct {
        const char* what;
        std::function<void(const QString&)> exportTo;
        int top;          // rows above the first record on every sheet
        QStringList feet; // after the last record
    } cases[] = {
        {"grid",
         [&](const QString& path) { ExportGridToXls(list.grid, path, QStringLiteral("清单"), QStringLiteral("清单")); },
         2,
         {}},
        {"bill lines",
         [&](const QString& path) {
             ExportBillLinesToXls(
                 list.set, path, QStringLiteral("清单"), {QStringLiteral("清单"), QStringLiteral("单据编号:X1")},
                 {QStringLiteral("Code"), QStringLiteral("Qty"), QStringLiteral("Day")}, {QStringLiteral("制单人:甲")});
         },
         3,
         {QStringLiteral("制单人:甲")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".xls"));
        c.exportTo(path);
        const QList<BiffSheet> sheets = sheetsOf(path);
        ASSERT_EQ(sheets.size(), 2);
        EXPECT_EQ(sheets[0].name, QStringLiteral("清单"));
        EXPECT_EQ(sheets[1].name, QStringLiteral("清单 (2)"));
        // 65536 - 2 = 65534 records for the grid, C0 to C65533, and one fewer for the bill lines.
        const int first = XlsMaxRows - c.top; // the records of the first sheet
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(cellAt(sheets[s], 0, 0).toString(), QStringLiteral("清单"));
            EXPECT_EQ(cellAt(sheets[s], c.top - 1, 0).toString(), QStringLiteral("代码"));
            EXPECT_EQ(cellAt(sheets[s], c.top - 1, 2).toString(), QStringLiteral("日期"));
        }
        EXPECT_EQ(cellAt(sheets[0], c.top, 0).toString(), QStringLiteral("C0"));
        EXPECT_EQ(cellAt(sheets[0], XlsMaxRows - 1, 0).toString(), QStringLiteral("C%1").arg(first - 1));
        EXPECT_EQ(cellAt(sheets[1], c.top, 0).toString(), QStringLiteral("C%1").arg(first));
        // For the grid, 70000 - 65534 = 4466 records are left; starting in row 2 they end in row 2
        // + 4466 - 1 = 4467.
        const int lastRow = c.top + PastOneSheet - first - 1;
        EXPECT_EQ(cellAt(sheets[1], lastRow, 0).toString(), QStringLiteral("C%1").arg(PastOneSheet - 1));
        EXPECT_EQ(cellAt(sheets[1], lastRow, 1).toDouble(), PastOneSheet);
        // 69999 % 28 is 27, which gives 28 December.
        EXPECT_EQ(cellAt(sheets[1], lastRow, 2).toDateTime(),
                  QDateTime(QDate(2026, 12, 1).addDays((PastOneSheet - 1) % 28), QTime(0, 0)));
        for (int f = 0; f < c.feet.size(); ++f)
            EXPECT_EQ(cellAt(sheets[1], lastRow + 1 + f, 0).toString(), c.feet[f]);
        // The next case exports the same list, so the set must still hold its records.
        EXPECT_EQ(list.set.recordCount(), PastOneSheet);

        QString missing;
        const auto xlrd = readIndependently(QStringLiteral("xls"), path, QStringLiteral("%1").arg(lastRow), missing);
        // Without the second reader the case ends here with a note; the checks above have already
        // run.
        if (!xlrd) {
            std::cout << "[ SKIPPED  ] " << missing.toStdString() << std::endl;
            continue;
        }
        ASSERT_EQ(xlrd->size(), 2) << missing.toStdString();
        EXPECT_EQ((*xlrd)[0].rows, XlsMaxRows);
        // A row count is one more than the last index: 4468 for the grid, and 4469 + 1 + 1 = 4471
        // for the bill lines with their footer.
        EXPECT_EQ((*xlrd)[1].rows, lastRow + 1 + c.feet.size());
        EXPECT_EQ((*xlrd)[1].at(lastRow, 2)->kind, QStringLiteral("d"));
        EXPECT_EQ((*xlrd)[1].at(lastRow, 0)->value.toString(), QStringLiteral("C%1").arg(PastOneSheet - 1));
    }
}

// The exports of one sheet, and the workbook exports for columns, refuse what does not fit before
// anything is written: the message, no dialog, no file.
TEST(SheetLimits, ExportsOfOneSheetRefuseWhatDoesNotFitBeforeWritingAnything)
{
    QTemporaryDir dir;
    HandOverRecorder handOver;
    List tall(PastOneSheet);
    // One column too many but a single record, so the row limit cannot be what stops it.
    List wide(1, XlsMaxColumns + 1);
    kv::Cube cube;
    cube.addField(QStringLiteral("CK"), QStringLiteral("CK"), kv::CubeOrientation::Row);
    cube.addField(QStringLiteral("SL"), QStringLiteral("SL"), kv::CubeOrientation::Data);
    // As many distinct values as a sheet has rows; with the headings on top they cannot fit.
    // Padding to five digits keeps the names equally long, W00000 to W65535.
    for (int i = 0; i < XlsMaxRows; ++i)
        cube.addRow({QStringLiteral("W%1").arg(i, 5, 10, QChar(u'0')), 1});
    const QString path = dir.filePath(QStringLiteral("x.xls"));
    // Messages are joined with a bar, so comparing with one text also fails if a second message
    // appears. No file answer is scripted, since the refusal has to come before the save dialog.
    const auto shown = [](const std::function<void()>& run) {
        kv::DialogScript script; // no file dialog
        script.allowMessages();
        run();
        return script.texts().join(u'|');
    };
    const auto gridEh = [&](List& list) {
        TDBGridEhToExcel excel;
        excel.DBGridEh = &list.grid;
        excel.ShowProgress = false;
        excel.TitleName = QStringLiteral("出货明细");
        excel.FileName = path;
        excel.ExportToFile();
    };
    const struct {
        const char* what;
        std::function<QString()> run;
        QString text;
    } cases[] = {
        {"grid file rows", [&] { return shown([&] { gridEh(tall); }); }, xlsTooManyRowsText()},
        {"grid file fields", [&] { return shown([&] { gridEh(wide); }); }, xlsTooManyColumnsText()},
        {"statistics rows",
         [&] {
             return shown(
                 [&] { ExportGridEhToExcel(tall.set, tall.grid, PipedXlsFilter, QStringLiteral("t"), 2, 1, {}); });
         },
         xlsTooManyRowsText()},
        {"statistics columns",
         [&] {
             return shown(
                 [&] { ExportGridEhToExcel(wide.set, wide.grid, PipedXlsFilter, QStringLiteral("t"), 2, 1, {}); });
         },
         xlsTooManyColumnsText()},
        {"cube rows",
         [&] { return shown([&] { ExportCubeToExcel(cube, PipedXlsFilter, QStringLiteral("t"), 2, 1, {}); }); },
         xlsTooManyRowsText()},
        {"workbook columns",
         [&] {
             // This export reports by raising an error instead of showing a message, so the text
             // is taken from what it raised.
             return kvtest::raisedText(
                 [&] { ExportGridToXls(wide.grid, path, QStringLiteral("t"), QStringLiteral("t")); });
         },
         xlsTooManyColumnsText()},
        {"bill columns",
         [&] {
             QStringList columns;
             // Runs up to and including XlsMaxColumns, which gives one name more than fits and
             // matches the fields of wide.
             for (int c = 0; c <= XlsMaxColumns; ++c)
                 columns << QStringLiteral("F%1").arg(c);
             return kvtest::raisedText(
                 [&] { ExportBillLinesToXls(wide.set, path, QStringLiteral("t"), {}, columns, {}); });
         },
         xlsTooManyColumnsText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.run(), c.text);
        // Covers the exports that are given this path; the folder listing at the end covers the
        // others too.
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_TRUE(handOver.captions.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

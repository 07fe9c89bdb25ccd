/*
 * Covers the statistics export ExportGridEhToExcel and two helpers, RoundToDigits and
 * GridCaptionParts. StatisticsGrid supplies three records under a four-level caption, and
 * exportTo() runs the export with the save dialog answered by a script. Results are read in two
 * places: the sheet HandOverRecorder received, which carries formats, merges and widths, and the
 * saved file, which savedSheet() reads back for its values. Sheet rows and columns count from 1: a
 * title line in row 1, headings in rows 2 to 5, records in 6 to 8, totals in 9.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffReader.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

#include "BiffRecords.h"
#include "HandOverRecorder.h"

using namespace kv::excel;

// The double for 2.675 lies a little below that number, so scaling and rounding the binary value
// could give 2.67; working on the decimal text gives 2.68. EXPECT_EQ compares exactly, so the
// result has to be the very double the literal stands for.
TEST(RoundToDigits, RoundsHalfAwayFromZeroOnTheDecimalText)
{
    // The cases include carries (1.999 to 2) and negative halves going away from zero (-2.345 to
    // -2.35). Since 0 and -0 compare equal, the sign of a zero is not tested.
    const struct {
        double value;
        double rounded;
    } cases[] = {{2.675, 2.68}, {0.105, 0.11}, {0.055, 0.06}, {1.999, 2},      {-3.996, -4},    {-0.996, -1},
                 {12.3, 12.3},  {5, 5},        {0, 0},        {-2.345, -2.35}, {99.994, 99.99}, {-0.004, -0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundToDigits(2, c.value), c.rounded) << c.value;
    EXPECT_EQ(RoundToDigits(1, 0.95), 1.0);
    EXPECT_EQ(RoundToDigits(3, 1.0005), 1.001);
}

TEST(GridCaptionParts, SplitsAtBarsAndBlanksAndKeepsQuotedParts)
{
    // A trailing or doubled bar gives an empty part, while blanks around a part add none. Inside
    // quotes both are plain text. An empty caption gives no parts rather than one empty part.
    const struct {
        const char* caption;
        QStringList parts;
    } cases[] = {
        {"尺码|S|M|L", {"尺码", "S", "M", "L"}},
        {"尺码|", {"尺码", ""}},
        {"  商品 代码 ", {"商品", "代码"}},
        {"a | b", {"a", "b"}},
        {"\"x y|z\"|w", {"x y|z", "w"}},
        {"a||b", {"a", "", "b"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridCaptionParts(QString::fromUtf8(c.caption)), c.parts) << c.caption;
}

namespace {

// A statistics grid: product, a quantity, an amount, two size columns of a four-level caption.
struct StatisticsGrid {
    StatisticsGrid()
    {
        set.addDataField("ProductID", kv::FieldType::String, 20);
        set.addDataField("SL", kv::FieldType::Int32);
        set.addDataField("JE", kv::FieldType::Float);
        set.addDataField("S1", kv::FieldType::Int32);
        set.addDataField("S2", kv::FieldType::Int32);
        set.addDataField("Hidden", kv::FieldType::String, 10);
        set.createDataSet();
        // The second record has zeros and a negative number, the third has nulls, to tell these
        // apart in the sheet.
        add("A26001", 3, 417.5, 1, 2);
        add("B26001", 0, 0, 0, -1);
        set.append();
        set.fieldByName("ProductID").setString("C26001"); // nulls elsewhere
        set.post();
        grid.setDataSet(&set);
        grid.clearColumns();
        grid.addColumn("ProductID", QStringLiteral("商品代码"), 70);
        grid.addColumn("SL", QStringLiteral("数量"), 42);
        grid.addColumn("JE", QStringLiteral("金额"), 56);
        // Four parts in each caption make the four heading rows; the captions differ from the
        // third part on.
        grid.addColumn("S1", QStringLiteral("尺码|上装|S|39"), 21);
        grid.addColumn("S2", QStringLiteral("尺码|上装|M|40"), 21);
        grid.addColumn("Hidden", QStringLiteral("隐藏"), 70);
        grid.setColumnVisible(5, false);
        grid.setFooter(1, kv::FooterKind::Sum);
        grid.setFooter(2, kv::FooterKind::Sum);
        // Leaves the cursor on the second record, record number 1 counting from 0, so that a test
        // can see the export put it back.
        set.first();
        set.next();
    }
    void add(const char* code, int sl, double je, int s1, int s2)
    {
        set.append();
        set.fieldByName("ProductID").setString(QString::fromLatin1(code));
        set.fieldByName("SL").setInteger(sl);
        set.fieldByName("JE").setFloat(je);
        set.fieldByName("S1").setInteger(s1);
        set.fieldByName("S2").setInteger(s2);
        // Filled in so that a hidden column getting into the sheet would show.
        set.fieldByName("Hidden").setString("x");
        set.post();
    }
    kv::DataSet set;
    kv::DataGrid grid;
};

const QString Filter = QStringLiteral("Microsoft Excel Workbook (*.xls)");

// Exports the grid with the title "商店配货扩展统计" into path, chosen in the save dialog, headings
// from row 2.
void exportTo(const QString& path, StatisticsGrid& g)
{
    kv::DialogScript script;
    script.answerFile(path);
    // The title becomes the caption handed over, and the one line in the list goes to row 1 above
    // the headings.
    ExportGridEhToExcel(g.set, g.grid, Filter, QStringLiteral("商店配货扩展统计"), 2, 1,
                        {QStringLiteral("年份：2026")});
}

// The first sheet of the saved file as the Excel stand-in reads a workbook back (values only).
Worksheet savedSheet(const QString& path)
{
    kv::excel::ExcelApplication reader;
    return reader.openWorkbook(path).worksheet(1);
}

} // namespace

TEST(ExportGridEhToExcel, WritesOneCellPerVisibleColumnAndRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("商店配货扩展统计.xls"));
    StatisticsGrid g;
    HandOverRecorder handOver;
    exportTo(path, g);

    // The file named holds the records under the title line and the four heading rows: numbers as
    // numbers, zeros and nulls empty, the hidden column left out.
    const Worksheet saved = savedSheet(path);
    EXPECT_EQ(saved.value(6, 1), QVariant(QStringLiteral("A26001")));
    for (const auto& [column, value] : {std::pair(2, 3.0), std::pair(3, 417.5), std::pair(4, 1.0), std::pair(5, 2.0)})
        EXPECT_EQ(saved.value(6, column), QVariant(value)) << column;
    EXPECT_EQ(saved.value(7, 1), QVariant(QStringLiteral("B26001")));
    EXPECT_EQ(saved.text(7, 2), QString()) << "a zero is empty";
    EXPECT_EQ(saved.value(7, 5), QVariant(-1.0));
    EXPECT_EQ(saved.value(8, 1), QVariant(QStringLiteral("C26001")));
    for (int column = 2; column <= 5; ++column)
        EXPECT_EQ(saved.text(8, column), QString()) << "a null is empty, column " << column;
    EXPECT_EQ(saved.lastColumn(), 5);
    EXPECT_EQ(g.set.recNo(), 1) << "back on the remembered record";
    EXPECT_FALSE(g.set.controlsDisabled());
}

// The statistics levels' native values: zeros as numbers 0, nulls still empty.
TEST(ExportGridEhToExcel, NativeValuesWriteZerosAsNumbers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("终端配货统计.xls"));
    StatisticsGrid g;
    HandOverRecorder handOver;
    kv::DialogScript script;
    script.answerFile(path);
    // The last two arguments leave display texts off and turn native values on, which is why the
    // zeros of B26001 come out as 0.0 instead of empty.
    ExportGridEhToExcel(g.set, g.grid, Filter, QStringLiteral("终端配货统计"), 2, 1, {QStringLiteral("年份：2026")},
                        false, true);
    const Worksheet saved = savedSheet(path);
    // B26001: SL 0, JE 0.0, S1 0, S2 -1; C26001: the nulls
    EXPECT_EQ(saved.value(7, 1), QVariant(QStringLiteral("B26001")));
    for (const auto& [column, value] : {std::pair(2, 0.0), std::pair(3, 0.0), std::pair(4, 0.0), std::pair(5, -1.0)})
        EXPECT_EQ(saved.value(7, column), QVariant(value)) << column;
    for (int column = 2; column <= 5; ++column)
        EXPECT_EQ(saved.text(8, column), QString()) << "a null is empty, column " << column;
}

// With display texts every cell is a label: numbers in their column's display format, zeros too.
TEST(ExportGridEhToExcel, DisplayTextsAreLabels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("通知单统计.xls"));
    StatisticsGrid g;
    // column(2) is JE, counting from 0, and lands in sheet column 3. The column is changed in a
    // copy and takes effect through setColumn().
    kv::GridColumn amount = g.grid.column(2);
    amount.displayFormat = QStringLiteral("0.00");
    g.grid.setColumn(2, amount);
    HandOverRecorder handOver;
    kv::DialogScript script;
    script.answerFile(path);
    ExportGridEhToExcel(g.set, g.grid, Filter, QStringLiteral("批发销货通知单统计"), 2, 1, {}, true);

    ASSERT_EQ(handOver.sheets.size(), 1);
    // The sheet handed over and the file saved must agree: 417.5 as "417.50" and 0 as "0.00". SL
    // is given no display format and shows as "3".
    for (const Worksheet& s : {handOver.sheets[0], savedSheet(path)}) {
        EXPECT_EQ(s.value(6, 3), QVariant(QStringLiteral("417.50")));
        EXPECT_EQ(s.value(7, 3), QVariant(QStringLiteral("0.00")));
        EXPECT_EQ(s.value(6, 2), QVariant(QStringLiteral("3")));
    }
}

// The file the user named is the one saved and shown: an .xls workbook with the title line, the
// headings (merged as on the screen), the records and the totals row; no second file beside it.
TEST(ExportGridEhToExcel, FinishesTheSheetWithTitlesHeadingsWidthsAndTotals)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("统计.xls"));
    StatisticsGrid g;
    HandOverRecorder handOver;
    exportTo(path, g);

    // Looks at the first bytes, as the extension alone would not show the file's format.
    EXPECT_EQ(fileHead(path, 8), QByteArray::fromHex("d0cf11e0a1b11ae1")) << "an .xls workbook";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("统计.xls")});
    EXPECT_EQ(handOver.opened, QStringList{path});
    ASSERT_EQ(handOver.captions, QStringList{QStringLiteral("商店配货扩展统计")});
    ASSERT_EQ(handOver.sheets.size(), 1);
    const Worksheet& s = handOver.sheets[0];

    // Four heading levels from row 2: the data from row 6, the totals in row 9.
    EXPECT_EQ(s.value(6, 1), QVariant(QStringLiteral("A26001")));
    EXPECT_EQ(s.value(6, 3), QVariant(417.5));
    EXPECT_EQ(s.value(7, 5), QVariant(-1.0));
    EXPECT_EQ(s.value(8, 1), QVariant(QStringLiteral("C26001")));
    // Single-part captions are merged down through the four heading rows, 2 to 5, because the
    // longest caption has four parts.
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(s.mergeAreaOf(2, c), (CellArea{2, c, 5, c})) << "plain heading of column " << c;
    EXPECT_EQ(s.value(2, 2), QVariant(QStringLiteral("数量")));
    // The shared top part 尺码 is merged over columns 4 and 5; the equal second part 上装 below it is
    // not.
    EXPECT_EQ(s.mergeAreaOf(2, 4), (CellArea{2, 4, 2, 5}));
    EXPECT_EQ(s.value(2, 4), QVariant(QStringLiteral("尺码")));
    EXPECT_EQ(s.text(3, 4) + s.text(4, 4) + s.text(5, 4), QStringLiteral("上装S39"));
    EXPECT_EQ(s.text(5, 5), QStringLiteral("40"));
    EXPECT_FALSE(s.mergeAreaOf(3, 4));

    // The whole format is compared, so members not set here must keep their defaults too.
    CellFormat heading;
    heading.horizontalAlignment = xlCenter;
    heading.verticalAlignment = xlCenter;
    heading.wrapText = true;
    heading.borderLineStyle = xlContinuous;
    heading.interiorColor = 12632256;
    heading.font.name = QStringLiteral("隶书");
    heading.font.color = 0xFF0000;
    // Row 5 of column 3 lies inside a merged area without being its first cell, so the format has
    // to be on the covered cells as well.
    for (const auto& [row, column] : {std::pair(2, 1), std::pair(5, 3), std::pair(2, 4), std::pair(4, 5)})
        EXPECT_EQ(s.format(row, column), heading) << row << "," << column;

    // Title lines over the visible columns, left-aligned.
    EXPECT_EQ(s.value(1, 1), QVariant(QStringLiteral("年份：2026")));
    // Asking for column 5 finds the area that starts in column 1, so the line spans the five
    // visible columns.
    EXPECT_EQ(s.mergeAreaOf(1, 5), (CellArea{1, 1, 1, 5}));
    EXPECT_EQ(s.format(1, 1).horizontalAlignment, xlLeft);
    EXPECT_FALSE(s.mergeAreaOf(1, 6)) << "the hidden column takes no sheet column";

    // The grid's widths of 70 and 21, divided by 7.
    EXPECT_EQ(s.columnWidth(1), 10);
    EXPECT_EQ(s.columnWidth(4), 3);
    // The totals row is coloured and framed across its full width, also in columns 1, 4 and 5,
    // which have no sum.
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(s.format(9, c).interiorColor, 65535) << c;
        EXPECT_EQ(s.format(9, c).borderLineStyle, xlContinuous) << c;
    }
    // 3 + 0 and 417.5 + 0; the nulls of the third record add nothing.
    EXPECT_EQ(s.text(9, 2), QStringLiteral("3"));
    EXPECT_EQ(s.text(9, 3), QStringLiteral("417.5"));
    EXPECT_TRUE(s.value(9, 1).isNull()) << "no footer sum";

    // The saved file holds the same: title, headings, records and totals.
    const Worksheet file = savedSheet(path);
    for (const auto& [row, column] :
         {std::pair(1, 1), std::pair(2, 2), std::pair(2, 4), std::pair(3, 4), std::pair(5, 5), std::pair(6, 1),
          std::pair(6, 3), std::pair(7, 5), std::pair(8, 1), std::pair(9, 2), std::pair(9, 3)})
        EXPECT_EQ(file.text(row, column), s.text(row, column)) << row << "," << column;
    // Nothing follows the totals: 1 title line, 4 heading rows, 3 records and 1 totals row make 9.
    EXPECT_EQ(file.lastRow(), 9);
}

// A name typed without an extension is saved as that name with ".xls".
TEST(ExportGridEhToExcel, ANameWithoutExtensionBecomesAnXlsFile)
{
    QTemporaryDir dir;
    StatisticsGrid g;
    HandOverRecorder handOver;
    exportTo(dir.filePath(QStringLiteral("统计")), g);
    // The full listing also rules out a second file under the bare name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("统计.xls")});
    EXPECT_EQ(savedSheet(dir.filePath(QStringLiteral("统计.xls"))).value(6, 1), QVariant(QStringLiteral("A26001")));
}

TEST(ExportGridEhToExcel, NothingWithoutRecordsOrAFileAndAFileInUseIsRefused)
{
    QTemporaryDir dir;
    HandOverRecorder handOver;
    StatisticsGrid g;
    {
        kv::DialogScript script; // no dialog at all
        // Columns but no record: the export must return before it asks for a file.
        kv::DataSet empty;
        empty.addDataField("A", kv::FieldType::String, 4);
        empty.createDataSet();
        kv::DataGrid grid;
        grid.setDataSet(&empty);
        ExportGridEhToExcel(empty, grid, Filter, QStringLiteral("t"), 2, 1, {});
    }
    {
        kv::DialogScript script;
        // There are records this time, so the dialog comes up, but it ends without a path.
        script.answerFile(QString());
        ExportGridEhToExcel(g.set, g.grid, Filter, QStringLiteral("t"), 2, 1, {});
    }
    {
        // A file that cannot be deleted: a folder stands in its place.
        const QString busy = dir.filePath(QStringLiteral("busy.xls"));
        ASSERT_TRUE(QDir().mkpath(busy));
        kv::DialogScript script;
        script.answerFile(busy);
        script.answer(kv::mrOk, QStringLiteral("文件被占用，操作终止！"));
        ExportGridEhToExcel(g.set, g.grid, Filter, QStringLiteral("t"), 2, 1, {});
        // Comparing the full list means that no second message may follow.
        EXPECT_EQ(script.texts(), QStringList{QStringLiteral("文件被占用，操作终止！")});
    }
    EXPECT_TRUE(handOver.captions.isEmpty());
    // QDir::Files leaves out the folder busy.xls, so the listing stays empty as long as no export
    // wrote a file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// The cube's view exported: as a sheet file finished in the Excel stand-in, and cell by cell into a
// new workbook.
#include <algorithm>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kv/excel/BiffReader.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Print.h"

#include "CubeFixture.h"
#include "HandOverRecorder.h"

using kv::Cube;
using kv::CubeOrientation;
using namespace kv::excel;

namespace {

const QString Filter = QStringLiteral("Microsoft Excel Workbook (*.xls)|*.XLS");

// Warehouses down, colours across, quantity and amount: three warehouse rows with the total, three
// colour groups with the total, two columns each.
struct SalesCube {
    SalesCube()
    {
        cube.addField(QStringLiteral("CKMC"), QStringLiteral("CKMC"), CubeOrientation::Row)
            ->setCaption(QStringLiteral("仓库"));
        cube.addField(QStringLiteral("YS"), QStringLiteral("YS"), CubeOrientation::Column);
        cube.addField(QStringLiteral("SL"), QStringLiteral("SL"), CubeOrientation::Data)
            ->setCaption(QStringLiteral("数量"));
        cube.addField(QStringLiteral("JE"), QStringLiteral("JE"), CubeOrientation::Data)
            ->setCaption(QStringLiteral("金额"));
        cube.addRow({QStringLiteral("北京仓"), QStringLiteral("红"), 2, 10.005});
        cube.addRow({QStringLiteral("北京仓"), QStringLiteral("蓝"), 1, 0.0004});
        cube.addRow({QStringLiteral("上海仓"), QStringLiteral("红"), 3, 2.675});
    }
    // The view row of a warehouse.
    int row(const QString& warehouse)
    {
        for (int r = 0; r < cube.rowCount(); ++r)
            if (cube.rowHeading(r, 1) == warehouse)
                return r;
        return -1;
    }
    Cube cube;
};

// The values a row exports, by colour group 红, 蓝, 总计 and quantity, amount: rounded to two
// decimals, none within 0.001 of zero.
const std::map<QString, QList<std::optional<double>>> Exported{
    {QStringLiteral("北京仓"), {2, 10.01, 1, std::nullopt, 3, 10.01}},
    {QStringLiteral("上海仓"), {3, 2.68, std::nullopt, std::nullopt, 3, 2.68}},
    {QStringLiteral("总计"), {5, 12.68, 1, std::nullopt, 6, 12.68}},
};

CellFormat headingLook()
{
    CellFormat f;
    f.horizontalAlignment = xlCenter;
    f.verticalAlignment = xlCenter;
    f.wrapText = true;
    f.borderLineStyle = xlContinuous;
    f.interiorColor = 12632256;
    f.font.name = QStringLiteral("隶书");
    f.font.color = 0xFF0000;
    return f;
}

// A cube of one data field whose colour field has `colours` items: that many columns and the total.
void addColours(Cube& cube, int colours)
{
    cube.addField(QStringLiteral("YS"), QStringLiteral("YS"), CubeOrientation::Column);
    cube.addField(QStringLiteral("SL"), QStringLiteral("SL"), CubeOrientation::Data);
    for (int i = 0; i < colours; ++i)
        cube.addRow({QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')), 1});
}

} // namespace

TEST(ExportCubeToExcel, WritesRowHeadingsAndRoundedValuesThenTheHeadingsInExcel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("仓库分析.xls"));
    SalesCube s;
    ASSERT_EQ(s.cube.columnCount(), 6);
    HandOverRecorder handOver;
    kv::DialogScript script;
    script.answerFile(path);
    ExportCubeToExcel(s.cube, Filter, QStringLiteral("仓库库存数据分析"), 5, 1,
                      {QStringLiteral("统计日期：2026-12-01至2026-12-28")});
    EXPECT_EQ(script.unusedCount(), 0);

    // The file named: two heading levels from row 5 (1-based), so the data from 0-based row 6; the
    // row heading in column 0, the values from column 1 (the headings above them, see below).
    std::map<std::pair<int, int>, QVariant> file;
    for (const BiffCell& c : readBiffSheet(path))
        if (c.row >= 6)
            file[{c.row, c.column}] = c.value;
    std::map<std::pair<int, int>, QVariant> want;
    for (const auto& [warehouse, values] : Exported) {
        const int t = 6 + s.row(warehouse);
        want[{t, 0}] = warehouse;
        for (int k = 0; k < values.size(); ++k)
            if (values[k])
                want[{t, 1 + k}] = *values[k];
    }
    EXPECT_EQ(file, want);

    // Excel adds the column headings, the row field's caption and the title line, and saves them
    // into the same file.
    EXPECT_EQ(handOver.opened, QStringList{path});
    ASSERT_EQ(handOver.captions, QStringList{QStringLiteral("仓库库存数据分析")});
    const Worksheet& sheet = handOver.sheets.at(0);
    QStringList level1;
    QStringList level2;
    for (int c = 2; c <= 7; ++c) {
        level1 << sheet.text(5, c);
        level2 << sheet.text(6, c);
        EXPECT_EQ(sheet.format(5, c), headingLook()) << c;
    }
    EXPECT_EQ(level1, (QStringList{"红", "红", "蓝", "蓝", "总计", "总计"}));
    EXPECT_EQ(level2, (QStringList{"数量", "金额", "数量", "金额", "数量", "金额"}));
    EXPECT_EQ(sheet.text(6, 1), "仓库");
    EXPECT_EQ(sheet.format(6, 1), headingLook());
    EXPECT_EQ(sheet.value(7 + s.row(QStringLiteral("北京仓")), 3), QVariant(10.01));
    EXPECT_EQ(sheet.text(1, 1), "统计日期：2026-12-01至2026-12-28");
    EXPECT_EQ(sheet.mergeAreaOf(1, 1), (CellArea{1, 1, 1, 7}));
    EXPECT_EQ(sheet.format(1, 1).horizontalAlignment, xlLeft);
    EXPECT_TRUE(sheet.value(4, 2).isNull());
}

TEST(ExportCubeToExcel, AViewOfMoreThan256ColumnsIsRefusedBeforeTheDialog)
{
    QTemporaryDir dir;
    for (const int colours : {255, 256}) {
        SCOPED_TRACE(colours);
        Cube cube;
        addColours(cube, colours);
        ASSERT_EQ(cube.columnCount(), colours + 1);
        HandOverRecorder handOver;
        kv::DialogScript script;
        script.allowMessages();
        const QString path = dir.filePath(QStringLiteral("%1.xls").arg(colours));
        if (colours == 255)
            script.answerFile(path);
        ExportCubeToExcel(cube, Filter, QStringLiteral("分析"), 2, 1, {});
        if (colours == 255) {
            EXPECT_TRUE(script.texts().isEmpty());
            int columns = 0;
            for (const BiffCell& c : readBiffSheet(path))
                columns = std::max(columns, c.column + 1);
            EXPECT_EQ(columns, 256);
            EXPECT_EQ(handOver.sheets.size(), 1);
        } else {
            EXPECT_EQ(script.texts(), QStringList{"列数太多已超出256极限数，不能导出！"});
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_TRUE(handOver.sheets.isEmpty());
        }
    }
}

// Three heading levels (two column fields and the data captions): a subtotal column has no second
// level, which neither export writes.
TEST(CubeExports, SubtotalColumnsLeaveTheirMissingLevelUnwritten)
{
    QTemporaryDir dir;
    Cube cube;
    cube.addField(QStringLiteral("CKMC"), QStringLiteral("CKMC"), CubeOrientation::Row);
    cube.addField(QStringLiteral("LBMC"), QStringLiteral("LBMC"), CubeOrientation::Column);
    cube.addField(QStringLiteral("YS"), QStringLiteral("YS"), CubeOrientation::Column);
    cube.addField(QStringLiteral("SL"), QStringLiteral("SL"), CubeOrientation::Data)->setCaption("数量");
    cube.addField(QStringLiteral("JE"), QStringLiteral("JE"), CubeOrientation::Data)->setCaption("金额");
    cube.addRow({QStringLiteral("北京仓"), QStringLiteral("上衣"), QStringLiteral("红"), 1, 5});
    cube.addRow({QStringLiteral("北京仓"), QStringLiteral("上衣"), QStringLiteral("蓝"), 2, 6});
    // 上衣/红, 上衣/蓝, 上衣 合计, 总计; two data columns each.
    ASSERT_EQ(cube.columnCount(), 8);
    ASSERT_EQ(cube.colHeadingDepth(4), 2);
    ASSERT_EQ(cube.colHeading(4, 1), "上衣 合计");

    HandOverRecorder handOver;
    kv::DialogScript script;
    script.allowMessages();
    script.answerFile(dir.filePath(QStringLiteral("a.xls")));
    ExportCubeToExcel(cube, Filter, QStringLiteral("分析"), 2, 1, {});
    ASSERT_TRUE(ExportCubeViewToExcel(&cube));
    ASSERT_EQ(handOver.sheets.size(), 2);
    // The sheet file's headings from row 2, the view's from row 1; both after one row-heading column.
    for (const auto& [sheet, top] : {std::pair(handOver.sheets[0], 2), std::pair(handOver.sheets[1], 1)}) {
        EXPECT_EQ(sheet.text(top, 2) + sheet.text(top + 1, 2) + sheet.text(top + 2, 2), "上衣红数量");
        EXPECT_EQ(sheet.text(top, 6), "上衣 合计");
        EXPECT_TRUE(sheet.value(top + 1, 6).isNull());
        EXPECT_FALSE(sheet.format(top + 1, 6).interiorColor) << "not formatted either";
        EXPECT_EQ(sheet.text(top + 2, 7), "金额");
    }
}

// The daily analysis's export: headings and row headings as heading cells, values as they are,
// zero cells empty but bordered; the workbook is shown unsaved.
TEST(ExportCubeViewToExcel, CopiesTheViewCellByCell)
{
    SalesCube s;
    HandOverRecorder handOver;
    kv::DialogScript script;
    script.allowMessages();
    ASSERT_TRUE(ExportCubeViewToExcel(&s.cube));
    EXPECT_EQ(script.texts(), QStringList{"成功导出excel！！！"});
    ASSERT_EQ(handOver.sheets.size(), 1);
    const Worksheet& sheet = handOver.sheets[0];

    CellFormat heading;
    heading.interiorColor = 12632256;
    heading.numberFormat = QStringLiteral("@");
    heading.borderLineStyle = xlContinuous;
    QStringList level1;
    QStringList level2;
    for (int c = 2; c <= 7; ++c) {
        level1 << sheet.text(1, c);
        level2 << sheet.text(2, c);
        EXPECT_EQ(sheet.format(2, c), heading) << c;
    }
    EXPECT_EQ(level1, (QStringList{"红", "红", "蓝", "蓝", "总计", "总计"}));
    EXPECT_EQ(level2, (QStringList{"数量", "金额", "数量", "金额", "数量", "金额"}));
    EXPECT_EQ(sheet.text(2, 1), "仓库");

    const int beijing = 3 + s.row(QStringLiteral("北京仓"));
    const int shanghai = 3 + s.row(QStringLiteral("上海仓"));
    EXPECT_EQ(sheet.text(beijing, 1), "北京仓");
    EXPECT_EQ(sheet.format(beijing, 1), heading);
    EXPECT_EQ(sheet.value(beijing, 3), QVariant(10.005)) << "not rounded";
    EXPECT_EQ(sheet.value(beijing, 5), QVariant(0.0004));
    EXPECT_EQ(sheet.format(beijing, 3).numberFormat, "@");
    EXPECT_TRUE(sheet.value(shanghai, 4).isNull());
    EXPECT_EQ(sheet.format(shanghai, 4).borderLineStyle, xlContinuous);
    EXPECT_EQ(sheet.format(shanghai, 4).numberFormat, "General");
    EXPECT_EQ(sheet.lastRow(), 5) << "two heading rows, two warehouses and the total";
    EXPECT_EQ(sheet.lastColumn(), 7);
}

// One heading level without column fields: each shown data field a column, a hidden one none.
TEST(ExportCubeViewToExcel, AHiddenDataFieldTakesNoHeadingColumn)
{
    SalesCube s;
    s.cube.fieldByName(QStringLiteral("YS"))->setOrientation(CubeOrientation::Hidden);
    s.cube.fieldByName(QStringLiteral("SL"))->setVisible(false);
    s.cube.addField(QStringLiteral("SL"), QStringLiteral("SL2"), CubeOrientation::Data)->setCaption("件数");
    HandOverRecorder handOver;
    kv::DialogScript script;
    script.allowMessages();
    s.cube.addRow({QStringLiteral("北京仓"), QString(), 1, 1, 4});
    ASSERT_EQ(s.cube.columnCount(), 2);
    ASSERT_TRUE(ExportCubeViewToExcel(&s.cube));
    ASSERT_EQ(handOver.sheets.size(), 1);
    const Worksheet& sheet = handOver.sheets[0];
    EXPECT_EQ(sheet.text(1, 2) + u'|' + sheet.text(1, 3), "金额|件数");
    EXPECT_EQ(sheet.text(1, 1), "仓库");
    EXPECT_EQ(sheet.text(2, 1), s.cube.rowHeading(0, 1));
}

TEST(ExportCubeViewToExcel, AViewOfMoreThan256ColumnsIsRefused)
{
    for (const int colours : {255, 256}) {
        Cube cube;
        addColours(cube, colours);
        HandOverRecorder handOver;
        kv::DialogScript script;
        script.allowMessages();
        EXPECT_EQ(ExportCubeViewToExcel(&cube), colours == 255) << colours;
        EXPECT_EQ(script.texts(),
                  QStringList{colours == 255 ? "成功导出excel！！！" : "列数太多已超出256极限数，不能导出！"});
        EXPECT_EQ(handOver.sheets.size(), colours == 255 ? 1 : 0);
    }
}

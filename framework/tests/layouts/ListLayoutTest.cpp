// Grid and cube layouts saved, loaded, deleted and cleared in List_view of the main window's local
// database LocalBase/LocalData.mdb in a program folder.
#include <memory>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QHeaderView>

#include "kv/data/DataSet.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/Columns.h"
#include "kv/testsupport/LocalDatabaseTest.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/DataGrid.h"

namespace {

const QString Detail = QStringLiteral("渠道配货统计_明细");

class ListLayoutTest : public kvtest::LocalDatabaseTest {
protected:
    void SetUp() override
    {
        LocalDatabaseTest::SetUp();
        if (HasFatalFailure())
            return;
        data.open(kvtest::rows({kvtest::text("DJBH"), kvtest::number("SL"), kvtest::number("JE"), kvtest::text("ZDR")},
                               {{"QD0001", "2", "20.5", "张三"}, {"QD0002", "3", "9.5", "李四"}}));
    }

    // The grid as the form designs it: four columns, sums under the quantity and the amount.
    std::unique_ptr<kv::DataGrid> designedGrid()
    {
        auto grid = std::make_unique<kv::DataGrid>(QStringLiteral("DBGridEh1"), nullptr);
        grid->setDataSet(&data);
        grid->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 90);
        grid->addColumn(QStringLiteral("SL"), QStringLiteral("数量"), 60);
        grid->addColumn(QStringLiteral("JE"), QStringLiteral("金额"), 80);
        grid->addColumn(QStringLiteral("ZDR"), QStringLiteral("制单人"), 70);
        grid->setFooter(1, kv::FooterKind::Sum);
        grid->setFooter(2, kv::FooterKind::Sum, QStringLiteral("0.00"));
        return grid;
    }

    // The rows of one list name in iNo order, "iNo|cFieldName|cShowName|iWidth|bShow" and, for cube
    // rows, "|cFieldType|cFieldFormula|cFieldGroupPro|cFieldFormat|iDefWidth"; NULL as "-".
    QStringList saved(const QString& listName, bool cube = false)
    {
        const char* sql = cube
                              ? "select iNo, cFieldName, cShowName, iWidth, bShow, cFieldType, cFieldFormula,"
                                " cFieldGroupPro, cFieldFormat, iDefWidth from List_view where cListName=? order by iNo"
                              : "select iNo, cFieldName, cShowName, iWidth, bShow from List_view where cListName=?"
                                " order by iNo";
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(main->localConnection(), sql, -1, &st, nullptr), SQLITE_OK);
        const QByteArray name = listName.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        QStringList rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList values;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                values << (text ? QString::fromUtf8(text) : QStringLiteral("-"));
            }
            rows << values.join(u'|');
        }
        sqlite3_finalize(st);
        return rows;
    }

    static QStringList arrangement(const kv::DataGrid& grid)
    {
        QStringList out;
        for (int i = 0; i < grid.columnCount(); ++i) {
            const kv::GridColumn c = grid.column(i);
            out << QStringLiteral("%1 %2 %3%4")
                       .arg(c.fieldName, grid.columnTitle(i))
                       .arg(c.width)
                       .arg(c.visible ? "" : " hidden");
        }
        return out;
    }

    kv::DataSet data{QStringLiteral("CDS_Main")};
    kv::DataSet query{QStringLiteral("ADOQuery1")};
};

const QStringList Designed = {QStringLiteral("DJBH 单据编号 90"), QStringLiteral("SL 数量 60"),
                              QStringLiteral("JE 金额 80"), QStringLiteral("ZDR 制单人 70")};

TEST_F(ListLayoutTest, GridLayoutIsSavedLoadedAndDeleted)
{
    auto grid = designedGrid();
    grid->resize(400, 200);
    grid->show();
    // The operator widens the amount and hides the maker.
    grid->horizontalHeader()->resizeSection(grid->viewColumnOf(2), 120);
    grid->setColumnVisible(3, false);
    query.open(kvtest::rows({kvtest::text("A")}, {{"x"}}));

    SaveGridLayout(&query, Detail, grid.get());
    EXPECT_EQ(newTexts(), QStringList{"格式成功保存！"});
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(saved(Detail),
              (QStringList{"0|DJBH|单据编号|90.0|1", "1|SL|数量|60.0|1", "2|JE|金额|120.0|1", "3|ZDR|制单人|70.0|0"}));

    // Saving again replaces the rows.
    grid->horizontalHeader()->resizeSection(grid->viewColumnOf(0), 100);
    SaveGridLayout(&query, Detail, grid.get());
    EXPECT_EQ(saved(Detail).first(), "0|DJBH|单据编号|100.0|1");
    EXPECT_EQ(saved(Detail).size(), 4);

    auto fresh = designedGrid();
    LoadGridEhLayout(&query, Detail, fresh.get());
    EXPECT_EQ(arrangement(*fresh),
              (QStringList{"DJBH 单据编号 100", "SL 数量 60", "JE 金额 120", "ZDR 制单人 70 hidden"}));
    EXPECT_EQ(query.recordCount(), 4); // left open on the saved rows
    EXPECT_EQ(newTexts(), QStringList{"格式成功保存！"});

    DeleteListLayout(&query, Detail);
    EXPECT_EQ(newTexts(), QStringList{"删除格式成功！"});
    EXPECT_TRUE(saved(Detail).isEmpty());
    EXPECT_FALSE(query.isActive());
    auto again = designedGrid();
    LoadGridEhLayout(&query, Detail, again.get());
    LoadCxGridLayout(&query, Detail, again.get());
    EXPECT_EQ(arrangement(*again), Designed);
}

// A re-bound grid takes the saved order; each column keeps the settings of its field (footers), the
// grid's other columns follow, and a saved field the data set no longer has is left out.
TEST_F(ListLayoutTest, ReboundGridTakesTheSavedOrder)
{
    exec(QStringLiteral("insert into List_view (cListName, iNo, cFieldName, cShowName, iWidth, bShow) values"
                        " ('%1', 0, ' JE ', ' 金额（元） ', 110, 1), ('%1', 1, 'DJBH', '单号', 95, 1),"
                        " ('%1', 2, 'KHMC', '客户', 100, 1), ('%1', 3, 'SL', '数量', 50, 0)")
             .arg(Detail));
    auto grid = designedGrid();
    LoadCxGridLayout(&query, Detail, grid.get());
    EXPECT_EQ(arrangement(*grid),
              (QStringList{"JE 金额（元） 110", "DJBH 单号 95", "SL 数量 50 hidden", "ZDR 制单人 70"}));
    ASSERT_EQ(grid->column(0).footers.size(), 1);
    EXPECT_EQ(grid->column(0).footers.at(0).kind, kv::FooterKind::Sum);
    EXPECT_EQ(grid->footerText(0), "30.00");
    EXPECT_TRUE(grid->column(1).footers.isEmpty());
    EXPECT_EQ(grid->cellText(0, 0), "20.5");
    EXPECT_TRUE(newTexts().isEmpty());
}

// More saved rows than the grid has columns: the columns there are take their rows, then the index
// error reaches the caller.
TEST_F(ListLayoutTest, LayoutWiderThanTheGridSetsTheColumnsThereAre)
{
    exec(QStringLiteral(
             "insert into List_view (cListName, iNo, cFieldName, cShowName, iWidth, bShow) values"
             " ('%1', 0, 'DJBH', '单号', 91, 1), ('%1', 1, 'SL', '数量', 61, 0), ('%1', 2, 'JE', '金额', 81, 1),"
             " ('%1', 3, 'ZDR', '制单人', 71, 1), ('%1', 4, 'BZ', '备注', 72, 1)")
             .arg(Detail));
    auto grid = designedGrid();
    EXPECT_THROW(LoadGridEhLayout(&query, Detail, grid.get()), kv::EInvalidOperation);
    EXPECT_EQ(arrangement(*grid),
              (QStringList{"DJBH 单据编号 91", "SL 数量 61 hidden", "JE 金额 81", "ZDR 制单人 71"}));

    // A data set that has the fifth field but a grid with four columns.
    data.close();
    data.open(kvtest::rows(
        {kvtest::text("DJBH"), kvtest::number("SL"), kvtest::number("JE"), kvtest::text("ZDR"), kvtest::text("BZ")},
        {{"QD0001", "2", "20.5", "张三", "急"}}));
    auto rebound = designedGrid();
    EXPECT_THROW(LoadCxGridLayout(&query, Detail, rebound.get()), kv::EInvalidOperation);
    EXPECT_EQ(arrangement(*rebound), (QStringList{"DJBH 单号 91", "SL 数量 61 hidden", "JE 金额 81", "ZDR 制单人 71"}));
}

// Layouts are kept by their exact list name: blanks and quotes kept, others untouched.
TEST_F(ListLayoutTest, ListNamesKeepTheirLayoutsApart)
{
    const QString names[] = {QStringLiteral("仓库库存数据分析"), QStringLiteral(" 仓库库存数据分析"),
                             QStringLiteral("O'Neil汇总")};
    for (int i = 0; i < 3; ++i) {
        auto grid = designedGrid();
        grid->setColumnVisible(i, false);
        SaveGridLayout(&query, names[i], grid.get());
    }
    EXPECT_EQ(newTexts(), (QStringList{"格式成功保存！", "格式成功保存！", "格式成功保存！"}));
    for (int i = 0; i < 3; ++i) {
        auto grid = designedGrid();
        LoadGridEhLayout(&query, names[i], grid.get());
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid->column(c).visible, c != i) << names[i].toStdString() << " column " << c;
    }

    DeleteListLayout(&query, names[1]);
    EXPECT_TRUE(saved(names[1]).isEmpty());
    EXPECT_EQ(saved(names[0]).size(), 4);

    ClearAllListLayouts(&query, QStringLiteral("   "));
    EXPECT_EQ(saved(names[0]).size(), 4);
    ClearAllListLayouts(&query,
                        QStringLiteral("where (clistname='O''Neil汇总') or (clistname='终端销售扩展统计_汇总')"));
    EXPECT_TRUE(saved(names[2]).isEmpty());
    EXPECT_EQ(saved(names[0]).size(), 4);
    EXPECT_EQ(newTexts(), (QStringList{"删除格式成功！", "格式清除成功！！！"}));
}

TEST_F(ListLayoutTest, CubeFieldsAreWrittenAreaByArea)
{
    const QString name = QStringLiteral("商店配货数据分析");
    CubeLayout cube;
    cube.rowFields = {{"QDMC", "QDMC", "渠道", 90, true, "", 1}, {"CKMC", "CKMC", "仓库", 80.5, true, "", 0}};
    cube.columnFields = {{"LBMC", "LBMC", "类别", 70, true, "", 2}};
    cube.dataFields = {{"SL", "SL", "数量", 60, true, "##", 0}, {"DJ", "JE/SL", "单价", 60, false, "#####.##", 4}};
    cube.hiddenFields = {{"Dim", "DM1MC", "店铺", 50, true, "", 1}};

    SaveCubeLayout(CubeLayout(), &query, name);
    EXPECT_TRUE(saved(name, true).isEmpty());
    EXPECT_TRUE(newTexts().isEmpty());

    SaveCubeLayout(cube, &query, name);
    EXPECT_EQ(newTexts(), QStringList{"格式保存成功"});
    EXPECT_EQ(saved(name, true), (QStringList{
                                     "0|QDMC|渠道|90.0|-|1|QDMC|-|-|1",
                                     "1|CKMC|仓库|80.5|-|1|CKMC|-|-|0",
                                     "2|LBMC|类别|70.0|-|2|LBMC|-|-|-",
                                     "3|SL|数量|60.0|1|4|SL|-|##|-",
                                     "4|DJ|单价|60.0|0|4|JE/SL|DCFCALCULATED|#####.##|-",
                                     "5|DM1MC|店铺|50.0|-|5|-|-|-|1",
                                 }));
    // A cube without fields leaves the saved layout alone.
    SaveCubeLayout(CubeLayout(), &query, name);
    EXPECT_EQ(saved(name, true).size(), 6);
}

// A save that fails midway (a statement refused on the n-th new row) keeps the old layout whole.
TEST_F(ListLayoutTest, SaveFailingMidwayKeepsTheOldLayout)
{
    const QString cubeName = QStringLiteral("仓库库存数据分析");
    auto grid = designedGrid();
    SaveGridLayout(&query, Detail, grid.get());
    CubeLayout cube;
    cube.rowFields = {{"CKMC", "CKMC", "仓库", 80, true, "", 1}};
    cube.dataFields = {{"SL", "SL", "数量", 60, true, "##", 0}, {"JE", "JE", "金额", 60, true, "#####.##", 0}};
    SaveCubeLayout(cube, &query, cubeName);
    const QStringList oldGrid = saved(Detail);
    const QStringList oldCube = saved(cubeName, true);
    newTexts();

    struct Case {
        const char* name;
        const char* raise; // abort: the statement is refused; rollback: the transaction is ended
        int failingRow;    // 0-based new row of the list name that is refused
    };
    const Case cases[] = {{"first row refused", "abort", 0},
                          {"third row refused", "abort", 2},
                          {"transaction ended on the second row", "rollback", 1}};
    grid->setColumnVisible(0, false);
    grid->setColumnTitle(1, QStringLiteral("件数"));
    cube.rowFields.append({"LBMC", "LBMC", "类别", 70, true, "", 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("create temp trigger FailNth before insert on List_view"
                            " when (select count(*) from List_view where cListName = new.cListName) >= %1"
                            " begin select raise(%2, '磁盘已满'); end")
                 .arg(c.failingRow)
                 .arg(QString::fromLatin1(c.raise)));
        EXPECT_THROW(SaveGridLayout(&query, Detail, grid.get()), kv::EDatabaseError);
        EXPECT_TRUE(newTexts().isEmpty());
        EXPECT_EQ(saved(Detail), oldGrid);

        SaveCubeLayout(cube, &query, cubeName);
        EXPECT_EQ(newTexts(), QStringList{"格式保存失败"});
        EXPECT_EQ(saved(cubeName, true), oldCube);
        exec(QStringLiteral("drop trigger FailNth"));
    }

    // The connection works on afterwards.
    SaveGridLayout(&query, Detail, grid.get());
    EXPECT_EQ(saved(Detail).first(), "0|DJBH|单据编号|90.0|0");
}

// A refused delete and a missing local database are reported with the routines' failure texts.
TEST_F(ListLayoutTest, FailuresOfDeleteAndOfTheLocalDatabase)
{
    auto grid = designedGrid();
    SaveGridLayout(&query, Detail, grid.get());
    exec(QStringLiteral(
        "create temp trigger NoDelete before delete on List_view begin select raise(abort, '只读'); end"));
    DeleteListLayout(&query, Detail);
    EXPECT_EQ(saved(Detail).size(), 4);
    EXPECT_THROW(ClearAllListLayouts(&query, QStringLiteral("where clistname=") + quotedSql(Detail)),
                 kv::EDatabaseError);
    exec(QStringLiteral("drop trigger NoDelete"));
    // One statement only: a where clause cannot run a second one.
    EXPECT_THROW(ClearAllListLayouts(&query, QStringLiteral("where 1=0; delete from List_view")), kv::EDatabaseError);
    EXPECT_EQ(saved(Detail).size(), 4);
    EXPECT_EQ(newTexts(), (QStringList{"格式成功保存！", "删除格式失败！"}));

    main.reset(); // no main window, no local database
    DeleteListLayout(&query, Detail);
    EXPECT_THROW(SaveGridLayout(&query, Detail, grid.get()), kv::EDatabaseError);
    EXPECT_THROW(LoadGridEhLayout(&query, Detail, grid.get()), kv::EDatabaseError);
    CubeLayout cube;
    cube.pageFields = {{"QDMC", "QDMC", "渠道", 80, true, "", 0}};
    SaveCubeLayout(cube, &query, Detail);
    EXPECT_EQ(newTexts(), (QStringList{"删除格式失败！", "格式保存失败"}));
    EXPECT_EQ(arrangement(*grid), Designed);
}

} // namespace

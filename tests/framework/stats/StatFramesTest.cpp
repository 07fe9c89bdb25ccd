// The statistics frames as a form built from its table of values meets them: the condition panel,
// nine grid levels with their layouts, the size columns and the cube, against the reference server.
#include <memory>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QTest>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/StatConditionUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/StatSizeGridUnit.h"
#include "kv/framework/UOrderManger.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

namespace {

// A column of a level; a footer format sums the column.
StatLevelColumn column(const QString& field, const QString& title, int width = 80, const QString& footer = {},
                       const QString& group = {})
{
    StatLevelColumn c;
    c.field = field;
    c.title = title;
    c.width = width;
    // The format string alone decides on a total, so a column cannot be summed without giving one.
    c.footer = footer.isEmpty() ? StatTotal::None : StatTotal::Sum;
    c.footerFormat = footer;
    c.groupFormat = group;
    return c;
}

// Only the attributes a type needs are filled: a String gets size 20, a Decimal precision 18 and
// scale 2, and the rest stay 0.
kv::FieldDef fieldDef(const char* name, kv::FieldType type)
{
    kv::FieldDef def;
    def.name = QString::fromLatin1(name);
    def.type = type;
    def.size = type == kv::FieldType::String ? 20 : 0;
    def.precision = type == kv::FieldType::Decimal ? 18 : 0;
    def.scale = type == kv::FieldType::Decimal ? 2 : 0;
    return def;
}

// A statistics form that is nothing but its table of values: nine levels over one test table.
class TStatNineLevels : public kv::Form {
    Q_OBJECT
public:
    // Everything is built without arguments because openForm creates the form from its class name.
    // The object names given here, such as cxButtonEdit4, are the keys by which the tests and run
    // find the boxes.
    TStatNineLevels()
    {
        setObjectName(QStringLiteral("StatNineLevels"));
        StatConditionValues values;
        values.dates = {
            {QStringLiteral("cxDateEdit2"), QStringLiteral("日期"), QStringLiteral("日期不能为空！"), false}};
        // " and CKDM " is the text that precedes the picker's condition, so that it can be
        // appended to a statement that already has a where.
        values.boxes = {{QStringLiteral("cxButtonEdit4"), QStringLiteral("仓库"), StatPicker::Storage,
                         QStringLiteral("仓库多选"), QStringLiteral(" and CKDM "), false,
                         QStringLiteral("仓库不能为空，请选择！"), QString(), false, QString()}};
        values.prices = {
            SalesPriceBox(QStringLiteral("cxCombobox3"), QStringLiteral("单价类型"), QStringLiteral("206-001-002"))};
        QVector<StatLevel> levels;
        // Levels count from 1. The second value, 测试统计_1 to 测试统计_9, is also the cListName under
        // which a level's layout is kept in List_view.
        for (int i = 1; i <= 9; ++i)
            levels.append({QStringLiteral("CDS_L%1").arg(i),
                           QStringLiteral("测试统计_%1").arg(i),
                           {column(QStringLiteral("ProductID"), QStringLiteral("商品代码")),
                            column(QStringLiteral("SpMc"), QStringLiteral("商品名称"), 120),
                            column(QStringLiteral("SL"), QStringLiteral("数量"), 60, QStringLiteral("0"),
                                   QStringLiteral("数量：0")),
                            column(QStringLiteral("BZJE"), QStringLiteral("标准金额"), 80, QStringLiteral("0.00"))}});
        auto* layout = new QVBoxLayout(this);
        // Both frames take this form as parent, which deletes them; the two member pointers own
        // nothing.
        condition = new TStatCondition(values, this);
        frame = new TStatLevels(levels, this);
        layout->addWidget(condition);
        layout->addWidget(frame);
    }

    // Starts on level 9, so a later run(3) visibly changes the level and a refused run visibly
    // leaves it alone.
    void doShow() override
    {
        condition->prepare();
        frame->setActiveLevel(9);
    }

    // The required boxes are checked first, so a refusal neither changes the level nor calls the
    // server. open is given no level, so the switch has to come before it.
    void run(int level)
    {
        if (!condition->checkRequired())
            return;
        frame->setActiveLevel(level);
        frame->open(QStringLiteral("select * from StatFrameRows where Lvl=%1 ").arg(level)
                    + condition->condition(QStringLiteral("cxButtonEdit4")));
    }

    TStatCondition* condition = nullptr;
    TStatLevels* frame = nullptr;
};

} // namespace

// openForm finds the class by the text "TStatNineLevels", which needs this registration. The macro
// stands between two unnamed namespaces, at file scope.
KV_REGISTER_CLASS(TStatNineLevels)

namespace {

// Tables and rows for the three kinds of frame. Level 3's rows follow neither product nor quantity
// order, so a sort shows up, and the CostPrice row gives the price box something it must leave
// out.
const QStringList Fixture = {
    QStringLiteral("INSERT INTO PriceList (PriceID, PriceName, Caption) VALUES ('1', 'CostPrice', '成本价');"),
    QStringLiteral("CREATE TABLE StatFrameRows (Lvl INT, ProductID VARCHAR(20), SpMc VARCHAR(30), SL NUMERIC(10,2),"
                   " BZJE NUMERIC(18,4), CKDM VARCHAR(6));"),
    QStringLiteral(
        "INSERT INTO StatFrameRows VALUES (3, 'P01', '衬衫', 2, 200, 'CK01'), (3, 'P03', '长裤', 5, 100, 'CK01'),"
        " (3, 'P02', '短裤', 1, 50, 'CK02'), (2, 'P09', '外套', 1, 900, 'CK01');"),
    // the size result: four fixed columns, WZ1..WZ25, the three trailing ones
    QStringLiteral("CREATE TABLE StatSizeRows (lbdm VARCHAR(6), splb VARCHAR(20), ProductID VARCHAR(20),"
                   " spmc VARCHAR(30), WZ1 NUMERIC(18,0), WZ2 NUMERIC(18,0), WZ3 NUMERIC(18,0), WZ4 NUMERIC(18,0),"
                   " WZ5 NUMERIC(18,0), WZ6 NUMERIC(18,0), WZ7 NUMERIC(18,0), WZ8 NUMERIC(18,0), WZ9 NUMERIC(18,0),"
                   " WZ10 NUMERIC(18,0), WZ11 NUMERIC(18,0), WZ12 NUMERIC(18,0), WZ13 NUMERIC(18,0),"
                   " WZ14 NUMERIC(18,0), WZ15 NUMERIC(18,0), WZ16 NUMERIC(18,0), WZ17 NUMERIC(18,0),"
                   " WZ18 NUMERIC(18,0), WZ19 NUMERIC(18,0), WZ20 NUMERIC(18,0), WZ21 NUMERIC(18,0),"
                   " WZ22 NUMERIC(18,0), WZ23 NUMERIC(18,0), WZ24 NUMERIC(18,0), WZ25 NUMERIC(18,0),"
                   " sumsl NUMERIC(10,0), BZJ NUMERIC(18,2), BZJE NUMERIC(18,2));"),
    QStringLiteral("INSERT INTO StatSizeRows (lbdm, splb, ProductID, spmc, WZ1, WZ2, sumsl, BZJ, BZJE) VALUES"
                   " ('01', '上衣', 'P01', '衬衫', 1, 2, 3, 10, 30);"),
    // the pivot result: texts and decimals
    QStringLiteral("CREATE TABLE StatCubeRows (CKMC VARCHAR(20), ProductID VARCHAR(20), SL NUMERIC(10,2),"
                   " BZJ NUMERIC(18,2), DJ NUMERIC(18,2), ZK NUMERIC(18,2), JE NUMERIC(18,2), BZJE NUMERIC(18,2),"
                   " QYMC1 VARCHAR(20), QYMC2 VARCHAR(20), QYMC3 VARCHAR(20));"),
    QStringLiteral(
        "INSERT INTO StatCubeRows VALUES ('北仓', 'P01', 2, 0, 0, 0, 160, 200, '全国', '华东大区', '测试省'),"
        " ('南仓', 'P02', 4, 0, 0, 0, 300, 400, '全国', '华南大区', NULL);"),
    // a third area level under 华东大区
    QStringLiteral("INSERT INTO AreaType (AreaTypeCode, AreaTypeName, UP, UpCode, IsTop) VALUES"
                   " ('T9', '测试省', 'T1', 'T0;T1;T9;', '0');"),
};

// Opens a session with the fixture loaded. The administrator uses the options' defaults; another
// operator needs code and password set together.
std::unique_ptr<kvtest::ClientSession> session(const QString& operatorCode = QStringLiteral("ADMIN"))
{
    kvtest::ClientSessionOptions options;
    // sentSql reads the server's call log, so it depends on this.
    options.server.logCalls = true;
    options.server.fixtureSql = Fixture;
    if (operatorCode != u"ADMIN") {
        options.operatorCode = operatorCode;
        options.password = QStringLiteral("1234");
    }
    return std::make_unique<kvtest::ClientSession>(options);
}

// Looks at GetDataFromSrvRdt calls only; updates or calls by another name do not appear in the
// list or in its size.
QStringList sentSql(kvtest::ClientSession& s)
{
    return kvtest::sentFirstArgs(s.server(), QStringLiteral("GetDataFromSrvRdt"));
}

// Hidden columns stay in the list with a mark, as in 数量(hidden), so an index here is still the
// grid's own column index.
QStringList titles(const kv::DataGrid* grid)
{
    QStringList t;
    for (int i = 0; i < grid->columnCount(); ++i)
        t.append(grid->columnTitle(i) + (grid->column(i).visible ? QString() : QStringLiteral("(hidden)")));
    return t;
}

// Looks the column up by field name, so the result does not depend on the order a layout gives the
// columns.
QStringList shownColumn(const kv::DataGrid* grid, const QString& field)
{
    QStringList t;
    for (int r = 0; r < grid->rowCount(); ++r)
        t.append(grid->cellText(r, grid->columnOfField(field)));
    return t;
}

// Runs on the main window's SQLite connection, where the layouts are kept, not on the server. A
// failed ASSERT leaves this helper only, and the calling test goes on.
void localSql(const char* sql)
{
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(kv::mainWindow()->localConnection(), sql, nullptr, nullptr, &error), SQLITE_OK) << error;
}

TStatNineLevels* openNine(kvtest::ClientSession& s)
{
    auto* form = qobject_cast<TStatNineLevels*>(s.openForm(QStringLiteral("TStatNineLevels")));
    // ASSERT_NE cannot be used in a function that returns a value, so callers repeat the check
    // with ASSERT before using the pointer.
    EXPECT_NE(form, nullptr);
    return form;
}

// The steps share one session and build on each other: the rows of level 3 are sorted after they
// are opened, and the layout saved there is read again by a second form.
TEST(StatFrames, NineLevelsFromTheirTableWithConditionAndLayouts)
{
    auto s = session();
    TStatNineLevels* form = openNine(*s);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->frame->levelCount(), 9);
    EXPECT_EQ(form->frame->activeLevel(), 9);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(titles(form->frame->view(i)), QStringList({"商品代码", "商品名称", "数量", "标准金额"})) << i;

    auto* prices = form->findChild<kv::DBLookupCombo*>(QStringLiteral("cxCombobox3"));
    ASSERT_NE(prices, nullptr);
    QStringList offered;
    for (int i = 0; i < prices->count(); ++i)
        offered.append(prices->itemText(i));
    // The fixture adds this price to the list, so its absence comes from the filter in the
    // statement checked below and not from missing data.
    EXPECT_FALSE(offered.contains(QStringLiteral("成本价"))) << "the cost price is never offered";
    EXPECT_TRUE(offered.contains(QStringLiteral("进价一"))) << "the administrator has every other price";
    EXPECT_EQ(form->condition->priceName(QStringLiteral("cxCombobox3")), "OutPrice1");
    EXPECT_TRUE(sentSql(*s).contains("Select * from VW_PriceList where 1=1  and PriceName<>'CostPrice'"));

    // the warehouse box takes Backspace and Enter only
    kv::ButtonEdit* box = form->condition->box(QStringLiteral("cxButtonEdit4"));
    QTest::keyClicks(box, QStringLiteral("CK01"));
    EXPECT_TRUE(box->text().isEmpty());

    // Counting the statements before and after shows that the refusal happens before the server is
    // asked.
    const qsizetype before = sentSql(*s).size();
    s->dialogs().answer(kv::mrOk, QStringLiteral("仓库不能为空，请选择！"));
    form->run(3);
    EXPECT_EQ(sentSql(*s).size(), before) << "no call";
    EXPECT_EQ(form->frame->activeLevel(), 9);

    // setText goes past the key filter that dropped the typed letters. 全部 satisfies the required
    // check and adds no condition, so the statement below ends after Lvl=3 and its blank.
    box->setText(QStringLiteral("全部"));
    form->run(3);
    EXPECT_EQ(sentSql(*s).last(), "select * from StatFrameRows where Lvl=3 ");
    EXPECT_EQ(form->frame->activeLevel(), 3);
    EXPECT_EQ(shownColumn(form->frame->view(3), "ProductID"), QStringList({"P01", "P03", "P02"}));
    // The quantities 2, 5 and 1 add up to 8, shown with the column's format "0".
    EXPECT_EQ(form->frame->view(3)->footerText(2), "8");
    for (int i = 1; i <= 9; ++i) {
        if (i != 3) {
            // Levels are opened one at a time; a level that was only built has no active data set.
            EXPECT_FALSE(form->frame->dataSet(i)->isActive()) << i;
        }
    }

    // a sort with no row ticked keeps the order; a ticked row orders by its field
    s->dialogs().onModal(QStringLiteral("FrmOrderManager"), [](QWidget* dlg) { kv::clickButton(dlg, u"BitBtn1"); });
    form->frame->sortRows();
    EXPECT_EQ(shownColumn(form->frame->view(3), "ProductID"), QStringList({"P01", "P03", "P02"}));
    s->dialogs().onModal(QStringLiteral("FrmOrderManager"), [](QWidget* dlg) {
        auto* grid = dlg->findChild<kv::StringGrid*>(QStringLiteral("Rzgrid"));
        // Row 0 is skipped as the heading, and column 4 holds the field name that identifies the
        // row.
        for (int row = 1; row < grid->rowCount(); ++row)
            if (grid->cell(4, row) == u"SL") {
                // The dialog's handler is called directly. After cells 1 and 3 of the SL row the
                // order is ascending: 1, 2, 5, which is P02, P01, P03.
                static_cast<TFrmOrderManager*>(dlg)->RzgridSelectCell(1, row);
                static_cast<TFrmOrderManager*>(dlg)->RzgridSelectCell(3, row);
            }
        kv::clickButton(dlg, u"BitBtn1");
    });
    form->frame->sortRows();
    EXPECT_EQ(shownColumn(form->frame->view(3), "ProductID"), QStringList({"P02", "P01", "P03"}));

    // level 3's layout, saved with SL hidden, comes back by position when the level is shown again;
    // saved rows beyond the columns and a row naming a field the set lacks are skipped
    kv::DataGrid* v3 = form->frame->view(3);
    v3->setColumnVisible(2, false);
    s->dialogs().answer(kv::mrOk, QStringLiteral("格式成功保存！"));
    // saveLayout takes no level, so it must be called while level 3 is the active one.
    form->frame->saveLayout();
    // Seven saved rows meet four columns. Row 0 names an unknown field and uses up no position,
    // rows 1 to 4 fill the columns, and rows 5 and 6 find none left. They must be stored before
    // run(2), which applies them.
    localSql("insert into List_view (cListName, iNo, cFieldName, cShowName, iWidth, bShow) values"
             " ('测试统计_2', 0, 'NoSuchField', '无', 50, 1), ('测试统计_2', 1, 'SpMc', '名称', 99, 1),"
             " ('测试统计_2', 2, 'ProductID', '代码', 70, 1), ('测试统计_2', 3, 'SL', '数量', 60, 1),"
             " ('测试统计_2', 4, 'BZJE', '金额', 60, 1), ('测试统计_2', 5, 'BZJE', '多余', 60, 1),"
             " ('测试统计_2', 6, 'SL', '多余', 60, 1)");
    form->run(2);
    EXPECT_EQ(titles(form->frame->view(2)), QStringList({"名称", "代码", "数量", "金额"}));
    EXPECT_EQ(form->frame->view(2)->column(0).width, 99);
    EXPECT_EQ(shownColumn(form->frame->view(2), "SpMc"), QStringList({"外套"}));

    form->close();
    // Lets the events queued by closing run before the same form is opened again.
    QApplication::processEvents();
    TStatNineLevels* again = openNine(*s);
    ASSERT_NE(again, nullptr);
    again->condition->box(QStringLiteral("cxButtonEdit4"))->setText(QStringLiteral("全部"));
    again->run(3);
    // The second form is a new object, so the hidden column can only come from the stored layout.
    EXPECT_EQ(titles(again->frame->view(3)), QStringList({"商品代码", "商品名称", "数量(hidden)", "标准金额"}));
}

// The restriction is part of the statement sent, so the box receives just the four named prices
// and does not have to filter them.
TEST(StatFrames, PriceListWithoutTheRightOffersTheFourSalesPrices)
{
    auto s = session(QStringLiteral("U001"));
    TStatNineLevels* form = openNine(*s);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(sentSql(*s).contains(
        "Select * from VW_PriceList where 1=1  and PriceName in ('OutPrice1','OutPrice2','OutPrice3','OutPrice4')"));
    auto* prices = form->findChild<kv::DBLookupCombo*>(QStringLiteral("cxCombobox3"));
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->count(), 4);
}

// A title is 尺码 followed by one part per group. With two groups, position 1 holds S in group 1 and
// 39 in group 2, giving 尺码|S|39. A gap shows as a blank in the first group and as "_" in a later
// one.
TEST(StatFrames, SizeColumnTitles)
{
    const QVector<StatSize> two = {{"S", "S", 1, 1}, {"L", "L", 1, 2}, {"M", "M", 1, 3}, {"39", "39", 2, 1}};
    const struct {
        const char* what;
        QVector<StatSize> sizes;
        int groups, positions;
        QStringList titles;
    } cases[] = {
        {"two groups, M at 3 in the first only", two, 2, 3, {"尺码|S|39", "尺码|L|_", "尺码|M|_"}},
        {"an empty axis", {}, 0, 0, {}},
        {"a position without a size in the first group", {{"39", "39", 2, 2}}, 2, 2, {"尺码| |_", "尺码| |39"}},
        {"positions beyond 25 get no column", {{"X", "X", 1, 27}}, 1, 27, {}},
    };
    for (const auto& c : cases) {
        const QStringList t = SizeColumnTitles(c.sizes, c.groups, c.positions);
        // Above the limit the table's title list is not used. For 27 positions the result stops at
        // 25 titles, and the last is blank because the only size sits at 27.
        if (c.positions > StatSizePositions) {
            EXPECT_EQ(t.size(), StatSizePositions) << c.what;
            EXPECT_EQ(t.last(), "尺码| ") << c.what;
        } else {
            EXPECT_EQ(t, c.titles) << c.what;
        }
    }
}

TEST(StatFrames, SizeGridBuildsItsColumnsLogsSizesBeyondTheResultAndClearsItsLayouts)
{
    auto s = session();
    // Removing the log first makes the later check, that no log exists, speak for this run alone.
    QFile::remove(errorLogFileName());
    kv::Form form;
    // The number is how many fixed columns precede the sizes: 4 for the summary, so its first size
    // column has index 4.
    TStatSizeGrid frame({{"CDS_SUMG1", "测试分布_汇总", 4}, {"CDS_SUMGN", "测试分布_汇总_颜色", 6}}, &form);
    frame.run(0, QStringLiteral("select * from StatSizeRows"));
    const QStringList t = titles(frame.grid());
    // The result carries 25 WZ columns, but only the four positions that have sizes become
    // columns, between the four fixed and the three trailing ones.
    ASSERT_EQ(t.size(), 4 + 4 + 3);
    EXPECT_EQ(t.mid(4, 4), QStringList({"尺码|S|39", "尺码|M|40", "尺码|L|41", "尺码|XL|_"}));
    EXPECT_EQ(frame.grid()->column(4).width, 25);
    EXPECT_EQ(frame.grid()->column(3).width, 120) << "spmc";
    EXPECT_EQ(frame.grid()->column(8).fieldName, "sumsl");
    EXPECT_FALSE(QFile::exists(errorLogFileName()));

    // a size at position 26 has no WZ column: the sizes left out go to error.log
    ASSERT_TRUE(CallUpDateTableSTR(
        QStringLiteral("INSERT INTO Guige2 (GGDM, GGMC, GGWZ1, GGWZ2) VALUES ('XXL', 'XXL', 1, 26)"), "0"));
    // The sizes are read again on each run. The new one at position 26 raises the size columns
    // from 4 to the limit of 25, so sumsl moves from index 8 to 29.
    frame.run(0, QStringLiteral("select * from StatSizeRows"));
    EXPECT_EQ(frame.grid()->columnCount(), 4 + 25 + 3);
    EXPECT_EQ(frame.grid()->column(4 + 25).fieldName, "sumsl") << "the total stays a total";
    QFile log(errorLogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The entry gives the size with its group and position, here group 1 and position 26.
    EXPECT_TRUE(QString::fromLocal8Bit(log.readAll()).contains(QStringLiteral("XXL(1,26)")));

    // a saved layout by field name: a row naming no column is skipped
    localSql("insert into List_view (cListName, iNo, cFieldName, cShowName, iWidth, bShow) values"
             " ('测试分布_汇总', 0, 'spmc', 'x', 200, 0), ('测试分布_汇总', 1, 'Gone', 'y', 10, 1),"
             " ('测试分布_汇总_颜色', 0, 'spmc', 'x', 200, 0)");
    // The layout is applied on running, so the query is repeated. Matching goes by field name:
    // spmc keeps index 3 but is hidden and 200 wide, and the unknown Gone adds no column.
    frame.run(0, QStringLiteral("select * from StatSizeRows"));
    EXPECT_FALSE(frame.grid()->column(3).visible);
    EXPECT_EQ(frame.grid()->column(3).width, 200);
    EXPECT_EQ(frame.grid()->columnCount(), 4 + 25 + 3);

    s->dialogs().answer(kv::mrOk, QStringLiteral("格式清除成功！！！"));
    // Clears the layouts of all the frame's variants, including 测试分布_汇总_颜色, which was never shown
    // here; the count with like covers both names.
    frame.clearLayouts();
    EXPECT_TRUE(frame.grid()->column(3).visible) << "every column shown again";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(kv::mainWindow()->localConnection(),
                       "select count(*) from List_view where cListName like '测试分布%'", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0);
    sqlite3_finalize(st);

    // title click: descending by the field
    frame.titleClick(QStringLiteral("sumsl"));
    EXPECT_EQ(frame.shown()->sort(), "sumsl DESC");
}

TEST(StatFrames, CubeDefaultLayoutAreaLevelsRunKeyAndExportLimit)
{
    auto s = session();
    kv::Form form;
    TStatCube frame(QStringLiteral("测试数据分析"), &form);
    // the form's persistent fields, then the area levels
    for (const char* name : {"CKMC", "ProductID"})
        frame.result()->addField(fieldDef(name, kv::FieldType::String));
    for (const char* name : {"SL", "BZJ", "DJ", "ZK", "JE", "BZJE"})
        frame.result()->addField(fieldDef(name, kv::FieldType::Decimal));
    // The number of fields follows the area types. The fixture's T9 adds a third level, so QYMC3
    // exists and QYMC4 does not.
    AddAreaLevelFields(frame.result());
    OpenServerQuery(QStringLiteral("select * from StatCubeRows"), QString(), *frame.result());
    for (const char* f : {"QYMC1", "QYMC2", "QYMC3"})
        EXPECT_TRUE(frame.result()->findField(QString::fromLatin1(f)).isValid()) << f;
    EXPECT_FALSE(frame.result()->findField(QStringLiteral("QYMC4")).isValid());
    EXPECT_EQ(frame.result()->fieldByName(u"QYMC3").displayLabel(), "区域3");

    // Nothing is saved under this name, so the checks that follow see the default layout.
    EXPECT_FALSE(frame.loadLayout());
    kv::Cube* cube = frame.cube();
    const auto source = [cube](const char* name) { return cube->fieldByName(QString::fromLatin1(name))->source(); };
    // The ratios are calculated by the cube, so the zeros stored in the rows do not matter. For
    // 北仓, BZJE/SL is 200/2 = 100 and (JE/BZJE)*100 is 160/200*100 = 80.
    EXPECT_EQ(source("BZJ"), "BZJE/SL");
    EXPECT_EQ(source("DJ"), "JE/SL");
    EXPECT_EQ(source("ZK"), "(JE/BZJE)*100");
    EXPECT_EQ(cube->fieldByName(QStringLiteral("ZK"))->caption(), "折扣【%】");
    EXPECT_EQ(cube->fieldByName(QStringLiteral("CKMC"))->orientation(), kv::CubeOrientation::Page);

    // By default the warehouse is a page field; as a row field it gives one row for each of the
    // two warehouses.
    cube->fieldByName(QStringLiteral("CKMC"))->setOrientation(kv::CubeOrientation::Row);
    frame.refresh();
    EXPECT_EQ(cube->recordCount(), 2);
    EXPECT_EQ(cube->rowHeading(0, 1), "北仓");

    // A key has 12 characters without lower-case letters, and a second call gives another one, so
    // a caller must keep the value it got for the whole run.
    const QString key = CubeRunKey();
    EXPECT_EQ(key.size(), 12);
    EXPECT_EQ(key, key.toUpper());
    EXPECT_NE(key, CubeRunKey());

    // a view wider than 256 columns is refused before any file is asked for
    kv::Cube* wide = cube;
    // wide is the frame's own cube, not a copy, so exportExcel below sees the fields and rows set
    // here.
    wide->clearFields();
    wide->addField("ProductID", "ProductID", kv::CubeOrientation::Column);
    wide->addField("SL", "SL", kv::CubeOrientation::Data);
    // P000 to P256 are 257 different values of the column field, which makes the view one column
    // wider than the limit of 256.
    for (int i = 0; i < 257; ++i)
        wide->addRow({QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), 1});
    wide->recalculate();
    s->dialogs().answer(kv::mrOk, QStringLiteral("列数太多已超出256极限数，不能导出！"));
    frame.exportExcel(QStringLiteral("测试"), {QStringLiteral("日期: ")});
    EXPECT_EQ(s->dialogs().lastText(), "列数太多已超出256极限数，不能导出！");
}

} // namespace

#include "StatFramesTest.moc"

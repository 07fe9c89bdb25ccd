// The stock statistics windows through the module library on the demo company: the statements of a
// run, the required boxes, the price lists and export item by the rights, the levels' layouts, the
// figures against the stock journal, and the size columns with their titles, layouts and the
// notice-usable quantities.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Worksheet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "MoveSteps.h"

namespace {

using namespace movesteps;

// Warehouses coded 01 and 019 beside the demo's, as the operators' own codes look, managed by P025.
const QStringList kWarehouse01 = {
    QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, "
                   "Xz, Stop, JGXZ, ZK, KL) VALUES ('01', '统计零一仓', '1', '01', '000', '01', '01', '', '1', '1', "
                   "'1', 'OutPrice1', 1, 1), ('019', '统计零一九仓', '1', '01', '000', '01', '01', '', '1', '1', "
                   "'1', 'OutPrice1', 1, 1)"),
    QStringLiteral("INSERT INTO UserListMX (ULDM, CKDM) VALUES ('P025', '01'), ('P025', '019')")};

// Lists the warehouses whose code begins as the code does (W9981 for W99811, 01 for 01) and ticks
// the code alone among them: the picker's fragment then names the chosen code.
void chooseWarehouse(kvtest::ClientSession& session, kv::Form* form, const QString& code)
{
    session.dialogs().onModal(QStringLiteral("TStorageSel"), [code](QWidget* dlg) {
        tickCode(dlg, QStringLiteral("storageID"), code, code.left(code.size() > 2 ? 5 : 2));
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit4")->button()->click();
}

void run(kv::Form* form) { kv::clickButton(form, u"RzBitBtn1"); }

QString sentRun(kvtest::ClientSession& session, const char* head)
{
    return kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), s(head));
}

int sentCount(kvtest::ClientSession& session)
{
    return int(kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt")).size());
}

void check(kv::Form* form, const char* name, bool on) { kv::widgetByName<QCheckBox>(form, s(name))->setChecked(on); }

QStringList offeredPrices(kv::Form* form)
{
    auto* prices = kv::widgetByName<kv::DBLookupCombo>(form, u"cxCombobox3");
    QStringList offered;
    for (int i = 0; i < prices->count(); ++i)
        offered << prices->itemText(i);
    return offered;
}

QStringList titles(const kv::DataGrid* grid)
{
    QStringList t;
    for (int i = 0; i < grid->columnCount(); ++i)
        t << grid->columnTitle(i) + (grid->column(i).visible ? QString() : QStringLiteral("(hidden)"));
    return t;
}

// The journal's Book of a warehouse on a day, per product, colour and size.
double journalBook(kvtest::ClientSession& session, const QString& warehouse, const QString& product,
                   const QString& colour, const QString& size, const QString& day)
{
    return value(session.server(),
                 QStringLiteral("select coalesce(sum(SL), 0) from CKJXCMX where CKDM = '%1' and ProductID = '%2' and "
                                "SpProperty1 = '%3' and SpProperty2 = '%4' and RQ <= '%5 00:00:00'")
                     .arg(warehouse, product, colour, size, day))
        .toDouble();
}

void localSql(const char* sql)
{
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(kv::mainWindow()->localConnection(), sql, nullptr, nullptr, &error), SQLITE_OK) << error;
}

// A statement straight on the server's database file, beside the server's own connection (the
// schema names the server's collation; a plain comparison stands in for it here).
void serverSql(kvtest::ClientSession& session, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(session.server().databasePath().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_create_collation(db, "KV", SQLITE_UTF8, nullptr, [](void*, int n1, const void* a, int n2, const void* b) {
        const int c = std::memcmp(a, b, size_t(std::min(n1, n2)));
        return c != 0 ? c : n1 - n2;
    });
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

int localCount(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(kv::mainWindow()->localConnection(), sql, -1, &st, nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return n;
}

} // namespace

// The boxes give the level and the kind; the statement quotes the date, the condition with its quotes
// doubled and the kind with the price's position and name. Without the price right the list holds the
// four sales prices, so OutPrice1 is at position 0.
TEST(StockStat, TheBoxesGiveTheLevelAndTheStatement)
{
    auto session = startSession(QStringLiteral("P025"), kWarehouse01);
    kv::Form* form = session->openForm(QStringLiteral("TStorageStat"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->caption(), s("库存统计"));
    EXPECT_EQ(offeredPrices(form).size(), 4);
    EXPECT_EQ(sentRun(*session, "Select * from VW_PriceList"),
              s("Select * from VW_PriceList where 1=1  and PriceName in "
                "('OutPrice1','OutPrice2','OutPrice3','OutPrice4')"));
    chooseWarehouse(*session, form, QStringLiteral("01"));
    const struct {
        bool colour;
        bool size;
        const char* kind;
        const char* set;
    } cases[] = {
        {false, false, "KCTJnull", "CDS_NULL"},
        {true, true, "KCTJALL", "CDS_Main"},
        {true, false, "KCTJG1", "CDS_G1"},
        {false, true, "KCTJG2", "CDS_G2"},
    };
    for (const auto& c : cases) {
        check(form, "cxCheckBox2", c.colour);
        check(form, "cxCheckBox1", c.size);
        run(form);
        EXPECT_EQ(sentRun(*session, "exec ST_StorageStatReport"),
                  QStringLiteral("exec ST_StorageStatReport '%1','  1=1  and CKDM in (''01'')','%2'")
                      .arg(today(), s(c.kind) + QStringLiteral("0/OutPrice1")))
            << c.kind;
        for (const char* set : {"CDS_Main", "CDS_G1", "CDS_G2", "CDS_NULL"})
            EXPECT_EQ(dataSet(form, set)->isActive(), s(set) == s(c.set)) << c.kind << " " << set;
    }
    EXPECT_EQ(titles(kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1")),
              QStringList({s("商品代码"), s("商品名称"), s("大类代码"), s("大类名称"), s("颜色代码"), s("颜色"),
                           s("尺码代码"), s("尺码名"), s("数量"), s("标准价"), s("标准金额")}));
    EXPECT_EQ(titles(kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView2")).at(5), s("颜色名"));

    // A blank warehouse box: the message and no call.
    kv::Form* blank = session->openForm(QStringLiteral("TStorageStat"));
    const int before = sentCount(*session);
    session->dialogs().answer(kv::mrOk, s("仓库不能为空，请选择！"));
    run(blank);
    EXPECT_EQ(session->dialogs().lastText(), s("仓库不能为空，请选择！"));
    EXPECT_EQ(sentCount(*session), before);
}

// The price list and the export item follow the rights items; the cost price is never offered.
TEST(StockStat, RightsGiveThePricesAndTheExport)
{
    const struct {
        const char* user;
        bool allPrices;
        bool exportItem;
    } cases[] = {{"ADMIN", true, true}, {"P023", true, true}, {"P025", false, false}};
    for (const auto& c : cases) {
        auto session = startSession(s(c.user));
        for (const char* window : {"TStorageStat", "TStorageClassStat", "TNoticeUsableStat"}) {
            kv::Form* form = session->openForm(s(window));
            ASSERT_NE(form, nullptr) << window;
            const QStringList offered = offeredPrices(form);
            EXPECT_FALSE(offered.contains(s("成本价"))) << c.user << " " << window;
            EXPECT_EQ(offered.contains(s("进价一")), c.allPrices) << c.user << " " << window;
            EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible(), c.exportItem)
                << c.user << " " << window;
            EXPECT_EQ(kv::widgetByName<kv::DBLookupCombo>(form, u"cxCombobox3")->keyValue(), "OutPrice1");
        }
    }
}

// A product chosen in the product box narrows the run; Backspace in the box clears it and its
// condition, and the next run lists every product of the warehouse again.
TEST(StockStat, TheProductConditionCanBeCleared)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = session->openForm(QStringLiteral("TStorageStat"));
    chooseWarehouse(*session, form, QStringLiteral("W99811"));
    run(form);
    kv::DataSet* set = dataSet(form, "CDS_NULL");
    ASSERT_TRUE(set->isActive());
    const int every = set->recordCount();
    session->dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* dlg) {
        kvtest::FormSteps::pickRow(dlg, QStringLiteral("ProductID"), QStringLiteral("W998101"));
    });
    auto* product = kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit2");
    product->button()->click();
    ASSERT_FALSE(product->text().trimmed().isEmpty());
    run(form);
    EXPECT_TRUE(sentRun(*session, "exec ST_StorageStatReport").contains(s("ProductID")));
    EXPECT_LT(set->recordCount(), every);

    product->setFocus();
    product->setCursorPosition(product->text().size());
    QTest::keyClick(product, Qt::Key_Backspace);
    EXPECT_TRUE(product->text().isEmpty());
    run(form);
    EXPECT_FALSE(sentRun(*session, "exec ST_StorageStatReport").contains(s("ProductID")));
    EXPECT_EQ(set->recordCount(), every);
}

// Each row is the journal's Book at the date summed over the chosen warehouse, valued at the price
// column; an earlier date leaves out what was booked after it.
TEST(StockStat, TheRowsAreTheBookAtTheDate)
{
    // The products' major classes, which the demo leaves open.
    auto session = startSession(QStringLiteral("ADMIN"),
                                {QStringLiteral("UPDATE SpList SET SpProperty1 = '01' WHERE ProductID = 'W998101'"),
                                 QStringLiteral("UPDATE SpList SET SpProperty1 = '02' WHERE ProductID = 'W998102'")});
    kv::Form* form = session->openForm(QStringLiteral("TStorageStat"));
    chooseWarehouse(*session, form, QStringLiteral("W99811"));
    check(form, "cxCheckBox2", true);
    check(form, "cxCheckBox1", true);
    auto* date = kv::widgetByName<QDateEdit>(form, u"cxDateEdit2");
    for (const int back : {0, 7}) {
        date->setDate(QDate::currentDate().addDays(-back));
        const QString day = date->date().toString(Qt::ISODate);
        run(form);
        kv::DataSet* set = dataSet(form, "CDS_Main");
        ASSERT_TRUE(set->isActive());
        ASSERT_EQ(set->recordCount(), 5) << back;
        for (set->first(); !set->eof(); set->next()) {
            const QString product = set->fieldByName(u"ProductID").asString().trimmed();
            const QString colour = set->fieldByName(u"SpProperty1").asString().trimmed();
            const QString size = set->fieldByName(u"SpProperty2").asString().trimmed();
            const double sl = set->fieldByName(u"SL").asFloat();
            EXPECT_DOUBLE_EQ(sl, journalBook(*session, QStringLiteral("W99811"), product, colour, size, day))
                << product.toStdString() << colour.toStdString() << size.toStdString();
            const double price = product == u"W998101" ? 300 : 120;
            EXPECT_DOUBLE_EQ(set->fieldByName(u"BZJ").asFloat(), price);
            EXPECT_DOUBLE_EQ(set->fieldByName(u"BZJE").asFloat(), sl * price);
            EXPECT_EQ(set->fieldByName(u"DLDM").asString().trimmed(), product == u"W998101" ? "01" : "02");
        }
        ASSERT_TRUE(set->locate(QStringLiteral("SpProperty2"), QStringLiteral("S")));
        EXPECT_DOUBLE_EQ(set->fieldByName(u"SL").asFloat(), back == 0 ? 7 : 10) << "the move of five days ago";
        EXPECT_EQ(set->fieldByName(u"sx2mc").asString().trimmed(), "S");
    }
    // The product level sums the colours and sizes; the footer sums the quantities.
    check(form, "cxCheckBox2", false);
    check(form, "cxCheckBox1", false);
    date->setDate(QDate::currentDate());
    run(form);
    kv::DataSet* products = dataSet(form, "CDS_NULL");
    ASSERT_EQ(products->recordCount(), 2);
    ASSERT_TRUE(products->locate(QStringLiteral("ProductID"), QStringLiteral("W998101")));
    EXPECT_DOUBLE_EQ(products->fieldByName(u"SL").asFloat(), 27);
    EXPECT_EQ(products->fieldByName(u"dlmc").asString().trimmed(), s("上衣"));
    auto* view = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView4");
    EXPECT_EQ(view->footerText(view->columnOfField(QStringLiteral("SL"))), "37");
}

// A saved layout comes back by position when the level is shown again in a new window.
TEST(StockStat, ASavedLayoutComesBackByPosition)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = session->openForm(QStringLiteral("TStorageStat"));
    auto* view = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView4");
    view->setColumnVisible(2, false);
    kv::GridColumn wide = view->column(1);
    wide.width = 150;
    view->setColumn(1, wide);
    session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
    form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_EQ(localCount("select count(*) from List_view where cListName = '库存统计_明细'"), 7);
    form->close();

    kv::Form* again = session->openForm(QStringLiteral("TStorageStat"));
    auto* shown = kv::widgetByName<kv::DataGrid>(again, u"cxGrid1DBTableView4");
    EXPECT_EQ(titles(shown), QStringList({s("商品代码"), s("商品名称"), s("大类代码(hidden)"), s("大类名称"), s("数量"),
                                          s("标准价"), s("标准金额")}));
    EXPECT_EQ(shown->column(1).width, 150);
}

// The size columns take their titles from the size axis: two groups, M at position 3 in the first
// only, give "尺码|M|_"; an empty axis gives none, the totals right after the fixed columns.
TEST(SizeStat, TheSizeAxisGivesTheColumns)
{
    const QStringList axis = {QStringLiteral("UPDATE Guige2 SET GGWZ2 = 3 WHERE GGDM = 'M'"),
                              QStringLiteral("UPDATE Guige2 SET GGWZ2 = 2 WHERE GGDM = 'L'"),
                              QStringLiteral("UPDATE Guige2 SET GGWZ2 = 4 WHERE GGDM = '41'")};
    const struct {
        const char* what;
        QStringList changes;
        QStringList sizeTitles;
    } cases[] = {
        {"two groups", axis, {s("尺码|S|39"), s("尺码|L|40"), s("尺码|M|_"), s("尺码|XL|41")}},
        {"an empty axis", {QStringLiteral("DELETE FROM Guige2")}, {}},
    };
    for (const auto& c : cases) {
        auto session = startSession(QStringLiteral("ADMIN"), c.changes);
        kv::Form* form = session->openForm(QStringLiteral("TStorageClassStat"));
        EXPECT_EQ(form->caption(), s("库存商品分布统计"));
        chooseWarehouse(*session, form, QStringLiteral("W99811"));
        run(form);
        auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
        const QStringList t = titles(grid);
        ASSERT_EQ(t.size(), 6 + c.sizeTitles.size() + 3) << c.what;
        EXPECT_EQ(t.mid(0, 6), QStringList({s("仓库代码"), s("仓库名称"), s("类别代码"), s("类别名称"), s("商品代码"),
                                            s("商品名称")}))
            << c.what;
        EXPECT_EQ(t.mid(6, c.sizeTitles.size()), c.sizeTitles) << c.what;
        EXPECT_EQ(t.mid(6 + c.sizeTitles.size()), QStringList({s("数量"), s("标准价"), s("标准金额")})) << c.what;
        kv::DataSet* set = dataSet(form, "CDS_MXG1");
        ASSERT_TRUE(set->locate(QStringLiteral("ProductID"), QStringLiteral("W998101")));
        EXPECT_DOUBLE_EQ(set->fieldByName(u"sumsl").asFloat(), 27) << c.what;
        if (!c.sizeTitles.isEmpty()) {
            EXPECT_DOUBLE_EQ(set->fieldByName(u"WZ3").asFloat(), 12) << "M at position 3";
        }
    }
}

// The mode and the colour box give the data set and the kind; the condition is trimmed, its quotes
// doubled, in both windows' statements.
TEST(SizeStat, TheModesGiveTheKindAndTheStatement)
{
    auto session = startSession(QStringLiteral("P025"), kWarehouse01);
    const struct {
        bool summary;
        bool colour;
        const char* kind;
        const char* set;
        int fixed;
    } cases[] = {
        {false, false, "MxNULL", "CDS_MXG1", 6},
        {false, true, "MxG1", "CDS_MXGN", 8},
        {true, false, "SumNULL", "CDS_SUMG1", 4},
        {true, true, "SumG1", "CDS_SUMGN", 6},
    };
    for (const char* window : {"TStorageClassStat", "TNoticeUsableStat"}) {
        kv::Form* form = session->openForm(s(window));
        const char* head =
            s(window) == u"TStorageClassStat" ? "EXEC ST_StorageStockStatKzReport" : "EXEC st_NoticeUsableStatKzReport";
        chooseWarehouse(*session, form, QStringLiteral("01"));
        for (const auto& c : cases) {
            kv::widgetByName<QRadioButton>(form, c.summary ? u"RzRadioButton2" : u"RzRadioButton1")->setChecked(true);
            check(form, "rzcheckbox1", c.colour);
            run(form);
            EXPECT_EQ(
                sentRun(*session, head),
                s(head) + QStringLiteral(" '%1','1=1  and CKDM in (''01'')','%2','OutPrice1' ").arg(today(), s(c.kind)))
                << window << " " << c.kind;
            kv::DataSet* set = dataSet(form, c.set);
            ASSERT_TRUE(set->isActive()) << c.kind;
            EXPECT_EQ(set->fieldCount(), c.fixed + 25 + 3) << c.kind;
            EXPECT_EQ(set->field(c.fixed).name(), "WZ1") << c.kind;
            EXPECT_EQ(set->field(c.fixed + 25).name(), c.colour ? "SUMSL" : "sumsl") << c.kind;
        }
    }
}

// "清除格式" deletes the four layouts of the window with the condition as it has always been sent,
// then shows every column; the next run shows every column at its built width.
TEST(SizeStat, ClearingTheLayoutsSendsTheCondition)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = session->openForm(QStringLiteral("TStorageClassStat"));
    chooseWarehouse(*session, form, QStringLiteral("W99811"));
    localSql("insert into List_view (cListName, iNo, cFieldName, cShowName, iWidth, bShow) values"
             " ('库存商品分布查询_明细', 0, 'spmc', '商品名称', 200, 0),"
             " ('库存商品分布查询_汇总_颜色', 0, 'spmc', '商品名称', 200, 0),"
             " ('商品通知可用数统计_明细', 0, 'spmc', '商品名称', 200, 0)");
    run(form);
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    const int spmc = grid->columnOfField(QStringLiteral("spmc"));
    EXPECT_FALSE(grid->column(spmc).visible);
    EXPECT_EQ(grid->column(spmc).width, 200);

    QStringList statements;
    sqlite3_trace_v2(
        kv::mainWindow()->localConnection(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void*) {
            if (char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement))) {
                static_cast<QStringList*>(context)->append(QString::fromUtf8(text));
                sqlite3_free(text);
            }
            return 0;
        },
        &statements);
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    form->findChild<QAction*>(QStringLiteral("N6"))->trigger();
    sqlite3_trace_v2(kv::mainWindow()->localConnection(), 0, nullptr, nullptr);
    EXPECT_EQ(session->dialogs().lastText(), s("格式清除成功！！！"));
    EXPECT_TRUE(
        statements.contains(s("delete from List_view  where (clistname='库存商品分布查询_明细') or "
                              "(clistname='库存商品分布查询_明细_颜色')or (clistname='库存商品分布查询_汇总') or "
                              "(clistname='库存商品分布查询_汇总_颜色')")))
        << statements.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(grid->column(spmc).visible);
    EXPECT_EQ(localCount("select count(*) from List_view where cListName like '库存商品分布查询%'"), 0);
    EXPECT_EQ(localCount("select count(*) from List_view where cListName like '商品通知可用数统计%'"), 1);
    run(form);
    EXPECT_TRUE(grid->column(spmc).visible);
    EXPECT_EQ(grid->column(spmc).width, 120);
}

// Checking a notice that gives from the warehouse lowers the notice-usable quantity by its open
// quantity; the stock distribution of the same warehouse stays the book.
TEST(SizeStat, CheckingANoticeLowersTheUsableQuantity)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* usable = session->openForm(QStringLiteral("TNoticeUsableStat"));
    EXPECT_EQ(usable->caption(), s("商品通知可用数统计"));
    kv::Form* stock = session->openForm(QStringLiteral("TStorageClassStat"));
    for (kv::Form* form : {usable, stock}) {
        chooseWarehouse(*session, form, QStringLiteral("W99811"));
        check(form, "rzcheckbox1", true);
    }
    // M is at size position 2 of the demo's axis.
    const auto cell = [&](kv::Form* form) {
        run(form);
        kv::DataSet* set = dataSet(form, "CDS_MXGN");
        for (set->first(); !set->eof(); set->next())
            if (set->fieldByName(u"ProductID").asString().trimmed() == u"W998101"
                && set->fieldByName(u"SpProperty1").asString().trimmed() == u"01")
                return set->fieldByName(u"WZ2").asFloat();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(cell(stock), 12);
    EXPECT_DOUBLE_EQ(cell(usable), 12);
    auto connection = session->server().connect();
    kvtest::query(*connection, QStringLiteral("UPDATE RoutePeihuoNotList SET Checked = '1', Checker = '系统管理员', "
                                              "CheckTime = DJRQ WHERE DJBH = 'QT99810001'"));
    EXPECT_DOUBLE_EQ(cell(usable), 7) << "the notice's open five";
    EXPECT_DOUBLE_EQ(cell(stock), 12);
}

// The notice-usable quantities are those of the chosen date: a week back, before the move of five
// days ago, they are the book of that day as the stock distribution shows it (no notice reserves).
TEST(SizeStat, TheUsableQuantitiesAreThoseOfTheDate)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* usable = session->openForm(QStringLiteral("TNoticeUsableStat"));
    kv::Form* stock = session->openForm(QStringLiteral("TStorageClassStat"));
    const auto totals = [&](kv::Form* form, int back) {
        kv::widgetByName<QDateEdit>(form, u"cxDateEdit2")->setDate(QDate::currentDate().addDays(-back));
        run(form);
        kv::DataSet* set = dataSet(form, "CDS_MXGN");
        QStringList got;
        for (set->first(); !set->eof(); set->next())
            got << QStringLiteral("%1|%2|%3")
                       .arg(set->fieldByName(u"ProductID").asString().trimmed(),
                            set->fieldByName(u"SpProperty1").asString().trimmed(),
                            QString::number(set->fieldByName(u"SUMSL").asFloat()));
        return got;
    };
    for (kv::Form* form : {usable, stock}) {
        chooseWarehouse(*session, form, QStringLiteral("W99811"));
        check(form, "rzcheckbox1", true);
    }
    const QStringList today = totals(usable, 0);
    EXPECT_EQ(today, totals(stock, 0));
    const QStringList weekAgo = totals(usable, 7);
    EXPECT_EQ(weekAgo, totals(stock, 7));
    EXPECT_NE(weekAgo, today);
}

// The procedures refuse a kind, a price column or a date they do not know: a price name never
// reaches the statement unless it is a column of the product master.
TEST(StockStatServer, UnknownKindsPricesAndDatesAreRefused)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    auto connection = session->server().connect();
    const char* const refused[] = {
        "exec ST_StorageStatReport '2026-01-01','  1=1 ','KCTJX0/OutPrice1'",
        "exec ST_StorageStatReport '2026-01-01','  1=1 ','KCTJnull0'",
        "exec ST_StorageStatReport '2026-01-01','  1=1 ','KCTJnull0/OutPrice1 FROM SpList --'",
        "exec ST_StorageStatReport 'no date','  1=1 ','KCTJnull0/OutPrice1'",
        "EXEC ST_StorageStockStatKzReport '2026-01-01','1=1','MxG2','OutPrice1' ",
        "EXEC ST_StorageStockStatKzReport '2026-01-01','1=1','MxNULL','NoPrice' ",
        "EXEC st_NoticeUsableStatKzReport '2026-01-01','1=1','Sum','OutPrice1' ",
    };
    for (const char* sql : refused)
        EXPECT_ANY_THROW(kvtest::query(*connection, s(sql))) << sql;
    EXPECT_EQ(kvtest::queryRows(*connection, s("exec ST_StorageStatReport '2026-01-01','  1=1  and CKDM in "
                                               "(''W99811'')','kctjnull3/outprice2'"))
                  .size(),
              0)
        << "a day before every booking, the kind and price in any case";
}

// The export of a size-column window: the title lines of the last run above the table, under the
// window's sheet title; the product box's typed text adds no condition but reaches the "商品：" line.
TEST(SizeStat, TheExportCarriesTheLastRunsTitleLines)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = session->openForm(QStringLiteral("TStorageClassStat"));
    chooseWarehouse(*session, form, QStringLiteral("W99811"));
    QTest::keyClicks(kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit2"), QStringLiteral("W998"));
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit1")->setText(s("统计牌"));
    check(form, "rzcheckbox1", true);
    run(form);
    EXPECT_EQ(
        sentRun(*session, "EXEC ST_StorageStockStatKzReport"),
        QStringLiteral("EXEC ST_StorageStockStatKzReport '%1','1=1  and CKDM in (''W99811'')','MxG1','OutPrice1' ")
            .arg(today()));
    const QString warehouse = kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit4")->text().trimmed();
    // What the boxes hold after the run does not change the lines.
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit1")->setText(s("别的牌"));

    QStringList captions;
    QList<kv::excel::Worksheet> sheets;
    const auto old = kv::excel::ExcelApplication::setHandOverHook([&](kv::excel::ExcelApplication& app) {
        captions << app.caption();
        sheets << app.workbook(1).worksheet(1);
    });
    QTemporaryDir dir;
    session->dialogs().answerFile(dir.filePath(s("分布.xls")));
    form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(captions.value(0), s("库存商品分布查询"));
    QStringList cells;
    for (int r = 1; r <= sheets[0].lastRow(); ++r)
        for (int c = 1; c <= sheets[0].lastColumn(); ++c)
            cells << sheets[0].text(r, c);
    const QString date = kv::widgetByName<QDateEdit>(form, u"cxDateEdit2")->text();
    EXPECT_TRUE(cells.contains(s("日期：") + date + s("    单价类型：零售价    品牌：统计牌    +颜色")))
        << cells.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cells.contains(s("仓库：") + warehouse));
    EXPECT_TRUE(cells.contains(s("商品：W998")));
    EXPECT_TRUE(cells.contains(s("统计夹克")));
    // The save dialog offers the .xls filter by name; the file named is the one written, and it
    // holds the title lines, headings and rows the window handed over.
    EXPECT_EQ(session->dialogs().shown().last().filter, s("Excel 文件 (*.xls)"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{s("分布.xls")});
    kv::excel::ExcelApplication reader;
    const kv::excel::Worksheet& saved = reader.openWorkbook(dir.filePath(s("分布.xls"))).worksheet(1);
    QStringList savedCells;
    for (int r = 1; r <= sheets[0].lastRow(); ++r)
        for (int c = 1; c <= sheets[0].lastColumn(); ++c)
            savedCells << saved.text(r, c);
    EXPECT_EQ(savedCells, cells);
}

// "显示商品图片" on a product without a picture folder says so, in both kinds of window.
TEST(StockStat, PicturesOfAProductWithoutAFolder)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    for (const char* window : {"TStorageStat", "TStorageClassStat"}) {
        kv::Form* form = session->openForm(s(window));
        const char* action = s(window) == u"TStorageStat" ? "N5" : "MenuItem1";
        form->findChild<QAction*>(s(action))->trigger(); // before a run: nothing
        chooseWarehouse(*session, form, QStringLiteral("W99811"));
        run(form);
        session->dialogs().answer(kv::mrOk, s("此商品的图片路径未设置，无法访问此商品图片"));
        form->findChild<QAction*>(s(action))->trigger();
        EXPECT_EQ(session->dialogs().lastText(), s("此商品的图片路径未设置，无法访问此商品图片")) << window;
    }
}

// A run the server fails shows "远程数据连接错误！" and leaves the window's sets closed, in both kinds of
// window.
TEST(StockStat, AFailedRunSaysSoAndLeavesTheSetsClosed)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const struct {
        const char* window;
        const char* colourBox;
        const char* set;
    } cases[] = {{"TStorageStat", "cxCheckBox2", "CDS_G1"}, {"TStorageClassStat", "rzcheckbox1", "CDS_MXGN"}};
    QList<kv::Form*> forms;
    for (const auto& c : cases) {
        forms << session->openForm(s(c.window));
        chooseWarehouse(*session, forms.last(), QStringLiteral("W99811"));
        check(forms.last(), c.colourBox, true);
    }
    serverSql(*session, "ALTER TABLE Guige1 RENAME TO Guige1Away");
    for (qsizetype i = 0; i < forms.size(); ++i) {
        session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
        run(forms[i]);
        EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！")) << cases[i].window;
        EXPECT_FALSE(dataSet(forms[i], cases[i].set)->isActive()) << cases[i].window;
    }
}

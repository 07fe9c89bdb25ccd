/*
 * Runs three warehouse pivot windows against a test server and checks both the statements they
 * send and the figures they show. A test picks warehouse Y9943, presses the window's run button
 * and then reads the call log, the cube or the data set. Expected figures are worked out apart
 * from the window, by SQL on the journal or by the stock readers on a second database handle.
 * Later tests cover permissions, layout reset, area levels and the column limit of the export.
 */
#include <map>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include "kv/appstock/StockBook.h"
#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/tsql/Session.h"
#include "kv/widgets/ButtonEdit.h"

#include "MoveSteps.h"

namespace {

using namespace movesteps;

// Y9943, the supply warehouse of the demo, has two months of movements, pending documents and
// checked notices giving from it.
const QString kWarehouse = QStringLiteral("Y9943");
// The quotes are doubled because this condition travels inside a quoted argument of another
// statement. The comparisons are exact, so its uneven spaces matter as much as its words.
const QString kFragment = QStringLiteral(
    " and CKDM IN (SELECT storageID FROM StorageList WHERE IsNull(Stop,''1'')<>''0'' and xz=''1''   and  StorageID  like ''Y9943%'')");

// The handler is registered before the click, since the picker is modal and is filled in and
// closed while the click is still running.
void chooseWarehouse(kvtest::ClientSession& session, kv::Form* form)
{
    session.dialogs().onModal(QStringLiteral("TStorageSel"),
                              [](QWidget* dlg) { tickCode(dlg, QStringLiteral("storageID"), kWarehouse); });
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit4")->button()->click();
}

void run(kv::Form* form) { kv::clickButton(form, u"RzBitBtn1"); }

kv::Cube* cubeOf(kv::Form* form) { return form->findChild<kv::Cube*>(QStringLiteral("DCube1")); }

// The total of a data field over the cube's rows as the grand total shows it.
double cubeTotal(kv::Cube* cube, const QString& field)
{
    // Done before any column is looked up, so that the columns and values read below belong to the
    // current layout and rows.
    cube->recalculate();
    // Finds the first column that shows the wanted field, ignoring case. Columns with a negative
    // data field index carry none and are skipped before the index is used; -1 means the field is
    // not on show.
    const int column = [&] {
        for (int c = 0; c < cube->columnCount(); ++c)
            if (cube->columnDataField(c) >= 0
                && cube->dataFields().field(cube->columnDataField(c))->name().compare(field, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }();
    // ASSERT cannot be used in a function that returns a value, so a missing column is recorded as
    // a failure and 0 is returned instead of reading a cell at -1.
    EXPECT_GE(column, 0) << field.toStdString();
    // The grand total is the last row, hence rowCount() - 1.
    return column < 0 ? 0 : cube->cellValue(cube->rowCount() - 1, column);
}

// Takes the key of the run from the name of the work table in the last read call: for
// StorageJXCList0123456789AB it gives 0123456789AB. Without a match the result is empty, which the
// caller tests by length.
QString runKey(kvtest::TestServer& server)
{
    const QStringList args = kvtest::lastCallArgs(server, QStringLiteral("GetDataFromSrvRdt"));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("StorageJXCList([0-9A-F]{12})")).match(args.join(QLatin1Char('|')));
    return m.captured(1);
}

// Builds one statement of the run. kind is its step, and last is the view, to which step 4 adds a
// slash and the price caption. There is no separator at the end, so the texts of several steps can
// be joined directly into one call.
QString jxc(const QString& from, const QString& to, const QString& key, const QString& kind, const QString& last,
            const char* flags = "0,0,")
{
    return QStringLiteral("EXEC ST_GetStorageJXCAnalyseNew %1'%2','%3','%4','OutPrice1','OutPrice1','%5','%6' ,'%7'")
        .arg(QLatin1String(flags), from, to, kFragment, key, kind, last);
}

// The server's database, opened beside it with the functions its connections register.
struct ServerDatabase {
    // Opened read-only, so the test cannot change what the server holds. SQLite registers
    // functions per connection, so this handle needs its own registration before the readers'
    // queries can use them.
    explicit ServerDatabase(kvtest::TestServer& server)
    {
        sqlite3_open_v2(server.databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        tsql::registerFunctions(db);
    }
    ~ServerDatabase() { sqlite3_close(db); }
    // Copying is ruled out because two objects would close the same handle.
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;
    sqlite3* db = nullptr;
};

// Turns the readers' sums into a map keyed by product and both properties, trimmed. Adding instead
// of assigning merges entries whose keys differ only in padding.
std::map<QString, double> byVariant(const appstock::VariantSums& sums)
{
    std::map<QString, double> m;
    for (const auto& [v, q] : sums)
        m[v.productId.trimmed() + QLatin1Char('|') + v.spProperty1.trimmed() + QLatin1Char('|')
          + v.spProperty2.trimmed()] += q;
    return m;
}

// Must build the key exactly as byVariant does; a difference in order, trimming or separator would
// make the lookups miss and the expected figures fall to 0.
QString variantOf(kv::DataSet* set)
{
    return set->fieldByName(u"ProductID").asString().trimmed() + QLatin1Char('|')
           + set->fieldByName(u"SpProperty1").asString().trimmed() + QLatin1Char('|')
           + set->fieldByName(u"SpProperty2").asString().trimmed();
}

} // namespace

// Each window's call: the date as shown, the kept condition with its quotes doubled, the prices, the
// view of the date basis and the kind; a blank warehouse sends nothing.
TEST(Pivots, TheCallTextsOfTheWindows)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const QString day = today();
    // The whole statement is compared, including the blank before the view name. The stock window
    // appears twice, once for each date basis; the usable window passes an empty view and the kind
    // 2.
    const struct {
        const char* form;
        bool byDocumentDate;
        QString text;
    } cases[] = {
        {"TStorageStockAnalyze", false,
         QStringLiteral("exec St_StorageDataAnalyse '%1','%2','OutPrice1','OutPrice1',' VW_CKJXCMX','1'")
             .arg(day, kFragment)},
        {"TStorageStockAnalyze", true,
         QStringLiteral("exec St_StorageDataAnalyse '%1','%2','OutPrice1','OutPrice1',' VM_CKJXCMXByDJRQ','1'")
             .arg(day, kFragment)},
        {"TStorageUsableCountAnalyze", false,
         QStringLiteral("exec St_StorageDataAnalyse '%1','%2','OutPrice1','0','','2'").arg(day, kFragment)},
    };
    for (const auto& c : cases) {
        kv::Form* form = session->openForm(QString::fromLatin1(c.form));
        ASSERT_NE(form, nullptr) << c.form;
        // The call count is taken before the run without a warehouse, so that calls made while the
        // window opened are not mistaken for calls of the run.
        const qsizetype before = kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
        session->dialogs().answer(kv::mrOk, s("仓库不能为空，请选择！"));
        run(form);
        EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), before)
            << "no call without a warehouse";
        chooseWarehouse(*session, form);
        // Cases with false leave the radio buttons alone and so test the basis the window starts
        // with.
        if (c.byDocumentDate)
            kv::widgetByName<QRadioButton>(form, u"cxRadioGroup11")->setChecked(true);
        run(form);
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                       QStringLiteral("exec St_StorageDataAnalyse")),
                  c.text)
            << c.form;
        EXPECT_TRUE(cubeOf(form)->recordCount() > 0) << c.form;
        form->close();
    }
    // Looks over the dialogs of the whole session, so a connection error in an earlier case is
    // caught too.
    EXPECT_FALSE(session->dialogs().texts().contains(s("远程数据连接错误！")));
}

// The stock pivot's rows are the journal's Book at the date; the cost figures reach the pivot only
// with "成本价" ticked, and an operator without its item sees no box.
TEST(Pivots, TheStockPivotIsTheBookAtTheDate)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = session->openForm(QStringLiteral("TStorageStockAnalyze"));
    EXPECT_EQ(form->caption(), s("仓库现存量数据分析"));
    chooseWarehouse(*session, form);
    auto* cost = kv::widgetByName<QCheckBox>(form, u"cxCheckBox1");
    EXPECT_FALSE(cost->isHidden());
    // The first run is made with the cost box unticked, to be set against the second one below.
    run(form);
    // Adds up the journal directly, up to the last second of today, so movements booked with a
    // time of day are included. coalesce turns a missing sum into 0.
    const double book =
        value(session->server(),
              QStringLiteral("select coalesce(sum(SL), 0) from CKJXCMX where CKDM = 'Y9943' and RQ <= '%1 "
                             "23:59:59'")
                  .arg(today()))
            .toDouble();
    // With a stock of 0 an empty pivot would pass the comparison below, so the demo has to supply
    // some.
    ASSERT_NE(book, 0);
    kv::Cube* cube = cubeOf(form);
    EXPECT_DOUBLE_EQ(cubeTotal(cube, QStringLiteral("SL")), book);
    EXPECT_DOUBLE_EQ(cubeTotal(cube, QStringLiteral("CostJe")), 0) << "no cost without the box";
    EXPECT_FALSE(session->dialogs().texts().contains(s("数据加载出错!"))) << "the cost-less set feeds every field";
    EXPECT_FALSE(dataSet(form, "CDS_Main")->isActive()) << "the pivot holds its own rows";
    EXPECT_FALSE(dataSet(form, "notCostPrice")->isActive());
    // The quantity must stay the same with the box ticked; it is the cost that goes from 0 to a
    // positive figure.
    cost->setChecked(true);
    run(form);
    EXPECT_DOUBLE_EQ(cubeTotal(cube, QStringLiteral("SL")), book);
    EXPECT_GT(cubeTotal(cube, QStringLiteral("CostJe")), 0);

    // "清除格式" keeps the fields on screen
    const int fields = cube->fields().count();
    // The note is answered first, then the reset is triggered; the number of fields taken before
    // it has to be unchanged.
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    form->findChild<QAction*>(QStringLiteral("N7"))->trigger();
    EXPECT_EQ(cube->fields().count(), fields);
    form->close();

    // group 88 holds the items: the box and the export are there
    session->logInAgain(QStringLiteral("P027"), QStringLiteral("1234"));
    // The form is opened anew after the change of user, because the previous one was built with
    // the administrator's rights.
    kv::Form* granted = session->openForm(QStringLiteral("TStorageStockAnalyze"));
    EXPECT_FALSE(kv::widgetByName<QCheckBox>(granted, u"cxCheckBox1")->isHidden());
    EXPECT_TRUE(granted->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
    granted->close();

    // The opposite case: for this user both the cost box and the export action are hidden.
    session->logInAgain(QStringLiteral("P029"), QStringLiteral("1234"));
    kv::Form* plain = session->openForm(QStringLiteral("TStorageStockAnalyze"));
    EXPECT_TRUE(kv::widgetByName<QCheckBox>(plain, u"cxCheckBox1")->isHidden());
    EXPECT_FALSE(plain->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
    // Searches the logged read calls as a whole and not the last one, as other reads may follow
    // the price query.
    EXPECT_TRUE(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt"))
                    .contains(QStringLiteral("Select * from VW_PriceList where 1=1  and PriceName in "
                                             "('OutPrice1','OutPrice2','OutPrice3','OutPrice4')")));
}

// The usable pivot's figures are the stock readers': on-hand Book at the date, uncertain, in transit
// and the two usable figures of the channel rule.
TEST(Pivots, TheUsablePivotShowsTheReadersFigures)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = session->openForm(QStringLiteral("TStorageUsableCountAnalyze"));
    chooseWarehouse(*session, form);
    run(form);
    // The rows are read from the data set here, which stays open in this window, while the stock
    // window closes its own after filling the cube.
    kv::DataSet* rows = dataSet(form, "CDS_Main");
    ASSERT_TRUE(rows->isActive());
    ASSERT_GT(rows->recordCount(), 0);
    ServerDatabase server(session->server());
    const appstock::StockScope scope{kWarehouse, {}, {}};
    // Three sets for the same warehouse: on hand up to today, usable under the channel rule, and
    // the same with the extra flag set. They are compared with xcl_SL, s_kys and x_kyS in turn.
    const auto book = byVariant(appstock::book(server.db, scope, today()));
    const auto usable = byVariant(appstock::usable(server.db, scope, appstock::UsableRule::Channel));
    const auto virtualUsable = byVariant(appstock::usable(server.db, scope, appstock::UsableRule::Channel, true));
    bool differs = false;
    for (rows->first(); !rows->eof(); rows->next()) {
        const QString v = variantOf(rows);
        EXPECT_EQ(rows->fieldByName(u"CKDM").asString().trimmed(), kWarehouse);
        // A variant that the readers do not list counts as 0, so a row is still checked when one
        // of the maps has no entry for it.
        EXPECT_DOUBLE_EQ(rows->fieldByName(u"xcl_SL").asFloat(), book.count(v) ? book.at(v) : 0) << v.toStdString();
        EXPECT_DOUBLE_EQ(rows->fieldByName(u"s_kys").asFloat(), usable.count(v) ? usable.at(v) : 0) << v.toStdString();
        EXPECT_DOUBLE_EQ(rows->fieldByName(u"x_kyS").asFloat(), virtualUsable.count(v) ? virtualUsable.at(v) : 0)
            << v.toStdString();
        // Remembers whether usable and on-hand differ in at least one row. If they were equal
        // throughout, a window that showed the on-hand figure twice would pass.
        differs = differs || rows->fieldByName(u"s_kys").asFloat() != rows->fieldByName(u"xcl_SL").asFloat();
    }
    EXPECT_TRUE(differs) << "the demo reserves or holds pending stock on the warehouse";
}

// The in/sales/stock run: the three statements in one call, the fourth with the drop of the work
// table, which is gone after; opening plus movements give the closing; grouping by the linked
// warehouse is asked for; the default layout's formulas and the fixed one after "清除格式".
TEST(Pivots, TheInSalesStockRunFillsReadsAndDropsItsWorkTable)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = session->openForm(QStringLiteral("TSellDataAnalyse"));
    EXPECT_EQ(form->caption(), s("仓库进销存数据分析"));
    kv::Cube* cube = cubeOf(form);
    ASSERT_NE(cube, nullptr);
    // The formulas of the layout the window opens with, checked before any run. The reset further
    // down replaces them with other field names and sources.
    EXPECT_EQ(cube->fieldByName(QStringLiteral("BZJ"))->source(), "BZJE/SL");
    EXPECT_EQ(cube->fieldByName(QStringLiteral("DJ"))->source(), "JE/SL");
    EXPECT_EQ(cube->fieldByName(QStringLiteral("ZK"))->source(), "(JE/BZJE)*100");
    EXPECT_EQ(cube->fieldByName(QStringLiteral("ZK"))->caption(), s("折扣【%】"));

    chooseWarehouse(*session, form);
    // The period runs from 45 days ago to today. The same two dates go into the expected
    // statements as yyyy-mm-dd.
    const QDate start = QDate::currentDate().addDays(-45);
    kv::widgetByName<QDateEdit>(form, u"cxDateEdit1")->setDate(start);
    const QString from = start.toString(Qt::ISODate);
    const QString to = today();

    // the linked warehouse grouping answered No sends nothing
    auto* group = kv::widgetByName<QCheckBox>(form, u"cxCheckBox2");
    group->setChecked(true);
    // Counts calls of every kind, since the run would begin with an update and not with a read.
    const qsizetype calls = kvtest::loggedCalls(session->server()).size();
    session->dialogs().answer(kv::mrNo, s("按关联仓库分组会导致统计速度变慢，确定统计？"));
    run(form);
    EXPECT_EQ(kvtest::loggedCalls(session->server()).size(), calls);
    // Cleared again so that the real run does not raise the question, for which no answer is
    // queued.
    group->setChecked(false);

    run(form);
    // The key is not known beforehand, so it is taken from the call just sent and then used to
    // build the expected texts.
    const QString key = runKey(session->server());
    ASSERT_EQ(key.size(), 12);
    // Steps 1 to 3 travel as one text, joined without a separator and in this order.
    EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).last(),
              jxc(from, to, key, QStringLiteral("1"), QStringLiteral(" VW_CKJXCMX"))
                  + jxc(from, to, key, QStringLiteral("2"), QStringLiteral(" VW_CKJXCMX"))
                  + jxc(from, to, key, QStringLiteral("3"), QStringLiteral(" VW_CKJXCMX")));
    const QStringList read = kvtest::lastCallArgs(session->server(), QStringLiteral("GetDataFromSrvRdt"));
    const QString caption =
        value(session->server(), QStringLiteral("select Caption from VW_PriceList where PriceName = 'OutPrice1'"));
    // Step 4 is the read itself. Its last argument is the view, a slash and the caption of the
    // price, which is fetched from the server so that the test does not fix its wording.
    EXPECT_EQ(read.value(0), jxc(from, to, key, QStringLiteral("4"), QStringLiteral(" VW_CKJXCMX/") + caption));
    // The drop goes along as the last argument of the same read call, so the table is removed
    // without a further call.
    EXPECT_EQ(read.last(),
              QStringLiteral("IF object_id('StorageJXCList%1') is not null drop TABLE StorageJXCList%1").arg(key));
    // Looks in the catalogue of the database for the table by its full name; 0 shows that the drop
    // was carried out.
    EXPECT_EQ(value(session->server(),
                    QStringLiteral("select count(*) from sqlite_master where name = 'StorageJXCList%1'").arg(key)),
              "0");
    EXPECT_GT(cube->recordCount(), 0);
    EXPECT_FALSE(dataSet(form, "CDS_Main")->isActive());
    EXPECT_FALSE(session->dialogs().texts().contains(s("远程数据连接错误！")));

    // the same statements by hand: opening plus movements give the closing, which is the Book
    const QString mine = QStringLiteral("00000000ABCD");
    // Sends steps 1 to 3 under a key of its own and leaves out step 4 with its drop, so the work
    // table remains for the queries below.
    ASSERT_TRUE(CallUpDateTableSTR(jxc(from, to, mine, QStringLiteral("1"), QStringLiteral(" VW_CKJXCMX"))
                                       + jxc(from, to, mine, QStringLiteral("2"), QStringLiteral(" VW_CKJXCMX"))
                                       + jxc(from, to, mine, QStringLiteral("3"), QStringLiteral(" VW_CKJXCMX")),
                                   QStringLiteral("0")));
    const QString table = QStringLiteral("StorageJXCList") + mine;
    // Closing rows are subtracted and the others added, so a balanced variant gives 0: opening 5,
    // movement -2 and closing 3 make 5 - 2 - 3 = 0. The query returns the variants that are off by
    // more than 0.001, a margin for rounding.
    const QStringList unbalanced = kvtest::FormSteps::column(
        session->server(),
        QStringLiteral("select ProductID from %1 group by ProductID, "
                       "SpProperty1, SpProperty2 having abs(sum(case when jzlx = '期末' then -SL else SL end)) > 0.001")
            .arg(table));
    EXPECT_TRUE(unbalanced.isEmpty()) << unbalanced.join(QLatin1Char(' ')).toStdString();
    // Without movements in the period the balance would hold trivially, with closing equal to
    // opening.
    EXPECT_NE(value(session->server(), QStringLiteral("select count(*) from %1 where jzlx = '发生'").arg(table)), "0");
    EXPECT_EQ(
        value(session->server(), QStringLiteral("select sum(SL) from %1 where jzlx = '期末'").arg(table)).toDouble(),
        value(session->server(),
              QStringLiteral("select sum(SL) from CKJXCMX where CKDM = 'Y9943' and RQ <= '%1 23:59:59'").arg(to))
            .toDouble());
    // a key that is not twelve hexadecimal digits is refused
    bool refused = true;
    // A refusal may come as a false answer or as an exception. The flag starts as true, so an
    // exception leaves it standing, and a successful call alone clears it.
    try {
        refused = !CallUpDateTableSTR(
            jxc(from, to, QStringLiteral("1;DROP TABLE SpList"), QStringLiteral("1"), QStringLiteral(" VW_CKJXCMX")),
            QStringLiteral("0"));
    } catch (const std::exception&) {
    }
    EXPECT_TRUE(refused);
    // The table named in the malformed key still has its rows, so that text was not run as a
    // statement.
    EXPECT_NE(value(session->server(), QStringLiteral("select count(*) from SpList")), "0");

    // "清除格式": the fixed default
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    form->findChild<QAction*>(QStringLiteral("N7"))->trigger();
    // The reset layout brings fields of its own, with a price from caseje/sl, while that amount
    // field itself is hidden and ckmc1 stands in the page area.
    EXPECT_EQ(cube->fieldByName(QStringLiteral("pricexz"))->source(), "caseje/sl");
    EXPECT_EQ(cube->fieldByName(QStringLiteral("zk"))->source(), "(je/bzje)*100");
    EXPECT_EQ(cube->fieldByName(QStringLiteral("zk"))->caption(), s("折扣【%】"));
    EXPECT_FALSE(cube->fieldByName(QStringLiteral("caseje"))->isVisible());
    EXPECT_EQ(cube->fieldByName(QStringLiteral("ckmc1"))->orientation(), kv::CubeOrientation::Page);
    // Run once more to show that the data still loads into the fields the reset has created.
    run(form);
    EXPECT_FALSE(session->dialogs().texts().contains(s("数据加载出错!")));
    EXPECT_GT(cube->recordCount(), 0);
}

// A third area level adds QYMC1 to QYMC3 to the result of every window; without levels none.
TEST(Pivots, TheAreaLevelsAddTheirFields)
{
    // The new level T9 hangs below T1, and its path T0;T1;T9; has three parts, which matches the
    // three fields expected.
    auto session = startSession(QStringLiteral("ADMIN"), {},
                                {QStringLiteral("INSERT INTO AreaType (AreaTypeCode, AreaTypeName, UP, UpCode, IsTop) "
                                                "VALUES ('T9', '测试省', 'T1', 'T0;T1;T9;', '0');")});
    for (const char* name : {"TStorageStockAnalyze", "TStorageUsableCountAnalyze", "TSellDataAnalyse"}) {
        kv::Form* form = session->openForm(QString::fromLatin1(name));
        kv::DataSet* rows = dataSet(form, "CDS_Main");
        // The fields are looked for before any run, so they come from the way the window sets up
        // its data set and not from a result.
        for (const char* f : {"QYMC1", "QYMC2", "QYMC3"})
            EXPECT_TRUE(rows->findField(QString::fromLatin1(f)).isValid()) << name << " " << f;
        // The upper bound: three levels must not produce a fourth field.
        EXPECT_FALSE(rows->findField(QStringLiteral("QYMC4")).isValid()) << name;
        EXPECT_EQ(rows->fieldByName(u"QYMC3").displayLabel(), s("区域3"));
        chooseWarehouse(*session, form);
        run(form);
        // Running with the added fields shows that the server's result and the widened data set
        // still fit together.
        EXPECT_FALSE(session->dialogs().texts().contains(s("远程数据连接错误！"))) << name;
        form->close();
    }
}

// "导出EXCEL" of a view wider than 256 columns is refused before any file is asked for.
TEST(Pivots, AnExportWiderThan256ColumnsIsRefused)
{
    // The recursive part counts from 0 to 39 and so books 40 products, ZW000 to ZW039, with one
    // piece each. They are dated three days back, which puts them within the stock as of today.
    auto session = startSession(
        QStringLiteral("ADMIN"), {},
        {QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 39) INSERT INTO "
            "CKJXCMX (Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, CKDM1, QDDM, DJRQ, RQ, "
            "BookedAt, Operator, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, BZJ, JE, BZJE) SELECT "
            "'StorageAdjList_IN', '库存调整', 13, 'StorageAdjList', 'SAWIDE', i, 'ONE', 0, 'Y9943', NULL, "
            "'01', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), strftime('%Y-%m-%d 00:00:00', 'now', "
            "'localtime', '-3 days'), datetime('now'), 'test', "
            "printf('ZW%03d', i), '01', 'M', 1, 100, 1, 100, 100, 100 FROM n;")});
    kv::Form* form = session->openForm(QStringLiteral("TStorageStockAnalyze"));
    chooseWarehouse(*session, form);
    run(form);
    kv::Cube* cube = cubeOf(form);
    // With the product moved from the rows to the columns, the view grows sideways with the number
    // of products. The next line makes sure that this really passes the limit.
    cube->fieldByName(QStringLiteral("ProductID"))->setOrientation(kv::CubeOrientation::Column);
    ASSERT_GT(cube->columnCount(), 256);
    // Only the refusal is answered and no file name is queued, in keeping with a refusal that
    // comes before the file is asked for.
    session->dialogs().answer(kv::mrOk, s("列数太多已超出256极限数，不能导出！"));
    form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("列数太多已超出256极限数，不能导出！"));
}

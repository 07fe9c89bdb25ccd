// The main window's start-up: memory tables from the cache files, public fields, caption, status bar,
// first show (local database, default warehouse) and closing.
#include <map>
#include <memory>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/shelltest/CacheFixture.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/Columns.h"
#include "kv/testsupport/TestServer.h"

namespace {

using kvtest::text;

// The program's version follows the full-width colon. The test program has none, so this is the
// whole caption.
const QString Caption = QStringLiteral("BRISVEL DRP品牌分销管理系统：");

// The cache files of one operator; a test changes, drops or adds tables before starting Tmain.
class MainWindowTest : public ::testing::Test {
protected:
    // Tests that loop over cases call SetUp and TearDown themselves, so each round begins with the
    // default tables. The assignment replaces the contents in place, which keeps the reference in
    // cache valid.
    void SetUp() override { operatorCache = kvshelltest::OperatorCache(); }

    // May run more than once in a test: after a round of a loop and again from the framework. The
    // window goes first, while the data module still exists.
    void TearDown() override
    {
        main.reset();
        kvtest::freeDMServer();
        // Objects given to deleteLater() are freed by a running event loop; the tests have none,
        // so the pending deletions are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The flag belongs to the whole process. Left set by a failed start, it would show up in
        // the next test or round.
        kv::application().resetTerminated();
    }

    // The callers pass twelve values, in the column order of the UserList query in
    // DemoCompanyAdministrator: code first, group list seventh, URLB ninth and scope eleventh.
    static kv::RecordSet userList(const QStringList& values) { return kvshelltest::OperatorCache::userList(values); }

    void writeCache() { operatorCache.write(folder); }

    // The constructor loads the tables, so the files are written before it and later changes to
    // cache do not reach the window. The assignment builds the new window before it frees an old
    // one, so tests free the first window before they start another.
    Tmain& start()
    {
        writeCache();
        main = std::make_unique<Tmain>();
        return *main;
    }

    // A missing error.log gives an empty text, so a start without errors compares equal to
    // QString() whether or not the file exists.
    QString errorLog() const
    {
        QFile file(folder.filePath(QStringLiteral("error.log")));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return kv::fromGbk(file.readAll());
    }

    // The texts the entries of error.log carry (the lines after the time stamp).
    QStringList loggedTexts() const
    {
        QStringList texts;
        // Lines that begin with a dash are dropped. From the others the part after the first
        // double blank is taken, so "stamp  text" gives "text", and a text that has double blanks
        // of its own stays whole.
        for (const QString& line : errorLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            if (!line.startsWith(u'-'))
                texts << line.section(QStringLiteral("  "), 1);
        }
        return texts;
    }

    kvtest::ClientFolder folder;
    kvshelltest::OperatorCache operatorCache;
    // Refers into operatorCache and so has to be declared after it, since members are initialised
    // in the order of their declaration.
    std::map<QString, kv::RecordSet>& cache = operatorCache.files;
    std::unique_ptr<Tmain> main;
};

// Needs a window that has StatusBar1. A missing panel gives "<no panel>", which tells it apart
// from a panel with an empty text.
QString panelText(Tmain& main, int panel)
{
    auto* label = main.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))
                      ->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel));
    return label ? label->text() : QStringLiteral("<no panel>");
}

TEST_F(MainWindowTest, LoadsTheTablesAndSetsTheOperatorsFields)
{
    kv::DialogScript dialogs;
    Tmain& m = start();
    EXPECT_FALSE(kv::application().isTerminated());
    EXPECT_EQ(errorLog(), QString());
    EXPECT_EQ(m.caption(), Caption); // the test program carries no version

    EXPECT_EQ(m.ChannelCode, "QD01");
    EXPECT_EQ(m.UserName, "张三");
    EXPECT_EQ(m.UserCode, "U01");
    EXPECT_EQ(m.CustomerCode, "S01");
    EXPECT_EQ(m.DealerCode, "JX01");
    // The blanks at both ends belong to the expected value, as these texts are pieces of SQL to be
    // joined to others.
    EXPECT_EQ(m.NotNature3And, " and xzdm<>3  ");
    EXPECT_EQ(m.NotNature3Where, " Where  xzdm<>3 ");
    EXPECT_TRUE(m.IsAdministrator);
    EXPECT_EQ(m.DefaultStorageCode, QString()); // read at the first show

    // All columns.
    EXPECT_EQ(kvtest::column(m.basisList(), "CDMC"), "操作员管理,库存查询");
    // This table keeps the file's own columns, Other among them; listLimit() below has a fixed set
    // of 36 and leaves Other out.
    EXPECT_EQ(m.limitList().fieldNames(), "GroupID;ModelID;CDID;Saved;JE;Other");
    EXPECT_EQ(kvtest::column(m.route(), "QDMC"), "总部");
    EXPECT_EQ(kvtest::column(m.vwLimitList(), "FunctionsName"), "操作员管理");
    EXPECT_EQ(kvtest::column(m.vwLimitListMX(), "FunctionsItemID"), "1000101,1000102");
    EXPECT_EQ(kvtest::column(m.moduleGroup(), "name"), "系统管理");
    // SpList in ProductID order, its filter off.
    EXPECT_FALSE(m.spList().filtered());
    EXPECT_EQ(kvtest::column(m.spList(), "ProductID"), "P01,P02,P03");

    // Own columns: the file's rows by column name, columns the file lacks empty, its others dropped.
    kv::DataSet& limits = m.listLimit();
    EXPECT_EQ(limits.fieldCount(), 36);
    EXPECT_FALSE(limits.findField(u"Other").isValid());
    EXPECT_EQ(kvtest::column(limits, "CDID"), "20001,99999");
    // The name for 20001 is found; 99999 has no match, so its name is empty and the joined text
    // ends in a comma.
    EXPECT_EQ(kvtest::column(limits, "CDMC"), "库存查询,"); // looked up in BasisList
    EXPECT_EQ(kvtest::column(limits, "JE"), "0,1");
    EXPECT_TRUE(limits.fieldByName(u"DFBZJ").isNull());
    // The column has its declared size even though the file does not supply it.
    EXPECT_EQ(limits.fieldByName(u"DFBZJ").size(), 1);

    // "Information.dat" is found as "information.dat".
    kv::DataSet& info = m.information();
    ASSERT_EQ(info.recordCount(), 1);
    EXPECT_EQ(info.fieldByName(u"GSMC").asString(), "演示公司");
    EXPECT_EQ(info.fieldByName(u"QYRQ").asDateTime().date(), QDate(2024, 3, 1));
    EXPECT_EQ(info.fieldByName(u"BillCount").asInteger(), 30);
    EXPECT_EQ(info.fieldByName(u"SpProperty1").asString(), "品牌");
    EXPECT_TRUE(info.fieldByName(u"GG1MC").isNull());
    EXPECT_FALSE(info.findField(u"Extra").isValid());

    kv::DataSet& storages = m.storageList();
    EXPECT_FALSE(storages.findField(u"KL").isValid());
    EXPECT_TRUE(storages.findField(u"DefMCK").isValid());
}

// A required table that does not load: its line in error.log, the loading stops, the administrator
// step is skipped, the fields are still set, then the error box and the end of the program.
TEST_F(MainWindowTest, RequiredTableMissingEndsTheProgram)
{
    struct Case {
        const char* file;
        const char* logged;
        bool userLoaded; // whether the fields from UserList can be set
    };
    // Without BasisList the loading stops before UserList is read, so both of the first two cases
    // leave the operator's fields empty. The other four tables come after UserList, whose fields
    // can then still be set.
    const Case cases[] = {
        {"BasisList.dat", "BasisList内存表加载", false},
        {"UserList.dat", "UserList内存表加载", false},
        {"LimitList.dat", "LimitList内存表加载", true},
        {"Route.dat", "Route内存表加载", true},
        {"information.dat", "主窗口Information内存表加载", true},
        {"StorageList.dat", "主窗口StorageList内存表加载", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // In the first round this repeats the framework's own call, which does no harm; in later
        // rounds it brings back the table erased before.
        SetUp();
        cache.erase(QString::fromLatin1(c.file));
        // Erasing the entry from the map does not delete a file written by an earlier round. The
        // folder is shared by all rounds, so a leftover file would be loaded and the table would
        // not be missing.
        QDir(folder.filePath(QStringLiteral("CacheData"))).removeRecursively();
        // Lines left from the round before would be read as part of this one.
        QFile::remove(folder.filePath(QStringLiteral("error.log")));
        kv::DialogScript dialogs;
        // The box opens inside the constructor, so its answer has to be ready before start().
        dialogs.answer(kv::mrOk, QStringLiteral("加载基础信息错误！"));
        Tmain& m = start();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].messageKind, kv::MessageKind::Error);
        EXPECT_EQ(dialogs.shown()[0].text, "加载基础信息错误！");
        EXPECT_TRUE(kv::application().isTerminated());
        EXPECT_EQ(kv::application().exitCode(), Tmain::LoadFailureExitCode);
        EXPECT_EQ(loggedTexts(), QStringList{QString::fromUtf8(c.logged)});
        EXPECT_FALSE(m.vwLimitList().isActive()); // nothing after the failed table
        // The default operator is an administrator, as the first test shows, so false here means
        // that the step was skipped.
        EXPECT_FALSE(m.IsAdministrator);
        EXPECT_EQ(m.ChannelCode, c.userLoaded ? "QD01" : "");
        if (c.userLoaded) {
            EXPECT_EQ(panelText(m, 2), "当前操作：渠道代码:QD01   用户：张三   所在用户组:营业部");
        }
        // Also clears the terminated flag, which the next round expects to be set by its own
        // failure.
        TearDown();
    }
}

// An optional table that does not load: its line in error.log, and start-up goes on.
TEST_F(MainWindowTest, OptionalTableMissingIsLoggedAndStartUpGoesOn)
{
    struct Case {
        const char* file;
        const char* logged;
        // The accessor of the table under test, called through a member pointer further down.
        kv::DataSet& (Tmain::*table)();
    };
    const Case cases[] = {
        {"SpList.dat", "主窗口SpList内存表加载", &Tmain::spList},
        {"VW_LimitList.dat", "主窗口VW_LimitList内存表加载", &Tmain::vwLimitList},
        {"VW_LimitListMX.dat", "主窗口VW_LimitListMX内存表加载", &Tmain::vwLimitListMX},
        {"ModuleGroup.dat", "主窗口ModuleGroup内存表加载", &Tmain::moduleGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SetUp();
        cache.erase(QString::fromLatin1(c.file));
        QDir(folder.filePath(QStringLiteral("CacheData"))).removeRecursively();
        QFile::remove(folder.filePath(QStringLiteral("error.log")));
        kv::DialogScript dialogs;
        Tmain& m = start();
        EXPECT_TRUE(dialogs.shown().isEmpty());
        EXPECT_FALSE(kv::application().isTerminated());
        EXPECT_EQ(loggedTexts(), QStringList{QString::fromUtf8(c.logged)});
        EXPECT_FALSE((m.*c.table)().isActive());
        // One optional table missing does not keep the others from loading.
        EXPECT_TRUE(m.storageList().isActive());
        EXPECT_TRUE(m.IsAdministrator);
        // The scope texts are set after the loading, so a full text shows that start-up went past
        // the missing table. The two blanks at its end are those of operator kinds 2 and 3 in
        // WarehouseFragmentsByScopeAndOperatorKind.
        EXPECT_EQ(m.StorageScopeAnd2,
                  QStringLiteral(" and Stop<>0 and storageID in (Select CKDM From UserListMX Where ULDM='U01')  "));
        TearDown();
    }
}

TEST_F(MainWindowTest, AdministratorFromTheGroupList)
{
    struct Case {
        const char* groupId;
        bool administrator;
    };
    // An administrator has '000' as a whole item in single quotes, with commas or blanks between
    // the items. So "'001' '000'" counts, while 000 without quotes, '0001', which merely contains
    // the digits, and ''000'' with doubled quotes do not.
    const Case cases[] = {
        {"'001','000'", true}, {"'000'", true},   {"'001' '000'", true}, {"'001', '000' ", true}, {"000", false},
        {"'001'", false},      {"'0001'", false}, {"", false},           {"''000''", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupId);
        SetUp();
        cache["UserList.dat"] = userList(
            {"U01", "张三", "", "QD01", "S01", "JX01", QString::fromUtf8(c.groupId), "1", "2", "营业部", "1", ""});
        kv::DialogScript dialogs;
        EXPECT_EQ(start().IsAdministrator, c.administrator);
        TearDown();
    }

    // A group list that cannot be split: the warning, not an administrator, start-up goes on.
    cache["UserList.dat"] = kvtest::rows({text("ULDM"), text("ULMC"), text("QDDM"), text("CustomerID"), text("jxsdm"),
                                          text("URLB"), text("Dept"), text("scope")},
                                         {{"U01", "张三", "QD01", "S01", "JX01", "1", "营业部", "1"}});
    // The operator row written above has no GroupID column at all, which is what makes the
    // splitting fail.
    kv::DialogScript dialogs;
    dialogs.answer(kv::mrOk, QStringLiteral("分割权限失败！"));
    Tmain& m = start();
    EXPECT_EQ(dialogs.shown()[0].messageKind, kv::MessageKind::Warning);
    EXPECT_FALSE(m.IsAdministrator);
    EXPECT_FALSE(kv::application().isTerminated());
    // The row has scope 1 and URLB 1, which gives the text without a sub-select. That it is set
    // shows that the fields are still filled after the warning.
    EXPECT_EQ(m.StorageScopeAnd, " and Stop<>0  ");
}

TEST_F(MainWindowTest, WarehouseFragmentsByScopeAndOperatorKind)
{
    // A and W stop right after the opening quote of the operator code; the lists below add the
    // code, the closing quote and bracket, and the trailing part.
    const QString A = QStringLiteral(" and Stop<>0 and storageID in (Select CKDM From UserListMX Where ULDM='");
    const QString W = QStringLiteral(" Where  Stop<>0 and storageID in (Select CKDM From UserListMX Where ULDM='");
    struct Case {
        const char* scope;
        const char* urlb;
        const char* code;
        QStringList fragments; // And, Where, Nature2And, Nature2Where, And2, Where2
    };
    const QString c = QStringLiteral("U01");
    // The code O'K as it has to stand inside an SQL text, with its quote doubled.
    const QString q = QStringLiteral("O''K");
    // The number of blanks at the end differs from entry to entry and is compared exactly.
    const QStringList userListMX = {A + c + "')  ",           W + c + "')  ", A + c + "') and xzdm=2 ",
                                    W + c + "') and xzdm=2 ", A + c + "') ",  W + c + "')  "};
    const QStringList operatorKind23 = {A + c + "')    ",         W + c + "')  ", A + c + "') and xzdm=2 ",
                                        W + c + "') and xzdm=2 ", A + c + "')  ", W + c + "'  ) "};
    // Without a sub-select the two Nature2 texts carry no xzdm=2 condition and equal the plain
    // ones.
    const QStringList operatorKind1 = {" and Stop<>0  ",     " Where  Stop<>0   ", " and Stop<>0  ",
                                       " Where  Stop<>0   ", " and Stop<>0   ",    " Where  Stop<>0  "};
    const QStringList none = {"", "", "", "", "", ""};
    // Scope 0 selects the sub-select on UserListMX whatever URLB says. With another scope URLB
    // decides: 2 and 3 use the sub-select with slightly different blanks, 1 keeps just the Stop
    // condition, and other values, such as 4 or an empty one, leave all six texts empty.
    const Case cases[] = {
        {"0", "2", "U01", userListMX},
        {"0", "1", "U01", userListMX}, // scope wins over the operator kind
        {"0", "", "U01", userListMX},
        {"1", "2", "U01", operatorKind23},
        {"", "3", "U01", operatorKind23},
        {"1", "1", "U01", operatorKind1},
        {"1", "4", "U01", none},
        {"", "", "U01", none},
        {"0",
         "1",
         "O'K",
         {A + q + "')  ", W + q + "')  ", A + q + "') and xzdm=2 ", W + q + "') and xzdm=2 ", A + q + "') ",
          W + q + "')  "}},
        {"1",
         "3",
         "O'K",
         {A + q + "')    ", W + q + "')  ", A + q + "') and xzdm=2 ", W + q + "') and xzdm=2 ", A + q + "')  ",
          W + q + "'  ) "}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("scope %1, URLB %2, %3").arg(k.scope, k.urlb, k.code).toStdString());
        SetUp();
        cache["UserList.dat"] = userList({QString::fromUtf8(k.code), "张三", "", "QD01", "S01", "JX01", "'001'", "1",
                                          QString::fromUtf8(k.urlb), "营业部", QString::fromUtf8(k.scope), ""});
        kv::DialogScript dialogs;
        Tmain& m = start();
        // Has to follow the order given at Case::fragments, as the lists are compared position by
        // position.
        const QStringList got = {m.StorageScopeAnd,          m.StorageScopeWhere, m.Nature2StorageScopeAnd,
                                 m.Nature2StorageScopeWhere, m.StorageScopeAnd2,  m.StorageScopeWhere2};
        EXPECT_EQ(got, k.fragments);
        EXPECT_EQ(m.UserCode, QString::fromUtf8(k.code)); // the field itself keeps the quote
        TearDown();
    }
}

TEST_F(MainWindowTest, OwnWarehouseRowAndStatusBar)
{
    {
        kv::DialogScript dialogs;
        Tmain& m = start();
        // The filter leaves the row of the operator's own warehouse, S01 by CustomerID; the region
        // and the two return fields are taken from that row.
        EXPECT_TRUE(m.storageList().filtered());
        EXPECT_EQ(kvtest::column(m.storageList(), "storageName"), "一号店");
        EXPECT_EQ(m.RegionCode, "QY1");
        EXPECT_EQ(m.DefaultReturnStorage, "T01");
        EXPECT_EQ(m.DefaultReturnRegion, "TQ1");

        auto* bar = m.findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        ASSERT_NE(bar, nullptr);
        // Widths of Panel0 to Panel3, in that order.
        const int widths[] = {300, 150, 400, 200};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->width(), widths[i]);
        EXPECT_EQ(panelText(m, 2), "当前操作：渠道代码:QD01   用户：张三   所在用户组:营业部");
        // Frees the first window inside the block, before its DialogScript goes and the second one
        // is made.
        TearDown();
    }

    // A CustomerID that names no warehouse: no row, the three fields stay empty.
    SetUp();
    cache["UserList.dat"] = userList({"U02", "李四", "", "QD02", "S09", "", "", "1", "1", "", "1", ""});
    kv::DialogScript dialogs;
    Tmain& m = start();
    EXPECT_FALSE(kv::application().isTerminated());
    EXPECT_EQ(m.storageList().recordCount(), 0);
    // Taking the filter off shows that both warehouses were loaded and that it was the filter that
    // hid them.
    m.storageList().setFiltered(false);
    EXPECT_EQ(m.storageList().recordCount(), 2);
    EXPECT_EQ(m.RegionCode, "");
    EXPECT_EQ(m.DefaultReturnStorage, "");
    EXPECT_EQ(m.DefaultReturnRegion, "");
    // The operator has no department, so the text ends after the last colon.
    EXPECT_EQ(panelText(m, 2), "当前操作：渠道代码:QD02   用户：李四   所在用户组:");
}

// An operator whose SYZT is 0 has an empty UserList.dat: the window starts with empty fields.
TEST_F(MainWindowTest, EmptyOperatorRowStartsWithEmptyFields)
{
    cache["UserList.dat"] = userList({});
    // userList({}) still makes a row; removing it leaves a table with columns and no rows, which
    // loads without an error.
    cache["UserList.dat"].removeRow(0);
    kv::DialogScript dialogs;
    Tmain& m = start();
    EXPECT_FALSE(kv::application().isTerminated());
    EXPECT_EQ(m.UserCode, "");
    EXPECT_FALSE(m.IsAdministrator);
    // With no operator row there is no CustomerID to match, so the filter lets no warehouse
    // through.
    EXPECT_EQ(m.storageList().recordCount(), 0);
    // Scope and operator kind are empty as well, which is the case in which no scope text is
    // built.
    EXPECT_EQ(m.StorageScopeAnd, "");
}

TEST_F(MainWindowTest, SpListLookupThroughProductFilterKey)
{
    kv::DialogScript dialogs;
    Tmain& m = start();
    kv::DataSet& products = m.spList();
    m.ProductFilterKey = QStringLiteral("P02");
    EXPECT_EQ(products.recordCount(), 3); // the filter is off
    // Switching the filter off and on makes it run again with the present key. The filter is off
    // already this first time; after the change to P09 below, both steps count.
    products.setFiltered(false);
    products.setFiltered(true);
    ASSERT_EQ(products.recordCount(), 1);
    EXPECT_EQ(products.fieldByName(u"ProductName").asString(), "裤");
    m.ProductFilterKey = QStringLiteral("P09");
    products.setFiltered(false);
    products.setFiltered(true);
    // A key that no product has leaves no rows, where an ignored key would leave all three.
    EXPECT_TRUE(products.isEmpty());
    products.setFiltered(false);
    // The filter hides rows and does not remove them.
    EXPECT_EQ(products.recordCount(), 3);
}

TEST_F(MainWindowTest, CaptionCarriesTheProgramsVersion)
{
    // The client program itself carries a version. The test program, which has none, and a file
    // that does not exist both give an empty text and no exception.
    EXPECT_EQ(GetFileVersionText(kvtest::TestServer::binFolder() + QStringLiteral("/KVClient")), "1.0.0.1");
    EXPECT_EQ(GetFileVersionText(QCoreApplication::applicationFilePath()), QString());
    EXPECT_EQ(GetFileVersionText(folder.filePath(QStringLiteral("nothing.exe"))), QString());
    kv::DialogScript dialogs;
    EXPECT_EQ(start().caption(), Caption);
    EXPECT_TRUE(Caption.endsWith(u'：'));
}

TEST_F(MainWindowTest, FirstShowOpensTheLocalDatabaseAndReadsTheDefaultWarehouse)
{
    // Written before the first show, because that is when the default warehouse is read.
    folder.writeFile(QStringLiteral("Config.ini"), kv::toGbk(u"[DefaultStorage]\r\nStorageCode=CK01\r\n"));
    kv::DialogScript dialogs;
    Tmain& m = start();
    kv::DataSet query(QStringLiteral("ADOQuery1"));
    EXPECT_EQ(m.localConnection(), nullptr);
    // The query works through the main window's local connection, which does not exist until the
    // first show.
    EXPECT_THROW(ReopenQuery(&query, QStringLiteral("select * from List_view")), kv::EDatabaseError);

    m.show();
    kv::application().processMessages();
    // No wait form is left open once the first show is done.
    EXPECT_EQ(currentWaitForm(), nullptr);
    EXPECT_EQ(m.DefaultStorageCode, "CK01");
    ASSERT_NE(m.localConnection(), nullptr);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("LocalBase/LocalData.mdb"))));
    // Six columns are filled here; the query below still lists all eleven columns of the table.
    ASSERT_EQ(sqlite3_exec(m.localConnection(),
                           "insert into List_view (cListName, iNo, cFieldName, cShowName, iWidth, bShow) "
                           "values (' 库存', 0, 'SPDM', '商品', 80, 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ReopenQuery(&query, QStringLiteral("select * from List_view"));
    EXPECT_EQ(query.fieldNames(),
              "cListName;iNo;cFieldName;cShowName;iWidth;bShow;cFieldType;cFieldFormula;cFieldGroupPro;cFieldFormat;"
              "iDefWidth");
    // The blank in front of the name is kept.
    EXPECT_EQ(kvtest::column(query, "cListName"), " 库存");
    EXPECT_TRUE(query.fieldByName(u"bShow").asBoolean());

    // Only the first show opens it; another window later finds the rows kept.
    sqlite3* first = m.localConnection();
    // Showing the window again must keep the connection; the same pointer proves that no second
    // one was opened.
    m.hide();
    m.show();
    EXPECT_EQ(m.localConnection(), first);
    main.reset();
    EXPECT_EQ(kv::mainWindow(), nullptr);
    // The connection ends with its window, so the query has nothing to run on, as before the first
    // show.
    EXPECT_THROW(ReopenQuery(&query, QStringLiteral("select 1")), kv::EDatabaseError);

    QFile::remove(folder.filePath(QStringLiteral("Config.ini")));
    // Built without start(), since the cache files from the first window are still in the folder.
    main = std::make_unique<Tmain>();
    main->show();
    EXPECT_EQ(main->DefaultStorageCode, QString());
    ReopenQuery(&query, QStringLiteral("select count(*) as N from List_view"));
    // The one row is the one inserted through the first window, so opening the database again
    // neither empties it nor makes it anew.
    EXPECT_EQ(query.fieldByName(u"N").asInteger(), 1);
}

// A program folder where the local database cannot be made: no message, no connection.
TEST_F(MainWindowTest, LocalDatabaseThatCannotBeOpenedIsIgnored)
{
    // A plain file takes the name of the folder, so the folder cannot be created and the database
    // has no place to go.
    folder.writeFile(QStringLiteral("LocalBase"), "a file where the folder should be");
    kv::DialogScript dialogs;
    Tmain& m = start();
    m.show();
    EXPECT_EQ(m.localConnection(), nullptr);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// A form that asks to be freed when it is closed; a plain kv::Form beside it shows the other case.
class FreedOnClose : public kv::Form {
protected:
    void doClose(kv::CloseAction& action) override { action = kv::CloseAction::Free; }
};

TEST_F(MainWindowTest, MainWindowAndMdiHostWhileItLives)
{
    kv::DialogScript dialogs;
    Tmain& m = start();
    EXPECT_EQ(kv::mainWindow(), &m);
    kv::MdiHost* host = kv::application().mdiHost();
    ASSERT_NE(host, nullptr);
    m.show();

    auto* child = new kv::Form;
    child->setFormStyle(kv::FormStyle::MdiChild);
    child->show();
    EXPECT_EQ(host->mdiChildren(), QList<kv::Form*>{child});
    // The child is deleted while the window and its host still exist.
    delete child;

    main.reset();
    EXPECT_EQ(kv::mainWindow(), nullptr);
    // The window registers the host when it is created and takes it back when it goes.
    EXPECT_EQ(kv::application().mdiHost(), nullptr);
}

TEST_F(MainWindowTest, ClosingClosesTheChildrenAndFreesTheDataModule)
{
    kv::DialogScript dialogs;
    dialogs.allowMessages(); // the data module finds no Data.dat here
    // No pointer is kept: the module is found by its name, and closing the main window is what
    // frees it.
    new TDMServer();
    ASSERT_NE(kv::findComponent(u"DMServer"), nullptr);
    Tmain& m = start();
    m.show();
    // A QPointer turns null when its object is deleted, so the form can be asked about after the
    // window has closed.
    QPointer<kv::Form> freed = new FreedOnClose;
    QPointer<kv::Form> kept = new kv::Form;
    int closedCount = 0;
    for (kv::Form* form : {freed.data(), kept.data()}) {
        form->setFormStyle(kv::FormStyle::MdiChild);
        // Counts the closing of both children, whether or not they are freed afterwards.
        QObject::connect(form, &kv::Form::closed, [&closedCount] { ++closedCount; });
        form->show();
    }
    ASSERT_EQ(kv::application().mdiHost()->mdiChildren().size(), 2);

    m.close();
    // Carries out deletions put off until an event loop runs; before this the freed form could
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closedCount, 2);
    EXPECT_TRUE(freed.isNull());
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr);
    EXPECT_EQ(kv::dataModule(), nullptr);
    // A plain form is not freed by closing, so the test deletes it; if it were already gone,
    // deleting a null pointer would do nothing.
    delete kept.data();
}

// The whole path with the demo company: the cache tables the window reads, downloaded by the login's
// SQL texts for ADMIN, and the window on them.
TEST_F(MainWindowTest, DemoCompanyAdministrator)
{
    kvtest::TestServer server;
    kvtest::TestServerOptions options;
    options.demo = true;
    server.start(options);
    folder.writeDataDat(server.address(), server.port());
    kv::DialogScript dialogs;
    kvtest::createDMServer(kvtest::DMServerLogin::Bare);
    // The login also supplies the department that the LimitList query below needs.
    const kvtest::OperatorCheck check = kvtest::logInDataModule(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    ASSERT_FALSE(check.groupId.isEmpty());

    const QString code = QStringLiteral("ADMIN");
    // Table name and the SQL that fills it; an empty SQL means that the whole table is read.
    const std::pair<const char*, QString> downloads[] = {
        {"BasisList", QString()},
        {"UserList",
         " select UserList.ULDM,UserList.ULMC,UserList.SSBM,UserList.QDDM,UserList.CustomerID,UserList.jxsdm,"
         "UserList.GroupID, UserList.SYZT,UserList.URLB,UserList.Dept,UserList.scope,Route.SJQD from "
         "UserList,Route where UserList.ULDM='"
             + code + "' and UserList.QDDM=Route.qddm and UserList.SYZT<>0 "},
        {"LimitList", " Exec st_RightList '" + check.dept + "' ,'0'"},
        {"Route", QString()},
        {"information", QString()},
        {"StorageList", QString()},
        {"SpList", QString()},
        {"VW_LimitList", " Exec ST_GetLimitList '" + code + "','1','0'"},
        {"VW_LimitListMX", " Exec ST_GetLimitListMX '" + code + "','1','0'"},
        {"ModuleGroup", QString()},
    };
    // Drops the default tables, so whatever the window loads has come from the server. A download
    // left out of the list would show up as a missing table.
    cache.clear();
    for (const auto& [table, sql] : downloads) {
        const QString name = QString::fromLatin1(table);
        kv::DataSet qry(QStringLiteral("Qry"));
        // For Route, which has no SQL of its own, the text becomes "select * from  Route".
        OpenServerQuery(sql.isEmpty() ? QStringLiteral("select * from ") + QStringLiteral(" ") + name : sql, QString(),
                        qry);
        // The rows are copied into the map, because qry goes at the end of the round. The key is
        // the file name under which writeCache() stores them.
        cache[name + QStringLiteral(".dat")] = *qry.recordSet();
    }

    Tmain& m = start();
    EXPECT_EQ(errorLog(), QString());
    EXPECT_FALSE(kv::application().isTerminated());
    EXPECT_TRUE(m.IsAdministrator);
    EXPECT_EQ(m.UserCode, "ADMIN");
    EXPECT_EQ(m.UserName, "系统管理员");
    EXPECT_EQ(m.ChannelCode, "01");
    EXPECT_EQ(m.CustomerCode, "CK01");
    EXPECT_EQ(m.DealerCode, "000");
    EXPECT_EQ(m.StorageScopeAnd, " and Stop<>0  "); // URLB 1
    EXPECT_EQ(m.storageList().recordCount(), 1);
    // Compared with the one warehouse row the filter leaves, not with a fixed code from the demo
    // data.
    EXPECT_EQ(m.RegionCode, m.storageList().fieldByName(u"QYDM").asString());
    EXPECT_FALSE(m.listLimit().isEmpty());
    EXPECT_FALSE(m.vwLimitList().isEmpty());
    EXPECT_FALSE(m.information().fieldByName(u"GSMC").asString().isEmpty());
    EXPECT_EQ(panelText(m, 2), "当前操作：渠道代码:01   用户：系统管理员   所在用户组:01");

    // The connection must be open at this point, so that closing the window is tested with a live
    // data module.
    ASSERT_TRUE(dataModuleSocket() && dataModuleSocket()->connected());
    m.show();
    m.close();
    EXPECT_EQ(kv::dataModule(), nullptr);
}

} // namespace

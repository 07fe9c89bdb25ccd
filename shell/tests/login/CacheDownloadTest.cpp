#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtl/Application.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/LoginDDUnit.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/RefurbishUnit.h"
#include "kv/shell/ResourceStrUnit.h"
#include "kv/widgets/ProgressBar.h"

#include "LoginFixture.h"

namespace {

using CacheDownload = LoginFixture;

QString progressText(const QString& table)
{
    return QStringLiteral("正在加载：") + table + QStringLiteral("  信息") + QString(15, u' ');
}

QString cacheFile(const QString& table) { return QStringLiteral("CacheData/") + table + QStringLiteral(".dat"); }

kv::RecordSet cached(const kvtest::ClientFolder& folder, const QString& table)
{
    return kv::loadRecordSet(folder.filePath(cacheFile(table)));
}

// The rows of a local table as "SPDM|GGDM", sorted; empty when the table is missing.
QStringList localRows(const kvtest::ClientFolder& folder, const char* table)
{
    sqlite3* db = nullptr;
    QStringList got;
    if (sqlite3_open_v2(folder.filePath(QStringLiteral("LocalBase/LocalData.mdb")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArray("select SPDM, GGDM from ") + table + " order by SPDM, GGDM";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                got << QStringLiteral("%1|%2").arg(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return got;
}

QStringList serverRows(kv::RemoteConnection& c, const char* table)
{
    const kv::RecordSet rs =
        kvtest::query(c, QStringLiteral("select SPDM, GGDM from %1 order by SPDM, GGDM").arg(QLatin1String(table)));
    QStringList got;
    for (int r = 0; r < rs.rowCount(); ++r)
        got << rs.textAt(r, 0).trimmed() + QLatin1Char('|') + rs.textAt(r, 1).trimmed();
    return got;
}

// The operator-dependent texts, with their quotes doubled.
TEST(CacheTableSql, TheOperatorsTablesAskForTheLoggedInOperator)
{
    LoginUserCode = QStringLiteral("O'K");
    LoginDept = QStringLiteral("0'1");
    EXPECT_EQ(cacheTableSql(QStringLiteral("UserList")),
              QStringLiteral(" select UserList.ULDM,UserList.ULMC,UserList.SSBM,UserList.QDDM,UserList.CustomerID,"
                             "UserList.jxsdm,UserList.GroupID, UserList.SYZT,UserList.URLB,UserList.Dept,"
                             "UserList.scope,Route.SJQD from UserList,Route where UserList.ULDM='O''K' and "
                             "UserList.QDDM=Route.qddm and UserList.SYZT<>0 "));
    EXPECT_EQ(cacheTableSql(QStringLiteral("LimitList")), QStringLiteral(" Exec st_RightList '0''1' ,'0'"));
    EXPECT_EQ(cacheTableSql(QStringLiteral("BillList")), QStringLiteral(" select * from  BillList where billname<>''"));
    EXPECT_EQ(cacheTableSql(QStringLiteral("UserListMX")),
              QStringLiteral(" select * from  UserListMX where ULDM='O''K' "));
    EXPECT_EQ(cacheTableSql(QStringLiteral("VW_LimitList")), QStringLiteral(" Exec ST_GetLimitList 'O''K','1','0'"));
    EXPECT_EQ(cacheTableSql(QStringLiteral("VW_LimitListMX")),
              QStringLiteral(" Exec ST_GetLimitListMX 'O''K','1','0'"));
    EXPECT_EQ(cacheTableSql(QStringLiteral("SpList")), QStringLiteral("select * from  SpList"));
    LoginUserCode.clear();
    LoginDept.clear();
}

TEST_F(CacheDownload, TheLoginSavesTheFiftyFourTablesWithTheProgressOnTheForm)
{
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    QList<QPair<int, QString>> progress; // bar and label as each table arrived
    QObject::connect(f.RzPbar, &QProgressBar::valueChanged, [&](int value) {
        progress.append({value, f.bsSkinStdLabel1->text()});
    });
    logIn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_EQ(f.modalResult(), kv::mrOk);

    const QStringList tables = cacheTableNames();
    ASSERT_EQ(tables.size(), 54);
    EXPECT_EQ(tables.first(), QStringLiteral("SpList"));
    EXPECT_EQ(tables.last(), QStringLiteral("FA_Expression"));
    ASSERT_EQ(progress.size(), 54);
    for (int i = 0; i < 54; ++i) {
        SCOPED_TRACE(tables[i].toStdString());
        EXPECT_EQ(progress[i].first, (i + 1) * 100 / 54);
        EXPECT_EQ(progress[i].second, progressText(tables[i]));
        EXPECT_TRUE(QFileInfo::exists(folder->filePath(cacheFile(tables[i]))));
        EXPECT_NO_THROW(cached(*folder, tables[i]));
    }
    EXPECT_LT(progress[52].first, 100);
    EXPECT_EQ(QDir(folder->filePath(QStringLiteral("CacheData"))).entryList(QDir::Files).size(), 54);

    // The operator's own rows.
    const kv::RecordSet user = cached(*folder, QStringLiteral("UserList"));
    ASSERT_EQ(user.rowCount(), 1);
    EXPECT_EQ(user.textAt(0, user.indexOf(u"ULDM")), QStringLiteral("ADMIN"));
    EXPECT_GE(user.indexOf(u"SJQD"), 0);
    // The operator's warehouses, not those of the others (the demo's ADMIN manages every one).
    const kv::RecordSet stores = cached(*folder, QStringLiteral("UserListMX"));
    QStringList cachedStores;
    for (int r = 0; r < stores.rowCount(); ++r)
        cachedStores << stores.textAt(r, stores.indexOf(u"ULDM")).trimmed() + u'|'
                            + stores.textAt(r, stores.indexOf(u"CKDM")).trimmed();
    cachedStores.sort();
    QStringList own =
        kvtest::queryRows(admin(), QStringLiteral("select ULDM, CKDM from UserListMX where ULDM = 'ADMIN'"));
    own.sort();
    EXPECT_EQ(cachedStores, own);
    EXPECT_TRUE(cachedStores.contains(QStringLiteral("ADMIN|CK01")));
    EXPECT_LT(cachedStores.size(),
              kvtest::queryRows(admin(), QStringLiteral("select ULDM, CKDM from UserListMX")).size());
    EXPECT_GT(cached(*folder, QStringLiteral("VW_LimitList")).rowCount(), 0);
    EXPECT_GT(cached(*folder, QStringLiteral("SpList")).rowCount(), 0);
}

TEST_F(CacheDownload, AFailedTableStopsTheDownloadAndTheLoginStaysOpen)
{
    kvtest::query(admin(), QStringLiteral("drop table BarCode"));
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    script.answer(kv::mrOk, QStringLiteral("用户数据加载发生异常"));
    logIn(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_EQ(script.shown().last().messageKind, kv::MessageKind::Error);
    EXPECT_NE(f.modalResult(), kv::mrOk);
    EXPECT_FALSE(f.edtUser->isReadOnly());
    EXPECT_TRUE(f.LoginButton->isVisible());
    EXPECT_FALSE(kv::application().isTerminated());

    const QStringList tables = cacheTableNames();
    const qsizetype failed = tables.indexOf(QStringLiteral("BarCode"));
    ASSERT_EQ(failed, 28);
    for (qsizetype i = 0; i < tables.size(); ++i)
        EXPECT_EQ(QFileInfo::exists(folder->filePath(cacheFile(tables[i]))), i < failed) << tables[i].toStdString();
    EXPECT_EQ(f.RzPbar->position(), int(failed * 100 / 54));
    EXPECT_EQ(f.bsSkinStdLabel1->text(), progressText(tables[failed - 1]));
}

TEST_F(CacheDownload, TheRefreshRewritesTheFilesAndShowsTheProgressInItsWindow)
{
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    logIn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_EQ(f.modalResult(), kv::mrOk);
    const QString loginText = f.bsSkinStdLabel1->text();
    const int storesAtLogin = cached(*folder, QStringLiteral("UserListMX")).rowCount();
    ASSERT_GT(storesAtLogin, 0);

    // Made inactive since the login, the operator's row is no longer given.
    kvtest::query(admin(), QStringLiteral("update UserList set SYZT = 0 where ULDM = 'ADMIN'"));
    QFile::remove(folder->filePath(cacheFile(QStringLiteral("SpList"))));

    QStringList shown; // the refresh window's label after each table
    bool windowOk = false;
    QObject::connect(f.Qry, &kv::DataSet::dataSetChanged, [&] {
        if (TRefurbish* r = currentRefurbish()) {
            shown << r->bsSkinStdLabel1->text();
            windowOk = r->isVisible() && r->windowTitle() == QStringLiteral("加载档案") && r->size() == QSize(334, 61)
                       && r->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        }
    });
    RefreshCacheTables();

    QStringList expected;
    for (const QString& table : cacheTableNames())
        expected << progressText(table);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(windowOk);
    EXPECT_EQ(currentRefurbish(), nullptr);
    EXPECT_EQ(f.bsSkinStdLabel1->text(), loginText);
    EXPECT_TRUE(QFileInfo::exists(folder->filePath(cacheFile(QStringLiteral("SpList")))));
    const kv::RecordSet user = cached(*folder, QStringLiteral("UserList"));
    EXPECT_EQ(user.rowCount(), 0);
    EXPECT_GE(user.indexOf(u"ULDM"), 0);
    // The same operator's warehouses as at the login.
    EXPECT_EQ(cached(*folder, QStringLiteral("UserListMX")).rowCount(), storesAtLogin);
}

TEST_F(CacheDownload, TheLoginAndTheRefreshWriteTheProductsColoursAndSizesIntoTheLocalDatabase)
{
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    logIn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_EQ(f.modalResult(), kv::mrOk);
    for (const char* table : {"SpGuige1", "SpGuige2"}) {
        SCOPED_TRACE(table);
        EXPECT_FALSE(serverRows(admin(), table).isEmpty());
        EXPECT_EQ(localRows(*folder, table), serverRows(admin(), table));
    }

    // The refresh replaces the rows: one added and one removed on the server since the login.
    kvtest::query(admin(), QStringLiteral("insert into SpGuige1 (SPDM, GGDM) values ('H997001', '03')"));
    kvtest::query(admin(), QStringLiteral("delete from SpGuige2 where SPDM = 'H997001' and GGDM = 'L'"));
    RefreshCacheTables();
    for (const char* table : {"SpGuige1", "SpGuige2"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(localRows(*folder, table), serverRows(admin(), table));
    }
    EXPECT_TRUE(localRows(*folder, "SpGuige1").contains(QStringLiteral("H997001|03")));
    EXPECT_FALSE(localRows(*folder, "SpGuige2").contains(QStringLiteral("H997001|L")));
}

TEST_F(CacheDownload, AColourOrSizeListThatCannotBeReadFailsTheDownload)
{
    kvtest::query(admin(), QStringLiteral("drop table SpGuige2"));
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    script.answer(kv::mrOk, QStringLiteral("用户数据加载发生异常"));
    logIn(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_NE(f.modalResult(), kv::mrOk);
    EXPECT_EQ(script.shown().last().messageKind, kv::MessageKind::Error);
    // All 54 files came; neither list reached the local database.
    EXPECT_EQ(QDir(folder->filePath(QStringLiteral("CacheData"))).entryList(QDir::Files).size(), 54);
    EXPECT_TRUE(localRows(*folder, "SpGuige1").isEmpty());
}

} // namespace

/*
 * Copies server tables to the local disk for the login and the refresh form. DownloadCacheTables
 * walks the names of cacheTableNames, gets each query from cacheTableSql, runs it on the login
 * form's dataset and passes the raw answer to SaveCacheTable. DownloadLocalSpecTables then puts
 * two more tables into an SQLite database. LoginUserCode and LoginDept must be set beforehand,
 * because several queries are built from them. The first failure ends the run with false; .dat
 * files already written remain.
 */
#include "kv/shell/LoginDDUnit.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/RefurbishUnit.h"
#include "kv/shell/ResourceStrUnit.h"
#include "kv/widgets/ProgressBar.h"

// A name is both the file name under CacheData and, unless cacheTableSql has a query of its own
// for it, the table selected from. The list order is the download order, and its length scales the
// progress bar.
QStringList cacheTableNames()
{
    static const QStringList names = {
        QStringLiteral("SpList"),
        QStringLiteral("SpProperty1"),
        QStringLiteral("SpProperty2"),
        QStringLiteral("SpProperty3"),
        QStringLiteral("SpProperty4"),
        QStringLiteral("SpProperty5"),
        QStringLiteral("SpProperty6"),
        QStringLiteral("SpProperty7"),
        QStringLiteral("SpProperty8"),
        QStringLiteral("Guige1"),
        QStringLiteral("Guige2"),
        QStringLiteral("Group1"),
        QStringLiteral("Group2"),
        QStringLiteral("Area"),
        QStringLiteral("RouteClass"),
        QStringLiteral("Route"),
        QStringLiteral("SupplierClass"),
        QStringLiteral("SupplierList"),
        QStringLiteral("CustomerClass"),
        QStringLiteral("CustomerList"),
        QStringLiteral("Location"),
        QStringLiteral("OrderClass"),
        QStringLiteral("AdjustClass"),
        QStringLiteral("Danwei"),
        QStringLiteral("PriceList"),
        QStringLiteral("StorageList"),
        QStringLiteral("StorageClass"),
        QStringLiteral("StorageKind"),
        QStringLiteral("BarCode"),
        QStringLiteral("LimitList"),
        QStringLiteral("UserList"),
        QStringLiteral("BasisList"),
        QStringLiteral("UserPopedom"),
        QStringLiteral("BillList"),
        QStringLiteral("information"),
        QStringLiteral("BMProperty1"),
        QStringLiteral("BMProperty2"),
        QStringLiteral("BMProperty3"),
        QStringLiteral("BMProperty4"),
        QStringLiteral("BMParameter"),
        QStringLiteral("DeliveryType"),
        QStringLiteral("TransferType"),
        QStringLiteral("UserListMX"),
        QStringLiteral("storagelistMX"),
        QStringLiteral("DeliveryList"),
        QStringLiteral("BusinessWayList"),
        QStringLiteral("CustomerDefineSpPrice"),
        QStringLiteral("CustomerListMX"),
        QStringLiteral("VW_LimitList"),
        QStringLiteral("VW_LimitListMX"),
        QStringLiteral("ModuleGroup"),
        QStringLiteral("FA_BaseCode"),
        QStringLiteral("FA_Rules"),
        QStringLiteral("FA_Expression"),
    };
    return names;
}

// Names are compared with case, and one without a branch falls through to the last line: Area
// gives a plain select of all its rows. The name is joined in unquoted, so it has to come from the
// fixed list.
QString cacheTableSql(const QString& table)
{
    const QString user = quotedSql(LoginUserCode);
    // The join needs a Route row with the user's QDDM; without one, or with SYZT 0, the answer
    // holds no row.
    if (table == u"UserList")
        return QStringLiteral(" select UserList.ULDM,UserList.ULMC,UserList.SSBM,UserList.QDDM,UserList.CustomerID,"
                              "UserList.jxsdm,UserList.GroupID, UserList.SYZT,UserList.URLB,UserList.Dept,"
                              "UserList.scope,Route.SJQD from UserList,Route where UserList.ULDM=")
               + user + QStringLiteral(" and UserList.QDDM=Route.qddm and UserList.SYZT<>0 ");
    if (table == u"LimitList")
        return QStringLiteral(" Exec st_RightList ") + quotedSql(LoginDept) + QStringLiteral(" ,'0'");
    if (table == u"BillList")
        return QStringLiteral(" select * from  BillList where billname<>''");
    if (table == u"UserListMX")
        return QStringLiteral(" select * from  UserListMX where ULDM=") + user + QStringLiteral(" ");
    if (table == u"VW_LimitList")
        return QStringLiteral(" Exec ST_GetLimitList ") + user + QStringLiteral(",'1','0'");
    if (table == u"VW_LimitListMX")
        return QStringLiteral(" Exec ST_GetLimitListMX ") + user + QStringLiteral(",'1','0'");
    return QStringLiteral("select * from  ") + table;
}

// Stores the answer as received, without decoding it; the table Area ends up in
// CacheData\Area.dat.
void SaveCacheTable(const QByteArray& answer, const QString& table)
{
    kv::StreamOptions options;
    options.durable = false; // the next login fetches it again
    kv::saveRecordSetStream(answer, kv::programFile(QStringLiteral("CacheData\\") + table + QStringLiteral(".dat")),
                            options);
}

namespace {

bool execLocal(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Replaces a local table's rows (SPDM, GGDM) by those of the answer, creating the table when missing.
bool replaceLocalRows(sqlite3* db, const QString& table, const kv::RecordSet& rows)
{
    // SQLite cannot bind a table name as a parameter, so it is joined into the statements; only
    // the row values are bound.
    const QByteArray name = table.toUtf8();
    if (!execLocal(db, QByteArray("create table if not exists " + name + " (SPDM varchar(20), GGDM varchar(6))"))
        || !execLocal(db, QByteArray("delete from " + name)))
        return false;
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, QByteArray("insert into " + name + " (SPDM, GGDM) values (?1, ?2)"), -1, &insert,
                           nullptr)
        != SQLITE_OK)
        return false;
    // Finalizes the statement on each return below, and so before the caller commits or rolls
    // back.
    const auto finish = qScopeGuard([insert] { sqlite3_finalize(insert); });
    // Columns are found by name, so their order in the answer does not matter. If one is missing,
    // the old rows are already deleted here, and it is the caller's rollback that brings them
    // back.
    const int product = rows.indexOf(u"SPDM");
    const int code = rows.indexOf(u"GGDM");
    if (product < 0 || code < 0)
        return false;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QByteArray p = rows.textAt(r, product).toUtf8();
        const QByteArray c = rows.textAt(r, code).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, as p and c last only for this pass of the
        // loop.
        sqlite3_bind_text(insert, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE)
            return false;
        // Without the reset, the binds for the next row would be refused.
        sqlite3_reset(insert);
    }
    return true;
}

} // namespace

bool DownloadLocalSpecTables()
{
    // Both answers are fetched and decoded before the database is opened. A server error therefore
    // leaves the local tables untouched, and no write lock is held during the remote calls. Such
    // an error leaves as an exception, which DownloadCacheTables turns into false.
    kv::DataSet qry(QStringLiteral("SpGuige"));
    std::vector<std::pair<QString, kv::RecordSet>> answers;
    for (const QString& table : {QStringLiteral("SpGuige1"), QStringLiteral("SpGuige2")}) {
        QByteArray answer;
        OpenServerQuery(QStringLiteral("select SPDM,GGDM from ") + table, QString(), qry, answer);
        answers.emplace_back(table, kv::decodeRecordSet(answer));
    }
    // The file is an SQLite database in spite of its ending.
    const QString path = kv::programFile(u"LocalBase\\LocalData.mdb");
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    sqlite3* db = nullptr;
    // db is captured by reference because the open call sets it later. SQLite can hand out a
    // handle even when opening fails, and that one needs closing too; closing null does nothing.
    const auto close = qScopeGuard([&db] { sqlite3_close(db); });
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        return false;
    // Waits up to five seconds for another connection's lock. The immediate begin takes the write
    // lock at once, so the wait falls there and not in the middle of the rows.
    sqlite3_busy_timeout(db, 5000);
    // Both tables or neither: a failure keeps what the last download wrote.
    if (!execLocal(db, "begin immediate"))
        return false;
    for (const auto& [table, rows] : answers) {
        if (!replaceLocalRows(db, table, rows)) {
            execLocal(db, "rollback");
            return false;
        }
    }
    // If the commit fails, closing the connection rolls the open transaction back.
    return execLocal(db, "commit");
}

// Mode "1" reports to the login form's label and bar; other modes report to the refresh form, if
// there is one. The login form must exist in either case, since its dataset runs the queries.
bool DownloadCacheTables(const QString& mode)
{
    TLogin* login = loginForm();
    if (!login)
        return false;
    QDir().mkpath(kv::programFile(u"CacheData"));
    kv::DataSet& qry = *login->Qry;
    const QStringList tables = cacheTableNames();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const QString& table = tables[i];
        qry.disableControls();
        try {
            QByteArray answer;
            OpenServerQuery(cacheTableSql(table), QString(), qry, answer);
            SaveCacheTable(answer, table);
            const QString text = QStringLiteral("正在加载：") + table + QStringLiteral("  信息") + QString(15, u' ');
            if (mode == u"1") {
                login->bsSkinStdLabel1->setText(text);
                // Multiplying before the integer division keeps the fraction: with 54 tables the
                // first gives 1, the 27th 50 and the last 100.
                login->RzPbar->setPosition(int((i + 1) * 100 / tables.size()));
            } else if (TRefurbish* refresh = currentRefurbish()) {
                refresh->bsSkinStdLabel1->setText(text);
            }
        } catch (...) {
            // Pairs with disableControls on the failure path, so the dataset's controls are not
            // left disabled.
            qry.enableControls();
            return false;
        }
        qry.enableControls();
        // The remote call does not pump messages itself: let the progress paint.
        kv::application().processMessages();
    }
    try {
        return DownloadLocalSpecTables();
    } catch (...) {
        return false;
    }
}

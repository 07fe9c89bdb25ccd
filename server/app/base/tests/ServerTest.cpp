/*
 * Drives a started server through client connections and checks what a client would see. Most
 * tests start their own TestServer with the demo content, connect, and then either send query
 * texts or invoke a named server method. The save tests take a record set from a query, change its
 * rows, send it back whole and query again to see what was really stored. The concurrency tests do
 * the same from sixteen threads, each with its own connection. The others cover login and rights,
 * the tables a client downloads at login, the document methods and the business day of a shop.
 */
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "kv/appbase/Operators.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"

#include "ServerTestSupport.h"

using baseservertest::demo;
using baseservertest::kColours;
using kvtest::query;
using kvtest::TestServer;
using kvtest::TestServerOptions;

namespace {

// Builds the argument list of a server method from plain texts. Arguments are positional, so the
// order of the list is the order the method receives, and unused ones must be passed as empty
// texts.
kv::RemoteArgs texts(const QStringList& values)
{
    kv::RemoteArgs args;
    for (const QString& v : values)
        args.push_back(kv::RemoteValue::fromText(v));
    return args;
}

// As the client's SaveADODataSet: the whole record set with its pending changes; committed locally
// only when the server accepts.
bool save(kv::RemoteConnection& c, kv::RecordSet& rs)
{
    // The call takes six arguments: the encoded record set and five texts, which are left empty
    // here.
    kv::RemoteArgs args{kv::RemoteValue::fromRecordSet(kv::encodeRecordSet(rs))};
    for (int i = 0; i < 5; ++i)
        args.push_back(kv::RemoteValue::fromText(QString()));
    bool ok = false;
    // Two results are kept apart: ok says whether the answer was a boolean at all, and its failure
    // fails the test. A plain false is a refusal, which the caller judges.
    const bool accepted = c.invoke(QStringLiteral("SaveADOData"), args).toBoolean(&ok);
    EXPECT_TRUE(ok);
    // After a refusal the row states stay as they were, so the same record set can be corrected
    // and sent again, as the duplicate key test does.
    if (accepted)
        rs.acceptChanges();
    return accepted;
}

// Compares trimmed cell texts and returns the first matching row, or -1 when there is none.
int rowOf(const kv::RecordSet& rs, int col, const QString& value)
{
    for (int r = 0; r < rs.rowCount(); ++r) {
        if (rs.textAt(r, col).trimmed() == value)
            return r;
    }
    return -1;
}

// A missing column yields "<missing>" for every row, so a comparison fails with a readable text
// instead of reading a cell at index -1. An empty record set gives an empty list either way.
QStringList columnTexts(const kv::RecordSet& rs, const QString& name)
{
    QStringList out;
    const int col = rs.indexOf(name);
    for (int r = 0; r < rs.rowCount(); ++r)
        out << (col >= 0 ? rs.textAt(r, col).trimmed() : QStringLiteral("<missing>"));
    return out;
}

} // namespace

TEST(Server3Save, RoundTripOfInsertsUpdatesAndDeletes)
{
    TestServer server;
    server.start(demo());
    auto c = server.connect();
    kv::RecordSet rs = query(*c, kColours);
    ASSERT_EQ(rs.rowCount(), 3);
    const int white = rowOf(rs, 0, QStringLiteral("02"));
    // One save carries all three kinds of change: 02 is modified, 03 is deleted and 04 is
    // inserted.
    rs.markModified(white);
    rs.setText(white, 1, QStringLiteral("米白"));
    rs.markDeleted(rowOf(rs, 0, QStringLiteral("03")));
    const int blue = rs.appendRow(kv::RowStatus::Inserted);
    rs.setText(blue, 0, QStringLiteral("04"));
    rs.setText(blue, 1, QStringLiteral("蓝色"));
    ASSERT_TRUE(save(*c, rs));
    // The pending state was cleared by save itself, which happens only when the server accepted.
    EXPECT_FALSE(rs.pendingChanges());

    // The table is read again from the server, because the local record set would show the changes
    // even if nothing had been stored.
    const kv::RecordSet after = query(*c, kColours);
    EXPECT_EQ(columnTexts(after, QStringLiteral("GGDM")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("04")}));
    EXPECT_EQ(columnTexts(after, QStringLiteral("GGMC")),
              (QStringList{QStringLiteral("黑色"), QStringLiteral("米白"), QStringLiteral("蓝色")}));
}

TEST(Server3Save, DuplicateKeyIsRefusedAndStaysPendingUntilCorrected)
{
    TestServer server;
    server.start(demo());
    auto c = server.connect();
    kv::RecordSet rs = query(*c, kColours);
    const int black = rowOf(rs, 0, QStringLiteral("01"));
    rs.markModified(black);
    rs.setText(black, 1, QStringLiteral("深黑"));
    // Row 05 is valid on its own. It is there to show that a good insert is held back by a bad one
    // in the same save.
    const int fresh = rs.appendRow(kv::RowStatus::Inserted);
    rs.setText(fresh, 0, QStringLiteral("05"));
    rs.setText(fresh, 1, QStringLiteral("绿色"));
    const int dup = rs.appendRow(kv::RowStatus::Inserted);
    rs.setText(dup, 0, QStringLiteral("02"));
    rs.setText(dup, 1, QStringLiteral("重复"));

    // Code 02 already exists, so the server refuses the whole set. The checks below find neither
    // row 05 nor the new name of 01 in the table.
    EXPECT_FALSE(save(*c, rs));
    EXPECT_TRUE(rs.pendingChanges());
    // The states must survive the refusal, otherwise the second save would leave these rows out.
    EXPECT_EQ(rs.status(black), kv::RowStatus::Modified);
    EXPECT_EQ(rs.status(dup), kv::RowStatus::Inserted);
    const kv::RecordSet unchanged = query(*c, kColours);
    EXPECT_EQ(columnTexts(unchanged, QStringLiteral("GGDM")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}));
    EXPECT_EQ(columnTexts(unchanged, QStringLiteral("GGMC")).at(0), QStringLiteral("黑色"));

    // Only the key that clashed is changed. The second save then sends all three pending rows, and
    // the table ends with 01, 02, 03, 05 and 06.
    rs.setText(dup, 0, QStringLiteral("06"));
    EXPECT_TRUE(save(*c, rs));
    const kv::RecordSet after = query(*c, kColours);
    EXPECT_EQ(columnTexts(after, QStringLiteral("GGDM")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("05"),
                           QStringLiteral("06")}));
    EXPECT_EQ(columnTexts(after, QStringLiteral("GGMC")).at(0), QStringLiteral("深黑"));
}

TEST(Server3Save, DeleteAllAndReappendUnderTheSameKeys)
{
    TestServer server;
    server.start(demo());
    auto c = server.connect();
    const QString sizes = QStringLiteral("select SPDM, GGDM from SpGuige2 where SPDM = 'A26001' order by GGDM");
    kv::RecordSet rs = query(*c, sizes);
    ASSERT_EQ(rs.rowCount(), 4);
    // The codes are copied before the rows are marked, as they are needed for the new rows and for
    // the final comparison.
    const QStringList before = columnTexts(rs, QStringLiteral("GGDM"));
    // Marking a row does not take it out of the record set, so indexes 0 to 3 stay valid through
    // the loop.
    for (int r = 0; r < 4; ++r)
        rs.markDeleted(r);
    // The new rows carry the same keys as the deleted ones. The save can succeed only if the
    // deletes take effect before the inserts; the other way round each insert would meet its old
    // row.
    for (const QString& g : before) {
        const int r = rs.appendRow(kv::RowStatus::Inserted);
        rs.setText(r, 0, QStringLiteral("A26001"));
        rs.setText(r, 1, g);
    }
    EXPECT_TRUE(save(*c, rs));
    EXPECT_EQ(columnTexts(query(*c, sizes), QStringLiteral("GGDM")), before);
}

TEST(Server3Concurrency, SixteenClientsDrawDistinctNumbers)
{
    TestServer server;
    server.start(demo());
    constexpr int clients = 16;
    constexpr int perClient = 500;
    // Both vectors get their full size before the threads start, and each thread writes only to
    // its own element. That is why no lock is needed, and why they must not be resized while
    // threads run.
    std::vector<QStringList> drawn(clients);
    std::vector<std::string> errors(clients);
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        // The index is captured by value because the loop goes on changing it. The rest is
        // captured by reference and stays alive until the threads are joined.
        threads.emplace_back([&, i] {
            try {
                // Every thread opens a connection of its own and uses it only there.
                auto c = server.connect();
                for (int n = 0; n < perClient; ++n)
                    drawn[i] << c->invoke(QStringLiteral("GetOutNumber"), texts({QStringLiteral("TACK02")})).text();
            } catch (const std::exception& e) {
                // An exception that leaves a thread's function ends the whole program, so its text
                // is kept and checked after the join.
                errors[i] = e.what();
            }
        });
    }
    // The results may be read only after all threads have ended.
    for (auto& t : threads)
        t.join();
    std::set<QString> all;
    for (int i = 0; i < clients; ++i) {
        EXPECT_EQ(errors[i], "");
        for (const QString& n : drawn[i]) {
            EXPECT_TRUE(n.startsWith(QStringLiteral("TACK02")));
            all.insert(n);
        }
    }
    // A number drawn twice is stored once in the set, so the size reaches 16 * 500 = 8000 only if
    // all numbers differ.
    EXPECT_EQ(all.size(), size_t(clients * perClient));
    // The digits are padded to five places, so the text order of the set is the numeric order and
    // its last element is the highest number. With 8000 distinct numbers counted from 1, a highest
    // of 8000 also means that none was skipped.
    EXPECT_EQ(*all.rbegin(), QStringLiteral("TACK0208000"));
}

TEST(Server3Concurrency, SixteenClientsSavingAtOnceLoseNoRow)
{
    TestServer server;
    server.start(demo());
    constexpr int clients = 16;
    constexpr int batches = 5;
    constexpr int rowsPerBatch = 10;
    std::vector<int> accepted(clients, 0);
    std::vector<std::string> errors(clients);
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            try {
                auto c = server.connect();
                for (int b = 0; b < batches; ++b) {
                    // The condition matches no product. The query only fetches an empty record set
                    // with the right columns, to which the new rows are appended.
                    kv::RecordSet rs = query(*c, QStringLiteral("select SPDM, GGDM from SpGuige1 where SPDM = 'none'"));
                    for (int r = 0; r < rowsPerBatch; ++r) {
                        const int row = rs.appendRow(kv::RowStatus::Inserted);
                        rs.setText(row, 0, QStringLiteral("T%1").arg(i));
                        // The key pair is unique without any agreement between threads: the first
                        // part names the client, the second counts on over its batches. Batch 2,
                        // row 3 gives 2 * 10 + 3 = 23, and each client uses 0 to 49.
                        rs.setText(row, 1, QStringLiteral("%1").arg(b * rowsPerBatch + r));
                    }
                    // A refused batch is not tried again; it shows as a count below 5 in the check
                    // after the join.
                    accepted[i] += save(*c, rs) ? 1 : 0;
                }
            } catch (const std::exception& e) {
                errors[i] = e.what();
            }
        });
    }
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < clients; ++i) {
        EXPECT_EQ(errors[i], "");
        EXPECT_EQ(accepted[i], batches);
    }
    auto c = server.connect();
    // Counts the rows as stored, so a batch that was accepted but lost would show. Expected are 16
    // * 5 * 10 = 800, which requires that the demo has no product code of its own starting with T.
    const kv::RecordSet rs = query(*c, QStringLiteral("select count(*) as n from SpGuige1 where SPDM like 'T%'"));
    EXPECT_EQ(rs.textAt(0, 0), QString::number(clients * batches * rowsPerBatch));
}

TEST(Server3Login, ProcedureAnswersTheDemoOperators)
{
    TestServer server;
    server.start(demo());
    auto c = server.connect();
    struct Case {
        const char* code;
        const char* password;
        QString group;
        QString dept;
    };
    // The digest is taken from the password exactly as written, so "admin" gives another digest
    // than "ADMIN" and is refused. The quotes around 000 and 01 belong to the answered text.
    const Case cases[] = {
        {"ADMIN", "ADMIN", QStringLiteral("'000'"), QStringLiteral("01")},
        {"U001", "1234", QStringLiteral("'01'"), QStringLiteral("02")},
        {"U001", "4321", QString(), QString()},
        {"ADMIN", "admin", QString(), QString()}, // the login digests the upper-cased text
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.code) + "/" + k.password);
        const QString sql =
            QStringLiteral("Exec st_CheckUserLoginNew '%1','%2','/1','0'")
                .arg(QString::fromLatin1(k.code), appbase::passwordDigest(QString::fromLatin1(k.password)));
        const kv::RecordSet rs = query(*c, sql);
        // A refused login answers one row too, with both fields empty; only their content tells
        // the cases apart.
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(columnTexts(rs, QStringLiteral("GroupID")).at(0), k.group);
        EXPECT_EQ(columnTexts(rs, QStringLiteral("C_Dept")).at(0), k.dept);
    }
}

TEST(Server3Login, RightsProceduresAnswerTheDemoMenu)
{
    TestServer server;
    server.start(demo());
    auto c = server.connect();
    // The administrator holds every function and item of the edition, however many the demo has.
    const auto countOf = [&](const char* table) {
        // The count is read from the first cell as a signed int, to match rowCount().
        return query(*c, QStringLiteral("select count(*) from %1 where MKLB = '1'").arg(QLatin1String(table)))
            .textAt(0, 0)
            .toInt();
    };
    const kv::RecordSet admin = query(*c, QStringLiteral(" Exec ST_GetLimitList 'ADMIN','1','0'"));
    EXPECT_GE(admin.rowCount(), 6);
    // The expected number comes from the tables themselves, so the demo can gain functions without
    // a change here. The lower bound above keeps two empty answers from passing as equal.
    EXPECT_EQ(admin.rowCount(), countOf("ModuleFunctions"));
    EXPECT_TRUE(columnTexts(admin, QStringLiteral("FunctionsName")).contains(QStringLiteral("用户管理")));
    const kv::RecordSet shop = query(*c, QStringLiteral(" Exec ST_GetLimitList 'U001','1','0'"));
    EXPECT_EQ(columnTexts(shop, QStringLiteral("FunctionsName")),
              (QStringList{QStringLiteral("商品目录维护"), QStringLiteral("前台收银")}));
    // This list must follow the same order as the names above: the product list's form first, then
    // the one for the till.
    EXPECT_EQ(columnTexts(shop, QStringLiteral("FormClassName")),
              (QStringList{QStringLiteral("TProductList"), QStringLiteral("TPOSStageToSale")}));
    const kv::RecordSet items = query(*c, QStringLiteral(" Exec ST_GetLimitListMX 'U001','1','0'"));
    EXPECT_EQ(
        columnTexts(items, QStringLiteral("FunctionsItemID")),
        (QStringList{QStringLiteral("102-001-006"), QStringLiteral("102-001-007"), QStringLiteral("102-001-008")}));
    EXPECT_EQ(query(*c, QStringLiteral(" Exec ST_GetLimitListMX 'ADMIN','1','0'")).rowCount(),
              countOf("ModuleFunctionsItems"));
    const kv::RecordSet limits = query(*c, QStringLiteral(" Exec st_RightList '02' ,'0'"));
    EXPECT_EQ(columnTexts(limits, QStringLiteral("CDID")), QStringList{QStringLiteral("00201")});
}

namespace {

// The login's cache download: every table with the text it is fetched by, and the columns the
// client's forms read from its file.
struct Download {
    const char* table;
    // Complete text as sent, with operator code or department already filled in.
    QString sql;
    // May be empty. The download then only has to succeed, and no column is checked.
    QStringList columns;
};

// Both ends are included: InPrice with 1 to 4 gives InPrice1 to InPrice4. The suffix follows the
// number, so SpProperty with MC gives SpProperty1MC and so on.
QStringList numbered(const char* stem, int from, int to, const char* suffix = "")
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::fromLatin1(stem) + QString::number(i) + QString::fromLatin1(suffix);
    return out;
}

// The parts are not trimmed, so the lists must be written without blanks around the commas. A
// stray comma is harmless, as empty parts are dropped.
QStringList names(const char* list) { return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts); }

// Builds the whole list for one login. The department goes into LimitList, and the operator's code
// into UserList, UserListMX, VW_LimitList and VW_LimitListMX; the other texts are the same for
// everyone.
std::vector<Download> cacheDownloads(const QString& userCode, const QString& dept)
{
    const QStringList code = names("GGDM,GGMC");
    const QStringList classes = names("LBDM,LBMC");
    std::vector<Download> out;
    // Adds a table that is fetched whole. It captures the result list by reference and is used
    // only within this function.
    auto plain = [&](const char* table, const QStringList& columns) {
        out.push_back(
            {table, QStringLiteral("select * from ") + QStringLiteral(" ") + QString::fromLatin1(table), columns});
    };
    plain("SpList",
          names("ProductID,ProductName,ProductDW,PicInfo,BarCode,Stop,CreateUser,CreateDate,Remark,CostPrice,XGCS")
              + numbered("InPrice", 1, 4) + numbered("OutPrice", 1, 4) + numbered("SpProperty", 1, 8)
              + numbered("Spare", 1, 10));
    for (const char* t : {"SpProperty1", "SpProperty2", "SpProperty3", "SpProperty4", "SpProperty5", "SpProperty6",
                          "SpProperty7", "SpProperty8"})
        plain(t, code);
    plain("Guige1", code + names("XZ,State"));
    plain("Guige2", code + names("GGWZ1,GGWZ2,XZ,State"));
    plain("Group1", names("GroupID,GroupName"));
    plain("Group2", names("GroupID,GroupName"));
    plain("Area", names("QYDM,QYMC,Spare1,Spare2"));
    plain("RouteClass", classes);
    plain("Route", names("QDDM,QDMC,SJQD,QYDM,LBDM,JGXZ,QDZK,QDLXR,LXRDH,LXRSJ,Email,LXRGSDZ,LXRGSMC,LXRGSDH,LXRGSFax,"
                         "LXRGSWZ,Remark")
                       + numbered("Spare", 1, 10));
    plain("SupplierClass", classes);
    plain("SupplierList", names("SupplierID,SupplierName,LBDM,QYDM,QDDM,JGXZ,ZK,Spare1"));
    plain("CustomerClass", classes);
    plain("CustomerList",
          names("CustomerID,CustomerName,QDDM,QYDM,LBDM,SXDM,Stop,DefCK,DefStock,JGXZ,ZK,KL,REJGXZ,REZK,"
                "PREJGXZ,PREZK,DPJGXZ,DPZK,Spare8")
              + numbered("Spare", 1, 3));
    // No columns are named, so only the success of the query is checked.
    plain("Location", {});
    plain("OrderClass", classes);
    plain("AdjustClass", {});
    plain("Danwei", names("DWDM,DWMC"));
    plain("PriceList", names("PriceID,PriceName,Caption"));
    plain("StorageList", names("storageID,storageName,JGXZ,QDDM,QYDM,LBDM,XZDM,ZK,KL,Stop,Spare1,Spare2,Spare3,DefCK,"
                               "MoveRange,DefMCK,DefTCK,DefTQY"));
    plain("StorageClass", classes);
    plain("StorageKind", names("XZDM,XZMC"));
    plain("BarCode", names("id,spstart,splengh,G1start,G1lengh,G2start,G2lengh,PRI"));
    out.push_back({"LimitList", QStringLiteral(" Exec st_RightList '") + dept + QStringLiteral("' ,'0'"),
                   names("GroupID,ModelID,CDID,Saved,New,Edit,Cancel,Deleted,Checked,Executed,Stop,Selected,Printion,"
                         "Refresh,Closed,Acception,Send,Show,EXCEL,PD,YK,JIESUAN,Payment,rechecked,NoticeEnd,JE,DJ,BZJ,"
                         "BZJE,DFJ,DFJE,DFBZJE,DFZK,ZK,DFBZJ")});
    // The operator is joined to his Route row and must have a SYZT other than 0. If either
    // condition fails the answer has no row, though it still has its columns; the test below uses
    // such an operator.
    out.push_back({"UserList",
                   QStringLiteral(" select UserList.ULDM,UserList.ULMC,UserList.SSBM,UserList.QDDM,UserList.CustomerID,"
                                  "UserList.jxsdm,UserList.GroupID, UserList.SYZT,UserList.URLB,UserList.Dept,"
                                  "UserList.scope,Route.SJQD from UserList,Route where UserList.ULDM='")
                       + userCode + QStringLiteral("' and UserList.QDDM=Route.qddm and UserList.SYZT<>0 "),
                   names("ULDM,ULMC,SSBM,QDDM,CustomerID,jxsdm,GroupID,SYZT,URLB,Dept,scope,SJQD")});
    plain("BasisList", names("MKDM,MKMC,CDID,CDMC"));
    plain("UserPopedom", names("GroupID,GroupName"));
    // Counters with an empty name are left out by the condition, which the last check of the cache
    // test depends on.
    out.push_back(
        {"BillList",
         QStringLiteral(" select * from  ") + QStringLiteral("BillList") + QStringLiteral(" where billname<>''"),
         names("BillID,ListID,BillName,BillCount,BillDate")});
    plain("information", names("GSDM,GSMC,GSDZ,GSDH,GSCZ,GSYB,GSWZ,QY,QYRQ,GG1MC,GG2MC,BillCount,GGSel,PC1")
                             + numbered("SpProperty", 1, 9) + numbered("InPrice", 1, 4) + numbered("OutPrice", 1, 4));
    for (const char* t : {"BMProperty1", "BMProperty2", "BMProperty3", "BMProperty4", "BMParameter"})
        plain(t, {});
    plain("DeliveryType", names("LXDM,LXMC"));
    plain("TransferType", names("LXDM,LXMC"));
    out.push_back({"UserListMX",
                   QStringLiteral(" select * from  ") + QStringLiteral("UserListMX") + QStringLiteral(" where ULDM='")
                       + userCode + QStringLiteral("' "),
                   names("ULDM,CKDM")});
    plain("storagelistMX", names("StorageID,MoveCKDM,Arrivaldays"));
    plain("DeliveryList", names("DeliveryID,DeliveryName,LXDM"));
    plain("BusinessWayList", names("BusinessWayID,BusinessWayName,ZK,JGXZ"));
    plain("CustomerDefineSpPrice",
          names("CustomerID,XH,JGXZ,ZK") + numbered("SpProperty", 1, 8) + numbered("SpProperty", 1, 8, "MC"));
    plain("CustomerListMX", names("CustomerID,BusinessWayID,ZK,JGXZ,PRI"));
    // Here the name does not stand for a table that is selected from: the content comes from a
    // rights procedure. The edition is fixed to 1.
    out.push_back({"VW_LimitList", QStringLiteral(" Exec ST_GetLimitList '") + userCode + QStringLiteral("','1','0'"),
                   names("Mop,FunctionsID,FunctionsName,DllName,FormName,FormClassName")});
    out.push_back({"VW_LimitListMX",
                   QStringLiteral(" Exec ST_GetLimitListMX '") + userCode + QStringLiteral("','1','0'"),
                   names("FunctionsItemID")});
    plain("ModuleGroup", names("ModuleID,Name,Mop"));
    plain("FA_BaseCode", names("Code,Descr,TableMXName"));
    plain("FA_Rules", names("Code,Descr"));
    plain("FA_Expression", names("Code,FA_BaseCode,Descr,FA_TypeCode,ExFilters,expression,Parameters,TableName,State"));
    return out;
}

} // namespace

TEST(Server3Cache, EveryDownloadAnswersTheColumnsTheClientReads)
{
    // The added operator U009 has SYZT 0, so the UserList query filters him out. In the SQL text
    // '''01''' stands for the value '01' with its quotes, the form the login answers for a group.
    TestServerOptions options = demo();
    // An operator no longer in use: his downloads answer no operator row, but every column.
    options.fixtureSql << QStringLiteral(
        "INSERT INTO UserList (ULDM, ULMC, PWD, QDDM, CustomerID, scope, URLB, SYZT, GroupID, Dept) "
        "VALUES ('U009', '离职营业员', '', '0101', 'CK02', '0', '3', '0', '''01''', '02');");
    TestServer server;
    server.start(options);
    auto c = server.connect();
    struct Login {
        const char* code;
        const char* dept; // C_Dept of the login's answer
        int userRows;
    };
    // The last field is the expected number of UserList rows, 0 for U009. All other checks are the
    // same for the three logins.
    const Login logins[] = {{"ADMIN", "01", 1}, {"U001", "02", 1}, {"U009", "02", 0}};
    for (const auto& login : logins) {
        const auto downloads = cacheDownloads(QString::fromLatin1(login.code), QString::fromLatin1(login.dept));
        // Fixes the number of downloads, so an entry dropped from or added to the list by accident
        // is noticed.
        ASSERT_EQ(downloads.size(), 54u);
        for (const auto& d : downloads) {
            SCOPED_TRACE(std::string(login.code) + " " + d.table + ": " + d.sql.toStdString());
            kv::RecordSet rs;
            // A failing query is recorded and the loop goes on, so one run reports every download
            // that does not work.
            try {
                rs = query(*c, d.sql);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            // The lookup needs no rows, so it also covers the empty answers of U009.
            for (const QString& column : d.columns)
                EXPECT_GE(rs.indexOf(column), 0) << column.toStdString();
            if (QLatin1String(d.table) == QLatin1String("UserList")) {
                EXPECT_EQ(rs.rowCount(), login.userRows);
            }
        }
    }

    // What the main window and the menu take from the administrator's files.
    const auto admin = cacheDownloads(QStringLiteral("ADMIN"), QStringLiteral("01"));
    // Looks up the administrator's download by table name and sends its query anew on every call,
    // so it sees changes made in between. An unknown name fails the test and gives an empty record
    // set.
    auto rowsOf = [&](const char* table) {
        for (const auto& d : admin) {
            if (qstrcmp(d.table, table) == 0)
                return query(*c, d.sql);
        }
        ADD_FAILURE() << table;
        return kv::RecordSet();
    };
    const kv::RecordSet user = rowsOf("UserList");
    EXPECT_EQ(columnTexts(user, QStringLiteral("GroupID")), QStringList{QStringLiteral("'000'")});
    EXPECT_EQ(columnTexts(user, QStringLiteral("CustomerID")), QStringList{QStringLiteral("CK01")});
    EXPECT_EQ(rowsOf("information").rowCount(), 1);
    // The administrator's CustomerID from the check above must be found among the storages exactly
    // once.
    EXPECT_EQ(columnTexts(rowsOf("StorageList"), QStringLiteral("storageID")).count(QStringLiteral("CK01")), 1);
    EXPECT_GT(rowsOf("LimitList").rowCount(), 0);
    EXPECT_GT(rowsOf("BasisList").rowCount(), 0);
    const QStringList groups = columnTexts(rowsOf("ModuleGroup"), QStringLiteral("Name"));
    EXPECT_TRUE(groups.contains(QStringLiteral("系统管理")));
    EXPECT_TRUE(groups.contains(QStringLiteral("终端销售")));
    // Types the readers of the files rely on, procedure answers included.
    struct Typed {
        const char* table;
        const char* column;
        kv::FieldType type;
    };
    // One entry per column whose type matters. The last entries are answers of procedures, whose
    // column types have to come through as surely as those of a plain select.
    const Typed typed[] = {
        {"CustomerListMX", "PRI", kv::FieldType::Boolean},
        {"information", "QYRQ", kv::FieldType::DateTime},
        {"information", "BillCount", kv::FieldType::Int32},
        {"BillList", "BillCount", kv::FieldType::Int32},
        {"StorageList", "ZK", kv::FieldType::Decimal},
        {"Guige2", "GGWZ1", kv::FieldType::Int32},
        {"UserList", "GroupID", kv::FieldType::String},
        {"LimitList", "Checked", kv::FieldType::String},
        {"VW_LimitList", "Mop", kv::FieldType::String},
        {"VW_LimitListMX", "FunctionsItemID", kv::FieldType::String},
    };
    for (const auto& t : typed) {
        SCOPED_TRACE(std::string(t.table) + "." + t.column);
        const kv::RecordSet rs = rowsOf(t.table);
        const int col = rs.indexOf(QString::fromLatin1(t.column));
        ASSERT_GE(col, 0);
        EXPECT_EQ(int(rs.column(col).type), int(t.type));
    }

    // Only the document kinds: a counter drawn under a party code has no name.
    c->invoke(QStringLiteral("GetOutNumber"), texts({QStringLiteral("PSCK02")}));
    // The query runs after the number was drawn, so a counter for PSCK02 could already show up. It
    // must be missing because it has no name, while the named kind PS stays in the list.
    const QStringList kinds = columnTexts(rowsOf("BillList"), QStringLiteral("BillID"));
    EXPECT_TRUE(kinds.contains(QStringLiteral("PS")));
    EXPECT_FALSE(kinds.contains(QStringLiteral("PSCK02")));
}

TEST(Server3Methods, AnswersOverTheWire)
{
    // Two price adjustment documents.
    TestServerOptions options = demo();
    options.fixtureSql << QStringLiteral(
        "INSERT INTO PriceAdjustList (DJBH, Checked, Stop) VALUES ('JG00001', '1', '0'), ('JG''2', '0', '1');"
        "INSERT INTO OrderClass (LBDM, LBMC, Init, Checked, Executed, Stop, NoticeEnd) "
        "VALUES ('OG00001', '春季订货会', '1', '1', '0', '0', NULL);");
    TestServer server;
    server.start(options);
    auto c = server.connect();
    auto boolean = [&](const char* method, const QStringList& args) {
        // Separates an answer of false from an answer that is not a boolean, which fails the test
        // with the method's name.
        bool ok = false;
        const bool v = c->invoke(QString::fromLatin1(method), texts(args)).toBoolean(&ok);
        EXPECT_TRUE(ok) << method;
        return v;
    };
    // Taken before the calls below and compared again after them, to show that no product was lost
    // to the odd names among the states.
    const QString productCount = query(*c, QStringLiteral("select count(*) from SpList")).textAt(0, 0);
    ASSERT_GT(productCount.toInt(), 2);
    const QString number = c->invoke(QStringLiteral("GetOutNumber"), texts({QStringLiteral("JG")})).text();
    // The counter does not look at the stored documents: the fixture already has a JG00001, and
    // the first number drawn is JG00001 all the same.
    EXPECT_EQ(number, QStringLiteral("JG00001"));
    // Giving the number back works once. The second attempt finds it already returned and answers
    // false, and the next draw hands out the same number again.
    EXPECT_TRUE(boolean("GetInNumber", {QStringLiteral("JG"), number}));
    EXPECT_FALSE(boolean("GetInNumber", {QStringLiteral("JG"), number}));
    EXPECT_EQ(c->invoke(QStringLiteral("GetOutNumber"), texts({QStringLiteral("JG")})).text(), number);

    // A failing statement rolls the whole text back.
    EXPECT_FALSE(boolean("UpDateTableSTR", {QStringLiteral("UPDATE PriceAdjustList SET Stop = '1' "
                                                           "INSERT INTO PriceAdjustList (DJBH, Checked, Stop) "
                                                           "VALUES ('JG00001','0','0')"),
                                            QStringLiteral("0")}));
    // The two updates stand in one text without a separator and run in order. The second wins, so
    // Checked of JG'2 ends as 0, which the states below expect.
    EXPECT_TRUE(
        boolean("UpDateTableSTR", {QStringLiteral("UPDATE PriceAdjustList SET Checked = '1' WHERE DJBH = 'JG''2' "
                                                  "UPDATE PriceAdjustList SET Checked = '0' WHERE DJBH = 'JG''2'"),
                                   QStringLiteral("0")}));
    // The number is passed as a plain argument and not as part of an SQL text, so a quote in it is
    // written once, as in JG'2.
    struct State {
        const char* number;
        const char* field;
        const char* table;
        bool set;
    };
    // Stop of JG00001 proves the rollback: the failed text had set it to 1 for all documents
    // before its insert met the existing key. The second entry shows that field and table are
    // found in any letter case. A NULL flag, as NoticeEnd of OG00001, counts as not set.
    const State states[] = {
        {"JG00001", "Checked", "PriceAdjustList", true},
        {"JG00001", "checked", "priceadjustlist", true},
        {"JG00001", "Stop", "PriceAdjustList", false},
        {"JG'2", "Stop", "PriceAdjustList", true},
        {"JG'2", "Checked", "PriceAdjustList", false},
        {"NONE", "Checked", "PriceAdjustList", false},
        {"JG00001", "Checked=Checked OR 1", "PriceAdjustList", false}, // not a column: refused
        {"JG00001", "Checked", "PriceAdjustList; DROP TABLE SpList", false},
        {"' OR '1'='1", "Checked", "PriceAdjustList", false},
        // Order fairs are numbered by their code LBDM.
        {"OG00001", "Checked", "OrderClass", true},
        {"OG00001", "Init", "OrderClass", true},
        {"OG00001", "Executed", "OrderClass", false},
        {"OG00001", "NoticeEnd", "OrderClass", false},
        {"OG00002", "Checked", "OrderClass", false},
        {"01", "Checked", "LimitList", false}, // a key of several columns numbers no document
    };
    // An unset flag, an unknown document and a refused name all answer false, so a caller cannot
    // tell them apart. The helper still requires a proper boolean each time.
    for (const auto& s : states) {
        SCOPED_TRACE(std::string(s.number) + " " + s.field + " " + s.table);
        EXPECT_EQ(boolean("CheckOperationState",
                          {QString::fromLatin1(s.number), QString::fromLatin1(s.field), QString::fromLatin1(s.table)}),
                  s.set);
    }
    // The statements refused above changed no product.
    EXPECT_EQ(query(*c, QStringLiteral("select count(*) from SpList")).textAt(0, 0), productCount);

    // Invoked directly here, so that the kind of the answer can be checked before it is decoded.
    const kv::RemoteValue packet =
        c->invoke(QStringLiteral("GetDataFromServer"),
                  texts({QStringLiteral("select top 2 ProductID, ProductName from SpList order by ProductID"),
                         QString(), QString()}));
    // Stops the test if the answer is of another kind, because its bytes could then not be read as
    // a record set.
    ASSERT_EQ(packet.kind(), kv::RemoteValue::Kind::RecordSet);
    const kv::RecordSet products = kv::decodeRecordSet(packet.bytes());
    EXPECT_EQ(columnTexts(products, QStringLiteral("ProductID")),
              (QStringList{QStringLiteral("A25009"), QStringLiteral("A26001")}));
    // The answer marks ProductID as a key column, although the query text says nothing about keys.
    EXPECT_TRUE(products.column(0).key);
    // A select that fails must reach the client as an exception, not as an empty record set.
    EXPECT_ANY_THROW(c->invoke(QStringLiteral("GetDataFromServer"),
                               texts({QStringLiteral("select * from NoSuchTable"), QString(), QString()})));
}

TEST(Server3Pos, ClerkCheckAndBusinessDay)
{
    TestServer server;
    server.start(demo());
    auto c = server.connect();
    auto text = [&](const char* method, const QStringList& args) {
        return c->invoke(QString::fromLatin1(method), texts(args)).text();
    };
    // Differs from the helper in the test above: an answer that is not a boolean counts as false
    // instead of failing the test. ok is set before it is read, as && evaluates its left side
    // first.
    auto boolean = [&](const char* method, const QStringList& args) {
        bool ok = false;
        return c->invoke(QString::fromLatin1(method), texts(args)).toBoolean(&ok) && ok;
    };
    const QString shop = QStringLiteral("0101");
    // GetLogin takes the digest of the password and answers the operator's name, or an empty text
    // when the password is wrong. The business day methods below are given the password itself.
    EXPECT_EQ(text("GetLogin", {QStringLiteral("U001"), appbase::passwordDigest(QStringLiteral("1234")), shop}),
              QStringLiteral("门店营业员"));
    EXPECT_EQ(text("GetLogin", {QStringLiteral("U001"), appbase::passwordDigest(QStringLiteral("9999")), shop}),
              QString());

    // Opening with a wrong password is an exception, because the method's normal answer is a date
    // text. Closing answers a boolean and reports the same mistake as false.
    EXPECT_ANY_THROW(text("BeginPosBusiness", {shop, shop, QStringLiteral("U001"), QStringLiteral("9999")}));
    EXPECT_FALSE(
        boolean("EndPosBusiness", {shop, shop, QStringLiteral("U001"), QStringLiteral("1234")})); // no day open
    // Blanks around the password are accepted. The answer is the business date as a text of ten
    // characters.
    const QString day = text("BeginPosBusiness", {shop, shop, QStringLiteral("U001"), QStringLiteral(" 1234 ")});
    EXPECT_EQ(day.size(), 10);
    // Opening again while the day is open answers the same day and starts no second one.
    EXPECT_EQ(text("BeginPosBusiness", {shop, shop, QStringLiteral("U001"), QStringLiteral("1234")}), day);
    // The refused attempt must leave the day open, since the next call closes it with the right
    // password.
    EXPECT_FALSE(boolean("EndPosBusiness", {shop, shop, QStringLiteral("U001"), QStringLiteral("9999")}));
    EXPECT_TRUE(boolean("EndPosBusiness", {shop, shop, QStringLiteral("U001"), QStringLiteral("1234")}));
    // The day is already closed, so there is nothing left to end and the answer is false.
    EXPECT_FALSE(boolean("EndPosBusiness", {shop, shop, QStringLiteral("U001"), QStringLiteral("1234")}));
    const kv::RecordSet days =
        query(*c, QStringLiteral("select TerminalCode, BusinessDate, Ended from PosBusinessDay"));
    // Two successful openings and several refused calls have left one single row, marked as ended.
    ASSERT_EQ(days.rowCount(), 1);
    EXPECT_EQ(columnTexts(days, QStringLiteral("Ended")).at(0), QStringLiteral("1"));
}

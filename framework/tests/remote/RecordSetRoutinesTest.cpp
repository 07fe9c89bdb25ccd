/*
 * Runs the client's record set routines against a live server and checks each result from several
 * sides: the rows, position and state of the local DataSet, the call text that reached the
 * server's log, and whether the connection is still open. SetUp seeds the tables anew for each
 * test, and the helpers read rows or logged calls back. The routines share one connection, that of
 * the data module, so a test that makes a call fail may have to reconnect before going on. Reading
 * the server back is itself a logged call, which decides the order of several checks.
 */
#include <gtest/gtest.h>

#include "kv/data/DataSet.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtltest/DialogScript.h"

#include "RemoteFixture.h"

namespace {

// A server with a small code table and a document line table besides the system's schema.
class RecordSetRoutines : public RemoteFixture {
protected:
    // Replaces the base SetUp instead of calling it, because the fixture SQL has to be in the
    // options before the server starts. The order matters: the folder needs the address and port
    // of the started server, and startClient() needs the folder. The inherited TearDown still
    // cleans up.
    void SetUp() override
    {
        kvtest::TestServerOptions options;
        options.executable = QStringLiteral("appserver_test");
        options.logCalls = true;
        // The number 'D''3' is stored as D'3, a value with a quote in it for the quoting test. The
        // recursion starts at 0 and adds a row while i + 1 < 20000, so T_Many gets the IDs 0 to
        // 19999, each with a name of 190 digits.
        options.fixtureSql = {QStringLiteral(
            "CREATE TABLE T_Item (Code VARCHAR(10) COLLATE KV NOT NULL PRIMARY KEY, Name VARCHAR(20) COLLATE KV);"
            "INSERT INTO T_Item VALUES ('A01', '甲');"
            "INSERT INTO T_Item VALUES ('A02', '乙');"
            "CREATE TABLE T_LineMX (DJBH VARCHAR(20) COLLATE KV NOT NULL, LineNo INT NOT NULL, SL INT,"
            " PRIMARY KEY (DJBH, LineNo));"
            "INSERT INTO T_LineMX VALUES ('D1', 1, 5);"
            "INSERT INTO T_LineMX VALUES ('D''3', 1, 7);"
            // Rows enough for an answer in several parts.
            "CREATE TABLE T_Many (ID INT NOT NULL PRIMARY KEY, Name VARCHAR(200) COLLATE KV);"
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 20000) "
            "INSERT INTO T_Many SELECT i, printf('%0190d', i) FROM n;")};
        server.start(options);
        folder = std::make_unique<kvtest::ClientFolder>(server.address(), server.port());
        startClient();
    }

    // The rows of T_Item on the server, "code=name" in code order.
    QStringList serverItems()
    {
        // A separate set with its own query, so the result shows what the server stored and not
        // the edits waiting in the set under test. The query adds an entry to the call log, so
        // check counts and last calls before using this.
        kv::DataSet check;
        OpenServerQuery(QStringLiteral("SELECT Code, Name FROM T_Item ORDER BY Code"), {}, check);
        QStringList rows;
        for (check.first(); !check.eof(); check.next())
            rows << check.fieldByName(u"Code").asString() + u'=' + check.fieldByName(u"Name").asString();
        return rows;
    }

    void openItems(kv::DataSet& set) { OpenServerQuery(QStringLiteral("SELECT * FROM T_Item ORDER BY Code"), {}, set); }

    // The first argument of the newest logged call, in the form the log keeps it, with double
    // quotes around the text. Gives an empty string when nothing was logged or the call had no
    // arguments.
    QString lastSqlSent() const
    {
        const auto calls = loggedCalls();
        return calls.isEmpty() || calls.last().args.isEmpty() ? QString() : calls.last().args.first();
    }
};

TEST_F(RecordSetRoutines, OpenServerQueryOpensOnTheFirstRowAndKeepsColumnsOfAnEmptyAnswer)
{
    kv::DataSet set;
    openItems(set);
    ASSERT_TRUE(set.isActive());
    EXPECT_EQ(set.recordCount(), 2);
    // Record numbers count from 0, so 0 is the first row.
    EXPECT_EQ(set.recNo(), 0);
    EXPECT_EQ(set.fieldByName(u"Code").asString(), QStringLiteral("A01"));

    OpenServerQuery(QStringLiteral("SELECT Code, Name FROM T_Item WHERE 1=0"), {}, set);
    ASSERT_TRUE(set.isActive());
    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(set.fieldNames(), QStringLiteral("Code;Name"));
}

// The new answer must not touch the set until it has arrived whole: rows, count and current
// position all survive a failed call.
TEST_F(RecordSetRoutines, OpenServerQueryFailureLeavesTheSetAsItWas)
{
    // At once, and after the first parts of a long answer have come.
    for (const QString& sql : {QStringLiteral("SELECT * FROM nowhere"),
                               QStringLiteral("SELECT * FROM T_Many ORDER BY ID SELECT * FROM nowhere")}) {
        SCOPED_TRACE(sql.toStdString());
        // The failure in the first round closes the connection, so the second round has to open it
        // again before it can fill the set.
        if (!socket()->connected())
            ReconnectServer();
        kv::DataSet set;
        openItems(set);
        // Moves off the first row, so that finding A02 afterwards proves the position was kept and
        // the set was not merely reopened.
        set.next();
        EXPECT_EQ(raisedText([&] { OpenServerQuery(sql, {}, set); }), ConnectionError);
        EXPECT_FALSE(socket()->connected()) << "its wrapper closes the connection";
        ASSERT_TRUE(set.isActive());
        EXPECT_EQ(set.recordCount(), 2);
        EXPECT_EQ(set.fieldByName(u"Code").asString(), QStringLiteral("A02"));
    }
    // The last round left the connection closed too. The long table is then read alone, to show
    // that the same answer arrives complete when no error follows it.
    ReconnectServer();
    kv::DataSet many;
    OpenServerQuery(QStringLiteral("SELECT * FROM T_Many ORDER BY ID"), {}, many);
    EXPECT_EQ(many.recordCount(), 20000);
    many.last();
    EXPECT_EQ(many.fieldByName(u"ID").asInteger(), 19999);
}

TEST_F(RecordSetRoutines, OpenServerQuerySendsTheExtraTextFourth)
{
    kv::DataSet set;
    OpenServerQuery(QStringLiteral("SELECT 1 AS A"), QStringLiteral("DROP TABLE IF EXISTS T_Work"), set);
    const auto call = loggedCalls().last();
    EXPECT_EQ(call.method, QStringLiteral("GetDataFromSrvRdt"));
    // The log keeps the double quotes around string arguments, hence the escaped quotes in the
    // expected list.
    EXPECT_EQ(call.args, (QStringList{QStringLiteral("\"SELECT 1 AS A\""), QStringLiteral("\"\""),
                                      QStringLiteral("\"\""), QStringLiteral("\"DROP TABLE IF EXISTS T_Work\"")}));
}

TEST_F(RecordSetRoutines, SeveralStatementsInOneUpdateAreOneCall)
{
    const qsizetype before = loggedCount();
    EXPECT_TRUE(CallUpDateTableSTR(QStringLiteral("UPDATE T_Item SET Name = '丁' WHERE Code = 'A01';"
                                                  " INSERT INTO T_Item VALUES ('A03', '丙');"
                                                  " DELETE FROM T_Item WHERE Code = 'A02'"),
                                   QStringLiteral("0")));
    // Counted before serverItems() runs, as its query would add a second call.
    EXPECT_EQ(loggedCount(), before + 1);
    EXPECT_EQ(serverItems(), (QStringList{QStringLiteral("A01=丁"), QStringLiteral("A03=丙")}));
}

TEST_F(RecordSetRoutines, SaveADODataSetPostsTheEditAndCommitsLocallyWhenAccepted)
{
    kv::DataSet set;
    openItems(set);
    // The edit is deliberately not posted here: the save has to do that itself, which the change
    // from Edit to Browse shows.
    set.edit();
    set.fieldByName(u"Name").setString(QStringLiteral("甲一"));
    ASSERT_EQ(set.state(), kv::DataSetState::Edit);
    EXPECT_TRUE(SaveADODataSet(set));
    EXPECT_EQ(set.state(), kv::DataSetState::Browse);
    EXPECT_FALSE(set.pendingChanges());
    EXPECT_EQ(serverItems(), (QStringList{QStringLiteral("A01=甲一"), QStringLiteral("A02=乙")}));
    const auto calls = loggedCalls();
    // Searched from the end, since the query made by serverItems() was logged after the save and
    // is now the last call.
    const auto save =
        std::find_if(calls.rbegin(), calls.rend(), [](const LoggedCall& c) { return c.method == "SaveADOData"; });
    ASSERT_NE(save, calls.rend());
    EXPECT_EQ(save->args.size(), 6);
}

TEST_F(RecordSetRoutines, RefusedSaveKeepsEveryChangePendingForTheNextSave)
{
    // Builds one batch with a delete, a change and an insert, so that a partly applied save would
    // show in the server's rows whichever of them went through.
    kv::DataSet set;
    openItems(set);
    set.locate(QStringLiteral("Code"), QStringLiteral("A02"));
    set.deleteRecord();
    set.first();
    set.edit();
    set.fieldByName(u"Name").setString(QStringLiteral("改"));
    set.post();
    set.append();
    set.fieldByName(u"Code").setString(QStringLiteral("A01")); // a duplicate key: the server refuses the batch
    set.fieldByName(u"Name").setString(QStringLiteral("重复"));
    set.post();
    const int pending = set.pendingCount();
    ASSERT_EQ(pending, 3);

    // A refusal comes back as false, unlike an unreachable server, which raises.
    EXPECT_FALSE(SaveADODataSet(set));
    EXPECT_EQ(set.pendingCount(), pending);
    EXPECT_EQ(serverItems(), (QStringList{QStringLiteral("A01=甲"), QStringLiteral("A02=乙")})) << "nothing applied";
    EXPECT_TRUE(socket()->connected()) << "a refusal is an answer";

    // Correct the new row and save again: every pending change goes.
    set.last();
    // Makes sure the cursor is on the refused new row before its key is changed; otherwise the
    // correction would hit another record.
    ASSERT_EQ(set.fieldByName(u"Name").asString(), QStringLiteral("重复"));
    set.edit();
    set.fieldByName(u"Code").setString(QStringLiteral("A03"));
    EXPECT_TRUE(SaveADODataSet(set));
    EXPECT_FALSE(set.pendingChanges());
    // All three changes are visible at once: A01 renamed, A02 gone and the new row stored under
    // its corrected key.
    EXPECT_EQ(serverItems(), (QStringList{QStringLiteral("A01=改"), QStringLiteral("A03=重复")}));
}

TEST_F(RecordSetRoutines, SaveADODataSetFailureRaisesAndClosesTheConnection)
{
    kv::DataSet set;
    openItems(set);
    set.edit();
    set.fieldByName(u"Name").setString(QStringLiteral("丙"));
    // Stopped only after the rows are loaded and the edit is begun, so the save is the first call
    // to fail.
    server.stop();
    EXPECT_EQ(raisedText([&] { SaveADODataSet(set); }), ConnectionError);
    EXPECT_FALSE(socket()->connected());
    EXPECT_TRUE(set.pendingChanges()) << "the posted edit stays pending";
}

TEST_F(RecordSetRoutines, OpenPrintTableQuotesItsValuesAndReportsEveryFailureAlike)
{
    kv::DataSet set;
    OpenPrintTable(set, QStringLiteral("T_LineMX"), QStringLiteral("D'3"));
    // The quote inside D'3 is doubled in the statement. Undoubled, the literal would end after the
    // D.
    EXPECT_EQ(lastSqlSent(), QStringLiteral("\"exec st_PrintTable 'T_LineMX','D''3'\""));
    ASSERT_TRUE(set.isActive());
    ASSERT_EQ(set.recordCount(), 1);
    EXPECT_EQ(set.fieldByName(u"SL").asInteger(), 7);

    // Two different causes, a table the server doesn't have and a network reported as down, must
    // give the same text.
    EXPECT_EQ(raisedText([&] { OpenPrintTable(set, QStringLiteral("NoSuchMX"), QStringLiteral("D1")); }),
              ConnectionError);
    setNetworkConnectedOverride(false);
    EXPECT_EQ(raisedText([&] { OpenPrintTable(set, QStringLiteral("T_LineMX"), QStringLiteral("D1")); }),
              ConnectionError);
}

TEST_F(RecordSetRoutines, OpenQueryDataFromServerReconnectsAfterAFailure)
{
    kv::DataSet set;
    // Guards the empty log, where last() must not be called.
    const QString peerBefore = loggedCalls().isEmpty() ? QString() : loggedCalls().last().peer;
    // The server has no such procedure: the call fails, the connection is closed and opened again.
    EXPECT_EQ(raisedText([&] {
                  OpenQueryDataFromServer(set, QStringLiteral("vw_x"), QStringLiteral(" and a='1'"),
                                          QStringLiteral("KIND"));
              }),
              ConnectionError);
    // Each value is quoted on its own, so the condition and a='1' travels as and a=''1'' inside
    // its literal.
    EXPECT_EQ(lastSqlSent(), QStringLiteral("\"exec st_GetQueryDataFromServer 'vw_x',' and a=''1''','KIND'\""));
    EXPECT_TRUE(socket()->connected());
    // Works without an explicit reconnect, and gives the set the two rows that must survive the
    // next failure.
    openItems(set);
    EXPECT_NE(loggedCalls().last().peer, peerBefore);

    // With the network down nothing is sent: the reconnect shows its message, the connection ends closed.
    setNetworkConnectedOverride(false);
    const qsizetype before = loggedCount();
    // The script has to be in place before the call, because the message appears while the call is
    // running.
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral("网络连接已断开,请检查网络配置！"));
    EXPECT_EQ(raisedText([&] { OpenQueryDataFromServer(set, QStringLiteral("vw_x"), {}, QStringLiteral("KIND")); }),
              ConnectionError);
    EXPECT_EQ(loggedCount(), before);
    EXPECT_FALSE(socket()->connected());
    EXPECT_EQ(set.recordCount(), 2) << "the set keeps its rows";
}

using BasalData = RecordSetRoutines;

TEST_F(BasalData, GetBasalDataReplacesTheWholeDataAndKeepsFieldsOfAnEmptyAnswer)
{
    kv::DataSet set;
    EXPECT_TRUE(GetBasalData(set, QStringLiteral("SELECT Code, Name FROM T_Item")));
    EXPECT_EQ(set.recordCount(), 2);
    // Asks for one column where the first answer had two, so the field list shows that the old
    // fields were replaced and not merged.
    EXPECT_TRUE(GetBasalData(set, QStringLiteral("SELECT Name FROM T_Item WHERE 1=0")));
    ASSERT_TRUE(set.isActive());
    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_EQ(set.fieldNames(), QStringLiteral("Name"));
    EXPECT_FALSE(set.controlsDisabled());
    EXPECT_EQ(loggedCalls().last().args.size(), 3);
}

TEST_F(BasalData, GetBasalDataRaisesWithControlsResumed)
{
    kv::DataSet set;
    GetBasalData(set, QStringLiteral("SELECT Code FROM T_Item"));
    // Differs from OpenServerQuery in two ways: the old rows are gone after a failure, and the
    // connection stays open.
    EXPECT_EQ(raisedText([&] { GetBasalData(set, QStringLiteral("SELECT * FROM nowhere")); }), ConnectionError);
    EXPECT_FALSE(set.controlsDisabled());
    EXPECT_FALSE(set.isActive()) << "cleared before the call";
    EXPECT_TRUE(socket()->connected()) << "the split wrapper leaves the connection open";
}

TEST_F(BasalData, GetBasalDataWhereSendsTheStatementWithItsBlanks)
{
    kv::DataSet set;
    EXPECT_TRUE(GetBasalDataWhere(set, QStringLiteral("*"), QStringLiteral("StorageList"), QStringLiteral("1=1")));
    EXPECT_EQ(loggedCalls().last().method, QStringLiteral("GetDataFromServer"));
    // Compared character for character, including the three blanks after "from".
    EXPECT_EQ(lastSqlSent(), QStringLiteral("\"select * from   StorageList where 1=1\""));
    EXPECT_TRUE(set.isActive());
}

TEST_F(BasalData, ClearCDSdataLeavesNoRowsAndNoFields)
{
    kv::DataSet set;
    GetBasalData(set, QStringLiteral("SELECT Code, Name FROM T_Item"));
    EXPECT_TRUE(ClearCDSdata(set));
    // An empty answer leaves the set active with its columns, whereas clearing closes it and drops
    // them.
    EXPECT_FALSE(set.isActive());
    EXPECT_EQ(set.fieldCount(), 0);
}

TEST_F(BasalData, GetBasalADOData)
{
    kv::DataSet set;
    EXPECT_TRUE(GetBasalADOData(set, QStringLiteral("T_Item"), QStringLiteral("Code DESC"), QStringLiteral("1=1"), 20));
    // The order text goes into the statement as given, so Code DESC puts A02 first. The last
    // argument, 20, does not appear in it.
    EXPECT_EQ(lastSqlSent(), QStringLiteral("\" select * from   T_Item where 1=1  order  by  Code DESC  \""));
    ASSERT_EQ(set.recordCount(), 2);
    EXPECT_EQ(set.fieldByName(u"Code").asString(), QStringLiteral("A02"));
    EXPECT_FALSE(set.controlsDisabled());

    // Unreachable server: false, the set closed, no message.
    server.stop();
    // This routine reports an unreachable server through its result, where GetBasalData raises.
    EXPECT_FALSE(GetBasalADOData(set, QStringLiteral("T_Item"), QStringLiteral("Code"), QStringLiteral("1=1"), 20));
    EXPECT_FALSE(set.isActive());
    EXPECT_FALSE(set.controlsDisabled());
}

} // namespace

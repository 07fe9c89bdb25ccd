/*
 * Starts server executables as separate processes and judges them from outside: by the answers on
 * client connections and raw sockets, the error output, the call log, the exit code and the files
 * left behind. The AppServerTest cases share one running process and one Items table, so a case
 * that changes the rows has to put them back for the others. The AppServerStart cases that run a
 * server start their own, since they look at start, refusal, restart and stop. The last two cases
 * run no server and check only the configuration files the harness writes for client programs.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "kv/appcore/Database.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteWire.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/ProgramFolder.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"

#include "AppServerTestSupport.h"

using kv::RemoteValue;
namespace wire = kv::wire;

namespace {

using appservertest::fixtureSchema;
using appservertest::t;

// Fixture around one server process for the whole suite. The pointer is static because GoogleTest
// makes a new fixture object for each test; what separates the tests is the connections they open,
// not the database, which they share.
class AppServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new kvtest::TestServer;
        kvtest::TestServerOptions o;
        o.executable = "appserver_test";
        o.schemaFolders = {fixtureSchema()};
        // Third row of Items beside those of the schema folder. Ordered by ItemID it stands at
        // index 2, expectServing() counts on it, and ConcurrentWritersAllLand starts from its Qty
        // of 1.
        o.fixtureSql = {"INSERT INTO Items VALUES ('C3', 'Hat', 1, 5);"};
        // CallLogHasOneLinePerCallWithSecretsMasked reads this log; the other tests do without it.
        o.logCalls = true;
        server->start(o);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    // Passes sql as the first and extra as the fourth of the method's four texts; the server runs
    // extra once the answer is made. A server error leaves as an exception from invoke(), so a
    // caller that expects one goes through errorOf() instead.
    kv::RecordSet query(kv::RemoteConnection& c, const QString& sql, const QString& extra = QString())
    {
        const RemoteValue v = c.invoke("GetDataFromSrvRdt", {t(sql), t(""), t(""), t(extra)});
        EXPECT_EQ(v.kind(), RemoteValue::Kind::RecordSet);
        return kv::decodeRecordSet(v.bytes());
    }

    // Gives the text of the exception the call raises and drops any answer. The call log test also
    // uses it just to make failing calls without ending the test.
    QString errorOf(kv::RemoteConnection& c, const QString& method, const kv::RemoteArgs& args)
    {
        return kvtest::raisedText([&] { c.invoke(method, args); });
    }

    // Takes a new connection, so it shows that the server still accepts clients, and counts rows,
    // so it shows that it still reaches its database. The 3 holds only while tests leave no row of
    // their own in Items.
    void expectServing()
    {
        auto c = server->connect();
        EXPECT_EQ(query(*c, "SELECT COUNT(*) AS n FROM Items").int64At(0, 0), 3);
    }

    static kvtest::TestServer* server;
};

kvtest::TestServer* AppServerTest::server = nullptr;

TEST_F(AppServerTest, NewDatabaseFromSchemaAndFixtureRowsInOrder)
{
    auto c = server->connect();
    const kv::RecordSet rs = query(*c, "SELECT ItemID, Name, Qty, Price FROM Items ORDER BY ItemID");
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.textAt(0, 1), QStringLiteral("衬衫"));
    EXPECT_EQ(rs.textAt(2, 0), "C3");
    // The answer carries more than values: a column knows the table it comes from and whether it
    // belongs to the key, here ItemID but not Name.
    EXPECT_EQ(rs.column(0).baseTable, "Items");
    EXPECT_TRUE(rs.column(0).key);
    EXPECT_FALSE(rs.column(1).key);
    EXPECT_TRUE(QFileInfo::exists(server->databasePath()));
}

TEST_F(AppServerTest, StatementWithoutRowsKeepsItsColumns)
{
    auto c = server->connect();
    // With no row to take them from, names must come from the statement itself, for the calculated
    // column Twice as well as for the stored ones.
    const kv::RecordSet rs = query(*c, "SELECT ItemID, Qty, Qty * 2 AS Twice FROM Items WHERE ItemID = 'none'");
    EXPECT_EQ(rs.rowCount(), 0);
    ASSERT_EQ(rs.columnCount(), 3);
    EXPECT_EQ(rs.column(0).name, "ItemID");
    EXPECT_EQ(rs.column(2).name, "Twice");
}

TEST_F(AppServerTest, ExtraTextRunsAfterTheAnswerAndItsFailureIsOnlyLogged)
{
    auto c = server->connect();
    // The temporary table is made in one call and read in the next, which works only because both
    // go over the same connection.
    ASSERT_TRUE(c->invoke("TestRun", {t("SELECT * INTO #work FROM Items")}).boolValue());
    const kv::RecordSet rs = query(*c, "SELECT * FROM #work", "DROP TABLE #work");
    EXPECT_EQ(rs.rowCount(), 3);
    // The three rows above show that the drop waited for the answer; this error shows that it did
    // run.
    EXPECT_TRUE(
        errorOf(*c, "GetDataFromSrvRdt", {t("SELECT * FROM #work"), t(""), t(""), t("")}).contains("no such table"));
    // A failing extra text leaves the answer whole.
    EXPECT_EQ(query(*c, "SELECT * FROM Items", "DROP TABLE nothing_here").rowCount(), 3);
    EXPECT_TRUE(c->connected());
    // The client has seen nothing of the failure, so the server's error output is the only place
    // left to find it, with the method's name and the database's text.
    const QString err = server->errorOutput();
    EXPECT_TRUE(err.contains("GetDataFromSrvRdt: the text after the answer failed") && err.contains("nothing_here"))
        << err.toStdString();
}

TEST_F(AppServerTest, EachConnectionHasItsOwnTemporaryTables)
{
    auto a = server->connect();
    auto b = server->connect();
    ASSERT_TRUE(a->invoke("TestRun", {t("SELECT ItemID INTO #mine FROM Items WHERE ItemID = 'A1'")}).boolValue());
    EXPECT_EQ(query(*a, "SELECT ItemID FROM #mine").rowCount(), 1);
    EXPECT_TRUE(errorOf(*b, "GetDataFromSrvRdt", {t("SELECT ItemID FROM #mine"), t(""), t(""), t("")})
                    .contains("no such table"));
    // The condition 1 = 0 makes the table with its columns but without rows. The count of 0 below
    // therefore tells b's table from a's table of the same name, which holds one row.
    ASSERT_TRUE(b->invoke("TestRun", {t("SELECT ItemID INTO #mine FROM Items WHERE 1 = 0")}).boolValue());
    EXPECT_EQ(query(*b, "SELECT ItemID FROM #mine").rowCount(), 0);
}

TEST_F(AppServerTest, RegisteredProceduresAnswerAndRaise)
{
    auto c = server->connect();
    // The procedure answers one row per argument. The doubled quote is SQL's way to write one
    // quote within a text, so 'b''c' must arrive as b'c.
    const kv::RecordSet rs = query(*c, "EXEC st_TestEcho 'a', 'b''c'");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.column(0).name, "arg");
    EXPECT_EQ(rs.textAt(1, 0), "b'c");
    // The same refusal reaches the client in two ways: a Boolean method turns it into false, a
    // record-set method into an error with its text. The second call also writes the procedure's
    // name in lower case, which must still find it.
    EXPECT_FALSE(c->invoke("TestRun", {t("EXEC st_TestRaise")}).boolValue());
    EXPECT_TRUE(
        errorOf(*c, "GetDataFromSrvRdt", {t("exec st_testraise"), t(""), t(""), t("")}).contains("procedure refused"));
}

TEST_F(AppServerTest, BooleanAnswers)
{
    auto c = server->connect();
    struct Case {
        const char* method;
        kv::RemoteArgs args;
        bool expected;
    } cases[] = {
        {"TestTrue", {t(""), t("")}, true},
        {"TestFalse", {t("")}, false},
        {"TestRaise", {t("x")}, false},                            // a raising Boolean method answers false
        {"TestWrongAnswer", {}, false},                            // so does one answering the wrong kind
        {"TestRun", {t("INSERT INTO nowhere VALUES (1)")}, false}, // a database error
    };
    for (const auto& k : cases) {
        RemoteValue v;
        // A failure inside a Boolean method must not come out as an exception, so a throw here is
        // itself a test failure.
        ASSERT_NO_THROW(v = c->invoke(k.method, k.args)) << k.method;
        bool ok = false;
        EXPECT_EQ(v.toBoolean(&ok), k.expected) << k.method;
        // Without this check an answer that is no Boolean at all could pass for an expected false.
        EXPECT_TRUE(ok) << k.method;
    }
    EXPECT_TRUE(c->connected());
}

TEST_F(AppServerTest, FailedBooleanMethodIsRolledBack)
{
    auto c = server->connect();
    EXPECT_FALSE(c->invoke("TestWriteRaise", {t("INSERT INTO Items VALUES ('Z9', 'gone', 1, 1)")}).boolValue());
    // Had the insert stayed, the row would show here and would also raise the count in
    // expectServing() from 3 to 4.
    EXPECT_EQ(query(*c, "SELECT * FROM Items WHERE ItemID = 'Z9'").rowCount(), 0);
    // The connection's next write is not caught in a transaction left open.
    ASSERT_TRUE(c->invoke("TestRun", {t("UPDATE Items SET Qty = Qty WHERE ItemID = 'A1'")}).boolValue());
    // SQLite lets one connection write at a time. If the first one still held a transaction open,
    // this write from a second connection could not go through.
    auto other = server->connect();
    ASSERT_TRUE(other->invoke("TestRun", {t("UPDATE Items SET Qty = Qty WHERE ItemID = 'B2'")}).boolValue());
}

// Covers calls refused before the method runs (unknown name, wrong number or kind of arguments)
// and errors raised while it runs. Method names are matched with regard to case, unlike procedure
// names: getdatafromsrvrdt is unknown.
TEST_F(AppServerTest, ErrorsNameTheMethod)
{
    auto c = server->connect();
    struct Case {
        const char* method;
        kv::RemoteArgs args;
        // The error text must begin with this. For the missing table only the method's name is
        // fixed, as the rest is the database's own wording.
        const char* error;
    } cases[] = {
        {"NoSuchMethod", {}, "Unknown method NoSuchMethod"},
        {"getdatafromsrvrdt", {t(""), t(""), t(""), t("")}, "Unknown method getdatafromsrvrdt"},
        {"GetDataFromSrvRdt", {t("SELECT 1"), t(""), t("")}, "Method GetDataFromSrvRdt takes 4 arguments, not 3"},
        {"GetDataFromSrvRdt",
         {t("SELECT 1"), t(""), t(""), t(""), t("")},
         "Method GetDataFromSrvRdt takes 4 arguments, not 5"},
        {"GetDataFromSrvRdt",
         {RemoteValue::fromInt(1), t(""), t(""), t("")},
         "Argument 1 of method GetDataFromSrvRdt must be a text"},
        {"TestFalse", {}, "Method TestFalse takes 1 arguments, not 0"},
        {"TestNumbers",
         {RemoteValue::fromInt(1), RemoteValue::fromInt(40000), RemoteValue::fromFloat(1.0f),
          RemoteValue::fromFloat(1.0f), RemoteValue::fromBytes("")},
         "Argument 2 of method TestNumbers must be a small integer"},
        {"TestNumbers",
         {RemoteValue::fromInt(1), RemoteValue::fromInt(qint16(1)), RemoteValue::fromFloat(1.0f),
          RemoteValue::fromFloat(1.0f), t("")},
         "Argument 5 of method TestNumbers must be data"},
        // Each by-reference number must arrive with its own width, whatever its value.
        {"TestNumbers",
         {RemoteValue::fromInt(qint16(1)), RemoteValue::fromInt(qint16(1)), RemoteValue::fromFloat(1.0f),
          RemoteValue::fromFloat(1.0f), RemoteValue::fromBytes("")},
         "Argument 1 of method TestNumbers must be an integer"},
        {"TestNumbers",
         {RemoteValue::fromInt(qint64(1)), RemoteValue::fromInt(qint16(1)), RemoteValue::fromFloat(1.0f),
          RemoteValue::fromFloat(1.0f), RemoteValue::fromBytes("")},
         "Argument 1 of method TestNumbers must be an integer"},
        {"TestNumbers",
         {RemoteValue::fromInt(1), RemoteValue::fromInt(1), RemoteValue::fromFloat(1.0f), RemoteValue::fromFloat(1.0f),
          RemoteValue::fromBytes("")},
         "Argument 2 of method TestNumbers must be a small integer"},
        {"TestNumbers",
         {RemoteValue::fromInt(1), RemoteValue::fromInt(qint16(1)), RemoteValue::fromFloat(1.0f),
          RemoteValue::fromFloat(1.0), RemoteValue::fromBytes("")},
         "Argument 4 of method TestNumbers must be a float"},
        {"TestNumbers",
         {RemoteValue::fromInt(1), RemoteValue::fromInt(qint16(1)), RemoteValue::fromInt(1),
          RemoteValue::fromFloat(1.0f), RemoteValue::fromBytes("")},
         "Argument 3 of method TestNumbers must be a float"},
        {"TestRaiseText", {t("x")}, "TestRaiseText: cannot answer x"},
        {"GetDataFromSrvRdt", {t("SELECT * FROM nowhere"), t(""), t(""), t("")}, "GetDataFromSrvRdt: "},
    };
    for (const auto& k : cases) {
        const QString e = errorOf(*c, k.method, k.args);
        EXPECT_TRUE(e.startsWith(QLatin1String(k.error))) << k.method << ": " << e.toStdString();
        // A refused call costs the client only that call; the cases all run over one connection,
        // so a closed one would also spoil the next.
        EXPECT_TRUE(c->connected()) << k.method;
    }
    // With the right widths the call goes through, down to -32768, the lowest 16-bit value. The
    // final 3 is the length of "abc": a record-set value is accepted where data is asked for.
    EXPECT_EQ(c->invoke("TestNumbers",
                        {RemoteValue::fromInt(-7), RemoteValue::fromInt(qint16(-32768)), RemoteValue::fromFloat(0.5f),
                         RemoteValue::fromFloat(2.0f), RemoteValue::fromRecordSet("abc")}),
              t("-7/-32768/0.5/2/3"));
}

TEST_F(AppServerTest, ConcurrentWritersAllLand)
{
    // 8 writers with 20 calls each make 160 increments. From a Qty of 1 the row must end at 161; a
    // lower figure means a lost update.
    constexpr int Writers = 8, Calls = 20;
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < Writers; ++i) {
        threads.emplace_back([&] {
            try {
                // Each thread has a connection of its own, so the writers meet in the database and
                // not on a shared socket.
                auto c = server->connect();
                for (int k = 0; k < Calls; ++k) {
                    if (!c->invoke("TestRun", {t("UPDATE Items SET Qty = Qty + 1 WHERE ItemID = 'C3'")}).boolValue())
                        ++refused;
                }
            } catch (const std::exception&) {
                // An exception that left the thread function would end the whole test program. It
                // is counted as a full set of refused calls instead, which may count some twice
                // but can't leave the total at 0.
                refused += Calls;
            }
        });
    }
    // The threads hold references to refused and to the constants of this scope, so they must be
    // joined before the total is read and before the scope ends.
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(refused, 0);
    auto c = server->connect();
    const kv::RecordSet rs = query(*c, "SELECT Qty FROM Items WHERE ItemID = 'C3'");
    EXPECT_EQ(rs.int64At(0, 0), 1 + Writers * Calls);
    // Gives the shared row its fixture value back.
    ASSERT_TRUE(c->invoke("TestRun", {t("UPDATE Items SET Qty = 1 WHERE ItemID = 'C3'")}).boolValue());
}

TEST_F(AppServerTest, CallTimeoutClosesOnlyThatConnection)
{
    auto c = server->connect();
    // The limit of 200 ms belongs to this client object alone. The call outlasts it, the client
    // drops the connection, and a new one must be served as usual.
    c->setCallTimeoutMs(200);
    EXPECT_THROW(c->invoke("TestSleep", {t("1500")}), kv::ERemoteError);
    EXPECT_FALSE(c->connected());
    expectServing();
}

// What a hostile or broken peer sends: each is answered with an error or refusal and its connection
// closed, and the server goes on serving.
TEST_F(AppServerTest, BadInputLeavesTheServerServing)
{
    // The identity the server expects. Cases that begin with it get past the greeting, so what
    // follows is judged as a frame.
    const QByteArray hello = wire::encodeHello({"{35DB2016-7704-470E-825A-A8AEA3CD759F}", "KVService.uAppCenter"});
    QByteArray malformed = wire::encodeCall("GetDataFromSrvRdt", {t("SELECT 1")});
    malformed[malformed.size() - 1] = '\xff'; // breaks the UTF-8 of the text
    QByteArray random(8192, '\0');
    // A fixed seed gives the same bytes in every run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition, and the top byte is taken because the low bits of such a
    // generator repeat after short cycles.
    quint32 seed = 99;
    for (auto& ch : random) {
        seed = seed * 1664525u + 1013904223u;
        ch = char(seed >> 24);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"malformed frame", hello + malformed},
        {"oversized frame", hello + QByteArray("\x7f\xff\xff\xff\1\4", 6)},
        {"random bytes", random},
        {"wrong identity", wire::encodeHello({"{00000000-0000-0000-0000-000000000000}", "Other.Server"})},
        {"truncated frame", hello + wire::encodeCall("GetDataFromSrvRdt", {t("SELECT 1")}).left(9)},
    };
    for (const auto& k : cases) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(server->port()));
        ASSERT_TRUE(s.waitForConnected(3000)) << k.name;
        s.write(k.bytes);
        s.waitForBytesWritten(3000);
        // Nothing is wrong with a frame that is merely incomplete, so the server may go on waiting
        // for its rest. The test closes its own side here and later asks for no answer.
        if (QLatin1String(k.name) == QLatin1String("truncated frame"))
            s.disconnectFromHost();
        QByteArray answer;
        QDeadlineTimer dl(5000);
        // Ends when the server closes the connection, or after five seconds, in which case the
        // state check below fails.
        while (!dl.hasExpired() && s.state() == QAbstractSocket::ConnectedState) {
            if (s.waitForReadyRead(100))
                answer += s.readAll();
        }
        // Bytes that came together with the close are still in the socket's buffer.
        answer += s.readAll();
        EXPECT_NE(s.state(), QAbstractSocket::ConnectedState) << k.name << ": the server kept the connection";
        if (QLatin1String(k.name) != QLatin1String("truncated frame")) {
            wire::FrameDecoder dec;
            dec.append(answer);
            std::optional<wire::Frame> last;
            // Only the last frame counts, since the greeting may have been answered with a frame
            // of its own before the error.
            while (auto f = dec.next())
                last = f;
            ASSERT_TRUE(last) << k.name;
            EXPECT_TRUE(last->kind == wire::FrameKind::Error || last->kind == wire::FrameKind::Refuse) << k.name;
        }
        // Asked after each input and not once at the end, so that a failure falls next to the
        // input that caused it.
        expectServing();
    }
    EXPECT_TRUE(server->running());
}

TEST_F(AppServerTest, WrongIdentityIsRefusedAtOpen)
{
    // Set up by hand in order to present an identity other than the server's. The refusal has to
    // come from open() itself, before any call is made.
    kv::RemoteConnection c;
    c.setAddress(server->address());
    c.setPort(server->port());
    c.setServerGuid("{0C6E2F8A-1D3B-4E5F-9A7B-8C9D0E1F2A3B}");
    c.setServerName("KVService.RDMUnknown");
    try {
        c.open();
        FAIL() << "accepted";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains("Unknown server identity")) << e.what();
    }
    EXPECT_FALSE(c.connected());
    expectServing();
}

TEST_F(AppServerTest, CallLogHasOneLinePerCallWithSecretsMasked)
{
    auto c = server->connect();
    c->invoke("TestFalse", {t("flag")});
    errorOf(*c, "GetDataFromSrvRdt",
            {t("Exec st_CheckUserLoginNew '001','e10adc3949ba59abbe56e057f20f883e','/1','0'"), t(""), t(""), t("")});
    errorOf(*c, "NoSuchMethod", {t("a")});
    const QStringList lines = server->callLog();
    // A lower bound only: the log belongs to the whole suite and may already hold the calls of
    // earlier tests.
    ASSERT_GE(lines.size(), 3);
    // A copy of the log at this point. Calls made further down are not in it, so those checks read
    // the log again.
    const QString all = lines.join('\n');
    EXPECT_FALSE(all.contains("e10adc3949ba59abbe56e057f20f883e"));
    // The user's code stays readable and only the argument after it is masked.
    EXPECT_TRUE(all.contains(R"(st_CheckUserLoginNew '001','***')"));
    EXPECT_TRUE(all.contains(R"(TestFalse("flag") -> false [)"));
    c->invoke("TestNumbers", {RemoteValue::fromInt(1), RemoteValue::fromInt(qint16(2)), RemoteValue::fromFloat(3.0f),
                              RemoteValue::fromFloat(4.0f), RemoteValue::fromBytes("xy")});
    // Binary data goes into the log as its length, here 2 for "xy", not as its content.
    EXPECT_TRUE(server->callLog().join('\n').contains(R"(TestNumbers(1, 2, 3, 4, <2 bytes>) -> "1/2/3/4/2" [)"));
    EXPECT_TRUE(all.contains(R"(NoSuchMethod("a") -> error: Unknown method NoSuchMethod [)"));
    // A failure whose text quotes the SQL keeps the digest out of the log and the server's output.
    EXPECT_FALSE(
        c->invoke("TestRun", {t("UPDATE NoSuchUsers SET PWD = 'fcea920f7412b5da7be0cf42b8c93759' WHERE ULDM = '001'")})
            .boolValue());
    const QString later = server->callLog().join('\n');
    // The client learns only false; the log adds the reason after the colon. That reason may quote
    // the statement, so it needs the same masking as the arguments.
    EXPECT_TRUE(later.contains(R"(TestRun("UPDATE NoSuchUsers SET PWD = '***' WHERE ULDM = '001'") -> false: )"))
        << later.toStdString();
    EXPECT_FALSE(later.contains("fcea920f7412b5da7be0cf42b8c93759")) << later.toStdString();
    EXPECT_FALSE(server->errorOutput().contains("fcea920f7412b5da7be0cf42b8c93759"))
        << server->errorOutput().toStdString();
    // Shows that the failure was reported there at all; otherwise the check above would also pass
    // on empty output.
    EXPECT_TRUE(server->errorOutput().contains("TestRun failed: ")) << server->errorOutput().toStdString();
}

TEST(AppServerStart, BadSchemaFailsWithTextAndLeavesNoDatabase)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("schema"));
    QFile f(dir.filePath("schema/10-bad.sql"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first statement succeeds and the second fails, so a database has been begun by then. The
    // server must name the file at fault, exit with 1 and leave no half-made database for a later
    // start to take as finished.
    f.write("CREATE TABLE a (x INT);\nCREATE TABLE a (y INT);\n");
    f.close();
    QProcess p;
    p.start(QDir(kvtest::TestServer::binFolder()).filePath("appserver"),
            {"--db", dir.filePath("x.db"), "--port", "0", "--schema", dir.filePath("schema")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.contains("10-bad.sql")) << err.toStdString();
    EXPECT_TRUE(err.contains("already exists")) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.db")));
}

// A folder of area files goes in the order of the build's area list, a folder of other files by name;
// an area folder with another file among it is refused, so no area can be missing from the list.
TEST(AppServerStart, SchemaFilesGoInTheAreasOrder)
{
    // Creates empty files, as only their names matter for the order. The path is valid as long as
    // the caller's QTemporaryDir lives, because its destructor removes the folder.
    const auto folder = [](const QTemporaryDir& dir, const QStringList& names) {
        for (const QString& name : names) {
            QFile f(dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        }
        return dir.path();
    };
    const auto names = [](const QStringList& paths) {
        QStringList out;
        for (const QString& path : paths)
            out << QFileInfo(path).fileName();
        return out;
    };
    const QTemporaryDir areas;
    // The names go in neither alphabetically nor in area order. A plain sort would put channel.sql
    // first, so the expected list can only come from the area list.
    EXPECT_EQ(names(appsrv::sqlFiles(folder(areas, {"warehouse.sql", "company.sql", "channel.sql", "stock.sql"}))),
              (QStringList{"company.sql", "stock.sql", "channel.sql", "warehouse.sql"}));
    const QTemporaryDir others;
    EXPECT_EQ(names(appsrv::sqlFiles(folder(others, {"20-rows.sql", "10-items.sql"}))),
              (QStringList{"10-items.sql", "20-rows.sql"}));
    const QTemporaryDir mixed;
    folder(mixed, {"company.sql", "98-more.sql"});
    const QString refusal = kvtest::raisedText([&] { appsrv::sqlFiles(mixed.path()); });
    EXPECT_TRUE(refusal.contains("98-more.sql")) << refusal.toStdString();
    for (const char* tree : {"server/schema", "server/demo"}) {
        const QDir dir(QDir(kvtest::TestServer::sourceFolder()).filePath(tree));
        // No file of the server's own folders may be dropped: as many must come out as lie there.
        // A stray file in an area folder would raise instead of giving a smaller number.
        EXPECT_EQ(appsrv::sqlFiles(dir.path()).size(), dir.entryList({"*.sql"}, QDir::Files).size()) << tree;
    }
}

// Two registrations of one name: the server names both and does not start.
TEST(AppServerStart, DuplicateRegistrationIsRefusedNamingBoth)
{
    // One program per kind of clash, with patterns for the two places. They match any line number,
    // so edits to those sources don't break the test.
    struct Case {
        const char* executable;
        const char* clash;
        const char* first; // a registration named by its name and place (file:line)
        const char* second;
    } cases[] = {
        // Procedure names go without regard to case: the clash names both spellings.
        {"appserver_duplicate_procedure", "Procedure ",
         R"(st_PrintTable at \S*server/app/base/RightsProcedures\.cpp:\d+)",
         R"(ST_PRINTTABLE at \S*server/app/tests/DuplicateProcedureArea\.cpp:\d+)"},
        {"appserver_duplicate_method", "Method GetLogin ", R"(at \S*server/app/base/PosMethods\.cpp:\d+)",
         R"(at \S*server/app/tests/DuplicateMethodArea\.cpp:\d+)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable);
        QTemporaryDir dir;
        QProcess p;
        p.start(QDir(kvtest::TestServer::binFolder()).filePath(c.executable),
                {"--db", dir.filePath("x.db"), "--port", "0"});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // The clash must be the first line of the error output; the general refusal is looked for
        // in the whole of it.
        const QString clash = err.section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(clash.startsWith(QLatin1String("appserver: ") + QLatin1String(c.clash))) << err.toStdString();
        EXPECT_TRUE(clash.contains(QLatin1String("is registered twice: "))) << err.toStdString();
        // Both, in whichever order the linker ran the registrations.
        EXPECT_TRUE(clash.contains(QRegularExpression(QString::fromLatin1(c.first)))) << err.toStdString();
        EXPECT_TRUE(clash.contains(QRegularExpression(QString::fromLatin1(c.second)))) << err.toStdString();
        EXPECT_TRUE(err.contains("refusing to start: a name is registered twice")) << err.toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << "never listened";
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.db")));
    }
}

// A server bound beyond the loopback address says on start what every logged-in operator may do.
TEST(AppServerStart, ANonLoopbackBindWarnsThatEveryOperatorMayRunAnySql)
{
    QTemporaryDir dir;
    QProcess p;
    // A documentation address no machine has: the warning comes, then the listen fails.
    p.start(QDir(kvtest::TestServer::binFolder()).filePath("appserver"),
            {"--db", dir.filePath("x.db"), "--port", "0", "--bind", "192.0.2.1"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(
        err.contains("--bind 192.0.2.1 is not a loopback address: every logged-in operator may run any SQL text"))
        << err.toStdString();
    EXPECT_TRUE(err.contains("the server belongs on a trusted network")) << err.toStdString();

    // The counterpart: a server started with the default options must not print the warning.
    kvtest::TestServer loopback;
    loopback.start();
    EXPECT_FALSE(loopback.errorOutput().contains("loopback")) << loopback.errorOutput().toStdString();
}

TEST(AppServerStart, ArgumentsAreChecked)
{
    // In turn: no database, no port, a port above 65535, and an address that can't be read. Each
    // must end the program with 1 instead of leaving it listening.
    const QStringList cases[] = {
        {"--port", "0"},
        {"--db", "x.db"},
        {"--db", "x.db", "--port", "70000"},
        {"--db", "x.db", "--port", "0", "--bind", "not-an-address"},
    };
    QTemporaryDir dir;
    for (const auto& args : cases) {
        QProcess p;
        // The relative x.db would otherwise be looked for, or made, in the folder the tests are
        // run from.
        p.setWorkingDirectory(dir.path());
        p.start(QDir(kvtest::TestServer::binFolder()).filePath("appserver"), args);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 1) << args.join(' ').toStdString();
    }
}

TEST(AppServerStart, ExistingDatabaseIsKeptAcrossRestarts)
{
    kvtest::TestServer s;
    kvtest::TestServerOptions o;
    o.executable = "appserver_test";
    o.schemaFolders = {fixtureSchema()};
    s.start(o);
    {
        auto c = s.connect();
        ASSERT_TRUE(c->invoke("TestRun", {t("INSERT INTO Items VALUES ('N1', 'new', 1, 1)")}).boolValue());
    }
    const QString db = s.databasePath();
    // The first server must be gone before another process takes over its database file.
    s.stop();
    EXPECT_FALSE(s.running());
    QProcess p;
    // No schema folder is passed: the second server has to work with the file as the first one
    // left it.
    p.start(QDir(kvtest::TestServer::binFolder()).filePath("appserver"), {"--db", db, "--port", "0"});
    ASSERT_TRUE(p.waitForReadyRead(30000));
    const QString line = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_TRUE(line.startsWith("appserver listening on 127.0.0.1:")) << line.toStdString();
    kv::RemoteConnection c;
    c.setAddress("127.0.0.1");
    // Port 0 lets the system choose a free port, so the real one is known only from the line the
    // server prints. It is the part after the last colon.
    c.setPort(line.trimmed().section(':', -1).toInt());
    c.setServerGuid("{35DB2016-7704-470E-825A-A8AEA3CD759F}");
    c.setServerName("KVService.uAppCenter");
    c.open();
    // This connection was opened by hand, so the login has to be made here before the query.
    kvtest::logIn(c);
    const RemoteValue v =
        c.invoke("GetDataFromSrvRdt", {t("SELECT Name FROM Items WHERE ItemID = 'N1'"), t(""), t(""), t("")});
    EXPECT_EQ(kv::decodeRecordSet(v.bytes()).rowCount(), 1);
    // The real server carries no test methods.
    try {
        c.invoke("TestFalse", {t("")});
        ADD_FAILURE() << "TestFalse answered";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains("Unknown method TestFalse"));
    }
    c.close();
    p.terminate();
    EXPECT_TRUE(p.waitForFinished(10000));
    // Asked to terminate, the server must end in order with code 0; a process killed by the signal
    // would not count as a normal exit.
    EXPECT_EQ(p.exitCode(), 0);
}

TEST(AppServerStart, ConnectionWithoutItsDatabaseIsRefusedWithText)
{
    kvtest::TestServer s;
    kvtest::TestServerOptions o;
    o.executable = "appserver_test";
    o.schemaFolders = {fixtureSchema()};
    s.start(o);
    // Removes the database together with the -wal and -shm files SQLite keeps beside it. The
    // server is already running by then, so the loss shows only when a new session opens the
    // database.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(s.databasePath() + suffix);
    try {
        s.connect();
        FAIL() << "connected without a database";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains("refused the connection: Cannot open database")) << e.what();
    }
    // The refusal concerns that one session: the server goes on running and notes it in its error
    // output.
    EXPECT_TRUE(s.running());
    EXPECT_TRUE(s.errorOutput().contains("session refused")) << s.errorOutput().toStdString();
}

TEST(AppServerStart, RealSchemaAndDemoCompany)
{
    kvtest::TestServer s;
    kvtest::TestServerOptions o;
    // No executable or schema folder is named, so this covers the harness's default server with
    // the demo option on; a failure in start() is reported as a failed assertion.
    o.demo = true;
    ASSERT_NO_THROW(s.start(o));
    auto c = s.connect();
    EXPECT_TRUE(c->connected());
}

TEST(HarnessProgramFolder, WritesDataIni)
{
    kvtest::ProgramFolder folder;
    folder.writeDataIni("127.0.0.1", 211);
    QFile f(folder.filePath("data.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The whole block is compared, so the order of the lines and their CRLF ends count too.
    EXPECT_TRUE(text.contains("[connect]\r\nserver=127.0.0.1\r\nport=211\r\n"));
    EXPECT_TRUE(text.contains("[SoftType]"));
}

TEST(HarnessProgramFolder, WritesDataDatWithTheSelectedAccountSet)
{
    kvtest::ProgramFolder folder;
    kv::AccountSet other = kvtest::ProgramFolder::selectedAccountSet("10.0.0.1", 1);
    // With this field empty the first set doesn't count as selected, so the selected index must be
    // 1, the second set. After the rewrite with a single set it is 0.
    other.ztState.clear();
    folder.writeDataDat({other, kvtest::ProgramFolder::selectedAccountSet("127.0.0.1", 4321)});
    EXPECT_EQ(kv::selectedAccountSet(kv::accountSetsOf(kv::loadDataDat(folder.filePath("Data.dat")))), 1);
    folder.writeDataDat("127.0.0.1", 5555); // replaces the file
    const auto sets = kv::accountSetsOf(kv::loadDataDat(folder.filePath("Data.dat")));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].servername, "127.0.0.1");
    EXPECT_EQ(sets[0].port, 5555);
    EXPECT_EQ(kv::selectedAccountSet(sets), 0);
}

} // namespace

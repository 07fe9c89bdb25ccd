// Record-set answers sent in parts as the statement steps: the same bytes as the whole answer, an
// error after some parts, and a client that leaves midway.
#include <stdexcept>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>

#include "kv/data/RecordSetParts.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"

#include "AppServerTestSupport.h"

using kv::RemoteValue;

namespace {

using appservertest::t;

// The server's fixture items and T_Many: 100,000 rows of about 200 bytes, many parts' worth, a column
// NULL now and then.
kvtest::TestServerOptions manyRows()
{
    kvtest::TestServerOptions o;
    o.executable = "appserver_test";
    o.schemaFolders = {QDir(kvtest::TestServer::sourceFolder()).filePath("server/app/tests/schema")};
    o.fixtureSql << QStringLiteral(
        "CREATE TABLE T_Many (ID INT NOT NULL PRIMARY KEY, Name VARCHAR(200) COLLATE KV, Qty INT, Note VARCHAR(20));"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 100000) "
        "INSERT INTO T_Many SELECT i, printf('%0180d 名称', i), i % 97, CASE WHEN i % 7 = 0 THEN NULL ELSE 'n' || i END "
        "FROM n;"
        "CREATE TABLE T_Side (n INT);");
    return o;
}

// The answer in parts, joined; *partCount: the parts before the last.
kv::RecordSet readInParts(kv::RemoteConnection& c, const QString& sql, int* partCount)
{
    kv::RecordSetParts parts;
    const RemoteValue last =
        c.invoke("GetDataFromSrvRdt", {t(sql), t(""), t(""), t("")}, [&](const QByteArray& part) { parts.add(part); });
    *partCount = parts.partCount();
    parts.add(last.bytes());
    return parts.take();
}

// busy of a full checkpoint: 1 while another connection reads an older snapshot of the database.
int checkpointBusy(sqlite3* db)
{
    sqlite3_busy_timeout(db, 0); // else the checkpoint waits for the reader
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &st, nullptr);
    const int busy = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return busy;
}

class AnswerParts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new kvtest::TestServer;
        server->start(manyRows());
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    static kvtest::TestServer* server;
};

kvtest::TestServer* AnswerParts::server = nullptr;

TEST_F(AnswerParts, PartsMakeTheStreamOfTheWholeAnswerByteForByte)
{
    struct Case {
        const char* name;
        QString sql;
        bool inParts;
    } cases[] = {
        {"wide", "SELECT * FROM T_Many ORDER BY ID", true},
        {"narrow, with NULLs", "SELECT ID, Note FROM T_Many ORDER BY ID", true},
        {"small", "SELECT * FROM Items ORDER BY ItemID", false},
        {"empty", "SELECT * FROM T_Many WHERE ID < 0", false},
    };
    auto c = server->connect();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QByteArray whole = c->invoke("GetDataFromSrvRdt", {t(k.sql), t(""), t(""), t("")}).bytes();
        int parts = 0;
        const kv::RecordSet joined = readInParts(*c, k.sql, &parts);
        EXPECT_EQ(parts > 0, k.inParts) << parts;
        EXPECT_EQ(kv::encodeRecordSet(joined), whole);
    }
}

TEST_F(AnswerParts, AnErrorAfterSomePartsFailsTheCallWithTheServersText)
{
    auto c = server->connect();
    int parts = 0;
    const QString error = kvtest::raisedText([&] {
        kv::RecordSetParts joined;
        c->invoke("GetDataFromSrvRdt", {t("SELECT * FROM T_Many SELECT * FROM nowhere"), t(""), t(""), t("")},
                  [&](const QByteArray& part) {
                      joined.add(part);
                      ++parts;
                  });
    });
    EXPECT_GT(parts, 0);
    EXPECT_TRUE(error.startsWith("GetDataFromSrvRdt: ") && error.contains("no such table")) << error.toStdString();
    // The call is over on both sides: the connection takes the next one.
    ASSERT_TRUE(c->connected());
    int more = 0;
    EXPECT_EQ(readInParts(*c, "SELECT COUNT(*) AS n FROM T_Many", &more).int64At(0, 0), 100000);
}

TEST_F(AnswerParts, TheAnswerLimitCountsEveryPart)
{
    auto c = server->connect();
    c->setMaxFrameBytes(3 << 20); // each part fits, the answer does not
    int parts = 0;
    const QString error = kvtest::raisedText([&] { readInParts(*c, "SELECT * FROM T_Many ORDER BY ID", &parts); });
    EXPECT_TRUE(error.contains("Oversized frame")) << error.toStdString();
    EXPECT_FALSE(c->connected());
    auto other = server->connect();
    EXPECT_EQ(readInParts(*other, "SELECT COUNT(*) AS n FROM Items", &parts).int64At(0, 0), 2);
}

TEST_F(AnswerParts, AClientThatLeavesMidwayFreesTheServersStatement)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(server->databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    int busyDuringTheCall = -1;
    {
        auto c = server->connect();
        const QString error = kvtest::raisedText([&] {
            c->invoke("GetDataFromSrvRdt", {t("SELECT * FROM T_Many ORDER BY ID"), t(""), t(""), t("")},
                      [&](const QByteArray&) {
                          // A change the server's statement cannot see, behind its snapshot.
                          sqlite3_busy_timeout(db, 5'000);
                          EXPECT_EQ(sqlite3_exec(db, "INSERT INTO T_Side VALUES (1)", nullptr, nullptr, nullptr),
                                    SQLITE_OK);
                          busyDuringTheCall = checkpointBusy(db);
                          throw std::runtime_error("enough");
                      });
        });
        EXPECT_TRUE(error.contains("enough")) << error.toStdString();
        EXPECT_FALSE(c->connected());
    }
    EXPECT_EQ(busyDuringTheCall, 1) << "the statement was not reading while the parts came";
    EXPECT_TRUE(kvtest::waitUntil([&] { return checkpointBusy(db) == 0; }, 10'000));
    // The server notices the client gone either while stepping (the call is stopped) or, when the
    // statement has already run to its end, while the parts go out.
    EXPECT_TRUE(kvtest::waitUntil(
        [&] {
            const QString out = server->errorOutput();
            return out.contains("the client left; the call was stopped")
                   || out.contains("the peer closed the connection before taking all that was sent");
        },
        10'000))
        << server->errorOutput().toStdString();
    sqlite3_close(db);
    auto other = server->connect();
    int parts = 0;
    EXPECT_EQ(readInParts(*other, "SELECT COUNT(*) AS n FROM Items", &parts).int64At(0, 0), 2);
}

} // namespace

// Calls the server stops: at its call limit, when their client leaves, at SIGTERM; and what it
// refuses at open.
#include <atomic>
#include <csignal>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"

#include "AppServerTestSupport.h"

using kv::RemoteValue;

namespace {

using appservertest::fixture;
using appservertest::t;

// Rows without end in practice: the fixture's two items joined with themselves forty times over.
QString runaway()
{
    QStringList from;
    for (int i = 0; i < 40; ++i)
        from << QStringLiteral("Items i%1").arg(i);
    return QStringLiteral("SELECT COUNT(*) AS n FROM ") + from.join(QStringLiteral(", "));
}

RemoteValue query(kv::RemoteConnection& c, const QString& sql)
{
    return c.invoke("GetDataFromSrvRdt", {t(sql), t(""), t(""), t("")});
}

TEST(CallStop, RunawayStatementEndsAtTheCallLimitAndTheConnectionGoesOn)
{
    kvtest::TestServer server;
    server.start(fixture({"--call-limit", "0.5"}));
    auto c = server.connect();
    QElapsedTimer timer;
    timer.start();
    const QString error = kvtest::raisedText([&] { query(*c, runaway()); });
    EXPECT_TRUE(error.contains("ran past the server's limit of 0.5 s and was stopped")) << error.toStdString();
    EXPECT_LT(timer.elapsed(), 10'000);
    // Only that call: the next one on the connection runs.
    EXPECT_EQ(kv::decodeRecordSet(query(*c, "SELECT COUNT(*) AS n FROM Items").bytes()).int64At(0, 0), 2);
    // A Boolean method answers false, as for any failure, and its text's changes are rolled back.
    const auto qty = [&] {
        return kv::decodeRecordSet(query(*c, "SELECT SUM(Qty) AS n FROM Items").bytes()).int64At(0, 0);
    };
    const qint64 before = qty();
    EXPECT_FALSE(c->invoke("TestRun", {t("UPDATE Items SET Qty = Qty + 1 " + runaway())}).boolValue());
    EXPECT_EQ(qty(), before);
}

TEST(CallStop, CallLimitOptionIsChecked)
{
    for (const char* value : {"-1", "soon", "1e12"}) {
        SCOPED_TRACE(value);
        QProcess p;
        p.start(QDir(kvtest::TestServer::binFolder()).filePath("appserver"),
                {"--db", QDir::temp().filePath("kv-never-made.db"), "--port", "0", "--call-limit", value});
        ASSERT_TRUE(p.waitForFinished(30'000));
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("invalid call limit"));
    }
}

TEST(CallStop, StatementOfADepartedClientIsStopped)
{
    kvtest::TestServer server;
    server.start(fixture());
    {
        auto c = server.connect();
        // The client gives up and closes its connection while the server still runs the statement.
        c->setCallTimeoutMs(300);
        EXPECT_THROW(query(*c, runaway()), kv::ERemoteError);
    }
    EXPECT_TRUE(kvtest::waitUntil(
        [&] { return server.errorOutput().contains("the client left; the call was stopped"); }, 10'000))
        << server.errorOutput().toStdString();
    auto other = server.connect();
    EXPECT_EQ(kv::decodeRecordSet(query(*other, "SELECT COUNT(*) AS n FROM Items").bytes()).int64At(0, 0), 2);
}

// SIGTERM stops the running statements: the server is gone within 5 s, with what was committed
// before and without the stopped call's changes.
TEST(CallStop, SigtermDuringARunawayWriteEndsTheServerKeepingWhatWasCommitted)
{
    kvtest::TestServer server;
    server.start(fixture());
    {
        auto c = server.connect();
        ASSERT_TRUE(c->invoke("TestRun", {t("INSERT INTO Items VALUES ('K1', 'kept', 1, 1)")}).boolValue());
    }
    std::atomic<bool> answered{false};
    std::atomic<bool> connected{false};
    QString answer;
    std::thread client([&] {
        try {
            auto c = server.connect();
            connected = true;
            answer = c->invoke("TestRun", {t("UPDATE Items SET Qty = 99 " + runaway())}).boolValue()
                         ? QStringLiteral("true")
                         : QStringLiteral("false");
        } catch (const std::exception& e) {
            answer = QString::fromUtf8(e.what());
        }
        answered = true;
    });
    // A failed assertion returns early: the stopped server ends the call before the join.
    const kvtest::StopAndJoin ending(server, client);
    // The update holds the write lock while the join runs. The lock is looked for only once the
    // client is connected: the first call's session can still hold it for a moment under load.
    const bool started = kvtest::waitUntil([&] { return connected && server.writeLocked(); }, 20'000);
    EXPECT_TRUE(started);
    qint64 stopMs = 0;
    ASSERT_TRUE(server.terminate(5'000, &stopMs)) << "SIGTERM did not end the server within 5 s";
    EXPECT_LT(stopMs, 5'000);
    EXPECT_EQ(server.exitCode(), 0) << server.errorOutput().toStdString();
    client.join();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(answer == "false" || answer.contains("server")) << answer.toStdString();
    EXPECT_TRUE(server.errorOutput().contains("the server is stopping; the call was stopped"))
        << server.errorOutput().toStdString();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(server.databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*), SUM(Qty = 99) FROM Items", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 3); // the committed row is there
    EXPECT_EQ(sqlite3_column_int(st, 1), 0); // the stopped update is not
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A stop that lands after the commit leaves the answer true; one that lands before it rolls the
// write back and answers false: the answer tells what is in the database.
TEST(CallStop, TheAnswerToAWriteTellsWhetherItIsInTheDatabase)
{
    struct Case {
        const char* method;
        bool answer;
    };
    for (const Case& k : {Case{"TestRunThenStop", true}, Case{"TestStopThenRun", false}}) {
        SCOPED_TRACE(k.method);
        kvtest::TestServer server;
        server.start(fixture());
        RemoteValue answer;
        {
            auto c = server.connect();
            answer = c->invoke(k.method, {t("INSERT INTO Items VALUES ('K1', 'new', 7777, 1)")});
        }
        qint64 stopMs = 0;
        server.terminate(5'000, &stopMs);
        EXPECT_FALSE(server.running());
        ASSERT_EQ(answer.kind(), RemoteValue::Kind::Bool);
        EXPECT_EQ(answer.boolValue(), k.answer) << server.errorOutput().toStdString();

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(server.databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM Items WHERE Qty = 7777", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), k.answer ? 1 : 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
}

// SIGTERM while 20 clients write: every write answered true is in the database, every write answered
// false is not.
TEST(CallStop, SigtermDuringTwentyWritersKeepsExactlyTheWritesAnsweredTrue)
{
    kvtest::TestServer server;
    server.start(fixture());
    constexpr int Writers = 20;
    std::atomic<int> answered{0};
    std::vector<std::vector<std::pair<QString, bool>>> answers(Writers);
    std::vector<std::thread> writers;
    for (int w = 0; w < Writers; ++w)
        writers.emplace_back([&, w] {
            std::unique_ptr<kv::RemoteConnection> c;
            kvtest::raisedText([&] { c = server.connect(); });
            for (int i = 0; c && i < 5'000; ++i) {
                const QString id = QStringLiteral("s%1-%2").arg(w).arg(i);
                try {
                    const bool ok =
                        c->invoke("TestRun", {t(QStringLiteral("INSERT INTO Items VALUES ('%1', 'x', 5, 1)").arg(id))})
                            .boolValue();
                    answers[std::size_t(w)].emplace_back(id, ok);
                    ++answered;
                } catch (const std::exception&) {
                    break; // the server is gone: no answer
                }
            }
        });
    EXPECT_TRUE(kvtest::waitUntil([&] { return answered >= 200; }, 20'000));
    qint64 stopMs = 0;
    EXPECT_TRUE(server.terminate(5'000, &stopMs));
    server.stop();
    for (std::thread& w : writers)
        w.join();

    std::set<QString> stored;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(server.databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT CAST(ItemID AS BLOB) FROM Items WHERE Qty = 5", -1, &st, nullptr),
              SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW)
        stored.insert(
            QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    int yes = 0;
    for (const auto& mine : answers)
        for (const auto& [id, ok] : mine) {
            EXPECT_EQ(stored.count(id), ok ? 1U : 0U) << id.toStdString() << " answered " << ok;
            yes += ok ? 1 : 0;
        }
    EXPECT_GE(yes, 200);
}

// A database another program holds locked: the login, with which the connection opens the database,
// is refused with SQLite's reason before the client's own connect timeout (10 s) could end it.
TEST(CallStop, LockedDatabaseAtOpenIsRefusedWithTheReason)
{
    kvtest::TestServer server;
    server.start(fixture());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(server.databasePath().toUtf8().constData(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE Items SET Qty = Qty",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    QElapsedTimer timer;
    timer.start();
    const QString error = kvtest::raisedText([&] { server.connect(); });
    EXPECT_TRUE(error.contains("GetDataFromSrvRdt") && error.contains("database is locked")) << error.toStdString();
    EXPECT_LT(timer.elapsed(), 9'000);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    auto c = server.connect();
    EXPECT_TRUE(c->connected());
}

TEST(CallStop, ReadOnlyDatabaseFileRefusesToStart)
{
    // Root writes a write-protected file: as root the server runs as nobody.
    const QString runuser = QStringLiteral("/usr/sbin/runuser");
    const bool root = ::geteuid() == 0;
    if (root && !QFile::exists(runuser))
        GTEST_SKIP() << "root writes a write-protected file, and there is no runuser";
    kvtest::TestServer server;
    server.start(fixture());
    const QString path = server.databasePath();
    server.stop();
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readable));
    ASSERT_TRUE(QFile::setPermissions(server.folder(), readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther
                                                           | QFile::WriteOwner));
    const QString exe = QDir(kvtest::TestServer::binFolder()).filePath("appserver");
    QStringList args{"--db", path, "--port", "0"};
    QProcess p;
    if (root)
        p.start(runuser, QStringList{"-u", "nobody", "--", exe} + args);
    else
        p.start(exe, args);
    ASSERT_TRUE(p.waitForFinished(30'000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.contains("is read-only; the server must be able to write it")) << err.toStdString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

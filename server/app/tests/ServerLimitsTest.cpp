#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"

using kv::RemoteValue;

namespace {

// What a well-behaved client may wait for an answer while the server is full; more in the
// sanitizer folders, whose every thread runs several times slower.
#ifdef KV_SANITIZED
constexpr qint64 AnswerMs = 500;
#else
constexpr qint64 AnswerMs = 100;
#endif

qint64 answerMs(kv::RemoteConnection& c)
{
    const auto start = std::chrono::steady_clock::now();
    const RemoteValue v =
        c.invoke("GetDataFromSrvRdt", {RemoteValue::fromText("SELECT 1 AS n"), RemoteValue::fromText(""),
                                       RemoteValue::fromText(""), RemoteValue::fromText("")});
    EXPECT_EQ(kv::decodeRecordSet(v.bytes()).int64At(0, 0), 1);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// 600 idle connections against the default maximum of 512: the 513th and every later one is refused
// with the reason, and a client already in is answered promptly throughout.
TEST(ServerLimits, ConnectionsOverTheMaximumAreRefusedWhileOthersAreAnswered)
{
    kvtest::TestServer server;
    server.start();
    auto client = server.connect();
    std::vector<std::unique_ptr<kv::RemoteConnection>> idle;
    qint64 slowest = 0;
    int refused = 0;
    for (int i = 2; i <= 600; ++i) {
        std::unique_ptr<kv::RemoteConnection> c;
        const std::string error = kvtest::raisedText([&] { c = server.connect(); }).toStdString();
        if (i <= 512) {
            ASSERT_TRUE(c) << i << ": " << error;
            idle.push_back(std::move(c));
        } else {
            ASSERT_FALSE(c) << i;
            EXPECT_NE(error.find("Too many connections"), std::string::npos) << i << ": " << error;
            ++refused;
        }
        slowest = std::max(slowest, answerMs(*client));
    }
    EXPECT_EQ(refused, 88);
    EXPECT_LE(slowest, AnswerMs);
    // A place given up is taken again.
    idle.pop_back();
    std::unique_ptr<kv::RemoteConnection> again;
    ASSERT_TRUE(kvtest::waitUntil([&] {
        kvtest::raisedText([&] { again = server.connect(); });
        return again != nullptr;
    }));
    EXPECT_LE(answerMs(*again), AnswerMs);
}

// The limits are server options.
TEST(ServerLimits, IdleSessionIsClosedAtTheConfiguredTime)
{
    kvtest::TestServer server;
    kvtest::TestServerOptions o;
    o.arguments = {"--idle-timeout", "0.3", "--max-connections", "2"};
    server.start(o);
    auto idle = server.connect();
    auto other = server.connect();
    EXPECT_NE(kvtest::raisedText([&] { server.connect(); }).indexOf("at most 2"), -1);
    // Closed at its idle time; its place is free again.
    std::unique_ptr<kv::RemoteConnection> third;
    ASSERT_TRUE(kvtest::waitUntil([&] {
        kvtest::raisedText([&] { third = server.connect(); });
        return third != nullptr;
    }));
    EXPECT_THROW(answerMs(*idle), kv::ERemoteError);
    EXPECT_TRUE(server.errorOutput().contains("idle for")) << server.errorOutput().toStdString();
}

// Under a process limit the connection for which no thread can be started is refused with the
// reason, and the clients already in are served on. The limit counts the threads of the server's
// user, so the server runs as nobody (root is not held to it).
TEST(ServerLimits, ConnectionWithoutAThreadIsRefusedUnderAProcessLimit)
{
    if (::geteuid() != 0 || !QFile::exists(QStringLiteral("/usr/bin/setpriv"))
        || !QFile::exists(QStringLiteral("/usr/bin/prlimit")))
        GTEST_SKIP() << "needs root and setpriv to run the server as nobody under a process limit";
    kvtest::TestServer server;
    kvtest::TestServerOptions o;
    o.launcher = {"/usr/bin/prlimit", "--nproc=24", "/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup",
                  "--clear-groups",   "--"};
    server.start(o);
    auto client = server.connect();
    std::vector<std::unique_ptr<kv::RemoteConnection>> held;
    QString refusal;
    for (int i = 0; i < 40 && refusal.isEmpty(); ++i) {
        std::unique_ptr<kv::RemoteConnection> c;
        const QString error = kvtest::raisedText([&] { c = server.connect(); });
        if (c)
            held.push_back(std::move(c));
        else
            refusal = error;
        EXPECT_LE(answerMs(*client), AnswerMs) << i;
    }
    ASSERT_FALSE(refusal.isEmpty()) << "no connection was refused under the limit";
    EXPECT_TRUE(refusal.contains("The server cannot take the connection now")) << refusal.toStdString();
    EXPECT_TRUE(server.running());
    EXPECT_LE(answerMs(*client), AnswerMs);
    // Threads given back make room again.
    held.clear();
    std::unique_ptr<kv::RemoteConnection> again;
    ASSERT_TRUE(kvtest::waitUntil([&] {
        kvtest::raisedText([&] { again = server.connect(); });
        return again != nullptr;
    }));
    EXPECT_LE(answerMs(*again), AnswerMs);
}

// The WAL file grows with a burst of writes and is emptied once the server is quiet, while the
// client that wrote stays connected.
TEST(ServerLimits, WalFileIsEmptiedWhenTheServerIsQuiet)
{
    kvtest::TestServer server;
    kvtest::TestServerOptions o;
    o.executable = "appserver_test";
    o.schemaFolders = {QDir(kvtest::TestServer::sourceFolder()).filePath("server/app/tests/schema")};
    server.start(o);
    auto c = server.connect();
    const QString big(1'000'000, QLatin1Char('x'));
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(c->invoke("TestRun", {RemoteValue::fromText(
                                             QStringLiteral("INSERT INTO Bulk VALUES ('W%1', '%2')").arg(i).arg(big))})
                        .boolValue());
    const QFileInfo wal(server.databasePath() + "-wal");
    EXPECT_TRUE(kvtest::waitUntil(
        [&] {
            QFileInfo now(wal);
            now.refresh();
            return now.exists() && now.size() == 0;
        },
        5'000))
        << QFileInfo(wal.filePath()).size();
    EXPECT_EQ(kvtest::queryRows(*c, "SELECT COUNT(*) AS n FROM Bulk WHERE BulkID LIKE 'W%'"), QStringList{"8"});
}

// Under the usual soft limit of 1,024 descriptors the server fits its connection count to them and
// says so: every connection up to it is served, the one past it is refused with the reason.
TEST(ServerLimits, ConnectionCountFitsTheDescriptors)
{
    kvtest::TestServer server;
    kvtest::TestServerOptions o;
    o.launcher = {"prlimit", "--nofile=1024"};
    server.start(o);
    ASSERT_TRUE(kvtest::waitUntil([&] { return server.errorOutput().contains("--max-connections 512 lowered to"); }))
        << server.errorOutput().toStdString();
    const QString said = server.errorOutput();
    const qsizetype at = said.indexOf("lowered to ") + 11;
    const int fitted = said.mid(at, said.indexOf(':', at) - at).toInt();
    EXPECT_GT(fitted, 200);
    EXPECT_LT(fitted, 340);
    std::vector<std::unique_ptr<kv::RemoteConnection>> open;
    for (int i = 0; i < fitted; ++i) {
        std::unique_ptr<kv::RemoteConnection> c;
        const std::string error = kvtest::raisedText([&] { c = server.connect(); }).toStdString();
        ASSERT_TRUE(c) << i << ": " << error;
        open.push_back(std::move(c));
    }
    std::unique_ptr<kv::RemoteConnection> over;
    const std::string error = kvtest::raisedText([&] { over = server.connect(); }).toStdString();
    EXPECT_FALSE(over);
    EXPECT_NE(error.find("Too many connections"), std::string::npos) << error;
    EXPECT_EQ(kvtest::queryRows(*open.front(), "SELECT 1 AS n"), QStringList{"1"});
    EXPECT_EQ(kvtest::queryRows(*open.back(), "SELECT 2 AS n"), QStringList{"2"});
}

// Under a memory limit the connections past what the server can take are refused, each at once.
TEST(ServerLimits, RefusalUnderMemoryPressureIsAnsweredAtOnce)
{
#ifdef KV_SANITIZED
    GTEST_SKIP() << "the sanitizers' allocators reserve more address space than the limit";
#endif
    kvtest::TestServer server;
    kvtest::TestServerOptions o;
    o.launcher = {"prlimit", "--as=1200000000"};
    server.start(o);
    auto client = server.connect();
    std::vector<std::unique_ptr<kv::RemoteConnection>> held;
    std::vector<qint64> refusalMs;
    QStringList refusals;
    for (int i = 0; i < 400 && refusalMs.size() < 5; ++i) {
        std::unique_ptr<kv::RemoteConnection> c;
        const auto start = std::chrono::steady_clock::now();
        const QString error = kvtest::raisedText([&] { c = server.connect(); });
        const qint64 ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (c) {
            held.push_back(std::move(c));
        } else {
            refusalMs.push_back(ms);
            refusals << error;
        }
    }
    ASSERT_FALSE(refusalMs.empty()) << held.size() << " connections taken";
    for (std::size_t i = 0; i < refusalMs.size(); ++i)
        EXPECT_LT(refusalMs[i], 300) << refusals.at(qsizetype(i)).toStdString();
    EXPECT_TRUE(server.running());
    EXPECT_LE(answerMs(*client), AnswerMs);
}

// Peers that have not logged in, against the real server: they cost a logged-in client nothing.
#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTcpSocket>

#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteWire.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"

using kv::RemoteValue;
namespace wire = kv::wire;

namespace {

#ifdef KV_SANITIZED
constexpr qint64 BigCallMs = 30'000;
#else
constexpr qint64 BigCallMs = 10'000;
#endif

kvtest::TestServerOptions fixture()
{
    kvtest::TestServerOptions o;
    o.executable = "appserver_test";
    o.schemaFolders = {QDir(kvtest::TestServer::sourceFolder()).filePath("server/app/tests/schema")};
    return o;
}

// The accepted identity's hello, then the start of a call of several MiB that never comes whole.
QByteArray helloAndBigCallBegun()
{
    const QByteArray call = wire::encodeCall(QStringLiteral("TestNumbers"),
                                             {RemoteValue::fromInt(qint32(0)), RemoteValue::fromInt(qint16(0)),
                                              RemoteValue::fromFloat(0.0f), RemoteValue::fromFloat(0.0f),
                                              RemoteValue::fromBytes(QByteArray(3'500'000, 'p'))});
    return wire::encodeHello(
               {QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"), QStringLiteral("KVService.uAppCenter")})
           + call.left(1024);
}

} // namespace

// 300 peers that present the identity and begin a call of 3.5 MiB without logging in: most are
// refused at once, the others' frames are refused as too large for a peer before its login. A
// logged-in client's 100 MiB call is answered meanwhile, and a new client still gets in.
TEST(PreLogin, PeersThatHaveNotLoggedInLeaveTheLoggedInClientsSlotAndItsBigCall)
{
    kvtest::TestServer server;
    server.start(fixture());
    auto client = server.connect();
    const QByteArray flood = helloAndBigCallBegun();
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int i = 0; i < 300; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, quint16(server.port()));
        ASSERT_TRUE(s->waitForConnected(3000)) << i;
        s->write(flood);
        s->waitForBytesWritten(1000);
        peers.push_back(std::move(s));
    }
    QElapsedTimer timer;
    timer.start();
    const RemoteValue answer = client->invoke(
        "TestNumbers", {RemoteValue::fromInt(qint32(1)), RemoteValue::fromInt(qint16(2)), RemoteValue::fromFloat(3.0f),
                        RemoteValue::fromFloat(4.0f), RemoteValue::fromBytes(QByteArray(100 * 1024 * 1024, 'c'))});
    EXPECT_EQ(answer.text(), QStringLiteral("1/2/3/4/104857600"));
    EXPECT_LT(timer.elapsed(), BigCallMs);
    const QString log = server.errorOutput();
    EXPECT_TRUE(log.contains("Too many connections that have not logged in")) << log.left(2000).toStdString();
    EXPECT_TRUE(log.contains("Oversized frame")) << log.left(2000).toStdString();
    // A new client gets in once the refused peers are gone (they close within a second).
    std::unique_ptr<kv::RemoteConnection> another;
    EXPECT_TRUE(kvtest::waitUntil(
        [&] {
            another.reset();
            kvtest::raisedText([&] { another = server.connect(); });
            return another != nullptr;
        },
        10'000));
    peers.clear();
}

// A login-named text of 400 KB from a peer that has not logged in is refused at once, without being
// read as SQL; any other call before the login answers "not logged in", an unknown method too.
TEST(PreLogin, ALongLoginNamedTextIsRefusedAtOnce)
{
    kvtest::TestServer server;
    server.start(fixture());
    {
        auto bare = server.connectBare();
        EXPECT_EQ(kvtest::raisedText([&] { bare->invoke("NoSuchMethod", {RemoteValue::fromText("x")}); }),
                  "not logged in");
        EXPECT_EQ(kvtest::raisedText([&] {
                      bare->invoke("TestTrue", {RemoteValue::fromText("x"), RemoteValue::fromText("y")});
                  }),
                  "not logged in");
    }
    auto bare = server.connectBare();
    const QString text = QStringLiteral("exec st_CheckUserLoginNew '%1','x','/1','0'").arg(QString(400'000, 'a'));
    QElapsedTimer timer;
    timer.start();
    const QString error = kvtest::raisedText([&] {
        bare->invoke("GetDataFromSrvRdt", {RemoteValue::fromText(text), RemoteValue::fromText(""),
                                           RemoteValue::fromText(""), RemoteValue::fromText("")});
    });
    EXPECT_TRUE(error.contains("Oversized frame")) << error.toStdString();
    EXPECT_LT(timer.elapsed(), 3'000);
    auto c = server.connect();
    EXPECT_EQ(kvtest::queryRows(*c, "SELECT 1 AS n"), QStringList{"1"});
}

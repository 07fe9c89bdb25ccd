// Peers that have not logged in, against the real server: they cost a logged-in client nothing.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTcpSocket>

#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteWire.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"

#include "AppServerTestSupport.h"

using kv::RemoteValue;
namespace wire = kv::wire;

namespace {

using appservertest::fixture;

#ifdef KV_SANITIZED
constexpr qint64 BigCallMs = 30'000;
#else
constexpr qint64 BigCallMs = 10'000;
#endif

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

// A peer from its own loopback address that never logs in until told to stop: it reconnects each
// time it is cut, and with wrongLoginMs > 0 it sends a wrong login of the demo operator that often.
void hostilePeer(quint16 port, const QString& address, int wrongLoginMs, const std::atomic<bool>& stop)
{
    const QByteArray hello = wire::encodeHello(
        {QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"), QStringLiteral("KVService.uAppCenter")});
    const auto text = [](const QString& t) { return RemoteValue::fromText(t); };
    const QByteArray wrong = wire::encodeCall(
        QStringLiteral("GetDataFromSrvRdt"),
        {text(QStringLiteral("exec st_CheckUserLoginNew 'ADMIN','00000000000000000000000000000000','/1','0'")),
         text({}), text({}), text({})});
    QElapsedTimer bound;
    bound.start();
    while (!stop && bound.elapsed() < 60'000) {
        QTcpSocket s;
        s.setProxy(QNetworkProxy::NoProxy); // no look-up of the system's proxies for the bind
        if (!s.bind(QHostAddress(address), 0)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        s.connectToHost(QHostAddress::LocalHost, port);
        if (!s.waitForConnected(3000))
            continue;
        s.write(hello);
        QElapsedTimer sinceLogin;
        sinceLogin.start();
        while (!stop && s.state() == QAbstractSocket::ConnectedState) {
            if (wrongLoginMs > 0 && sinceLogin.elapsed() >= wrongLoginMs) {
                s.write(wrong);
                sinceLogin.restart();
            }
            s.waitForReadyRead(50);
            s.readAll();
        }
    }
}

// Clients logging in at once from one address. The sanitizer folders' logins take several times
// longer, and those from one address get in 4 at a time: fewer there, so that they still come within
// the server's admission wait.
#ifdef KV_SANITIZED
constexpr int BurstClients = 64;
#else
constexpr int BurstClients = 200;
#endif

// The slowest of BurstClients clients logging in at once, each on its own thread; failures are counted.
qint64 slowestOfBurstLogins(const kvtest::TestServer& server, int* failed)
{
    std::vector<std::string> failures(BurstClients);
    std::vector<qint64> took(BurstClients, 0);
    std::vector<std::thread> clients;
    for (int i = 0; i < BurstClients; ++i)
        clients.emplace_back([&, i] {
            QElapsedTimer t;
            t.start();
            std::unique_ptr<kv::RemoteConnection> c;
            failures[size_t(i)] = kvtest::raisedText([&] { c = server.connect(); }).toStdString();
            took[size_t(i)] = t.elapsed();
        });
    for (std::thread& t : clients)
        t.join();
    *failed = int(std::count_if(failures.begin(), failures.end(), [](const std::string& f) { return !f.empty(); }));
    for (const std::string& f : failures)
        if (!f.empty()) {
            ADD_FAILURE() << f;
            break;
        }
    return *std::max_element(took.begin(), took.end());
}

} // namespace

// 64 peers from 64 loopback addresses hold the places of connections not logged in (64, an eighth
// of the 512), each variant in turn: reconnecting each time they are cut, and sending a wrong login
// every 0.8 s (which once gave a peer the login time again). 200 clients logging in at once
// (BurstClients) all get in, none refused, within 5 s (or, on a machine too busy for that alone, as
// fast as without the peers).
TEST(PreLogin, HostilePeersFromManyAddressesKeepNoClientOut)
{
    const kvtest::TestServerOptions o;
#ifndef KV_SANITIZED
    // The same logins without the peers, for the timing check (off in the sanitizer folders).
    qint64 alone = 0;
    {
        kvtest::TestServer server;
        server.start(o);
        int failed = 0;
        alone = slowestOfBurstLogins(server, &failed);
        EXPECT_EQ(failed, 0);
    }
#endif
    for (const int wrongLoginMs : {0, 800}) {
        SCOPED_TRACE(wrongLoginMs);
        kvtest::TestServer server;
        server.start(o);
        std::atomic<bool> stop{false};
        std::vector<std::thread> hostile;
        for (int i = 2; i < 66; ++i)
            hostile.emplace_back(hostilePeer, quint16(server.port()), QStringLiteral("127.0.0.%1").arg(i), wrongLoginMs,
                                 std::cref(stop));
        // The pool is full, and its peers past the 2 s a place is kept for, before the clients come.
        std::this_thread::sleep_for(std::chrono::milliseconds(2'500));
        int failed = 0;
        [[maybe_unused]] const qint64 slowest = slowestOfBurstLogins(server, &failed);
        stop = true;
        for (std::thread& t : hostile)
            t.join();
        EXPECT_EQ(failed, 0);
#ifndef KV_SANITIZED
        EXPECT_LT(slowest, std::max<qint64>(5'000, alone * 3 / 2)) << "without the peers: " << alone;
#endif
    }
}

// 300 peers that present the identity and begin a call of 3.5 MiB without logging in: they wait
// for a place among those not logged in, and their frames are refused as too large for a peer before
// its login. A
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

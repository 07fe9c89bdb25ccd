// The main window's idle disconnect and reconnect against a reference server with the demo company:
// the tick on an injected clock, the probe thread, the reconnect, the network override and closing.
// The main window is never shown, so no painting threads run beside the probe.
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHostAddress>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/os/Idle.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/shelltest/CacheFixture.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"

namespace {

const QString Disconnected = QStringLiteral("当前系统已经与服务器断开...");
const QString Trying = QStringLiteral("系统正在尝试连接服务器,请稍后...");
const QString NetworkDown = QStringLiteral("网络连接已断开,请检查网络配置！...");
constexpr int ConnectTimeoutMs = 1000; // Config.ini of the client folder

// Keyboard input as the application delivers it.
void input()
{
    QObject target;
    QEvent key(QEvent::KeyPress);
    QCoreApplication::sendEvent(&target, &key);
}

bool isLogin(const kvtest::LoggedCall& call)
{
    return call.method == QLatin1String("GetDataFromSrvRdt")
           && call.args.value(0).contains(QLatin1String("st_CheckUserLoginNew"));
}

class IdleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        options.logCalls = true;
        server.start(options);
        folder = std::make_unique<kvtest::ClientFolder>(server.address(), server.port());
        folder->writeFile(QStringLiteral("Config.ini"),
                          QStringLiteral("[Remote]\r\nConnectTimeout=%1\r\n").arg(ConnectTimeoutMs / 1000).toLatin1());
        kvshelltest::OperatorCache().write(*folder);
        kvtest::createDMServer();
        ASSERT_TRUE(socket() && socket()->connected());
        main = std::make_unique<Tmain>();
    }

    void TearDown() override
    {
        main.reset();
        kvtest::freeDMServer();
        setNetworkConnectedOverride(std::nullopt);
        setIdleTick(0);
        input();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static kv::RemoteConnection* socket() { return dataModuleSocket(); }

    QString panel3() const
    {
        return main->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))
            ->findChild<QLabel*>(QStringLiteral("Panel3"))
            ->text();
    }

    // The last input was seconds ago on the tick counter (and the moment since). The clock is set
    // from the input's own tick, so time passing while the input is taken never shortens it.
    static void idleFor(quint32 seconds)
    {
        setIdleTick(1'000'000);
        input();
        // Idle time first, then the tick: the clock moving between the two reads can only place the
        // input later than it was, never earlier, so the idle time set is never short.
        const quint32 idle = GetIdleMilliseconds();
        const quint32 lastInput = kv::idleTick() - idle;
        setIdleTick(lastInput + seconds * 1000);
    }

    // Input now, then one tick.
    void typeAndTick()
    {
        input();
        main->Timer1Timer();
    }

    // Closes the data module's connection as five idle minutes do.
    void disconnectForIdleness()
    {
        idleFor(300);
        main->Timer1Timer();
        ASSERT_FALSE(socket()->connected());
    }

    // A call other than the login on the data module's connection; raises what it raises.
    static int countOperators()
    {
        kv::DataSet qry(QStringLiteral("Qry"));
        OpenServerQuery(QStringLiteral("select count(*) as N from UserList"), QString(), qry);
        return qry.fieldByName(u"N").asInteger();
    }

    kvtest::TestServer server;
    std::unique_ptr<kvtest::ClientFolder> folder;
    std::unique_ptr<Tmain> main;
};

// The server stopped and a listener on its port that takes connections and never answers: a probe
// waits there for its connect timeout.
class SilentServer {
public:
    explicit SilentServer(int port)
    {
        listening = listener.listen(QHostAddress::LocalHost, quint16(port));
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = listener.nextPendingConnection()) {
                s->setParent(&listener);
                ++connections;
            }
        });
    }
    QTcpServer listener;
    bool listening = false;
    int connections = 0;
};

TEST_F(IdleTest, TimerRunsFromCreationAndStopsAtClose)
{
    EXPECT_EQ(main->findChild<QTimer*>(QStringLiteral("Timer1")), main->Timer1);
    EXPECT_TRUE(main->Timer1->isActive());
    EXPECT_EQ(main->Timer1->interval(), 1000);

    // The timer itself ticks: the idle seconds, then the disconnect.
    // The injected clock runs on while the test waits for the tick.
    idleFor(42);
    const QRegularExpression idleText(QStringLiteral("^当前系统已经空闲   (\\d+)   秒  $"));
    ASSERT_TRUE(kvtest::waitUntil(
        [&] {
            const QRegularExpressionMatch m = idleText.match(panel3());
            return m.hasMatch() && m.captured(1).toInt() >= 42 && m.captured(1).toInt() < 52;
        },
        3000))
        << panel3().toStdString();
    idleFor(300);
    ASSERT_TRUE(kvtest::waitUntil([&] { return panel3() == Disconnected; }, 3000)) << panel3().toStdString();
    EXPECT_FALSE(socket()->connected());
    EXPECT_TRUE(main->Timer1->isActive()) << "on again after its handler";

    main->close();
    EXPECT_FALSE(main->Timer1->isActive());
    main->Timer1Timer();
    EXPECT_FALSE(main->Timer1->isActive()) << "a tick during the close does not switch it on again";
}

TEST_F(IdleTest, ThreeHundredIdleSecondsCloseTheConnection)
{
    struct Case {
        quint32 seconds;
        const char* panel;
        bool connected;
    };
    const Case cases[] = {
        {1, "当前系统已经空闲   1   秒  ", true},
        {299, "当前系统已经空闲   299   秒  ", true},
        {300, "当前系统已经与服务器断开...", false},
        {301, "当前系统已经与服务器断开...", false}, // closed already: the same texts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        idleFor(c.seconds);
        main->Timer1Timer();
        EXPECT_EQ(panel3(), QString::fromUtf8(c.panel));
        EXPECT_EQ(socket()->connected(), c.connected);
        EXPECT_FALSE(main->probeRunning());
    }
    EXPECT_THROW(countOperators(), std::exception) << "no server calls while disconnected";
}

// The operator returns: the probe on a connection of its own, which logs in first; its message
// reopens the data module's connection, which logs in again, and server calls work.
TEST_F(IdleTest, InputAfterTheDisconnectReconnectsThroughTheProbe)
{
    const int operators =
        kvtest::query(*server.connect(), QStringLiteral("select count(*) from UserList")).textAt(0, 0).toInt();
    disconnectForIdleness();
    const qsizetype before = kvtest::loggedCalls(server).size();
    const QString oldPeer = kvtest::loggedCalls(server).last().peer;

    typeAndTick();
    EXPECT_EQ(panel3(), Trying);
    ASSERT_TRUE(kvtest::waitUntil([] { return socket()->connected(); })) << "the message reconnects";
    EXPECT_FALSE(main->probeRunning());
    EXPECT_EQ(countOperators(), operators);

    const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(server).mid(before);
    QStringList peers;
    for (const kvtest::LoggedCall& call : calls) {
        if (!peers.contains(call.peer))
            peers << call.peer;
    }
    ASSERT_EQ(peers.size(), 2) << "the probe's connection and the reopened one";
    for (const QString& peer : peers) {
        SCOPED_TRACE(peer.toStdString());
        EXPECT_NE(peer, oldPeer);
        QList<kvtest::LoggedCall> onPeer;
        for (const kvtest::LoggedCall& call : calls) {
            if (call.peer == peer)
                onPeer << call;
        }
        ASSERT_FALSE(onPeer.isEmpty());
        EXPECT_TRUE(isLogin(onPeer.first())) << "the login before anything else";
        EXPECT_TRUE(onPeer.first().args.value(0).contains(QLatin1String("'ADMIN','***'")));
    }
    // The probe only logs in; the reopened connection then runs the call as the operator.
    EXPECT_EQ(calls.first().peer, peers[0]);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.peer == peers[0]; }), 1);
    EXPECT_EQ(calls.last().peer, peers[1]);
    EXPECT_FALSE(isLogin(calls.last()));
    EXPECT_EQ(calls.last().operatorCode, QStringLiteral("ADMIN"));

    // Input with the connection open: nothing more.
    const qsizetype after = kvtest::loggedCalls(server).size();
    typeAndTick();
    EXPECT_FALSE(main->probeRunning());
    EXPECT_EQ(panel3(), QStringLiteral("当前系统已经空闲   0   秒  "));
    EXPECT_EQ(kvtest::loggedCalls(server).size(), after);
}

TEST_F(IdleTest, InputWithTheNetworkDownClosesTheConnectionEveryTick)
{
    setNetworkConnectedOverride(false);
    for (int tick = 0; tick < 2; ++tick) { // open, then already closed
        SCOPED_TRACE(tick);
        typeAndTick();
        EXPECT_FALSE(socket()->connected());
        EXPECT_EQ(panel3(), NetworkDown);
        EXPECT_FALSE(main->probeRunning()) << "no probe without a network";
    }
    // The network back: the next input reconnects.
    setNetworkConnectedOverride(std::nullopt);
    typeAndTick();
    EXPECT_EQ(panel3(), Trying);
    EXPECT_TRUE(kvtest::waitUntil([] { return socket()->connected(); }));
}

TEST_F(IdleTest, AProbeThatCannotStartShowsTheFailure)
{
    disconnectForIdleness();
    kvtest::freeDMServer();
    typeAndTick();
    EXPECT_EQ(panel3(), QStringLiteral("尝试连接失败,请检查网络连接!..."));
    EXPECT_FALSE(main->probeRunning());
    EXPECT_TRUE(main->Timer1->isActive());
}

// The server down while the operator keeps typing: probes run back to back, never two at a time,
// and the status keeps saying that it tries.
TEST_F(IdleTest, ServerDownWhileTypingProbesNeverOverlap)
{
    disconnectForIdleness();
    const int port = server.port();
    server.stop();
    SilentServer silent(port);
    ASSERT_TRUE(silent.listening);

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2 * ConnectTimeoutMs + 700) {
        typeAndTick();
        EXPECT_EQ(panel3(), Trying);
        EXPECT_TRUE(main->probeRunning());
        kvtest::waitUntil([] { return false; }, 50);
    }
    EXPECT_GE(silent.connections, 2) << "a new probe after each one ended";
    EXPECT_LE(silent.connections, 3) << "one probe at a time, each waiting its connect timeout";
    EXPECT_FALSE(socket()->connected());
}

// Closing the main window while a probe waits on a server that does not answer: the close waits at
// most the probe's connect timeout.
TEST_F(IdleTest, ClosingWhileAProbeRunsDoesNotHang)
{
    disconnectForIdleness();
    const int port = server.port();
    server.stop();
    SilentServer silent(port);
    ASSERT_TRUE(silent.listening);
    typeAndTick();
    ASSERT_TRUE(main->probeRunning());

    QElapsedTimer clock;
    clock.start();
    main->close();
    EXPECT_LT(clock.elapsed(), ConnectTimeoutMs + 1500);
    EXPECT_FALSE(main->probeRunning());
    EXPECT_EQ(kv::dataModule(), nullptr);
    kvtest::waitUntil([] { return false; }, 100);
}

// A probe whose message is still queued when the window closes: the message finds the data module
// gone and is ignored (no box, no new data module, no connection).
TEST_F(IdleTest, ALateMessageToAClosingWindowIsIgnored)
{
    disconnectForIdleness();
    const qsizetype before = kvtest::loggedCalls(server).size();
    typeAndTick();
    // Wait without handling events, so the probe's message stays queued.
    for (int i = 0; i < 500 && main->probeRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(main->probeRunning());
    const QList<kvtest::LoggedCall> probe = kvtest::loggedCalls(server).mid(before);
    ASSERT_EQ(probe.size(), 1);
    EXPECT_TRUE(isLogin(probe.first())) << "the probe reached the server and posted its message";

    main->close();
    EXPECT_EQ(kv::dataModule(), nullptr);
    QCoreApplication::sendPostedEvents();
    kvtest::waitUntil([] { return false; }, 100);
    EXPECT_EQ(kv::dataModule(), nullptr);
    EXPECT_EQ(kvtest::loggedCalls(server).size(), before + 1) << "nothing reconnected";
}

} // namespace

/*
 * Covers the two signals of connection health, the time without input and the state of the
 * network, and the reconnect that depends on the second. The idle tests steer a tick counter and
 * send simulated input to a line edit. The network tests set an override or replace the list of
 * interfaces. The reconnect tests run a client against the fixture's server and compare the peers
 * in its log. The tick, the override and the interface source are process-wide, so a test that
 * sets one puts it back before it ends.
 */
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/RemoteCall.h"
#include "kv/os/Idle.h"
#include "kv/os/Network.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtltest/DialogScript.h"

#include "RemoteFixture.h"

namespace {

class ConnectionHealthIdle : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit.show();
        // The input goes to this window, so it has to be on screen first. A fatal failure in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    }
    // The last input was stamped on the test's counter. Once the counter changes, that stamp has
    // nothing in common with the new readings, so one more key press replaces it.
    void TearDown() override
    {
        setIdleTick(0);
        QTest::keyClick(&edit, Qt::Key_Escape); // a fresh input stamp on the new counter
    }

    QLineEdit edit;
};

TEST_F(ConnectionHealthIdle, InputResetsIdleTimeWhichThenGrows)
{
    struct Case {
        const char* what;
        std::function<void(QWidget*)> input;
    };
    const Case cases[] = {
        {"key press", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }},
        {"mouse click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }},
        {"mouse move", [](QWidget* w) { QTest::mouseMove(w, QPoint(3, 3)); }},
    };
    // Time passes on the tick counter, not on the wall clock.
    setIdleTick(1000);
    // Shift types no character but is still a key event, so the last input lies just after tick
    // 1000 when the first case measures.
    QTest::keyClick(&edit, Qt::Key_Shift);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The extra 100 ms absorb the time between setting the counter and the input: a stamp at
        // 1030 read at 1400 gives 370, still at least 300.
        setIdleTick(1000 + 300 + 100);
        EXPECT_GE(GetIdleMilliseconds(), 300u) << "no input for 300 ms";
        // Takes the counter back before the input. Otherwise the input would be stamped near 1400,
        // and the later reading at 1350 would lie before it.
        setIdleTick(1000);
        c.input(&edit);
        EXPECT_LT(GetIdleMilliseconds(), 100u) << "right after the input";
        setIdleTick(1000 + 250 + 100);
        const quint32 idle = GetIdleMilliseconds();
        EXPECT_GE(idle, 250u);
        EXPECT_LT(idle, 2000u);
    }
}

TEST_F(ConnectionHealthIdle, FiveMinutesWithoutInputCountAsMoreThan300000)
{
    setIdleTick(1000);
    QTest::keyClick(&edit, Qt::Key_B);
    // Five minutes (and the moment the key press took) pass on the tick counter without input.
    setIdleTick(1000 + 300'000 + 100);
    const quint32 idle = GetIdleMilliseconds();
    // Read at 301'100 against a stamp just above 1000, the idle time is close to 300'100. The
    // upper bound leaves about two seconds for a slow run.
    EXPECT_GE(idle, 300'000u);
    EXPECT_LT(idle, 302'000u);
}

TEST_F(ConnectionHealthIdle, StaysRightAcrossAWrapOfTheTickCounter)
{
    setIdleTick(std::numeric_limits<quint32>::max() - 100);
    QTest::keyClick(&edit, Qt::Key_C);
    // The sum is unsigned and wraps to 399, while the key press was stamped near 4'294'967'195.
    // Only a difference taken modulo 2^32 gives the true 500 ms; the lower bound of 400 allows for
    // a late stamp.
    setIdleTick(std::numeric_limits<quint32>::max() - 100 + 500); // 500 ms later: the counter has wrapped
    const quint32 idle = GetIdleMilliseconds();
    EXPECT_GE(idle, 400u);
    EXPECT_LT(idle, 3000u) << "a wrapped counter must not give a huge idle time";
}

TEST(ConnectionHealthNetwork, OverrideDecidesUntilCleared)
{
    setNetworkConnectedOverride(false);
    EXPECT_FALSE(IsNetworkConnected());
    setNetworkConnectedOverride(true);
    EXPECT_TRUE(IsNetworkConnected());
    // After clearing, the machine's own state decides. It differs from one machine to the next, so
    // it is not checked here.
    setNetworkConnectedOverride(std::nullopt);
}

// One idle clock and one network state per process: the framework's seams set the os layer's.
TEST(ConnectionHealthNetwork, SeamsActOnTheProcessWideCopy)
{
    setNetworkConnectedOverride(false);
    EXPECT_EQ(kv::networkOverride(), std::optional<bool>(false));
    setNetworkConnectedOverride(std::nullopt);
    EXPECT_EQ(kv::networkOverride(), std::nullopt);
    setIdleTick(5'000'000);
    // Read before the reset, which would replace the value under test. The counter runs on from
    // the value set, hence a range of ten seconds instead of equality.
    const quint32 tick = kv::idleTick();
    setIdleTick(0);
    EXPECT_GE(tick, 5'000'000u);
    EXPECT_LT(tick, 5'010'000u);
}

} // namespace

namespace {

class ConnectionHealthReconnect : public RemoteFixture {
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        startClient();
    }
    // The peer tells one connection from another: two calls over the same connection show the same
    // text. The test for an empty log is needed because last() requires an element.
    QString lastPeer() const { return loggedCalls().isEmpty() ? QString() : loggedCalls().last().peer; }
    void call() { callServerBoolean(CallFailure::Guarded, QStringLiteral("TestTrue"), {t(""), t("")}); }
    static kv::RemoteValue t(const QString& s) { return kv::RemoteValue::fromText(s); }
};

TEST_F(ConnectionHealthReconnect, OpenConnectionIsClosedAndOpenedAnew)
{
    call();
    const QString before = lastPeer();
    ReconnectServer();
    EXPECT_TRUE(socket()->connected());
    call();
    EXPECT_NE(lastPeer(), before) << "a new connection to the server";
}

TEST_F(ConnectionHealthReconnect, NetworkDownShowsOneBoxAndLeavesTheConnection)
{
    // The open round has to come first, because nothing in the loop reopens the connection. The
    // second round closes it, and the reconnect after the loop opens it again once the override is
    // gone.
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        if (!open)
            socket()->close();
        setNetworkConnectedOverride(false);
        kv::DialogScript script;
        script.answer(kv::mrOk, QStringLiteral("网络连接已断开,请检查网络配置！"));
        // An empty text means that nothing was raised: the box is the whole report.
        EXPECT_EQ(raisedText([] { ReconnectServer(); }), QString());
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown().first().messageKind, kv::MessageKind::Error);
        EXPECT_EQ(socket()->connected(), open);
        setNetworkConnectedOverride(std::nullopt);
    }
    ReconnectServer();
    EXPECT_TRUE(socket()->connected());
}

// A server on this machine needs the network too: the interfaces the system reports decide.
TEST_F(ConnectionHealthReconnect, TheNetworkStateDecidesAlsoForAServerOnThisMachine)
{
    ASSERT_TRUE(isLoopbackServerAddress());
    using Flags = QNetworkInterface::InterfaceFlags;
    const Flags loopback =
        Flags(QNetworkInterface::IsUp) | QNetworkInterface::IsRunning | QNetworkInterface::IsLoopBack;
    const Flags lanUp = Flags(QNetworkInterface::IsUp) | QNetworkInterface::IsRunning;
    struct Case {
        const char* what;
        QList<Flags> interfaces;
        bool connected;
    };
    // An interface counts when it is up, running and not loopback. The LAN without a link is up
    // but not running, so it gives false.
    const Case cases[] = {
        {"no interface", {}, false},
        {"loopback only", {loopback}, false},
        {"a LAN without a link", {loopback, Flags(QNetworkInterface::IsUp)}, false},
        {"a LAN up", {loopback, lanUp}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kv::setNetworkInterfacesSource([&c] { return c.interfaces; });
        EXPECT_EQ(IsNetworkConnected(), c.connected);
        if (!c.connected) {
            kv::DialogScript script;
            script.answer(kv::mrOk, QStringLiteral("网络连接已断开,请检查网络配置！"));
            EXPECT_EQ(raisedText([] { ReconnectServer(); }), QString());
            EXPECT_EQ(script.shown().size(), 1);
        }
    }
    // The last source refers to a local case, so it is replaced before the cases go out of scope.
    kv::setNetworkInterfacesSource({});
    EXPECT_TRUE(socket()->connected()) << "the connection was never touched";
}

TEST_F(ConnectionHealthReconnect, StoppedServerRaisesAndEndsClosed)
{
    server.stop();
    EXPECT_EQ(raisedText([] { ReconnectServer(); }), QStringLiteral("远程服务器连接错误！"));
    EXPECT_FALSE(socket()->connected());
}

// The data module's login goes with every reconnect: after the server restarted, the reconnect
// logs in again and the next call runs.
TEST_F(ConnectionHealthReconnect, AfterAServerRestartTheReconnectLogsInAgain)
{
    ASSERT_EQ(kv::dataModule()->operatorCode(), QStringLiteral("ADMIN"));
    call();
    server.restart();
    // This call still uses the connection that the restart broke. A guarded call does not
    // reconnect by itself, so it fails and the explicit reconnect has to follow.
    EXPECT_EQ(raisedText([this] { call(); }), QStringLiteral("远程服务器连接错误！"));
    ReconnectServer();
    ASSERT_TRUE(socket()->connected());
    EXPECT_EQ(raisedText([this] { call(); }), QString());
    const auto calls = kvtest::loggedCalls(server);
    ASSERT_GE(calls.size(), 2);
    // The newest entry is the call and the one before it the login. The size check above keeps
    // this index from falling below zero.
    const kvtest::LoggedCall& login = calls[calls.size() - 2];
    EXPECT_EQ(login.method, QStringLiteral("GetDataFromSrvRdt"));
    EXPECT_TRUE(login.args.value(0).contains(QLatin1String("st_CheckUserLoginNew 'ADMIN','***'")))
        << login.args.value(0).toStdString();
    EXPECT_EQ(calls.last().peer, login.peer) << "the login and the call on one new connection";
    EXPECT_EQ(calls.last().operatorCode, QStringLiteral("ADMIN"));
}

TEST_F(ConnectionHealthReconnect, WithoutAHeldLoginTheReconnectPresentsNone)
{
    kv::dataModule()->clearOperatorLogin();
    ReconnectServer();
    ASSERT_TRUE(socket()->connected());
    EXPECT_EQ(raisedText([] {
                  // Calls the connection directly, since the wrapper layer would replace the
                  // server's own text with its connection error.
                  socket()->invoke(QStringLiteral("TestTrue"), {t(""), t("")});
              }),
              QStringLiteral("not logged in"));
    EXPECT_TRUE(socket()->connected()) << "the server keeps the connection";
}

TEST_F(ConnectionHealthReconnect, ALoginTheServerRefusesEndsClosed)
{
    // A refused login ends like a stopped server, with the same text and a closed connection, so
    // no connection without a login is left behind.
    kv::dataModule()->setOperatorLogin(QStringLiteral("ADMIN"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(raisedText([] { ReconnectServer(); }), QStringLiteral("远程服务器连接错误！"));
    EXPECT_FALSE(socket()->connected());
}

// A connection of its own (a worker's) presents the data module's login before its first call.
TEST_F(ConnectionHealthReconnect, AConnectionOfItsOwnPresentsTheLogin)
{
    std::unique_ptr<kv::RemoteConnection> own = server.connectBare();
    PresentOperatorLogin(*own);
    EXPECT_TRUE(own->invoke(QStringLiteral("TestTrue"), {t(""), t("")}).boolValue());
    // The login is read from the data module when it is presented. The change therefore affects
    // the second connection and not the first, which has already presented its own.
    kv::dataModule()->setOperatorLogin(QStringLiteral("U404"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    std::unique_ptr<kv::RemoteConnection> refused = server.connectBare();
    EXPECT_FALSE(raisedText([&] { PresentOperatorLogin(*refused); }).isEmpty());
}

} // namespace

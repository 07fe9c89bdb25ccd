/*
 * Runs a RemoteServer and its clients against each other over loopback sockets and checks calls,
 * errors, time limits and resource limits. The fixture starts a server whose sessions answer a few
 * test methods; tests reach it through a RemoteConnection, or through raw sockets to send broken
 * or partial frames. A few tests put a stand-alone socket server before the client instead. Time
 * limits are either real and short, or long and measured on a clock the test moves, mostly
 * followed by settle() so the server's threads have seen the step. Clients are made after
 * listen(), whose port they copy.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteServer.h"
#include "kv/remote/RemoteWire.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/Wait.h"

using kv::RemoteArgs;
using kv::RemoteValue;
namespace wire = kv::wire;

namespace {

// The one identity the fixture's server accepts; client() and RawPeer present it unless a test
// gives another.
const QString Guid = QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}");
const QString ProgId = QStringLiteral("KVService.uAppCenter");

// Echo answers its first argument; Fail raises; Sleep waits its argument in milliseconds (counted in
// sleepsStarted as it begins); Big answers that many bytes; Count answers the number of arguments;
// Parts sends its first argument's number of answer parts of its second's bytes each (part i all
// letter 'a' + i % 26), stops at the first the server refuses, and answers how many went (also
// kept in partsSent).
std::atomic<int> sleepsStarted{0};
// Stays at the value a test gave it until a Parts call has ended, so a test that sets -1 first can
// wait for a value of 0 or more.
std::atomic<int> partsSent{-1};

// Runs on the server's side of the socket, away from the thread of the test, so what it shares
// with the tests is atomic. An exception thrown from call() reaches the client as an error answer
// and leaves the connection open.
class TestSession : public kv::RemoteSession {
public:
    RemoteValue call(const QString& method, const RemoteArgs& args) override
    {
        if (method == "Echo")
            return args.empty() ? RemoteValue::null() : args.front();
        if (method == "Fail")
            throw kv::Exception(QStringLiteral("Fail refused: 不行"));
        if (method == "Sleep") {
            ++sleepsStarted;
            // Holds up the thread that serves this connection for the whole time, which is what
            // the timeout and shutdown tests need from it.
            std::this_thread::sleep_for(std::chrono::milliseconds(args.at(0).intValue()));
            return RemoteValue::fromBool(true);
        }
        if (method == "Big")
            return RemoteValue::fromBytes(QByteArray(int(args.at(0).intValue()), 'b'));
        // Answers a 64-bit integer, so a test must compare with a qint64: the width is part of a
        // value.
        if (method == "Count")
            return RemoteValue::fromInt(qint64(args.size()));
        if (method == "SetRefs" || method == "SetRefsFail") {
            // Sets each argument position its first argument lists ("2,1"): "set <n>" for text, 32-bit n*10 otherwise.
            for (const QString& at : args.at(0).text().split(u',', Qt::SkipEmptyParts)) {
                const int i = at.toInt();
                // Odd positions get text and even ones a number: "2,1" sets position 2 to the
                // 32-bit 20 first and then position 1 to "set 1". The list may be out of order on
                // purpose, and an empty one sets nothing because empty pieces are skipped.
                setReturnedArg(i, i % 2 ? RemoteValue::fromText(QStringLiteral("set %1").arg(i))
                                        : RemoteValue::fromInt(qint32(i * 10)));
            }
            // Raised only after the positions are set, so a test can see that a failed call brings
            // none of them back.
            if (method == "SetRefsFail")
                throw kv::Exception(QStringLiteral("SetRefsFail refused"));
            return RemoteValue::fromBool(true);
        }
        if (method == "Parts") {
            int sent = 0;
            // The part is sent inside the condition, so sent grows only for a part that was taken,
            // and a refusal ends the loop with sent at the number that went. With 3 parts asked
            // and none refused, the parts are letters a, b and c, and sent ends at 3.
            while (sent < args.at(0).intValue()
                   && sendAnswerPart(QByteArray(int(args.at(1).intValue()), char('a' + sent % 26))))
                ++sent;
            // Stored after the loop and not during it, so the value also tells that the call is
            // over.
            partsSent = sent;
            return RemoteValue::fromInt(sent);
        }
        throw kv::Exception(QStringLiteral("Unknown method %1").arg(method));
    }
};

// A clock the test moves. It notes how often and when each server thread read it, so a test can
// wait until every thread still going round has read it twice more: once may be the end of a
// round that began before the test's last step, the second is in a round after it.
struct TestClock {
    using Real = std::chrono::steady_clock;
    struct Reads {
        int count = 0;
        Real::time_point last;
    };
    // Atomic because the test adds to it while server threads read it.
    std::atomic<qint64> ms{0};
    std::mutex mutex;
    // Guarded by mutex; a thread gets its entry the first time it reads the clock.
    std::map<std::thread::id, Reads> reads;

    // The function keeps a pointer to this object, so the clock must live as long as the server
    // that was given it.
    std::function<qint64()> fn()
    {
        return [this] {
            {
                // Locked only for the note; the time itself is read after the lock is released.
                std::lock_guard lock(mutex);
                Reads& r = reads[std::this_thread::get_id()];
                ++r.count;
                r.last = Real::now();
            }
            return ms.load();
        };
    }
    // Blocks until the server's threads have had the chance to act on the last step. It returns
    // after 3 seconds at the latest and does not tell whether it gave up, so the tests check the
    // outcome themselves.
    void settle()
    {
        // The counts at the start, copied under the lock, which is then released so that the
        // threads can go on reading the clock.
        std::map<std::thread::id, int> before;
        {
            std::lock_guard lock(mutex);
            for (const auto& [id, r] : reads)
                before[id] = r.count;
        }
        kvtest::waitUntil(
            [&] {
                std::lock_guard lock(mutex);
                for (const auto& [id, r] : reads) {
                    const auto it = before.find(id);
                    // A thread first seen after the copy counts from zero and needs two reads as
                    // well. With 7 reads before and 8 now, since is 1 and the wait goes on; at 9
                    // it is enough.
                    const int since = r.count - (it == before.end() ? 0 : it->second);
                    // A thread silent for a while has ended.
                    if (since < 2 && Real::now() - r.last < std::chrono::milliseconds(1000))
                        return false;
                }
                return true;
            },
            3000);
    }
};

// A raw peer with an accepted identity, to send frames in pieces.
struct RawPeer {
    // Driven by the blocking wait calls alone, so it needs no event loop.
    QTcpSocket s;
    // Keeps the bytes of a frame not yet whole from one nextFrame() to the next.
    wire::FrameDecoder dec;

    // Connects and completes the hello, so what is written next is judged as a call. The ASSERTs
    // leave only this method, not the test that called it; a caller that must stop on failure
    // wraps it in ASSERT_NO_FATAL_FAILURE.
    void open(quint16 port)
    {
        s.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(s.waitForConnected(3000));
        write(wire::encodeHello({Guid, ProgId}));
        const auto f = nextFrame(3000);
        ASSERT_TRUE(f.has_value());
        ASSERT_EQ(f->kind, wire::FrameKind::Accept);
    }
    void write(const QByteArray& bytes)
    {
        s.write(bytes);
        s.waitForBytesWritten(3000);
    }
    // Gives the next whole frame, or nothing once the time is up or the peer has gone. Frames
    // already decoded come out first, so several that arrive together are handed over one for each
    // call.
    std::optional<wire::Frame> nextFrame(int ms)
    {
        const QDeadlineTimer dl(ms);
        while (true) {
            if (auto f = dec.next())
                return f;
            if (dl.hasExpired())
                return std::nullopt;
            // Waits in slices of at most 50 ms and ends early only when nothing came, the
            // connection is gone and no bytes are left to read; otherwise the last frame before a
            // close would be lost.
            if (!s.waitForReadyRead(int(std::min<qint64>(dl.remainingTime(), 50)))
                && s.state() != QAbstractSocket::ConnectedState && s.bytesAvailable() == 0)
                return dec.next();
            dec.append(s.readAll());
        }
    }
    // The error message of the fatal error frame the server sent, or what came instead.
    std::string fatalError(int ms = 3000)
    {
        const auto f = nextFrame(ms);
        if (!f)
            return "(nothing)";
        if (f->kind != wire::FrameKind::Error)
            return "(" + wire::frameKindName(f->kind).toStdString() + ")";
        const wire::Error e = wire::decodeError(f->payload);
        // A prefix marks an error that is not fatal. The parentheses here and above keep what came
        // instead apart from a real message, so a failed comparison shows what happened.
        return (e.fatal ? "" : "(not fatal) ") + e.message.toStdString();
    }
};

class RemoteConnectionTest : public ::testing::Test {
protected:
    // The limits are small so that tests in real time end quickly: 2 s for the hello, 500 ms for a
    // stalled frame and 1 MiB for a frame. Tests that need others set them again.
    void SetUp() override
    {
        // The factory gives a new session each time it is called, and sessions share nothing but
        // the two counters above.
        server = std::make_unique<kv::RemoteServer>([](const QString&) { return std::make_unique<TestSession>(); });
        server->setAcceptedIdentities({{Guid, ProgId}});
        server->setLogger([this](const QString& line) {
            // Lines come from the server's threads, so both this and a test that reads the log
            // must hold logMutex.
            std::lock_guard lock(logMutex);
            log << line;
        });
        server->setHelloTimeoutMs(2000);
        server->setStallTimeoutMs(500);
        server->setMaxFrameBytes(1 << 20);
        // Port 0 lets the system choose a free one, so test programs running side by side do not
        // collide. Each later listen() may get another port.
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0)) << server->errorString().toStdString();
        ASSERT_NE(server->serverPort(), 0);
    }

    // Gives a client that is set up but not open. It copies the server's port now, so after a
    // close() and listen() of the server a new client is needed.
    std::unique_ptr<kv::RemoteConnection> client(const QString& guid = Guid, const QString& progId = ProgId)
    {
        auto c = std::make_unique<kv::RemoteConnection>();
        c->setAddress("127.0.0.1");
        c->setPort(server->serverPort());
        c->setServerGuid(guid);
        c->setServerName(progId);
        c->setConnectTimeoutMs(5000);
        c->setCallTimeoutMs(10000);
        return c;
    }

    // The server still answers a well-behaved client.
    void expectServing()
    {
        // The client lives only for this check and its connection ends with it; a test that counts
        // connections afterwards has to wait until the server has noticed.
        auto c = client();
        ASSERT_NO_THROW(c->open());
        EXPECT_EQ(c->invoke("Echo", {RemoteValue::fromText("still here")}), RemoteValue::fromText("still here"));
    }

    // Sends raw bytes and collects what the server answers until it closes the connection.
    QList<wire::Frame> rawExchange(const QByteArray& bytes, bool* closed)
    {
        // For input that may end the connection before any hello is accepted, which
        // RawPeer::open() could not get past.
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, server->serverPort());
        EXPECT_TRUE(s.waitForConnected(3000));
        s.write(bytes);
        s.waitForBytesWritten(3000);
        wire::FrameDecoder dec;
        QList<wire::Frame> frames;
        // Longer than the 2 s hello time and the 500 ms stall time of SetUp, so the server's own
        // limit ends the exchange first. If the deadline passes instead, closed stays false.
        QDeadlineTimer dl(5000);
        *closed = false;
        while (!dl.hasExpired()) {
            if (!s.waitForReadyRead(int(dl.remainingTime())) && s.state() != QAbstractSocket::ConnectedState) {
                *closed = true;
                break;
            }
            dec.append(s.readAll());
            while (auto f = dec.next())
                frames << *f;
        }
        return frames;
    }

    // The log outlives the server, whose connections may still log while it closes.
    std::mutex logMutex;
    QStringList log;
    TestClock clock; // outlives the server, which reads it when set
    std::unique_ptr<kv::RemoteServer> server;
};

// Equality covers width as well as value, so an integer that came back with other bits would fail
// here.
TEST_F(RemoteConnectionTest, RoundTripOfEveryValueKind)
{
    auto c = client();
    EXPECT_FALSE(c->connected());
    c->open();
    EXPECT_TRUE(c->connected());
    const RemoteValue values[] = {
        RemoteValue::fromText(QStringLiteral("SELECT '帐套'")),
        RemoteValue::fromText(QString()),
        RemoteValue::fromInt(-5),
        RemoteValue::fromFloat(1.5f),
        RemoteValue::fromBool(false),
        RemoteValue::fromInt(qint16(-2)),
        RemoteValue::fromInt(qint64(-3)),
        RemoteValue::fromFloat(1.5),
        RemoteValue::fromBytes(QByteArray("\0\xff", 2)),
        RemoteValue::fromRecordSet("rs"),
        RemoteValue::null(),
    };
    for (const auto& v : values)
        EXPECT_EQ(c->invoke("Echo", {v}), v);
    // Empty texts count as arguments.
    EXPECT_EQ(c->invoke("Count", {RemoteValue::fromText(""), RemoteValue::fromText(""), RemoteValue::fromText("")}),
              RemoteValue::fromInt(qint64(3)));
    c->close();
    EXPECT_FALSE(c->connected());
    EXPECT_NO_THROW(c->close());
}

// Follows the arguments set by the server into the caller's list and into returnedArgs(), then
// checks that each later call replaces what the one before it left.
TEST_F(RemoteConnectionTest, ByReferenceArgumentsComeBackInArgumentOrderOnlyWhereSet)
{
    auto c = client();
    c->open();
    // The server sets position 2 before position 1, yet returnedArgs() lists 1 before 2. Position
    // 0 holds the list itself and position 3 is not named in it, so both must keep their values.
    RemoteArgs args{RemoteValue::fromText("2,1"), RemoteValue::null(), RemoteValue::fromText("kept"),
                    RemoteValue::fromInt(5)};
    EXPECT_EQ(c->invokeByRef("SetRefs", args), RemoteValue::fromBool(true));
    EXPECT_EQ(args[0], RemoteValue::fromText("2,1"));
    EXPECT_EQ(args[1], RemoteValue::fromText("set 1"));
    EXPECT_EQ(args[2], RemoteValue::fromInt(qint32(20)));
    // The 20 was made from a qint32 and must keep that width on its way back.
    EXPECT_EQ(args[2].bits(), 32);
    EXPECT_EQ(args[3], RemoteValue::fromInt(5));
    EXPECT_EQ(c->returnedArgs(), (kv::RemoteRefArgs{{1, RemoteValue::fromText("set 1")}, {2, args[2]}}));

    // A call that sets none, and one that fails after setting some, bring none back.
    RemoteArgs none{RemoteValue::fromText(""), RemoteValue::fromText("x")};
    // The empty list sets nothing, so returnedArgs() must lose the two entries of the call before.
    EXPECT_EQ(c->invokeByRef("SetRefs", none), RemoteValue::fromBool(true));
    EXPECT_TRUE(c->returnedArgs().empty());
    EXPECT_EQ(none[1], RemoteValue::fromText("x"));
    RemoteArgs failing{RemoteValue::fromText("1"), RemoteValue::fromText("x")};
    // Position 1 had been set when the call failed; the caller's "x" must still be there, and an
    // error answer does not close the connection.
    EXPECT_THROW(c->invokeByRef("SetRefsFail", failing), kv::ERemoteError);
    EXPECT_EQ(failing[1], RemoteValue::fromText("x"));
    EXPECT_TRUE(c->connected());

    // A plain invoke takes the answer and leaves its arguments alone.
    EXPECT_EQ(c->invoke("SetRefs", {RemoteValue::fromText("1"), RemoteValue::null()}), RemoteValue::fromBool(true));
    EXPECT_EQ(c->returnedArgs().size(), 1u);
    EXPECT_EQ(c->invoke("Echo", {RemoteValue::fromInt(7)}), RemoteValue::fromInt(7));
    EXPECT_TRUE(c->returnedArgs().empty());
}

TEST_F(RemoteConnectionTest, ByReferenceArgumentsBeyondTheCallsAreADamagedAnswer)
{
    auto c = client();
    c->open();
    // The list names index 3 in a call that has the single index 0. The message counts from one,
    // hence argument 4 of 1.
    RemoteArgs args{RemoteValue::fromText("3")};
    const QString error = kvtest::raisedText([&] { c->invokeByRef("SetRefs", args); });
    EXPECT_TRUE(error.contains("by-reference argument 4 of 1")) << error.toStdString();
    // An answer that does not fit its call closes the connection, unlike an error the method
    // itself raised.
    EXPECT_FALSE(c->connected());
    expectServing();
}

// The message must arrive unchanged, Chinese characters included, and the next call must work
// without a new open().
TEST_F(RemoteConnectionTest, ServerErrorAnswerLeavesConnectionOpen)
{
    auto c = client();
    c->open();
    try {
        c->invoke("Fail", {});
        FAIL() << "no error";
    } catch (const kv::ERemoteError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Fail refused: 不行"));
    }
    EXPECT_TRUE(c->connected());
    EXPECT_EQ(c->invoke("Echo", {RemoteValue::fromInt(7)}), RemoteValue::fromInt(7));
}

// Both parts of the identity must match, without regard to case: the second row changes the case
// of each and is accepted, the next two have one part wrong each, and the last has both empty.
TEST_F(RemoteConnectionTest, IdentityIsChecked)
{
    struct Case {
        QString guid, progId;
        bool accepted;
    } cases[] = {
        {Guid, ProgId, true},
        {Guid.toLower(), ProgId.toUpper(), true},
        {"{40705CB4-6B46-4DF8-B847-2A9ACF6389B8}", ProgId, false},
        {Guid, "KVService.RDMKVServer", false},
        {"", "", false},
    };
    for (const auto& k : cases) {
        auto c = client(k.guid, k.progId);
        if (k.accepted) {
            EXPECT_NO_THROW(c->open()) << k.guid.toStdString();
            EXPECT_TRUE(c->connected());
        } else {
            try {
                c->open();
                ADD_FAILURE() << "accepted " << k.guid.toStdString() << " " << k.progId.toStdString();
            } catch (const kv::ERemoteError& e) {
                // A refusal is told apart from a lost connection by its text, and it must leave
                // the client closed.
                EXPECT_TRUE(e.message().contains("refused")) << e.what();
            }
            EXPECT_FALSE(c->connected());
        }
    }
    expectServing();
}

TEST_F(RemoteConnectionTest, UnreachableServerFailsOpenWithText)
{
    // Listens for a moment only to learn a port number and then gives it up, so that nobody
    // answers there when the client tries it.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 freePort = probe.serverPort();
    probe.close();
    auto c = client();
    c->setPort(freePort);
    try {
        c->open();
        FAIL() << "opened";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().startsWith("Cannot connect to 127.0.0.1:")) << e.what();
    }
    EXPECT_FALSE(c->connected());
    // A call on a connection that is not open fails; it does not open the connection by itself.
    EXPECT_THROW(c->invoke("Echo", {}), kv::ERemoteError);
}

TEST_F(RemoteConnectionTest, SilentServerTimesOutAtOpen)
{
    // The system completes the TCP handshake for a listening socket by itself, so the connect
    // succeeds although nothing here takes the connection. Only the wait for the answer to the
    // hello can then end open().
    QTcpServer silent; // accepts at the TCP level, never answers the hello
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    auto c = client();
    c->setPort(silent.serverPort());
    c->setConnectTimeoutMs(300);
    const auto t0 = std::chrono::steady_clock::now();
    try {
        c->open();
        FAIL() << "opened";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains("Timed out")) << e.what();
    }
    // Three seconds lie between the 300 ms set here and the 5 s that client() sets, so passing
    // shows which limit was used while leaving room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
    EXPECT_FALSE(c->connected());
}

// The answer would come after 1500 ms but the client gives up after 200. The connection is closed
// with the call, so the late answer cannot be taken for that of a later call.
TEST_F(RemoteConnectionTest, CallTimeoutClosesConnection)
{
    auto c = client();
    c->open();
    c->setCallTimeoutMs(200);
    try {
        c->invoke("Sleep", {RemoteValue::fromInt(1500)});
        FAIL() << "no timeout";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains("Timed out")) << e.what();
    }
    EXPECT_FALSE(c->connected());
    EXPECT_THROW(c->invoke("Echo", {}), kv::ERemoteError);
    c->setCallTimeoutMs(5000);
    // The same object can be opened again. The first session is still asleep at this point, and
    // the new connection is served beside it.
    c->open();
    EXPECT_EQ(c->invoke("Echo", {RemoteValue::fromInt(1)}), RemoteValue::fromInt(1));
}

TEST_F(RemoteConnectionTest, LongCallDoesNotHoldUpOtherConnections)
{
    auto slow = client();
    // The counter is never reset, so the test compares with its value from before the thread
    // starts; taken later, it might already include this call.
    const int sleeps = sleepsStarted;
    std::thread t([&] {
        slow->open();
        slow->invoke("Sleep", {RemoteValue::fromInt(800)});
        slow->close();
    });
    // Without this wait the short call could finish before the long one had begun, and the test
    // would prove nothing.
    ASSERT_TRUE(kvtest::waitUntil([&] { return sleepsStarted > sleeps; })) << "the long call never began";
    const auto t0 = std::chrono::steady_clock::now();
    expectServing();
    // The long call still has close to 800 ms to go when the clock starts. Served one after the
    // other, the short call would need about that long; 600 ms tells the two apart.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(600));
    t.join();
}

// Called from an event handler: no other handler runs while the call waits.
TEST_F(RemoteConnectionTest, CallInsideEventLoopRunsNoOtherHandler)
{
    auto c = client();
    int ticks = 0;
    // Starts at -1, so a handler that never ran does not pass for one that saw no ticks.
    int ticksDuringCall = -1;
    RemoteValue answer;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    QTimer::singleShot(20, [&] {
        c->open();
        // Taken after open(), so only the call is measured. At one tick every 5 ms, a loop running
        // during the 200 ms would add up to 40.
        const int before = ticks;
        answer = c->invoke("Sleep", {RemoteValue::fromInt(200)});
        ticksDuringCall = ticks - before;
        QCoreApplication::quit();
    });
    // Ends the loop after 10 s if the call hangs or throws before it reaches quit(); the checks
    // below then fail instead of the program standing still.
    QTimer::singleShot(10000, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_EQ(answer, RemoteValue::fromBool(true));
    EXPECT_EQ(ticksDuringCall, 0);
    EXPECT_TRUE(c->connected());
    c->close();
}

// The main thread sits in join() meanwhile and runs no event loop, so the server has to accept and
// answer without it, and the client has to work on a thread that has no loop either.
TEST_F(RemoteConnectionTest, OpensAndCallsOnWorkerThread)
{
    std::atomic<bool> ok{false};
    std::thread t([&] {
        kv::RemoteConnection c;
        c.setAddress("127.0.0.1");
        c.setPort(server->serverPort());
        c.setServerGuid(Guid);
        c.setServerName(ProgId);
        c.setConnectTimeoutMs(3000);
        try {
            // An exception that leaves a std::thread ends the whole program, so all are caught
            // here; ok then stays false and fails the test.
            c.open();
            ok = c.invoke("Echo", {RemoteValue::fromBool(true)}) == RemoteValue::fromBool(true);
        } catch (...) {
        }
    });
    t.join();
    EXPECT_TRUE(ok);
    auto main = client();
    main->open();
    EXPECT_TRUE(main->connected());
}

// The close reaches the client through the socket and so a little later, hence the wait for
// connected() to turn false.
TEST_F(RemoteConnectionTest, StoppedServerShowsAsClosed)
{
    auto c = client();
    c->open();
    server->close();
    EXPECT_TRUE(kvtest::waitUntil([&] { return !c->connected(); }));
    EXPECT_THROW(c->invoke("Echo", {}), kv::ERemoteError);
}

// The server is stopped while a call of 400 ms is under way. close() may return only when that
// call has been answered, and the client must receive the real answer and not a broken connection.
TEST_F(RemoteConnectionTest, CallRunningWhenServerStopsGetsItsAnswer)
{
    auto c = client();
    RemoteValue answer;
    const int sleeps = sleepsStarted;
    std::thread t([&] {
        c->open();
        answer = c->invoke("Sleep", {RemoteValue::fromInt(400)});
        c->close();
    });
    ASSERT_TRUE(kvtest::waitUntil([&] { return sleepsStarted > sleeps; })) << "the call never began";
    server->close(); // waits for the running call
    // The answer is written by the thread, so it is read only after the join.
    t.join();
    EXPECT_EQ(answer, RemoteValue::fromBool(true));
    auto late = client();
    EXPECT_THROW(late->open(), kv::ERemoteError);
}

TEST_F(RemoteConnectionTest, OversizedAnswerClosesClientConnection)
{
    auto c = client();
    // Only the client's limit is this low. The 5000 bytes are well within the server's 1 MiB, so
    // the server sends them and the client is the one to object.
    c->setMaxFrameBytes(1000);
    c->open();
    try {
        c->invoke("Big", {RemoteValue::fromInt(5000)});
        FAIL() << "accepted";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains("Oversized frame")) << e.what();
    }
    EXPECT_FALSE(c->connected());
    // The server learns why its answer went nowhere: from the client's report, or, when the client's
    // reset overtakes that report (its unread answer bytes are thrown away), from the broken send.
    const bool told = kvtest::waitUntil([&] {
        // The lock is taken anew for each look, so the server's threads can add their lines in
        // between.
        std::lock_guard lock(logMutex);
        const QString all = log.join('\n');
        return (all.contains("the peer reported: Bad answer") && all.contains("Oversized frame"))
               || all.contains("the peer closed the connection before taking all that was sent");
    });
    {
        // Locked again because the failure text reads the log as well.
        std::lock_guard lock(logMutex);
        EXPECT_TRUE(told) << log.join('\n').toStdString();
    }
    // The connection can be opened again after the error, and an answer of 10 bytes fits the same
    // limit.
    c->open();
    EXPECT_EQ(c->invoke("Big", {RemoteValue::fromInt(10)}).bytes().size(), 10);
}

// A server that answers the hello and every call with the given bytes, and keeps the frames the
// client sends it until the client closes.
QList<wire::Frame> fakeServerExchange(const QByteArray& helloAnswer, const QByteArray& callAnswer,
                                      const std::function<void(kv::RemoteConnection&)>& clientSide)
{
    // Carries the port from the server's thread to the client below, which waits for it. It is set
    // on failure too, since otherwise the client would wait for ever.
    std::promise<quint16> port;
    // Written by the server's thread alone until the join, and returned only after it, so it needs
    // no lock.
    QList<wire::Frame> got;
    std::thread t([&] {
        QTcpServer srv;
        if (!srv.listen(QHostAddress::LocalHost, 0)) {
            port.set_value(0);
            return;
        }
        port.set_value(srv.serverPort());
        if (!srv.waitForNewConnection(5000))
            return;
        std::unique_ptr<QTcpSocket> s(srv.nextPendingConnection());
        wire::FrameDecoder dec;
        QDeadlineTimer dl(5000);
        while (!dl.hasExpired()) {
            // Polls every 50 ms until the client has gone; the 5 s deadline ends the loop if the
            // client never closes.
            if (!s->waitForReadyRead(50) && s->state() != QAbstractSocket::ConnectedState)
                break;
            dec.append(s->readAll());
            while (auto f = dec.next()) {
                got << *f;
                if (f->kind == wire::FrameKind::Hello)
                    s->write(helloAnswer);
                else if (f->kind == wire::FrameKind::Call)
                    s->write(callAnswer);
                s->waitForBytesWritten(1000);
            }
        }
        // The client's last frame, its report of the error, can arrive together with the close and
        // is then still unread when the loop ends.
        dec.append(s->readAll());
        while (auto f = dec.next())
            got << *f;
    });
    kv::RemoteConnection c;
    c.setAddress("127.0.0.1");
    c.setPort(port.get_future().get());
    c.setServerGuid(Guid);
    c.setServerName(ProgId);
    c.setConnectTimeoutMs(3000);
    c.setCallTimeoutMs(3000);
    // The low limit lets a case with 5000 bytes count as oversized.
    c.setMaxFrameBytes(1000);
    clientSide(c);
    // Closing before the join lets the server's loop see the client leave; the other way round the
    // join would last until the loop's deadline.
    c.close();
    t.join();
    return got;
}

// A bad answer closes the client's connection with an error, and the client tells the server why
// before it closes, so the error shows on both sides.
TEST_F(RemoteConnectionTest, BadAnswerIsReportedToTheServer)
{
    const QByteArray accept = wire::encodeAccept("fake");
    QByteArray badResult = wire::encodeResult(RemoteValue::fromText("ok"));
    // Changes a single byte of a valid frame. Its length stays right, so the frame is read whole
    // and fails only when its value is decoded.
    badResult[wire::HeaderBytes + 2] = char(0x77); // unknown value tag
    // helloAnswer is sent for the hello and callAnswer for a call. In the row whose hello already
    // gets the wrong frame no call is reached, so its callAnswer is empty. The bytes of the last
    // row are a length of 2, version 7 and kind 5, with no payload.
    struct Case {
        const char* name;
        QByteArray helloAnswer, callAnswer;
        const char* error;
    } cases[] = {
        {"malformed result", accept, badResult, "unknown value tag"},
        {"oversized result", accept, wire::encodeResult(RemoteValue::fromBytes(QByteArray(5000, 'x'))),
         "Oversized frame"},
        {"unexpected frame to a call", accept, wire::encodeAccept("again"), "unexpected accept frame"},
        {"unexpected frame to the hello", wire::encodeResult(RemoteValue::null()), QByteArray(),
         "unexpected result frame"},
        {"wrong version", accept, QByteArray("\0\0\0\2\7\5", 6), "version 7"},
    };
    for (const auto& k : cases) {
        QString error;
        const auto frames = fakeServerExchange(k.helloAnswer, k.callAnswer, [&](kv::RemoteConnection& c) {
            try {
                c.open();
                c.invoke("Echo", {RemoteValue::fromText("x")});
                ADD_FAILURE() << k.name << ": no error";
            } catch (const kv::ERemoteError& e) {
                error = e.message();
            }
            EXPECT_FALSE(c.connected()) << k.name;
        });
        EXPECT_TRUE(error.startsWith("Bad answer from 127.0.0.1:") && error.contains(QLatin1String(k.error)))
            << k.name << ": " << error.toStdString();
        // An ASSERT, since back() on an empty list is not allowed.
        ASSERT_FALSE(frames.isEmpty()) << k.name;
        EXPECT_EQ(frames.back().kind, wire::FrameKind::Error) << k.name;
        if (frames.back().kind == wire::FrameKind::Error) {
            const wire::Error e = wire::decodeError(frames.back().payload);
            EXPECT_TRUE(e.fatal) << k.name;
            // The server gets the very text the client raised, not a shorter version of it.
            EXPECT_EQ(e.message, error) << k.name;
        }
    }
}

TEST_F(RemoteConnectionTest, OversizedCallIsRefusedAndServerGoesOn)
{
    auto c = client();
    c->open();
    try {
        // 2 MiB against the server's limit of 1 MiB from SetUp.
        c->invoke("Echo", {RemoteValue::fromBytes(QByteArray(2 << 20, 'x'))});
        FAIL() << "accepted";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains("Oversized frame")) << e.what();
    }
    EXPECT_FALSE(c->connected());
    expectServing();
}

// Bad input from a peer: each gets a fatal error frame (or a refusal) and a closed connection, and
// the server goes on serving the others.
TEST_F(RemoteConnectionTest, BadInputClosesOnlyThatConnection)
{
    // Put before the cases that are to fail at the call, so that they get past the identity check.
    const QByteArray hello = wire::encodeHello({Guid, ProgId});
    QByteArray badCall = wire::encodeCall("Echo", {RemoteValue::fromText("abc")});
    badCall.chop(2); // the length still says the full size: the payload is cut inside the frame
    // The last byte of the length, lowered by the two bytes cut off. The frame is then whole by
    // its own length, and only the text inside it promises more than is there; without this the
    // server would wait for two more bytes and report a truncated frame.
    badCall[3] = char(badCall[3] - 2);
    QByteArray random;
    // A fixed seed with 32-bit arithmetic that wraps, so the bytes look random but are the same in
    // every run and a failure can be repeated.
    quint32 seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        random.append(char(seed >> 16));
    }
    // The length comes first, in four bytes with the highest first, and counts the version and
    // kind bytes. "GET " read that way is 0x47455420, more than a thousand million, hence
    // oversized. The oversized hello announces 65537 bytes and the oversized call 0x200000, 2 MiB,
    // of which none needs to follow. The truncated frame is followed by neither more bytes nor a
    // close, so it is a time limit of the server that ends it.
    struct Case {
        const char* name;
        QByteArray bytes;
        wire::FrameKind answer;
        const char* text;
    } cases[] = {
        {"random bytes", random, wire::FrameKind::Error, ""},
        {"HTTP request", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", wire::FrameKind::Error, "Oversized"},
        {"oversized hello", QByteArray("\0\1\0\1\1\1", 6) + QByteArray(65536, 'h'), wire::FrameKind::Error,
         "Oversized"},
        {"call before hello", wire::encodeCall("Echo", {}), wire::FrameKind::Error, "Expected a hello"},
        {"malformed call", hello + badCall, wire::FrameKind::Error, "Malformed frame"},
        {"oversized call", hello + QByteArray("\0\x20\0\0\1\4", 6), wire::FrameKind::Error, "Oversized"},
        {"wrong version", hello + QByteArray("\0\0\0\2\7\4", 6), wire::FrameKind::Error, "version 7"},
        {"second hello", hello + hello, wire::FrameKind::Error, "Expected a call"},
        {"truncated frame", hello + wire::encodeCall("Echo", {}).left(7), wire::FrameKind::Error, "Truncated"},
        {"wrong identity", wire::encodeHello({"{00000000-0000-0000-0000-000000000000}", ProgId}),
         wire::FrameKind::Refuse, "Unknown server identity"},
    };
    for (const auto& c : cases) {
        bool closed = false;
        const auto frames = rawExchange(c.bytes, &closed);
        EXPECT_TRUE(closed) << c.name;
        ASSERT_FALSE(frames.isEmpty()) << c.name;
        const wire::Frame& last = frames.back();
        EXPECT_EQ(last.kind, c.answer) << c.name;
        // An error and a refusal carry their text in different payloads, so the kind decides which
        // decoder may read it.
        const QString text = last.kind == wire::FrameKind::Error ? wire::decodeError(last.payload).message
                                                                 : wire::decodeRefuse(last.payload);
        if (last.kind == wire::FrameKind::Error) {
            EXPECT_TRUE(wire::decodeError(last.payload).fatal) << c.name;
        }
        EXPECT_TRUE(text.contains(QLatin1String(c.text))) << c.name << ": " << text.toStdString();
        expectServing();
    }
    std::lock_guard lock(logMutex);
    // At least one line for each case: a connection closed for bad input must leave a trace in the
    // log.
    EXPECT_GE(log.size(), qsizetype(std::size(cases)));
}

// Sends nothing at all. The server must close by itself after 200 ms, and does so with a refusal,
// since no hello was accepted, and not with an error frame.
TEST_F(RemoteConnectionTest, PeerWithoutHelloIsDroppedAfterTimeout)
{
    server->close();
    server->setHelloTimeoutMs(200);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    bool closed = false;
    const auto frames = rawExchange(QByteArray(), &closed);
    EXPECT_TRUE(closed);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].kind, wire::FrameKind::Refuse);
    expectServing();
}

TEST_F(RemoteConnectionTest, OpenRequiresAddressAndPort)
{
    kv::RemoteConnection c;
    EXPECT_THROW(c.open(), kv::ERemoteError);
    c.setAddress("127.0.0.1");
    // More than the 65535 a port can be. Cut to 16 bits it would become 4464, a port that could
    // exist, so open() has to fail on the number itself. The setter takes it without complaint.
    c.setPort(70000);
    EXPECT_THROW(c.open(), kv::ERemoteError);
}

} // namespace

TEST_F(RemoteConnectionTest, FrameMustBeWholeInTimeHoweverSlowlyItComes)
{
    server->close();
    server->setClock(clock.fn());
    // Replaces the 500 ms of SetUp, which a single step of 10 s on the test's clock would pass.
    server->setStallTimeoutMs(60'000);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    RawPeer p;
    p.open(server->serverPort());
    const QByteArray call = wire::encodeCall("Echo", {RemoteValue::fromText(QString(200, QLatin1Char('x')))});
    // One byte every 10 s: the frame began at 0 and is cut at 60 s, though no pause reached the limit.
    std::string error = "(nothing)";
    // Becomes the time on the test's clock at which the cut was seen; -1 means not yet.
    qint64 cutAt = -1;
    for (int i = 0; i < 20 && cutAt < 0; ++i) {
        p.write(call.mid(i, 1));
        // Lets the server take in the byte just sent before time moves on, so that the first byte
        // counts as received at 0.
        clock.settle();
        if (p.s.bytesAvailable() > 0 || p.s.waitForReadyRead(1)) {
            error = p.fatalError();
            cutAt = clock.ms;
            break;
        }
        // Bytes go out at 0, 10, 20 and so on up to 50 s and leave the frame open; the round that
        // finds the clock at 60 s finds the error. Were the limit counted from the last byte, it
        // would never be reached.
        clock.ms += 10'000;
    }
    EXPECT_EQ(cutAt, 60'000);
    EXPECT_NE(error.find("not whole"), std::string::npos) << error;
    // Whole frames sent at a slow pace are served.
    RawPeer q;
    q.open(server->serverPort());
    for (int i = 0; i < 3; ++i) {
        // The three calls are 50 s apart and so spread over more than the 60 s, but each frame is
        // whole at once: the limit is on one frame, not on the connection.
        q.write(wire::encodeCall("Echo", {RemoteValue::fromInt(i)}));
        const auto f = q.nextFrame(3000);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->kind, wire::FrameKind::Result);
        clock.ms += 50'000;
        clock.settle();
    }
}

// Both sessions begin at 0. At 20 minutes one makes a call; one millisecond before 30 minutes both
// are still there; at 30 the silent one goes, while the other has been quiet for only 10.
TEST_F(RemoteConnectionTest, IdleSessionIsClosedAtItsLimit)
{
    server->close();
    server->setClock(clock.fn());
    server->setIdleTimeoutMs(30 * 60'000);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    auto busy = client();
    auto idle = client();
    busy->open();
    idle->open();
    // Both sessions must have read the clock at 0 before it moves, or their idle time would start
    // later than the test reckons.
    clock.settle();
    // A call every 20 minutes keeps a session; the other has none for 30 minutes.
    clock.ms += 20 * 60'000;
    clock.settle();
    EXPECT_EQ(busy->invoke("Echo", {RemoteValue::fromInt(1)}), RemoteValue::fromInt(1));
    clock.settle();
    // One millisecond short of the limit, to show that the server does not close early.
    clock.ms += 10 * 60'000 - 1;
    clock.settle();
    EXPECT_EQ(server->connectionCount(), 2);
    clock.ms += 1;
    EXPECT_TRUE(kvtest::waitUntil([&] { return server->connectionCount() == 1; }));
    EXPECT_EQ(busy->invoke("Echo", {RemoteValue::fromInt(2)}), RemoteValue::fromInt(2));
    EXPECT_THROW(idle->invoke("Echo", {RemoteValue::fromInt(3)}), kv::ERemoteError);
    // Held to the end of the test body and released before the server is taken down, whose threads
    // may still want to log.
    std::lock_guard lock(logMutex);
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("idle for 1800 s"))) << log.join('\n').toStdString();
}

// A call on a connection the server has closed since the last one says why the server closed it.
TEST_F(RemoteConnectionTest, ACallAfterTheServerClosedAnIdleConnectionTellsItsReason)
{
    server->close();
    server->setClock(clock.fn());
    server->setIdleTimeoutMs(60'000);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    auto c = client();
    c->open();
    clock.settle();
    clock.ms += 60'000;
    // Without running the event loop, so the client's socket has not seen the close on its own.
    const QDeadlineTimer closed(10'000);
    while (server->connectionCount() > 0 && !closed.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(server->connectionCount(), 0);
    const QString error = kvtest::raisedText([&] { c->invoke("Echo", {RemoteValue::fromInt(1)}); });
    // The whole text is compared: the client passes the server's words on without adding its own.
    EXPECT_EQ(error, QStringLiteral("Connection closed after 60 s without a call"));
    EXPECT_FALSE(c->connected());
}

TEST_F(RemoteConnectionTest, ConnectionsOverTheMaximumAreRefused)
{
    server->close();
    server->setMaxConnections(3);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    std::vector<std::unique_ptr<kv::RemoteConnection>> open;
    for (int i = 0; i < 3; ++i) {
        open.push_back(client());
        // Only an open connection takes a place; making the client does not.
        open.back()->open();
    }
    auto over = client();
    try {
        over->open();
        FAIL() << "fourth connection accepted";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Too many connections"))) << e.what();
    }
    EXPECT_EQ(open[0]->invoke("Echo", {RemoteValue::fromInt(7)}), RemoteValue::fromInt(7));
    // Destroying the client ends its connection and frees a place. The server notices this a
    // moment later, so the next line waits before a newcomer tries.
    open.pop_back();
    ASSERT_TRUE(kvtest::waitUntil([&] { return server->connectionCount() == 2; }));
    expectServing();
}

TEST_F(RemoteConnectionTest, FailedThreadStartRefusesOnlyThatConnection)
{
    std::atomic<int> starts{0};
    server->close();
    // Stands in for a system that has no thread to give: the second start throws what std::thread
    // itself throws then, and every other start is real. The body is moved into the thread on
    // success only.
    server->setThreadStarter([&](std::function<void()> body) {
        if (++starts == 2)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(body));
    });
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    auto first = client();
    first->open();
    auto second = client();
    try {
        second->open();
        FAIL() << "connection without a thread accepted";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("cannot take the connection"))) << e.what();
    }
    // The connection taken before the failure goes on, and the third start, inside
    // expectServing(), works again.
    EXPECT_EQ(first->invoke("Echo", {RemoteValue::fromInt(1)}), RemoteValue::fromInt(1));
    expectServing();
    // Falls back to the first connection alone, so the failed one left nothing behind in the
    // count.
    EXPECT_TRUE(kvtest::waitUntil([&] { return server->connectionCount() == 1; }));
    server->close(); // before the starter's counter goes
}

TEST_F(RemoteConnectionTest, FramesShareOneReceiveBudget)
{
    server->close();
    server->setClock(clock.fn());
    server->setStallTimeoutMs(60'000);
    // Room for one frame of about 60,000 bytes but not for two, and well below the 1 MiB frame
    // limit, so the budget is what refuses the 150,000 bytes below.
    server->setReceiveBudgetBytes(100'000);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    const QByteArray big = wire::encodeCall("Count", RemoteArgs(1, RemoteValue::fromBytes(QByteArray(60'000, 'a'))));
    {
        // A frame larger than the whole budget is refused at once.
        RawPeer p;
        p.open(server->serverPort());
        // Ten bytes are enough: the length at the front tells that the frame can never fit, so the
        // server need not wait for the rest.
        p.write(wire::encodeCall("Count", RemoteArgs(1, RemoteValue::fromBytes(QByteArray(150'000, 'a')))).left(10));
        const std::string e = p.fatalError();
        EXPECT_NE(e.find("receives at most 100000 bytes"), std::string::npos) << e;
    }
    // Runs the same contest twice. The holder either completes its frame or lets it run into the
    // time limit; in both cases its room must pass to the waiter.
    for (bool holderFinishes : {true, false}) {
        SCOPED_TRACE(holderFinishes ? "the holder finishes" : "the holder stalls");
        RawPeer holder, waiter;
        holder.open(server->serverPort());
        waiter.open(server->serverPort());
        // Half the frame claims room for all of it. If only the bytes received counted, 30,000 and
        // the waiter's 60,000 would fit in 100,000 and the waiter would not have to wait.
        holder.write(big.left(big.size() / 2));
        clock.settle();
        // Puts 30 s between the two frames, so that at 60 s the holder is due and the waiter has
        // had only half its time.
        clock.ms += 30'000;
        waiter.write(big);
        clock.settle();
        // No room while the holder's frame is in.
        EXPECT_FALSE(waiter.nextFrame(300).has_value());
        if (holderFinishes) {
            holder.write(big.mid(big.size() / 2));
        } else {
            // The holder is cut at the frame time, which gives its room to the waiter.
            clock.ms += 30'000;
            const std::string e = holder.fatalError();
            EXPECT_NE(e.find("not whole"), std::string::npos) << e;
        }
        for (RawPeer* p : {&holder, &waiter}) {
            // A holder that was cut off gets no result; its error frame was read above.
            if (p == &holder && !holderFinishes)
                continue;
            const auto f = p->nextFrame(5000);
            ASSERT_TRUE(f.has_value());
            EXPECT_EQ(f->kind, wire::FrameKind::Result);
        }
    }
    // Every room was given back.
    expectServing();
    // A frame of this size fits only if both rounds gave their room back, since 60,000 bytes kept
    // by either would leave too little.
    RawPeer p;
    p.open(server->serverPort());
    p.write(big);
    const auto f = p.nextFrame(5000);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->kind, wire::FrameKind::Result);
}

TEST_F(RemoteConnectionTest, AnswerPartsComeInOrderBeforeTheAnswer)
{
    auto c = client();
    ASSERT_NO_THROW(c->open());
    // One part, then 6,000,000 bytes in 60 parts, then none, where the receiver must not be called
    // at all. From part 26 on the letters begin again at a, so part 59 is all h.
    struct Case {
        int parts, bytes;
    } cases[] = {{1, 10}, {60, 100'000}, {0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.parts);
        QList<QByteArray> got;
        const RemoteValue answer = c->invoke("Parts", {RemoteValue::fromInt(k.parts), RemoteValue::fromInt(k.bytes)},
                                             [&](QByteArray part) { got << std::move(part); });
        EXPECT_EQ(answer.intValue(), k.parts);
        ASSERT_EQ(got.size(), k.parts);
        for (int i = 0; i < k.parts; ++i)
            ASSERT_EQ(got[i], QByteArray(k.bytes, char('a' + i % 26))) << i;
        // The connection answers a plain call after the parts, as before.
        EXPECT_EQ(c->invoke("Echo", {RemoteValue::fromText("after")}), RemoteValue::fromText("after"));
    }
}

// A server that leaves in the middle of an answer while the part receiver runs the event loop: the
// client's socket sees the close itself and lets its descriptor go; the answer is truncated by the
// server's close, and no read goes to the descriptor given up.
TEST_F(RemoteConnectionTest, AServerLeavingWhileTheEventLoopRunsInThePartsTruncatesTheAnswer)
{
    std::promise<quint16> port;
    std::thread fake([&] {
        QTcpServer srv;
        // Port 0 tells that listening failed; the promise is set either way so that the client
        // does not wait for ever.
        port.set_value(srv.listen(QHostAddress::LocalHost, 0) ? srv.serverPort() : 0);
        if (!srv.waitForNewConnection(5000))
            return;
        std::unique_ptr<QTcpSocket> s(srv.nextPendingConnection());
        wire::FrameDecoder dec;
        const QDeadlineTimer dl(5000);
        while (!dl.hasExpired() && s->state() == QAbstractSocket::ConnectedState) {
            s->waitForReadyRead(50);
            dec.append(s->readAll());
            while (auto f = dec.next()) {
                if (f->kind == wire::FrameKind::Hello) {
                    s->write(wire::encodeAccept("fake"));
                } else {
                    // A whole part of three bytes, its head and content written separately, which
                    // the client must hand over before the trouble starts.
                    s->write(wire::encodeResultPartHead(3) + "abc");
                    // Only the first 20 bytes of a frame longer than 100, followed by the close:
                    // the client holds the start of an answer whose rest will never come.
                    s->write(wire::encodeResult(RemoteValue::fromBytes(QByteArray(100, 'x'))).left(20));
                    s->waitForBytesWritten(1000);
                    s->disconnectFromHost();
                    return;
                }
                s->waitForBytesWritten(1000);
            }
        }
    });
    kv::RemoteConnection c;
    c.setAddress("127.0.0.1");
    c.setPort(port.get_future().get());
    c.setServerGuid(Guid);
    c.setServerName(ProgId);
    c.setCallTimeoutMs(5000);
    c.open();
    QList<QByteArray> parts;
    const QString error = kvtest::raisedText([&] {
        c.invoke("Parts", {RemoteValue::fromInt(1), RemoteValue::fromInt(3)}, [&](const QByteArray& part) {
            parts << part;
            // Runs the loop for 300 ms inside the receiver, time enough for the close to arrive
            // and be handled by the socket while invoke() is still on the stack.
            const QDeadlineTimer loop(300);
            while (!loop.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        });
    });
    fake.join();
    // The part had arrived whole, so it is delivered although the call as a whole fails.
    EXPECT_EQ(parts, QList<QByteArray>{"abc"});
    EXPECT_TRUE(error.startsWith("Truncated answer from 127.0.0.1:")
                && error.endsWith("to Parts: the server closed the connection"))
        << error.toStdString();
    EXPECT_FALSE(c.connected());
}

TEST_F(RemoteConnectionTest, APeerThatTakesNoPartsIsDroppedAndTheCallStopped)
{
    // An earlier test may have left a count here, which the wait below would take for the end of
    // this call.
    partsSent = -1;
    RawPeer peer;
    peer.s.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    // Keeps Qt from reading on and storing the answer itself; with its buffer full the data backs
    // up to the server.
    peer.s.setReadBufferSize(4096);
    ASSERT_NO_FATAL_FAILURE(peer.open(server->serverPort()));
    // Far more than the kernel holds for a peer that reads nothing.
    peer.write(wire::encodeCall("Parts", {RemoteValue::fromInt(2000), RemoteValue::fromInt(100'000)}, true));
    EXPECT_TRUE(kvtest::waitUntil([] { return partsSent >= 0; }, 10'000));
    // Fewer than asked: sendAnswerPart() returned false and the session left its loop, so the call
    // does not go on working for a peer that is gone.
    EXPECT_LT(partsSent, 2000);
    EXPECT_TRUE(kvtest::waitUntil(
        [&] {
            std::lock_guard lock(logMutex);
            return log.join('\n').contains("the peer takes no answer; connection dropped");
        },
        10'000));
    expectServing();
}

// A call sent and waited for later: the answer stays with its call whatever comes in between (another
// call, a discard, a close), and the connection goes on answering plain calls.
TEST_F(RemoteConnectionTest, ASentCallKeepsItsAnswerWhateverComesBeforeTheWait)
{
    // What happens between send() and wait(). The last one is not an event in between but a call
    // that the server answers with an error.
    enum class Between { Nothing, Call, Discard, Close, ServerError };
    for (const Between between :
         {Between::Nothing, Between::Call, Between::Discard, Between::Close, Between::ServerError}) {
        SCOPED_TRACE(int(between));
        auto c = client();
        c->open();
        QList<QByteArray> parts;
        // The ticket is the only link between the call and its answer. The receiver given here is
        // called for the parts while the answer is read, whether that happens in wait() or
        // earlier.
        const auto ticket = between == Between::ServerError
                                ? c->send("Fail", {})
                                : c->send("Parts", {RemoteValue::fromInt(3), RemoteValue::fromInt(50)},
                                          [&parts](QByteArray part) { parts << std::move(part); });
        EXPECT_TRUE(c->connected()); // the answer on its way does not count as the server talking
        switch (between) {
        case Between::Nothing:
        case Between::ServerError: break;
        case Between::Call:
            EXPECT_EQ(c->invoke("Echo", {RemoteValue::fromText("between")}), RemoteValue::fromText("between"));
            // The answers come over one stream in the order of the calls, so the older one has to
            // be read first and set aside for its ticket.
            EXPECT_EQ(parts.size(), 3); // read aside, before the call in between went out
            break;
        case Between::Discard:
            c->discard(ticket);
            // The discarded answer is still on its way and must be read past. Echo getting its own
            // answer shows that the two were not mixed up.
            EXPECT_EQ(c->invoke("Echo", {RemoteValue::fromText("next")}), RemoteValue::fromText("next"));
            EXPECT_TRUE(parts.isEmpty());
            EXPECT_THROW(c->wait(ticket), kv::ERemoteError);
            // Skips the checks below, since this ticket has no answer left to wait for and the
            // error was checked just above.
            continue;
        case Between::Close:
            c->close();
            // The close gives up the pending answer: the wait fails at once and does not open the
            // connection again.
            EXPECT_THROW(c->wait(ticket), kv::ERemoteError);
            EXPECT_FALSE(c->connected());
            continue;
        }
        if (between == Between::ServerError) {
            try {
                // The server's error is kept like an answer and raised at the wait, not at the
                // send.
                c->wait(ticket);
                FAIL() << "no error";
            } catch (const kv::ERemoteError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Fail refused: 不行"));
            }
        } else {
            EXPECT_EQ(c->wait(ticket), RemoteValue::fromInt(3));
            ASSERT_EQ(parts.size(), 3);
            EXPECT_EQ(parts[2], QByteArray(50, 'c'));
        }
        EXPECT_THROW(c->wait(ticket), kv::ERemoteError); // taken once
        EXPECT_EQ(c->invoke("Echo", {RemoteValue::fromInt(9)}), RemoteValue::fromInt(9));
    }
}

// The call's time limit runs from its send: a wait that comes after it has passed fails as invoke()
// does and closes the connection.
TEST_F(RemoteConnectionTest, ASentCallTimesOutFromItsSend)
{
    auto c = client();
    c->open();
    c->setCallTimeoutMs(200);
    const auto ticket = c->send("Sleep", {RemoteValue::fromInt(1500)});
    // At 250 ms the limit of 200 has passed, while the answer is not due before 1500.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    try {
        c->wait(ticket);
        FAIL() << "no timeout";
    } catch (const kv::ERemoteError& e) {
        EXPECT_TRUE(e.message().contains("Timed out")) << e.what();
    }
    EXPECT_FALSE(c->connected());
}

namespace {

// A session with a login: before "Login" every call is refused; "WrongLogin" is a login refused.
class LoginSession : public kv::RemoteSession {
public:
    RemoteValue call(const QString& method, const RemoteArgs& args) override
    {
        if (method == "Login") {
            // Set once and never taken back, so a session stays logged in until it ends.
            m_in = true;
            return RemoteValue::fromBool(true);
        }
        // Answers like a real login that fails, with false and not with an error, and leaves the
        // session as it was.
        if (method == "WrongLogin")
            return RemoteValue::fromBool(false);
        if (!m_in)
            throw kv::Exception(QStringLiteral("not logged in"));
        return args.empty() ? RemoteValue::null() : args.front();
    }
    bool loggedIn() const override { return m_in; }

private:
    bool m_in = false;
};

} // namespace

// Before its login a connection's frames are as small as the hello, and it must log in within the
// hello time from its start, whatever calls it sends meanwhile; after the login neither holds.
TEST_F(RemoteConnectionTest, BeforeTheLoginFramesAreSmallAndTheLoginIsDueWithinTheHelloTime)
{
    // Replaces the server of SetUp and with it its settings: the identity must be given again, and
    // there is no logger and no 500 ms stall limit from there.
    server = std::make_unique<kv::RemoteServer>([](const QString&) { return std::make_unique<LoginSession>(); });
    server->setAcceptedIdentities({{Guid, ProgId}});
    server->setClock(clock.fn());
    server->setHelloTimeoutMs(10'000);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    // 102,400 characters, too much for a frame before the login and fine after it, as the last
    // line of the test shows.
    const RemoteValue big = RemoteValue::fromText(QString(100 * 1024, QLatin1Char('x')));

    RawPeer large;
    large.open(server->serverPort());
    large.write(wire::encodeCall("Echo", {big}));
    // The server closes this connection, so it does not appear in the counts below although the
    // peer object lives on.
    EXPECT_NE(large.fatalError().find("Oversized frame"), std::string::npos);

    RawPeer keepAlive;
    keepAlive.open(server->serverPort());
    // Named through this-> because the new variable already hides the method of the same name in
    // its own initializer.
    auto client = this->client();
    client->open();
    EXPECT_EQ(client->invoke("Login", {}), RemoteValue::fromBool(true));
    clock.settle();
    for (int i = 0; i < 2; ++i) {
        clock.ms += 4'000;
        clock.settle();
        keepAlive.write(wire::encodeCall("Echo", {RemoteValue::fromInt(i)}));
        const auto f = keepAlive.nextFrame(3000);
        ASSERT_TRUE(f.has_value());
        // The session's refusal is an ordinary error answer that leaves the connection open, so
        // the peer can keep sending without ever logging in.
        EXPECT_EQ(f->kind, wire::FrameKind::Error);
    }
    // The calls went out at 4 and 8 s, and this makes 9,999 ms. Neither has moved the limit, which
    // falls on the next millisecond.
    clock.ms += 1'999;
    clock.settle();
    EXPECT_EQ(server->connectionCount(), 2);
    clock.ms += 1;
    EXPECT_NE(keepAlive.fatalError().find("not logged in within 10 s"), std::string::npos);
    EXPECT_TRUE(kvtest::waitUntil([&] { return server->connectionCount() == 1; }));

    // No login tried extends the time: it counts from the connection's start.
    RawPeer mistyped;
    // Starts at 10 s on the test's clock. open() returns only after the server's accept, so the
    // start is fixed before the clock moves.
    mistyped.open(server->serverPort());
    clock.ms += 8'000;
    clock.settle();
    mistyped.write(wire::encodeCall("WrongLogin", {}));
    ASSERT_TRUE(mistyped.nextFrame(3000).has_value());
    // The failed login came 8 s after the start, and this is 9,999 ms after it. Counted from that
    // login the limit would be far off, yet one more millisecond ends the connection.
    clock.ms += 1'999;
    clock.settle();
    EXPECT_EQ(server->connectionCount(), 2);
    clock.ms += 1;
    EXPECT_NE(mistyped.fatalError().find("not logged in within 10 s"), std::string::npos);

    // Far beyond the 10 s, to show that a connection once logged in is no longer held to them.
    clock.ms += 60'000;
    clock.settle();
    EXPECT_EQ(client->invoke("Echo", {big}), big);
}

// Connections that have not logged in are limited apart, well below the maximum. A newcomer that
// finds the pool full waits for a place: one freed, or, once the oldest has had 2 s, the place of the
// oldest of the address that holds the most; it is refused only after the admission wait.
TEST_F(RemoteConnectionTest, ConnectionsNotLoggedInHaveALimitOfTheirOwn)
{
    server = std::make_unique<kv::RemoteServer>([](const QString&) { return std::make_unique<LoginSession>(); });
    server->setAcceptedIdentities({{Guid, ProgId}});
    server->setClock(clock.fn());
    // 16 connections in all allow 2 that have not logged in, as the check below states.
    server->setMaxConnections(16);
    server->setAdmissionWaitMs(1'000);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    EXPECT_EQ(server->maxPreLoginConnections(), 2);
    auto in = client();
    // Logs in and so takes none of the two places; it is also there to show that the contest for
    // them does not disturb it.
    in->open();
    in->invoke("Login", {});
    std::vector<std::unique_ptr<RawPeer>> holding;
    for (int i = 0; i < 2; ++i) {
        holding.push_back(std::make_unique<RawPeer>());
        holding.back()->open(server->serverPort());
    }
    // A place freed goes to the newcomer waiting.
    auto next = client();
    // On a thread of its own because open() blocks until the server gives it a place, and the test
    // has to free one meanwhile.
    std::thread opening([&] { next->open(); });
    // The newcomer must be waiting before the clock moves, or its wait would begin at a later time
    // than the test reckons.
    ASSERT_TRUE(kvtest::waitUntil([&] { return server->waitingCount() == 1; }));
    clock.ms += 500;
    clock.settle();
    // The one logged in and the two holders; the newcomer that waits is not counted yet.
    EXPECT_EQ(server->connectionCount(), 3);
    // Frees the place of the second holder at 500 ms, halfway through the newcomer's wait of 1 s.
    holding.pop_back();
    opening.join();
    // The login gives up the place as well, so the holder added next fills the pool again without
    // waiting.
    EXPECT_EQ(next->invoke("Login", {}), RemoteValue::fromBool(true));
    holding.push_back(std::make_unique<RawPeer>());
    holding.back()->open(server->serverPort());

    // Places younger than 2 s are kept: after the admission wait the newcomer is refused.
    auto refused = client();
    std::string refusal;
    std::thread refusing([&] {
        try {
            refused->open();
        } catch (const kv::ERemoteError& e) {
            refusal = e.what();
        }
    });
    ASSERT_TRUE(kvtest::waitUntil([&] { return server->waitingCount() == 1; }));
    // The clock goes from 500 to 1,500 ms. The newcomer has then waited its full second, while the
    // oldest holder is 1.5 s old and still keeps its place.
    clock.ms += 1'000;
    clock.settle();
    // The join also makes the text written by the thread ready to be read here.
    refusing.join();
    EXPECT_NE(refusal.find("have not logged in"), std::string::npos) << refusal;
    EXPECT_EQ(in->invoke("Echo", {RemoteValue::fromInt(5)}), RemoteValue::fromInt(5));

    // Once the oldest has had its 2 s, a newcomer takes its place.
    clock.ms += 1'000;
    clock.settle();
    auto newcomer = client();
    // Needs no thread this time: a place can be taken from the oldest holder, so the open does not
    // depend on a further step of the test.
    newcomer->open();
    // The holder that loses its place is told why. It is the front one, which came first, and not
    // the one that came at 500 ms.
    EXPECT_NE(holding.front()->fatalError().find("the server needed its place"), std::string::npos);
    EXPECT_EQ(newcomer->invoke("Login", {}), RemoteValue::fromBool(true));
    EXPECT_EQ(newcomer->invoke("Echo", {RemoteValue::fromInt(6)}), RemoteValue::fromInt(6));
}

/*
 * Drives the updateserver program from outside, over its RPC port, its HTTP port, its signals and
 * its command line. Most tests start it through TestUpdateServer with a release, a release file or
 * a folder, then use connectTo and check for calls and http for requests; the start tests run the
 * program through QProcess to see its output and exit code. The last tests press on the limits:
 * slow, idle and too many peers, too few descriptors, and paths that lead out of the folder.
 * Several of them depend on real time, so their waits are chosen against the configured timeouts.
 */
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/TestUpdateServer.h"
#include "kv/testsupport/Wait.h"

using kv::RemoteValue;

namespace {

const QString UpdateGuid = QStringLiteral("{60E6E9BE-CCCC-4F7B-A46C-BC422B8B3224}");
const QString AppGuid = QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}");
const QString UpdateName = QStringLiteral("KvSUService.KvSoftWareUpdateServer");

// Returns a connection that is already open. A refused identity or a full server raises instead,
// so tests that expect a refusal wrap the call in raisedText.
std::unique_ptr<kv::RemoteConnection> connectTo(const kvtest::TestUpdateServer& server, const QString& guid,
                                                const QString& name)
{
    auto c = std::make_unique<kv::RemoteConnection>();
    c->setAddress(server.address());
    c->setPort(server.port());
    c->setServerGuid(guid);
    c->setServerName(name);
    c->setConnectTimeoutMs(10'000);
    c->setCallTimeoutMs(30'000);
    c->open();
    return c;
}

// The default customer and type "0" are the ones --release applies to, so most tests need to name
// only a version.
RemoteValue check(kv::RemoteConnection& c, const QString& version, const QString& customer = "0",
                  const QString& softType = "0")
{
    return c.invoke("CheckUpdateStatus",
                    {RemoteValue::fromText(version), RemoteValue::fromText(customer), RemoteValue::fromText(softType)});
}

} // namespace

TEST(UpdateServer, AcceptsItsOwnIdentityAndTheApplicationServersGuidWithItsName)
{
    kvtest::TestUpdateServer server;
    server.start();
    struct Case {
        QString guid, name;
        bool accepted;
    };
    // Both GUIDs work with the update server's name in either letter case, but a known GUID with
    // another name is refused, and so is the right name with an unknown GUID.
    const Case cases[] = {
        {UpdateGuid, UpdateName, true},
        {AppGuid, UpdateName, true},
        {UpdateGuid.toLower(), UpdateName.toUpper(), true},
        {AppGuid, "KVService.uAppCenter", false},
        {UpdateGuid, "KVService.uAppCenter", false},
        {"{00000000-0000-0000-0000-000000000000}", UpdateName, false},
    };
    for (const Case& c : cases) {
        const QString error = kvtest::raisedText([&] {
            auto connection = connectTo(server, c.guid, c.name);
            // The server runs without a release, so an accepted client gets a plain false. A
            // refusal raises before this, which leaves a text in error.
            EXPECT_FALSE(check(*connection, "0").boolValue());
        });
        EXPECT_EQ(error.isEmpty(), c.accepted)
            << c.guid.toStdString() << " " << c.name.toStdString() << ": " << error.toStdString();
    }
}

TEST(UpdateServer, AnUpdateIsDueWhenTheReleaseIsNewerThanTheInstalledVersion)
{
    struct Case {
        const char* release;
        const char* installed;
        bool due;
    };
    const Case cases[] = {
        {"1.0.0.2", "1.0.0.1", true},
        {"1.0.0.10", "1.0.0.9", true}, // parts compare as numbers
        {"10", "9.9.9", true},
        {"1.0.0.1", "1.0.0.1", false},
        {"1.0.0.1", "1.0.0.1.0", false}, // missing parts are 0
        {"1.0", "1.0.0.0", false},
        {"1.0.0.1", "1.0.0.2", false},
        {"1.0.0.1", "2", false},
        {"1.0.0.1", "0", true},
        {"1.0.0.1", "", true},
        {"1.0.0.1", "garbage", true},
        {"1.0.0.1", "1.x", true},
        {"0", "0", false},
        {"0", "", false},
        {"0.0.1", "", true},
        {"1.0.0.001", "1.0.0.1", false},
        {"123456789012345678901234567890", "123456789012345678901234567889", true},
        {"", "0", false}, // without --release no update is ever due
        {"", "", false},
        {"", "garbage", false},
    };
    kvtest::TestUpdateServer server;
    // No case has this value, so the first case always starts a server, even if its release were
    // empty. Later a restart happens only when the release changes: the 20 cases need 11 starts,
    // so cases of one release are best kept together.
    QString running = "<none>";
    for (const Case& c : cases) {
        if (running != c.release) {
            server.start({c.release});
            running = c.release;
        }
        // Uses the application server's GUID, so the second accepted identity is exercised with
        // real calls as well.
        auto connection = connectTo(server, AppGuid, UpdateName);
        const RemoteValue answer = check(*connection, c.installed);
        // Checks the kind first, so that an answer of another type is reported as such and not as
        // a wrong verdict.
        ASSERT_EQ(answer.kind(), RemoteValue::Kind::Bool) << c.release;
        EXPECT_EQ(answer.boolValue(), c.due) << "release " << c.release << ", installed " << c.installed;
    }
}

TEST(UpdateServer, CallsAreLoggedWithTheirArgumentsInOrder)
{
    kvtest::TestUpdateServer server;
    server.start({"2.0"}); // released to CustomerID 0, SoftTypeCode 0 only
    auto connection = connectTo(server, UpdateGuid, UpdateName);
    EXPECT_TRUE(check(*connection, "1.0.0.1", "0", "0").boolValue());
    EXPECT_FALSE(check(*connection, "1.0.0.1", "7", "3").boolValue());
    // The log joins arguments with commas and without quotes, so "a,b" followed by an empty text
    // reads "a,b," in the expected line.
    EXPECT_FALSE(check(*connection, "2.0", "a,b", "").boolValue());
    EXPECT_EQ(server.calls(), QStringList({"CheckUpdateStatus(1.0.0.1,0,0)", "CheckUpdateStatus(1.0.0.1,7,3)",
                                           "CheckUpdateStatus(2.0,a,b,)"}));
}

TEST(UpdateServer, AnotherMethodOrOtherArgumentsAnswerAnErrorAndTheConnectionServesOn)
{
    kvtest::TestUpdateServer server;
    server.start({"2.0"});
    auto connection = connectTo(server, UpdateGuid, UpdateName);
    EXPECT_TRUE(kvtest::raisedText([&] {
                    connection->invoke("GetDataFromSrvRdt", {RemoteValue::fromText("SELECT 1")});
                }).contains("Unknown method GetDataFromSrvRdt"));
    // Two arguments instead of three: the count alone makes the call unfit.
    const QString wrongArgs = kvtest::raisedText([&] {
        connection->invoke("CheckUpdateStatus", {RemoteValue::fromText("1"), RemoteValue::fromText("0")});
    });
    EXPECT_TRUE(wrongArgs.contains("CheckUpdateStatus takes three texts")) << wrongArgs.toStdString();
    // The count is right here, but the first argument is a number where the table wants a text.
    EXPECT_TRUE(kvtest::raisedText([&] {
                    connection->invoke("CheckUpdateStatus", {RemoteValue::fromInt(1), RemoteValue::fromText("0"),
                                                             RemoteValue::fromText("0")});
                }).contains("takes three texts"));
    // A normal call after three refusals shows that an error does not end the session.
    EXPECT_TRUE(check(*connection, "1").boolValue());
    const QStringList calls = server.calls();
    // Three refused calls and one answered: refusals are logged before they are raised, so they
    // count as well.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[0], "GetDataFromSrvRdt(SELECT 1)");
}

// A HEAD or GET of the host, answered as status, headers and body.
struct HttpAnswer {
    int status = 0;
    QByteArray headers;
    QByteArray body;
};

// Speaks HTTP over a bare socket, because the test needs to see wrong lengths and bodies cut short
// exactly as they are sent. A client library might repair or reject them.
HttpAnswer http(const QString& url, const QByteArray& method)
{
    const QUrl u(url);
    QTcpSocket s;
    s.connectToHost(u.host(), quint16(u.port()));
    EXPECT_TRUE(s.waitForConnected(5000));
    s.write(method + " " + u.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray all;
    // Reads until the host closes, not until a length is reached, since some answers state no
    // length or a wrong one. Five seconds without data also end the loop.
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(5000))
        all += s.readAll();
    // Data that came together with the close is still in the buffer after the loop.
    all += s.readAll();
    HttpAnswer a;
    const qsizetype end = all.indexOf("\r\n\r\n");
    // "HTTP/1.1 " has nine characters, so the three digits of the status begin at index 9.
    a.status = all.mid(9, 3).toInt();
    a.headers = all.left(end);
    a.body = all.mid(end + 4);
    return a;
}

TEST(UpdateServer, GetVInfoSetsTheListAddressWithItsDigestAndARunNumber)
{
    QTemporaryDir files;
    QDir(files.path()).mkpath("r2");
    QFile list(files.filePath("r2/list.inf"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Version]\r\nVersion=2\r\n");
    list.close();
    kvtest::TestUpdateServer server;
    // Customer 0 has version 2 with a list, customer 7 with type 3 has version 3 without one. The
    // comment line must be skipped.
    server.start({QString(), "# customer 7 has its own\n0 0 2 r2/list.inf\n7 3 3\n", files.path()});
    ASSERT_TRUE(server.filesUrl().startsWith("http://127.0.0.1:")) << server.filesUrl().toStdString();
    auto connection = connectTo(server, UpdateGuid, UpdateName);
    EXPECT_TRUE(check(*connection, "1").boolValue());
    EXPECT_FALSE(check(*connection, "2").boolValue());
    // Version 2 is current for customer 0 but old for customer 7, so the answer depends on the
    // customer.
    EXPECT_TRUE(check(*connection, "2", "7", "3").boolValue());
    EXPECT_FALSE(check(*connection, "1", "8", "3").boolValue()); // no release for that customer

    // Computed with Qt's hash from the known bytes, independent of the Sha256 class the server
    // uses.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash("[Version]\r\nVersion=2\r\n", QCryptographicHash::Sha256).toHex());
    // A freshly started server counts from 1, so two calls with equal arguments return 1 and then
    // 2.
    for (const int run : {1, 2}) {
        // The last two arguments go in as null and are replaced by what the server sets, so they
        // are built anew for each call.
        kv::RemoteArgs args{RemoteValue::fromText("1"), RemoteValue::fromText("0"),
                            RemoteValue::fromText("0"), RemoteValue::fromText("001122334455"),
                            RemoteValue::null(),        RemoteValue::null()};
        EXPECT_TRUE(connection->invokeByRef("GetVInfo", args).boolValue());
        EXPECT_EQ(args[4].text(), server.filesUrl() + "r2/list.inf#sha256=" + digest);
        EXPECT_EQ(args[5], RemoteValue::fromInt(qint32(run)));
    }
    // This release has no list: the answer is false, and the "old" passed in must come back empty.
    kv::RemoteArgs none{RemoteValue::fromText("1"), RemoteValue::fromText("7"),   RemoteValue::fromText("3"),
                        RemoteValue::fromText(""),  RemoteValue::fromText("old"), RemoteValue::fromInt(qint32(0))};
    EXPECT_FALSE(connection->invokeByRef("GetVInfo", none).boolValue());
    EXPECT_EQ(none[4].text(), QString()); // a release without a list
    const QString wrong = kvtest::raisedText([&] {
        // Four arguments where GetVInfo needs six, with the two by reference left out.
        kv::RemoteArgs four{RemoteValue::fromText("1"), RemoteValue::fromText("0"), RemoteValue::fromText("0"),
                            RemoteValue::fromText("")};
        connection->invokeByRef("GetVInfo", four);
    });
    EXPECT_TRUE(wrong.contains("GetVInfo takes four texts and two variants")) << wrong.toStdString();
    // The log shows the arguments as they arrived, the last two still null, and not the address
    // and number set in their place.
    EXPECT_TRUE(server.calls().contains("GetVInfo(1,0,0,001122334455,null,null)"))
        << server.calls().join(' ').toStdString();
}

TEST(UpdateServer, TheHostServesItsFolderWithTheSwitchesOfEachFile)
{
    QTemporaryDir files;
    QFile f(files.filePath("a.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Smaller than one 256 KiB chunk, so apart from "slow" and "long" the whole body is sent in a
    // single step of the pump.
    f.write(QByteArray(100'000, 'a'));
    f.close();
    kvtest::TestUpdateServer server;
    server.start({QString(), QString(), files.path()});
    const QString url = server.filesUrl() + "a.bin";
    struct Case {
        const char* switches;
        QByteArray method;
        int status;
        const char* length; // the Content-Length header, nullptr: none
        qsizetype bodyBytes;
    };
    // Header and body are checked apart because some switches make them disagree: "short" states
    // 100000 bytes and sends 50000, while "changed" states and sends 100025, the file and its 25
    // bytes of tail.
    const Case cases[] = {
        {"", "HEAD", 200, "100000", 0},
        {"", "GET", 200, "100000", 100'000},
        {"head404", "HEAD", 404, "0", 0},
        {"head404", "GET", 200, "100000", 100'000},
        {"nolength", "HEAD", 200, nullptr, 0},
        {"get404", "GET", 404, "0", 0},
        {"short", "GET", 200, "100000", 50'000},
        {"slow", "GET", 200, "100000", 100'000},
        {"changed", "GET", 200, "100025", 100'025},
        {"long", "HEAD", 200, "100000", 0},
        {"long", "GET", 200, nullptr, 100'000 + 16 * 1024 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.switches) + " " + c.method.toStdString());
        // The server keeps running: the host reads the switches file on each request, so a change
        // holds from the next one. With no switch the line has a single field and is ignored.
        server.setSwitches({QStringLiteral("a.bin %1").arg(QLatin1String(c.switches))});
        const HttpAnswer a = http(url, c.method);
        EXPECT_EQ(a.status, c.status);
        const auto m = QRegularExpression("Content-Length: (\\d+)").match(QString::fromLatin1(a.headers));
        EXPECT_EQ(m.hasMatch(), c.length != nullptr);
        if (c.length) {
            EXPECT_EQ(m.captured(1), QString::fromLatin1(c.length));
        }
        EXPECT_EQ(a.body.size(), c.bodyBytes);
    }
    server.setSwitches({});
    // filesUrl ends in a slash, so mid(1) drops the one in the path. "//etc/passwd" therefore
    // reaches the host with both slashes; it removes one and refuses the rest as absolute.
    for (const char* path : {"/missing", "/../a.bin", "/%2e%2e/a.bin", "//etc/passwd"})
        EXPECT_EQ(http(server.filesUrl() + QString::fromLatin1(path).mid(1), "GET").status, 404) << path;
}

TEST(UpdateServerStart, PortZeroPicksAFreePortAndPrintsIt)
{
    QProcess p;
    p.start(QDir(kvtest::TestServer::binFolder()).filePath("updateserver"), {"--port", "0"});
    ASSERT_TRUE(p.waitForStarted(10'000));
    QByteArray out;
    // Output may arrive in pieces, so reading goes on until a whole line is there or nothing comes
    // for ten seconds.
    while (!out.contains('\n') && p.waitForReadyRead(10'000))
        out += p.readAllStandardOutput();
    // The anchor at the start also checks that nothing is printed before this line when no folder
    // is hosted.
    const auto m =
        QRegularExpression(R"(^updateserver listening on 127\.0\.0\.1:(\d+)\n)").match(QString::fromUtf8(out));
    ASSERT_TRUE(m.hasMatch()) << out.toStdString();
    EXPECT_GT(m.captured(1).toInt(), 0);
    // terminate sends SIGTERM on Unix. Exit code 0 shows that the program ended by itself and was
    // not killed by the signal.
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10'000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

// Either quit signal ends the server cleanly while a peer is connected, whichever thread of the
// server is running when it arrives.
TEST(UpdateServerStart, EndsOnSigintOrSigtermWithAPeerConnected)
{
    // Each signal gets a new process, since the first one ends the server.
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        QProcess p;
        p.start(QDir(kvtest::TestServer::binFolder()).filePath("updateserver"), {"--port", "0", "--release", "2.0"});
        ASSERT_TRUE(p.waitForStarted(10'000));
        QByteArray out;
        while (!out.contains('\n') && p.waitForReadyRead(10'000))
            out += p.readAllStandardOutput();
        const auto m = QRegularExpression(R"(listening on 127\.0\.0\.1:(\d+)\n)").match(QString::fromUtf8(out));
        ASSERT_TRUE(m.hasMatch()) << out.toStdString();
        kv::RemoteConnection c;
        c.setAddress("127.0.0.1");
        c.setPort(m.captured(1).toInt());
        c.setServerGuid(UpdateGuid);
        c.setServerName(UpdateName);
        c.setConnectTimeoutMs(10'000);
        c.open();
        // A completed call proves that the session is up, so the signal meets a server with a live
        // peer and not one still accepting.
        EXPECT_TRUE(check(c, "1.0").boolValue());
        ASSERT_EQ(::kill(pid_t(p.processId()), signal), 0);
        ASSERT_TRUE(p.waitForFinished(10'000));
        // A process killed by the signal's default action would report CrashExit here.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
}

TEST(UpdateServerStart, RefusesAReleaseThatIsNoDottedNumbersAndAMissingPort)
{
    const QString exe = QDir(kvtest::TestServer::binFolder()).filePath("updateserver");
    struct Case {
        QStringList args;
        const char* error;
    };
    // Each case must fail before any port is opened. 70000 is beyond the largest port, 65535, and
    // the last two name paths that do not exist.
    const Case cases[] = {
        {{"--port", "0", "--release", "1.x"}, "invalid release 1.x"},
        {{"--port", "0", "--release", "1..2"}, "invalid release 1..2"},
        {{"--release", "1.0"}, "--port N is required"},
        {{"--port", "70000"}, "invalid port 70000"},
        {{"--port", "0", "--releases", "/nonexistent/releases.txt"}, "cannot read the release file"},
        {{"--port", "0", "--files", "/nonexistent/files"}, "no folder /nonexistent/files"},
    };
    for (const Case& c : cases) {
        QProcess p;
        p.start(exe, c.args);
        ASSERT_TRUE(p.waitForFinished(10'000));
        EXPECT_EQ(p.exitCode(), 1);
        // Both address lines go to stdout, so empty output means that neither port was announced.
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << "never listened";
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(err.contains(c.error)) << err.toStdString();
    }
}

namespace {

// What a peer of the host reads until the host closes (or 5 s pass).
QByteArray readUntilClosed(QTcpSocket& s)
{
    QByteArray all;
    QElapsedTimer t;
    t.start();
    while (s.state() == QAbstractSocket::ConnectedState && t.elapsed() < 5'000) {
        // Waits in steps of 100 ms so that the loop notices both a close and the end of the five
        // seconds soon.
        s.waitForReadyRead(100);
        all += s.readAll();
    }
    return all + s.readAll();
}

// Connects and sends nothing, so it holds one of the host's places until the host cuts it.
std::unique_ptr<QTcpSocket> silentPeer(int port)
{
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(QHostAddress::LocalHost, quint16(port));
    EXPECT_TRUE(s->waitForConnected(3000));
    return s;
}

// The server's processor time so far, in ms.
qint64 cpuMs(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    // The process name stands in parentheses and may itself hold blanks or parentheses, so fields
    // are counted from behind the last one. There, indexes 11 and 12 are the user and system time
    // in clock ticks; at 100 ticks a second, 30 ticks make 300 ms.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toLongLong() + fields.value(12).toLongLong()) * 1000 / ::sysconf(_SC_CLK_TCK);
}

} // namespace

// The host and the RPC port have the limits of the application server: a request head not whole in
// the frame time is answered 408 and closed, connections past the count are refused with the reason
// (503 on the host), an RPC session without a call for the idle time is closed.
TEST(UpdateServer, BothPortsCloseSlowAndIdlePeersAndRefusePastTheirCount)
{
    QTemporaryDir files;
    QFile f(files.filePath("a.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    kvtest::TestUpdateServer server;
    kvtest::TestUpdateServerOptions o{QString(), QString(), files.path()};
    // The frame time is shorter than the idle time, so a silent HTTP peer is cut by the head timer
    // with a 408 after half a second, before the idle timer would close it without a word.
    o.arguments = {"--frame-timeout", "0.5", "--idle-timeout", "1", "--max-connections", "4"};
    server.start(o);
    const QUrl url(server.filesUrl());

    // A request line without its blank line.
    {
        QElapsedTimer t;
        t.start();
        auto s = silentPeer(url.port());
        // The line is complete but the blank line that ends the head is missing, so the host keeps
        // waiting for the rest.
        s->write("GET /a.bin HTTP/1.1\r\n");
        const QByteArray answer = readUntilClosed(*s);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 408")) << answer.toStdString();
        // Well above the half second configured and below the five seconds after which
        // readUntilClosed gives up, so a host that never closes fails here.
        EXPECT_LT(t.elapsed(), 3'000);
    }
    // Four silent peers hold the host; the fifth is refused, and once they are cut a request is served.
    {
        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (int i = 0; i < 4; ++i)
            silent.push_back(silentPeer(url.port()));
        // Must connect while the first four still hold their places, that is within half a second
        // of the first.
        auto fifth = silentPeer(url.port());
        const QByteArray refusal = readUntilClosed(*fifth);
        EXPECT_TRUE(refusal.startsWith("HTTP/1.1 503")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("Too many connections")) << refusal.toStdString();
        for (auto& s : silent)
            EXPECT_TRUE(readUntilClosed(*s).startsWith("HTTP/1.1 408"));
    }
    // The four have been closed by now, so their places are free for an ordinary request.
    EXPECT_EQ(http(server.filesUrl() + "a.bin", "GET").body, QByteArray("abc"));

    // The RPC port: four connections, the fifth refused; an idle one is closed after a second.
    std::vector<std::unique_ptr<kv::RemoteConnection>> in;
    for (int i = 0; i < 4; ++i)
        in.push_back(connectTo(server, UpdateGuid, UpdateName));
    const QString refused = kvtest::raisedText([&] { connectTo(server, UpdateGuid, UpdateName); });
    EXPECT_TRUE(refused.contains("Too many connections")) << refused.toStdString();
    // Longer than the idle time of one second, so the server has closed all four sessions by the
    // next call.
    std::this_thread::sleep_for(std::chrono::milliseconds(1'500));
    const QString closed = kvtest::raisedText([&] { check(*in.front(), "1"); });
    EXPECT_FALSE(closed.isEmpty());
    in.clear();
    std::unique_ptr<kv::RemoteConnection> again;
    // The server may need a moment to release the closed connections, so connecting is tried until
    // it succeeds. A refused attempt raises and leaves again null.
    EXPECT_TRUE(kvtest::waitUntil([&] {
        kvtest::raisedText([&] { again = connectTo(server, UpdateGuid, UpdateName); });
        return again != nullptr;
    }));
}

// Under a descriptor limit of 64, 200 silent peers on each port use up the descriptors: the server
// backs off instead of spinning, and both ports serve again once the peers are gone.
TEST(UpdateServer, RunningOutOfDescriptorsNeitherSpinsNorStopsAPort)
{
    if (QStandardPaths::findExecutable("prlimit").isEmpty())
        GTEST_SKIP() << "needs prlimit";
    QTemporaryDir files;
    QFile f(files.filePath("a.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    kvtest::TestUpdateServer server;
    kvtest::TestUpdateServerOptions o{QString(), QString(), files.path()};
    // Runs the server under prlimit with 64 as both the soft and the hard limit, so the process
    // cannot raise it again.
    o.launcher = {"prlimit", "--nofile=64:64", "--"};
    server.start(o);
    const QUrl url(server.filesUrl());
    {
        // Connections past the backlog of a port that accepts nothing may not complete: no matter.
        std::vector<std::unique_ptr<QTcpSocket>> peers;
        // Makes 400 sockets, 200 for each port, far more than 64 descriptors can serve.
        for (int i = 0; i < 200; ++i)
            for (const int port : {url.port(), server.port()}) {
                peers.push_back(std::make_unique<QTcpSocket>());
                peers.back()->connectToHost(QHostAddress::LocalHost, quint16(port));
            }
        for (auto& p : peers)
            p->waitForConnected(100);
        // Lets the accepts of the first rush finish, so that the measurement covers only the
        // steady state.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const qint64 before = cpuMs(server.processId());
        std::this_thread::sleep_for(std::chrono::milliseconds(2'000));
        const qint64 used = cpuMs(server.processId()) - before;
        // 400 ms in 2 s is a fifth of one processor. A loop that retried accept without a pause
        // would use close to the full 2000 ms.
        EXPECT_LT(used, 400) << "ms of processor time in 2 s";
    }
    QByteArray body;
    // Retried because the server may be in a wait of its backoff and must first notice that the
    // peers are gone.
    EXPECT_TRUE(kvtest::waitUntil([&] {
        body = http(server.filesUrl() + "a.bin", "GET").body;
        return body == "abc";
    }));
    std::unique_ptr<kv::RemoteConnection> c;
    EXPECT_TRUE(kvtest::waitUntil([&] {
        kvtest::raisedText([&] { c = connectTo(server, UpdateGuid, UpdateName); });
        return c != nullptr;
    }));
    EXPECT_TRUE(server.errorOutput().contains("lowered to 1")) << server.errorOutput().toStdString();
}

// The host serves regular files inside its folder only: a symbolic link to a file or a folder
// outside, and anything but a regular file, answer 404; a link within the folder is served.
TEST(UpdateServer, TheHostServesNoFileOutsideItsFolder)
{
    QTemporaryDir outside;
    QFile secret(outside.filePath("passwd"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    QTemporaryDir files;
    QFile f(files.filePath("a.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    // The path "linkdir/passwd" has no forbidden part, so the text check passes it; only resolving
    // the link shows that it leaves the folder.
    ASSERT_TRUE(QFile::link(outside.path(), files.filePath("linkdir")));
    ASSERT_TRUE(QFile::link(secret.fileName(), files.filePath("linkfile")));
    ASSERT_TRUE(QFile::link(files.filePath("a.bin"), files.filePath("inside")));
    // The FIFO lies inside the folder and is refused only for not being a regular file. If the
    // host opened it, no writer would come and the request would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(files.filePath("fifo")).constData(), 0600), 0);
    kvtest::TestUpdateServer server;
    server.start({QString(), QString(), files.path()});
    for (const char* path : {"linkdir/passwd", "linkfile", "fifo", "linkdir"})
        EXPECT_EQ(http(server.filesUrl() + QLatin1String(path), "GET").status, 404) << path;
    // The link resolves to a.bin in the same folder, which shows that links are judged by their
    // target and not refused as such.
    EXPECT_EQ(http(server.filesUrl() + "inside", "GET").body, QByteArray("abc"));
}

#include <csignal>

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/TestUpdateServer.h"

using kv::RemoteValue;

namespace {

const QString UpdateGuid = QStringLiteral("{60E6E9BE-CCCC-4F7B-A46C-BC422B8B3224}");
const QString AppGuid = QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}");
const QString UpdateName = QStringLiteral("KvSUService.KvSoftWareUpdateServer");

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
    QString running = "<none>";
    for (const Case& c : cases) {
        if (running != c.release) {
            server.start({c.release});
            running = c.release;
        }
        auto connection = connectTo(server, AppGuid, UpdateName);
        const RemoteValue answer = check(*connection, c.installed);
        ASSERT_EQ(answer.kind(), RemoteValue::Kind::Bool) << c.release;
        EXPECT_EQ(answer.boolValue(), c.due) << "release " << c.release << ", installed " << c.installed;
    }
}

TEST(UpdateServer, CallsAreLoggedWithTheirArgumentsInOrder)
{
    kvtest::TestUpdateServer server;
    server.start({"2.0"});
    auto connection = connectTo(server, UpdateGuid, UpdateName);
    EXPECT_TRUE(check(*connection, "1.0.0.1", "7", "3").boolValue());
    EXPECT_FALSE(check(*connection, "2.0", "a,b", "").boolValue());
    EXPECT_EQ(server.calls(), QStringList({"CheckUpdateStatus(1.0.0.1,7,3)", "CheckUpdateStatus(2.0,a,b,)"}));
}

TEST(UpdateServer, AnotherMethodOrOtherArgumentsAnswerAnErrorAndTheConnectionServesOn)
{
    kvtest::TestUpdateServer server;
    server.start({"2.0"});
    auto connection = connectTo(server, UpdateGuid, UpdateName);
    EXPECT_TRUE(kvtest::raisedText([&] {
                    connection->invoke("GetDataFromSrvRdt", {RemoteValue::fromText("SELECT 1")});
                }).contains("Unknown method GetDataFromSrvRdt"));
    const QString wrongArgs = kvtest::raisedText([&] {
        connection->invoke("CheckUpdateStatus", {RemoteValue::fromText("1"), RemoteValue::fromText("0")});
    });
    EXPECT_TRUE(wrongArgs.contains("CheckUpdateStatus takes three texts")) << wrongArgs.toStdString();
    EXPECT_TRUE(kvtest::raisedText([&] {
                    connection->invoke("CheckUpdateStatus", {RemoteValue::fromInt(1), RemoteValue::fromText("0"),
                                                             RemoteValue::fromText("0")});
                }).contains("takes three texts"));
    EXPECT_TRUE(check(*connection, "1").boolValue());
    const QStringList calls = server.calls();
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[0], "GetDataFromSrvRdt(SELECT 1)");
}

TEST(UpdateServerStart, PortZeroPicksAFreePortAndPrintsIt)
{
    QProcess p;
    p.start(QDir(kvtest::TestServer::binFolder()).filePath("updateserver"), {"--port", "0"});
    ASSERT_TRUE(p.waitForStarted(10'000));
    QByteArray out;
    while (!out.contains('\n') && p.waitForReadyRead(10'000))
        out += p.readAllStandardOutput();
    const auto m =
        QRegularExpression(R"(^updateserver listening on 127\.0\.0\.1:(\d+)\n)").match(QString::fromUtf8(out));
    ASSERT_TRUE(m.hasMatch()) << out.toStdString();
    EXPECT_GT(m.captured(1).toInt(), 0);
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10'000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

// Either quit signal ends the server cleanly while a peer is connected, whichever thread of the
// server is running when it arrives.
TEST(UpdateServerStart, EndsOnSigintOrSigtermWithAPeerConnected)
{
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
        EXPECT_TRUE(check(c, "1.0").boolValue());
        ASSERT_EQ(::kill(pid_t(p.processId()), signal), 0);
        ASSERT_TRUE(p.waitForFinished(10'000));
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
    const Case cases[] = {
        {{"--port", "0", "--release", "1.x"}, "invalid release 1.x"},
        {{"--port", "0", "--release", "1..2"}, "invalid release 1..2"},
        {{"--release", "1.0"}, "--port N is required"},
        {{"--port", "70000"}, "invalid port 70000"},
    };
    for (const Case& c : cases) {
        QProcess p;
        p.start(exe, c.args);
        ASSERT_TRUE(p.waitForFinished(10'000));
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << "never listened";
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(err.contains(c.error)) << err.toStdString();
    }
}

/*
 * Checks the update test that the login form runs while it is being constructed. The tests first
 * put the files it reads into the client folder (data.ini, RTKV_Update.inf and a KVUpdate script),
 * then create TLogin and look at the boxes shown, the call the update server got, the connection
 * kept and whether the program is to end. The outcomes covered are a missing configuration, a
 * server that cannot be reached, no update due, and an update due with and without a client to
 * start. Files written after the form is created come too late for its check.
 */
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTcpServer>

#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/ResourceStrUnit.h"
#include "kv/testsupport/TestUpdateServer.h"
#include "kv/testsupport/Wait.h"

#include "LoginFixture.h"

namespace {

class UpdateCheck : public LoginFixture {
protected:
    // The server has to be started first, because data.ini takes its address and port.
    void startUpdateServer(const QString& release)
    {
        updateServer.start({release});
        folder->writeDataIni(updateServer.address(), updateServer.port());
    }
    // An empty version still writes the file, with a "Version=" line that has no value.
    void writeInstalledVersion(const QString& version)
    {
        folder->writeFile(QStringLiteral("RTKV_Update.inf"), ("[Version]\r\nVersion=" + version + "\r\n").toLatin1());
    }
    // The update client's stand-in: records its start in a file beside it.
    void writeUpdateClient()
    {
        // The marker is placed by way of $0, beside the script, so it does not depend on the
        // folder the process is started in.
        folder->writeFile(QStringLiteral("KVUpdate"),
                          "#!/bin/sh\necho started > \"$(dirname \"$0\")/KVUpdate.started\"\n");
        // Without the execute right the script could not be started as a program.
        QFile::setPermissions(folder->filePath(QStringLiteral("KVUpdate")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The client is a process of its own, so its marker may appear some time after the form's
    // constructor has returned; hence the wait.
    bool updateClientStarted() const
    {
        return kvtest::waitUntil(
            [this] { return QFileInfo::exists(folder->filePath(QStringLiteral("KVUpdate.started"))); });
    }
    QString writtenExeName() const
    {
        return kv::IniFile(folder->filePath(QStringLiteral("KVUpdate.ini")))
            .readString(QStringLiteral("connect"), QStringLiteral("exeName"));
    }

    // Not listening until startUpdateServer is called; the tests without an update server leave it
    // alone.
    kvtest::TestUpdateServer updateServer;
};

TEST_F(UpdateCheck, WithoutDataIniTheCheckIsSkippedWithAWarning)
{
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("更新配置错误，请重新配置！")});
    EXPECT_EQ(script.shown().first().messageKind, kv::MessageKind::Warning);
    EXPECT_EQ(f.updateConnection(), nullptr);
    // The skipped check stops before it writes the update client's settings.
    EXPECT_FALSE(QFileInfo::exists(folder->filePath(QStringLiteral("KVUpdate.ini"))));
    EXPECT_FALSE(kv::application().isTerminated());
    script.answer(kv::mrOk, QStringLiteral("密码错误请重新输入！"));
    logIn(QStringLiteral("abc"), QStringLiteral("x")); // the login goes on
}

TEST_F(UpdateCheck, AnUnreachableUpdateServerIsReportedWithTheErrorAndTheLoginGoesOn)
{
    // Port 0 lets the system pick a free port. Once the probe is closed nothing listens there, so
    // a connection to it is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int closedPort = probe.serverPort();
    probe.close();
    folder->writeDataIni(QStringLiteral("127.0.0.1"), closedPort);

    kv::DialogScript script;
    const QString prefix = QStringLiteral("更新服务器连接失败！请检查Data.ini配置或网络设置！");
    // Just the fixed beginning is scripted, since the rest of the box text comes from the
    // connection error.
    script.answer(kv::mrOk, prefix);
    login = std::make_unique<TLogin>();
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.lastText().startsWith(prefix));
    EXPECT_GT(script.lastText().size(), prefix.size()); // the error's own text follows
    EXPECT_EQ(script.shown().first().messageKind, kv::MessageKind::Warning);
    EXPECT_EQ(login->updateConnection(), nullptr);
    EXPECT_FALSE(kv::application().isTerminated());
    EXPECT_EQ(LoginAttemptCount, 0);
}

TEST_F(UpdateCheck, NoUpdateDueKeepsTheConnectionAndTheLoginGoesOn)
{
    startUpdateServer(QStringLiteral("1.0.0.1"));
    writeInstalledVersion(QStringLiteral("1.0.0.1"));
    // The client is in place so that a wrong start would leave its marker; the check below expects
    // none.
    writeUpdateClient();
    kv::DialogScript script;
    login = std::make_unique<TLogin>();
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_EQ(updateServer.calls(), QStringList{QStringLiteral("CheckUpdateStatus(1.0.0.1,0,0)")});
    ASSERT_NE(login->updateConnection(), nullptr);
    EXPECT_TRUE(login->updateConnection()->connected());
    EXPECT_EQ(writtenExeName(), QStringLiteral("BRISVEL DRP"));
    EXPECT_FALSE(kv::application().isTerminated());
    EXPECT_FALSE(QFileInfo::exists(folder->filePath(QStringLiteral("KVUpdate.started"))));

    login->show();
    logIn(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_EQ(login->modalResult(), kv::mrOk);
}

TEST_F(UpdateCheck, AnUpdateDueStartsTheUpdateClientAndEndsWithoutTouchingTheApplicationServer)
{
    struct Case {
        const char* installed; // nullptr: no version file
        QString sent;
    };
    // An installed version is sent as it stands; an empty value and a missing file are both sent
    // as "0".
    const Case cases[] = {{"1.0.0.1", QStringLiteral("1.0.0.1")},
                          {"", QStringLiteral("0")},
                          {nullptr, QStringLiteral("0")}};
    startUpdateServer(QStringLiteral("2.0.0.1"));
    writeUpdateClient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed ? c.installed : "no version file");
        // The rounds share one folder. A marker left from the round before would make
        // updateClientStarted() true at once, and an old version file would spoil the case without
        // one.
        QFile::remove(folder->filePath(QStringLiteral("RTKV_Update.inf")));
        QFile::remove(folder->filePath(QStringLiteral("KVUpdate.started")));
        QFile::remove(folder->filePath(QStringLiteral("KVUpdate.ini")));
        if (c.installed)
            writeInstalledVersion(QString::fromLatin1(c.installed));
        kv::DialogScript script; // no box at all
        login = std::make_unique<TLogin>();
        // The update server runs through all the rounds and its list of calls grows, so the last
        // entry is the one for this round.
        EXPECT_EQ(updateServer.calls().last(), QStringLiteral("CheckUpdateStatus(%1,0,0)").arg(c.sent));
        EXPECT_TRUE(kv::application().isTerminated());
        EXPECT_TRUE(updateClientStarted());
        EXPECT_EQ(login->updateConnection(), nullptr);
        EXPECT_EQ(writtenExeName(), QStringLiteral("BRISVEL DRP"));
        // The program start shows nothing more.
        EXPECT_EQ(login->showModal(), kv::mrCancel);
        EXPECT_FALSE(login->isVisible());
        // The form goes before the flag is cleared. With the flag still set, the next round could
        // not tell whether its own check had ended the program.
        login.reset();
        kv::application().resetTerminated();
    }
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr);
    // Not one call reached the application server in any of the three rounds.
    EXPECT_TRUE(kvtest::loggedCalls(server).isEmpty());
}

TEST_F(UpdateCheck, AnUpdateDueWithoutAnUpdateClientToStartLetsTheLoginGoOn)
{
    // The same versions as in an update that is due, but no KVUpdate is written, so there is
    // nothing to start. The empty script also expects no box about it.
    startUpdateServer(QStringLiteral("2.0.0.1"));
    writeInstalledVersion(QStringLiteral("1.0.0.1"));
    kv::DialogScript script;
    login = std::make_unique<TLogin>();
    EXPECT_EQ(updateServer.calls(), QStringList{QStringLiteral("CheckUpdateStatus(1.0.0.1,0,0)")});
    EXPECT_FALSE(kv::application().isTerminated());
    // Unlike the case with no update due, the connection is not kept here.
    EXPECT_EQ(login->updateConnection(), nullptr);
    login->show();
    logIn(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_EQ(login->modalResult(), kv::mrOk);
}

} // namespace

/*
 * Checks the creation and the freeing of TDMServer, the client's data module. On creation it reads
 * the account sets from Data.dat in the program folder, connects to the selected one and registers
 * itself as the application's data module. Trouble on the way is reported in a message box, and
 * the module stays, unconnected. The tests therefore write Data.dat and set up the DialogScript
 * before they create the module.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>

#include "kv/data/RecordSet.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtltest/DialogScript.h"

#include "RemoteFixture.h"

namespace {

// A loopback port where nobody listens.
int deadPort()
{
    // Port 0 lets the system pick a free port. The number must be read before close(), because a
    // server that no longer listens reports port 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

using DMServerCreation = RemoteFixture;

TEST_F(DMServerCreation, ConnectsToTheSelectedAccountSetAndIsTheApplicationsDataModule)
{
    startClient();
    auto* dm = kv::findComponent<TDMServer>(u"DMServer");
    ASSERT_NE(dm, nullptr);
    kv::DataModule* module = kv::dataModule();
    EXPECT_EQ(module, static_cast<kv::DataModule*>(dm));
    EXPECT_EQ(module->serverAddress(), server.address());
    EXPECT_EQ(module->serverPort(), server.port());
    EXPECT_EQ(module->accountSets().rowCount(), 1);
    kv::RemoteConnection* connection = socket();
    EXPECT_EQ(module->socket(), connection);
    // The module is the QObject parent of the connection, so freeing the module frees the
    // connection with it.
    EXPECT_EQ(connection->parent(), dm);
    EXPECT_EQ(connection->objectName(), QStringLiteral("Socket"));
    EXPECT_EQ(connection->serverGuid(), QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"));
    EXPECT_EQ(connection->serverName(), QStringLiteral("KVService.uAppCenter"));
    EXPECT_TRUE(isLoopbackServerAddress());
}

TEST_F(DMServerCreation, TwoAccountSetsTheSecondSelected)
{
    // The unselected first entry leads to a dead port. A module that simply took the first row
    // would fail here instead of connecting by luck.
    folder->writeDataDat({kvtest::accountSet(server.address(), deadPort(), false, QStringLiteral("旧帐套")),
                          kvtest::accountSet(server.address(), server.port(), true, QStringLiteral("新帐套"))});
    startClient();
    kv::DataModule* module = kv::dataModule();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->serverPort(), server.port());
    EXPECT_EQ(module->accountSets().rowCount(), 2);
    EXPECT_EQ(socket()->port(), server.port());
}

TEST_F(DMServerCreation, NoSelectedAccountSetLeavesItUnconnected)
{
    struct Case {
        const char* what;
        std::vector<kv::AccountSet> sets;
    };
    // The second case names a server that can be reached, so the missing connection comes from the
    // missing selection alone.
    const Case cases[] = {
        {"no account set", {}},
        {"none selected",
         {kvtest::accountSet(server.address(), server.port(), false),
          kvtest::accountSet(server.address(), server.port(), false, QStringLiteral("第二"))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder->writeDataDat(c.sets);
        kv::DialogScript script;
        script.answer(kv::mrOk, QStringLiteral("帐套配置错误，请重新配置！"));
        kvtest::createDMServer();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown().first().messageKind, kv::MessageKind::Error);
        EXPECT_EQ(script.lastText(), QStringLiteral("帐套配置错误，请重新配置！"));
        ASSERT_NE(socket(), nullptr) << "the module stays";
        EXPECT_FALSE(socket()->connected());
        // Later server calls fail in the remote-call layer.
        EXPECT_EQ(raisedText([] { CallUpDateTableSTR(QStringLiteral("SELECT 1"), QStringLiteral("0")); }),
                  QStringLiteral("远程服务器连接错误！"));
        // Freed inside the loop, so that the next case creates its module without an older one
        // still registered.
        kvtest::freeDMServer();
    }
}

TEST_F(DMServerCreation, UnreachableServerIsReportedWithTheErrorText)
{
    folder->writeDataDat({kvtest::accountSet(server.address(), deadPort(), true)});
    const QString prefix = QStringLiteral("远程服务器连接失败！请检查服务器配置！");
    kv::DialogScript script;
    // The script gets just the beginning of the text, because the rest is the connection's own
    // error text.
    script.answer(kv::mrOk, prefix);
    kvtest::createDMServer();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().first().messageKind, kv::MessageKind::Error);
    const QString text = script.lastText();
    EXPECT_TRUE(text.startsWith(prefix));
    EXPECT_GT(text.size(), prefix.size()) << "the connection's error text follows directly";
    EXPECT_FALSE(socket()->connected());
}

TEST_F(DMServerCreation, MissingOrDamagedDataDatGoesToTheStandardErrorBox)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"missing", [&] { QFile::remove(folder->filePath(QStringLiteral("Data.dat"))); }},
        {"damaged", [&] { folder->writeFile(QStringLiteral("Data.dat"), QByteArray("not an account set file")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        kv::DialogScript script;
        // The wording of the box is left open. What counts is that it names the file, in whatever
        // letter case.
        script.answer(kv::mrOk);
        kvtest::createDMServer();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown().first().messageKind, kv::MessageKind::Error);
        EXPECT_TRUE(script.lastText().contains(QLatin1String("Data.dat"), Qt::CaseInsensitive))
            << script.lastText().toStdString();
        EXPECT_FALSE(socket()->connected());
        kvtest::freeDMServer();
    }
}

TEST_F(DMServerCreation, FreeingRaisesNothingWhetherOpenOrClosedAndUnregistersIt)
{
    startClient();
    kvtest::freeDMServer();
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr);
    EXPECT_EQ(kv::dataModule(), nullptr);
    EXPECT_EQ(socket(), nullptr);
    // The second round closes the connection first, so the module's destruction also meets a
    // connection that is already closed.
    startClient();
    socket()->close();
    kvtest::freeDMServer();
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr);
    EXPECT_EQ(kv::dataModule(), nullptr);
}

// The registration follows the latest creation. A module being destroyed may clear it only while
// it is the registered one itself; otherwise deleting the older module would take dataModule() and
// socket() away from the newer one, which is still in use.
TEST_F(DMServerCreation, FreeingAnOlderModuleLeavesTheNewerRegistered)
{
    auto* older = kvtest::createDMServer();
    auto* newer = kvtest::createDMServer();
    EXPECT_EQ(kv::dataModule(), static_cast<kv::DataModule*>(newer));
    kv::application().removeComponent(older);
    delete older;
    EXPECT_EQ(kv::dataModule(), static_cast<kv::DataModule*>(newer));
    EXPECT_TRUE(socket()->connected());
}

} // namespace

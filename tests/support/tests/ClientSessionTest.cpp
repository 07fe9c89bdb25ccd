/*
 * Logs clients in to a test server and checks what a session sets up: the main window, the MDI
 * children, the data module and the scripted dialogs. Tests that open a form load the module
 * library first, then ask for the form by class name. The main window and the data module are
 * reached through program-wide functions, so a session has to clear them when it ends or the next
 * test would find them.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/ModuleLibrary.h"
#include "kv/widgets/DataGrid.h"

namespace {

TEST(ClientSession, OpensTheTestModulesFormOnTheDemoCompany)
{
    kvtest::ClientSession session;
    EXPECT_EQ(session.groupId(), QStringLiteral("'000'"));
    EXPECT_TRUE(session.loadModule(QStringLiteral("TestModule")).hasInitDLL());

    kv::Form* form = session.openForm(QStringLiteral("TTestModuleForm"));
    EXPECT_EQ(kv::widgetByName<QLabel>(form, u"Label1")->text(), QStringLiteral("客户列表"));
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGrid1");
    // The expected names come over a connection of their own, not through the form's data set.
    // Both queries order by CustomerID, so row n of one is row n of the other.
    const QStringList customers = kvtest::queryRows(
        *session.server().connect(), QStringLiteral("select CustomerName from CustomerList order by CustomerID"));
    // With a single customer the first-row and last-row checks below would read the same cell.
    ASSERT_GT(customers.size(), 1);
    ASSERT_EQ(grid->rowCount(), customers.size());
    EXPECT_EQ(grid->cellText(0, grid->columnOfField(QStringLiteral("CustomerName"))), QStringLiteral("总部"));
    EXPECT_EQ(grid->cellText(int(customers.size()) - 1, grid->columnOfField(QStringLiteral("CustomerName"))),
              customers.last());
    // Equality with a one-element list also shows that no other child was opened.
    EXPECT_EQ(session.mdiChildren(), QList<kv::Form*>{form});
    // A child window of the shell's main window.
    EXPECT_EQ(form->window(), &session.mainForm());
    EXPECT_TRUE(form->isEmbedded());
}

TEST(ClientSession, TheMainWindowHoldsTheLoggedInOperatorsTables)
{
    kvtest::ClientSession session;
    kv::MainWindow* main = kv::mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main, static_cast<kv::MainWindow*>(&session.mainForm()));
    EXPECT_TRUE(session.mainForm().isVisible());
    EXPECT_FALSE(kv::application().isTerminated());
    EXPECT_TRUE(main->IsAdministrator);
    EXPECT_EQ(main->UserCode, QStringLiteral("ADMIN"));
    EXPECT_EQ(main->userList().fieldByName(u"ULDM").asString(), QStringLiteral("ADMIN"));
    // The rights rows of the operator's group, by menu item.
    EXPECT_FALSE(main->listLimit().isEmpty());
    EXPECT_FALSE(main->listLimit().fieldByName(u"CDID").asString().isEmpty());
    EXPECT_FALSE(main->information().fieldByName(u"GSMC").asString().isEmpty());
}

TEST(ClientSession, AnOrdinaryOperatorsMainWindow)
{
    kvtest::ClientSessionOptions options;
    options.operatorCode = QStringLiteral("U001");
    options.password = QStringLiteral("1234");
    kvtest::ClientSession session(options);
    kv::MainWindow* main = kv::mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->IsAdministrator);
    EXPECT_EQ(main->UserCode, QStringLiteral("U001"));
}

TEST(ClientSession, TheTearDownFreesTheMainWindowAndTheDataModule)
{
    {
        // The inner block ends the session while the form is still open, so the tear-down has to
        // cope with a live module form before the globals are checked.
        kvtest::ClientSession session;
        session.loadModule(QStringLiteral("TestModule"));
        session.openForm(QStringLiteral("TTestModuleForm"));
    }
    EXPECT_EQ(kv::mainWindow(), nullptr);
    EXPECT_EQ(kv::application().mdiHost(), nullptr);
    EXPECT_EQ(kv::dataModule(), nullptr);
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr);
}

TEST(ClientSession, ModuleFormsUseTheShellsDataModule)
{
    // The module's own copy of the framework finds the connection the test program's data module
    // holds: closed there, the form's query fails into the standard error box.
    kvtest::ClientSession session;
    session.loadModule(QStringLiteral("TestModule"));
    // Has to happen before openForm, because the form runs its query while it is being shown.
    dataModuleSocket()->close();
    // The answer is scripted in advance: the error box comes up inside openForm, which returns
    // only after the box is answered.
    session.dialogs().answer(kv::mrOk, QStringLiteral("远程服务器连接错误！"));
    kv::Form* form = session.openForm(QStringLiteral("TTestModuleForm"));
    // The failed query does not stop the form from opening; its grid just stays empty.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(form, u"DBGrid1")->rowCount(), 0);
    // Comparing the whole list also proves that the box appeared once, not once per retry or
    // layer.
    EXPECT_EQ(session.dialogs().texts(), QStringList{QStringLiteral("远程服务器连接错误！")});
}

TEST(ClientSession, AnUnknownClassRaisesClassNotFoundThroughGetForm)
{
    kvtest::ClientSession session;
    session.loadModule(QStringLiteral("TestModule"));
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
        session.openForm(QStringLiteral("TNoSuchForm"));
        FAIL() << "no error";
    } catch (const kv::EClassNotFound& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Class TNoSuchForm not found"));
    }
    // The failed lookup must not leave a half-made child window behind.
    EXPECT_TRUE(session.mdiChildren().isEmpty());
}

TEST(ClientSession, AWrongPasswordIsRefused)
{
    kvtest::ClientSessionOptions options;
    options.password = QStringLiteral("WRONG");
    // The login runs in the constructor, so the refusal arrives as an exception. The variable
    // needs its name: ClientSession(options) alone would declare a new variable called options and
    // ignore the wrong password.
    EXPECT_THROW(kvtest::ClientSession session(options), std::runtime_error);
}

} // namespace

#include <gtest/gtest.h>

#include <QLabel>

#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"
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
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->cellText(0, grid->columnOfField(QStringLiteral("CustomerName"))), QStringLiteral("总部"));
    EXPECT_EQ(session.mdiChildren(), QList<kv::Form*>{form});
}

TEST(ClientSession, ModuleFormsUseTheShellsDataModule)
{
    // The module's own copy of the framework finds the connection the test program's data module
    // holds: closed there, the form's query fails into the standard error box.
    kvtest::ClientSession session;
    session.loadModule(QStringLiteral("TestModule"));
    dataModuleSocket()->close();
    session.dialogs().answer(kv::mrOk, QStringLiteral("远程服务器连接错误！"));
    kv::Form* form = session.openForm(QStringLiteral("TTestModuleForm"));
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(form, u"DBGrid1")->rowCount(), 0);
    EXPECT_EQ(session.dialogs().texts(), QStringList{QStringLiteral("远程服务器连接错误！")});
}

TEST(ClientSession, AnUnknownClassRaisesClassNotFoundThroughGetForm)
{
    kvtest::ClientSession session;
    session.loadModule(QStringLiteral("TestModule"));
    try {
        session.openForm(QStringLiteral("TNoSuchForm"));
        FAIL() << "no error";
    } catch (const kv::EClassNotFound& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Class TNoSuchForm not found"));
    }
    EXPECT_TRUE(session.mdiChildren().isEmpty());
}

TEST(ClientSession, AWrongPasswordIsRefused)
{
    kvtest::ClientSessionOptions options;
    options.password = QStringLiteral("WRONG");
    EXPECT_THROW(kvtest::ClientSession session(options), std::runtime_error);
}

} // namespace

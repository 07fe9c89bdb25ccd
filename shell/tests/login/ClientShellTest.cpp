#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "kv/os/WindowTitle.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/ClientShell.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/kvMain.h"

#include "LoginFixture.h"

namespace {

// The run announces the program's title through a socket in the temporary folder, which the test
// main makes each test's own (kvtest::TestTempFolders), so another program or test announcing the same
// title at the same time is not seen.
class ClientShell : public LoginFixture {};

TEST_F(ClientShell, ALoginShowsTheMainWindowUntilItIsClosed)
{
    kv::Application& app = kv::application();
    app.setTitle(QString());
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral("更新配置错误，请重新配置！"));
    QString loginTitle;
    bool titleAnnounced = false;
    script.onModal(QStringLiteral("TLogin"), [&](QWidget* dialog) {
        auto* f = qobject_cast<TLogin*>(dialog);
        ASSERT_NE(f, nullptr);
        loginTitle = f->windowTitle();
        titleAnnounced = kv::isWindowTitleOpen(QStringLiteral("BRISVEL DRP"));
        QTest::keyClicks(f->edtUser, QStringLiteral("admin"));
        QTest::keyClicks(f->edtPwd, QStringLiteral("admin"));
        kv::clickButton(f, u"LoginButton");
    });

    // Once the main window is up, the operator closes it.
    QPointer<QWidget> mainForm;
    bool isTmain = false;
    bool maximized = false;
    QString heldOperator;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* w = app.mainForm();
        if (!w || !w->isVisible())
            return;
        closer.stop();
        mainForm = w;
        isTmain = qobject_cast<Tmain*>(w) != nullptr;
        maximized = w->isMaximized();
        if (kv::DataModule* module = kv::dataModule())
            heldOperator = module->operatorCode();
        w->close();
    });
    closer.start(10);

    const int exitCode = RunClientShell(app);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(app.title(), QStringLiteral("BRISVEL DRP"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("BRISVEL DRP"));
    EXPECT_EQ(loginTitle, QStringLiteral("BRISVEL DRP"));
    EXPECT_TRUE(titleAnnounced);
    EXPECT_FALSE(kv::isWindowTitleOpen(QStringLiteral("BRISVEL DRP"))); // the run is over
    EXPECT_TRUE(isTmain);
    EXPECT_TRUE(maximized);
    EXPECT_EQ(mainForm, nullptr); // freed when the run ended
    EXPECT_EQ(loginForm(), nullptr);
    EXPECT_EQ(heldOperator, QStringLiteral("ADMIN"));
    EXPECT_EQ(kv::dataModule(), nullptr); // closing the main window freed it
}

TEST_F(ClientShell, ACancelledLoginEndsWithoutAMainWindow)
{
    kv::Application& app = kv::application();
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral("更新配置错误，请重新配置！"));
    script.onModal(QStringLiteral("TLogin"), [](QWidget* dialog) { kv::clickButton(dialog, u"CancelButton"); });
    EXPECT_EQ(RunClientShell(app), 0);
    EXPECT_EQ(app.mainForm(), nullptr);
    EXPECT_EQ(app.mainWindow(), nullptr);
}

} // namespace

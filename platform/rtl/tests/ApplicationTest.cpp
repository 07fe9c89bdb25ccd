/*
 * Exercises the process's one application object: its title, its case-blind component list,
 * termination, the main form and the standard error box. The dialogs it raises run under a
 * DialogScript local to the test, which answers boxes and drives modals, so no test waits for a
 * user. Termination is state shared by the whole process, so the fixture clears it after each
 * test; otherwise the modals of a later test would be cancelled unseen.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"

#include "TestForms.h"

namespace {

// Gives every test here a teardown that undoes terminate(). A test that ends the program therefore
// leaves no trace in the next one, where run() would return at once and showModal() would answer
// mrCancel.
class RtlApplication : public ::testing::Test {
protected:
    void TearDown() override { kv::application().resetTerminated(); }
};

TEST_F(RtlApplication, IsTheProcesssApplicationObject)
{
    ASSERT_NE(kv::Application::instance(), nullptr);
    kv::application().setTitle(QStringLiteral("BRISVEL DRP"));
    EXPECT_EQ(kv::application().title(), QStringLiteral("BRISVEL DRP"));
}

TEST_F(RtlApplication, FindsComponentsByNameWithoutRegardToCase)
{
    auto* dm = new QObject;
    dm->setObjectName(QStringLiteral("DMServer"));
    QPointer<QObject> guard(dm);
    kv::application().addComponent(dm);
    EXPECT_EQ(kv::findComponent(u"DMServer"), dm);
    // Lookup ignores letter case, and the template form on the next line does the same before it
    // casts.
    EXPECT_EQ(kv::findComponent(u"dmserver"), dm);
    EXPECT_EQ(kv::findComponent<QObject>(u"DMSERVER"), dm);
    EXPECT_EQ(kv::findComponent(u"Other"), nullptr);
    EXPECT_TRUE(kv::application().components().contains(dm));

    // A freed component leaves the list by itself.
    delete dm;
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr);

    auto* kept = new QObject;
    kept->setObjectName(QStringLiteral("Kept"));
    kv::application().addComponent(kept);
    // Removal only takes the object off the list. It stays alive and the test still has to delete
    // it.
    kv::application().removeComponent(kept);
    EXPECT_EQ(kv::findComponent(u"Kept"), nullptr);
    delete kept;
}

TEST_F(RtlApplication, TerminateEndsEveryModalLoopWithAnExitCode)
{
    kv::DialogScript script;
    kv::ModalResult inner = kv::mrNone;
    // The second entry is added while the first is being driven, and it names the form by
    // objectName where the first used the class name. Control goes outer.showModal, drive,
    // nested.showModal, terminate(3); then nested returns mrCancel, the drive function ends, and
    // outer returns mrCancel too.
    script.onModal(QStringLiteral("TRtlPassDialog"), [&](QWidget*) {
        // A second modal inside the first; terminate ends both.
        script.onModal(QStringLiteral("RtlPassDialog"), [](QWidget*) { kv::application().terminate(3); });
        TRtlPassDialog nested;
        inner = nested.showModal();
    });
    TRtlPassDialog outer;
    EXPECT_EQ(outer.showModal(), kv::mrCancel);
    EXPECT_EQ(inner, kv::mrCancel);
    EXPECT_TRUE(kv::application().isTerminated());
    EXPECT_EQ(kv::application().exitCode(), 3);
    EXPECT_FALSE(outer.isVisible());
    // Once terminated, the message loop returns at once and a modal does not run.
    EXPECT_EQ(kv::application().run(), 3);
}

TEST_F(RtlApplication, TerminateFromAHandlerOfTheModalFormEndsIt)
{
    // As the login's third refused press: a warning, then the program ends.
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral(u"密码错误请重新输入！"));
    TRtlPassDialog login;
    int presses = 0;
    // Presses 1 and 2 return early. Press 3 shows the warning, which the script answers, and then
    // terminates while the form's modal loop is still running.
    kv::connect(login.btnOk, &QPushButton::clicked, &login, [&] {
        if (++presses < 3)
            return;
        kv::showWarning(QStringLiteral(u"密码错误请重新输入！"));
        kv::application().terminate();
    });
    script.onModal(QStringLiteral("TRtlPassDialog"), [](QWidget* dlg) {
        for (int i = 0; i < 3; ++i)
            kv::clickButton(dlg, u"btnOk");
    });
    EXPECT_EQ(login.showModal(), kv::mrCancel);
    EXPECT_EQ(presses, 3);
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral(u"密码错误请重新输入！")});
    // terminate() without an argument leaves exit code 0.
    EXPECT_EQ(kv::application().run(), 0);
}

TEST_F(RtlApplication, NoModalIsShownOnceTerminated)
{
    // As the update check that ends the program while the login form is created: the strict
    // script around the test fails it if a modal reaches the seam.
    kv::application().terminate(5);
    TRtlPassDialog login;
    int shows = 0;
    // Counts the form's shown signal, which would catch a form that flashed up and was hidden
    // again before showModal returned.
    QObject::connect(&login, &kv::Form::shown, [&] { ++shows; });
    EXPECT_EQ(login.showModal(), kv::mrCancel);
    EXPECT_EQ(login.modalResult(), kv::mrCancel);
    EXPECT_EQ(shows, 0);
    EXPECT_FALSE(login.isVisible());
    // A plain QDialog run through execDialog follows the same rule as a form.
    QDialog dialog;
    EXPECT_EQ(kv::execDialog(dialog), kv::mrCancel);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(kv::application().run(), 5);
}

TEST_F(RtlApplication, ClosingTheMainFormTerminates)
{
    TRtlPassDialog main;
    kv::application().setMainForm(&main);
    main.show();
    main.close();
    EXPECT_TRUE(kv::application().isTerminated());
    // The main form is a local variable, so the application must let go of it before the test
    // returns.
    kv::application().setMainForm(nullptr);
}

TEST_F(RtlApplication, ClosingAPlainMainWindowTerminates)
{
    QWidget main;
    kv::application().setMainForm(&main);
    main.show();
    main.close();
    // With a plain QWidget, close() alone does not terminate yet; the flag is set only once
    // pending events are processed. A kv form, as in the test before, terminates within close().
    EXPECT_FALSE(kv::application().isTerminated());
    kv::application().processMessages();
    EXPECT_TRUE(kv::application().isTerminated());
    kv::application().setMainForm(nullptr);
}

TEST_F(RtlApplication, ProcessMessagesRunsPendingEvents)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    kv::application().processMessages();
    EXPECT_TRUE(ran);
}

TEST_F(RtlApplication, HandleExceptionShowsTheStandardErrorBox)
{
    kv::DialogScript script;
    script.answer(kv::mrOk);
    kv::application().setTitle(QStringLiteral("BRISVEL DRP"));
    kv::application().handleException(kv::EDatabaseError(QStringLiteral(u"字段不存在")));
    // An assertion that stops the test, because the lines below index element 0.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].messageKind, kv::MessageKind::Error);
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("BRISVEL DRP"));
    EXPECT_EQ(script.shown()[0].text, QStringLiteral(u"字段不存在"));
    // EAbort shows nothing.
    kv::application().handleException(kv::EAbort());
    EXPECT_EQ(script.shown().size(), 1);
}

TEST_F(RtlApplication, HandleExceptionInsideACatchShowsTheErrorItIsGiven)
{
    kv::DialogScript script;
    script.answer(kv::mrOk).answer(kv::mrOk);
    try {
        throw kv::ERemoteError(QStringLiteral(u"远程服务器连接错误！"));
    } catch (const kv::ERemoteError& e) {
        kv::application().handleException(e);
        // The ERemoteError is still the exception being handled here, so the text must come from
        // the argument and not from the current exception.
        kv::application().handleException(kv::EDatabaseError(QStringLiteral(u"数据读取失败，数据集未打开！")));
    }
    EXPECT_EQ(script.texts(),
              (QStringList{QStringLiteral(u"远程服务器连接错误！"), QStringLiteral(u"数据读取失败，数据集未打开！")}));
}

} // namespace

/*
 * Drives the login form by key presses and button clicks against a live test server, then compares
 * what the server logged, which message boxes appeared and how the form, LoginAttemptCount and the
 * data module are left. Most tests build the form with createLogin and a DialogScript. A box has
 * to be in the script before the press that raises it, because the login runs to its end inside
 * that press. Refusals by the server and checks that cannot be carried out are kept apart, since
 * three refusals end the program and failed checks do not.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/ResourceStrUnit.h"
#include "kv/widgets/ProgressBar.h"

#include "LoginFixture.h"

namespace {

using Login = LoginFixture;

// Shown as a warning when the server answers but does not accept the login; the third one ends the
// program.
const QString Refused = QStringLiteral("密码错误请重新输入！");
// Shown as an error when the check itself cannot be carried out. It raises LoginAttemptCount but
// not the number of refusals.
const QString CheckFailed = QStringLiteral("用户验证过程异常！");

// The form waits for input again: edits editable, both buttons shown.
void expectRestored(TLogin& form)
{
    // A child widget counts as visible only while its window is shown too, so these checks need a
    // form that has been shown.
    EXPECT_FALSE(form.edtUser->isReadOnly());
    EXPECT_FALSE(form.edtPwd->isReadOnly());
    EXPECT_TRUE(form.LoginButton->isVisible());
    EXPECT_TRUE(form.CancelButton->isVisible());
}

TEST_F(Login, TheFormAsCreatedWaitsForCodeAndPassword)
{
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    EXPECT_EQ(loginForm(), &f);
    EXPECT_EQ(f.size(), QSize(698, 368));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("BRISVEL DRP"));
    EXPECT_EQ(f.edtPwd->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(f.EDTQD->isVisible());
    EXPECT_EQ(f.EDTQD->text(), QStringLiteral("QD"));
    EXPECT_FALSE(f.RzPbar->isVisible());
    EXPECT_TRUE(f.edtUser->text().isEmpty());
    EXPECT_TRUE(f.edtPwd->text().isEmpty());
    EXPECT_EQ(LoginAttemptCount, 0);
    // focusWidget() names the child that has or would get the focus, so the check holds even if
    // the test window is not the active one.
    EXPECT_EQ(f.focusWidget(), f.edtUser);
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr); // nothing touches the application server yet
}

TEST_F(Login, TypedLettersTurnUpperCaseAndEnterLeadsFromCodeToPasswordToTheLogin)
{
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    // The focus is on edtUser from the start; Return in the hidden edit must leave it there.
    QTest::keyClick(f.EDTQD, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.edtUser);
    type(f.edtUser, QStringLiteral(" admin "));
    EXPECT_EQ(f.edtUser->text(), QStringLiteral(" ADMIN "));
    QTest::keyClick(f.edtUser, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.edtPwd);
    type(f.edtPwd, QStringLiteral("  admin"));
    EXPECT_EQ(f.edtPwd->text(), QStringLiteral("  ADMIN"));
    // The whole login runs inside this key press, so its results can be read on the next line.
    QTest::keyClick(f.edtPwd, Qt::Key_Return);

    // Accepted: the digest was that of the trimmed, upper-cased password.
    EXPECT_EQ(f.modalResult(), kv::mrOk);
    // The edit still holds " ADMIN " with its blanks; the trimmed code is what is kept and sent.
    EXPECT_EQ(LoginUserCode, QStringLiteral("ADMIN"));
    EXPECT_EQ(LoginDept, QStringLiteral("01"));
    EXPECT_EQ(LoginAttemptCount, 1);
    ASSERT_NE(kv::dataModule(), nullptr);
    EXPECT_EQ(kv::dataModule()->operatorCode(), QStringLiteral("ADMIN"));
    // The call log masks the digest, so its value is compared here, on the data module.
    EXPECT_EQ(kv::dataModule()->operatorDigest(), kvtest::passwordDigest(QStringLiteral("ADMIN")));
    EXPECT_EQ(operatorChecks(), QStringList{QStringLiteral("Exec st_CheckUserLoginNew 'ADMIN','***','/1','0'")});
    EXPECT_TRUE(f.RzPbar->isVisible());
    EXPECT_EQ(f.RzPbar->position(), 100);
    // The connections opened later present the login.
    auto* module = kv::findComponent<TDMServer>(u"DMServer");
    ASSERT_NE(module, nullptr);
    // Reopening gives a connection that has not presented the login yet. An exception from
    // PresentOperatorLogin would fail the test.
    module->Socket->close();
    module->Socket->open();
    PresentOperatorLogin(*module->Socket);
}

// Typed ahead in one burst to the window, as the program shows it: code, Tab, password and Return
// reach the edits in order and log in.
TEST_F(Login, CodeTabPasswordAndReturnTypedAheadLogIn)
{
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral("更新配置错误，请重新配置！"));
    login = std::make_unique<TLogin>();
    // Runs while showModal() has the form open. The keys go to the window and not to an edit, so
    // Qt hands them to whichever edit has the focus, and a Tab that did not move it would put the
    // password into the code.
    script.onModal(QStringLiteral("TLogin"), [](QWidget* form) {
        QWindow* window = form->windowHandle();
        const auto typeInto = [window](const char* text) {
            for (const char* c = text; *c != 0; ++c)
                QTest::keyClick(window, *c);
        };
        typeInto("admin");
        QTest::keyClick(window, Qt::Key_Tab);
        typeInto("admin");
        QTest::keyClick(window, Qt::Key_Return);
    });
    EXPECT_EQ(login->showModal(), kv::mrOk);
    EXPECT_EQ(login->edtUser->text(), QStringLiteral("ADMIN"));
    EXPECT_EQ(operatorChecks(), QStringList{QStringLiteral("Exec st_CheckUserLoginNew 'ADMIN','***','/1','0'")});
}

// While the check and the download run, the form takes no input: Return pressed again in the
// password field, to the field or to the window, starts no second login.
TEST_F(Login, ASecondReturnDuringTheDownloadStartsNoSecondLogin)
{
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    type(f.edtUser, QStringLiteral("admin"));
    type(f.edtPwd, QStringLiteral("admin"));
    int pressedDuring = 0;
    // The slot is called directly from the progress bar's change of value, so its body runs in the
    // middle of the login, at the values 1 and 50.
    QObject::connect(f.RzPbar, &QProgressBar::valueChanged, &f, [&](int value) {
        if (value != 1 && value != 50)
            return;
        ++pressedDuring;
        EXPECT_FALSE(f.edtUser->isEnabled());
        EXPECT_FALSE(f.edtPwd->isEnabled());
        EXPECT_FALSE(f.LoginButton->isVisible());
        EXPECT_FALSE(f.CancelButton->isVisible());
        QTest::keyClick(f.edtPwd, Qt::Key_Return);
        // A widget has no window handle until its native window exists.
        if (QWindow* window = f.windowHandle())
            QTest::keyClick(window, Qt::Key_Return);
    });
    QTest::keyClick(f.edtPwd, Qt::Key_Return);
    // Proves that both progress values were reached; otherwise the checks inside the slot might
    // not have run at all.
    EXPECT_EQ(pressedDuring, 2);
    EXPECT_EQ(f.modalResult(), kv::mrOk);
    EXPECT_EQ(LoginAttemptCount, 1);
    EXPECT_EQ(operatorChecks(), QStringList{QStringLiteral("Exec st_CheckUserLoginNew 'ADMIN','***','/1','0'")});
}

// A failed download gives the input back: the edits enabled, the password field focused.
TEST_F(Login, AFailedDownloadEnablesTheEditsAgain)
{
    // The operator check does not need this table, so the login is accepted and the failure comes
    // in the download that follows.
    kvtest::query(admin(), QStringLiteral("drop table BarCode"));
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    script.answer(kv::mrOk, QStringLiteral("用户数据加载发生异常"));
    logIn(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_TRUE(f.edtUser->isEnabled());
    EXPECT_TRUE(f.edtPwd->isEnabled());
    expectRestored(f);
}

TEST_F(Login, ARefusedCodeAndPasswordAsSentAndTheFormWaitsAgain)
{
    struct Case {
        QString typedCode;
        QString sentCode;
    };
    // The middle case is typed as "  abc  ", becomes "  ABC  " in the edit and is sent as 'ABC'.
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("'ABC'")},
        {QStringLiteral("  abc  "), QStringLiteral("'ABC'")},
        {QStringLiteral("o'neil"), QStringLiteral("'O''NEIL'")}, // the quote does not end the text
    };
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    int press = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedCode.toStdString());
        // type() sends keystrokes, which would be added to the text left from the previous case.
        f.edtUser->clear();
        f.edtPwd->clear();
        script.answer(kv::mrOk, Refused);
        logIn(c.typedCode, QStringLiteral(" secret "));
        ++press;
        EXPECT_EQ(script.lastText(), Refused);
        EXPECT_EQ(script.shown().last().messageKind, kv::MessageKind::Warning);
        // Stops the test here if the log is shorter than expected, since last() must not be called
        // on an empty list.
        ASSERT_EQ(operatorChecks().size(), press);
        EXPECT_EQ(operatorChecks().last(),
                  QStringLiteral("Exec st_CheckUserLoginNew ") + c.sentCode + QStringLiteral(",'***','/1','0'"));
        EXPECT_EQ(LoginAttemptCount, press);
        EXPECT_NE(f.modalResult(), kv::mrOk);
        expectRestored(f);
        // After the first two refusals the data module stays, with no operator code set; after the
        // third it is gone, which is checked below the loop.
        if (press < 3) {
            EXPECT_FALSE(kv::application().isTerminated());
            ASSERT_NE(kv::dataModule(), nullptr);
            EXPECT_EQ(kv::dataModule()->operatorCode(), QString());
        }
    }
    // The third refusal ends the program and frees the data module.
    EXPECT_TRUE(kv::application().isTerminated());
    EXPECT_EQ(kv::application().exitCode(), 0);
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr);
    EXPECT_EQ(kv::dataModule(), nullptr);
}

TEST_F(Login, TheThirdRefusalEndsTheProgramAlsoWhenAPressFailedBetween)
{
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    // Nothing is typed again: the edits keep their text after a refusal, so another press sends
    // the same code and password.
    const auto refusedPress = [&] {
        script.answer(kv::mrOk, Refused);
        pressLogin();
    };
    type(f.edtUser, QStringLiteral("abc"));
    type(f.edtPwd, QStringLiteral("x"));
    refusedPress();
    refusedPress();

    // The server goes away: the check fails, which is no refusal.
    server.restart();
    script.answer(kv::mrOk, CheckFailed);
    pressLogin();
    EXPECT_EQ(script.lastText(), CheckFailed);
    EXPECT_EQ(script.shown().last().messageKind, kv::MessageKind::Error);
    // Three attempts but two refusals, so the program goes on.
    EXPECT_EQ(LoginAttemptCount, 3);
    EXPECT_FALSE(kv::application().isTerminated());
    expectRestored(f);

    // The data module's connection comes back (as the reconnect routine would open it).
    kv::findComponent<TDMServer>(u"DMServer")->Socket->open();
    refusedPress();
    // The presses were refused, refused, failed, refused: four attempts, with the third refusal
    // ending the program.
    EXPECT_EQ(LoginAttemptCount, 4);
    EXPECT_TRUE(kv::application().isTerminated());
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr);
}

TEST_F(Login, AnUnreachableServerFailsEveryCheckWithTheSameDataModule)
{
    server.stop();
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    // The first press raises two boxes, one for the connection when the data module is created and
    // one for the check. Later presses find the module in place and raise just the second.
    script.answer(kv::mrOk, QStringLiteral("远程服务器连接失败！请检查服务器配置！"));
    script.answer(kv::mrOk, CheckFailed);
    logIn(QStringLiteral("admin"), QStringLiteral("admin"));
    QObject* module = kv::findComponent(u"DMServer");
    ASSERT_NE(module, nullptr);
    expectRestored(f);
    for (int press = 2; press <= 4; ++press) {
        script.answer(kv::mrOk, CheckFailed);
        pressLogin();
        EXPECT_EQ(kv::findComponent(u"DMServer"), module);
    }
    // Four attempts go past the limit of three refusals without ending the program, because none
    // of them was refused.
    EXPECT_EQ(LoginAttemptCount, 4);
    EXPECT_FALSE(kv::application().isTerminated());
    EXPECT_NE(f.modalResult(), kv::mrOk);
}

TEST_F(Login, CancelFreesTheDataModuleAndEndsTheFormWithCancel)
{
    kv::DialogScript script;
    TLogin& f = createLogin(script);
    // A refused login comes first because it leaves a data module behind for Cancel to free.
    script.answer(kv::mrOk, Refused);
    logIn(QStringLiteral("abc"), QStringLiteral("x"));
    ASSERT_NE(kv::findComponent(u"DMServer"), nullptr);
    kv::clickButton(&f, u"CancelButton");
    EXPECT_EQ(f.modalResult(), kv::mrCancel);
    EXPECT_EQ(kv::findComponent(u"DMServer"), nullptr);
    EXPECT_EQ(kv::dataModule(), nullptr);
}

} // namespace

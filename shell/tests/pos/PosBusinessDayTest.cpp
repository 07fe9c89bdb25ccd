// The business-day dialogs against a reference server with the demo company: the clerk U001 (1234)
// begins and ends the day of the terminal QD01 (the main window's channel code).
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "kv/framework/DMServerUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/BeginPosBussinessUnit.h"
#include "kv/shell/EndPosBussinessUnit.h"
#include "kv/shell/kvMain.h"
#include "kv/shelltest/CacheFixture.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/TestServer.h"

namespace {

// The begin and the end each have their own question, success and failure text, while Refused
// serves both dialogs.
const QString BeginQuestion = QStringLiteral("正在进行POS前台营业初始化，请确认是否继续？");
const QString EndQuestion = QStringLiteral("正在进行结束营业操作，请确认是否继续？");
const QString BeginDone = QStringLiteral("POS前台营业初始化成功，现在可以进行前台收银操作！");
const QString BeginFailed = QStringLiteral("POS前台初始化失败！");
const QString Refused = QStringLiteral("用户身份验证失败！");
const QString EndDone = QStringLiteral("POS前台营业已结束,数据已转入终端配货申请单！");
const QString EndFailed = QStringLiteral("系统操作异常退出！");

// The call log puts string values in double quotes, so an expected argument or outcome needs them
// too: q("U001") is the six characters "U001". The masked *** and the outcomes true and false
// stand there without quotes and are compared as they are.
QString q(const char* text) { return QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"'); }

// The server masks the digest and the password in its log; that GetLogin takes the digest and the
// day's methods the password as typed shows in the server accepting both.
QStringList loginArgs() { return {q("U001"), QStringLiteral("***"), q("QD01")}; }
// The begin and the end send the same four arguments, the channel code taking the first two
// places. The values are the trimmed ones, whatever blanks a test types around the clerk's code.
QStringList dayArgs() { return {q("QD01"), q("QD01"), q("U001"), QStringLiteral("***")}; }

// Each test starts its own server, client folder and main window through start(), drives a dialog
// with begin() or end(), and then compares the boxes shown, the calls logged and
// main->PosBusinessResult.
class PosBusinessDayTest : public ::testing::Test {
protected:
    // Called by each test and not from SetUp, because FailedBegin passes SQL of its own for the
    // server's data. A failed ASSERT in here leaves only this function; the test body goes on
    // after it.
    void start(const QStringList& fixtureSql = {})
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        // Without the call log dayCalls() would have nothing to read.
        options.logCalls = true;
        options.fixtureSql = fixtureSql;
        server.start(options);
        folder = std::make_unique<kvtest::ClientFolder>(server.address(), server.port());
        // The operator cache has to lie in the folder before Tmain is built, as the channel code
        // is checked right after the construction.
        kvshelltest::OperatorCache().write(*folder);
        kvtest::createDMServer();
        main = std::make_unique<Tmain>();
        // Stopped so that the main window's timer cannot fire while a dialog runs its event loop
        // and mix its own work into the test.
        main->Timer1->stop();
        ASSERT_EQ(main->ChannelCode, "QD01");
    }

    void TearDown() override
    {
        // Takes down in the reverse order of start(): the main window first, then the data module
        // it was built after. The deferred deletions are run while the folder and the server still
        // exist, since those members are destroyed only after TearDown.
        main.reset();
        kvtest::freeDMServer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The day's calls the server logged since the start (the client's own logins left out).
    QList<kvtest::LoggedCall> dayCalls() const { return kvtest::withoutLogins(kvtest::loggedCalls(server)); }
    // Covers the whole log since the start, so the list grows from run to run within a test: after
    // two begins it holds four names, GetLogin and BeginPosBusiness twice.
    QStringList dayMethods() const
    {
        QStringList methods;
        for (const kvtest::LoggedCall& call : dayCalls())
            methods << call.method;
        return methods;
    }

    // The dialog of the menu entry, the clerk and password typed, "确定" clicked; the boxes answered
    // by the script. Answers whether the dialog is gone afterwards.
    template <typename Dialog>
    bool run(void (*show)(), const char* className, kv::DialogScript& script, const QString& clerk,
             const QString& password, bool quitAfterwards = false)
    {
        // Registered before show(), because the modal dialog holds show() until it closes. The
        // handler refers to this call's parameters, so it must have run by the time run() returns.
        script.onModal(QString::fromLatin1(className), [&](QWidget* dialog) {
            // bsSkinEdit2 takes the clerk's code and bsSkinEdit3 the password; bsSkinEdit1, the
            // terminal, is disabled and keeps the channel code.
            kv::setEditText(dialog, u"bsSkinEdit2", clerk);
            kv::setEditText(dialog, u"bsSkinEdit3", password);
            kv::clickButton(dialog, u"RzBitBtn1");
            // A dialog that stays open after "确定" has to be left with "退出", otherwise show() would
            // not return and the test would hang.
            if (quitAfterwards) {
                EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
                kv::clickButton(dialog, u"RzBitBtn2");
            }
        });
        show();
        // A closed dialog is deleted through a deferred delete. Running it here keeps the search
        // below from finding a dialog that is closed but not yet destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Holds for each outcome, so a failed or refused request must take its wait window down as
        // well.
        EXPECT_EQ(currentWaitForm(), nullptr);
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Looks for the type and not for visibility: a dialog that is merely hidden still counts
        // as present and makes the answer false.
        return std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<Dialog*>(w); });
    }

    // Has no quitAfterwards parameter, unlike end(): the begin dialog closes by itself in each
    // case tested here, even on No.
    bool begin(kv::DialogScript& script, const QString& clerk = QStringLiteral("U001"),
               const QString& password = QStringLiteral("1234"))
    {
        return run<TBeginPosBussiness>(&ShowBeginPosBussiness, "TBeginPosBussiness", script, clerk, password);
    }
    bool end(kv::DialogScript& script, const QString& clerk = QStringLiteral("U001"),
             const QString& password = QStringLiteral("1234"), bool quitAfterwards = false)
    {
        return run<TEndPosBussiness>(&ShowEndPosBussiness, "TEndPosBussiness", script, clerk, password, quitAfterwards);
    }

    kvtest::TestServer server;
    std::unique_ptr<kvtest::ClientFolder> folder;
    std::unique_ptr<Tmain> main;
};

// Both dialogs share their control names and layout, so one handler checks them and only the
// caption and the heading come from the table. They are left with "退出", which is why no call may
// be logged at the end.
TEST_F(PosBusinessDayTest, DialogsAsTheClerkMeetsThem)
{
    start();
    // Padded on purpose: "  QD01 " has to appear as "QD01" in the terminal field.
    main->ChannelCode = QStringLiteral("  QD01 ");
    struct Case {
        void (*show)();
        const char* className;
        const char* caption;
        const char* heading;
    };
    const Case cases[] = {
        {&ShowBeginPosBussiness, "TBeginPosBussiness", "前台收银初始化", "开始营业"},
        {&ShowEndPosBussiness, "TEndPosBussiness", "结束营业", "结束营业"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        kv::DialogScript script;
        script.onModal(QString::fromLatin1(c.className), [&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption));
            QStringList labels;
            // bsSkinStdLabel4 is the heading and is read first, so that the list runs from the top
            // of the dialog downwards.
            for (const char* name : {"bsSkinStdLabel4", "bsSkinStdLabel1", "bsSkinStdLabel2", "bsSkinStdLabel3"})
                labels << kv::widgetByName<QLabel>(dialog, QString::fromLatin1(name))->text();
            EXPECT_EQ(labels, (QStringList{QString::fromUtf8(c.heading), QStringLiteral("终 端 代  码"),
                                           QStringLiteral("营业员代码"), QStringLiteral("口            令")}));
            auto* terminal = kv::widgetByName<QLineEdit>(dialog, u"bsSkinEdit1");
            auto* clerk = kv::widgetByName<QLineEdit>(dialog, u"bsSkinEdit2");
            auto* password = kv::widgetByName<QLineEdit>(dialog, u"bsSkinEdit3");
            auto* ok = kv::widgetByName<QPushButton>(dialog, u"RzBitBtn1");
            EXPECT_EQ(terminal->text(), "QD01") << "the channel code, trimmed";
            EXPECT_FALSE(terminal->isEnabled());
            EXPECT_EQ(clerk->text(), QString());
            EXPECT_EQ(password->text(), QString());
            EXPECT_EQ(password->echoMode(), QLineEdit::Password);
            EXPECT_EQ(ok->text(), "确定");
            EXPECT_EQ(kv::widgetByName<QPushButton>(dialog, u"RzBitBtn2")->text(), "退出");
            // The terminal field is disabled and cannot take the focus, so typing starts at the
            // clerk's code.
            EXPECT_EQ(dialog->focusWidget(), clerk);
            // Enter walks clerk code, password, "确定".
            QTest::keyClick(clerk, Qt::Key_Return);
            EXPECT_EQ(dialog->focusWidget(), password);
            // The keypad's Enter here and the main Return key above are different key codes to Qt;
            // the two steps together cover both.
            QTest::keyClick(password, Qt::Key_Enter);
            EXPECT_EQ(dialog->focusWidget(), ok);
            kv::clickButton(dialog, u"RzBitBtn2");
        });
        c.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(BeginPosBussiness(), nullptr) << "freed on close";
    EXPECT_EQ(EndPosBussiness(), nullptr);
    EXPECT_TRUE(dayCalls().isEmpty());
}

// Begin, begin again, end: the texts, the calls and the stored answer.
TEST_F(PosBusinessDayTest, BeginAndEndTheDay)
{
    start();
    {
        kv::DialogScript script;
        script.answer(kv::mrYes, BeginQuestion).answer(kv::mrOk, BeginDone);
        // The blanks around the code and the password must not reach the server: the log below
        // shows "U001", and the login succeeds with 1234.
        EXPECT_TRUE(begin(script, QStringLiteral("  U001 "), QStringLiteral(" 1234  "))) << "closed";
        // The dialog itself counts as the first entry, so the question has index 1 and the closing
        // message index 2.
        ASSERT_EQ(script.shown().size(), 3);
        EXPECT_EQ(script.shown()[1].messageKind, kv::MessageKind::Confirmation);
        EXPECT_EQ(script.shown()[2].messageKind, kv::MessageKind::Information);
    }
    const QString day = main->PosBusinessResult;
    // The answer is kept as text in the form 2024-03-01.
    EXPECT_EQ(day, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QList<kvtest::LoggedCall> calls = dayCalls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].method, "GetLogin");
    EXPECT_EQ(calls[0].args, loginArgs());
    EXPECT_EQ(calls[0].outcome, q("门店营业员")) << "the clerk's name: the digest was accepted";
    EXPECT_EQ(calls[1].method, "BeginPosBusiness");
    EXPECT_EQ(calls[1].args, dayArgs());

    // A second begin sends the same request and stores the answer again.
    main->PosBusinessResult = QStringLiteral("stale");
    {
        kv::DialogScript script;
        script.answer(kv::mrYes, BeginQuestion).answer(kv::mrOk, BeginDone);
        begin(script);
    }
    // "stale" was put there beforehand, so finding the date again proves that the second begin
    // wrote it and that it was not just left over.
    EXPECT_EQ(main->PosBusinessResult, day);
    EXPECT_EQ(dayMethods(), (QStringList{"GetLogin", "BeginPosBusiness", "GetLogin", "BeginPosBusiness"}));

    {
        kv::DialogScript script;
        script.answer(kv::mrYes, EndQuestion).answer(kv::mrOk, EndDone);
        EXPECT_TRUE(end(script, QStringLiteral(" U001"), QStringLiteral("1234 ")));
        EXPECT_EQ(script.shown().last().messageKind, kv::MessageKind::Information);
    }
    EXPECT_EQ(main->PosBusinessResult, day) << "ending the day keeps the begin's answer";
    // Three runs with two calls each make six, so the end's pair sits at the indexes 4 and 5.
    calls = dayCalls();
    ASSERT_EQ(calls.size(), 6);
    EXPECT_EQ(calls[4].method, "GetLogin");
    EXPECT_EQ(calls[4].args, loginArgs());
    EXPECT_EQ(calls[5].method, "EndPosBusiness");
    EXPECT_EQ(calls[5].args, dayArgs());
    EXPECT_EQ(calls[5].outcome, "true");

    // No day open: the server answers false, and nothing is shown.
    {
        kv::DialogScript script;
        script.answer(kv::mrYes, EndQuestion);
        EXPECT_TRUE(end(script));
        // texts() leaves out the dialog itself, so a single entry means that no message followed
        // the question.
        EXPECT_EQ(script.texts(), QStringList{EndQuestion});
    }
    EXPECT_EQ(dayCalls().last().outcome, "false");
}

// A clerk the server refuses: the warning, nothing sent to open or close the day.
TEST_F(PosBusinessDayTest, RefusedClerk)
{
    start();
    main->PosBusinessResult = QStringLiteral("kept");
    // A wrong password, an unknown code and two empty fields. The empty pair is not stopped in the
    // dialog; it goes to the server like the others.
    const QString wrong[][2] = {{"U001", "4321"}, {"U404", "1234"}, {"", ""}};
    for (const auto& [clerk, password] : wrong) {
        SCOPED_TRACE(clerk.toStdString() + "/" + password.toStdString());
        for (bool beginning : {true, false}) {
            kv::DialogScript script;
            // The first answer names no text, since the question differs between the two dialogs
            // handled by this loop.
            script.answer(kv::mrYes).answer(kv::mrOk, Refused);
            EXPECT_TRUE(beginning ? begin(script, clerk, password) : end(script, clerk, password));
            EXPECT_EQ(script.shown().last().messageKind, kv::MessageKind::Warning);
        }
    }
    // Three pairs in two dialogs give six logins and no day's method among them.
    EXPECT_EQ(dayMethods(), QStringList(6, QStringLiteral("GetLogin")));
    EXPECT_EQ(main->PosBusinessResult, "kept");
}

// A begin that fails on the server or answers empty: the failure text and the stored answer emptied;
// a clerk check that fails on the connection: the same text, the answer kept.
TEST_F(PosBusinessDayTest, FailedBegin)
{
    // An open day of QD01 without a date: the server answers it, empty.
    start({QStringLiteral("INSERT INTO PosBusinessDay (TerminalCode, BusinessDate, Ended) VALUES ('QD01', '', '0')")});
    // channel is the channel code set before the run, methods the calls the run may add to the
    // log, and result what PosBusinessResult must hold afterwards.
    struct Case {
        const char* what;
        const char* channel;
        bool connectionClosed;
        QStringList methods;
        const char* result;
    };
    // The case that closes the connection has to stay last, because the loop does not open it
    // again. A channel of one blank still passes the clerk check and fails only at the begin
    // itself.
    const Case cases[] = {
        {"the server refuses the begin", " ", false, {"GetLogin", "BeginPosBusiness"}, ""},
        {"the answer is empty", "QD01", false, {"GetLogin", "BeginPosBusiness"}, ""},
        {"the clerk check fails", "QD01", true, {}, "previous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is not cleared between the cases, so each one looks only at what came after this
        // count: 0 for the first case, 2 for the second, 4 for the third.
        const qsizetype before = dayCalls().size();
        main->ChannelCode = QString::fromLatin1(c.channel);
        main->PosBusinessResult = QStringLiteral("previous");
        if (c.connectionClosed)
            dataModuleSocket()->close();
        kv::DialogScript script;
        script.answer(kv::mrYes, BeginQuestion).answer(kv::mrOk, BeginFailed);
        EXPECT_TRUE(begin(script));
        EXPECT_EQ(script.shown().last().messageKind, kv::MessageKind::Warning);
        // The stored answer is lost once the begin has been sent, whether it is refused or comes
        // back empty. When the clerk check already fails, "previous" survives.
        EXPECT_EQ(main->PosBusinessResult, QString::fromLatin1(c.result));
        QStringList methods;
        for (const kvtest::LoggedCall& call : dayCalls().mid(before))
            methods << call.method;
        EXPECT_EQ(methods, c.methods);
    }
}

// The end has its own failure text, and unlike a begin that fails on the server it leaves the
// stored date alone.
TEST_F(PosBusinessDayTest, FailedEnd)
{
    start();
    main->PosBusinessResult = QStringLiteral("2024-03-01");
    dataModuleSocket()->close();
    kv::DialogScript script;
    script.answer(kv::mrYes, EndQuestion).answer(kv::mrOk, EndFailed);
    EXPECT_TRUE(end(script));
    EXPECT_EQ(script.shown().last().messageKind, kv::MessageKind::Warning);
    EXPECT_EQ(main->PosBusinessResult, "2024-03-01");
}

// No to the begin question closes the dialog; No to the end question keeps it open.
TEST_F(PosBusinessDayTest, NoToTheQuestion)
{
    start();
    {
        kv::DialogScript script;
        script.answer(kv::mrNo, BeginQuestion);
        EXPECT_TRUE(begin(script));
    }
    {
        kv::DialogScript script;
        script.answer(kv::mrNo, EndQuestion);
        // The last argument makes run() check that the dialog is still open after No and then
        // leave it with "退出"; the answer is true only because of that second click.
        EXPECT_TRUE(end(script, QStringLiteral("U001"), QStringLiteral("1234"), true));
    }
    // The question comes before the clerk check, so after No not even a GetLogin may be logged.
    EXPECT_TRUE(dayCalls().isEmpty());
    EXPECT_EQ(main->PosBusinessResult, QString());
}

} // namespace

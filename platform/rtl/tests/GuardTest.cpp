/*
 * Checks what becomes of an exception thrown in a guarded callable, whether it is called directly,
 * by a button's signal or by a timer. EAbort is expected to vanish, while other errors end in an
 * error box or, when one is set, in the application's exception hook. The handler class supplies
 * slots that throw or record, and a dialog script answers the boxes and keeps what they showed.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "kv/rtl/Application.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"

namespace {

// A Q_OBJECT class defined in a .cpp file needs the moc output included at the end of that file.
class TRtlHandlers : public QObject {
    Q_OBJECT
public:
    int clicks = 0;
    bool lastChecked = false;
    void btnSaveClick() { ++clicks; }
    void btnCheckedClick(bool checked) { lastChecked = checked; }
    void btnAbortClick() { throw kv::EAbort(); }
    void btnFailClick() { throw kv::ERemoteError(QStringLiteral(u"远程服务器连接错误！")); }
    void btnStdClick() { throw std::runtime_error("plain failure"); }
};

TEST(RtlGuard, EAbortIsSwallowedSilently)
{
    // The strict script around every test fails it if any box appears.
    EXPECT_FALSE(kv::guard([] { throw kv::EAbort(); }));
    TRtlHandlers h;
    QPushButton button;
    kv::connect(&button, &QPushButton::clicked, &h, &TRtlHandlers::btnAbortClick);
    button.click();
}

TEST(RtlGuard, OtherErrorsGoToTheStandardErrorBox)
{
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral(u"远程服务器连接错误！")).answer(kv::mrOk, QStringLiteral("plain failure"));
    TRtlHandlers h;
    QPushButton fail, plain;
    kv::connect(&fail, &QPushButton::clicked, &h, &TRtlHandlers::btnFailClick);
    kv::connect(&plain, &QPushButton::clicked, &h, &TRtlHandlers::btnStdClick);
    fail.click(); // the exception does not leave the signal
    plain.click();
    // ASSERT ends the test on a wrong count, so the index reads below stay in range.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].messageKind, kv::MessageKind::Error);
    EXPECT_EQ(script.shown()[0].caption, kv::application().title());
    EXPECT_EQ(script.texts(), (QStringList{QStringLiteral(u"远程服务器连接错误！"), QStringLiteral("plain failure")}));
}

TEST(RtlGuard, ExceptionHookTakesTheErrorInsteadOfTheBox)
{
    QString seen;
    kv::application().setExceptionHook([&](std::exception_ptr e) { seen = kv::Application::exceptionText(e); });
    kv::guard([] { throw kv::EConvertError(QStringLiteral("bad date")); });
    // The hook captures seen by reference, so it is cleared before that local goes out of scope.
    kv::application().setExceptionHook({});
    EXPECT_EQ(seen, QStringLiteral("bad date"));
}

TEST(RtlGuard, ConnectPassesTheArgumentsTheHandlerTakes)
{
    TRtlHandlers h;
    QPushButton button;
    // A checkable button flips on click, so clicked carries true and toggled fires.
    button.setCheckable(true);
    kv::connect(&button, &QPushButton::clicked, &h, &TRtlHandlers::btnSaveClick);
    kv::connect(&button, &QPushButton::clicked, &h, &TRtlHandlers::btnCheckedClick);
    int lambdaCalls = 0;
    // Switching on adds 1 and switching off adds 10, so a total of 1 means a single toggle to on.
    kv::connect(&button, &QPushButton::toggled, &h, [&](bool on) { lambdaCalls += on ? 1 : 10; });
    button.click();
    EXPECT_EQ(h.clicks, 1);
    EXPECT_TRUE(h.lastChecked);
    EXPECT_EQ(lambdaCalls, 1);
}

TEST(RtlGuard, GuardedCallablesForTimers)
{
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral("timer failed"));
    QTimer::singleShot(0, kv::guarded([] { throw kv::Exception(QStringLiteral("timer failed")); }));
    // A zero timer waits for event processing, so the callable has not run before this call.
    kv::application().processMessages();
    EXPECT_EQ(script.lastText(), QStringLiteral("timer failed"));
}

} // namespace

#include "GuardTest.moc"

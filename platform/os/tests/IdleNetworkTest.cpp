#include <limits>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>

#include "kv/os/Idle.h"
#include "kv/os/Network.h"

namespace {

// An input event as the application delivers it to one of its objects.
void deliver(QEvent::Type type)
{
    QObject target;
    QEvent event(type);
    QCoreApplication::sendEvent(&target, &event);
}

class IdleTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        kv::setIdleTick(0);
        deliver(QEvent::KeyPress);
    }
};

TEST_F(IdleTest, InputEventsStampAndOtherEventsDoNot)
{
    struct Case {
        QEvent::Type type;
        bool input;
    };
    const Case cases[] = {
        {QEvent::KeyPress, true},        {QEvent::KeyRelease, true}, {QEvent::MouseButtonPress, true},
        {QEvent::MouseMove, true},       {QEvent::Wheel, true},      {QEvent::TouchBegin, true},
        {QEvent::TabletPress, true},     {QEvent::Timer, false},     {QEvent::Paint, false},
        {QEvent::WindowActivate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        kv::setIdleTick(10'000);
        deliver(QEvent::KeyPress);
        kv::setIdleTick(10'000 + 60'000);
        deliver(c.type);
        const quint32 idle = kv::idleMilliseconds();
        // The clock runs on between setting the tick and delivering, so allow it a little either way.
        if (c.input)
            EXPECT_LT(idle, 1000u);
        else
            EXPECT_GE(idle, 59'000u);
    }
}

TEST_F(IdleTest, UnsignedAcrossAWrapOfTheTick)
{
    kv::setIdleTick(std::numeric_limits<quint32>::max() - 100);
    deliver(QEvent::MouseButtonRelease);
    kv::setIdleTick(std::numeric_limits<quint32>::max() - 100 + 1500);
    EXPECT_LT(kv::idleTick(), 2000u) << "the tick has wrapped";
    const quint32 idle = kv::idleMilliseconds();
    EXPECT_GE(idle, 1400u);
    EXPECT_LT(idle, 3000u);
}

// The desktop's measure, where one answers, counts input to every program; the application's own
// input counts only where none answers.
TEST_F(IdleTest, TheDesktopsAnswerWinsOverTheApplicationsOwnInput)
{
    struct Case {
        const char* what;
        std::optional<quint32> desktop;
    };
    const Case cases[] = {{"another program had input 42 s ago", 42'000u},
                          {"input to another program just now", 0u},
                          {"no X server answers", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kv::setDesktopIdleSource([&c] { return c.desktop; });
        kv::setIdleTick(10'000);
        deliver(QEvent::KeyPress);
        kv::setIdleTick(10'000 + 60'000);
        EXPECT_EQ(kv::desktopIdleMilliseconds(), c.desktop);
        const quint32 idle = kv::idleMilliseconds();
        if (c.desktop)
            EXPECT_EQ(idle, *c.desktop);
        else
            EXPECT_GE(idle, 59'000u) << "the application's own last input";
    }
    kv::setDesktopIdleSource({});
}

// Offscreen (and without a GUI application) there is no desktop to ask.
TEST(DesktopIdleTest, NoDesktopAnswersOutsideX11)
{
    EXPECT_EQ(kv::desktopIdleMilliseconds(), std::nullopt);
    EXPECT_EQ(kv::x11IdleMilliseconds(QStringLiteral(":9987")), std::nullopt) << "no X server there";
}

// A real X server answers through its screen-saver extension.
TEST(DesktopIdleTest, AnXServerAnswersItsIdleTime)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb";
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("64x64x24")});
    ASSERT_TRUE(server.waitForStarted(10'000));
    // Xvfb writes its display number once it accepts connections.
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(30'000))
        number += server.readAllStandardOutput();
    ASSERT_TRUE(number.contains('\n')) << server.readAllStandardError().toStdString();
    const std::optional<quint32> idle =
        kv::x11IdleMilliseconds(QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    server.terminate();
    server.waitForFinished(10'000);
    ASSERT_TRUE(idle.has_value());
    EXPECT_LT(*idle, 600'000u) << "no input since the server started a moment ago";
}

TEST(NetworkTest, OverrideDecidesUntilCleared)
{
    kv::setNetworkOverride(false);
    EXPECT_FALSE(kv::networkInterfaceUp());
    EXPECT_EQ(kv::networkOverride(), std::optional<bool>(false));
    kv::setNetworkOverride(true);
    EXPECT_TRUE(kv::networkInterfaceUp());
    kv::setNetworkOverride(std::nullopt);
    EXPECT_EQ(kv::networkOverride(), std::nullopt);
}

} // namespace

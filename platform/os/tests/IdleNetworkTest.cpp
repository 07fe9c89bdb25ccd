#include <limits>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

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

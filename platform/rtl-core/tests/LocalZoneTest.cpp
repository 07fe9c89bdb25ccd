/*
 * Checks what kv::readLocalZoneOnce does to TZ: an unset variable comes to name /etc/localtime
 * with the local offsets unchanged, and a set one, even if empty, stays as it is.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include <QDateTime>

#include "kv/rtlcore/LocalZone.h"

namespace {

// Restores TZ as the test found it.
class TzGuard {
public:
    TzGuard() : m_had(qEnvironmentVariableIsSet("TZ")), m_value(qgetenv("TZ")) {}
    ~TzGuard()
    {
        if (m_had)
            qputenv("TZ", m_value);
        else
            qunsetenv("TZ");
        tzset();
    }
    TzGuard(const TzGuard&) = delete;
    TzGuard& operator=(const TzGuard&) = delete;

private:
    // Tells an unset TZ from an empty one, since qgetenv gives an empty array for both.
    bool m_had;
    QByteArray m_value;
};

// Builds a new local QDateTime so that the offset is worked out at the time of the call.
int offsetOf(const QDateTime& local) { return QDateTime(local.date(), local.time()).offsetFromUtc(); }

TEST(LocalZone, NamesTheDefaultZoneFileAndKeepsTheZone)
{
    const TzGuard guard;
    qunsetenv("TZ");
    tzset();
    const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0));
    // January and July catch a change on either side of daylight saving time.
    const QDateTime summer(QDate(2026, 7, 15), QTime(12, 0));
    const int winterOffset = offsetOf(winter);
    const int summerOffset = offsetOf(summer);
    kv::readLocalZoneOnce();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(offsetOf(winter), winterOffset);
    EXPECT_EQ(offsetOf(summer), summerOffset);
}

TEST(LocalZone, LeavesAZoneTheEnvironmentSets)
{
    const TzGuard guard;
    for (const QByteArray& zone : {QByteArray("America/New_York"), QByteArray()}) {
        qputenv("TZ", zone);
        tzset();
        kv::readLocalZoneOnce();
        EXPECT_TRUE(qEnvironmentVariableIsSet("TZ"));
        EXPECT_EQ(qgetenv("TZ"), zone);
    }
}

} // namespace

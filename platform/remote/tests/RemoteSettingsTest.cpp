#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteSettings.h"
#include "kv/rtlcore/ProgramDir.h"

namespace {

TEST(RemoteSettings, TimeoutsFromConfigIni)
{
    const kv::RemoteTimeouts defaults;
    EXPECT_GT(defaults.connectMs, 0);
    EXPECT_GE(defaults.callMs, 10 * 60 * 1000); // analyses run long
    EXPECT_EQ(defaults.connectMs, 10'000);
    EXPECT_EQ(defaults.callMs, 1'800'000);
    struct Case {
        const char* text;
        int connectMs, callMs;
    } cases[] = {
        {"[Remote]\nConnectTimeout=3\nCallTimeout=60\n", 3000, 60000},
        {"[Remote]\nCallTimeout=0\n", defaults.connectMs, 0},
        {"[Remote]\nConnectTimeout=abc\nCallTimeout=-5\n", defaults.connectMs, defaults.callMs},
        {"[Other]\nConnectTimeout=3\n", defaults.connectMs, defaults.callMs},
        {"[remote]\nconnecttimeout = 7\n", 7000, defaults.callMs},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath("Config.ini");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        const kv::RemoteTimeouts t = kv::readRemoteTimeouts(path);
        EXPECT_EQ(t.connectMs, c.connectMs) << c.text;
        EXPECT_EQ(t.callMs, c.callMs) << c.text;
    }
    const kv::RemoteTimeouts missing = kv::readRemoteTimeouts(dir.filePath("none.ini"));
    EXPECT_EQ(missing.connectMs, defaults.connectMs);
}

TEST(RemoteSettings, NewConnectionsTakeTheProgramFoldersConfig)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("Config.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Remote]\r\nConnectTimeout=4\r\nCallTimeout=90\r\n");
    f.close();
    kv::setProgramDirOverride(dir.path());
    kv::RemoteConnection c;
    kv::setProgramDirOverride(QString());
    EXPECT_EQ(c.connectTimeoutMs(), 4000);
    EXPECT_EQ(c.callTimeoutMs(), 90000);
}

} // namespace

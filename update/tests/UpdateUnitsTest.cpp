#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "kv/os/Network.h"
#include "kv/os/Process.h"
#include "kv/testsupport/TestServer.h"
#include "kv/update/KVSourceUnit.h"
#include "kv/update/UpgraderUnit.h"
#include "kv/updatecommon/CommonUnit.h"

#include "FileBytes.h"

using updtest::readFile;
using updtest::writeFile;

TEST(UpdateUnits, FormatDurationPadsMinutesAndSecondsToTwoPlaces)
{
    const std::pair<quint32, QString> cases[] = {
        {0, QStringLiteral("0秒钟")},
        {59, QStringLiteral("59秒钟")},
        {60, QStringLiteral(" 1分钟 0秒钟")},
        {3599, QStringLiteral("59分钟59秒钟")},
        {3661, QStringLiteral("1小时 1分钟 1秒钟")},
        {4294967295u, QStringLiteral("1193046小时28分钟15秒钟")},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(kvupd::FormatDuration(seconds), text) << seconds;
}

TEST(UpdateUnits, SpeedAndRemainingTimeWithoutTimeOrSpeed)
{
    EXPECT_EQ(kvupd::CalcSpeed(0, 5000), 0u);
    EXPECT_EQ(kvupd::CalcSpeed(10, 5000), 500u);
    EXPECT_EQ(kvupd::CalcRemnantTime(10, 0, 5000), 0xFFFFFFFFu);
    EXPECT_EQ(kvupd::CalcRemnantTime(1000, 100, 1'000'000), 9u); // 10000 ms in all, 1000 gone
    EXPECT_EQ(kvupd::CalcRemnantTime(0, 100, 0), 0u);            // a total of 0
}

TEST(UpdateUnits, TheMacAddressIsTwelveLowerCaseHexDigitsOrEmpty)
{
    kv::setAdapterAddressOverride(QByteArray::fromHex("00AB12cdEF09"));
    EXPECT_EQ(kvupd::GetMACAddress(0), QStringLiteral("00ab12cdef09"));
    kv::setAdapterAddressOverride(QByteArray());
    EXPECT_EQ(kvupd::GetMACAddress(0), QString());
    kv::setAdapterAddressOverride(std::nullopt);
    const QString system = kvupd::GetMACAddress(0);
    EXPECT_TRUE(system.isEmpty() || system.size() == 12) << system.toStdString();
}

TEST(UpdateUnits, ListPathsMustStayInsideTheProgramFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"KVClient", "KVClient"},
        {"Image\\new\\a.png", "Image/new/a.png"},
        {"Image/a.png", "Image/a.png"},
        {"..\\x", ""},
        {"a/../../x", ""},
        {"/etc/x", ""},
        {"\\etc\\x", ""},
        {"C:\\x", ""},
        {"", ""},
        {"dir/", ""},
    };
    for (const auto& [path, placed] : cases)
        EXPECT_EQ(kvupd::placeablePath(QString::fromUtf8(path)), QString::fromUtf8(placed)) << path;
}

TEST(UpdateUnits, ARollListIsSavedInEventOrderWithCrLf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("~finished.file");
    const QStringList lines{"1=" + dir.filePath("new/"), "0=" + dir.filePath("new/b"), "0=" + dir.filePath("a")};
    ASSERT_TRUE(kvupd::saveRollList(file, lines));
    EXPECT_EQ(readFile(file), (lines.join("\r\n") + "\r\n").toUtf8());
    EXPECT_EQ(kvupd::loadRollList(file), lines);
}

class Swap : public ::testing::Test {
protected:
    void TearDown() override { kvupd::setRenameFile({}); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(Swap, EveryDownloadTakesItsPlaceAndTheBackupsGo)
{
    writeFile(path("a"), "old a");
    writeFile(path("a.~Up"), "new a");
    writeFile(path("new/b.~Up"), "new b");
    const QString list = path("~finished.file");
    kvupd::saveRollList(list, {"0=" + path("a"), "1=" + path("new/"), "0=" + path("new/b"), "0=" + path("gone")});
    EXPECT_TRUE(kvupd::ApplyUpdate(list));
    EXPECT_EQ(readFile(path("a")), "new a");
    EXPECT_EQ(readFile(path("new/b")), "new b");
    EXPECT_FALSE(QFileInfo::exists(list));
    EXPECT_FALSE(QFileInfo::exists(path("a.~bf")));
    EXPECT_FALSE(QFileInfo::exists(path("a.~Up")));
    EXPECT_FALSE(QFileInfo::exists(path("gone"))); // a "0=" line without ".~Up" is skipped
}

// A download is written without the execute bit; swapped in for a program, it keeps the program's modes.
TEST_F(Swap, ADownloadTakesTheModesOfTheFileItReplaces)
{
    writeFile(path("KVClient"), "old client");
    const auto program = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(path("KVClient"), program));
    writeFile(path("KVClient.~Up"), "new client");
    ASSERT_TRUE(QFile::setPermissions(path("KVClient.~Up"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString list = path("~finished.file");
    kvupd::saveRollList(list, {"0=" + path("KVClient")});
    EXPECT_TRUE(kvupd::ApplyUpdate(list));
    EXPECT_EQ(readFile(path("KVClient")), "new client");
    EXPECT_TRUE(QFile::permissions(path("KVClient")) & QFileDevice::ExeOwner);
}

TEST_F(Swap, ALockedSwapLeavesTheInstalledVersionWhole)
{
    writeFile(path("a"), "old a");
    writeFile(path("a.~Up"), "new a");
    writeFile(path("new/b.~Up"), "new b");
    writeFile(path("c"), "old c");
    writeFile(path("c.~Up"), "new c");
    const QString list = path("~finished.file");
    kvupd::saveRollList(list, {"0=" + path("a"), "1=" + path("new/"), "0=" + path("new/b"), "0=" + path("c")});
    kvupd::setRenameFile([&](const QString& from, const QString& to) {
        return from == path("c.~Up") ? false : QFile::rename(from, to); // c is in use
    });
    EXPECT_FALSE(kvupd::ApplyUpdate(list));
    EXPECT_EQ(readFile(path("a")), "old a");
    EXPECT_EQ(readFile(path("c")), "old c");
    EXPECT_FALSE(QFileInfo::exists(path("new"))); // the new file and its folder went
    for (const char* left : {"a.~bf", "a.~Up", "c.~bf", "c.~Up", "~finished.file"})
        EXPECT_FALSE(QFileInfo::exists(path(left))) << left;
}

TEST_F(Swap, TheClientsRollbackRestoresNoBackupItDidNotMake)
{
    writeFile(path("a"), "installed a");
    writeFile(path("a.~bf"), "stale backup");
    writeFile(path("a.~Up"), "new a");
    writeFile(path("sub/deep/b.~Up"), "new b");
    kvupd::RollbackUpdate({"0=" + path("a"), "1=" + path("sub/deep/"), "0=" + path("sub/deep/b")});
    EXPECT_EQ(readFile(path("a")), "installed a");
    EXPECT_FALSE(QFileInfo::exists(path("a.~Up")));
    EXPECT_FALSE(QFileInfo::exists(path("sub/deep")));
    EXPECT_TRUE(QFileInfo::exists(path("sub"))); // only the deepest folder is recorded
}

TEST(UpdateUnits, ASecondHolderOfTheInstanceLockIsRefused)
{
    const QString name = QStringLiteral("KVUpdate-test-%1").arg(kv::currentProcessId());
    auto first = std::make_unique<kv::SingleInstanceLock>(name);
    EXPECT_TRUE(first->isHeld());
    EXPECT_FALSE(kv::SingleInstanceLock(name).isHeld());
    first.reset();
    EXPECT_TRUE(kv::SingleInstanceLock(name).isHeld());
}

TEST(UpdateUnits, ASecondUpdateClientEndsAtOnce)
{
    const kv::SingleInstanceLock first(QStringLiteral("KVUpdate"));
    ASSERT_TRUE(first.isHeld());
    QTemporaryDir dir;
    QProcess second;
    second.setWorkingDirectory(dir.path());
    second.start(QDir(kvtest::TestServer::binFolder()).filePath("KVUpdate"));
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
}

TEST(UpdateUnits, AProcessIsEndedOnlyWhenItRunsTheNamedProgram)
{
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted());
    const QString sleep = QFileInfo(QStringLiteral("/proc/%1/exe").arg(sleeper.processId())).symLinkTarget();
    EXPECT_FALSE(kv::endProcessIf(sleeper.processId(), QStringLiteral("/bin/true")));
    EXPECT_FALSE(sleeper.waitForFinished(200));
    EXPECT_TRUE(kv::endProcessIf(sleeper.processId(), sleep));
    EXPECT_TRUE(sleeper.waitForFinished(5000));
    EXPECT_FALSE(kv::endProcessIf(0, sleep));
}

/*
 * Checks how the program's folder is found and how file names resolve inside it, with backslashes
 * or slashes and in any letter case. Most tests point the folder at a temporary directory, create
 * files there and compare the resolved path with the spelling on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "kv/rtlcore/ProgramDir.h"

namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

class RtlCoreProgramDir : public ::testing::Test {
protected:
    // The override outlives a test, so each one ends by clearing it, even after a failed
    // assertion.
    void TearDown() override { kv::setProgramDirOverride({}); }
    QTemporaryDir tmp;
};

TEST_F(RtlCoreProgramDir, IsTheExecutablesFolderUnlessOverridden)
{
    QString own = kv::programDir();
    EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral("/kvrtlcore_tests")));
    kv::setProgramDirOverride(tmp.path());
    // The folder comes back in canonical form, so a temporary directory reached through a symbolic
    // link still compares equal.
    EXPECT_EQ(kv::programDir(), QDir(tmp.path()).canonicalPath());
    kv::setProgramDirOverride({});
    EXPECT_EQ(kv::programDir(), own);
}

TEST_F(RtlCoreProgramDir, FindsFilesWithoutRegardToLetterCase)
{
    kv::setProgramDirOverride(tmp.path());
    QString dir = kv::programDir();
    ASSERT_TRUE(QDir(dir).mkpath(QStringLiteral("CacheData")));
    touch(dir + QStringLiteral("/CacheData/information.dat"));

    EXPECT_EQ(kv::programFile(u"CacheData\\Information.dat"), dir + QStringLiteral("/CacheData/information.dat"));
    EXPECT_EQ(kv::programFile(u"cachedata/INFORMATION.DAT"), dir + QStringLiteral("/CacheData/information.dat"));
}

TEST_F(RtlCoreProgramDir, AnswersThePathToCreateWhenNoneExists)
{
    kv::setProgramDirOverride(tmp.path());
    QString dir = kv::programDir();
    ASSERT_TRUE(QDir(dir).mkpath(QStringLiteral("CacheData")));
    // Parts that exist take their spelling from disk (cachedata becomes CacheData); from the first
    // missing part on, the caller's spelling stays: New/Route.dat.
    EXPECT_EQ(kv::programFile(u"cachedata\\New\\Route.dat"), dir + QStringLiteral("/CacheData/New/Route.dat"));
    EXPECT_EQ(kv::programFile(u"error.log"), dir + QStringLiteral("/error.log"));
}

TEST_F(RtlCoreProgramDir, PrefersTheExactSpelling)
{
    kv::setProgramDirOverride(tmp.path());
    QString dir = kv::programDir();
    // Needs a file system that tells letter case apart, or both calls name one file.
    touch(dir + QStringLiteral("/Data.ini"));
    touch(dir + QStringLiteral("/data.ini"));
    EXPECT_EQ(kv::programFile(u"data.ini"), dir + QStringLiteral("/data.ini"));
    EXPECT_EQ(kv::programFile(u"Data.ini"), dir + QStringLiteral("/Data.ini"));
}

TEST_F(RtlCoreProgramDir, ResolvesAbsolutePaths)
{
    QString dir = QDir(tmp.path()).canonicalPath();
    ASSERT_TRUE(QDir(dir).mkpath(QStringLiteral("Report")));
    touch(dir + QStringLiteral("/Report/Bill.rtm"));
    EXPECT_EQ(kv::resolveFileName(QString(dir + QStringLiteral("\\report\\bill.RTM"))),
              dir + QStringLiteral("/Report/Bill.rtm"));
}

} // namespace

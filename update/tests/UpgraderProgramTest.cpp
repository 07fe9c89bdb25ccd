#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "kv/os/Process.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"
#include "kv/updatecommon/CommonUnit.h"

#include "FileBytes.h"

using updtest::readFile;
using updtest::writeFile;

namespace {

void makeExecutable(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A program folder with the upgrader written out as the update client writes it, an installed file,
// a download waiting for it and one for a new folder, and the roll list.
class UpgraderProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QDir(kvtest::TestServer::binFolder()).filePath("upgrader"), path("~upgrader")));
        makeExecutable(path("~upgrader"));
        writeFile(path("a"), "old a");
        writeFile(path("a.~Up"), "new a");
        writeFile(path("new/b.~Up"), "new b");
        kvupd::saveRollList(path("~finished.file"), roll());
        for (const QString& name : {QStringLiteral("KVClient"), QStringLiteral("My Client")}) {
            writeFile(path(name), "#!/bin/sh\necho \"$#:$1\" > \"$(dirname \"$0\")/started\"\n");
            makeExecutable(path(name));
        }
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList roll() const { return {"0=" + path("a"), "1=" + path("new") + "/", "0=" + path("new/b")}; }

    // Runs the upgrader and waits for it and for what it starts.
    void runUpgrader(const QStringList& args)
    {
        QProcess p;
        p.start(path("~upgrader"), args);
        ASSERT_TRUE(p.waitForFinished(10'000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(path("~upgrader"))); // deleted itself
    }
    bool started() const
    {
        return kvtest::waitUntil([&] { return QFileInfo::exists(path("started")); }, 3000);
    }
    void expectRolledBack()
    {
        EXPECT_EQ(readFile(path("a")), "old a");
        EXPECT_FALSE(QFileInfo::exists(path("a.~Up")));
        EXPECT_FALSE(QFileInfo::exists(path("new")));
        EXPECT_EQ(kvupd::loadRollList(path("~finished.file")), roll()); // the list stays
    }

    QTemporaryDir dir;
};

TEST_F(UpgraderProgram, WithoutTwoArgumentsTheDownloadsAreUndoneAndNothingStarts)
{
    for (const QStringList& args : {QStringList{}, QStringList{"KVClient"}, QStringList{"KVClient", "1", "x"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        runUpgrader(args);
        EXPECT_FALSE(started());
        expectRolledBack();
        SetUp();
    }
}

TEST_F(UpgraderProgram, AnIdentifierThatIsNoPositiveNumberUndoesTheDownloadsAndStartsTheProgram)
{
    for (const char* pid : {"abc", "0", "-5"}) {
        SCOPED_TRACE(pid);
        runUpgrader({"KVClient", pid});
        ASSERT_TRUE(started());
        EXPECT_EQ(readFile(path("started")), "0:\n");
        expectRolledBack();
        QFile::remove(path("started"));
        SetUp();
    }
}

TEST_F(UpgraderProgram, TheUpdateClientOfItsFolderIsEndedTheUpdateAppliedAndTheProgramStarted)
{
    // The update client: a long sleep run under the name KVUpdate in the folder.
    const QString sleep = QStandardPaths::findExecutable("sleep");
    ASSERT_FALSE(sleep.isEmpty());
    ASSERT_TRUE(QFile::copy(sleep, path("KVUpdate")));
    makeExecutable(path("KVUpdate"));
    QProcess client;
    client.start(path("KVUpdate"), {"60"});
    ASSERT_TRUE(client.waitForStarted());
    // Another program under an identifier of its own is never ended.
    QProcess other;
    other.start(sleep, {"60"});
    ASSERT_TRUE(other.waitForStarted());

    runUpgrader({"My Client", QString::number(client.processId())});
    EXPECT_TRUE(client.waitForFinished(5000));
    ASSERT_TRUE(started());
    EXPECT_EQ(readFile(path("started")), "0:\n"); // the name with a blank arrived whole
    EXPECT_EQ(readFile(path("a")), "new a");
    EXPECT_EQ(readFile(path("new/b")), "new b");
    for (const char* gone : {"a.~Up", "a.~bf", "new/b.~Up", "~finished.file"})
        EXPECT_FALSE(QFileInfo::exists(path(gone))) << gone;

    SetUp();
    runUpgrader({"KVClient", QString::number(other.processId())});
    EXPECT_FALSE(other.waitForFinished(300));
    other.kill();
    other.waitForFinished();
}

} // namespace

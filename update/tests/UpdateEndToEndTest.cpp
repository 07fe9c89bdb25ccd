/*
 * Runs the real KVClient and KVUpdate programs through a whole update from version 1 to release 2,
 * against a test application server and a test update server. The test lays out a program folder,
 * starts the client once and from then on only watches: the update server's call list shows how
 * far the programs have come, and the folder's files show the result. Programs started later are
 * not held by a QProcess here, so they are found through /proc and ended by a scope guard.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "kv/os/Process.h"
#include "kv/os/WindowTitle.h"
#include "kv/testsupport/ProgramFolder.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/TestUpdateServer.h"
#include "kv/testsupport/Wait.h"

#include "FileBytes.h"
#include "UpdateRelease.h"

using updtest::readFile;

namespace {

// The live processes that run a program file.
QList<qint64> processesRunning(const QString& exe)
{
    // The kernel's exe link names the resolved file, so the wanted path is made canonical before
    // the comparison. Entries of /proc that are not numbers fail the conversion and are passed
    // over.
    QList<qint64> pids;
    const QString wanted = QFileInfo(exe).canonicalFilePath();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (ok && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == wanted)
            pids << pid;
    }
    return pids;
}

// A failed assertion leaves only this helper, not the test that called it.
void copyProgram(const QString& name, const QString& folder)
{
    const QString to = QDir(folder).filePath(name);
    ASSERT_TRUE(QFile::copy(QDir(kvtest::TestServer::binFolder()).filePath(name), to)) << name.toStdString();
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A folder with KVClient and KVUpdate of this build at version 1 and release 2 on the update server:
// the client starts the update and ends, the update swaps release 2 in and restarts the client, whose
// check then finds nothing due and whose window comes up.
TEST(UpdateEndToEnd, ADueUpdateIsFetchedPlacedAndTheClientComesBackUp)
{
    kvtest::TestServer app;
    kvtest::TestServerOptions demo;
    demo.demo = true;
    app.start(demo);
    QTemporaryDir host;
    kvtest::TestUpdateServer updates;
    updates.start({QString(), QStringLiteral("0 0 2 rel.inf\n"), host.path()});
    // The list holds full addresses, so the release can be written only once the server runs and
    // knows its filesUrl.
    updtest::writeRelease(host.path(), "rel", 2,
                          {{"readme.txt", "readme of release 2"}, {"Image\\new\\banner.txt", "a new banner"}},
                          updates.filesUrl());

    kvtest::ProgramFolder folder;
    copyProgram("KVClient", folder.path());
    copyProgram("KVUpdate", folder.path());
    folder.writeDataIni(updates.address(), updates.port());
    folder.writeDataDat(app.address(), app.port());
    // The installed version, which the first two checks report as 1. The release brings its own
    // copy with version=2, and that swapped file makes the restarted client report 2.
    folder.writeFile("RTKV_Update.inf", "[version]\r\nversion=1\r\n");
    folder.writeFile("readme.txt", "readme of release 1");
    const QString client = folder.filePath("KVClient");

    QProcess first;
    first.setProgram(client);
    first.setWorkingDirectory(folder.path());
    first.start();
    ASSERT_TRUE(first.waitForFinished(20'000));
    EXPECT_EQ(first.exitCode(), 0);
    // Set up before the next assertion, so the programs are ended even when the test stops early,
    // and declared after the folder, so that happens before the folder is removed.
    const auto ended = qScopeGuard([&] {
        for (const QString& exe : {client, folder.filePath("KVUpdate")})
            for (const qint64 pid : processesRunning(exe))
                kv::endProcessIf(pid, exe);
    });

    // The client of release 2 checks again and stays up.
    ASSERT_TRUE(kvtest::waitUntil([&] { return updates.calls().size() >= 4; }, 60'000))
        << updates.calls().join('\n').toStdString() << readFile(folder.filePath("UpdateList.Log")).toStdString();
    // In order: the first client's check, KVUpdate's own check, its request for the list, and the
    // check of the restarted client.
    const QStringList calls = updates.calls();
    EXPECT_EQ(calls[0], "CheckUpdateStatus(1,0,0)");
    EXPECT_EQ(calls[1], "CheckUpdateStatus(1,0,0)");
    EXPECT_TRUE(calls[2].startsWith("GetVInfo(1,0,0,")) << calls[2].toStdString();
    EXPECT_EQ(calls[3], "CheckUpdateStatus(2,0,0)");
    EXPECT_TRUE(kvtest::waitUntil([] { return kv::isWindowTitleOpen(QStringLiteral("BRISVEL DRP")); }, 20'000));
    // The condition never holds, so this is a plain pause of one second before the processes are
    // counted.
    kvtest::waitUntil([] { return false; }, 1000);
    EXPECT_EQ(processesRunning(client).size(), 1);
    EXPECT_TRUE(processesRunning(folder.filePath("KVUpdate")).isEmpty());
    EXPECT_EQ(readFile(folder.filePath("readme.txt")), "readme of release 2");
    EXPECT_EQ(readFile(folder.filePath("Image/new/banner.txt")), "a new banner");
    EXPECT_EQ(readFile(folder.filePath("RTKV_Update.inf")), "[version]\r\nversion=2\r\n");
    // The upgrader's file may outlast the client's restart for a moment, so its removal is waited
    // for.
    EXPECT_TRUE(kvtest::waitUntil([&] { return !QFileInfo::exists(folder.filePath("~upgrader")); }));
    QStringList left;
    QDirIterator it(folder.path(), {"*.~Up", "*.~bf", "~finished.file"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        left << it.next();
    EXPECT_TRUE(left.isEmpty()) << left.join(',').toStdString();
    EXPECT_TRUE(QString::fromUtf8(readFile(folder.filePath("UpdateList.Log"))).contains("所有下载成功"));
}

} // namespace

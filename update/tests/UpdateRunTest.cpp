/*
 * Drives TUpgrader and the update window inside the test process, against a test update server and
 * with a temporary folder as the program folder. UpdateRun lays out an installed version 1,
 * publishes a release and catches the start of the upgrader, so a run ends before the swap unless
 * a test starts the program itself. UpdateWindow adds the DMServer component for the tests of the
 * window. Order matters inside a test: publish writes data.ini before the data module connects,
 * and a dialog's answer is queued before the step that opens the dialog.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include "kv/os/Idle.h"
#include "kv/os/Network.h"
#include "kv/os/WindowTitle.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ProgramFolder.h"
#include "kv/testsupport/TestUpdateServer.h"
#include "kv/testsupport/Wait.h"
#include "kv/update/DMServerUnit.h"
#include "kv/update/KVUpdateClientUnit.h"
#include "kv/update/UpgraderUnit.h"
#include "kv/updatecommon/CommonUnit.h"

#include "FileBytes.h"
#include "UpdateRelease.h"

using kv::RemoteValue;
using updtest::readFile;
using updtest::ReleaseFile;

namespace {

// Written to KVUpdate.ini as exeName and announced as the shell's window title; the two must be
// equal for the update to be held back.
const QString Title = QStringLiteral("BRISVEL DRP");

// An installed version 1 in a folder of its own, with the steps the tests share: publish a
// release, get its list's address, run the upgrader and check that nothing installed has changed.
class UpdateRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The override makes the code under test take this folder for its program folder. The
        // fixed adapter address makes the MAC argument of GetVInfo predictable.
        kv::setProgramDirOverride(folder.path());
        kv::setAdapterAddressOverride(QByteArray::fromHex("0a1b2c3d4e5f"));
        folder.writeFile("readme.txt", "installed readme");
        folder.writeFile("RTKV_Update.inf", "[version]\r\nversion=1\r\n");
        folder.writeFile("Image/logo.png", "installed logo");
        folder.writeFile("KVUpdate.ini", ("[connect]\r\nexe=KVClient\r\nexeName=" + Title + "\r\n").toUtf8());
    }
    void TearDown() override
    {
        // These settings belong to the process and not to the fixture, so one left in place would
        // reach the next test.
        kvupd::TUpgrader::setStartUpgrader({});
        kvupd::TUpgrader::setRemoveFile({});
        kv::setAdapterAddressOverride(std::nullopt);
        kv::setDesktopIdleSource({});
        kv::setProgramDirOverride(QString());
        kv::application().resetTerminated();
    }

    // Release 2 on the host, its list handed out to CustomerID 0, SoftTypeCode 0.
    void publish(const QList<ReleaseFile>& files = defaultFiles(), const QString& wrongDigest = {}, int version = 2)
    {
        // The server starts first because the list needs filesUrl and data.ini needs the address
        // and port, all taken from the running server.
        server.start({QString(), QStringLiteral("0 0 %1 rel.inf\n").arg(version), host.path()});
        updtest::writeRelease(host.path(), "rel", version, files, server.filesUrl(), wrongDigest);
        folder.writeDataIni(server.address(), server.port());
    }
    static QList<ReleaseFile> defaultFiles()
    {
        // One file replaces an installed one; the other lies in Image/new, which is not installed,
        // so a run has to create that folder and a rollback has to remove it.
        return {{"readme.txt", "readme of release 2"}, {"Image\\new\\icon.png", QByteArray(70'000, 'i')}};
    }

    // The list's address as the server hands it out, by GetVInfo's by-reference arguments.
    QString listUrl()
    {
        // Asks over a connection of its own, so neither a data module nor a window is needed. The
        // call still shows up in the server's list of calls.
        kv::RemoteConnection c;
        c.setAddress(server.address());
        c.setPort(server.port());
        c.setServerGuid("{60E6E9BE-CCCC-4F7B-A46C-BC422B8B3224}");
        c.setServerName("KvSUService.KvSoftWareUpdateServer");
        c.open();
        // Version, customer, soft type and MAC go in; the two nulls are filled by the server with
        // the list's address, read below as args[4], and the info number.
        kv::RemoteArgs args{RemoteValue::fromText("1"), RemoteValue::fromText("0"),
                            RemoteValue::fromText("0"), RemoteValue::fromText("0a1b2c3d4e5f"),
                            RemoteValue::null(),        RemoteValue::null()};
        c.invokeByRef("GetVInfo", args);
        return args[4].text();
    }

    // The installed files, as they were before any update.
    void expectInstalledAsBefore()
    {
        EXPECT_EQ(readFile(folder.filePath("readme.txt")), "installed readme");
        EXPECT_EQ(readFile(folder.filePath("RTKV_Update.inf")), "[version]\r\nversion=1\r\n");
        EXPECT_EQ(readFile(folder.filePath("Image/logo.png")), "installed logo");
        // Image was installed and has to stay even though a download went below it, while
        // Image/new exists only for the download and has to go.
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("Image/new")));
        EXPECT_TRUE(QFileInfo::exists(folder.filePath("Image")));
        // entryList does not descend into folders, so this covers the top folder and Image is
        // looked at separately.
        const QStringList left = QDir(folder.path()).entryList({"*.~Up", "*.~bf", "~finished.file", "~upgrader"});
        EXPECT_TRUE(left.isEmpty()) << left.join(',').toStdString();
        EXPECT_TRUE(QDir(folder.filePath("Image")).entryList({"*.~Up"}).isEmpty());
    }
    // A log that was never written reads as "<missing>", so a search for a message in it simply
    // fails.
    QString log() const { return QString::fromUtf8(readFile(folder.filePath("UpdateList.Log"))); }

    struct Started {
        QString program;
        QStringList arguments;
    };
    // The update run with the upgrader's start taken: answers what it would have started.
    std::optional<Started> run(kvupd::TUpgrader& upgrader)
    {
        // Stays empty when the run ends without handing over, which is how the tests tell a
        // refused or failed update from a good one.
        std::optional<Started> started;
        kvupd::TUpgrader::setStartUpgrader([&](const QString& program, const QStringList& arguments) {
            started = Started{program, arguments};
            return true;
        });
        // Start comes back only when the run is over, as the next check confirms, so the answer is
        // settled here.
        upgrader.Start();
        EXPECT_TRUE(upgrader.stopped());
        return started;
    }

    // Members are destroyed in reverse order: the server goes before the folders.
    kvtest::ProgramFolder folder;
    QTemporaryDir host;
    kvtest::TestUpdateServer server;
};

// A stand-in client shell: records its start and arguments beside it.
void writeClientStandIn(kvtest::ProgramFolder& folder, const QString& name = "KVClient")
{
    // The script finds its own folder from $0, so the record lands beside it whatever the working
    // directory is. Its appearance is what a test waits for.
    folder.writeFile(name, "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/client.started\"\n");
    QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Checks the two halves of an update apart: first the run, which downloads everything but replaces
// nothing, then the real upgrader program, which swaps the files in and starts the client.
TEST_F(UpdateRun, TheDownloadsAreCheckedAndTheUpgraderSwapsThemInAndRestartsTheClient)
{
    publish();
    writeClientStandIn(folder);
    kvupd::TUpgrader upgrader;
    upgrader.UpdateInfoURL = listUrl();
    ASSERT_TRUE(upgrader.UpdateInfoURL.contains("#sha256=")) << upgrader.UpdateInfoURL.toStdString();
    upgrader.VersionAsNumber = 1;
    upgrader.ExeName = "KVClient";
    std::vector<int> progress;
    upgrader.OnProgress2 = [&](int, int multi, quint32, quint32) { progress.push_back(multi); };
    const auto started = run(upgrader);
    ASSERT_TRUE(started) << log().toStdString();
    EXPECT_EQ(started->program, folder.filePath("~upgrader"));
    // The upgrader is told what to start again and the id of the process that hands over, here the
    // test program.
    EXPECT_EQ(started->arguments, QStringList({"KVClient", QString::number(QCoreApplication::applicationPid())}));
    EXPECT_TRUE(QFileInfo(started->program).isExecutable());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    const QString dir = folder.path() + u'/';
    // The lines follow the download order, with the version file first. The "1=" line of a new
    // folder comes before the file that needed it, and paths from the list appear with "/".
    EXPECT_EQ(kvupd::loadRollList(folder.filePath("~finished.file")),
              QStringList({"0=" + dir + "RTKV_Update.inf", "0=" + dir + "readme.txt", "1=" + dir + "Image/new/",
                           "0=" + dir + "Image/new/icon.png"}));
    EXPECT_EQ(readFile(folder.filePath("readme.txt")), "installed readme"); // nothing swapped yet

    // The upgrader itself: the test program is no KVUpdate, so it is left running.
    ASSERT_TRUE(QProcess::startDetached(started->program, started->arguments, folder.path()));
    // The client's start marks the end of the swap, so the installed files can be compared without
    // further waiting; only the upgrader's own file may go a little later.
    ASSERT_TRUE(kvtest::waitUntil([&] { return QFileInfo::exists(folder.filePath("client.started")); }, 10'000));
    EXPECT_TRUE(kvtest::waitUntil([&] { return !QFileInfo::exists(started->program); }));
    EXPECT_EQ(readFile(folder.filePath("readme.txt")), "readme of release 2");
    EXPECT_EQ(readFile(folder.filePath("Image/new/icon.png")), QByteArray(70'000, 'i'));
    EXPECT_EQ(readFile(folder.filePath("RTKV_Update.inf")), "[version]\r\nversion=2\r\n");
    const QStringList left = QDir(folder.path()).entryList({"*.~Up", "*.~bf", "~finished.file", "~upgrader"});
    EXPECT_TRUE(left.isEmpty()) << left.join(',').toStdString();
}

// Each case spoils one thing, and the run has to log the matching message, start no upgrader and
// roll back whatever it had already fetched.
TEST_F(UpdateRun, AFailedRunLeavesTheInstalledFilesAsTheyWere)
{
    struct Case {
        const char* name;
        QStringList switches;
        QList<ReleaseFile> files;
        QString wrongDigest;
        QString logged;
    };
    const QList<ReleaseFile> files = defaultFiles();
    // The switches make the host misbehave for one file, named by its hosted path. A size that
    // cannot be learned, by a missing length or a failed HEAD, is logged as -1. Failures on
    // icon.png, the last file, come when the earlier downloads are already waiting, so they
    // exercise the rollback most. The last two cases need no switch: the list itself names a path
    // that may not be placed.
    const Case cases[] = {
        {"no Content-Length", {"rel/readme.txt nolength"}, files, {}, "每个文件的大小：-1"},
        {"HEAD fails", {"rel/readme.txt head404"}, files, {}, "每个文件的大小：-1"},
        {"GET fails on the last file",
         {"rel/Image/new/icon.png get404"},
         files,
         {},
         "下载被人为中止或下载不完全则回滚文件操作"},
        {"a transfer cut short",
         {"rel/Image/new/icon.png short"},
         files,
         {},
         "下载被人为中止或下载不完全则回滚文件操作"},
        {"the list changed after GetVInfo", {"rel.inf changed"}, files, {}, "更新列表校验失败：http://"},
        {"a file changed on the host", {"rel/readme.txt changed"}, files, {}, "文件校验失败：readme.txt"},
        {"a body longer than announced", {"rel/readme.txt long"}, files, {}, "文件大小与声明不符：readme.txt"},
        {"a wrong digest in the list", {}, files, "readme.txt", "文件校验失败：readme.txt"},
        {"a path leaving the folder", {}, {{"..\\x", "x"}}, {}, "更新文件路径非法：..\\x"},
        {"an absolute path", {}, {{"/etc/x", "x"}}, {}, "更新文件路径非法：/etc/x"},
    };
    // All cases share one folder, so files left by one case would also fail the checks of those
    // after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is appended to, so an older message could satisfy this case's check.
        QFile::remove(folder.filePath("UpdateList.Log"));
        publish(c.files, c.wrongDigest);
        server.setSwitches(c.switches);
        kvupd::TUpgrader upgrader;
        upgrader.UpdateInfoURL = listUrl();
        upgrader.VersionAsNumber = 1;
        upgrader.ExeName = "KVClient";
        EXPECT_FALSE(run(upgrader));
        EXPECT_TRUE(log().contains(c.logged)) << log().toStdString();
        expectInstalledAsBefore();
    }
}

// These runs end before any download. The first three are ordinary answers of "no update"; the
// last is a list that cannot be checked.
TEST_F(UpdateRun, NoUpdateWhenTheListIsNotNewerOrHasNoDigest)
{
    struct Case {
        const char* name;
        int installed;
        int listed;
        const char* pattern; // of the list
        bool dropDigest;
    };
    // With installed 2 and listed 2, or 3 and 2, the list is not newer. The other two pair 1 with
    // 2, which would be due by number, so only the pattern or the missing digest can stop them.
    const Case cases[] = {
        {"equal", 2, 2, "1", false},
        {"lower", 3, 2, "1", false},
        {"Pattern 0 while comparing by number", 1, 2, "0", false},
        {"no digest in the address", 1, 2, "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(folder.filePath("UpdateList.Log"));
        publish(defaultFiles(), {}, c.listed);
        // The list is edited before listUrl asks for its address, whose digest has to fit the
        // edited bytes: a mismatch would be logged, and this case expects no log.
        if (QString::fromLatin1(c.pattern) != "1") {
            QFile list(host.filePath("rel.inf"));
            ASSERT_TRUE(list.open(QIODevice::ReadOnly));
            QByteArray bytes = list.readAll().replace("Pattern=1", QByteArray("Pattern=") + c.pattern);
            list.close();
            ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
            list.write(bytes);
        }
        kvupd::TUpgrader upgrader;
        upgrader.UpdateInfoURL = listUrl();
        // Keeps the part before "#", so the address still leads to the list but carries no digest.
        if (c.dropDigest)
            upgrader.UpdateInfoURL = upgrader.UpdateInfoURL.section('#', 0, 0);
        upgrader.VersionAsNumber = c.installed;
        EXPECT_FALSE(run(upgrader));
        // Only the missing digest leaves a log; a list that is not newer or has another pattern is
        // passed over silently.
        EXPECT_EQ(QFileInfo::exists(folder.filePath("UpdateList.Log")), c.dropDigest) << log().toStdString();
        expectInstalledAsBefore();
    }
}

// The deletion is retried in the constructor, so the failing remover is set before the object is
// made and the time is taken around its creation.
TEST_F(UpdateRun, ALockedUpgraderIsRetriedForFiveSecondsAndThenUsed)
{
    folder.writeFile("~upgrader", "left over");
    int tries = 0;
    kvupd::TUpgrader::setRemoveFile([&](const QString&) {
        ++tries;
        return false;
    });
    QElapsedTimer timer;
    timer.start();
    kvupd::TUpgrader upgrader;
    // The upper bound leaves room for a slow machine. More than 10 tries within 8 seconds shows
    // that the file is tried again and again, not once at each end.
    EXPECT_GE(timer.elapsed(), 5000);
    EXPECT_LT(timer.elapsed(), 8000);
    EXPECT_GT(tries, 10);
    // Real deletion is back for the run itself, so only the constructor met the locked file.
    kvupd::TUpgrader::setRemoveFile({});
    publish();
    upgrader.UpdateInfoURL = listUrl();
    upgrader.ExeName = "KVClient";
    ASSERT_TRUE(run(upgrader));
    // The run hands over to the file already there and does not write a new one over it.
    EXPECT_EQ(readFile(folder.filePath("~upgrader")), "left over");
    QFile::remove(folder.filePath("~upgrader"));
}

// Adds the data module to UpdateRun. The window's calls go through the application's component
// "DMServer", so each test that needs the server registers one.
class UpdateWindow : public UpdateRun {
protected:
    kvupd::TDMServer* createDataModule()
    {
        // The module connects as soon as it is created, so data.ini has to be in its final state
        // by now, and a dialog expected from a failed connection has to be scripted already.
        auto* dm = new kvupd::TDMServer();
        kv::application().addComponent(dm);
        return dm;
    }
    void TearDown() override
    {
        // Taken out of the application before it is deleted, so no lookup finds a dead object, and
        // done before the base class lifts the overrides. A test that has removed its module
        // leaves nothing to do here.
        if (QObject* dm = kv::findComponent(u"DMServer")) {
            kv::application().removeComponent(dm);
            delete dm;
        }
        UpdateRun::TearDown();
    }
};

TEST_F(UpdateWindow, TheShellsWindowHoldsTheUpdateUntilContinueThenTheUpdateRunsAndIsLogged)
{
    publish();
    kv::DialogScript script;
    createDataModule();
    // Stands for the client shell's open window until it is reset.
    auto shell = std::make_unique<kv::WindowTitleAnnouncement>(Title);
    script.answer(kv::mrOk, QStringLiteral("请先将打开的主应用程序全部退出，再更新！"));
    std::optional<Started> started;
    kvupd::TUpgrader::setStartUpgrader([&](const QString& program, const QStringList& arguments) {
        started = Started{program, arguments};
        return true;
    });
    kvupd::TKVUpdateClient w;
    // An empty first argument makes the window ask whether an update is due; any text would skip
    // that check.
    w.FirstArgument.clear();
    w.show();
    ASSERT_TRUE(kvtest::waitUntil([&] { return w.Button1->isVisible(); }, 5000));
    EXPECT_EQ(w.Button1->text(), QStringLiteral("继续"));
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("请先将打开的主应用程序全部退出，再更新！")});
    // Only the check has been made: while the shell's window is open, the list is not asked for.
    EXPECT_EQ(server.calls(), QStringList{"CheckUpdateStatus(1,0,0)"});
    // The shell has to be gone before the click, or the window would be found again.
    shell.reset();
    w.Button1->click();
    ASSERT_TRUE(kvtest::waitUntil([&] { return started.has_value(); }, 10'000)) << log().toStdString();
    const QStringList calls = server.calls();
    // Continue begins again with a check of its own and then asks for the list, which makes two
    // checks and one GetVInfo.
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[1], "CheckUpdateStatus(1,0,0)");
    EXPECT_TRUE(calls[2].startsWith("GetVInfo(1,0,0,0a1b2c3d4e5f,")) << calls[2].toStdString();

    const QString url = w.UpdateListURL.text();
    const QString base = server.filesUrl() + "rel/";
    const QString dir = folder.path() + u'/';
    const QString dash(55, u'-');
    const QString number = QString::number(w.InfoNumber.intValue());
    // The whole log is compared, so order, separators and line ends all count. First come the
    // start and the number of files: two published ones and the version file make 3.
    QString expected = "开始更新\r\n" + dash + "\r\n取所有文件的大小总和：3\r\n" + dash + "\r\n";
    // Sizes in list order: "[version]", "version=2" and two line ends make 9 + 9 + 4 = 22 bytes,
    // "readme of release 2" has 19, and the icon has 70,000.
    for (const int size : {22, 19, 70'000})
        expected += "每个文件的大小：" + QString::number(size) + "\r\n" + dash + "\r\n";
    for (const QString& path : {QString("RTKV_Update.inf"), QString("readme.txt"), QString("Image/new/icon.png")})
        expected += base + path + "===>" + dir + path + "  " + number + "\r\n" + dash + "\r\n";
    expected += "所有下载成功\r\n" + dash + "\r\n重启应用程序：\"" + dir + "~upgrader\" KVClient "
                + QString::number(QCoreApplication::applicationPid()) + "\r\n" + dash + "\r\n";
    EXPECT_EQ(log(), expected);
    EXPECT_TRUE(url.contains("#sha256="));
    EXPECT_EQ(w.MemoLog->toPlainText().count("===>"), 3);
    EXPECT_EQ(w.ProgressBar1->value(), 100);
    QFile::remove(folder.filePath("~upgrader"));
}

// Takes away one settings file at a time; the guard in the upgrader's start fails the test if
// either case gets as far as handing over.
TEST_F(UpdateWindow, TheSettingsFilesMissingAreReportedAndNothingIsFetched)
{
    publish();
    kv::setNetworkOverride(true); // a failed call's reconnection tries, without a message
    const auto network = qScopeGuard([] { kv::setNetworkOverride(std::nullopt); });
    kvupd::TUpgrader::setStartUpgrader([](const QString&, const QStringList&) {
        ADD_FAILURE() << "the upgrader was started";
        return true;
    });
    {
        // The missing data.ini is met when the module is created, so the answer is queued before
        // that.
        QFile::remove(folder.filePath("data.ini"));
        kv::DialogScript script;
        script.answer(kv::mrOk, QStringLiteral("数据库配置错误，请重新配置！"));
        kvupd::TDMServer* dm = createDataModule();
        EXPECT_FALSE(dm->Socket->connected());
        kvupd::TKVUpdateClient w;
        w.FirstArgument = "1";
        w.show();
        // Here the window still gets through its start, as the running Timer1 shows; without
        // KVUpdate.ini, below, the timer stays off.
        ASSERT_TRUE(kvtest::waitUntil([&] { return w.Timer1->isActive(); }, 5000));
        // A fixed pause of 300 ms, in which an unexpected second message would show up in the
        // script.
        kvtest::waitUntil([] { return false; }, 300);
        EXPECT_EQ(script.texts(), QStringList{QStringLiteral("数据库配置错误，请重新配置！")});
        // The next block registers its own component under the same name, so this one has to go
        // first.
        kv::application().removeComponent(dm);
        delete dm;
    }
    {
        // data.ini is put back, so that KVUpdate.ini is the only file missing.
        folder.writeDataIni(server.address(), server.port());
        QFile::remove(folder.filePath("KVUpdate.ini"));
        kv::DialogScript script;
        script.answer(kv::mrOk, QStringLiteral("Update.inf配置错误，请重新配置！"));
        createDataModule();
        kvupd::TKVUpdateClient w;
        w.FirstArgument = "1";
        w.show();
        ASSERT_TRUE(kvtest::waitUntil([&] { return !script.texts().isEmpty(); }, 5000));
        kvtest::waitUntil([] { return false; }, 300);
        EXPECT_FALSE(w.Timer1->isActive());
    }
    expectInstalledAsBefore();
}

TEST_F(UpdateWindow, AFalseCheckEndsTheProgramAfterTwoSecondsAndAnArgumentSkipsTheCheck)
{
    // The server offers version 1, the one installed, and names no list, so the check answers
    // false.
    server.start({QString(), "0 0 1\n", host.path()});
    folder.writeDataIni(server.address(), server.port());
    kv::DialogScript script;
    createDataModule();
    {
        kvupd::TKVUpdateClient w;
        w.FirstArgument.clear();
        QElapsedTimer timer;
        timer.start();
        w.show();
        ASSERT_TRUE(kvtest::waitUntil([] { return kv::application().isTerminated(); }, 5000));
        // The wait is two seconds; 100 ms are allowed for the timer's coarseness.
        EXPECT_GE(timer.elapsed(), 1900);
        EXPECT_EQ(kv::application().exitCode(), 0);
        EXPECT_EQ(server.calls(), QStringList{"CheckUpdateStatus(1,0,0)"});
    }
    // Clears the end of the first window, so that the last check speaks of the second window
    // alone.
    kv::application().resetTerminated();
    kvupd::TKVUpdateClient w;
    w.FirstArgument = "1";
    w.show();
    // The count goes on from the first window: its check was call 1, and call 2 is already
    // GetVInfo, so no second check came between.
    ASSERT_TRUE(kvtest::waitUntil([&] { return server.calls().size() == 2; }, 5000));
    EXPECT_TRUE(server.calls()[1].startsWith("GetVInfo(1,0,0,")) << server.calls()[1].toStdString();
    EXPECT_FALSE(kv::application().isTerminated());
}

TEST_F(UpdateWindow, AMissingOrEmptyInstalledVersionIsZero)
{
    kvupd::TKVUpdateClient w;
    w.show();
    // A null text stands for no file at all. The last case also shows that section and key are
    // found whatever their case.
    const std::pair<const char*, QString> cases[] = {{nullptr, "0"},
                                                     {"[version]\r\nversion=\r\n", "0"},
                                                     {"[Version]\r\nVersion=7\r\n", "7"}};
    for (const auto& [text, version] : cases) {
        QFile::remove(folder.filePath("RTKV_Update.inf"));
        if (text)
            folder.writeFile("RTKV_Update.inf", text);
        // Called directly, so one window reads the files anew for each case.
        w.ReadUpdateConfig();
        EXPECT_EQ(w.Version, version) << (text ? text : "no file");
        EXPECT_EQ(w.ExeFile, "KVClient");
        EXPECT_EQ(w.ExeTitle, Title);
    }
}

// Calls the timer's handler by hand with a made-up idle time, so four minutes pass at once.
TEST_F(UpdateWindow, TheIdleWatchDisconnectsAfterFourMinutesAndReconnectsOnInput)
{
    server.start({QString(), "0 0 1\n", host.path()});
    folder.writeDataIni(server.address(), server.port());
    kv::DialogScript script;
    kvupd::TDMServer* dm = createDataModule();
    ASSERT_TRUE(dm->Socket->connected());
    kv::setNetworkOverride(true);
    kvupd::TKVUpdateClient w;
    quint32 idle = 0;
    // The source reads the variable by reference, so each assignment below takes effect at the
    // next tick.
    kv::setDesktopIdleSource([&] { return std::optional<quint32>(idle); });
    // Four minutes are 4 * 60 * 1000 = 240,000 ms: one millisecond less keeps the connection, the
    // exact value ends it.
    idle = 239'999;
    w.Timer1Timer();
    EXPECT_TRUE(dm->Socket->connected());
    idle = 240'000;
    w.Timer1Timer();
    EXPECT_FALSE(dm->Socket->connected());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("当前系统已经与服务器断开..."));
    // Less than a second since the last input counts as the operator being back.
    idle = 999;
    w.Timer1Timer();
    EXPECT_TRUE(dm->Socket->connected());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("服务器连接成功..."));
    // TearDown does not lift the network override, so the test does it.
    kv::setNetworkOverride(std::nullopt);
}

} // namespace

/*
 * Runs the real client shell against a demo server and an update server, logs in through the login
 * dialog and lets a test walk the function tree with the mouse. ShellRun sets up the servers and
 * the program folder; run() then blocks in RunClientShell() while a timer waits for the main
 * window and calls the test's function inside the message loop. There menuEntries() lists the
 * functions and openMenuEntry() opens one as a user would. Login data and the other process-wide
 * state are reset after each run.
 */
#include "kv/testsupport/ShellWalk.h"

#include <exception>
#include <stdexcept>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "kv/data/DataSet.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/DialogSeam.h"
#include "kv/rtlcore/Components.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/ClientShell.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/ResourceStrUnit.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/TestUpdateServer.h"

#include "Failure_p.h"

namespace kvtest {

namespace {

constexpr int FunctionImage = 2; // the function tree's image of a function node

using detail::fail;

// The module libraries and report templates of the build, linked into the program folder.
void linkBuildFiles(const QString& folder)
{
    const QDir bin(TestServer::binFolder());
    // Every module library: the shared objects without the "lib" of the platform's libraries.
    QStringList names;
    for (const QString& name : bin.entryList({QStringLiteral("*.so")}, QDir::Files))
        if (!name.startsWith(QLatin1String("lib")))
            names << name;
    if (bin.exists(QStringLiteral("report")))
        names << QStringLiteral("report");
    for (const QString& name : std::as_const(names)) {
        const QString link = QDir(folder).filePath(name);
        // A name already present is left as it is, so only the missing files are linked.
        if (!QFile::exists(link) && !QFile::link(bin.filePath(name), link))
            fail(QStringLiteral("could not link %1 into the program folder").arg(name));
    }
}

// The product pictures the demo's products name, as ./kv run writes them.
void writePictures(const QString& database, const QString& folder)
{
    QProcess pictures;
    pictures.start(QDir(TestServer::binFolder()).filePath(QStringLiteral("demopictures")),
                   {database, QDir(folder).filePath(QStringLiteral("Image/Products"))});
    // A timeout, a crash and a nonzero exit code all count as failure.
    if (!pictures.waitForFinished(60000) || pictures.exitStatus() != QProcess::NormalExit || pictures.exitCode() != 0)
        fail(QStringLiteral("demopictures failed: %1").arg(QString::fromLocal8Bit(pictures.readAllStandardError())));
}

QString field(kv::DataSet& set, const char* name) { return set.fieldByName(name).asString(); }

// A MenuEntry holds no node pointer, so the node is searched again, by image, ID and caption
// together. The answer is null when none matches.
QTreeWidgetItem* nodeOf(QTreeWidget* tree, const MenuEntry& entry)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (Tmain::nodeImage(*it) == FunctionImage && Tmain::nodeRecord(*it).ID == entry.id
            && (*it)->text(0) == entry.caption)
            return *it;
    }
    return nullptr;
}

// A user's double click: press and release, then the second press (the double click) and release.
void doubleClick(QTreeWidget* tree, QTreeWidgetItem* node)
{
    // The rectangle is taken after scrolling, as it is relative to the viewport and changes with
    // the scroll position.
    tree->scrollToItem(node);
    const QPoint at = tree->visualItemRect(node).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// Handling an event can post further ones, and processEvents() leaves deferred deletes alone when
// called directly, so both steps are repeated three times.
void settleEvents()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct ShellRun::Private {
    TestServer server;
    TestUpdateServer updateServer;
    std::unique_ptr<ClientFolder> folder;
};

// The order matters: the folder needs the address and port of a running server, data.ini those of
// the update server, and the pictures need both the database and the folder.
ShellRun::ShellRun() : d(std::make_unique<Private>())
{
    TestServerOptions options;
    options.demo = true;
    d->server.start(options);
    d->updateServer.start();
    d->folder = std::make_unique<ClientFolder>(d->server.address(), d->server.port());
    d->folder->writeDataIni(d->updateServer.address(), d->updateServer.port());
    linkBuildFiles(d->folder->path());
    writePictures(d->server.databasePath(), d->folder->path());
}

// Repeats the cleanup at the end of run(), which is skipped when RunClientShell() leaves by an
// exception. The folder is removed before the servers, which go with d.
ShellRun::~ShellRun()
{
    LoginUserCode.clear();
    LoginDept.clear();
    freeDMServer();
    kv::application().resetTerminated();
    d->folder.reset();
}

TestServer& ShellRun::server() { return d->server; }

QString ShellRun::programFolder() const { return d->folder->path(); }

void ShellRun::run(const QString& code, const QString& password, kv::DialogScript& script,
                   const std::function<void(Tmain&)>& inside)
{
    kv::Application& app = kv::application();
    // The login name and password are captured by value, because the script keeps the answer
    // beyond this call. If a control is missing the answer does nothing.
    script.onModal(QStringLiteral("TLogin"), [code, password](QWidget* login) {
        auto* user = kv::widgetByName<QLineEdit>(login, u"edtUser");
        auto* pwd = kv::widgetByName<QLineEdit>(login, u"edtPwd");
        auto* button = kv::widgetByName<QAbstractButton>(login, u"LoginButton");
        if (!user || !pwd || !button)
            return;
        user->setFocus();
        QTest::keyClicks(user, code);
        pwd->setFocus();
        QTest::keyClicks(pwd, password);
        QTest::mouseClick(button, Qt::LeftButton);
    });

    bool reached = false;
    std::exception_ptr raised;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The main window is up once the program's message loop runs: its first show, before the
        // loop, lets events run while it builds the tree and opens the local database.
        auto* main = qobject_cast<Tmain*>(app.mainForm());
        // A wait form or an open modal dialog also holds the test back, since the main window
        // could not take its clicks then. The timer simply tries again 10 ms later.
        if (!main || !main->isVisible() || QThread::currentThread()->loopLevel() == 0 || currentWaitForm()
            || !kv::runningModals().isEmpty())
            return;
        // Stopped before inside() runs, because inside() handles events and the timer would
        // otherwise call it a second time.
        poll.stop();
        reached = true;
        settleEvents();
        try {
            inside(*main);
        } catch (...) {
            // Qt does not support exceptions passing through its event loop, so this one is kept,
            // the window is still closed, and run() throws it again after the cleanup.
            raised = std::current_exception();
        }
        QPointer<Tmain> guard(main);
        if (guard)
            guard->close();
    });
    // Started before RunClientShell(), which returns only when the program ends. The timer's
    // function may therefore refer to the local variables of run().
    poll.start(10);
    RunClientShell(app);
    poll.stop();
    freeDMServer();
    app.resetTerminated();
    LoginUserCode.clear();
    LoginDept.clear();
    // The test's own exception comes first. Only a run that never called inside() is reported as a
    // failed login.
    if (raised)
        std::rethrow_exception(raised);
    if (!reached)
        fail(QStringLiteral("the login of %1 did not reach the main window").arg(code));
}

QList<MenuEntry> menuEntries(Tmain& main)
{
    QList<MenuEntry> entries;
    kv::DataSet& functions = main.vwLimitList();
    for (QTreeWidgetItemIterator it(main.RzTreeView1); *it; ++it) {
        if (Tmain::nodeImage(*it) != FunctionImage)
            continue;
        MenuEntry entry;
        entry.id = Tmain::nodeRecord(*it).ID;
        entry.caption = (*it)->text(0);
        // Walks from the node up to the root and prepends, so the path reads from the outermost
        // group inwards.
        for (QTreeWidgetItem* group = (*it)->parent(); group; group = group->parent())
            entry.path.prepend(group->text(0));
        // The form class stays empty when the table is not open or has no row for the ID. locate()
        // moves the table's current record.
        if (functions.isActive() && functions.locate(QStringLiteral("FunctionsID"), entry.id))
            entry.formClass = field(functions, "FormClassName").trimmed();
        entries.append(entry);
    }
    return entries;
}

// Answers an empty string once the entry has been double-clicked, otherwise the reason it could
// not be. Success says nothing about the form itself, and the events that follow the last click
// are left to the caller.
QString openMenuEntry(Tmain& main, const MenuEntry& entry)
{
    QTreeWidget* tree = main.RzTreeView1;
    // A hidden tree cannot take clicks; its dock panel is brought back by its tab, as a user would
    // do it.
    if (!tree->isVisible()) {
        auto* tab = kv::findChildByName<QToolButton>(&main, u"dxDockPanel1Tab");
        if (!tab || !tab->isVisible())
            return QStringLiteral("the function tree is hidden and its tab is not shown");
        QTest::mouseClick(tab, Qt::LeftButton);
        settleEvents();
        if (!tree->isVisible())
            return QStringLiteral("the tab \"我的地盘\" does not bring the function tree back");
    }
    QTreeWidgetItem* node = nodeOf(tree, entry);
    if (!node)
        return QStringLiteral("the entry is not in the function tree");
    // Collected from the outside in, because an inner group can be clicked only when the groups
    // around it are open.
    QList<QTreeWidgetItem*> groups;
    for (QTreeWidgetItem* group = node->parent(); group; group = group->parent())
        groups.prepend(group);
    for (QTreeWidgetItem* group : std::as_const(groups)) {
        // A double click would close a group that is already open.
        if (group->isExpanded())
            continue;
        doubleClick(tree, group);
        settleEvents();
        if (!group->isExpanded())
            return QStringLiteral("a double click does not open the group \"%1\"").arg(group->text(0));
    }
    doubleClick(tree, node);
    return QString();
}

} // namespace kvtest

/*
 * Runs a complete client in the test process, against servers of its own. The constructor brings
 * up the dialog script, both servers and the program folder, then logs in and shows the main
 * window. login and closeClient form a pair that logInAgain uses to change the operator while
 * servers and folder stay up. Forms opened through the session are recorded and deleted before the
 * main window. A step that fails during login throws.
 */
#include "kv/testsupport/ClientSession.h"

#include <stdexcept>

#include <QPointer>

#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/LoginDDUnit.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/ResourceStrUnit.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ModuleLibrary.h"
#include "kv/testsupport/TestUpdateServer.h"

#include "Failure_p.h"

namespace kvtest {

namespace {

using detail::fail;

} // namespace

TestServerOptions ClientSessionOptions::demoServer()
{
    TestServerOptions options;
    options.demo = true;
    return options;
}

// login fills the client's part and closeClient empties it; the servers, the folder and the dialog
// script last until tearDown.
struct ClientSession::Private {
    TestServer server;
    TestUpdateServer updateServer; // answers the login form's update check: no release, no update
    std::unique_ptr<ClientFolder> folder;
    std::unique_ptr<kv::DialogScript> dialogs;
    std::unique_ptr<TLogin> loginForm; // the run's login form: the download goes through its query
    std::unique_ptr<Tmain> main;
    // Not owned, and kept across logInAgain, so openForm goes on using the same library.
    ModuleLibrary* module = nullptr;
    // Guarded pointers, since a form may already be gone when closeClient deletes the rest; a
    // plain pointer would then be deleted twice.
    QList<QPointer<kv::Form>> forms;
    QString operatorCode;
    QString groupId;
    QString dept;

    void login(const ClientSessionOptions& options);
    void closeClient(); // forms, main window and data module
    void tearDown();
};

void ClientSession::Private::login(const ClientSessionOptions& options)
{
    // Bare, because the operator from the options logs in below instead of the demo one.
    createDMServer(DMServerLogin::Bare);
    kv::RemoteConnection* socket = dataModuleSocket();
    if (!socket || !socket->connected())
        fail(QStringLiteral("the data module did not connect to %1:%2").arg(server.address()).arg(server.port()));

    operatorCode = options.operatorCode.trimmed();
    const OperatorCheck check = logInDataModule(operatorCode, options.password);
    groupId = check.groupId;
    dept = check.dept;
    if (groupId.isEmpty())
        fail(QStringLiteral("the server refused the operator %1").arg(operatorCode));

    // What the login button does after an accepted check: the operator's cache tables, through the
    // login form, whose creation checks for an update first.
    LoginUserCode = operatorCode;
    LoginDept = dept;
    loginForm = std::make_unique<TLogin>();
    if (!DownloadCacheTables(QStringLiteral("1")))
        fail(QStringLiteral("the cache tables of %1 did not download").arg(operatorCode));

    main = std::make_unique<Tmain>();
    // A failed load inside the constructor shows only as a terminated application, so this is
    // tested before the window is used.
    if (kv::application().isTerminated())
        fail(QStringLiteral("the main window could not load the cache tables"));
    main->resize(1024, 768);
    main->show(); // the first show opens the local database
    kv::application().processMessages();
}

// Also runs after a login that stopped halfway, so the main window and the forms may be missing.
void ClientSession::Private::closeClient()
{
    // Forms first (their close handlers may still call the server), while the module's code is loaded.
    for (const QPointer<kv::Form>& form : std::as_const(forms))
        delete form.data();
    forms.clear();
    // Objects released with deleteLater would otherwise wait for an event loop; here they go
    // before the main window does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the main window closes its remaining children and frees the data module.
    if (main)
        main->close();
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Covers a login that failed before there was a main window to free the module.
    freeDMServer();
    loginForm.reset();
}

// Shared by the destructor and a constructor that failed, so it has to work with members that were
// never set up. The client closes while the server still answers, and the dialog script goes last
// so that it is still there for dialogs raised on the way.
void ClientSession::Private::tearDown()
{
    closeClient();
    LoginUserCode.clear();
    LoginDept.clear();
    folder.reset();
    updateServer.stop();
    server.stop();
    dialogs.reset();
}

ClientSession::ClientSession(const ClientSessionOptions& options) : d(std::make_unique<Private>())
{
    try {
        d->dialogs = std::make_unique<kv::DialogScript>();
        d->server.start(options.server);
        d->updateServer.start();
        d->folder = std::make_unique<ClientFolder>(d->server.address(), d->server.port());
        // The folder's constructor has already called writeDataIni with the main server's address;
        // this call passes the update server's and must come after it.
        d->folder->writeDataIni(d->updateServer.address(), d->updateServer.port());
        d->login(options);
    } catch (...) {
        // A constructor that throws gets no destructor call for its object, so the cleanup has to
        // be done here.
        d->tearDown();
        throw;
    }
}

ClientSession::~ClientSession() { d->tearDown(); }

// Only the operator and the password matter to login; the server options were used up by the
// constructor. Form pointers and the main form reference from before the call are no longer valid
// afterwards.
void ClientSession::logInAgain(const QString& operatorCode, const QString& password)
{
    d->closeClient();
    ClientSessionOptions options;
    options.operatorCode = operatorCode;
    options.password = password;
    d->login(options);
}

TestServer& ClientSession::server() { return d->server; }

ClientFolder& ClientSession::folder() { return *d->folder; }

kv::DialogScript& ClientSession::dialogs() { return *d->dialogs; }

Tmain& ClientSession::mainForm() { return *d->main; }

QString ClientSession::operatorCode() const { return d->operatorCode; }

QString ClientSession::groupId() const { return d->groupId; }

QString ClientSession::dept() const { return d->dept; }

// From here on openForm looks classes up in this library instead of the global registry.
ModuleLibrary& ClientSession::loadModule(const QString& name)
{
    d->module = &ModuleLibrary::load(name);
    return *d->module;
}

// The session deletes the form in closeClient, so the caller must not keep the pointer beyond
// that.
kv::Form* ClientSession::openForm(const QString& className)
{
    const kv::ClassInfo info = d->module ? d->module->getForm(className) : kv::getClass(className);
    QObject* object = info.create();
    auto* form = qobject_cast<kv::Form*>(object);
    if (!form) {
        // Nothing else has recorded the object yet, so it is deleted before the throw.
        delete object;
        fail(QStringLiteral("%1 is not a form").arg(className));
    }
    d->forms.append(form);
    form->show();
    kv::application().processMessages();
    return form;
}

// Empty while the application has no MDI host.
QList<kv::Form*> ClientSession::mdiChildren() const
{
    kv::MdiHost* host = kv::application().mdiHost();
    return host ? host->mdiChildren() : QList<kv::Form*>();
}

} // namespace kvtest

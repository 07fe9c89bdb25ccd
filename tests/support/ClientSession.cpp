#include "kv/testsupport/ClientSession.h"

#include <stdexcept>

#include <QMdiArea>
#include <QPointer>

#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MdiAreaHost.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ModuleLibrary.h"

namespace kvtest {

namespace {

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

} // namespace

TestServerOptions ClientSessionOptions::demoServer()
{
    TestServerOptions options;
    options.demo = true;
    return options;
}

struct ClientSession::Private {
    TestServer server;
    std::unique_ptr<ClientFolder> folder;
    std::unique_ptr<kv::DialogScript> dialogs;
    std::unique_ptr<QMdiArea> mdiArea;
    std::unique_ptr<kv::MdiAreaHost> mdiHost;
    kv::MdiHost* previousHost = nullptr;
    ModuleLibrary* module = nullptr;
    QList<QPointer<kv::Form>> forms;
    QString operatorCode;
    QString groupId;
    QString dept;

    void login(const ClientSessionOptions& options);
    void tearDown();
};

void ClientSession::Private::login(const ClientSessionOptions& options)
{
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
}

void ClientSession::Private::tearDown()
{
    // Forms first (their close handlers may still call the server), while the module's code is loaded.
    for (const QPointer<kv::Form>& form : std::as_const(forms))
        delete form.data();
    forms.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (kv::Application* app = kv::Application::instance(); app && app->mdiHost() == mdiHost.get())
        app->setMdiHost(previousHost);
    mdiHost.reset();
    mdiArea.reset();
    freeDMServer();
    folder.reset();
    server.stop();
    dialogs.reset();
}

ClientSession::ClientSession(const ClientSessionOptions& options) : d(std::make_unique<Private>())
{
    try {
        d->dialogs = std::make_unique<kv::DialogScript>();
        d->server.start(options.server);
        d->folder = std::make_unique<ClientFolder>(d->server.address(), d->server.port());
        d->mdiArea = std::make_unique<QMdiArea>();
        d->mdiArea->setObjectName(QStringLiteral("MdiArea"));
        d->mdiArea->resize(1024, 768);
        d->mdiArea->show();
        d->mdiHost = std::make_unique<kv::MdiAreaHost>(d->mdiArea.get());
        d->previousHost = kv::application().mdiHost();
        kv::application().setMdiHost(d->mdiHost.get());
        d->login(options);
    } catch (...) {
        d->tearDown();
        throw;
    }
}

ClientSession::~ClientSession() { d->tearDown(); }

TestServer& ClientSession::server() { return d->server; }

ClientFolder& ClientSession::folder() { return *d->folder; }

kv::DialogScript& ClientSession::dialogs() { return *d->dialogs; }

QString ClientSession::operatorCode() const { return d->operatorCode; }

QString ClientSession::groupId() const { return d->groupId; }

QString ClientSession::dept() const { return d->dept; }

ModuleLibrary& ClientSession::loadModule(const QString& name)
{
    d->module = &ModuleLibrary::load(name);
    return *d->module;
}

kv::Form* ClientSession::openForm(const QString& className)
{
    const kv::ClassInfo info = d->module ? d->module->getForm(className) : kv::getClass(className);
    QObject* object = info.create();
    auto* form = qobject_cast<kv::Form*>(object);
    if (!form) {
        delete object;
        fail(QStringLiteral("%1 is not a form").arg(className));
    }
    d->forms.append(form);
    form->show();
    kv::application().processMessages();
    return form;
}

QList<kv::Form*> ClientSession::mdiChildren() const { return d->mdiHost->mdiChildren(); }

} // namespace kvtest

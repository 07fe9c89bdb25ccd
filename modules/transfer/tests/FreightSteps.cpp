/*
 * Sets up the administrator's client with one batch transfer form open and takes it down again,
 * along with small readers for the form and the server. Setup order matters: fixture and settings
 * go to the server before the login, and the module is loaded before its form class is opened. The
 * accessors look up the form or the server at every call, so they show the present state.
 */
#include "FreightSteps.h"

#include <QCoreApplication>
#include <QEvent>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"

namespace freightsteps {

using namespace kvtest::FormSteps;

Session::Session(const QStringList& fixtureSql, const QString& formClass, const QStringList& beforeLogin)
    : client(adminSession(fixtureSql))
{
    {
        // The inner block drops this connection before the login. The settings are written first
        // so that the new login starts from them.
        auto c = client.server().connect();
        kvtest::query(*c, QStringLiteral("UPDATE Information SET BillCount = 30"));
        for (const QString& sql : beforeLogin)
            kvtest::query(*c, sql);
    }
    client.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    client.loadModule(QStringLiteral("TransferModule"));
    form = client.openForm(formClass);
}

Session::~Session()
{
    // Set before the first close, because a form still in editing may ask a question that no test
    // step would answer.
    client.dialogs().allowMessages(kv::mrYes);
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"WholeMusterFreightrNotExeMX" || f->objectName() == u"WM_WholeMusterFreightSearch")
            f->close();
    form->close();
    // The client is a member and outlives this body, so the deferred deletions are carried out
    // while it still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

kv::DataSet& Session::header() const { return *dataSet(form, "CDS_main"); }
QString Session::field(const char* name) const { return text(header(), name); }
QStringList Session::server(const QString& sql) { return column(client.server(), sql); }
QStringList Session::sent(const char* method) { return sentTexts(client.server(), QString::fromLatin1(method)); }
void Session::select(const QString& number) { clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), number); }

QString u8(const char* text) { return QString::fromUtf8(text); }
QString text(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString().trimmed(); }

kv::Form* shownForm(const QString& objectName)
{
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == objectName && f->isVisible())
            return f;
    return nullptr;
}

} // namespace freightsteps

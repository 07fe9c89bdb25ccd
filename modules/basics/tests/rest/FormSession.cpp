/*
 * Ties one module window to its own client session, loading the module before the window is
 * opened.
 */
#include "FormSession.h"

#include <QCoreApplication>
#include <QEvent>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

FormSession::FormSession(const kvtest::ClientSessionOptions& options, const QString& className) : client(options)
{
    client.loadModule(QStringLiteral("BasicsModule"));
    form = client.openForm(className);
}

FormSession::~FormSession()
{
    kv::clickButton(form, u"btnClose");
    // Delivers pending deferred deletes now, while client still exists; members are destroyed only
    // after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FormSession::selectCode(const QString& code)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    // Without a match the current row stays as it was; among several matches the last wins.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->cellText(r, 0).trimmed() == code)
            grid->setCurrentRow(r);
}

#include "RouteOpenRequests.h"

#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"

#include "RouteBaseUnit.h"

namespace {

void setFlag(kv::DataSet& header, SourceChange change, bool current)
{
    // Local only: the flag does not go back to the server with the form's next save.
    const bool pending = header.pendingChanges();
    const auto accept = qScopeGuard([&] {
        if (!pending && header.state() == kv::DataSetState::Browse)
            header.acceptChanges();
    });
    header.edit();
    header.fieldByName(u"Executed")
        .setString(change == SourceChange::Saved ? QStringLiteral("1") : QStringLiteral("0"));
    if (change == SourceChange::Saved && current) {
        header.fieldByName(u"Executer").setString(ModuleUserName);
        header.fieldByName(u"ExecuteTime").setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    } else if (change == SourceChange::Deleted) {
        header.fieldByName(u"Executer").setString(QString());
        header.fieldByName(u"ExecuteTime").setValue(QVariant());
    }
    header.post();
}

} // namespace

void UpdateOpenSources(kv::DataSet& cds, const QString& formName, const QString& sourceHeader, const QString& orderId,
                       const QString& expected, SourceChange change)
{
    for (TRouteBase* form : TRouteBase::openForms(formName)) {
        kv::DataSet& header = *form->CDS_main;
        QString returnTo = orderId;
        OpenServerQuery(QStringLiteral("Select executed from ") + sourceHeader + QStringLiteral(" where djbh=")
                            + quotedSql(orderId),
                        QString(), cds);
        const QString flag = cds.isEmpty() ? QString() : cds.fieldByName(u"executed").asString().trimmed();
        form->DetachMainGrid();
        if (flag == expected && header.isActive()) {
            if (form->currentNumber() == orderId) {
                const auto mark = [&] {
                    form->ToolButton3->setEnabled(change != SourceChange::Saved);
                    setFlag(header, change, true);
                };
                if (change == SourceChange::Stopped) {
                    mark();
                } else {
                    // After a save or a delete the successor's own step stands: a failure here only
                    // leaves the source as it was.
                    try {
                        mark();
                    } catch (...) {
                        header.cancel();
                    }
                }
            } else {
                returnTo = form->currentNumber();
                if (header.locate(QStringLiteral("djbh"), orderId))
                    setFlag(header, change, false);
            }
        }
        if (header.isActive())
            header.locate(QStringLiteral("djbh"), returnTo);
        form->AttachMainGrid();
    }
}

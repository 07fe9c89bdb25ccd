/*
 * Carries the effect of a saved, deleted or stopped successor document into the open windows of
 * its source. UpdateOpenForms is the common frame: it waits until a window has left edit, reads
 * the flag from the server and lets a callback write the header. UpdateOpenSources supplies the
 * query and the callback for the executed flag. The header writes go through WriteLocally, which
 * keeps them out of the form's next save.
 */
#include "RouteOpenRequests.h"

#include <QPointer>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicUnit.h"

#include "RouteBaseUnit.h"

void WriteLocally(kv::DataSet& header, const std::function<void()>& write)
{
    // Taken before edit, because afterwards this write would itself count as a pending change.
    const bool pending = header.pendingChanges();
    // Runs on every way out, also when write throws. The header is then still in edit rather than
    // Browse, so nothing is accepted. With earlier pending changes acceptance is skipped too, as
    // it would mark those as saved and they would never reach the server.
    const auto accept = qScopeGuard([&] {
        if (!pending && header.state() == kv::DataSetState::Browse)
            header.acceptChanges();
    });
    header.edit();
    write();
    header.post();
}

void UpdateOpenForms(kv::DataSet& /*cds*/, const QString& formName, const QString& flagQuery, const QString& flagField,
                     bool trimmed, const QString& expected, const QString& number,
                     const std::function<void(TRouteBase& form, kv::DataSet& header, bool current)>& apply)
{
    for (TRouteBase* found : TRouteBase::openForms(formName)) {
        // The follow-up can run after this function has returned, so the window is held by
        // QPointer and the other values are captured by copy.
        const QPointer<TRouteBase> window(found);
        FollowUpWhenBrowsing(found, {found->CDS_main, found->CDS_delta},
                             [window, flagQuery, flagField, trimmed, expected, number, apply] {
                                 if (!window)
                                     return;
                                 TRouteBase* form = window;
                                 kv::DataSet& header = *form->CDS_main;
                                 kv::DataSet cds;
                                 OpenServerQuery(flagQuery, QString(), cds);
                                 // A missing server row gives an empty flag, which matches neither
                                 // "0" nor "1", so no header is written.
                                 QString flag = cds.isEmpty() ? QString() : cds.fieldByName(flagField).asString();
                                 if (trimmed)
                                     flag = flag.trimmed();
                                 QString returnTo = number;
                                 form->DetachMainGrid();
                                 if (flag == expected && header.isActive()) {
                                     if (form->currentNumber() == number) {
                                         apply(*form, header, true);
                                     } else {
                                         // Remembered before the list moves. A window showing "B"
                                         // while "A" is updated goes to "A", applies the change
                                         // and then returns to "B"; if "A" is not in its list,
                                         // apply is not called.
                                         returnTo = form->currentNumber();
                                         if (header.locate(QStringLiteral("djbh"), number))
                                             apply(*form, header, false);
                                     }
                                 }
                                 if (header.isActive())
                                     header.locate(QStringLiteral("djbh"), returnTo);
                                 // The grid was detached before the moves, so the passing rows do
                                 // not show; it must be attached again once the list has settled.
                                 form->AttachMainGrid();
                             });
    }
}

namespace {

// Sets Executed to "1" after a save and "0" otherwise. The executer fields are filled after a save
// on the current document and emptied after a delete; a stop, or a save on another row, leaves
// them alone.
void setFlag(kv::DataSet& header, SourceChange change, bool current)
{
    // Local only: the flag does not go back to the server with the form's next save.
    WriteLocally(header, [&] {
        header.fieldByName(u"Executed")
            .setString(change == SourceChange::Saved ? QStringLiteral("1") : QStringLiteral("0"));
        if (change == SourceChange::Saved && current) {
            header.fieldByName(u"Executer").setString(ModuleUserName);
            header.fieldByName(u"ExecuteTime").setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        } else if (change == SourceChange::Deleted) {
            header.fieldByName(u"Executer").setString(QString());
            header.fieldByName(u"ExecuteTime").setValue(QVariant());
        }
    });
}

} // namespace

void UpdateOpenSources(kv::DataSet& cds, const QString& formName, const QString& sourceHeader, const QString& orderId,
                       const QString& expected, SourceChange change)
{
    // The flag is trimmed before the comparison, unlike NoticeEnd in UpdateOpenNotices, so a
    // padded "1 " still equals "1".
    UpdateOpenForms(cds, formName,
                    QStringLiteral("Select executed from ") + sourceHeader + QStringLiteral(" where djbh=")
                        + quotedSql(orderId),
                    QStringLiteral("executed"), true, expected, orderId,
                    [change](TRouteBase& form, kv::DataSet& header, bool current) {
                        // A row that is not on screen gets its flag written, but the buttons keep
                        // matching the document shown.
                        if (!current) {
                            setFlag(header, change, false);
                            return;
                        }
                        const auto mark = [&] {
                            form.ToolButton3->setEnabled(change != SourceChange::Saved);
                            setFlag(header, change, true);
                        };
                        // For a stop the error is left to travel on, unlike the save and delete
                        // below.
                        if (change == SourceChange::Stopped) {
                            mark();
                            return;
                        }
                        // After a save or a delete the successor's own step stands: a failure here only
                        // leaves the source as it was.
                        try {
                            mark();
                        } catch (...) {
                            // Drops the half-written edit, so the header does not stay in edit
                            // state after the swallowed error.
                            header.cancel();
                        }
                    });
}

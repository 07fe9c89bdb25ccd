/*
 * Brings open notice windows into line after a document made from their notice was saved, deleted
 * or stopped. UpdateOpenNotices hands a flag query and a callback to UpdateOpenForms, which finds
 * the windows and calls back to write the header and set the buttons. ReloadOpenNotices makes
 * windows showing the notice load it afresh. Both may finish after they return, because a window
 * in edit is dealt with later.
 */
#include "RouteOpenNotices.h"

#include <QPointer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicUnit.h"

#include "RouteBaseUnit.h"

namespace {

void writeNoticeState(kv::DataSet& header, SourceChange change, bool current)
{
    // Local only: the fields do not go back to the server with the form's next save.
    WriteLocally(header, [&] {
        // A save marks the notice finished and records who did it, with today's date at midnight;
        // Executed is left as it is.
        if (change == SourceChange::Saved) {
            header.fieldByName(u"NoticeEnd").setString(QStringLiteral("1"));
            header.fieldByName(u"Executer").setString(ModuleUserName);
            header.fieldByName(u"ExecuteTime").setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
            return;
        }
        header.fieldByName(u"Executed").setString(QStringLiteral("0"));
        header.fieldByName(u"NoticeEnd").setString(QStringLiteral("0"));
        // The executer fields are emptied after a delete, or when the window shows the notice. A
        // stop on a notice that is not the current one leaves them standing.
        if (change == SourceChange::Deleted || current) {
            header.fieldByName(u"Executer").setString(QString());
            header.fieldByName(u"ExecuteTime").setValue(QVariant());
        }
    });
}

} // namespace

// Serves both as form name and as table name in the query below, so the two must stay equal.
const QString SupplyNoticeForm = QStringLiteral("RoutePeihuoNotList");

void UpdateOpenNotices(kv::DataSet& cds, const QString& noticeId, SourceChange change, const QString& noticeForm)
{
    // NoticeEnd is compared as the server gives it, untrimmed.
    UpdateOpenForms(cds, noticeForm,
                    QStringLiteral("Select NoticeEnd from ") + noticeForm + QStringLiteral(" where djbh='")
                        + doubledQuotes(noticeId) + QStringLiteral("'"),
                    QStringLiteral("NoticeEnd"), false,
                    change == SourceChange::Saved ? QStringLiteral("1") : QStringLiteral("0"), noticeId,
                    [change](TRouteBase& form, kv::DataSet& header, bool current) {
                        writeNoticeState(header, change, current);
                        // The buttons belong to the document on screen, so they stay untouched
                        // when another row was updated in passing.
                        if (current) {
                            form.ToolButton3->setEnabled(change != SourceChange::Saved);
                            form.ToolButton6->setEnabled(change != SourceChange::Saved);
                        }
                    });
}

void ReloadOpenNotices(const QString& noticeId, const QString& noticeForm)
{
    for (TRouteBase* found : TRouteBase::openForms(noticeForm)) {
        if (found->currentNumber() != noticeId)
            continue;
        // A notice window in edit keeps what was typed; it reloads once it has left edit.
        const QPointer<TRouteBase> window(found);
        FollowUpWhenBrowsing(found, {found->CDS_main, found->CDS_delta}, [window, noticeId] {
            // Time may have passed since the request: the window may be gone or may show another
            // notice, which must not be moved away.
            if (!window || window->currentNumber() != noticeId)
                return;
            window->DetachMainGrid();
            window->CDS_main->locate(QStringLiteral("djbh"), noticeId);
            // Called directly because the set already stands on this notice, so locate may cause
            // no scroll that would load the lines.
            window->CDS_mainAfterScroll();
            window->AttachMainGrid();
        });
    }
}

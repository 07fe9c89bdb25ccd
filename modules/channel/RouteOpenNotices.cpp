#include "RouteOpenNotices.h"

#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"

#include "RouteBaseUnit.h"

namespace {

const QString noticeForm = QStringLiteral("RoutePeihuoNotList");

void writeNoticeState(kv::DataSet& header, SourceChange change, bool current)
{
    // Local only: the fields do not go back to the server with the form's next save.
    const bool pending = header.pendingChanges();
    const auto accept = qScopeGuard([&] {
        if (!pending && header.state() == kv::DataSetState::Browse)
            header.acceptChanges();
    });
    header.edit();
    if (change == SourceChange::Saved) {
        header.fieldByName(u"NoticeEnd").setString(QStringLiteral("1"));
        header.fieldByName(u"Executer").setString(ModuleUserName);
        header.fieldByName(u"ExecuteTime").setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    } else {
        header.fieldByName(u"Executed").setString(QStringLiteral("0"));
        header.fieldByName(u"NoticeEnd").setString(QStringLiteral("0"));
        if (change == SourceChange::Deleted || current) {
            header.fieldByName(u"Executer").setString(QString());
            header.fieldByName(u"ExecuteTime").setValue(QVariant());
        }
    }
    header.post();
}

} // namespace

void UpdateOpenNotices(kv::DataSet& cds, const QString& noticeId, SourceChange change)
{
    const QString expected = change == SourceChange::Saved ? QStringLiteral("1") : QStringLiteral("0");
    for (TRouteBase* form : TRouteBase::openForms(noticeForm)) {
        kv::DataSet& header = *form->CDS_main;
        OpenServerQuery(QStringLiteral("Select NoticeEnd from RoutePeihuoNotList where djbh='")
                            + doubledQuotes(noticeId) + QStringLiteral("'"),
                        QString(), cds);
        const QString noticeEnd = cds.isEmpty() ? QString() : cds.fieldByName(u"NoticeEnd").asString();
        QString returnTo = noticeId;
        form->DetachMainGrid();
        if (noticeEnd == expected && header.isActive()) {
            if (form->currentNumber() == noticeId) {
                writeNoticeState(header, change, true);
                form->ToolButton3->setEnabled(change != SourceChange::Saved);
                form->ToolButton6->setEnabled(change != SourceChange::Saved);
            } else {
                returnTo = form->currentNumber();
                if (header.locate(QStringLiteral("djbh"), noticeId))
                    writeNoticeState(header, change, false);
            }
        }
        if (header.isActive())
            header.locate(QStringLiteral("djbh"), returnTo);
        form->AttachMainGrid();
    }
}

void ReloadOpenNotices(const QString& noticeId)
{
    for (TRouteBase* form : TRouteBase::openForms(noticeForm)) {
        if (form->currentNumber() != noticeId)
            continue;
        form->DetachMainGrid();
        form->CDS_main->locate(QStringLiteral("djbh"), noticeId);
        form->CDS_mainAfterScroll();
        form->AttachMainGrid();
    }
}

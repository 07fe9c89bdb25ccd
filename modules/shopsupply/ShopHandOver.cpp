/*
 * Carries a document's values to the execution dialogs and brings their outcome back into windows
 * that are already open. HandOverOf copies the header into a record; the two Mirror functions ask
 * the server for a flag and write it into matching windows; ReloadOpenForms moves its windows to a
 * document. Work on a window is put off through FollowUpWhenBrowsing, so it may run after the
 * caller has returned and holds its own copies of the arguments.
 */
#include "ShopHandOver.h"

#include <QDateTime>
#include <QPointer>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/MdiHost.h"

#include "TerminalBaseUnit.h"

// One record for the whole program, so a later execution overwrites the values of an earlier one;
// the dialogs keep their own copy in HandOver.
TShopHandOver ExecHandOver;
bool DeliveryNoticeFinishedChoice = false;
bool NoticeFinishedChoice = false;

TShopHandOver HandOverOf(kv::DataSet& header, const QString& sourceView, const QString& targetView)
{
    TShopHandOver h;
    h.SourceNumber = header.fieldByName(u"DJBH").asString().trimmed();
    h.SourceView = sourceView;
    h.TargetView = targetView;
    // Pairs each field name with the address of its target in h, so the six text fields are read
    // and trimmed in one place.
    for (const auto& [field, value] :
         {std::pair{u"QDDM", &h.QDDM}, std::pair{u"DM1", &h.DM1}, std::pair{u"DM2", &h.DM2}, std::pair{u"DM3", &h.DM3},
          std::pair{u"ZDR", &h.ZDR}, std::pair{u"Remark", &h.Remark}})
        *value = header.fieldByName(field).asString().trimmed();
    h.ZK = float(header.fieldByName(u"zk").asFloat());
    return h;
}

QList<TTerminalBase*> OpenTerminalForms(const QString& formName)
{
    QList<TTerminalBase*> forms;
    kv::MdiHost* host = kv::application().mdiHost();
    if (host == nullptr)
        return forms;
    for (kv::Form* form : host->mdiChildren())
        if (auto* shop = qobject_cast<TTerminalBase*>(form); shop != nullptr && shop->objectName() == formName)
            forms << shop;
    return forms;
}

void WriteTerminalLocally(kv::DataSet& header, const std::function<void()>& write)
{
    // Read before edit(), as afterwards the local write itself could count as a pending change. If
    // the user had unsaved changes, accepting would mark them as stored, so they are left pending
    // together with this write. If write throws, the header is still in edit and nothing is
    // accepted.
    const bool pending = header.pendingChanges();
    const auto accept = qScopeGuard([&] {
        if (!pending && header.state() == kv::DataSetState::Browse)
            header.acceptChanges();
    });
    header.edit();
    write();
    header.post();
}

namespace {

// For every open form named formName, once it is not in edit: the server's flag (flagField of
// flagQuery, into cds) is compared with expected; when they agree, apply writes the document's header
// (current: the form showed it; otherwise the list moved to it first) and the list returns to the
// document it showed, else it ends on the document. Failures are ignored.
void updateOpenForms(kv::DataSet& /*cds*/, const QString& formName, const QString& flagQuery, const char16_t* flagField,
                     const QString& expected, const QString& number,
                     const std::function<void(TTerminalBase& form, kv::DataSet& header, bool current)>& apply)
{
    for (TTerminalBase* found : OpenTerminalForms(formName)) {
        // The window may be closed before the follow-up runs; the QPointer is then null and the
        // lambda leaves.
        const QPointer<TTerminalBase> window(found);
        FollowUpWhenBrowsing(
            found, {found->CDS_main, found->CDS_delta}, [window, flagQuery, flagField, expected, number, apply] {
                if (!window)
                    return;
                try {
                    TTerminalBase* form = window;
                    kv::DataSet& header = *form->CDS_main;
                    if (!header.isActive())
                        return;
                    // A data set of its own, since the caller's may no longer exist when this
                    // runs.
                    kv::DataSet cds;
                    OpenServerQuery(flagQuery, QString(), cds);
                    // No row gives an empty flag, which equals neither "0" nor "1", so nothing is
                    // written for a document that is gone.
                    const QString flag = cds.isEmpty() ? QString() : cds.fieldByName(flagField).asString().trimmed();
                    QString returnTo = number;
                    form->DetachMainGrid();
                    // Takes returnTo by reference and so uses its value at the exit: with B shown
                    // and A to be changed, returnTo becomes B and the list goes back to B.
                    const auto reattach = qScopeGuard([&] {
                        header.locate(QStringLiteral("djbh"), returnTo);
                        form->ReattachMainGrid();
                    });
                    if (flag != expected)
                        return;
                    const QString shown =
                        header.isEmpty() ? QString() : header.fieldByName(u"DJBH").asString().trimmed();
                    const bool current = shown == number;
                    if (!current) {
                        returnTo = shown;
                        if (!header.locate(QStringLiteral("djbh"), number))
                            return;
                    }
                    WriteTerminalLocally(header, [&] { apply(*form, header, current); });
                } catch (...) {
                    // The successor's own step stands.
                }
            });
    }
}

QDateTime today() { return {QDate::currentDate(), QTime(0, 0)}; }

} // namespace

void MirrorRequestExecuted(kv::DataSet& cds, const QString& orderId, const QString& expected,
                           const QString& requestForm)
{
    const bool set = expected == u"1";
    updateOpenForms(
        cds, requestForm,
        QStringLiteral("select executed from ") + requestForm + QStringLiteral(" where  djbh=") + quotedSql(orderId),
        u"executed", expected, orderId, [set, expected](TTerminalBase& form, kv::DataSet& header, bool current) {
            // The button belongs to the document on screen, so it is left alone when the list is
            // just visiting another row.
            if (current)
                form.ToolButton3->setEnabled(!set);
            header.fieldByName(u"Executed").setString(expected);
            header.fieldByName(u"Executer").setString(set ? OperatorName : QString());
            // An empty QVariant clears the time when the request is open again.
            header.fieldByName(u"ExecuteTime").setValue(set ? QVariant(today()) : QVariant());
        });
}

void MirrorNoticeFinished(kv::DataSet& cds, const QString& noticeId, bool saved, const QString& noticeForm)
{
    const QString expected = saved ? QStringLiteral("1") : QStringLiteral("0");
    updateOpenForms(
        cds, noticeForm,
        QStringLiteral("select NoticeEnd from ") + noticeForm + QStringLiteral(" where  djbh=") + quotedSql(noticeId),
        u"NoticeEnd", expected, noticeId, [saved, expected](TTerminalBase& form, kv::DataSet& header, bool current) {
            if (current) {
                form.ToolButton3->setEnabled(!saved);
                form.ToolButton4->setEnabled(!saved);
            }
            header.fieldByName(u"NoticeEnd").setString(expected);
            // Finishing leaves Executed as it is; the way back to unfinished writes "0" into it as
            // well.
            if (!saved)
                header.fieldByName(u"Executed").setString(expected);
            header.fieldByName(u"Executer").setString(saved ? OperatorName : QString());
            header.fieldByName(u"executetime").setValue(saved ? QVariant(today()) : QVariant());
        });
}

void ReloadOpenForms(const QString& formName, const QString& number)
{
    for (TTerminalBase* found : OpenTerminalForms(formName)) {
        const QPointer<TTerminalBase> window(found);
        FollowUpWhenBrowsing(found, {found->CDS_main, found->CDS_delta}, [window, number] {
            try {
                if (!window || !window->CDS_main->isActive())
                    return;
                // number is searched in the list as loaded; if it is not there, the result of
                // locate is ignored and the grid is attached again.
                window->DetachMainGrid();
                window->CDS_main->locate(QStringLiteral("djbh"), number);
                window->ReattachMainGrid();
            } catch (...) {
                // The delivery's own step stands.
            }
        });
    }
}

// TWholeSaleDocument: the recompute of a notice's source after the notice changed, and the source's
// open windows brought up to date without a reload.
#include "WholeSaleSourceFollowUp.h"

#include <QPointer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/Exceptions.h"

#include "WholeSaleDocumentUnit.h"

namespace {

// Windows are matched by object name, and the callers use that same name as the table in their
// queries. A notice or order form's name must therefore equal its header table's. Without an MDI
// host the list is empty and nothing is followed.
QList<TWholeSaleDocument*> openForms(const QString& formName)
{
    QList<TWholeSaleDocument*> forms;
    kv::MdiHost* host = kv::application().mdiHost();
    if (host == nullptr)
        return forms;
    for (kv::Form* form : host->mdiChildren())
        if (auto* document = qobject_cast<TWholeSaleDocument*>(form);
            document != nullptr && document->objectName() == formName)
            forms << document;
    return forms;
}

// A closed and an empty header both give an empty text, which the callers take as no document to
// return to.
QString trimmedNumber(kv::DataSet& header)
{
    return header.isActive() && !header.isEmpty() ? header.fieldByName(u"DJBH").asString().trimmed() : QString();
}

// A notice window that is not in edit shows the notice's new flag and stays on what it showed.
void followNoticeWindow(TWholeSaleDocument& form, const QString& formName, const QString& notice, NoticeFollow follow)
{
    // Executed is confirmed by the executed flag, the other two by NoticeEnd. Only Reopened waits
    // for "0".
    const QString flag = follow == NoticeFollow::Executed ? QStringLiteral("executed") : QStringLiteral("NoticeEnd");
    const QString x = follow == NoticeFollow::Reopened ? QStringLiteral("0") : QStringLiteral("1");
    kv::DataSet& header = *form.Cds_Main;
    kv::DataSet answer;
    OpenServerQuery(QStringLiteral("select ") + flag + QStringLiteral(" from ") + formName
                        + QStringLiteral(" where  djbh=") + quotedSql(notice),
                    QString(), answer);
    // Without a row the value is an empty text, which equals neither "0" nor "1", so nothing gets
    // marked.
    const QString value = answer.isEmpty() ? QString() : answer.fieldByName(flag).asString().trimmed();
    QString returnTo = notice;
    if (value == x && header.isActive()) {
        // Writes to the header's current row, so the cursor must already stand on the notice.
        // Executed sets only Executed, Finished only NoticeEnd, and Reopened puts "0" in both.
        const auto mark = [&header, &x, follow] {
            header.edit();
            if (follow != NoticeFollow::Finished)
                header.fieldByName(u"Executed").setString(x);
            if (follow != NoticeFollow::Executed)
                header.fieldByName(u"NoticeEnd").setString(x);
            header.post();
            // The server already holds this value, so the row's change is accepted at once instead
            // of staying behind as an edit to be saved.
            header.acceptChanges({header.bookmark()});
        };
        if (trimmedNumber(header) == notice) {
            form.ToolButton3->setEnabled(x == u"0");
            // An execution says nothing about NoticeEnd, so this button keeps its state then.
            if (follow != NoticeFollow::Executed)
                form.ToolButton5->setEnabled(x == u"0");
            mark();
        } else {
            // With the window on notice A and the bill made from notice B, the cursor goes to B,
            // marks it and is brought back to A below. A is remembered first, since locate moves
            // the cursor.
            returnTo = trimmedNumber(header);
            if (header.locate(QStringLiteral("djbh"), notice, kv::LocateOption::PartialKey))
                mark();
        }
    }
    // When the flag was not reached, returnTo is still the notice itself. An empty text, from a
    // header that showed no document, leaves the cursor where it is.
    if (header.isActive() && !returnTo.isEmpty())
        header.locate(QStringLiteral("djbh"), returnTo, kv::LocateOption::PartialKey);
}

// A source window that is not in edit shows the source's new Executed flag and stays on what it showed.
void followSourceWindow(TWholeSaleDocument& form, const QString& sourceHeader, const QString& source, const QString& x)
{
    // Works as followNoticeWindow does, but with the single flag Executed, whose expected value
    // the caller passes as x.
    kv::DataSet& header = *form.Cds_Main;
    kv::DataSet answer;
    OpenServerQuery(QStringLiteral("select executed from ") + sourceHeader + QStringLiteral(" where  djbh=")
                        + quotedSql(source),
                    QString(), answer);
    const QString executed = answer.isEmpty() ? QString() : answer.fieldByName(u"executed").asString().trimmed();
    QString returnTo = source;
    // The server is asked rather than x assumed: a source that is only partly covered after the
    // recompute does not have the expected value, and its row stays unmarked.
    if (executed == x && header.isActive()) {
        const auto mark = [&header, &x] {
            header.edit();
            header.fieldByName(u"Executed").setString(x);
            header.post();
            header.acceptChanges({header.bookmark()});
        };
        if (trimmedNumber(header) == source) {
            // Only the document on display has its button changed; a row marked in passing leaves
            // the toolbar alone.
            form.ToolButton3->setEnabled(x != u"1");
            mark();
        } else {
            returnTo = trimmedNumber(header);
            if (header.locate(QStringLiteral("djbh"), source, kv::LocateOption::PartialKey))
                mark();
        }
    }
    if (header.isActive() && !returnTo.isEmpty())
        header.locate(QStringLiteral("djbh"), returnTo, kv::LocateOption::PartialKey);
}

} // namespace

bool RecomputeWholeSaleSource(const QStringList& texts)
{
    bool recomputed = false;
    QString reason;
    try {
        // The texts go by position. value() gives an empty text past the end of the list, so a
        // short list is passed on with blanks instead of failing.
        recomputed = CallUpdateOrderNoticeAmount(texts.value(0), texts.value(1), texts.value(2), texts.value(3),
                                                 texts.value(4), texts.value(5), texts.value(6), texts.value(7));
    } catch (const kv::EAbort&) {
        // An abort is passed on so that it ends the caller's operation too. This handler must
        // stand before the general one, which would turn the abort into an error message.
        throw;
    } catch (const std::exception& e) {
        reason = QString::fromUtf8(e.what());
    }
    // Covers both ways to fail: after an exception the message carries its text, after a plain
    // false it has no reason to add.
    if (!recomputed)
        kv::messageBox(QStringLiteral("来源单据的执行数量重算失败（UpdateOrderNoticeAmount）")
                           + (reason.isEmpty() ? QString() : QStringLiteral("：") + reason)
                           + QStringLiteral("，请刷新来源单据后重试！"),
                       QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
    return recomputed;
}

void WholeSaleNoticeWindowsFollow(const QString& formName, const QString& notice, NoticeFollow follow)
{
    for (TWholeSaleDocument* found : openForms(formName)) {
        // The follow-up may run later, once the window has left edit, and by then the window may
        // be closed. The guarded pointer is null in that case, and the texts are captured by value
        // because the arguments will be gone.
        const QPointer<TWholeSaleDocument> window(found);
        FollowUpWhenBrowsing(found, {found->Cds_Main, found->Cds_Delta}, [window, formName, notice, follow] {
            if (window)
                followNoticeWindow(*window, formName, notice, follow);
        });
    }
}

// Recomputes the source on the server and, only if that succeeded, brings its open windows into
// line. After a failure the windows keep what they show.
void TWholeSaleDocument::followSource(const QString& orderId, const QString& x)
{
    const TWholeSaleKind::SourceFollowUp& f = m_kind.followUp;
    // A document kind without a follow-up view, or a document without a source number, has nothing
    // to recompute.
    if (f.view.isEmpty() || orderId.trimmed().isEmpty())
        return;
    // Quotes are doubled because the number is spliced into literals below. The windows get the
    // plain number instead, since followSourceWindow quotes it itself.
    const QString order = doubledQuotes(orderId);
    // Starts with the quote that closes OrderID=', so order A1 gives OrderID='A1' and Stop<>1. The
    // two branches differ only in the case of the column name.
    const QString live = x == u"1" ? QStringLiteral("' and Stop<>1") : QStringLiteral("' and stop<>1");
    // The position of each text matters. With lines table L, header table H and order A1, the
    // third text is L/H and the sixth is " and L.djbh='A1' ".
    if (!RecomputeWholeSaleSource(
            {f.view, f.successorTables, f.sourceLines + QLatin1Char('/') + f.sourceHeader,
             QStringLiteral("OrderID='") + order + live, QStringLiteral(" "),
             QStringLiteral(" and ") + f.sourceLines + QStringLiteral(".djbh='") + order + QStringLiteral("' "),
             QString(), QStringLiteral("1")}))
        return;
    const QString source = orderId.trimmed();
    const QString sourceHeader = f.sourceHeader;
    // An order window in edit keeps what was typed: it is brought up to date once it has left edit.
    for (TWholeSaleDocument* found : openForms(sourceHeader)) {
        const QPointer<TWholeSaleDocument> window(found);
        FollowUpWhenBrowsing(found, {found->Cds_Main, found->Cds_Delta}, [window, sourceHeader, source, x] {
            if (window)
                followSourceWindow(*window, sourceHeader, source, x);
        });
    }
}

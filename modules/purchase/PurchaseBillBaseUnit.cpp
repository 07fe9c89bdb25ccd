/*
 * Confirms and stops receipts and returns, and carries the effect on to the notice and order
 * behind them. Both actions ask the server for the document's present state, write the flag with
 * user and day, mark the local row and have the server recompute the notice and order amounts.
 * Afterwards open notice and source windows are brought up to date, but only once they have left
 * edit, and their failure never undoes the document's own change. m_kind supplies the tables,
 * columns, texts and order of questions in which receipt and return differ.
 */
#include "PurchaseBillBaseUnit.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/frmSelectDate.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"

namespace {

// A step on other open windows: its failure leaves them as they are.
template <typename F>
void quietly(F&& step)
{
    // Swallows exceptions derived from std::exception only; anything else still reaches the
    // caller.
    try {
        step();
    } catch (const std::exception&) {
        // the document's own change stands
    }
}

// Null counts as 0, and a fraction is cut off toward zero and not rounded: 2.9 gives 2.
qint64 wholeOf(const kv::Field& f) { return f.isNull() ? 0 : qint64(f.asFloat()); }

// The first form with the name decides: if it is not a TPurchaseRetBase, the cast gives null and
// the search does not go on.
TPurchaseRetBase* openWindow(const QString& formName)
{
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == formName)
            return qobject_cast<TPurchaseRetBase*>(form);
    return nullptr;
}

// The notice window shows the notice's NoticeEnd as the server now has it and stays on what it showed.
void mirrorNoticeEndInto(TPurchaseRetBase& window, const QString& noticeHeader, const QString& notice)
{
    kv::DataSet answer;
    OpenServerQuery(QStringLiteral("select NoticeEnd from ") + noticeHeader + QStringLiteral(" where  djbh=")
                        + quotedSql(notice),
                    QString(), answer);
    if (answer.isEmpty())
        return;
    const QString end = answer.fieldByName(u"NoticeEnd").asString().trimmed();
    // Anything but a clear 1 or 0, such as a null, leaves the window untouched.
    if (end != u"1" && end != u"0")
        return;
    kv::DataSet& header = *window.CDS_main;
    const QString shown = header.fieldByName(u"DJBH").asString().trimmed();
    const bool current = shown == notice;
    // Moves the cursor to the notice when another one is showing. If the window's list does not
    // hold the notice, there is nothing to update.
    if (!current && !header.locate(QStringLiteral("DJBH"), notice))
        return;
    // The buttons belong to the document on show, so they follow NoticeEnd only when that is this
    // notice.
    if (current) {
        window.Execute->setEnabled(end == u"0");
        window.ToolButton2->setEnabled(end == u"0");
    }
    header.edit();
    header.fieldByName(u"NoticeEnd").setString(end);
    // A notice that is open again also counts as not executed, otherwise the toolbar rule for
    // Execute would keep the button off.
    if (end == u"0")
        header.fieldByName(u"Executed").setString(QStringLiteral("0"));
    header.post();
    // Returns to the document the user was on, which matters when the locate above moved the
    // cursor away.
    header.locate(QStringLiteral("DJBH"), shown);
    // Set once more, since the edit, post and locate in between can make the window work out its
    // button states anew.
    if (current) {
        window.Execute->setEnabled(end == u"0");
        window.ToolButton2->setEnabled(end == u"0");
    }
}

// What the receipt and the return share beyond the base: no execution filter, a blank number given
// back, refused saves ending in the save's failure, Enter recalculating a line, list failures logged.
TPurchaseRetParams billParams(TPurchaseRetParams p)
{
    // These settings are written over whatever the descendant passed, so setting them there has no
    // effect.
    p.executionFilter = false;
    p.cancelGivesBackBlank = true;
    p.saveFailure = QStringLiteral("单据保存时出现异常！");
    p.saveRefusalAborts = true;
    p.enterRecalculatesLine = true;
    p.listFailureLogged = true;
    return p;
}

} // namespace

TPurchaseBillBase::TPurchaseBillBase(TPurchaseRetParams params, TPurchaseBillKind kind)
    : TPurchaseRetBase(billParams(std::move(params))), m_kind(std::move(kind))
{
    // Receipts and returns are the end of the chain and are not executed into a further document.
    Execute->setVisible(false);
    ToolButton2->setVisible(false);

    // Adds a read-only field beside RZ3, whose parent widget owns it. kvAlwaysReadOnly is the
    // property SetEditMode looks at, and without it the field would open for typing in edit mode.
    const auto sourceEdit = [this](const char* name, const char* column, const char* label) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), RZ3->parentWidget());
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        edit->bind(CDS_main, QString::fromLatin1(column));
        if (auto* info = qobject_cast<QFormLayout*>(RZ3->parentWidget()->layout()))
            info->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    RzDBEdit1 = sourceEdit("RzDBEdit1", "OrderID", "订  单  号");
    RzDBEdit2 = sourceEdit("RzDBEdit2", "NoticeID", "通  知 单");

    // The header's checker and check date show who confirmed the document and when.
    for (const auto& [name, label, column] : {std::tuple{u"RZ32", &m_kind.confirmUserLabel, &m_kind.confirmUser},
                                              std::tuple{u"RZ22", &m_kind.confirmTimeLabel, &m_kind.confirmTime}}) {
        auto* edit = findChild<kv::DBEdit*>(QString::fromUtf16(name));
        if (!edit)
            continue;
        // Binds the existing field to the kind's own user or time column. Its caption is changed
        // only when the field sits in a form layout, where the label can be found through it.
        edit->bind(CDS_main, *column);
        if (auto* form = qobject_cast<QFormLayout*>(edit->parentWidget()->layout()))
            if (auto* caption = qobject_cast<QLabel*>(form->labelForField(edit)))
                caption->setText(*label);
    }

    CDS_delta->setBeforePost([this](kv::DataSet&) { CDS_deltaBeforePost(); });
    // The parameter params was moved from in the initialiser list, so the stored copy is read
    // through this->params(). A confirmFlag of "Checked" gives the box name cbChecked.
    showStateBoxes({QStringLiteral("cbStop"), QStringLiteral("cb") + this->params().confirmFlag});
}

TPurchaseBillBase::~TPurchaseBillBase() = default;

void TPurchaseBillBase::BtnCancelClick()
{
    TPurchaseRetBase::BtnCancelClick();
    // The base's cancel can leave the document in edit, and the completion mark must then survive
    // for the coming save.
    if (!CDS_main->isEditing())
        NoticeCompletionFlag = false;
}

// Keeps SL2 of a line made from a notice at SL1 minus SL: 10 and 4 give 6, while 10 and 12 give
// -2. A document without a notice has nothing to measure against, so its lines stay as they are.
void TPurchaseBillBase::CDS_deltaBeforePost()
{
    if (CDS_main->fieldByName(u"NoticeID").asString().trimmed().isEmpty() || !CDS_delta->isEditing())
        return;
    CDS_delta->fieldByName(u"SL2").setInteger(wholeOf(CDS_delta->fieldByName(u"SL1"))
                                              - wholeOf(CDS_delta->fieldByName(u"SL")));
}

// Starts from the server's date, not the workstation's clock, and hands the dialog the document
// date as lower limit and the warehouse code to check. True only when the user accepts.
bool TPurchaseBillBase::askDate()
{
    TSelectDateForm dialog(this);
    dialog.setCaption(QStringLiteral("选择日期..."));
    dialog.DateTimePicker1->setDate(GetServerDate());
    dialog.MinDate = CDS_main->fieldByName(u"DJRQ").asDateTime();
    dialog.CheckStorageCode = CDS_main->fieldByName(u"DM2").asString().trimmed();
    return dialog.showModal() == kv::mrOk;
}

// The order is question, server checks, date, update, local row, recompute. The checks go to the
// server because another user may have confirmed or stopped the document since this window loaded
// it.
void TPurchaseBillBase::confirmClick()
{
    confirm->setEnabled(false);
    const QString flag = params().confirmFlag;
    try {
        if (!m_kind.confirmQuestion.isEmpty()
            && kv::messageBox(m_kind.confirmQuestion, QString(), kv::MessageButtons::YesNo,
                              kv::MessageKind::Confirmation)
                   != kv::mrYes) {
            refreshState();
            return;
        }
        const QString number = currentNumber();
        if (CallCheckOperationState(number, flag, params().headerTable)) {
            kv::messageDlg(params().confirmedRefusal, kv::MessageKind::Error);
            return;
        }
        // Stopped from another window meanwhile: booking it would move stock of a dead document.
        if (CallCheckOperationState(number, QStringLiteral("Stop"), params().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
            return;
        }
        if (!askDate()) {
            refreshState();
            return;
        }
        const QString day = serverDay();
        const QString name = OperatorName.trimmed();
        // With flag Checked, user column Checker and time column CheckTime the statement sets
        // Checked='1', Checker='name',CheckTime='day'. Table and column names come from the kind
        // and are inserted unquoted, whereas name and number pass through quotedSql.
        const QString sql = QStringLiteral("Update ") + params().headerTable + QStringLiteral(" Set ") + flag
                            + QStringLiteral("='1', ") + m_kind.confirmUser + QLatin1Char('=') + quotedSql(name)
                            + QLatin1Char(',') + m_kind.confirmTime + QStringLiteral("='") + day
                            + QStringLiteral("'Where DJBH=") + quotedSql(number);
        if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
            kv::showMessage(m_kind.confirmRefused);
            // Thrown only to reach the catch below, so that a refusal ends like a failed
            // connection for kinds that want it; the others finish through endHandler.
            if (m_kind.confirmRefusalAborts)
                throw kv::Exception(QStringLiteral("confirmation refused"));
            endHandler(confirm);
            return;
        }
        // The row follows the server whatever the recompute answers.
        markState({flag}, m_kind.confirmUser, m_kind.confirmTime, name, day);
        // Must follow the update, since the recompute selects by the confirmed state that the
        // update has just written.
        recomputeAfter([this] { CompleteNumbAndCompleteCapUpdate(); });
    } catch (...) {
        failHandler(confirm, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TPurchaseBillBase::StopClick()
{
    Stop->setEnabled(false);
    const QString number = currentNumber();
    // Reports the refusal itself and returns true when the document may no longer be stopped. The
    // flag tested is stopStateFlag, which a kind can choose apart from confirmFlag.
    const auto confirmed = [this, &number] {
        if (!CallCheckOperationState(number, m_kind.stopStateFlag, params().headerTable))
            return false;
        kv::messageDlg(params().confirmedRefusal, kv::MessageKind::Error);
        return true;
    };
    try {
        // Exactly one of the two confirmed() calls runs. With stopAsksFirst the user answers first
        // and the check follows; without it a confirmed document is refused before any question
        // appears.
        if (!m_kind.stopAsksFirst && confirmed())
            return;
        if (kv::messageBox(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes) {
            refreshState();
            return;
        }
        if (m_kind.stopAsksFirst && confirmed())
            return;
        if (CallCheckOperationState(number, QStringLiteral("Stop"), params().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
            return;
        }
        const QString day = serverDay();
        const QString name = OperatorName.trimmed();
        const QString sql = QStringLiteral("Update ") + params().headerTable + QStringLiteral(" Set Stop='1', Stoper=")
                            + quotedSql(name) + QStringLiteral(",StopTime='") + day + QStringLiteral("'Where DJBH=")
                            + quotedSql(number);
        if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，终止失败，请重新终止"));
            if (m_kind.stopRefusalAborts)
                throw kv::Exception(QStringLiteral("stop refused"));
            refreshState();
            return;
        }
        // Runs after Stop='1' is on the server: the order condition contains stop<>1, so this
        // document's quantities drop out of the sums only then.
        recomputeAfter([this] { OrdExeNumbAndOrdCapUpdate(); });
        markState({QStringLiteral("Stop")}, QStringLiteral("Stoper"), QStringLiteral("StopTime"), name, day);
    } catch (...) {
        failHandler(Stop, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

// The tails must begin with the quote that closes the number: order A1 with the tail "'  and
// stop<>1" gives OrderID='A1'  and stop<>1. That is why the numbers only get their inner quotes
// doubled here and are not quoted as a whole. A refusal becomes an exception, so the calling
// handler treats it as a failure.
void TPurchaseBillBase::sendRecompute(const QString& view, const QString& orderTail, const QString& noticeTail,
                                      const QString& noticeTables, const QString& sourceTables, const QString& mode)
{
    const QString order = doubledQuotes(CDS_main->fieldByName(u"OrderID").asString());
    const QString notice = doubledQuotes(CDS_main->fieldByName(u"NoticeID").asString());
    const bool done = CallUpdateOrderNoticeAmount(
        view, noticeTables, sourceTables, QStringLiteral("OrderID='") + order + orderTail,
        QStringLiteral(" NoticeID='") + notice + noticeTail,
        QStringLiteral(" and ") + m_kind.sourceLines + QStringLiteral(".djbh='") + order + QStringLiteral("' "),
        QStringLiteral("and ") + m_kind.noticeLines + QStringLiteral(".djbh='") + notice + QStringLiteral("'"), mode);
    if (!done)
        throw kv::Exception(QStringLiteral("UpdateOrderNoticeAmount refused"));
}

void TPurchaseBillBase::OrdExeNumbAndOrdCapUpdate()
{
    // The completion mark travels as a suffix of the view name, /1 when set and /0 otherwise. It
    // is cleared at once, before the early return and the server call, so it counts for one
    // recompute even if that fails.
    const QString view = m_kind.view + (NoticeCompletionFlag ? QStringLiteral("/1") : QStringLiteral("/0"));
    NoticeCompletionFlag = false;
    const QString notice = CDS_main->fieldByName(u"NoticeID").asString().trimmed();
    if (notice.isEmpty())
        return;
    const QString order = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    // Passes line and header tables joined by a slash, whereas the recompute after a confirmation
    // passes the line tables alone.
    sendRecompute(view, QStringLiteral("'  and stop<>1"), m_kind.noticeTail,
                  m_kind.noticeLines + QLatin1Char('/') + m_kind.noticeHeader,
                  m_kind.sourceLines + QLatin1Char('/') + m_kind.sourceHeader, QStringLiteral("0"));
    quietly([&] { mirrorNoticeEnd(notice); });
    if (!order.isEmpty())
        quietly([&] { refreshShowing(m_kind.sourceForm, order); });
}

void TPurchaseBillBase::mirrorNoticeEnd(const QString& notice)
{
    TPurchaseRetBase* found = openWindow(m_kind.noticeForm);
    if (!found)
        return;
    // A notice window in edit keeps what was typed: it is brought up to date once it has left edit.
    const QPointer<TPurchaseRetBase> window(found);
    const QString noticeHeader = m_kind.noticeHeader;
    FollowUpWhenBrowsing(found, {found->CDS_main, found->CDS_delta}, [window, notice, noticeHeader] {
        // The caller's quietly has already ended when the step runs later, so the step needs its
        // own.
        if (window)
            quietly([&] { mirrorNoticeEndInto(*window, noticeHeader, notice); });
    });
}

void TPurchaseBillBase::refreshShowing(const QString& formName, const QString& number)
{
    TPurchaseRetBase* found = openWindow(formName);
    if (!found)
        return;
    const QPointer<TPurchaseRetBase> window(found);
    FollowUpWhenBrowsing(found, {found->CDS_main, found->CDS_delta}, [window, number] {
        // Tested when the step runs and not when it is queued, as the user may have moved to
        // another document by then; a refresh would serve no purpose there.
        if (window && window->CDS_main->isActive() && !window->CDS_main->isEmpty()
            && window->CDS_main->fieldByName(u"DJBH").asString().trimmed() == number)
            quietly([&] { window->btnrefreshClick(); });
    });
}

// The counterpart of OrdExeNumbAndOrdCapUpdate for a confirmation, using the kind's confirmed
// tails and leaving NoticeCompletionFlag alone. Without a notice nothing is recomputed, even if an
// order number is present.
void TPurchaseBillBase::CompleteNumbAndCompleteCapUpdate()
{
    const QString notice = CDS_main->fieldByName(u"NoticeID").asString().trimmed();
    if (notice.isEmpty())
        return;
    const QString order = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    sendRecompute(m_kind.view, m_kind.confirmedTail, m_kind.noticeConfirmedTail, m_kind.noticeLines, m_kind.sourceLines,
                  QStringLiteral("6"));
    // Each window has its own guard, so trouble with the notice window does not keep the source
    // window from being refreshed.
    quietly([&] { refreshShowing(m_kind.noticeForm, notice); });
    if (!order.isEmpty())
        quietly([&] { refreshShowing(m_kind.sourceForm, order); });
}

/*
 * Gives a wholesale bill its own controls, quantity limits, state step, stop, delete and boxing,
 * driven by the settings in m_bill. Its boxUp flag splits the behaviour: one kind goes through a
 * boxing window and stops by SQL text, the other stops by saving its header row. State step, stop
 * and delete check the flags through refusedBy first, then write, and end in followNotice, which
 * recomputes the notice and order the bill came from and tells the notice windows. Two members
 * carry state between calls: LastSL, the last accepted quantity, and FinishNotice, which a save
 * uses and clears.
 */
#include "WholeSaleBillUnit.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/boxup/BoxUpOpen.h"
#include "kv/data/DataSet.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"

#include "WholeSaleMessages_p.h"
#include "WholeSaleSourceFollowUp.h"

namespace {

QString text(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString(); }

} // namespace

// The base constructor must already have built the form and its datasets, since RZ15, Cds_Main and
// Cds_Delta are used here at once.
TWholeSaleBill::TWholeSaleBill(TWholeSaleKind kind, TWholeSaleBillKind bill)
    : TWholeSaleDocument(std::move(kind)), m_bill(std::move(bill))
{
    BillTypes = new kv::DataSet(QStringLiteral("BillTypes"), this);
    // Without a form layout around RZ15 neither row is added and no combo is created here, which
    // is why BillTypeCombo is tested again below.
    if (auto* parties = qobject_cast<QFormLayout*>(RZ15->parentWidget()->layout())) {
        auto* notice = new kv::DBEdit(QStringLiteral("RZ17"), RZ15->parentWidget());
        notice->bind(Cds_Main, QStringLiteral("NoticeID"));
        notice->setProperty("kvAlwaysReadOnly", true);
        notice->setReadOnly(true);
        parties->addRow(QStringLiteral("通知单号"), notice);
        BillTypeCombo = new kv::DBLookupCombo(QStringLiteral("cxDBLookupComboBox1"), RZ15->parentWidget());
        BillTypeCombo->bind(Cds_Main, QStringLiteral("BillType"));
        parties->addRow(QStringLiteral("单据类型"), BillTypeCombo);
    }
    // The state box shows the bill's own state person and date.
    const bool sales = m_bill.boxUp;
    // The two edits are looked up by object name and bound to the fields named in m_bill, so one
    // form serves both kinds: RZ32 is captioned 发出人 for a boxUp bill and 验收人 for the other. An
    // edit that isn't found is skipped.
    for (const auto& [name, field, label] :
         {std::tuple{u"RZ32", m_bill.statePerson, sales ? QStringLiteral("发出人") : QStringLiteral("验收人")},
          std::tuple{u"RZ22", m_bill.stateDate, sales ? QStringLiteral("发出日期") : QStringLiteral("验收日期")}}) {
        auto* edit = findChild<kv::DBEdit*>(QString::fromUtf16(name));
        if (!edit)
            continue;
        edit->bind(Cds_Main, field);
        if (auto* form = qobject_cast<QFormLayout*>(edit->parentWidget()->layout()))
            if (auto* caption = qobject_cast<QLabel*>(form->labelForField(edit)))
                caption->setText(label);
    }
    // The EAbort handler stands first so that an abort leaves the constructor instead of being
    // taken for a failed load.
    try {
        OpenServerQuery(QStringLiteral("Select Code,Name from BillType "), QString(), *BillTypes);
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // no bill types: the lookup stays empty
    }
    if (BillTypeCombo) {
        // A failed query leaves BillTypes closed, and the list source is then not attached.
        if (BillTypes->isActive())
            BillTypeCombo->setListSource(BillTypes, QStringLiteral("Code"), QStringLiteral("Name"));
        BillTypeCombo->setEnabled(false);
        // The combo starts disabled and follows the header's edit state from here on, so the type
        // can be picked only while the bill is being edited.
        kv::connect(Cds_Main, &kv::DataSet::stateChanged, this,
                    [this] { BillTypeCombo->setEnabled(Cds_Main->isEditing()); });
    }
    // Keeps SL2 as SL1 less SL on posts that don't come through quantityChanged. Both sides are
    // cut to whole numbers first: SL1 10 and SL 4 give 6, and so do 10.9 and 4.2. With SL1 at zero
    // or below, SL2 is left as it was. quantityChanged holds the same formula, so change both
    // together.
    Cds_Delta->setBeforePost([](kv::DataSet& lines) {
        if (lines.fieldByName(u"SL1").asFloat() > 0)
            lines.fieldByName(u"SL2").setFloat(double(qint64(lines.fieldByName(u"SL1").asFloat()))
                                               - double(qint64(lines.fieldByName(u"SL").asFloat())));
    });
}

TWholeSaleBill::~TWholeSaleBill() = default;

// A closed or empty header answers false before the field is read, and a NoticeID of spaces counts
// as none.
bool TWholeSaleBill::hasNotice() const
{
    return Cds_Main->isActive() && !Cds_Main->isEmpty() && !text(*Cds_Main, "NoticeID").trimmed().isEmpty();
}

// True means stop: the flag is set for the current bill and the message has been shown. Callers
// chain it with ||, so the first refusal ends the checks and the operator sees one message.
bool TWholeSaleBill::refusedBy(const QString& flag, const QString& message)
{
    if (!CallCheckOperationState(currentNumber(), flag, wholeSaleKind().headerTable))
        return false;
    refuse(message);
    return true;
}

bool TWholeSaleBill::saveAllowed()
{
    if (!m_bill.checksClosedMonth)
        return true;
    // The first ten characters are the date part, so 2024-03-05 00:00:00 is read as 2024-03-05. A
    // date that can't be parsed is refused with the same message as one outside the month.
    const QDate day = QDate::fromString(text(*Cds_Main, "DJRQ").trimmed().left(10), Qt::ISODate);
    if (day.isValid() && IsDateAfterMonthEnd(QDateTime(day, QTime(0, 0))))
        return true;
    kv::messageBox(QStringLiteral("单据日期不在当前会计月历之内,不能保存！！"), QString(), kv::MessageButtons::Ok,
                   kv::MessageKind::Information);
    return false;
}

// followNotice reads FinishNotice to choose its view suffix, so the flag is cleared after the
// call. It counts for one save.
void TWholeSaleBill::followSaved(const QString&)
{
    followNotice(FollowUp::Save);
    FinishNotice = false;
}

// Checks a changed quantity against what is boxed and what the notice asked for. A refused value
// is replaced by LastSL, and the line is then not recalculated. With SL1 at 10 and LastSL at 4,
// typing 12 on a bill with a notice brings back 4.
void TWholeSaleBill::quantityChanged()
{
    if (!Cds_Main->isEditing())
        return;
    kv::Field sl = Cds_Delta->fieldByName(u"SL");
    // Spare7 holds the quantity already boxed: with 6 in boxes, 5 is refused and 6 passes.
    if (m_bill.boxUp && Cds_Delta->fieldByName(u"Spare7").asFloat() > sl.asFloat()) {
        inform(QStringLiteral("数量不得小于已装箱数！"));
        sl.setFloat(LastSL);
        return;
    }
    if (hasNotice() && sl.asFloat() > double(qint64(Cds_Delta->fieldByName(u"SL1").asFloat()))) {
        inform(QStringLiteral("数量不能大于通知数！"));
        sl.setFloat(LastSL);
        return;
    }
    recalcLine();
    if (Cds_Delta->fieldByName(u"SL1").asFloat() > 0)
        Cds_Delta->fieldByName(u"SL2").setFloat(double(qint64(Cds_Delta->fieldByName(u"SL1").asFloat()))
                                                - double(qint64(sl.asFloat())));
    // Reached after both checks have passed, so LastSL holds an accepted quantity to fall back on.
    LastSL = sl.asFloat();
}

// Seeds the fallback from the current line, or 0 for a bill without lines. Otherwise the first
// refused change could bring back a quantity from the bill opened before.
void TWholeSaleBill::linesOpened() { LastSL = Cds_Delta->isEmpty() ? 0 : Cds_Delta->fieldByName(u"SL").asFloat(); }

// The state flag is checked before the base class starts the edit, so a bill past its state step
// isn't opened for changes.
void TWholeSaleBill::btnEditClick()
{
    guarded([this] {
        if (currentNumber().isEmpty() || refusedBy(m_bill.stateFlag, m_bill.stateRefusal))
            return;
        TWholeSaleDocument::btnEditClick();
    });
}

// The state step sits on this button for boxUp bills, whose ToolButton3 opens the boxing window.
// For the other kind this button does nothing and ToolButton3 takes the step.
void TWholeSaleBill::ToolButton1Click()
{
    if (m_bill.boxUp)
        stateStep();
}

void TWholeSaleBill::ToolButton3Click()
{
    if (m_bill.boxUp)
        boxUp();
    else
        stateStep();
}

void TWholeSaleBill::stateStep()
{
    guarded([this] {
        // The guard refreshes the form on every way out, refusals and exceptions included, so the
        // toolbar catches up with a state changed elsewhere.
        const auto refresh = qScopeGuard([this] { stateRefresh(); });
        if (currentNumber().isEmpty() || !confirmed(m_bill.stateQuestion))
            return;
        // A bill stopped from another window books nothing.
        if (refusedBy(QStringLiteral("Stop"), QStringLiteral("该单据已终止，操作取消！"))
            || refusedBy(m_bill.stateFlag, m_bill.stateRefusal))
            return;
        // setState is given plain character pointers, so the byte arrays are kept in locals that
        // outlive the call.
        const QByteArray flag = m_bill.stateFlag.toLatin1();
        const QByteArray person = m_bill.statePerson.toLatin1();
        const QByteArray date = m_bill.stateDate.toLatin1();
        setState(flag.constData(), person.constData(), date.constData(), " ");
        followNotice(FollowUp::State);
    });
}

// Stops a bill by setting Stop, Stoper and StopTime, then has the notice recomputed without it.
// The two kinds differ in how the stop is stored, and the early return keeps the return bill out
// of the SQL path.
void TWholeSaleBill::ToolButton2Click()
{
    guarded([this] {
        const auto refresh = qScopeGuard([this] { stateRefresh(); });
        if (currentNumber().isEmpty() || refusedBy(QStringLiteral("Stop"), QStringLiteral("该单据已终止，操作取消！"))
            || refusedBy(m_bill.stateFlag, m_bill.stateRefusal)
            || !confirmed(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！")))
            return;
        const QString number = currentNumber();
        const QString day = GetServerDate().toString(Qt::ISODate);
        if (!m_bill.boxUp) {
            // The return bill saves its header; a refused save keeps the bill live and says so.
            const QString before[] = {text(*Cds_Main, "Stop"), text(*Cds_Main, "Stoper"), text(*Cds_Main, "StopTime")};
            const auto write = [this](const QString& stop, const QString& person, const QString& time) {
                Cds_Main->edit();
                Cds_Main->fieldByName(u"Stop").setString(stop);
                Cds_Main->fieldByName(u"Stoper").setString(person);
                Cds_Main->fieldByName(u"StopTime").setString(time);
                Cds_Main->post();
            };
            write(QStringLiteral("1"), CurrentUserName, day);
            bool saved = false;
            QString reason;
            Cds_Main->disableControls();
            try {
                saved = SaveADODataSet(*Cds_Main);
            } catch (const kv::EAbort&) {
                // The abort leaves from here, so the controls disabled above must be enabled
                // before the rethrow.
                Cds_Main->enableControls();
                throw;
            } catch (const std::exception& e) {
                reason = QString::fromUtf8(e.what());
            }
            Cds_Main->enableControls();
            if (!saved) {
                write(before[0], before[1], before[2]);
                // The restored row is accepted so that it doesn't linger as a pending change. The
                // notice isn't recomputed on this path, because the bill is still live.
                Cds_Main->acceptChanges({Cds_Main->bookmark()});
                refuse(QStringLiteral("单据终止保存失败（SaveADODataSet）")
                       + (reason.isEmpty() ? QString() : QStringLiteral("：") + reason)
                       + QStringLiteral("，单据未终止！"));
                return;
            }
            followNotice(FollowUp::Undo);
            return;
        }
        // The box-up tables are matched on DJBH as the header holds it, with quotes doubled for
        // the SQL literal, while the bill itself is matched through rtrim(djbh).
        const QString stored = doubledQuotes(text(*Cds_Main, "DJBH"));
        QString failure;
        bool stopped = false;
        try {
            // The box-up lists go in the same text as the stop.
            stopped = CallUpDateTableSTR(
                QStringLiteral("delete from WholeSaleBoxUpListMX where djbh in(Select distinct djbh from "
                               "WholeSaleBoxUpList where djgl='")
                    + stored + QStringLiteral("')") + QStringLiteral(" delete from WholeSaleBoxUpList where djgl='")
                    + stored + QStringLiteral("'") + QStringLiteral("Update WholeSalePeihuoList set Stop=1,Stoper=")
                    + quotedSql(CurrentUserName) + QStringLiteral(",StopTime='") + day
                    + QStringLiteral("' where rtrim(djbh)=") + quotedSql(number),
                QStringLiteral("0"));
        } catch (const kv::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        if (stopped) {
            // The database already has the stop, so the local row repeats the values and is
            // accepted at once instead of waiting to be saved again.
            Cds_Main->edit();
            Cds_Main->fieldByName(u"Stop").setString(QStringLiteral("1"));
            Cds_Main->fieldByName(u"Stoper").setString(CurrentUserName);
            Cds_Main->fieldByName(u"StopTime").setString(day);
            Cds_Main->post();
            Cds_Main->acceptChanges({Cds_Main->bookmark()});
        }
        followNotice(FollowUp::Undo);
        // The error text was held back so that the notice could be recomputed first; now it is
        // raised.
        if (!failure.isEmpty())
            throw kv::Exception(failure);
    });
}

// Deletes the bill in one SQL text, then removes it from the local datasets. The notice is
// recomputed last, from values saved beforehand.
void TWholeSaleBill::btnDeleteClick()
{
    guarded([this] {
        const auto refresh = qScopeGuard([this] { stateRefresh(); });
        if (currentNumber().isEmpty() || refusedBy(m_bill.stateFlag, m_bill.stateRefusal)
            || refusedBy(QStringLiteral("Stop"), QStringLiteral("该单据已终止，操作取消！"))
            || !confirmed(wholeSaleKind().deleteQuestion))
            return;
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        // Guards run in reverse order, so the wait message goes away before stateRefresh runs.
        const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
        const QString key = quotedSql(currentNumber());
        const QString stored = doubledQuotes(text(*Cds_Main, "DJBH"));
        QString sql;
        // The box-up lines go before their headers, because the subselect finds them through
        // WholeSaleBoxUpList. With the headers gone first it would match nothing and leave the
        // lines behind.
        if (m_bill.boxUp)
            sql = QStringLiteral("delete from WholeSaleBoxUpListMX where djbh in(Select distinct djbh from "
                                 "WholeSaleBoxUpList where djgl='")
                  + stored + QStringLiteral("')") + QStringLiteral(" delete from WholeSaleBoxUpList where djgl='")
                  + stored + QStringLiteral("'") + QLatin1Char(' ');
        sql += QStringLiteral("delete from ") + wholeSaleKind().linesTable + QStringLiteral(" where rtrim(djbh)=") + key
               + QStringLiteral(" delete from ") + wholeSaleKind().headerTable + QStringLiteral(" where rtrim(djbh)=")
               + key;
        // Read now, because deleteRecord takes this row out of Cds_Main and a later read would
        // miss it or hit another bill.
        const bool notice = hasNotice();
        const QString noticeId = text(*Cds_Main, "NoticeID");
        const QString orderId = text(*Cds_Main, "OrderID");
        if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
            // The lines are closed and the load record dropped before the header row goes, so the
            // deleted bill's lines don't stay open beneath another header.
            Cds_Delta->close();
            m_linesLoad.forget();
            Cds_Main->deleteRecord();
            Cds_Main->acceptChanges();
        }
        if (notice)
            followNotice(FollowUp::Undo, noticeId, orderId);
    });
}

// Busy blocks a second boxing while one is running, and a header under edit is turned away too.
// The guard clears Busy on every exit, exceptions included.
void TWholeSaleBill::boxUp()
{
    if (Busy || Cds_Main->isEditing() || currentNumber().isEmpty())
        return;
    Busy = true;
    const auto idle = qScopeGuard([this] { Busy = false; });
    TBoxUpSource source;
    source.DJBH = currentNumber();
    source.DM1 = text(*Cds_Main, "DM1");
    source.Send = text(*Cds_Main, "Send");
    source.FillSL = text(*Cds_Main, "FillSL");
    source.headerTable = wholeSaleKind().headerTable;
    source.linesTable = wholeSaleKind().linesTable;
    source.lines = Cds_Delta;
    source.voiceTexts = {VoiceErrorText, VoiceCorrectText};
    // Decided before the boxing window opens, because reloadList may bring other values into the
    // header. It holds for a bill with a notice whose FillSL is 0 and whose Send isn't 1.
    const bool refills = hasNotice() && source.FillSL.trimmed() == u"0" && source.Send.trimmed() != u"1";
    OpenWholeSaleBoxUpList(source);
    reloadList();
    stateRefresh();
    // Boxing fills a bill made with zero quantities: its notice is recomputed.
    if (refills)
        followNotice(FollowUp::Undo);
}

// Looks at the current line alone; deleting a whole product is checked in btndelMainClick.
void TWholeSaleBill::btnDeldeltaClick()
{
    if (m_bill.boxUp && Cds_Delta->isActive() && !Cds_Delta->isEmpty()
        && Cds_Delta->fieldByName(u"Spare7").asFloat() > 0) {
        kv::messageBox(QStringLiteral("已装箱，不能删除！"), QString());
        return;
    }
    TWholeSaleDocument::btnDeldeltaClick();
}

// Removes all lines of the current product, or none. If one of three sizes has 2 pieces boxed, the
// whole product stays.
void TWholeSaleBill::btndelMainClick()
{
    if (!m_bill.boxUp) {
        TWholeSaleDocument::btndelMainClick();
        return;
    }
    if (!Cds_Main->isEditing() || !Cds_Delta->isActive() || Cds_Delta->isEmpty()
        || !confirmed(QStringLiteral("当前商品将被删除，请确认是否继续")))
        return;
    const QString product = text(*Cds_Delta, "ProductID");
    kv::DataSet boxed;
    // The search for boxed lines filters a clone, so the grid's own dataset keeps its filter and
    // position.
    boxed.cloneCursor(*Cds_Delta);
    boxed.setOnFilterRecord([&product](kv::DataSet& line) {
        return line.fieldByName(u"ProductID").asString() == product && line.fieldByName(u"Spare7").asFloat() > 0;
    });
    boxed.setFiltered(true);
    if (!boxed.isEmpty()) {
        kv::messageBox(QStringLiteral("已装箱，不能删除！"), QString());
        return;
    }
    DeleteProductLines(*Cds_Delta, product);
}

// Takes the notice and order from the current header row. A caller that has removed that row must
// use the overload with explicit numbers, as btnDeleteClick does.
void TWholeSaleBill::followNotice(FollowUp caller)
{
    if (!Cds_Main->isActive() || Cds_Main->isEmpty())
        return;
    followNotice(caller, text(*Cds_Main, "NoticeID"), text(*Cds_Main, "OrderID"));
}

// Recomputes the notice and order behind a bill, and does nothing for a bill without a notice. The
// caller value picks the view suffix, the table lists and the last argument, and later what the
// windows are told.
void TWholeSaleBill::followNotice(FollowUp caller, const QString& noticeId, const QString& orderId)
{
    if (noticeId.trimmed().isEmpty())
        return;
    const QString& n = m_bill.noticeHeader;
    const QString& o = m_bill.orderHeader;
    const QString notice = doubledQuotes(noticeId);
    const QString order = doubledQuotes(orderId);
    const bool state = caller == FollowUp::State;
    QString view = m_bill.view;
    // A save adds /1 when FinishNotice is set and /0 otherwise. An undo adds /0, and a state step
    // passes the view name unchanged.
    if (caller == FollowUp::Save)
        view += FinishNotice ? QStringLiteral("/1") : QStringLiteral("/0");
    else if (!state)
        view += QStringLiteral("/0");
    // For a notice header named N, a state step passes NMX alone, while a save or undo passes
    // NMX/N; the order tables follow the same pattern. The order of the entries matters, since
    // they are handed over by position.
    const bool recomputed = RecomputeWholeSaleSource(
        {view, state ? n + QStringLiteral("MX") : n + QStringLiteral("MX/") + n,
         state ? o + QStringLiteral("MX") : o + QStringLiteral("MX/") + o,
         QStringLiteral("OrderID='") + order + QStringLiteral("' and stop<>1"),
         QStringLiteral(" NoticeID='") + notice + QStringLiteral("' and stop<>1 "),
         QStringLiteral(" and ") + o + QStringLiteral("MX.djbh='") + order + QStringLiteral("' "),
         QStringLiteral("and ") + n + QStringLiteral("MX.djbh='") + notice + QStringLiteral("'"),
         state ? QStringLiteral("6") : QStringLiteral("0")});
    if (!recomputed)
        return;
    // Reached only after a successful recompute, so open windows aren't told of a change that
    // didn't happen. They get the trimmed number without doubled quotes, as this is not SQL text.
    WholeSaleNoticeWindowsFollow(n, noticeId.trimmed(),
                                 caller == FollowUp::Save    ? NoticeFollow::Finished
                                 : caller == FollowUp::State ? NoticeFollow::Executed
                                                             : NoticeFollow::Reopened);
}

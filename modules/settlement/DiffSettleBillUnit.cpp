/*
 * Drives the bills that settle a quantity difference, from editing through check to re-check, with
 * a TSettleBillKind supplying the tables, captions and special rules. Toolbar presses mostly run
 * through busyRun into a handler, which asks the server for the bill's state, sends its statement,
 * and then brings CDS_main and the buttons in line. CDS_main holds the bills and CDS_delta the
 * lines of the current one. Spare3 names the difference to recount, Checked marks the check and
 * Spare1 the re-check. Failed server calls mostly end in EAbort, thrown after the user has been
 * told.
 */
#include "DiffSettleBillUnit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "BillSteps.h"

namespace {

// A QString for the save steps and error boxes here; the constant of the same name in settlement
// is a plain C string.
const QString ConnectionError = QStringLiteral("远程数据连接错误！");

void errorHint(const QString& text)
{
    kv::messageBox(text, QStringLiteral("提示"), kv::MessageButtons::Ok, kv::MessageKind::Error);
}

// Anything but a pressed Yes, closing the box included, counts as no.
bool confirmed(const QString& question)
{
    return kv::messageBox(question, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) == kv::mrYes;
}

} // namespace

// The base gets only kind.diff, while m_bill keeps the whole kind. buildControls has to run after
// the base constructor, since it looks up buttons and boxes that the base supplies.
TDiffSettleBill::TDiffSettleBill(const TSettleBillKind& kind) : TPeihuoDiffBaseFrm(kind.diff), m_bill(kind)
{
    buildControls();
    // The handler is attached after every opening of the lines, when their fields exist. Lines
    // without an SL field are left without the rule.
    CDS_delta->setAfterOpen([this](kv::DataSet& lines) {
        if (kv::Field f = lines.findField("SL"); f.isValid())
            f.setOnChange([this](kv::Field) { lineChanged(QStringLiteral("SL")); });
    });
}

TDiffSettleBill::~TDiffSettleBill() = default;

void TDiffSettleBill::buildControls()
{
    button("confirm")->setText(QStringLiteral("复审"));
    for (const char* hidden : {"btnNew", "Execute", "Stop"})
        button(hidden)->setVisible(false);
    // Wires a button to a handler through busyRun, so the handlers listed below share one busy
    // flag and cannot overlap.
    const auto on = [this](const char* name, void (TDiffSettleBill::*handler)()) {
        kv::connect(button(name), &QToolButton::clicked, this,
                    [this, handler] { busyRun([this, handler] { (this->*handler)(); }); });
    };
    on("btnSave", &TDiffSettleBill::btnSaveClick);
    on("btnEdit", &TDiffSettleBill::btnEditClick);
    on("BtnCancel", &TDiffSettleBill::BtnCancelClick);
    on("btnDelete", &TDiffSettleBill::btnDeleteClick);
    on("ToolButton1", &TDiffSettleBill::ToolButton1Click);
    on("confirm", &TDiffSettleBill::confirmClick);
    on("btnLocate", &TDiffSettleBill::btnLocateClick);
    kv::connect(button("BtnPrint"), &QToolButton::clicked, this, [this] { print(); });
    kv::connect(button("btnrefresh"), &QToolButton::clicked, this, [this] { FormShow(); });
    // Drops every connection from Rz2 to this form, so the date button does nothing for kinds
    // without one. It works only after those connections have been made.
    if (!m_bill.dateButton)
        Rz2->disconnect(this);

    QList<std::tuple<const char*, const char*, const char*, const char*>> parties = m_bill.parties;
    for (const auto& p : parties)
        addHeaderEdits(partiesBox, {p});
    for (const auto& i : m_bill.infos)
        addHeaderEdits(infoBox, {i});
    auto* infoForm = static_cast<QFormLayout*>(infoBox->layout());
    RZ7 = new QComboBox(infoBox);
    RZ7->setObjectName(QStringLiteral("RZ7"));
    // The caption is what the user sees, and the value is what Spare4 stores and findData searches
    // for.
    for (const auto& [caption, value] : m_bill.accountingSides)
        RZ7->addItem(QString::fromUtf8(caption), QString::fromLatin1(value));
    // The box only displays the side; the user cannot change Spare4 through it.
    RZ7->setEnabled(false);
    infoForm->addRow(QString::fromUtf8(m_bill.accountingLabel), RZ7);
    if (m_bill.linkedEditLabel != nullptr)
        addHeaderEdits(infoBox, {{"RzDBEdit1", m_bill.linkedEditLabel, "Spare6", nullptr}});
    // The accounting side shows the current bill's Spare4.
    const auto showSide = [this] {
        // findData returns -1 when Spare4 is empty or matches no side, and index -1 shows the box
        // blank instead of keeping the previous bill's side.
        const int at = RZ7->findData(headerText("Spare4"));
        RZ7->setCurrentIndex(at);
    };
    // Three signals are needed, because the side can change with a reload, with a move to another
    // bill and with an edit of the current one.
    kv::connect(CDS_main, &kv::DataSet::dataSetChanged, this, showSide);
    kv::connect(CDS_main, &kv::DataSet::currentChanged, this, showSide);
    kv::connect(CDS_main, &kv::DataSet::recordChanged, this, showSide);
    addHeaderEdits(extraBox, {{"RZ22", "审核人", "Checker", nullptr},
                              {"RZ32", "审核日期", "CheckTime", nullptr},
                              {"RZ23", "复审人", "Spare2", nullptr},
                              {"RZ33", "复审日期", "Spare10", nullptr}});
    setLineColumns(m_bill.lines);
}

template <typename Body>
void TDiffSettleBill::busyRun(Body body)
{
    // A second press while a call of the first runs does nothing.
    if (m_busy)
        return;
    m_busy = true;
    // The guard resets the flag even when the body throws, as the handlers do with EAbort;
    // otherwise one failure would block these buttons for good.
    const auto done = qScopeGuard([this] { m_busy = false; });
    body();
}

// Reloads the list and returns to the bill that was current. The number has to be read before
// loadList, which replaces the rows. If that bill is no longer in the list, afterScroll is not
// called from here.
void TDiffSettleBill::FormShow()
{
    const QString remembered = hasBills() ? number() : QString();
    const bool loaded = loadList(m_bill.diff.kindCondition);
    if (loaded && !remembered.isEmpty() && CDS_main->locate(QStringLiteral("DJBH"), remembered))
        kv::guard([this] { afterScroll(); });
    controlButtons();
}

// Sets the buttons from three facts: whether a bill is being edited, whether there is one, and how
// far it has got. A checked bill that is not re-checked, for instance, loses edit, delete and
// check but gains confirm. Handlers call it last, after the data sets have reached their final
// state.
void TDiffSettleBill::controlButtons()
{
    const bool edit = editing();
    const bool bills = hasBills();
    const bool browsing = bills && !edit;
    const bool checked = headerText("Checked") == QLatin1String("1");
    const bool rechecked = headerText("Spare1") == QLatin1String("1");
    Rz2->setEnabled(edit);
    setLinesEditable(edit);
    button("btnSave")->setEnabled(edit && !checked);
    button("BtnCancel")->setEnabled(edit && !checked && (!m_bill.cancelNeedsBills || bills));
    for (const char* name : {"btnEdit", "btnDelete", "ToolButton1"})
        button(name)->setEnabled(browsing && !checked);
    button("confirm")->setEnabled(bills && checked && !rechecked);
    button("Execute")->setEnabled(bills && rechecked);
    for (const char* name : {"btnLocate", "BtnPrint", "btnrefresh", "btnClose"})
        button(name)->setEnabled(!edit);
    // The list is locked during an edit so that the user cannot move to another bill with changes
    // open.
    DBGridEh1->setEnabled(!edit);
}

void TDiffSettleBill::lineChanged(const QString& field)
{
    // SL3 := SL1 - SL and the amounts follow an edited quantity; the rule's own writes run it not again.
    if (m_inLineRule || field != QLatin1String("SL") || !CDS_delta->isEditing())
        return;
    m_inLineRule = true;
    const auto done = qScopeGuard([this] { m_inLineRule = false; });
    // With SL1 10, DJ 2.5 and BZJ 3, entering SL 4 gives SL3 6, JE 10 and BZJE 12.
    const double sl = CDS_delta->fieldByName(u"SL").asFloat();
    CDS_delta->fieldByName(u"SL3").setFloat(CDS_delta->fieldByName(u"SL1").asFloat() - sl);
    CDS_delta->fieldByName(u"JE").setFloat(sl * CDS_delta->fieldByName(u"DJ").asFloat());
    CDS_delta->fieldByName(u"BZJE").setFloat(sl * CDS_delta->fieldByName(u"BZJ").asFloat());
}

// Returns the reason why the lines may not be saved, or an empty string when they may. It walks
// the data set itself, so the current line moves: after a refusal it rests on the offending line,
// otherwise at the end.
QString TDiffSettleBill::quantityRefusal(kv::DataSet& lines)
{
    if (!lines.isActive() || lines.isEmpty())
        return QStringLiteral("明细不允许为空！");
    for (lines.first(); !lines.eof(); lines.next()) {
        const double sl = lines.fieldByName(u"SL").asFloat();
        const double pending = lines.fieldByName(u"SL1").asFloat();
        // The product is positive only when both have the same sign and neither is zero, so
        // returns with negative quantities work too. SL -3 against SL1 -5 passes (15 > 0, 3 <= 5);
        // SL 3 against -5 and SL 6 against 5 are refused.
        if (!(sl * pending > 0) || std::abs(sl) > std::abs(pending))
            return QStringLiteral("明细数量不合要求，本单调整数量应小于等于待处理数量！");
    }
    return {};
}

// Turns an exception into false, so a failed recount cannot replace the error already being
// handled in btnSaveClick or undo a finished save. Callers here go on whatever it returns.
bool TDiffSettleBill::recount(const QString (&tables)[2], const QString& text)
{
    try {
        return CallUpdateOrderNoticeAmount(tables[0], tables[1], QString(), QString(), QString(), QString(), text,
                                           QStringLiteral("30"));
    } catch (const std::exception&) {
        return false;
    }
}

// Asks the server for the named state of the current bill and tells the user when it is set. A
// failed call throws, so callers keep it inside their try.
bool TDiffSettleBill::refusedByState(const char* state, const QString& text)
{
    if (!CallCheckOperationState(number(), QString::fromLatin1(state), m_bill.stateTable))
        return false;
    settlement::errorBox(text);
    return true;
}

void TDiffSettleBill::btnSaveClick()
{
    QToolButton* save = button("btnSave");
    if (!editing() || !save->isEnabled())
        return;
    // The guard below switches the button on again and then lets controlButtons decide, on every
    // way out, including the refusals and the throw.
    save->setEnabled(false);
    const auto enable = qScopeGuard([this, save] {
        save->setEnabled(true);
        controlButtons();
    });
    // Posts the line still being typed, so the checks and the save see its values.
    if (CDS_delta->isEditing())
        CDS_delta->post();
    if (headerText("Spare4").isEmpty()) {
        settlement::hint(QStringLiteral("核算方不允许为空！"));
        return;
    }
    if (m_bill.lineCheck) {
        // quantityRefusal moves the cursor, so the line the user was on is remembered and restored
        // once the lines pass.
        const kv::Bookmark at = CDS_delta->isActive() ? CDS_delta->bookmark() : kv::Bookmark();
        const QString refusal = quantityRefusal(*CDS_delta);
        if (!refusal.isEmpty()) {
            errorHint(refusal);
            return;
        }
        if (CDS_delta->bookmarkValid(at))
            CDS_delta->gotoBookmark(at);
    }
    // Read before the save, so the recount after success and the one after failure use the same
    // difference.
    const QString difference = headerText("Spare3");
    kv::SaveSteps steps;
    steps.headerRefused = ConnectionError;
    steps.linesRefused = ConnectionError;
    steps.abortsOnRefusal = true;
    bool headerSent = false;
    // headerSent tells the catch block whether the server already holds the new header. If the
    // header itself failed, nothing changed there and no recount is needed.
    steps.afterHeader = [&headerSent] { headerSent = true; };
    steps.reloadTable = m_bill.diff.kind.linesTable;
    steps.number = number();
    try {
        kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
    } catch (const std::exception& e) {
        // The difference counts what the server holds of the bill now; the bill stays in edit.
        if (headerSent)
            recount(m_bill.recountTables, difference);
        // An EAbort means no further message is due; other exceptions get the connection error.
        if (dynamic_cast<const kv::EAbort*>(&e) == nullptr)
            settlement::errorBox(ConnectionError);
        // Puts the header back into edit before the throw, so the guard's controlButtons finds an
        // editing bill and keeps save available for another try.
        if (CDS_main->isActive() && !CDS_main->isEmpty() && !CDS_main->isEditing())
            CDS_main->edit();
        throw kv::EAbort();
    }
    m_lineLoad.forget();
    recount(m_bill.recountTables, difference);
    notify(m_bill.differenceForm, 1025);
}

void TDiffSettleBill::BtnCancelClick()
{
    if (!confirmed(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"))) {
        controlButtons();
        return;
    }
    try {
        // A bill never saved is handled before cancelChanges, while headerText and number() can
        // still read its row. For a DM1 of 0001 the first argument is "QC0001".
        if (CDS_main->state() == kv::DataSetState::Insert || CDS_main->rowStatus() == kv::RowStatus::Inserted)
            CallGetInNumber(QStringLiteral("QC") + headerText("DM1"), number());
        CDS_main->cancelChanges();
        if (CDS_delta->isActive())
            CDS_delta->cancelChanges();
    } catch (const std::exception&) {
        controlButtons();
        throw kv::EAbort();
    }
    m_lineLoad.forget();
    // Runs after both sets are back to their saved state, so it works on the bill that is current
    // then.
    kv::guard([this] { afterScroll(); });
    controlButtons();
}

void TDiffSettleBill::btnEditClick()
{
    if (!hasBills())
        return;
    try {
        // The || stops at the first refusal, so the user sees one box even when both states are
        // set.
        if (refusedByState("Checked", QStringLiteral("该单据已审核，操作取消！"))
            || refusedByState("Stop", QStringLiteral("该单据已终止，操作取消！")))
            return;
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        settlement::errorBox(ConnectionError);
        throw kv::EAbort();
    }
    CDS_main->edit();
    if (CDS_delta->isActive() && !CDS_delta->isEmpty())
        CDS_delta->edit();
    controlButtons();
}

void TDiffSettleBill::btnDeleteClick()
{
    if (!hasBills())
        return;
    // Both values are kept now, because after deleteRecord the header stands on another bill.
    const QString bill = number();
    const QString difference = headerText("Spare3");
    try {
        if (refusedByState("Checked", QStringLiteral("该单据已审核，操作取消！"))
            || refusedByState("Stop", QStringLiteral("该单据已终止，操作取消！")))
            return;
        if (!confirmed(QStringLiteral("当前单据将被删除，请确认是否继续"))) {
            controlButtons();
            return;
        }
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        // The guard sits inside the try, so on an exception the wait message is gone before the
        // catch block opens its error box.
        const auto hideWait = qScopeGuard([] { ShowWaitMessage(QString()); });
        // For a table T and the bill B1 this reads Delete TMX Where DJBH='B1' Delete T Where
        // DJBH='B1', lines first. All places are filled in one arg call, so a % in the number is
        // not taken for a place marker.
        const QString statement =
            QStringLiteral("Delete %1MX Where DJBH=%2 Delete %1 Where DJBH=%2").arg(m_bill.stateTable, quotedSql(bill));
        bool deleted = false;
        // Kinds differ in order. With deleteFirst the recount follows the delete and sees the bill
        // gone. Otherwise the difference is released first, with a text such as D1/B7 naming
        // difference and bill, and a refused release ends the handler before anything is deleted.
        if (m_bill.deleteFirst) {
            deleted = CallUpDateTableSTR(statement, QStringLiteral("0"));
            if (deleted)
                recount(m_bill.recountTables, difference);
        } else {
            if (!CallUpdateOrderNoticeAmount(m_bill.releaseTables[0], m_bill.releaseTables[1], QString(), QString(),
                                             QString(), QString(), difference + QLatin1Char('/') + bill,
                                             QStringLiteral("1030")))
                return;
            deleted = CallUpDateTableSTR(statement, QStringLiteral("0"));
            // The bill stays: the difference counts it again.
            if (!deleted)
                recount(m_bill.releaseTables, difference);
        }
        if (deleted) {
            const kv::Bookmark row = CDS_main->bookmark();
            // The lines close first, as their bill is about to leave the list. acceptChanges then
            // settles that one row, so the next save does not send the deletion again.
            CDS_delta->close();
            CDS_main->deleteRecord();
            CDS_main->acceptChanges({row});
            m_lineLoad.forget();
        } else {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
        }
    } catch (const std::exception&) {
        settlement::errorBox(ConnectionError);
        controlButtons();
        throw kv::EAbort();
    }
    // The notice goes out whether the server accepted the delete or not.
    notify(m_bill.differenceForm, 1025);
    kv::guard([this] { afterScroll(); });
    controlButtons();
}

void TDiffSettleBill::ToolButton1Click()
{
    if (!hasBills() || !confirmed(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！")))
        return;
    const QString bill = number();
    const QString today = ShortDateText(GetServerDate());
    try {
        if (refusedByState("Checked", QStringLiteral("该单据已审核，操作取消！"))) {
            controlButtons();
            return;
        }
        const QString update = QStringLiteral("Update %1 Set Checked='1', Checker=%2,CheckTime=%3 Where DJBH=%4")
                                   .arg(m_bill.stateTable, quotedSql(UserName), quotedSql(today), quotedSql(bill));
        // done follows the whole chain: the check, then the execution for kinds with executeArgs.
        // Only when both succeed does the local row take the checked values.
        bool done = CallUpDateTableSTR(update, QStringLiteral("0"));
        if (done && !m_bill.executeArgs.isEmpty()) {
            done = CallUpDateTableSTR(QStringLiteral("exec ST_MakeExe_For_R ") + quotedSql(bill) + QLatin1Char(',')
                                          + m_bill.executeArgs,
                                      QStringLiteral("0"));
            // A bill the server would not execute is not left checked.
            if (!done)
                CallUpDateTableSTR(
                    QStringLiteral("Update %1 Set Checked='0', Checker=NULL,CheckTime=NULL Where DJBH=%2")
                        .arg(m_bill.stateTable, quotedSql(bill)),
                    QStringLiteral("0"));
        }
        if (done) {
            const kv::Bookmark row = CDS_main->bookmark();
            CDS_main->edit();
            CDS_main->fieldByName(u"Checked").setString(QStringLiteral("1"));
            CDS_main->fieldByName(u"Checker").setString(UserName);
            CDS_main->fieldByName(u"CheckTime").setString(today);
            CDS_main->post();
            CDS_main->acceptChanges({row});
        } else {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
        }
        // The linked difference of the other kind is recounted (the red-offset bills whatever happened).
        if (!m_bill.linkedLookup.isEmpty() && (done || !m_bill.scrap)) {
            kv::DataSet linked;
            OpenServerQuery(m_bill.linkedLookup.arg(quotedSql(bill)), QString(), linked);
            const QString found =
                linked.isActive() && !linked.isEmpty() ? linked.fieldByName(u"djbh").asString().trimmed() : QString();
            CallUpdateOrderNoticeAmount(m_bill.linkedTables[0], m_bill.linkedTables[1], QString(), QString(), QString(),
                                        QString(), found, QStringLiteral("30"));
            if (m_bill.checkNotifiesDifferences) {
                notify("TRoutePeihuoDiffFrm", 1025);
                notify("TPeihuoDiffFrm", 1025);
            }
        }
        // Kinds without executeArgs keep the buttons SetToolBarByBillState gives them, which is
        // why controlButtons is skipped for them at the end. The others reload through FormShow,
        // except a scrap bill that was refused.
        if (m_bill.executeArgs.isEmpty())
            SetToolBarByBillState(CDS_main, ToolBar1);
        else if (done || !m_bill.scrap)
            FormShow();
    } catch (const std::exception&) {
        settlement::errorBox(ConnectionError);
        controlButtons();
        throw kv::EAbort();
    }
    if (!m_bill.executeArgs.isEmpty())
        controlButtons();
}

void TDiffSettleBill::confirmClick()
{
    if (!hasBills())
        return;
    // The local row is enough to see that the first check is missing; whether another user has
    // already re-checked the bill is asked of the server below.
    if (headerText("Checked") != QLatin1String("1")) {
        kv::showMessage(QStringLiteral("此单据还未进行审核，不能复审，请先审核！！！"));
        return;
    }
    if (!confirmed(QStringLiteral("当前正在进行单据复审操作，请确认是否继续！")))
        return;
    const QString bill = number();
    const QString today = ShortDateText(GetServerDate());
    try {
        if (refusedByState("Spare1", QStringLiteral("该单据已复审，操作取消！"))) {
            controlButtons();
            return;
        }
        if (!CallUpDateTableSTR(QStringLiteral("Update %1 Set Spare1='1', spare2=%2,Spare10=%3 Where DJBH=%4")
                                    .arg(m_bill.stateTable, quotedSql(UserName), quotedSql(today), quotedSql(bill)),
                                QStringLiteral("0"))) {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，复审失败，请重新复审"));
            controlButtons();
            return;
        }
        // linkedField may be null for kinds without a linked bill, and the field may be empty; in
        // both cases only this bill is re-checked.
        const QString linked = m_bill.linkedField != nullptr ? headerText(m_bill.linkedField) : QString();
        if (!linked.isEmpty()) {
            // This bill's own re-check is already on the server here. A refused update of the
            // linked bill shows linkedRefused, and the local row below still takes the re-check.
            if (CallUpDateTableSTR(
                    QStringLiteral("update %1 set Spare1='1', spare2=%2, spare10=%3 Where DJBH=%4")
                        .arg(m_bill.linkedTable, quotedSql(UserName), quotedSql(today), quotedSql(linked)),
                    QStringLiteral("0")))
                notify(m_bill.linkedForm, m_bill.linkedMessage);
            else
                kv::showMessage(m_bill.linkedRefused);
        }
        const kv::Bookmark row = CDS_main->bookmark();
        CDS_main->edit();
        CDS_main->fieldByName(u"Spare1").setString(QStringLiteral("1"));
        CDS_main->fieldByName(u"Spare2").setString(UserName);
        CDS_main->fieldByName(u"Spare10").setString(today);
        CDS_main->post();
        CDS_main->acceptChanges({row});
    } catch (const std::exception&) {
        settlement::errorBox(ConnectionError);
        if (m_bill.scrap && !m_bill.shop)
            EnableCommonButtons(*CDS_main, *ToolBar1);
        controlButtons();
        throw kv::EAbort();
    }
    if (m_bill.scrap && m_bill.shop)
        SetToolBarByBillState(CDS_main, ToolBar1);
    else if (m_bill.scrap)
        EnableCommonButtons(*CDS_main, *ToolBar1);
    // Comes after the toolbar calls, so its rules have the last word on the buttons it sets.
    controlButtons();
}

void TDiffSettleBill::btnLocateClick()
{
    // Without a find the current bill and its lines stay as they are, and only the buttons are set
    // anew.
    if (findBill()) {
        kv::guard([this] { afterScroll(); });
        SetToolBarByBillState(CDS_main, ToolBar1);
    }
    controlButtons();
}

void TDiffSettleBill::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        QToolButton* save = button("btnSave");
        // F2 saves under the same conditions as the button and shares its busy flag. btnSaveClick
        // reports failure by throwing, and an exception must not leave a Qt event handler, hence
        // the guard.
        if (save->isVisible() && save->isEnabled())
            kv::guard([this] { busyRun([this] { btnSaveClick(); }); });
        // F2 ends here even when save is off, so the base form does not get the key.
        return;
    }
    TPeihuoDiffBaseFrm::keyPressEvent(event);
}

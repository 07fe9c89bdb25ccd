/*
 * Carries the channel's documents through their common life: a new header, the choice of partners,
 * saving, cancelling, checking, stopping and the way to the execution dialogs. The constructor
 * ties buttons and data set events to handlers, and derived forms vary a step by overriding it or
 * through the values in kind(). CDS_main holds the header, CDS_delta its lines, and DBSumList1
 * brings the line sums into the header. DrawnKey keeps the key of a drawn number until the header
 * is saved or the number is given back. Checking, counting and finishing write to the server
 * first, then to the local header.
 */
#include "RouteFamilyUnit.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/ToolBar.h"

#include "RouteHandOver.h"
#include "RouteNoticeExecuteUnit.h"
#include "RouteOrderExecuteUnit.h"

namespace {

QDateTime dayOf(const QDate& date) { return {date, QTime(0, 0)}; }

} // namespace

TRouteFamily::TRouteFamily(TRouteFormKind kind) : TRouteBase(std::move(kind))
{
    // SL4 exists only on the client and has to be added before the calculation handler that fills
    // it is set.
    CDS_delta->addCalcField(QStringLiteral("SL4"), kv::FieldType::Int32);
    CDS_delta->setOnCalcFields([this](kv::DataSet&) { CDS_deltaCalcFields(); });
    CDS_main->setBeforePost([this](kv::DataSet&) { CDS_mainBeforePost(); });
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] { DBSumList1SumListChanged(); });
    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });
    kv::connect(BtnCancel, &QToolButton::clicked, this, [this] { BtnCancelClick(); });
    // The handlers are called from lambdas as virtual methods, so a derived form that overrides
    // one gets the click without a connection of its own.
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    kv::connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    kv::connect(ToolButton5, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
    kv::connect(ToolButton6, &QToolButton::clicked, this, [this] { ToolButton6Click(); });
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    kv::connect(RZ13, &kv::ButtonEdit::buttonClicked, this, [this] { RZ13ButtonClick(); });
    kv::connect(RZEd_DP, &kv::ButtonEdit::buttonClicked, this, [this] { RZEd_DPButtonClick(); });
}

TRouteFamily::~TRouteFamily()
{
    // The sums change while the data sets go.
    QObject::disconnect(DBSumList1, nullptr, this, nullptr);
    // Both handlers call back into this object, and the data sets can still fire while they are
    // torn down, so they are released before this part of the object is gone.
    CDS_delta->setOnCalcFields(nullptr);
    CDS_main->setBeforePost(nullptr);
}

bool TRouteFamily::isNotice() const { return kind().noticeSteps; }

// The flags that initNewHeader sets to 0. A form whose header table has other flag columns
// overrides the list, since each name is looked up as a field.
QStringList TRouteFamily::newHeaderFlags() const
{
    return {QStringLiteral("checked"), QStringLiteral("Executed"), QStringLiteral("stop")};
}

void TRouteFamily::initNewHeader()
{
    // Dates come from the server, not from the workstation's clock, and carry the time 0:00.
    const QDateTime today = dayOf(GetServerDate());
    CDS_main->fieldByName(u"DJRQ").setDateTime(today);
    CDS_main->fieldByName(u"QDDM").setString(ModuleChannelCode);
    CDS_main->fieldByName(u"zdr").setString(ModuleUserName);
    CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
    for (const QString& flag : newHeaderFlags())
        CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
    // The agent starts empty and is filled by RZ12ButtonClick, which also draws the number. DM2 is
    // only preset if the main window has a default storage.
    CDS_main->fieldByName(u"DM1").setString(QString());
    const QString storage = kv::mainWindow()->DefaultStorageCode.trimmed();
    if (!storage.isEmpty())
        CDS_main->fieldByName(u"DM2").setString(storage);
}

void TRouteFamily::btnNewClick()
{
    TRouteBase::btnNewClick();
    btnNew->setEnabled(false);
    try {
        // The new header has no number yet. A key left from the document before would give a
        // number back under the wrong agent on cancel.
        DrawnKey.clear();
        CDS_main->append();
        initNewHeader();
        for (const char* name : {"cxButtonEdit1", "cxButtonEdit2", "cxTextEdit1", "cxTextEdit3", "cxTextEdit6"})
            if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name)))
                edit->clear();
        for (const char* name : {"cxTextEdit2", "cxTextEdit4", "cxTextEdit5", "cxTextEdit7"})
            if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name)))
                edit->setText(QStringLiteral("0.00"));
        QApplication::processEvents();
        ControlBtnState(*CDS_main, *ToolBar1);
        SetEditControlsState();
        RZ12->setFocus();
    } catch (const std::exception& e) {
        QString text = QStringLiteral("远程数据连接错误！");
        if (isNotice())
            text += QString::fromUtf8(e.what());
        kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        btnNew->setEnabled(true);
        throw kv::EAbort();
    }
}

// Chooses the agent of a new document and draws its number. This works only while the header is
// being inserted and has no lines, because the number's key depends on the agent.
void TRouteFamily::RZ12ButtonClick()
{
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    const QString channel = CDS_main->fieldByName(u"QDDM").asString();
    if (channel.trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请选择渠道！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        return;
    }
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        kv::messageBox(QStringLiteral("明细表中已有数据，不能修改渠道仓库!!"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    // A null Stop is read as 1 and passes; only customers with Stop 0 are left out.
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" AND QDDM='") + doubledQuotes(channel)
                            + QStringLiteral("' AND SXDM in ('4','2') AND ISNULL(Stop,'1')<>'0'")
                            + kind().agentConditionTail;
    if (picker.showModal() != kv::mrOk)
        return;
    CDS_main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString());
    CDS_main->fieldByName(u"DM1").setString(picker.Temp->fieldByName(u"DefStock").asString());
    // zkk is read only after QDDM and DM1 have been written, so keep this line below them.
    CDS_main->fieldByName(u"spare5").setFloat(CDS_main->fieldByName(u"zkk").asFloat());
    // The key is the kind's prefix followed by the trimmed CustomerID: a prefix AB and customer
    // 0012 would give AB0012. It is kept because CallGetInNumber needs the same key to take the
    // number back.
    DrawnKey = kind().numberPrefix + picker.Temp->fieldByName(u"CustomerID").asString().trimmed();
    CDS_main->fieldByName(u"djbh").setString(CallGetOutNumber(DrawnKey));
}

void TRouteFamily::RZ13ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TStorageSel picker;
    picker.ExtraCondition =
        QStringLiteral(" and xzdm<>3 And QDDM ='") + doubledQuotes(ModuleChannelCode) + QStringLiteral("'");
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DM2").setString(picker.Temp->fieldByName(u"storageID").asString());
}

void TRouteFamily::RZEd_DPButtonClick()
{
    // Some kinds fix the shop once the document is saved, so they accept a choice only on insert;
    // the others accept it in any edit.
    const bool newOnly = kind().shopOnNewOnly;
    if (newOnly ? CDS_main->state() != kv::DataSetState::Insert : !CDS_main->isEditing())
        return;
    if (CDS_main->fieldByName(u"QDDM").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请选择渠道！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        return;
    }
    const QString agent = CDS_main->fieldByName(u"DM1").asString();
    if (agent.trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请选择代理商!!"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Warning);
        return;
    }
    // The shop list depends on the agent in DM1, which is why an agent must be chosen first: only
    // customers whose SJJXS is that agent are offered.
    TCustomerSel picker;
    picker.ExtraCondition =
        QStringLiteral(" AND SXDM in('3','7','8') AND SJJXS='") + doubledQuotes(agent)
        + (newOnly ? QStringLiteral("' AND ISNULL(Stop,'1')<>'0' ") : QStringLiteral("' AND ISNULL(Stop,'1')<>'0'"));
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DM3").setString(picker.Temp->fieldByName(u"CustomerID").asString());
}

void TRouteFamily::writeHeaderTotals()
{
    // Lines of another document (a header moved while its list was detached) sum nothing of this one.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()
        && CDS_delta->fieldByName(u"DJBH").asString().trimmed() != CDS_main->fieldByName(u"DJBH").asString().trimmed())
        return;
    // The kind's further totals follow the standard ones in the sum list, so the first name in
    // moreHeaderTotals takes sum 3, the second sum 4. A name that the header has no field for is
    // passed over but still uses up its index.
    kv::WriteHeaderTotals(*DBSumList1, *CDS_main);
    const QStringList& more = kind().moreHeaderTotals;
    for (int i = 0; i < more.size(); ++i)
        if (kv::Field field = CDS_main->findField(more.at(i)); field.isValid())
            field.setFloat(DBSumList1->sum(3 + i));
}

void TRouteFamily::CDS_mainBeforePost() { writeHeaderTotals(); }

void TRouteFamily::DBSumList1SumListChanged()
{
    // Sums also change while documents are only being browsed. Writing them outside an edit would
    // touch a header that nobody is changing.
    if (CDS_main->isEditing())
        writeHeaderTotals();
}

void TRouteFamily::CDS_deltaCalcFields()
{
    const auto whole = [this](const char* field) {
        return static_cast<qint64>(CDS_delta->fieldByName(field).asFloat());
    };
    // Each quantity loses its fraction before the subtraction: SL 10 and SL2 4 give SL4 6.
    CDS_delta->fieldByName(u"SL4").setInteger(whole("SL") - whole("SL2"));
}

// Checks the document and then writes header and lines in one step. A refused check names btnSave
// and returns before saveStep, so SaveHeaderThenLines is never reached with a missing partner or a
// refused quantity.
void TRouteFamily::btnSaveClick()
{
    const bool notice = isNotice();
    // The notice and the delivery run the base's save before the button goes off.
    const bool baseFirst = kind().saveFocusesLinesFirst;
    if (baseFirst)
        TRouteBase::btnSaveClick();
    btnSave->setEnabled(false);
    if (GridHead_PageControl->count() > 0)
        GridHead_PageControl->setCurrentIndex(0);
    const QPair<const char*, QString> required[] = {{"QDDM", QStringLiteral("请选择渠道！")},
                                                    {"DM1", kind().agentRequired},
                                                    {"DM2", QStringLiteral("请选择仓库！")}};
    for (const auto& [field, message] : required) {
        const QString value = CDS_main->fieldByName(field).asString();
        // The notice tests the text as it stands, so a value of blanks counts as filled in there;
        // other kinds trim it first and refuse it.
        if ((notice ? value : value.trimmed()).isEmpty()) {
            refuse(btnSave, message);
            return;
        }
    }
    if (const QString refusal = kv::LineQuantityRefusalZeroTaken(*CDS_delta); !refusal.isEmpty()) {
        refuse(btnSave, refusal);
        return;
    }
    if (!baseFirst)
        TRouteBase::btnSaveClick();
    // The helper must answer true for the document's date; a false answer is taken as a date
    // outside the open accounting period. The time of day is dropped first, so only the day
    // counts.
    if (!IsDateAfterMonthEnd(dayOf(CDS_main->fieldByName(u"DJRQ").asDateTime().date()))) {
        refuse(btnSave, QStringLiteral("单据日期不在当前会计月历之内,不能保存！！"), kv::MessageKind::Plain);
        return;
    }
    // The number is taken before saving, because the reload and the bookkeeping can move the
    // header; it brings the cursor back to this document at the end.
    const QString number = currentNumber();
    const auto saveStep = [this, notice, number] {
        // A line still being typed is posted first, so its quantity is in the sums. The header is
        // put into edit state next, since the totals are written into its fields.
        if (CDS_delta->isActive() && CDS_delta->isEditing())
            CDS_delta->post();
        if (!CDS_main->isEditing())
            CDS_main->edit();
        writeHeaderTotals();
        const auto text = [](double v) { return QString::number(v, 'f', 2); };
        if (auto* e = findChild<QLineEdit*>(QStringLiteral("DFJE")))
            e->setText(text(DBSumList1->sum(3)));
        if (auto* e = findChild<QLineEdit*>(QStringLiteral("DFBZJE")))
            e->setText(text(DBSumList1->sum(4)));
        kv::SaveSteps steps;
        steps.abortsOnRefusal = true;
        steps.postsHeader = !notice;
        // Once the header is stored its number is in use, so the key is forgotten and a later
        // cancel cannot give the number back under it.
        steps.afterHeader = [this] { DrawnKey.clear(); };
        // Kinds that read their lines from somewhere other than the table they write name it in
        // linesReloadTable; an empty name means the lines table itself.
        steps.reloadTable = kind().linesReloadTable.isEmpty() ? kind().linesTable : kind().linesReloadTable;
        steps.number = number;
        kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
        // The bookkeeping of derived forms runs after header and lines are through, as it works
        // from the saved document.
        afterSave(number);
        CDS_main->locate(QStringLiteral("djbh"), number);
    };
    if (!notice) {
        runAction(btnSave, true, saveStep, kind().saveFailure);
        return;
    }
    // The notice's save stands when the source bookkeeping fails: the message, the button again.
    try {
        runAction(btnSave, true, saveStep);
    } catch (const kv::EAbort&) {
        // The abort ends here instead of going on to the caller. The button follows the header's
        // state: still editing means there is something left to save.
        btnSave->setEnabled(CDS_main->isEditing());
    }
}

void TRouteFamily::afterSave(const QString&) {}

void TRouteFamily::btnEditClick()
{
    runAction(btnEdit, false, [this] {
        // A document that refuses changes is left as it is. The lines go into edit state only if
        // there are any, because editing an empty set has no row to work on.
        if (refusesChange(btnEdit))
            return;
        CDS_main->edit();
        if (CDS_delta->isActive() && !CDS_delta->isEmpty())
            CDS_delta->edit();
    });
}

void TRouteFamily::BtnCancelClick()
{
    const bool notice = isNotice();
    if (notice)
        ShowWaitMessage(QStringLiteral("请稍等"));
    // The guard takes the wait message away on every way out, including a declined question and an
    // exception.
    const auto waitEnds = qScopeGuard([notice] {
        if (notice)
            ShowWaitMessage(QString());
    });
    BtnCancel->setEnabled(false);
    if (!confirmed(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"))) {
        // Answering no changes no data, but BtnCancel was switched off before the question, so the
        // buttons are set again from the header's state.
        ControlBtnState(*CDS_main, *ToolBar1);
        SetEditControlsState();
        return;
    }
    runAction(BtnCancel, true, [this] {
        QString returnTo;
        // Only an inserted header has a drawn number to give back. Number, key and the document to
        // return to are collected before cancel() below, which removes the row they come from.
        if (CDS_main->state() == kv::DataSetState::Insert) {
            const QString number = currentNumber();
            QString key = DrawnKey;
            // Without a remembered key it is built again from the prefix and the kind's number
            // field, in the same form as when it was drawn.
            if (key.isEmpty())
                key = kind().numberPrefix + CDS_main->fieldByName(kind().numberField).asString().trimmed();
            if (!number.isEmpty())
                CallGetInNumber(key, number);
            DrawnKey.clear();
            returnTo = PreviousDJBH;
        }
        // Lines go before their header. cancel() drops the edit in progress, and cancelChanges()
        // the posted changes that have not been sent.
        if (CDS_delta->isActive()) {
            CDS_delta->cancel();
            CDS_delta->cancelChanges();
        }
        CDS_main->cancel();
        CDS_main->cancelChanges();
        if (!returnTo.isEmpty())
            CDS_main->locate(QStringLiteral("djbh"), returnTo);
        QApplication::processEvents();
    });
}

void TRouteFamily::ToolButton1Click()
{
    runCheck([this] { return runStateProcedure(QStringLiteral("Checked")); });
}

// The frame for checking a document, with the server's part passed in, so that a derived form can
// bring its own statement. It is captured by reference and therefore has to finish within this
// call.
void TRouteFamily::runCheck(const std::function<bool()>& statement)
{
    runAction(ToolButton1, true, [this, &statement] {
        CDS_main->disableControls();
        const auto unfreeze = qScopeGuard([this] { CDS_main->enableControls(); });
        if (!confirmed(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！")))
            return;
        // The flag is read from the server because another user may have checked the document
        // since it was loaded here.
        if (serverFlagSet(QStringLiteral("Checked"))) {
            refuse(ToolButton1, QStringLiteral("该单据已审核，操作取消！"));
            return;
        }
        // The local header is marked only after the server has accepted, so a failure does not
        // show an unchecked document as checked.
        if (!statement())
            fail(QStringLiteral("审核失败！"));
        markState(QStringLiteral("Checked"), QStringLiteral("Checker"), QStringLiteral("CheckTime"));
    });
}

void TRouteFamily::writeHandOver(const QString& sourceView) { WriteRouteHandOver(*CDS_main, sourceView, isNotice()); }

bool TRouteFamily::countExecution()
{
    kv::Field count = CDS_main->fieldByName(u"spare9");
    // NULL plus 1 stays NULL in SQL, so the first execution writes 1 outright and later ones add
    // to it: null becomes 1, and 3 becomes 4.
    const bool first = count.isNull();
    const QString sql = QStringLiteral("UPDATE ") + kind().headerTable + QStringLiteral(" SET ")
                        + (first ? QStringLiteral("spare9=1") : QStringLiteral("spare9=spare9+1"))
                        + QStringLiteral(" where djbh=") + quotedSql(currentNumber());
    if (!CallUpDateTableSTR(sql, QStringLiteral("0")))
        return false;
    // The local row repeats what the server already has. acceptChanges() clears it from the change
    // log, so it is not sent a second time with a later save.
    CDS_main->edit();
    count.setInteger(first ? 1 : count.asInteger() + 1);
    CDS_main->post();
    CDS_main->acceptChanges();
    return true;
}

// Finds notices made from this document, with a null STOP counting as not stopped. A form with no
// successor to look for returns an empty text, and ToolButton2Click then skips the query.
QString TRouteFamily::liveSuccessorQuery(const QString& number) const
{
    return QStringLiteral("SELECT * FROM RoutePeihuoNotList WHERE OrderID='") + doubledQuotes(number)
           + QStringLiteral("' AND IsNull(STOP,'0')='0'");
}

QString TRouteFamily::liveSuccessorMessage() const { return QStringLiteral("该单据已生成渠道配货通知单，不能终止！"); }

void TRouteFamily::ToolButton2Click()
{
    runAction(ToolButton2, true, [this] {
        if (!confirmed(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！")))
            return;
        if (serverFlagSet(QStringLiteral("Stop"))) {
            refuse(ToolButton2, QStringLiteral("该单据已终止，操作取消！"));
            return;
        }
        // A document with a live successor must not be stopped, since the successor would go on
        // without its source. The check comes after the question, close to the change itself.
        const QString query = liveSuccessorQuery(currentNumber());
        if (!query.isEmpty()) {
            OpenServerQuery(query, QString(), *cds);
            if (!cds->isEmpty()) {
                refuse(ToolButton2, liveSuccessorMessage());
                return;
            }
        }
        applyState(QStringLiteral("stop"), QStringLiteral("终止失败！"), QStringLiteral("stop"),
                   QStringLiteral("stoper"), QStringLiteral("stopTime"));
        afterStop();
    });
}

// Empty by default; a derived form does here what has to follow a successful stop.
void TRouteFamily::afterStop() {}

// Counts the execution on the request and opens the order dialog. The count is raised before the
// dialog opens and is not taken back here if the user closes it without making a document.
void TRouteFamily::executeRequest(int mode)
{
    runAction(ToolButton3, true, [this, mode] {
        CDS_delta->disableControls();
        const auto unfreeze = qScopeGuard([this] { CDS_delta->enableControls(); });
        try {
            if (!CDS_main->isEmpty() && !countExecution()) {
                // The two modes end a failed count differently: mode 2 goes through fail, the
                // other through refuse with the button, and both give the same text.
                if (mode == 2)
                    fail(QStringLiteral("执行出错！"));
                refuse(ToolButton3, QStringLiteral("执行出错！"));
                return;
            }
            OpenOrderExecute(*this, mode);
        } catch (const kv::EAbort&) {
            // An abort passes through untouched; other exceptions become the one general message.
            throw;
        } catch (...) {
            refuse(ToolButton3, QStringLiteral("执行出错！"));
        }
    });
}

void TRouteFamily::executeNotice(int mode)
{
    try {
        // The hand-over values are written before the dialog opens, because it works from them.
        // Mode 1 names the delivery notice's view, another mode the return notice's.
        writeHandOver(mode == 1 ? QStringLiteral("vw_RoutePeihuoNotList") : QStringLiteral("vw_RoutePeihuoRetNotList"));
        // The exception's text is never shown: the catch below turns it into the same failure
        // message as an error from the dialog.
        if (!countExecution())
            throw kv::Exception(QStringLiteral("spare9"));
        OpenNoticeExecute(*this, mode);
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        fail(QStringLiteral("执行出错！"));
    }
}

void TRouteFamily::finishNotice(const QString& setHead)
{
    if (!confirmed(QStringLiteral("你确定要完成单据么？")))
        return;
    CDS_main->disableControls();
    const auto unfreeze = qScopeGuard([this] { CDS_main->enableControls(); });
    const QString date = GetServerDate().toString(Qt::ISODate);
    // setHead is the start of the update and has to end just before the value of the user's
    // column, such as "executer=", because the quoted user name is joined straight on to it.
    const QString sql = setHead + quotedSql(ModuleUserName) + QStringLiteral(",") + QStringLiteral("executeTime=")
                        + quotedSql(date) + QStringLiteral(" where djbh=") + quotedSql(currentNumber());
    if (!CallUpDateTableSTR(sql, QStringLiteral("0")))
        fail(QStringLiteral("完成失败！"));
    CDS_main->edit();
    // noticeEnd is not among the three names given to markState, so it is set by hand first, and
    // the header must already be in edit state for that.
    CDS_main->fieldByName(u"noticeEnd").setString(QStringLiteral("1"));
    markState(QStringLiteral("executed"), QStringLiteral("executer"), QStringLiteral("executeTime"));
}

// This and the two handlers below are connected for every form but do nothing here; a form that
// has these buttons overrides them.
void TRouteFamily::ToolButton3Click() {}

void TRouteFamily::ToolButton5Click() {}

void TRouteFamily::ToolButton6Click() {}

// TAllocateApp: the document list and lines, a new application with its applicant, shop and number,
// save, cancel, edit, delete, refresh, check and stop; the prices of its new lines, the search panel's
// query.
#include "AllocateAppUnit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/framework/ChoiseTypeUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SizeMatrixUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/StateSteps.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "AllocateAppExecuteUnit.h"
#include "AllocateSearchUnit.h"
#include "AllocateToolbar.h"
#include "AllocationMessages_p.h"

namespace {

const QString kConnectionFailure = QStringLiteral("远程数据连接错误！");
// Used both as the base form's header table and as the table in which the state checks look up
// their flags.
const QString kHeaderTable = QStringLiteral("TransferManagementApp");

// Needs a main window to exist. The trimmed name goes into the maker field and the state columns
// alike.
QString operatorName() { return kv::mainWindow()->UserName.trimmed(); }

// Everything that sets this document apart from others built on TAllocateBase: tables, number
// prefix, menu item, labels and toolbar. The constructor hands it to the base, so later code reads
// it back through values().
TAllocateValues appValues()
{
    TAllocateValues v;
    v.formName = QStringLiteral("AllocateApp");
    v.caption = QStringLiteral("商店调拨申请单");
    v.headerTable = kHeaderTable;
    v.linesTable = QStringLiteral("TransferManagementAppMX");
    v.numberPrefix = QStringLiteral("TA");
    v.numberField = QStringLiteral("DM2");
    v.menuItem = QStringLiteral("00701");
    v.toolbar = AllocateAppToolbar();
    v.sendingLabel = QStringLiteral("协调方");
    v.receivingLabel = QStringLiteral("申请方");
    v.sizeGridTitle = QStringLiteral("调货申请单");
    v.copyFile = QStringLiteral("CacheData/AllocateApp.dat");
    return v;
}

} // namespace

TAllocateApp::TAllocateApp() : TAllocateBase(appValues())
{
    ToolButton1->setText(QStringLiteral("审核"));
    ToolButton1->setToolTip(QStringLiteral("审核"));

    // RZ1 belongs to the base, so the new row is added to whatever form layout already holds it.
    auto* info = qobject_cast<QFormLayout*>(RZ1->parentWidget()->layout());
    RzDBEdit1 = new kv::DBEdit(QStringLiteral("RzDBEdit1"), this);
    RzDBEdit1->bind(CDS_main, QStringLiteral("LXMC"));
    RzDBEdit1->setProperty("kvAlwaysReadOnly", true);
    RzDBEdit1->setReadOnly(true);
    info->addRow(QStringLiteral("单据类型"), RzDBEdit1);
    auto* parties = qobject_cast<QFormLayout*>(RZ13->parentWidget()->layout());
    RZ14 = new kv::DBButtonEdit(QStringLiteral("RZ14"), this);
    RZ14->bind(CDS_main, QStringLiteral("DM3MC"));
    RZ14->setProperty("kvAlwaysReadOnly", true);
    RZ14->setReadOnly(true);
    // eventFilter() switches this box between shop code and shop name when the focus changes,
    // which needs the filter installed.
    RZ14->installEventFilter(this);
    parties->addRow(QStringLiteral("商       店"), RZ14);

    // The search panel has no supplier; its states read as the application's.
    if (auto* panel = qobject_cast<QFormLayout*>(bePHF->parentWidget()->layout()))
        panel->setRowVisible(bePHF, false);
    // The base's items are replaced. They stand in the order of the two conditions
    // btnFindDJClick() gives to panelCombo(), flag set and flag not set, followed by the entry for
    // all.
    for (const auto& [combo, items] :
         {std::pair{cbCheck, "已审核,未审核,全部"}, std::pair{cbExecute, "已执行,未执行,全部"},
          std::pair{cbPrint, "已打印,未打印,全部"}, std::pair{cbStop, "已终止,未终止,全部"}}) {
        combo->clear();
        combo->addItems(QString::fromUtf8(items).split(u','));
        combo->setCurrentText(QStringLiteral("全部"));
    }

    buildColumns();

    // The handler pointer is copied into the slot because this helper's parameters are gone by the
    // time of a click.
    const auto on = [this](QToolButton* button, void (TAllocateApp::*handler)()) {
        kv::connect(button, &QToolButton::clicked, this, [this, handler] { kv::guard([&] { (this->*handler)(); }); });
    };
    on(btnNew, &TAllocateApp::btnNewClick);
    on(btnSave, &TAllocateApp::btnSaveClick);
    on(btnEdit, &TAllocateApp::btnEditClick);
    on(BtnCancel, &TAllocateApp::BtnCancelClick);
    on(btnDelete, &TAllocateApp::btnDeleteClick);
    on(btnrefresh, &TAllocateApp::btnrefreshClick);
    on(ToolButton1, &TAllocateApp::ToolButton1Click);
    on(ToolButton3, &TAllocateApp::ToolButton3Click);
    on(ToolButton2, &TAllocateApp::ToolButton2Click);
    on(ToolButton6, &TAllocateApp::ToolButton6Click);
    kv::connect(N4, &QAction::triggered, this, [this] { kv::guard([this] { N4Click(); }); });
    const auto picker = [this](kv::ButtonEdit* edit, void (TAllocateApp::*handler)()) {
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this,
                    [this, handler] { kv::guard([&] { (this->*handler)(); }); });
    };
    picker(RZ13, &TAllocateApp::RZ13ButtonClick);
    picker(RZ14, &TAllocateApp::RZ14ButtonClick);
    picker(beShop, &TAllocateApp::beShopPropertiesButtonClick);
}

TAllocateApp::~TAllocateApp() = default;

void TAllocateApp::buildColumns()
{
    setListColumns({std::tuple{"Checked", "审核", 40, true}, std::tuple{"Executed", "执行", 40, true},
                    std::tuple{"Stop", "终止", 40, true}, std::tuple{"DJBH", "单据编号", 110, false},
                    std::tuple{"DJRQ", "单据日期", 90, false}});
    setLineColumns({std::tuple{"DJBH", "单据编号", 100, ""}, std::tuple{"SPXH", "商品序号", 60, ""},
                    std::tuple{"ProductID", "商品代码", 80, ""}, std::tuple{"SpProperty1", "颜色代码", 60, ""},
                    std::tuple{"SpProperty2", "尺码代码", 60, ""}, std::tuple{"SL", "申请数量", 60, "0"},
                    std::tuple{"DJ", "单价", 60, ""}, std::tuple{"ZK", "折扣", 50, ""},
                    std::tuple{"JE", "金额", 70, "0.00"}, std::tuple{"BZJ", "标准价", 60, ""},
                    std::tuple{"BZJE", "标准金额", 70, "0.00"}, std::tuple{"REMARK", "备注", 100, ""}});
}

// The key under which a number is handed back. With applicant D01 in DM2 it is "TAD01", the text
// RZ13ButtonClick() draws a number with. It reads the current header, so it must be called before
// DM2 is changed or the record removed.
QString TAllocateApp::giveBackKey() const { return values().numberPrefix + text("DM2"); }

// False for a closed set as well as for an empty one. Once it is true, the applicant and the shop
// can no longer be changed.
bool TAllocateApp::hasLines() const { return CDS_Delta->isActive() && !CDS_Delta->isEmpty(); }

// The base goes first, so that the two settings below have the last word on the buttons.
void TAllocateApp::toolbarRefresh()
{
    TAllocateBase::toolbarRefresh();
    // The coordinator follows the applicant: no button; the shop's is the parties'.
    RZ12->setButtonVisible(false);
    RZ14->setButtonVisible(CDS_main->isEditing());
}

// Common path of the handlers that talk to the server. The button may be null, as in
// RZ13ButtonClick(), where no toolbar button is involved.
void TAllocateApp::serverStep(QToolButton* button, const std::function<void()>& step)
{
    kv::RunServerStep(button, step);
}

void TAllocateApp::doShow()
{
    TAllocateBase::doShow();
    // Uses the server's date, so a wrong clock on the workstation does not change which documents
    // are listed.
    loadList(GetServerDate());
}

// Starts a header in memory; nothing is saved until btnSaveClick(). Leaving the type dialog
// without a choice ends it before a record is appended or a number drawn.
void TAllocateApp::btnNewClick()
{
    QString type;
    if (!chooseTransferType(type))
        return;
    serverStep(btnNew, [this, type] {
        btnNew->setEnabled(false);
        const QString dealer = kv::mainWindow()->DealerCode.trimmed();
        CDS_main->append();
        // Drawn for the signed-in dealer at first, since no applicant is known yet;
        // RZ13ButtonClick() replaces it with one for the applicant.
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(values().numberPrefix + dealer));
        const QDateTime today(GetServerDate(), QTime(0, 0));
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDR").setString(operatorName());
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        for (const char16_t* flag : {u"Checked", u"Executed", u"Stop"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"TransferType").setString(type);
        CDS_main->fieldByName(u"DM1").setString(dealer);
        // Left empty on purpose: btnSaveClick() refuses the document until an applicant is in DM2,
        // and RZ14ButtonClick() needs it as well.
        CDS_main->fieldByName(u"DM2").setString(QString());
        CDS_main->fieldByName(u"DM3").setString(QString());
        QApplication::processEvents();
        toolbarRefresh();
    });
}

// Picks the applicant, and with it a new document number, the coordinator and the discount, which
// all depend on that customer.
void TAllocateApp::RZ13ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    if (hasLines()) {
        error(QStringLiteral("该单据明细已经存在，不可修改申请方！！！"));
        return;
    }
    const QString channel = text("QDDM");
    if (channel.isEmpty()) {
        error(QStringLiteral("请选择渠道..."));
        return;
    }
    const QString dealer = doubledQuotes(kv::mainWindow()->DealerCode.trimmed());
    TCustomerSel picker;
    // Offers the dealer itself and the customers directly under it (SJJXS), within the header's
    // channel. The text begins with AND because it is an addition to the picker's own condition.
    picker.ExtraCondition = QStringLiteral("  AND ((CustomerID ='") + dealer + QStringLiteral("') OR")
                            + QStringLiteral(" (SJJXS='") + dealer + QStringLiteral("')) AND QDDM='")
                            + doubledQuotes(channel) + QStringLiteral("'");
    if (picker.showModal() != kv::mrOk)
        return;
    // The step captures local variables by reference, the picker among them, so it has to run
    // before this method returns.
    serverStep(nullptr, [&] {
        const QString applicant = picker.Temp->fieldByName(u"CustomerID").asString().trimmed();
        // The old number goes back before DM2 is overwritten, because giveBackKey() builds its key
        // from the applicant still in the header.
        if (!number().isEmpty())
            CallGetInNumber(giveBackKey(), number());
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(values().numberPrefix + applicant));
        CDS_main->fieldByName(u"DM2").setString(applicant);
        // The coordinator is the applicant's own superior. ToolButton3Click() later passes it to
        // the execution dialog as CoordinatorCode.
        CDS_main->fieldByName(u"DM1").setString(picker.Temp->fieldByName(u"SJJXS").asString().trimmed());
        CDS_main->fieldByName(u"DRZK").setFloat(picker.Temp->fieldByName(u"ZK").asFloat());
    });
}

void TAllocateApp::RZ14ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    if (hasLines()) {
        error(QStringLiteral("该单据明细已经存在，不可修改申请方！！！"));
        return;
    }
    // The shop list is limited to customers under the applicant, so the applicant must be chosen
    // first.
    const QString applicant = text("DM2");
    if (applicant.isEmpty()) {
        error(QStringLiteral("请选择申请方。。。"));
        return;
    }
    TCustomerSel picker;
    picker.ExtraCondition =
        QStringLiteral(" and SJJXS='") + doubledQuotes(applicant) + QStringLiteral("' and SXDM in ('3','7','8') ");
    if (picker.showModal() != kv::mrOk)
        return;
    CDS_main->fieldByName(u"DM3").setString(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
}

// Checks, then posts both data sets locally, then saves header and lines together. Each refusal
// goes through one helper that enables the button again, since the button is disabled at the
// start.
void TAllocateApp::btnSaveClick()
{
    btnSave->setEnabled(false);
    // Takes the focus away from whichever editor holds it before the fields are read.
    ToolBar1->setFocus();
    const auto refuse = [this](const QString& text) {
        error(text);
        btnSave->setEnabled(true);
    };
    if (text("DM2").isEmpty())
        return refuse(QStringLiteral("请选择调入方！"));
    const QDateTime day = CDS_main->fieldByName(u"DJRQ").asDateTime();
    serverStep(btnSave, [&] {
        // The result 1 stands for the month-end period and 2 for the profit-and-loss period, as
        // the messages say; other values let the save go on.
        const int closed = CheckBillDateClosed(text("DM2"), day);
        if (closed == 1)
            return refuse(QStringLiteral("单据日期在月结日期之内,不能保存！！"));
        if (closed == 2)
            return refuse(QStringLiteral("单据日期在盈亏日期之内,不能保存！！"));
        if (CDS_Delta->isEditing())
            CDS_Delta->post();
        // The header may not be in edit state at this point, so it is put there for post() to have
        // a record to work on.
        if (!CDS_main->isEditing())
            CDS_main->edit();
        CDS_main->post();
        kv::SaveSteps steps;
        steps.raises = false;
        steps.reloadTable = values().linesTable;
        steps.number = number();
        if (kv::SaveHeaderThenLines(*CDS_main, *CDS_Delta, steps)) {
            m_linesLoad.loaded(m_linesLoad.begin(), number());
            toolbarRefresh();
        }
    });
}

// Drops the unsaved changes of header and lines after a question. The steps inside depend on their
// order, because cancelling removes a new header from the list.
void TAllocateApp::BtnCancelClick()
{
    BtnCancel->setEnabled(false);
    serverStep(BtnCancel, [this] {
        if (confirmed(QStringLiteral("您将对此单据进行取消操作，如果确认取消请点'Yes',否则点'No'")
                      + QStringLiteral("\r") + QStringLiteral("( 注意：取消后，界面上未保存的数据信息都将取消)"))) {
            // Only a header that was never saved gives its number back; a stored document keeps
            // using its own. It happens before cancelChanges(), while number() and DM2 can still
            // be read.
            if (CDS_main->state() == kv::DataSetState::Insert && !number().isEmpty())
                CallGetInNumber(giveBackKey(), number());
            if (CDS_Delta->isActive())
                CDS_Delta->cancelChanges();
            CDS_main->cancelChanges();
            // The record of which lines are loaded is cleared before the scroll handler is called,
            // so that the handler does not take the cancelled lines as current.
            m_linesLoad.forget();
            CDS_mainAfterScroll();
        }
        // Outside the question, so that answering No also brings the toolbar back in line after
        // the button was disabled above.
        toolbarRefresh();
    });
}

void TAllocateApp::btnEditClick()
{
    btnEdit->setEnabled(false);
    serverStep(btnEdit, [this] {
        const auto refuse = [this](const QString& text) {
            error(text);
            btnEdit->setEnabled(true);
        };
        if (number().isEmpty())
            return;
        // The server is asked and not the loaded row, because another user may have checked or
        // stopped the document since the list was read.
        if (CallCheckOperationState(number(), QStringLiteral("Checked"), kHeaderTable))
            return refuse(QStringLiteral("该单据已被审核，操作被取消，请刷新此单据！！！"));
        if (CallCheckOperationState(number(), QStringLiteral("Stop"), kHeaderTable))
            return refuse(QStringLiteral("该单据已被终止，操作被取消，请刷新此单据！！！"));
        CDS_main->edit();
        // Without lines only the header goes into edit state.
        if (hasLines())
            CDS_Delta->edit();
        toolbarRefresh();
    });
}

// Deletes on the server first and touches the local data only after that has succeeded, so a
// failure leaves list and lines as they were.
void TAllocateApp::btnDeleteClick()
{
    btnDelete->setEnabled(false);
    serverStep(btnDelete, [this] {
        const auto refuse = [this](const QString& text) {
            error(text);
            btnDelete->setEnabled(true);
        };
        // Kept in a variable, so the checks, the statement and the return of the number all use
        // the same document.
        const QString current = number();
        if (CallCheckOperationState(current, QStringLiteral("Checked"), kHeaderTable))
            return refuse(QStringLiteral("该单据已被审核，操作被取消，请刷新此单据！！！"));
        if (CallCheckOperationState(current, QStringLiteral("Stop"), kHeaderTable))
            return refuse(QStringLiteral("该单据已被终止，操作被取消，请涮洗此单据！！！"));
        if (!confirmed(QStringLiteral("您将对此单据进行删除操作，如果确认需要删除请点'Yes',否则点'No'！！！"))) {
            btnDelete->setEnabled(true);
            return;
        }
        ShowWaitMessage(QStringLiteral("正在删除单据..."));
        // Hides the wait message on the failure path and on exceptions too; the explicit call
        // further down takes it away sooner on success.
        const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
        // Lines and header in one text: the server deletes both or neither.
        if (!CallUpDateTableSTR(QStringLiteral("Delete TransferManagementAppMX Where DJBH='") + doubledQuotes(current)
                                    + QStringLiteral("' Delete TransferManagementApp Where DJBH='")
                                    + doubledQuotes(current) + QStringLiteral("'"),
                                QStringLiteral("0"))) {
            kv::messageBox(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"), QString(),
                           kv::MessageButtons::Ok, kv::MessageKind::Information);
            btnDelete->setEnabled(true);
            return;
        }
        // Comes before deleteRecord(), since the key is read from the header that is about to go.
        CallGetInNumber(giveBackKey(), current);
        CDS_Delta->close();
        m_linesLoad.forget();
        CDS_main->deleteRecord();
        // The server has already deleted the rows, so the local deletion is accepted at once and
        // does not remain as a pending change.
        CDS_main->acceptChanges();
        ShowWaitMessage(QString());
        if (!CDS_main->isEmpty())
            CDS_mainAfterScroll();
        toolbarRefresh();
    });
}

void TAllocateApp::btnrefreshClick()
{
    // Read before the list is loaded again, because the reload replaces the current record.
    const QString kept = number();
    // The base's version is called directly: this class's doShow() would load the list itself, and
    // the load would then run twice.
    TAllocateBase::doShow();
    if (loadList(GetServerDate()) && !kept.isEmpty())
        CDS_main->locate(QStringLiteral("DJBH"), kept);
    toolbarRefresh();
}

// Sets one flag with its operator and date on the server, then mirrors the three values in the
// current header. False means the update failed and the header is unchanged. For "Stop", "stoper",
// "stopTime" the text starts "UPDATE TransferManagementApp SET stop=1, stoper=".
bool TAllocateApp::setState(const char* flag, const char* who, const char* when)
{
    // Fetched once as text, so the server row and the local field get the same date; the field
    // holds it at midnight.
    const QString today = GetServerDate().toString(Qt::ISODate);
    const QString f = QString::fromLatin1(flag);
    // arg() applies to the first literal alone, before the concatenation, so a percent sign with a
    // digit in the operator's name is not taken for a placeholder.
    if (!CallUpDateTableSTR(
            QStringLiteral("UPDATE TransferManagementApp SET %1=1, %2=").arg(f.toLower(), QString::fromLatin1(who))
                + quotedSql(operatorName()) + QStringLiteral(",") + QString::fromLatin1(when) + QStringLiteral("=")
                + quotedSql(today) + QStringLiteral(" where djbh=") + quotedSql(number()),
            QStringLiteral("0")))
        return false;
    CDS_main->edit();
    CDS_main->fieldByName(f).setString(QStringLiteral("1"));
    CDS_main->fieldByName(QString::fromLatin1(who)).setString(operatorName());
    CDS_main->fieldByName(QString::fromLatin1(when))
        .setDateTime(QDateTime(QDate::fromString(today, Qt::ISODate), QTime(0, 0)));
    CDS_main->post();
    // The server already holds these values, so the edit just posted must not count as unsaved
    // work.
    markSaved();
    return true;
}

void TAllocateApp::ToolButton1Click()
{
    ToolButton1->setEnabled(false);
    serverStep(ToolButton1, [this] {
        if (confirmed(QStringLiteral("您将对此单据进行审核操作，如果确认需要审核请点'Yes',否则请点'No'！！！"))) {
            // Asked after the confirmation, so a check made by someone else while the question was
            // open is still noticed.
            if (CallCheckOperationState(number(), QStringLiteral("Checked"), kHeaderTable))
                error(QStringLiteral("该单据已审核，操作取消！"));
            else if (!setState("Checked", "checker", "checkTime"))
                error(QStringLiteral("审核失败！"));
        }
        toolbarRefresh();
    });
}

// Opens the allocation dialog for the current application and records the execution when it closes
// with OK. Cancelling the dialog changes nothing here.
void TAllocateApp::ToolButton3Click()
{
    ToolButton3->setEnabled(false);
    serverStep(ToolButton3, [this] {
        // Covers each way out of the step, including the early returns, as the button was disabled
        // before it began.
        const auto refresh = qScopeGuard([this] { toolbarRefresh(); });
        if (CallCheckOperationState(number(), QStringLiteral("Executed"), kHeaderTable)) {
            error(QStringLiteral("该单据已执行，操作取消，请刷新单据！"));
            return;
        }
        TAllocateAppExecute dialog;
        // The dialog copies the lines and reads the number and the two codes while it is open, so
        // all four must be set before showModal().
        dialog.TakeLines(*CDS_Delta);
        dialog.DocumentNo = number();
        dialog.CoordinatorCode = text("DM1");
        dialog.ApplicantCode = text("DM2");
        if (dialog.showModal() != kv::mrOk)
            return;
        // The procedure has marked the application executed; the statement writes the same.
        if (!setState("Executed", "executer", "executeTime"))
            error(QStringLiteral("执行失败！"));
    });
}

// An executed application cannot be stopped, which is settled before the question is asked;
// whether it is stopped already is checked after the user has agreed.
void TAllocateApp::ToolButton2Click()
{
    ToolButton2->setEnabled(false);
    serverStep(ToolButton2, [this] {
        if (CallCheckOperationState(number(), QStringLiteral("Executed"), kHeaderTable)) {
            error(QStringLiteral("该单据已执行了，不可以进行终止操作，操作取消！"));
            // This return bypasses toolbarRefresh(), so the button has to be enabled by hand.
            ToolButton2->setEnabled(true);
            return;
        }
        if (confirmed(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"))) {
            if (CallCheckOperationState(number(), QStringLiteral("Stop"), kHeaderTable)) {
                error(QStringLiteral("该单据已终止，操作取消！"));
            } else if (!setState("Stop", "stoper", "stopTime")) {
                error(QStringLiteral("终止失败！"));
                ToolButton2->setEnabled(true);
                return;
            }
        }
        toolbarRefresh();
    });
}

void TAllocateApp::ToolButton6Click()
{
    // The same key is used in doClose(), which closes this search window along with the form.
    TAllocateSearch& window = openSearch(QStringLiteral("allocateApp"));
    window.showForApplication();
    window.show();
    window.showMaximized();
}

void TAllocateApp::N4Click() { BtnPrintClick(); }

void TAllocateApp::beShopPropertiesButtonClick() { pickPanelShops(beShop, "A.DM3", ShopCondition); }

// Builds one query from the search panel. Each part adds its own " and ..." text, for which "where
// 1=1" provides a start even when no part applies.
void TAllocateApp::btnFindDJClick()
{
    TAllocateBase::btnFindDJClick();
    QString sql = QStringLiteral("select A.* from TransferManagementApp A  where 1=1 ") + panelDates();
    // The stored shop condition counts only while the box shows a text, so clearing the box is
    // enough to drop the filter.
    if (!beShop->text().trimmed().isEmpty())
        sql += ShopCondition;
    sql += panelNumber(teDjbh, "A.djbh") + panelCombo(cbCheck, " and A.Checked ='1'", " and A.Checked ='0'")
           + panelCombo(cbExecute, " and IsNull(A.Executed,'0') ='1'", " and IsNull(A.Executed,'0') <> '1'")
           + panelCombo(cbPrint, " and A.spare8 >='1'", " and A.spare8 ='0'")
           + panelCombo(cbStop, " and A.Stop ='1'", " and A.Stop ='0'");
    if (runPanelQuery(sql))
        toolbarRefresh();
}

// The header's Price2 holds the name of the product list column that carries the applicant's
// price. Reads the product list's current row, so the caller must be on the right product. On
// false the price argument is left untouched.
bool TAllocateApp::applicantPrice(double& price) const
{
    const QString column = text("Price2");
    if (column.isEmpty() || !SpList->isActive() || !SpList->findField(column).isValid())
        return false;
    price = SpList->fieldByName(column).asFloat();
    return true;
}

// An applicant price serves as both standard and unit price. Without one, the unit price is
// OutPrice1, and the standard price is OutPrice1 for a picked product and OutPrice2 otherwise. The
// discount is returned beside them and is not multiplied in here.
TAllocateEntryPrices TAllocateApp::newProductPrices(bool picked)
{
    double own = 0;
    const bool priced = applicantPrice(own);
    const double standard = priced ? own : SpList->fieldByName(picked ? u"OutPrice1" : u"OutPrice2").asFloat();
    const double unit = priced ? own : SpList->fieldByName(u"OutPrice1").asFloat();
    return {standard, QString::number(CDS_main->fieldByName(u"zk2").asFloat()), unit, QString()};
}

// With an own price of 100, a discount of 0.8 and quantity 3, DJ is 80, JE 240, BZJ 100 and BZJE
// 300. Only the amounts are rounded, not the unit price. Without an applicant price the line keeps
// the prices it has and just receives the discount.
void TAllocateApp::priceScannedLine(double quantity)
{
    const double discount = CDS_main->fieldByName(u"zk2").asFloat();
    double own = 0;
    if (applicantPrice(own)) {
        const double unit = own * discount;
        CDS_Delta->fieldByName(u"BZJ").setFloat(own);
        CDS_Delta->fieldByName(u"DJ").setFloat(unit);
        CDS_Delta->fieldByName(u"JE").setFloat(TSizeMatrix::round2(quantity * unit));
        CDS_Delta->fieldByName(u"BZJE").setFloat(TSizeMatrix::round2(quantity * own));
    }
    CDS_Delta->fieldByName(u"ZK").setFloat(discount);
}

// Unlike a scanned line, this takes the discount from zk and the price from OutPrice1, and rounds
// the unit price before multiplying. With 99.99, 0.8 and quantity 3, DJ is 79.992 rounded to
// 79.99, JE 239.97 and BZJE 299.97.
void TAllocateApp::pricePastedLine()
{
    const double discount = CDS_main->fieldByName(u"zk").asFloat();
    const double sl = CDS_Delta->fieldByName(u"SL").asFloat();
    double standard = 0;
    if (SpList->isActive()
        && SpList->locate(QStringLiteral("ProductID"), CDS_Delta->fieldByName(u"ProductID").asString())) {
        standard = SpList->fieldByName(u"OutPrice1").asFloat();
        CDS_Delta->fieldByName(u"BZJ").setFloat(standard);
    }
    const double unit = TSizeMatrix::round2(discount * standard);
    CDS_Delta->fieldByName(u"DJ").setFloat(unit);
    CDS_Delta->fieldByName(u"ZK").setFloat(discount);
    CDS_Delta->fieldByName(u"JE").setFloat(TSizeMatrix::round2(sl * unit));
    CDS_Delta->fieldByName(u"BZJE").setFloat(TSizeMatrix::round2(sl * standard));
}

// Shows the shop's code while RZ14 has the focus and its name otherwise, by binding the box to
// another field. The event still goes to the base, so normal focus handling is kept.
bool TAllocateApp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RZ14 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        RZ14->bind(CDS_main, event->type() == QEvent::FocusIn ? QStringLiteral("DM3") : QStringLiteral("DM3MC"));
    return TAllocateBase::eventFilter(watched, event);
}

// Closes the search window opened from this form first, then asks for the form itself to be freed
// and not merely hidden.
void TAllocateApp::doClose(kv::CloseAction& action)
{
    CloseAllocateSearchFor(QStringLiteral("allocateApp"));
    action = kv::CloseAction::Free;
}

KV_REGISTER_CLASS(TAllocateApp)

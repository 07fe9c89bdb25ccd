/*
 * Runs the document form on which coupons are listed by number and then retired. scrapKind
 * describes the document to the shared base form as data: tables, toolbar rules, SQL and texts.
 * CDS_main holds the headers and CDS_delta the lines of the current one, and lines can be added or
 * removed only while CDS_main is editing. Coupon numbers arrive typed, scanned or picked from a
 * dialog, and both routes end in appendLine. A saved sheet is checked, re-checked and executed in
 * that order, and the coupons' own state is written only by the last step.
 */
#include "CouponsScrapListUnit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "SearchCouponsUnit.h"

namespace {

// A free function, because its result is passed to the base constructor, which runs before any
// member of the form exists. Table and column names here are repeated in SQL text further down, so
// renaming one means searching the whole unit.
TCouponKind scrapKind()
{
    TCouponKind kind;
    kind.formName = QStringLiteral("CouponsScrapListFrm");
    kind.caption = QStringLiteral("提货券报废单");
    kind.headerTable = QStringLiteral("CouponsScrapList");
    kind.linesTable = QStringLiteral("CouponsScrapListMx");
    kind.numberPrefix = QStringLiteral("CSK");
    kind.numberKey = QStringLiteral("DJBH");
    kind.menuItem = QStringLiteral("09505");
    kind.rightsPrefix = QStringLiteral("0095-005-");
    kind.addRights({{"btnSave", "001"},
                    {"btnNew", "002"},
                    {"btnEdit", "003"},
                    {"BtnCancel", "004"},
                    {"btnDelete", "005"},
                    {"confirm", "006"},
                    {"ToolButton4", "007"},
                    {"Execute", "008"},
                    {"btnLocate", "009"},
                    {"BtnPrint", "010"},
                    {"ToolButton1", "011"}});
    using kv::isSet;
    using kv::notSet;
    using kv::ToolbarState;
    // The flags form a chain. A sheet with Checked set and ReChecked clear fails the notSet rule
    // of btnEdit, btnDelete and confirm, passes the rule of ToolButton4, and does not yet reach
    // Execute. Once Checked is set, the sheet can therefore no longer be edited or deleted from
    // the toolbar.
    kind.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnrefresh")}, ToolbarState::Browsing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete"), QStringLiteral("confirm")},
         ToolbarState::Document,
         {notSet("Checked")}},
        {{QStringLiteral("ToolButton4")}, ToolbarState::Document, {isSet("Checked"), notSet("ReChecked")}},
        {{QStringLiteral("Execute")}, ToolbarState::Document, {isSet("ReChecked"), notSet("Executed")}},
        {{QStringLiteral("ToolButton3"), QStringLiteral("btnLocate"), QStringLiteral("BtnPrint"),
          QStringLiteral("ToolButton1")},
         ToolbarState::Document},
    };
    // btnSearchClick spells out the same newest-first order in its own SQL, so a change here needs
    // the same change there or the list will reorder after a search.
    kind.listOrder = QStringLiteral("djrq desc,DJBH desc");
    // These three columns are exactly the ones appendLine fills; a column added to the lines has
    // to be added in both places.
    kind.lineQuery = QStringLiteral("select DJBH,MXBH,CouponsID from CouponsScrapListMX where DJBH=%1");
    kind.deleteQuestion = QStringLiteral("当前报废单将被删除，请确认是否继续");
    kind.deleteFailure = QStringLiteral("可能由于系统繁忙，删除失败，请重新删除");
    kind.deleteInOneCall = true;
    kind.plainFailures = true;
    kind.extraFields = {{"RZ31", "OpName", "制单人"},   {"RZ21", "InitTime", "制单日期"},
                        {"RZ32", "Checker", "审核人"},  {"RZ22", "CheckTime", "审核日期"},
                        {"RZ34", "ReCheckR", "复审人"}, {"RZ24", "ReCheckDate", "复审日期"},
                        {"RZ33", "Executer", "执行人"}, {"RZ23", "ExecuteTime", "执行日期"}};
    kind.reportTitle = QStringLiteral("提货券报废单");
    kind.printView = QStringLiteral("Select * from VW_CouponsScrapPnt where djbh=%1");
    kind.lineCaption = QStringLiteral("商品信息");
    kind.listColumns = {{"Checked", "审核", true},
                        {"ReChecked", "复审", true},
                        {"Executed", "执行", true},
                        {"DJBH", "单据编号"},
                        {"DJRQ", "单据日期"}};
    kind.lineColumns = {{"DJBH", "单据编号"}, {"MXBH", "序号"}, {"CouponsID", "券号"}};
    kind.countColumn = QStringLiteral("MXBH");
    kind.countFormat = QStringLiteral("记录数:0");
    // Each step names its button, its caption, the flag, user and time columns it sets, the
    // statement and the failure text. In the statements %1 is the user, %2 the time and %3 the
    // document number. The Execute text holds two updates and uses %3 in both, so the header flag
    // and the coupons on that sheet's lines change together. The UseState '3' written there is the
    // value addByNumber later refuses.
    kind.states = {
        CouponStateStep("confirm", "审核", "Checked", "Checker", "CheckTime",
                        "Update CouponsScrapList Set Checked='1', Checker=%1,CheckTime=%2Where DJBH=%3",
                        QStringLiteral("可能由于系统繁忙，审核失败，请重新审核")),
        CouponStateStep("ToolButton4", "复审", "ReChecked", "ReCheckR", "ReCheckDate",
                        "Update CouponsScrapList Set ReChecked='1', ReCheckR=%1,ReCheckDate=%2Where DJBH=%3",
                        QStringLiteral("可能由于系统繁忙，复审失败，请重新复审")),
        CouponsMovingStep(CouponStateStep(
            "Execute", "执行", "Executed", "Executer", "ExecuteTime",
            " Update CouponsScrapList Set Executed='1', Executer=%1,ExecuteTime=%2Where DJBH=%3 UPDATE "
            "CouponsCreateListMX SET UseState = '3',UseStateName='已报废' WHERE CouponsID IN (SELECT CouponsID "
            "FROM CouponsScrapListMX WHERE DJBH=%3)",
            QStringLiteral("可能由于系统繁忙，执行失败，请重新执行"))),
    };
    kind.exportColumns = {QStringLiteral("MXBH"), QStringLiteral("CouponsID")};
    // Each entry joins a printed label and a field name with an equals sign, so the text after the
    // sign must stay a real column of the header.
    kind.exportHeads = {QStringLiteral("单据编号:=DJBH"), QStringLiteral("单据日期：=DJRQ")};
    kind.exportFeet = {QStringLiteral("制单人:=OpName"), QStringLiteral("制单日期:=InitTime"),
                       QStringLiteral("审核人:=Checker"), QStringLiteral("审核日期:=CheckTime")};
    return kind;
}

} // namespace

// Adds this document's own boxes, buttons and search rows to the layouts the base constructor has
// already created, then wires them up. The base's search controls are reused with new labels, and
// those this document doesn't need are hidden instead of removed, so base code can still refer to
// them.
TCouponsScrapListFrm::TCouponsScrapListFrm() : TCoupnsBase(scrapKind())
{
    RZ12 = new kv::DBButtonEdit(QStringLiteral("RZ12"), this);
    RZ12->bind(CDS_main, QStringLiteral("WDMC"));
    // The dealer can't be typed in. It changes through the button, which goes to RZ12ButtonClick
    // and writes WDDM there.
    RZ12->setProperty("kvAlwaysReadOnly", true);
    RZ12->setReadOnly(true);
    RZ12->installEventFilter(this);
    infoLayout->addRow(QStringLiteral("经销商*"), RZ12);
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    RZ35 = new kv::DBEdit(QStringLiteral("RZ35"), this);
    RZ35->bind(CDS_main, QStringLiteral("Remark"));
    infoLayout->addRow(QStringLiteral("备注"), RZ35);
    RzGroupBox2->setVisible(false);

    RzPageControl2 = new QTabWidget(Panel16);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    entryLayout->addWidget(RzPageControl2);
    auto* typed = new QWidget(RzPageControl2);
    typed->setObjectName(QStringLiteral("TabSheet2"));
    RzPageControl2->addTab(typed, QStringLiteral("明细输入"));
    auto* typedForm = new QFormLayout(typed);
    cxButtonEdit1 = new kv::ButtonEdit(typed);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    typedForm->addRow(QStringLiteral("券号"), cxButtonEdit1);
    cxTextEdit1 = new QLineEdit(typed);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setReadOnly(true);
    typedForm->addRow(QStringLiteral("单价"), cxTextEdit1);
    auto* scan = new QWidget(RzPageControl2);
    scan->setObjectName(QStringLiteral("TabSheet3"));
    RzPageControl2->addTab(scan, QStringLiteral("条码输入"));
    auto* scanLayout = new QHBoxLayout(scan);
    CheckBox3 = new QCheckBox(QStringLiteral("条码输入"), scan);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    edttm = new QLineEdit(scan);
    edttm->setObjectName(QStringLiteral("edttm"));
    edttm->setVisible(false);
    scanLayout->addWidget(CheckBox3);
    scanLayout->addWidget(edttm, 1);
    // textEdited fires for user input only, so the setText inside doesn't call this handler again.
    // Scanned numbers thus end up in upper case; the typed box has no such step, which is one
    // reason lineHolds ignores case.
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            edttm->setText(text.toUpper());
    });
    // The click flips the visibility of the box itself and doesn't read the check mark. Showing it
    // also empties and focuses it, so a scanner can send its first number straight away.
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] {
        edttm->setVisible(!edttm->isVisible());
        if (edttm->isVisible()) {
            edttm->clear();
            edttm->setEnabled(true);
            edttm->setFocus();
        }
    });
    // Both boxes share one routine; the box is passed along so that messages, clearing and focus
    // go back to where the number was entered.
    kv::connect(cxButtonEdit1, &QLineEdit::returnPressed, this, [this] { addByNumber(cxButtonEdit1); });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { addByNumber(edttm); });
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { RzBitBtn3Click(); });

    RzBitBtn3 = addLineButton("RzBitBtn3", "新增明细", 0);
    btnDelOne = addLineButton("btnDelOne", "单条删除", 1);
    btnDeldelta = addLineButton("btnDeldelta", "全部删除", 2);
    kv::connect(RzBitBtn3, &QToolButton::clicked, this, [this] { RzBitBtn3Click(); });
    kv::connect(btnDelOne, &QToolButton::clicked, this, [this] {
        if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
            return;
        if (kv::messageBox(QStringLiteral("当前记录明细将被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                           kv::MessageKind::Confirmation)
            == kv::mrYes)
            CDS_delta->deleteRecord();
    });
    kv::connect(btnDeldelta, &QToolButton::clicked, this, [this] {
        if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
            return;
        if (kv::messageBox(QStringLiteral("当前记录明细将全部被删除，请确认是否继续"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes)
            return;
        // Deleting from the end until nothing is left needs no row counter, which would go stale
        // as rows disappear. An empty set never gets here because of the check above.
        while (!CDS_delta->isEmpty()) {
            CDS_delta->last();
            CDS_delta->deleteRecord();
        }
    });
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });
    addLineColumns();

    relabelSearch(cxButtonEdit6, "经销商");
    relabelSearch(cxComboBox2, "执行");
    // The base's items are replaced by the execution states. btnSearchClick passes the matching
    // conditions in the same order, not executed first and executed second, so the item order
    // matters.
    cxComboBox2->clear();
    cxComboBox2->addItems({QStringLiteral("未执行"), QStringLiteral("执行"), QStringLiteral("全部")});
    cxComboBox2->setCurrentText(QStringLiteral("全部"));
    cxComboBox4 = new QComboBox(dxDockPanel2->content());
    cxComboBox4->setObjectName(QStringLiteral("cxComboBox4"));
    cxComboBox4->addItems({QStringLiteral("未复审"), QStringLiteral("复审"), QStringLiteral("全部")});
    cxComboBox4->setCurrentText(QStringLiteral("全部"));
    searchLayout->insertRow(4, QStringLiteral("复审"), cxComboBox4);
    // setRowVisible hides the label together with its field; hiding just the widget would leave
    // the label behind.
    searchLayout->setRowVisible(cxButtonEdit5, false);
    searchLayout->setRowVisible(cxButtonEdit7, false);
    searchLayout->setRowVisible(cxComboBox3, false);
    // A cancelled pick returns an empty string and leaves the earlier search text in place.
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] {
        const QString dealer = pickDealer(u"DefStock");
        if (!dealer.isEmpty())
            cxButtonEdit6->setText(dealer);
    });

    ToolButton2->setVisible(false);
    Stop->setVisible(false);
    ToolButton3->setVisible(false);
    kv::ApplyDocumentRights(*this, kind());
}

void TCouponsScrapListFrm::doShow()
{
    TCoupnsBase::doShow();
    edttm->setVisible(false);
    loadList();
}

// RZ12 is rebound as focus moves: it shows WDDM, the dealer code that is stored and searched,
// while focused, and WDMC otherwise. The event is still handed to the base, so normal focus
// handling goes on.
bool TCouponsScrapListFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RZ12 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        RZ12->bind(CDS_main, event->type() == QEvent::FocusIn ? QStringLiteral("WDDM") : QStringLiteral("WDMC"));
    return TCoupnsBase::eventFilter(watched, event);
}

// Extends the base's state handling to the line entry controls, which follow the editing state of
// the header. Leaving edit mode also empties both number boxes, so a half-entered number can't
// carry over to the next sheet.
void TCouponsScrapListFrm::updateEditState()
{
    TCoupnsBase::updateEditState();
    const bool editing = CDS_main->isEditing();
    for (QWidget* w : std::initializer_list<QWidget*>{RzBitBtn3, btnDelOne, btnDeldelta, RzPageControl2})
        w->setEnabled(editing);
    if (!editing) {
        cxButtonEdit1->clear();
        edttm->clear();
    }
}

// Starts a sheet with its number, dates, user, cleared flags and the current dealer filled in. The
// scope guard refreshes the buttons on success and on failure alike, which also undoes the
// disabling of btnNew at the top.
void TCouponsScrapListFrm::btnNewClick()
{
    btnNew->setEnabled(false);
    // Has to be read before append, which makes the new, still unnumbered record the current one.
    LastDocumentNumber = currentNumber();
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        CDS_main->append();
        // The server's date with the time set to midnight, so DJRQ and InitTime carry no time of
        // day and don't depend on the workstation's clock.
        const QDateTime day(GetServerDate(), QTime(0, 0));
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(kind().numberPrefix));
        CDS_main->fieldByName(u"DJRQ").setDateTime(day);
        CDS_main->fieldByName(u"InitTime").setDateTime(day);
        CDS_main->fieldByName(u"OpName").setString(CurrentUserName);
        // The flags are written as '0' explicitly. Searches wrap them in IsNull, so rows with NULL
        // flags count as not set too.
        for (const char16_t* flag : {u"Checked", u"ReChecked", u"Executed"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"WDDM").setString(kv::mainWindow()->DealerCode.trimmed());
        // appendLine needs an open lines set, so the scroll handler is run when none is open yet.
        if (!CDS_delta->isActive())
            CDS_mainAfterScroll();
    } catch (...) {
        remoteError();
    }
}

void TCouponsScrapListFrm::btnEditClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        // Asks the server and not the loaded row, since another user may have checked the sheet
        // after the list was read. The early return still passes through the guard.
        if (CallCheckOperationState(currentNumber(), QStringLiteral("Checked"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
            return;
        }
        CDS_main->edit();
        // An empty lines set has no record to put into edit mode, so only a filled one is
        // switched.
        if (CDS_delta->isActive() && !CDS_delta->isEmpty())
            CDS_delta->edit();
    } catch (...) {
        remoteError();
    }
}

// Saves the header and lines once a dealer is present. CDS_mainAfterScroll runs only after a
// successful save; after a refused one it is skipped.
void TCouponsScrapListFrm::btnSaveClick()
{
    TCoupnsBase::btnSaveClick();
    btnSave->setEnabled(false);
    if (CDS_main->fieldByName(u"WDDM").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请输入经销商！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        RZ12->setFocus();
        // The scope guard is created further down, so this early exit has to enable the button by
        // hand or the user couldn't save again after choosing a dealer.
        btnSave->setEnabled(true);
        return;
    }
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        kv::SaveSteps steps;
        steps.headerRefused = QStringLiteral("远程数据连接错误！");
        steps.linesRefused = QStringLiteral("远程数据连接错误！");
        steps.raises = false;
        if (kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps))
            CDS_mainAfterScroll();
    } catch (const kv::EAbort&) {
        // EAbort passes through without the connection message, because it signals a deliberate
        // stop and not a failure.
        throw;
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
}

void TCouponsScrapListFrm::warn(const QString& text, QLineEdit* box)
{
    // The message comes first, as the dialog takes the focus; setting it afterwards leaves the
    // cursor in the emptied box, ready for the next number.
    kv::messageBox(text, QStringLiteral("提示"), kv::MessageButtons::Ok, kv::MessageKind::Warning);
    box->clear();
    box->setFocus();
}

// Looks through the lines in memory, including ones not yet saved, which no server query would
// find. Numbers are trimmed and compared without case, so "ab12" matches a stored "AB12 ". A
// closed lines set holds nothing.
bool TCouponsScrapListFrm::lineHolds(const QString& coupon) const
{
    if (!CDS_delta->isActive())
        return false;
    const int index = CDS_delta->fieldByName(u"CouponsID").index();
    for (int row = 0; row < CDS_delta->recordCount(); ++row)
        if (CDS_delta->valueAt(row, index).toString().trimmed().compare(coupon, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TCouponsScrapListFrm::appendLine(const QString& coupon)
{
    int highest = 0;
    const int index = CDS_delta->fieldByName(u"MXBH").index();
    for (int row = 0; row < CDS_delta->recordCount(); ++row)
        highest = std::max(highest, CDS_delta->valueAt(row, index).toInt());
    CDS_delta->append();
    CDS_delta->fieldByName(u"DJBH").setString(currentNumber());
    CDS_delta->fieldByName(u"MXBH").setInteger(highest + 1);
    CDS_delta->fieldByName(u"CouponsID").setString(coupon);
    CDS_delta->post();
}

// Turns an entered number into a line after three checks, cheapest to explain first: the coupon
// exists, it isn't scrapped or on a scrap sheet, and it isn't already on the lines here. An empty
// box is ignored, and outside edit mode the text is just dropped.
void TCouponsScrapListFrm::addByNumber(QLineEdit* box)
{
    const QString coupon = box->text().trimmed();
    if (coupon.isEmpty())
        return;
    if (!CDS_main->isEditing()) {
        box->clear();
        return;
    }
    try {
        kv::DataSet rows;
        OpenServerQuery(QStringLiteral("select distinct CouponsID from CouponsCreateListMX where CouponsID=")
                            + quotedSql(coupon),
                        QString(), rows);
        if (rows.isEmpty())
            return warn(QStringLiteral("对不起，该券号不存在！"), box);
        // Refuses a coupon in state '3' and also one on the lines of any saved scrap sheet,
        // executed or not. One waiting on an unexecuted sheet still has its earlier state, so the
        // state alone wouldn't catch it.
        OpenServerQuery(QStringLiteral("select CouponsID from CouponsCreateListMX where CouponsID=") + quotedSql(coupon)
                            + QStringLiteral(" and (UseState='3' or CouponsID in (select distinct "
                                             "IsNull(CouponsID,'*') from CouponsScrapListMx))"),
                        QString(), rows);
        if (!rows.isEmpty())
            return warn(QStringLiteral("对不起，券号已报废或已在报废单据中！"), box);
        if (lineHolds(coupon)) {
            cxButtonEdit1->clear();
            cxButtonEdit1->setFocus();
            return;
        }
        appendLine(coupon);
        box->clear();
        box->setFocus();
    } catch (...) {
        remoteError();
    }
}

void TCouponsScrapListFrm::RzBitBtn3Click()
{
    if (!CDS_main->isEditing())
        return;
    // The picker gets the numbers already on the sheet as one string with a comma after each, so
    // lines A1 and A2 give "A1,A2,".
    QString excluded;
    const int index = CDS_delta->fieldByName(u"CouponsID").index();
    for (int row = 0; row < CDS_delta->recordCount(); ++row)
        excluded += CDS_delta->valueAt(row, index).toString().trimmed() + u',';
    TSearchCoupons picker;
    picker.CallerName = QStringLiteral("CouponsScrapListUnit");
    picker.ExcludedCoupons = excluded;
    if (picker.showModal() != kv::mrOk || !picker.Ado_temp2->isActive() || picker.Ado_temp2->isEmpty())
        return;
    // A reference into the local picker, so the chosen rows must be handled before this method
    // returns.
    kv::DataSet& chosen = *picker.Ado_temp2;
    // The check and the append happen row by row, so a number chosen twice in the dialog is found
    // on the second pass and also adds just one line.
    eachChosen(chosen, [this, &chosen] {
        // A coupon already on the lines stays one line.
        const QString coupon = chosen.fieldByName(u"CouponsID").asString().trimmed();
        if (!lineHolds(coupon))
            appendLine(coupon);
    });
}

// Builds one SQL condition from the filled search boxes. Every piece starts with " and", which
// works because the query begins with "Where 1=1"; with no piece at all it lists every sheet.
void TCouponsScrapListFrm::btnSearchClick()
{
    TCoupnsBase::btnSearchClick();
    QString condition;
    const QString number = RzEdit1->text().trimmed();
    if (!number.isEmpty())
        condition += QStringLiteral(" and djbh=") + quotedSql(number);
    try {
        // A period that raises an exception ends the search after the message, so the list isn't
        // replaced by a result that ignores the dates.
        condition += periodConditions(QStringLiteral("djrq"));
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    condition += comboCondition(cxComboBox1, QStringLiteral(" and Isnull(checked,'0') ='0'"),
                                QStringLiteral(" and checked = 1"));
    condition += comboCondition(cxComboBox4, QStringLiteral(" and Isnull(Rechecked,'0') ='0'"),
                                QStringLiteral(" and Rechecked = 1"));
    condition += comboCondition(cxComboBox2, QStringLiteral(" and Isnull(Executed,'0') ='0'"),
                                QStringLiteral(" and Executed = 1"));
    const QString dealer = cxButtonEdit6->text().trimmed();
    // The text is compared with WDDM for equality, so it has to be the full dealer code; a dealer
    // name or part of a code finds nothing.
    if (!dealer.isEmpty())
        condition += QStringLiteral(" and WDDM=") + quotedSql(dealer);
    runSearch(QStringLiteral(" select * from CouponsScrapList Where 1=1 ") + condition
              + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
}

// Writes the dealer code to the header only while it is being edited. A cancelled pick comes back
// empty and keeps the present dealer.
void TCouponsScrapListFrm::RZ12ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    const QString dealer = pickDealer(u"CustomerID");
    if (!dealer.isEmpty())
        CDS_main->fieldByName(u"WDDM").setString(dealer);
}

// Print settings are refused during editing, so the base dialog opens only when no header change
// is pending.
void TCouponsScrapListFrm::N3Click()
{
    if (CDS_main->isEditing()) {
        kv::showMessage(QStringLiteral("新增、修改单据时，不能进行打印设置！"));
        return;
    }
    TCoupnsBase::N3Click();
}

KV_REGISTER_CLASS(TCouponsScrapListFrm)

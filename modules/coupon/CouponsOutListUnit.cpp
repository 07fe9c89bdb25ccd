/*
 * Runs the document that issues coupons from one dealer to another. A kind description fixes its
 * tables, rights, toolbar and state steps, and the constructor builds the widgets on top of the
 * base form. Coupons reach the lines by typing, by picking or by scanning, and all three ways end
 * in appendLine. Two optional limit lists, of dealers and of products, follow the current header
 * record through the same document number. Edits stay in the data sets until the save sends lines
 * and limits together; acceptance is a separate step that also writes the document number onto the
 * created coupons.
 */
#include "CouponsOutListUnit.h"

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
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "SearchCouponsUnit.h"

namespace {

// The acceptance step stands apart from the kind's states because ExecuteClick runs it with a
// second statement. The static is built on the first call, so the returned reference stays valid
// for the whole run. In the statement %1 takes the operator, %2 the time and %3 the document
// number.
const TCouponStateStep& outAcceptedStep()
{
    static const TCouponStateStep step = CouponsMovingStep(
        CouponStateStep("Execute", "验收", "Acception", "Accepter", "AccTime",
                        " Update CouponsOutList Set Acception='1', Accepter=%1,AccTime=%2Where DJBH=%3"));
    return step;
}

// Everything the base form needs to know about this document, gathered in one value. The
// constructor hands it to TCoupnsBase before any member of this class exists, so it must not
// depend on the form.
TCouponKind outKind()
{
    TCouponKind kind;
    kind.formName = QStringLiteral("CouponsOutListFrm");
    kind.caption = QStringLiteral("提货券投放单");
    kind.headerTable = QStringLiteral("CouponsOutList");
    kind.linesTable = QStringLiteral("CouponsOutListMX");
    kind.numberPrefix = QStringLiteral("COO");
    kind.numberKey = QStringLiteral("DJBH");
    kind.menuItem = QStringLiteral("09502");
    kind.rightsPrefix = QStringLiteral("0095-002-");
    kind.addRights({{"btnSave", "001"},
                    {"btnNew", "002"},
                    {"btnEdit", "003"},
                    {"BtnCancel", "004"},
                    {"btnDelete", "005"},
                    {"confirm", "006"},
                    {"ToolButton2", "007"},
                    {"Execute", "008"},
                    {"Stop", "009"},
                    {"btnLocate", "010"},
                    {"BtnPrint", "012"},
                    {"ToolButton1", "013"}});
    using kv::isSet;
    using kv::notSet;
    using kv::ToolbarState;
    // Each row names buttons, the state the form must be in and the flags the current document
    // must have. A document with Checked=1, Send=0 and Stop=0 offers ToolButton2 but not btnEdit,
    // btnDelete, confirm or Stop; once Send=1 it offers Execute until Acception is set. A button
    // in this table must keep its object name, since the name is the key.
    kind.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnLocate"), QStringLiteral("ToolButton1"),
          QStringLiteral("BtnPrint"), QStringLiteral("btnrefresh")},
         ToolbarState::Browsing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete"), QStringLiteral("confirm")},
         ToolbarState::Document,
         {notSet("Stop"), notSet("Checked")}},
        {{QStringLiteral("ToolButton2")}, ToolbarState::Document, {notSet("Stop"), isSet("Checked"), notSet("Send")}},
        {{QStringLiteral("Stop")}, ToolbarState::Document, {notSet("Checked"), notSet("Stop")}},
        {{QStringLiteral("Execute")}, ToolbarState::Document, {notSet("Stop"), isSet("Send"), notSet("Acception")}},
    };
    kind.listOrder = QStringLiteral("djrq desc,DJBH desc");
    // The column list must match the select that btnSaveClick passes for the same lines; a column
    // added to one belongs in the other too.
    kind.lineQuery =
        QStringLiteral("select DJBH, MXBH, CouponsID, JE, BeginDate, EndDate from CouponsOutListMX where DJBH=%1");
    kind.deleteQuestion = QStringLiteral("当前提货券投放单将被删除，请确认是否继续");
    kind.deleteInOneCall = true;
    // The limit rows carry the document's DJBH, so they have to go with it; otherwise they would
    // remain without a header.
    kind.deleteAlso = {QStringLiteral("CouponsWDLimitList"), QStringLiteral("CouponsSpLimitList")};
    kind.extraFields = {{"RZ21", "InitTime", "制单日期"},  {"RZ31", "OpName", "制单人"},
                        {"RZ22", "CheckTime", "审核日期"}, {"RZ32", "Checker", "审核人"},
                        {"RZ24", "SendTime", "发出日期"},  {"RZ34", "Sender", "发出人"},
                        {"RZ25", "AccTime", "验收日期"},   {"RZ35", "Accepter", "验收人"},
                        {"RZ23", "StopTime", "终止日期"},  {"RZ33", "Stoper", "终止人"}};
    kind.reportTitle = QStringLiteral("提货券投放单");
    kind.printView = QStringLiteral("select * from vw_CouponsOutOutPnt where DJBH=%1");
    kind.lineCaption = QStringLiteral("券信息");
    kind.listColumns = {{"Checked", "审核", true}, {"Send", "发出", true}, {"Acception", "验收", true},
                        {"Stop", "终止", true},    {"DJBH", "单据编号"},   {"DJRQ", "单据日期"}};
    kind.lineColumns = {{"CouponsID", "券号"}, {"JE", "金额"}, {"BeginDate", "开始日期"}, {"EndDate", "结束日期"}};
    kind.countColumn = QStringLiteral("CouponsID");
    // The steps that need nothing beyond an update of the header. Each ties a button to its flag,
    // operator and time fields and uses the same %1, %2, %3 order as the acceptance step.
    kind.states = {
        CouponStateStep("confirm", "审核", "Checked", "Checker", "CheckTime",
                        "UPDATE CouponsOutList SET Checked=1, Checker=%1,CheckTime=%2 where DJBH=%3"),
        CouponStateStep("Stop", "终止", "Stop", "Stoper", "StopTime",
                        "UPDATE CouponsOutList SET Stop=1, Stoper=%1,StopTime=%2 where DJBH=%3"),
        CouponStateStep("ToolButton2", "发出", "Send", "Sender", "SendTime",
                        "UPDATE CouponsOutList SET Send=1, Sender=%1,SendTime=%2 where DJBH=%3"),
    };
    kind.exportColumns = {QStringLiteral("DJBH"), QStringLiteral("MXBH"),      QStringLiteral("CouponsID"),
                          QStringLiteral("JE"),   QStringLiteral("BeginDate"), QStringLiteral("EndDate")};
    kind.exportHeads = {QStringLiteral("单据编号:=DJBH"), QStringLiteral("单据日期：=DJRQ"),
                        QStringLiteral("仓库：=InCKDM")};
    kind.exportFeet = {QStringLiteral("制单人:=OpName"), QStringLiteral("制单日期:=InitTime"),
                       QStringLiteral("发出人:=Sender"), QStringLiteral("发出日期:=SendTime")};
    // Pairs a displayed name field with the code field it belongs to. The code is what gets stored
    // and checked; the dealer edits show the name while they are not focused.
    kind.dealerNames = {{"OutCKMC", "OutCKDM"}, {"InCKMC", "InCKDM"}};
    return kind;
}

// Returns nothing so that a caller can warn and leave in a single return statement. A null focus
// widget is allowed and leaves the focus where it is.
void warnFocus(const QString& text, QWidget* focus)
{
    kv::messageDlg(text, kv::MessageKind::Warning);
    if (focus)
        focus->setFocus();
}

} // namespace

// Order matters here: the limit data sets come before the limit panel, and the rights are applied
// last, when the buttons they govern have been created and relabelled.
TCouponsOutListFrm::TCouponsOutListFrm() : TCoupnsBase(outKind())
{
    Splist = new kv::DataSet(QStringLiteral("Splist"), this);
    CreateCouponLimitSets(this, CustomerList, Splist, ado_wdlimit, ADO_splimit);

    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), this);
    RZ3->bind(CDS_main, QStringLiteral("Remark"));
    infoLayout->addRow(QStringLiteral("备注"), RZ3);
    // Takes the address of the member pointer because the widget is created inside. The edit
    // cannot be typed into, so a dealer code comes in through the button; the event filter
    // installed here is what switches the edit between name and code.
    const auto dealer = [this](kv::DBButtonEdit** edit, const char* name, const char* field, const char* label) {
        *edit = new kv::DBButtonEdit(QString::fromLatin1(name), this);
        (*edit)->bind(CDS_main, QString::fromLatin1(field));
        (*edit)->setProperty("kvAlwaysReadOnly", true);
        (*edit)->setReadOnly(true);
        (*edit)->installEventFilter(this);
        partyLayout->addRow(QString::fromUtf8(label), *edit);
    };
    dealer(&RZ41, "RZ41", "OutCKMC", "制券经销商");
    dealer(&RZ42, "RZ42", "InCKMC", "收券经销商");
    CB_WD = new QCheckBox(QStringLiteral("是否控制经销商"), RzGroupBox2);
    CB_WD->setObjectName(QStringLiteral("CB_WD"));
    CB_SP = new QCheckBox(QStringLiteral("是否控制商品"), RzGroupBox2);
    CB_SP->setObjectName(QStringLiteral("CB_SP"));
    partyLayout->addRow(CB_WD, CB_SP);
    numberingGroup = RzGroupBox2;
    // Returns the click handler for one code field. Keeping the bare pointer is fine because the
    // arguments are string literals, which live as long as the program. Outside editing the click
    // does nothing, and an empty pick leaves the old code in place.
    const auto pickInto = [this](const char16_t* field) {
        return [this, field] {
            if (!CDS_main->isEditing())
                return;
            const QString code = pickDealer(u"CustomerID");
            if (!code.isEmpty())
                CDS_main->fieldByName(field).setString(code);
        };
    };
    kv::connect(RZ41, &kv::ButtonEdit::buttonClicked, this, pickInto(u"OutCKDM"));
    kv::connect(RZ42, &kv::ButtonEdit::buttonClicked, this, pickInto(u"InCKDM"));
    // Reacts to clicked, which Qt emits for a user's click but not for setChecked, so the refresh
    // in updateEditState never writes back to the record. The flag is stored as the text 1 or 0,
    // and the edit state is then refreshed so that the limit buttons follow the box at once.
    const auto limitFlag = [this](QCheckBox* box, const char16_t* field) {
        kv::connect(box, &QCheckBox::clicked, this, [this, box, field] {
            if (CDS_main->isEditing())
                CDS_main->fieldByName(field).setString(box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            updateEditState();
        });
    };
    limitFlag(CB_WD, u"WDLimitIF");
    limitFlag(CB_SP, u"SPLimitIF");

    // The line entry: a typed or picked number, or a scan.
    RzPageWriteList = new QTabWidget(Panel16);
    RzPageWriteList->setObjectName(QStringLiteral("RzPageWriteList"));
    entryLayout->addWidget(RzPageWriteList);
    auto* typed = new QWidget(RzPageWriteList);
    typed->setObjectName(QStringLiteral("TabSheet2"));
    RzPageWriteList->addTab(typed, QStringLiteral("明细输入"));
    auto* typedForm = new QFormLayout(typed);
    cxButtonEdit1 = new kv::ButtonEdit(typed);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    typedForm->addRow(QStringLiteral("券号"), cxButtonEdit1);
    auto* scan = new QWidget(RzPageWriteList);
    scan->setObjectName(QStringLiteral("TabSheet3"));
    RzPageWriteList->addTab(scan, QStringLiteral("条码输入"));
    auto* scanLayout = new QHBoxLayout(scan);
    CheckBox3 = new QCheckBox(QStringLiteral("条码输入"), scan);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    edttm = new QLineEdit(scan);
    edttm->setObjectName(QStringLiteral("edttm"));
    edttm->setVisible(false);
    cbVoices = new QComboBox(scan);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    CheckBox2 = new QCheckBox(QStringLiteral("错误语音"), scan);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox1 = new QCheckBox(QStringLiteral("正确语音"), scan);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    scanLayout->addWidget(CheckBox3);
    scanLayout->addWidget(edttm, 1);
    scanLayout->addWidget(new QLabel(QStringLiteral("语音选择"), scan));
    scanLayout->addWidget(cbVoices);
    scanLayout->addWidget(CheckBox2);
    scanLayout->addWidget(CheckBox1);
    // Scanned or typed text is forced to upper case. setText does not emit textEdited, so the
    // handler does not call itself; the comparison avoids resetting the text, and with it the
    // cursor, when nothing changes.
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            edttm->setText(text.toUpper());
    });
    // Switching scanning on clears leftovers, takes the focus so that the scanner's keystrokes
    // land in the field, and prepares the voice. Switching it off only hides the field.
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] {
        edttm->setVisible(CheckBox3->isChecked());
        if (!CheckBox3->isChecked())
            return;
        edttm->clear();
        edttm->setFocus();
        kv::ScanVoice::prepare(*SpVoice, *cbVoices);
    });
    kv::connect(cbVoices, &QComboBox::currentIndexChanged, this,
                [this] { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); });
    kv::connect(cxButtonEdit1, &QLineEdit::returnPressed, this, [this] { typedCoupon(); });
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { pickCoupons(); });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });

    RzBitBtn3 = addLineButton("RzBitBtn3", "单条删除", 0);
    RzBitBtn4 = addLineButton("RzBitBtn4", "全部删除", 1);
    // Removes the current line from the local set after a confirmation; the server keeps it until
    // the document is saved. The checks come first so that no question is asked when there is
    // nothing to delete.
    kv::connect(RzBitBtn3, &QToolButton::clicked, this, [this] {
        if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
            return;
        if (kv::messageBox(QStringLiteral("当前记录选中的明细将被删除，请确认是否继续"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes)
            CDS_delta->deleteRecord();
    });
    kv::connect(RzBitBtn4, &QToolButton::clicked, this, [this] {
        if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
            return;
        if (kv::messageBox(QStringLiteral("当前记录明细将全部被删除，请确认是否继续"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes)
            entry().deleteAllLines();
    });

    // The limits.
    const CouponLimitPanel limits = BuildCouponLimitPanel(
        TabSheet1, true, [this] { return entry(); }, [this] { return CDS_main->isEditing(); });
    Panel3 = limits.Panel3;
    RzDBGrid1 = limits.RzDBGrid1;
    RzDBGrid2 = limits.RzDBGrid2;
    RzBitBtn15 = limits.RzBitBtn15;
    RzBitBtn16 = limits.RzBitBtn16;
    RzBitBtn14 = limits.RzBitBtn14;
    RzBitBtn9 = limits.RzBitBtn9;
    RzBitBtn10 = limits.RzBitBtn10;
    RzBitBtn8 = limits.RzBitBtn8;
    // The cast is unchecked: TabSheet1 must already have a box layout when this runs.
    static_cast<QBoxLayout*>(TabSheet1->layout())->addWidget(Panel3);
    addLineColumns();

    Execute->setText(QStringLiteral("验收"));
    ToolButton4->setVisible(false);
    ToolButton3->setVisible(false);
    N2->setVisible(false);
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });
    // Acceptance and saving share m_busy, so a click that arrives while either is still running,
    // for example while one of its message boxes is open, is dropped.
    kv::connect(Execute, &QToolButton::clicked, this, [this] {
        const CouponBusy busy(m_busy);
        if (busy.taken())
            ExecuteClick();
    });

    // The search panel of the issue.
    relabelSearch(cxComboBox2, "发出");
    cxComboBox2->clear();
    cxComboBox2->addItems({QStringLiteral("未发出"), QStringLiteral("发出"), QStringLiteral("全部")});
    cxComboBox2->setCurrentText(QStringLiteral("全部"));
    relabelSearch(cxComboBox3, "终止");
    cxComboBox3->clear();
    cxComboBox3->addItems({QStringLiteral("未终止"), QStringLiteral("终止"), QStringLiteral("全部")});
    cxComboBox3->setCurrentText(QStringLiteral("全部"));
    relabelSearch(cxButtonEdit5, "制券经销商");
    relabelSearch(cxButtonEdit6, "收券经销商");
    searchLayout->setRowVisible(cxButtonEdit7, false);
    // The search edits hold a piece of SQL condition from the picker, not a dealer name, which is
    // why they are read-only. btnSearchClick appends the text directly after the column name.
    for (kv::ButtonEdit* e : {cxButtonEdit5, cxButtonEdit6}) {
        e->setReadOnly(true);
        kv::connect(e, &kv::ButtonEdit::buttonClicked, this, [this, e] {
            dxDockPanel2->setAutoHide(false);
            TCustomerSel picker;
            picker.SelectMode = QStringLiteral("经销商多选");
            if (picker.showModal() != kv::mrOk)
                return;
            e->setText(picker.ResultCondition.trimmed());
        });
    }

    kv::ScanVoice::listVoices(*SpVoice, *cbVoices);
    LoadCacheTable(*Splist, QStringLiteral("Splist"), QStringLiteral("Splist内存表加载"));
    kv::ApplyDocumentRights(*this, kind());
}

void TCouponsOutListFrm::doShow()
{
    TCoupnsBase::doShow();
    edttm->setVisible(false);
    loadList();
}

// Built afresh on each call from the current pointers to the header, the lines and the two limit
// sets, so callers use it as a temporary and need not keep it.
CouponSaleEntry TCouponsOutListFrm::entry() const { return {CDS_main, CDS_delta, ado_wdlimit, ADO_splimit}; }

// With the focus an edit is bound to the code field, without it to the name field: RZ41 shows
// OutCKDM while focused and OutCKMC afterwards. The event is still passed on to the base class, so
// normal focus handling goes ahead.
bool TCouponsOutListFrm::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == RZ41 || watched == RZ42)
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        auto* edit = static_cast<kv::DBButtonEdit*>(watched);
        const bool out = watched == RZ41;
        edit->bind(CDS_main, out ? (in ? QStringLiteral("OutCKDM") : QStringLiteral("OutCKMC"))
                                 : (in ? QStringLiteral("InCKDM") : QStringLiteral("InCKMC")));
    }
    return TCoupnsBase::eventFilter(watched, event);
}

// Reloads both limit lists for the header record that has just become current. When a flag is off,
// the condition 1=2 returns no rows but still opens the set with its columns, so the grids and
// later appends have a structure to work with. After a failed load the method leaves before the
// state refresh.
void TCouponsOutListFrm::CDS_mainAfterScroll()
{
    TCoupnsBase::CDS_mainAfterScroll();
    const QString number = quotedSql(currentNumber());
    try {
        OpenServerQuery(QStringLiteral("select DJBH, UseCKDM from CouponsWDLimitList where ")
                            + (flag(u"WDLimitIF") ? QStringLiteral("DJBH=") + number : QStringLiteral("1=2")),
                        QString(), *ado_wdlimit);
        OpenServerQuery(QStringLiteral("select DJBH, ProductID from CouponsSpLimitList where ")
                            + (flag(u"SPLimitIF") ? QStringLiteral("DJBH=") + number : QStringLiteral("1=2")),
                        QString(), *ADO_splimit);
    } catch (...) {
        kv::messageDlg(QStringLiteral("数据加载出错！"), kv::MessageKind::Confirmation);
        return;
    }
    // During an edit or an append the state is left alone here; btnNewClick, which can call this
    // method in mid-append, refreshes it through its own scope guard.
    if (CDS_main->state() == kv::DataSetState::Browse)
        refreshState();
}

// Outside editing the two boxes mirror the record's flags. While editing they belong to the user
// and are not overwritten, since this method also runs after each click on them. A limit list's
// buttons need both editing and a ticked box: with only CB_WD ticked, the dealer buttons work and
// the product buttons stay disabled.
void TCouponsOutListFrm::updateEditState()
{
    TCoupnsBase::updateEditState();
    const bool editing = CDS_main->isEditing();
    if (!editing || !CDS_main->isActive()) {
        CB_WD->setChecked(flag(u"WDLimitIF"));
        CB_SP->setChecked(flag(u"SPLimitIF"));
    }
    CB_WD->setEnabled(editing);
    CB_SP->setEnabled(editing);
    Panel16->setVisible(editing);
    RzBitBtn3->setEnabled(editing);
    RzBitBtn4->setEnabled(editing);
    for (QToolButton* b : {RzBitBtn15, RzBitBtn16, RzBitBtn14})
        b->setEnabled(editing && CB_WD->isChecked());
    for (QToolButton* b : {RzBitBtn9, RzBitBtn10, RzBitBtn8})
        b->setEnabled(editing && CB_SP->isChecked());
}

void TCouponsOutListFrm::btnNewClick()
{
    btnNew->setEnabled(false);
    // Must be read before the append, because afterwards the current number is that of the new
    // record.
    LastDocumentNumber = currentNumber();
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        CDS_main->append();
        // The server's date at midnight, so the document does not depend on the local clock; DJRQ
        // and InitTime get the same value with no time of day.
        const QDateTime day(GetServerDate(), QTime(0, 0));
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(kind().numberPrefix));
        CDS_main->fieldByName(u"DJRQ").setDateTime(day);
        CDS_main->fieldByName(u"InitTime").setDateTime(day);
        CDS_main->fieldByName(u"OpName").setString(CurrentUserName);
        // All flags start as an explicit 0. WDLimitIF and SPLimitIF also decide which query
        // CDS_mainAfterScroll builds for the limits, so they have to be written before the call
        // below.
        for (const char16_t* f : {u"WDLimitIF", u"SPLimitIF", u"Checked", u"Send", u"Stop", u"Acception"})
            CDS_main->fieldByName(f).setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"OutCKDM").setString(kv::mainWindow()->DealerCode.trimmed());
        // On a form where no document has been loaded yet, the line and limit sets may still be
        // closed. Loading them for the new number opens them so that lines can be appended.
        if (!CDS_delta->isActive() || !ado_wdlimit->isActive())
            CDS_mainAfterScroll();
    } catch (...) {
        remoteError();
        return;
    }
    RZ41->setFocus();
}

// Asks the server for the Checked and Stop flags again, because another user may have confirmed or
// stopped the document since it was loaded. Editing begins only after both tests; the scope guard
// refreshes the buttons on every way out.
void TCouponsOutListFrm::btnEditClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("Checked"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
            return;
        }
        if (CallCheckOperationState(number, QStringLiteral("Stop"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
            return;
        }
        CDS_main->edit();
    } catch (...) {
        remoteError();
    }
}

// Saves the header with its lines and limits. The dealer checks come before the scope guard is
// created, so a refusal enables btnSave again itself, keeps the document in editing and moves the
// focus to the empty dealer.
void TCouponsOutListFrm::btnSaveClick()
{
    const CouponBusy busy(m_busy);
    if (!busy.taken() || !CDS_main->isEditing())
        return;
    TCoupnsBase::btnSaveClick();
    btnSave->setEnabled(false);
    const auto refuse = [this](const char* text, QWidget* focus) {
        kv::messageDlg(QString::fromUtf8(text), kv::MessageKind::Error);
        focus->setFocus();
        btnSave->setEnabled(true);
    };
    if (CDS_main->fieldByName(u"OutCKDM").asString().trimmed().isEmpty())
        return refuse("请选择制券仓库！！！", RZ41);
    if (CDS_main->fieldByName(u"InCKDM").asString().trimmed().isEmpty())
        return refuse("请选择收券仓库！！！", RZ42);
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        const QString number = quotedSql(currentNumber());
        // Each entry gives a data set, the select that describes its rows on the server and the
        // message for its failure. The selects filter on the document number alone and ignore the
        // limit flags.
        saveDocument({
            {CDS_delta,
             QStringLiteral("select DJBH, MXBH, CouponsID, JE, BeginDate, EndDate from CouponsOutListMX where DJBH=")
                 + number,
             QStringLiteral("明细表保存失败！")},
            {ado_wdlimit, QStringLiteral("select DJBH, UseCKDM from CouponsWDLimitList where DJBH=") + number,
             QStringLiteral("控制经销商表保存失败！")},
            {ADO_splimit, QStringLiteral("select DJBH, ProductID from CouponsSpLimitList where DJBH=") + number,
             QStringLiteral("控制商品表保存失败！")},
        });
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("单据保存时出现异常！"), kv::MessageKind::Error);
    }
}

// Tests the codes, not the displayed names, and stops at the first missing one, so the user sees
// one message and lands in the edit to fill. It is called before coupons are added because the
// issuing dealer's code is part of the coupon queries.
bool TCouponsOutListFrm::partiesReady()
{
    if (CDS_main->fieldByName(u"OutCKDM").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择制券仓库名称！！！"), kv::MessageKind::Error);
        RZ41->setFocus();
        return false;
    }
    if (CDS_main->fieldByName(u"InCKDM").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择收券仓库名称！！！"), kv::MessageKind::Error);
        RZ42->setFocus();
        return false;
    }
    return true;
}

bool TCouponsOutListFrm::lineHolds(const QString& coupon) const { return entry().holds(coupon); }

// The amount comes second here but last in the entry's own appendLine, so take care when changing
// either call. Posting at once completes the line before the next coupon is looked up or added.
void TCouponsOutListFrm::appendLine(const QString& coupon, const QVariant& amount, const QVariant& begin,
                                    const QVariant& end)
{
    entry().appendLine(coupon, begin, end, amount);
    CDS_delta->post();
}

void TCouponsOutListFrm::pickCoupons()
{
    if (!CDS_main->isEditing() || !partiesReady())
        return;
    // Joins the numbers already on the lines, each followed by a comma: lines A1 and A2 give
    // "A1,A2,". Rows are read by index, so the current line is not moved.
    QString excluded;
    const int index = CDS_delta->fieldByName(u"CouponsID").index();
    for (int row = 0; row < CDS_delta->recordCount(); ++row)
        excluded += CDS_delta->valueAt(row, index).toString().trimmed() + u',';
    TSearchCoupons picker;
    picker.CallerName = QStringLiteral("CouponsOutListUnit");
    picker.OutletCode = CDS_main->fieldByName(u"OutCKDM").asString().trimmed();
    picker.ExcludedCoupons = excluded;
    picker.RadioGroup2->setVisible(true);
    if (picker.showModal() != kv::mrOk || !picker.Ado_temp2->isActive() || picker.Ado_temp2->isEmpty())
        return;
    kv::DataSet& chosen = *picker.Ado_temp2;
    // The duplicate test is repeated for each chosen row although the picker was given the
    // excluded numbers; a coupon that occurs twice in the choice is therefore added once.
    eachChosen(chosen, [this, &chosen] {
        const QString coupon = chosen.fieldByName(u"CouponsID").asString().trimmed();
        if (!lineHolds(coupon))
            appendLine(coupon, chosen.fieldByName(u"JE").value(), chosen.fieldByName(u"BeginDate").value(),
                       chosen.fieldByName(u"EndDate").value());
    });
}

// The local duplicate test comes first and saves a query. The server lookup then requires both the
// issuing dealer and the number to match, so a coupon listed under another dealer is refused like
// an unknown one. The line takes its number from the returned row, not from the typed text.
void TCouponsOutListFrm::typedCoupon()
{
    const QString coupon = cxButtonEdit1->text().trimmed();
    if (coupon.isEmpty() || !CDS_main->isEditing() || !partiesReady())
        return;
    const auto end = qScopeGuard([this] { refreshState(); });
    if (lineHolds(coupon))
        return warnFocus(QStringLiteral("此券号不可重复,请重新输入！！！"), cxButtonEdit1);
    try {
        kv::DataSet rows;
        OpenServerQuery(QStringLiteral("select * from VW_CouponsOutOut where WDDM=")
                            + quotedSql(CDS_main->fieldByName(u"OutCKDM").asString().trimmed())
                            + QStringLiteral(" and CouponsID=") + quotedSql(coupon),
                        QString(), rows);
        if (rows.isEmpty())
            return warnFocus(QStringLiteral("此券投放失败,请重新输入！！！"), cxButtonEdit1);
        appendLine(rows.fieldByName(u"CouponsID").asString().trimmed(), rows.fieldByName(u"JE").value(),
                   rows.fieldByName(u"BeginDate").value(), rows.fieldByName(u"EndDate").value());
    } catch (...) {
        remoteError();
    }
}

void TCouponsOutListFrm::edttmKeyPress()
{
    if (edttm->text().trimmed().isEmpty() || !partiesReady() || !CDS_main->isEditing())
        return;
    const QString coupon = edttm->text().trimmed();
    // The field is emptied before the lookup, so the next scan starts clean even when this one is
    // refused or fails; the number has already been copied.
    edttm->clear();
    try {
        kv::DataSet rows;
        OpenServerQuery(QStringLiteral("select * from VW_CouponsOutOut where WDDM=")
                            + quotedSql(CDS_main->fieldByName(u"OutCKDM").asString().trimmed())
                            + QStringLiteral(" and CouponsID=") + quotedSql(coupon),
                        QString(), rows);
        if (rows.isEmpty()) {
            kv::messageDlg(QStringLiteral("该券号投放失败！"), kv::MessageKind::Warning);
            return;
        }
        // Unlike typed entry, a scan is looked up on the server first and compared with the lines
        // second, so a repeated scan still costs one query. The error voice is spoken only for
        // this case.
        if (lineHolds(coupon)) {
            kv::ScanVoice::speak(*SpVoice, VoiceErrorText, *CheckBox2);
            kv::messageDlg(QStringLiteral("明细中已存在！"), kv::MessageKind::Warning);
            return;
        }
        // Reuses the same data set: the view's row has served as the admission test, and the
        // amount and dates are now read from the coupon's creation line.
        OpenServerQuery(QStringLiteral("select JE, BeginDate, EndDate from CouponsCreateListMX where CouponsID=")
                            + quotedSql(coupon),
                        QString(), rows);
        appendLine(coupon, rows.fieldByName(u"JE").value(), rows.fieldByName(u"BeginDate").value(),
                   rows.fieldByName(u"EndDate").value());
    } catch (...) {
        remoteError();
    }
}

// Accepts the document and, through the extra statement, stamps its number and both limit flags on
// the creation line of each coupon listed here. With only CB_WD ticked the update sets
// WDLimitIF='1' and SPLimitIF='0'. The values come from the boxes, which updateEditState keeps
// equal to the record outside editing.
void TCouponsOutListFrm::ExecuteClick()
{
    const QString number = quotedSql(currentNumber());
    const auto tick = [](const QCheckBox* box) {
        return box->isChecked() ? QStringLiteral("'1'") : QStringLiteral("'0'");
    };
    changeState(outAcceptedStep(), QStringLiteral(" UPDATE CouponsCreateListMX SET OutDJBH = ") + number
                                       + QStringLiteral(",WDLimitIF=") + tick(CB_WD) + QStringLiteral(",SPLimitIF=")
                                       + tick(CB_SP)
                                       + QStringLiteral(" WHERE CouponsID IN (SELECT CouponsID FROM CouponsOutListMX "
                                                        "WHERE DJBH=")
                                       + number + u')');
}

// Collects conditions that each begin with "and", which works because the query opens with WHERE
// 1=1; with no filter filled in, the condition text may stay empty. The period is built inside a
// try block because an exception there has to end the search with a message.
void TCouponsOutListFrm::btnSearchClick()
{
    TCoupnsBase::btnSearchClick();
    QString condition;
    const QString number = RzEdit1->text().trimmed();
    if (!number.isEmpty())
        condition += QStringLiteral(" and A.DJBH=") + quotedSql(number);
    try {
        condition += periodConditions(QStringLiteral("A.djrq"));
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    // IsNull makes a header whose flag was never written count as 0, so it is found among the
    // unchecked ones; the sent and stopped filters below follow the same rule.
    condition += comboCondition(cxComboBox1, QStringLiteral(" and IsNull(A.Checked,'0')='0'"),
                                QStringLiteral(" and A.Checked=1"));
    condition +=
        comboCondition(cxComboBox2, QStringLiteral(" and IsNull(A.send,'0')='0'"), QStringLiteral(" and A.send=1"));
    condition +=
        comboCondition(cxComboBox3, QStringLiteral(" and IsNull(A.stop,'0')='0'"), QStringLiteral(" and A.stop=1"));
    // The text must begin with an operator, since it directly follows the column name. The column
    // has no table prefix, so it may exist in only one of the two joined tables.
    if (!cxButtonEdit5->text().trimmed().isEmpty())
        condition += QStringLiteral(" and OutCKDM ") + cxButtonEdit5->text().trimmed();
    if (!cxButtonEdit6->text().trimmed().isEmpty())
        condition += QStringLiteral(" and InCKDM ") + cxButtonEdit6->text().trimmed();
    // The join yields a header once per line, so a document with three coupons would appear three
    // times without DISTINCT. Being a left join, it also keeps documents that have no lines.
    runSearch(QStringLiteral(" select DISTINCT A.* from CouponsOutList A left join  CouponsOutListMX B ON "
                             "A.DJBH=B.DJBH  WHERE 1=1 ")
              + condition + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC"));
}

KV_REGISTER_CLASS(TCouponsOutListFrm)

/*
 * Builds and runs the editing window of a settlement bill, with a bill list on the left and the
 * toolbar, header groups and lines on the right. CDS_main holds the bill headers and CDS_Delta the
 * lines of the current bill; the controls are bound to these two, so the handlers work on the data
 * sets rather than on the widgets. Whatever differs between bills comes from the TBalanceKind copy
 * m_bill and from the virtual methods of the derived class. Whether CDS_main is in edit state
 * decides what may be changed, and refreshControls brings toolbar and controls back in line after
 * a change of state. Saving, settling and creating a bill go through busyRun, so one cannot start
 * while another is still running.
 */
#include "BalanceBaseUnit.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "BillSteps.h"
#include "SelDetail.h"

namespace {

const QString ConnectionError = QStringLiteral("远程数据连接错误！");

void errorBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Error); }
void hint(const QString& text)
{
    kv::messageBox(text, QStringLiteral("提示"), kv::MessageButtons::Ok, kv::MessageKind::Warning);
}

// Amounts are compared in cents, as the columns keep them.
qint64 cents(double amount) { return qRound64(amount * 100.0); }

// The party label of a sales party kind ("0" agent, "1" shop, "2" wholesaler).
QString partyLabelOf(int kind)
{
    static const char* const labels[] = {"代理商", "商    店", "批发商"};
    return QString::fromUtf8(labels[qBound(0, kind, 2)]);
}

// The order here is the order of the buttons on the toolbar, and the names are the keys by which
// the handlers, the rights and buttonByName find them. An entry without an item gets no right
// registered, which is the case for the close button.
const struct {
    const char* name;
    const char* caption;
    const char* item; // rights item number; null: none
} kTools[] = {
    {"btnSave", "保存F2", "001"},  {"btnNew", "新增", "002"},       {"btnEdit", "修改", "003"},
    {"btnCancel", "取消", "004"},  {"btnDelete", "删除", "005"},    {"btnCheck", "审核", "006"},
    {"btnSettle", "结算", "007"},  {"btnReverse", "反结算", "008"}, {"btnLocate", "检索", "009"},
    {"btnFind", "查找", "010"},    {"btnPrint", "打印", "011"},     {"btnPreview", "预览", "012"},
    {"btnRefresh", "刷新", "013"}, {"btnClose", "关闭", nullptr},
};

} // namespace

// The base class is constructed before m_bill exists, so its arguments are taken from the
// parameter. Everything after that uses the copy.
TBalanceBase::TBalanceBase(const TBalanceKind& bill)
    : TSettlementBill(bill.kind.formName, bill.kind.caption, bill.kind.linesTable), m_bill(bill)
{
    // The rights are added to the form's own copy of the kind, so the caller's TBalanceKind stays
    // as it was. doShow later hands this copy to ApplyDocumentRights.
    for (const auto& t : kTools)
        if (t.item != nullptr)
            m_bill.kind.addRights({{t.name, t.item}});
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    qryPro = set("qryPro");
    Route = set("Route");
    StorageList = set("StorageList");
    Party = set(m_bill.partyTable.toLatin1().constData());
    Information = set("Information");
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表加载"));
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表加载"));
    LoadCacheTable(*Party, m_bill.partyTable, m_bill.partyTable + QStringLiteral("内存表加载"));
    LoadCacheTable(*Information, QStringLiteral("Information"), QStringLiteral("Information内存表加载"));
    // The headers store codes only; the names shown are looked up in the cached tables. QDMC
    // follows QDDM and DM1MC follows DM1, so handlers write the code and leave the name alone.
    CDS_main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 50, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 60, Party, QStringLiteral("DM1"),
                             m_bill.partyKey, m_bill.partyName);
    // A line's DM1 is resolved against the warehouses here, while the header's DM1 is resolved
    // against the party table.
    CDS_Delta->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 60, StorageList, QStringLiteral("DM1"),
                              QStringLiteral("StorageID"), QStringLiteral("StorageName"));
    // The change handlers are attached after each open, since loading the list and finding a bill
    // both open CDS_main anew. findField lets a header table without one of these fields, such as
    // JSLX, pass without a handler.
    CDS_main->setAfterOpen([this](kv::DataSet& s) {
        for (const char* field : {"PREAMT", "SHOULDAMT", "ACTUALAMT", "JSLX", "DM1"})
            if (kv::Field f = s.findField(field); f.isValid())
                f.setOnChange([this, field](kv::Field) { fieldChanged(QString::fromLatin1(field)); });
    });
    // Comes last because the layout binds its controls to the data sets and lookup fields set up
    // above.
    buildLayout();
}

TBalanceBase::~TBalanceBase() = default;

void TBalanceBase::buildLayout()
{
    auto* layout = new QHBoxLayout(this);
    buildList({{"Checked", "审核"}, {"JiZhang", "记账"}});
    // Forgetting the last line load has to precede the scroll handler, as in loadList and
    // btnFindClick, so that the lines are fetched for the record that is now current.
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this, [this] {
        m_lineLoad.forget();
        CDS_mainAfterScroll();
    });
    layout->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 3);
    right->addWidget(ToolBar1);
    // The buttons must exist before the connections below, which look them up by name.
    for (const auto& t : kTools)
        ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
    const auto on = [this](const char* name, auto handler) {
        kv::connect(ToolBar1->buttonByName(QString::fromLatin1(name)), &QToolButton::clicked, this, handler);
    };
    on("btnSave", [this] { btnSaveClick(); });
    on("btnNew", [this] { btnNewClick(); });
    on("btnEdit", [this] { btnEditClick(); });
    on("btnCancel", [this] { btnCancelClick(); });
    on("btnDelete", [this] { btnDeleteClick(); });
    on("btnCheck", [this] { btnCheckClick(); });
    on("btnSettle", [this] { settleClick(true); });
    on("btnReverse", [this] { settleClick(false); });
    on("btnFind", [this] { btnFindClick(); });
    on("btnPrint", [this] { printClick(true); });
    on("btnPreview", [this] { printClick(false); });
    on("btnRefresh", [this] { btnRefreshClick(); });
    on("btnClose", [this] { close(); });
    // 检索 has no operation; only its right shows it.
    ToolBar1->buttonByName(QStringLiteral("btnLocate"))->setVisible(false);

    auto* header = new QHBoxLayout;
    right->addLayout(header);
    auto* info = new QGroupBox(QStringLiteral("单据信息"), this);
    auto* infoForm = new QFormLayout(info);
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), info);
    RZ1->bind(CDS_main, QStringLiteral("DJBH"));
    // SetControlState switches data-aware edits between read-only and writable with the edit
    // state; this property exempts a control from that. Without it the bill number would become
    // typable as soon as editing starts.
    RZ1->setProperty("kvAlwaysReadOnly", true);
    RZ1->setReadOnly(true);
    infoForm->addRow(QStringLiteral("单据编号"), RZ1);
    RZ2 = new kv::DBButtonEdit(QStringLiteral("RZ2"), info);
    RZ2->bind(CDS_main, QStringLiteral("DJRQ"));
    RZ2->setProperty("kvAlwaysReadOnly", true);
    RZ2->setReadOnly(true);
    // The text cannot be typed, so the picker is the way to change the date. It opens on the
    // server's date, not on the date already in the bill.
    kv::connect(RZ2, &kv::ButtonEdit::buttonClicked, this, [this] {
        if (!CDS_main->isEditing())
            return;
        TSelectDateCon picker;
        picker.SetDate(ShortDateText(GetServerDate()));
        if (picker.showModal() == kv::mrOk)
            CDS_main->fieldByName(u"DJRQ").setString(picker.GetDate());
    });
    infoForm->addRow(QStringLiteral("单据日期"), RZ2);
    // Stays null for bills whose form name starts with "Stock", so each later use has to test it.
    cbJSLX = nullptr;
    if (!m_bill.kind.formName.startsWith(QLatin1String("Stock"))) {
        cbJSLX = new QComboBox(info);
        cbJSLX->setObjectName(QStringLiteral("cbJSLX"));
        // The item index is the value stored in JSLX, so this order must match the labels in
        // partyLabelOf: choosing the second item stores "1" and labels the party as a shop.
        cbJSLX->addItems({QStringLiteral("代理商"), QStringLiteral("商店"), QStringLiteral("批发商")});
        // The activated signal comes from a choice by the operator, not from setCurrentIndex.
        // fieldChanged and SetControlState can therefore set the index without writing the field
        // back.
        kv::connect(cbJSLX, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            if (CDS_main->isEditing())
                CDS_main->fieldByName(u"JSLX").setString(QString::number(index));
        });
        infoForm->addRow(QStringLiteral("结算对象"), cbJSLX);
    }
    const auto amount = [this, info, infoForm](const char* name, const QString& caption, const char* field) {
        auto* edit = new kv::DBNumberEdit(QString::fromLatin1(name), info);
        edit->bind(CDS_main, QString::fromLatin1(field));
        infoForm->addRow(caption, edit);
        return edit;
    };
    edtPREAMT = amount("edtPREAMT", m_bill.preCaption, "PREAMT");
    edtSHOULDAMT = amount("edtSHOULDAMT", m_bill.shouldCaption, "SHOULDAMT");
    edtACTUALAMT = amount("edtACTUALAMT", m_bill.actualCaption, "ACTUALAMT");
    header->addWidget(info);

    auto* parties = new QGroupBox(QStringLiteral("供需方"), this);
    auto* partyForm = new QFormLayout(parties);
    RZ11 = new kv::DBButtonEdit(QStringLiteral("RZ11"), parties);
    RZ11->bind(CDS_main, QStringLiteral("QDMC"));
    // The event filter swaps the bound field on focus; see eventFilter. RZ12 needs the same.
    RZ11->installEventFilter(this);
    partyForm->addRow(QStringLiteral("渠    道"), RZ11);
    kv::connect(RZ11, &kv::ButtonEdit::buttonClicked, this, [this] {
        if (!CDS_main->isEditing())
            return;
        // The dialog's answer is the current row of its Temp data set. Writing the code into QDDM
        // is enough, as the shown name is a lookup on it.
        TRouteSel picker;
        if (picker.showModal() == kv::mrOk)
            CDS_main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString().trimmed());
    });
    RZ12 = new kv::DBButtonEdit(QStringLiteral("RZ12"), parties);
    RZ12->bind(CDS_main, QStringLiteral("DM1MC"));
    RZ12->installEventFilter(this);
    lblParty = new QLabel(m_bill.partyLabel, parties);
    lblParty->setObjectName(QStringLiteral("lblParty"));
    partyForm->addRow(lblParty, RZ12);
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] {
        if (CDS_main->isEditing())
            partyButtonClick();
    });
    header->addWidget(parties);

    auto* extra = new QGroupBox(QStringLiteral("附加信息"), this);
    auto* extraForm = new QFormLayout(extra);
    for (const auto& [name, label, field] :
         {std::tuple{"RZ21", "制单人", "ZDR"}, std::tuple{"RZ22", "记账人", "JiZhangR"},
          std::tuple{"RZ23", "终止人", "Stoper"}, std::tuple{"RZ24", "终止日期", "StopTime"},
          std::tuple{"RZ25", "制单日期", "ZDRQ"}, std::tuple{"RZ26", "记账日期", "JiZhangRQ"}}) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), extra);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        extraForm->addRow(QString::fromUtf8(label), edit);
    }
    header->addWidget(extra);

    auto* strip = new QHBoxLayout;
    right->addLayout(strip);
    const auto lineButton = [this, strip](const char* name, const char* caption) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(caption));
        strip->addWidget(b);
        return b;
    };
    btnSel = lineButton("btnSel", "选择单据明细");
    btnDelOne = lineButton("btnDelOne", "删除单条明细");
    btnDelAll = lineButton("btnDelAll", "删除所有明细");
    strip->addStretch(1);
    kv::connect(btnSel, &QToolButton::clicked, this, &TBalanceBase::btnSelClick);
    kv::connect(btnDelOne, &QToolButton::clicked, this, &TBalanceBase::deleteOneLine);
    kv::connect(btnDelAll, &QToolButton::clicked, this, &TBalanceBase::deleteAllLinesClick);

    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), this);
    DBGridEh2->setFooterRowCount(1);
    const struct {
        const char* field;
        const char* title;
        bool sum;
    } columns[] = {{"YWDH", "业务单号", false},     {"DJMC", "单据名称", false},    {"DJRQ", "单据日期", false},
                   {"JE", "单据金额", true},        {"HAVEJE", "已结算金额", true}, {"NHAVEJE", "待结算金额", true},
                   {"EXEJE", "本单结算金额", true}, {"Remark", "备注", false},      {"DM1MC", "厂商名称", false}};
    for (const auto& c : columns) {
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.title = QString::fromUtf8(c.title);
        column.width = 100;
        // EXEJE, the amount settled by this bill, is the one column the operator may type in. The
        // others are copied from the source document by btnSelClick.
        column.readOnly = column.fieldName != QLatin1String("EXEJE");
        // The name column is part of the grid but starts out hidden.
        column.visible = column.fieldName != QLatin1String("DM1MC");
        if (c.sum)
            column.footers = {kv::GridFooter{kv::FooterKind::Sum, {}, QStringLiteral("0.00"), {}}};
        DBGridEh2->addColumn(column);
    }
    DBGridEh2->setDataSet(CDS_Delta);
    DBGridEh2->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The context menu entries call the same slots as the line buttons, so both ways follow the
    // same edit-state tests.
    for (const auto& [name, caption, slot] : {std::tuple{"N1", "删除单条明细", &TBalanceBase::deleteOneLine},
                                              std::tuple{"N2", "删除所有明细", &TBalanceBase::deleteAllLinesClick}}) {
        auto* action = new QAction(QString::fromUtf8(caption), DBGridEh2);
        action->setObjectName(QString::fromLatin1(name));
        DBGridEh2->addAction(action);
        kv::connect(action, &QAction::triggered, this, slot);
    }
    right->addWidget(DBGridEh2, 2);
}

// On focus-in RZ11 is bound to QDDM and RZ12 to DM1; on focus-out they go back to the names QDMC
// and DM1MC. The event is still passed to the base class, so normal focus handling goes on.
bool TBalanceBase::eventFilter(QObject* watched, QEvent* event)
{
    // The channel and party fields show their codes while focused, so codes can be typed.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == RZ11)
            RZ11->bind(CDS_main, in ? QStringLiteral("QDDM") : QStringLiteral("QDMC"));
        else if (watched == RZ12)
            RZ12->bind(CDS_main, in ? QStringLiteral("DM1") : QStringLiteral("DM1MC"));
    }
    return kv::Form::eventFilter(watched, event);
}

QString TBalanceBase::partyCaption() const { return lblParty->text(); }

// Runs the body unless another body is still running, which can happen when a message box or
// dialog inside it lets further clicks through. A nested call is dropped silently, so a body must
// not rely on a method that itself uses busyRun. A return inside the body leaves just the body.
template <typename Body>
void TBalanceBase::busyRun(Body body)
{
    // A second press while a call of the first runs does nothing.
    if (m_busy)
        return;
    m_busy = true;
    // The guard clears the flag on a normal end, on an early return and on an exception; otherwise
    // one failed save would block the buttons for good.
    const auto done = qScopeGuard([this] { m_busy = false; });
    body();
}

// The amount rules; a rule's own writes do not run the rules again.
void TBalanceBase::fieldChanged(const QString& field)
{
    // Changes outside an edit, such as those from loading, do not trigger the rules. Without the
    // m_inRule test, writing ACTUALAMT would in turn recompute PREAMT.
    if (m_inRule || !CDS_main->isEditing())
        return;
    m_inRule = true;
    const auto done = qScopeGuard([this] { m_inRule = false; });
    const auto value = [this](const char* name) { return CDS_main->fieldByName(name).asFloat(); };
    // The rules keep ACTUALAMT = SHOULDAMT + PREAMT. With 100 due and 20 prepaid the actual amount
    // becomes 120; typing 150 as the actual amount then leaves the 100 alone and sets the
    // prepayment to 50.
    if (field == QLatin1String("PREAMT") || field == QLatin1String("SHOULDAMT")) {
        CDS_main->fieldByName(u"ACTUALAMT").setFloat(value("SHOULDAMT") + value("PREAMT"));
    } else if (field == QLatin1String("ACTUALAMT")) {
        CDS_main->fieldByName(u"PREAMT").setFloat(value("ACTUALAMT") - value("SHOULDAMT"));
    } else if (field == QLatin1String("JSLX")) {
        // Text that is no number converts to 0, so a blank JSLX is treated as an agent.
        const int kind = qBound(0, CDS_main->fieldByName(u"JSLX").asString().trimmed().toInt(), 2);
        lblParty->setText(partyLabelOf(kind));
        if (cbJSLX != nullptr)
            cbJSLX->setCurrentIndex(kind);
    } else if (field == QLatin1String("DM1")) {
        // The lines were picked from the documents of the previous party, so they are dropped as
        // soon as the party code changes.
        deleteAllLines();
    }
}

void TBalanceBase::SetToolbarState()
{
    // A closed header set is reported to the operator instead of being tested against the toolbar
    // table. Callers that may meet a closed set, such as btnRefreshClick, check first to avoid
    // this message.
    if (!CDS_main->isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    kv::ApplyToolbarTable(m_bill.kind.toolbar, *CDS_main, *ToolBar1);
}

void TBalanceBase::SetControlState()
{
    const bool editing = CDS_main->isEditing();
    for (QWidget* w : findChildren<QWidget*>())
        if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
            kv::setDataAwareReadOnly(w, !editing);
    // The list is locked during an edit, so the operator cannot move to another bill with the
    // current one half changed.
    DBGridEh1->setEnabled(!editing);
    // These controls change the bill through buttons, which a read-only edit alone would not stop,
    // so they are disabled as a whole.
    for (QWidget* w : std::initializer_list<QWidget*>{RZ2, RZ11, RZ12, btnSel, btnDelOne, btnDelAll})
        w->setEnabled(editing);
    if (cbJSLX != nullptr)
        cbJSLX->setEnabled(editing);
    for (QAction* action : DBGridEh2->actions())
        action->setEnabled(editing);
    DBGridEh2->setReadOnly(!editing);
    // The kind and the party label show the current bill's kind.
    if (cbJSLX != nullptr && CDS_main->isActive() && !CDS_main->isEmpty()) {
        // Reads the field and sets the display without writing to CDS_main, so no amount rule or
        // line deletion is triggered by moving between bills.
        const int kind = qBound(0, CDS_main->fieldByName(u"JSLX").asString().trimmed().toInt(), 2);
        cbJSLX->setCurrentIndex(kind);
        lblParty->setText(partyLabelOf(kind));
    }
}

void TBalanceBase::refreshControls()
{
    SetToolbarState();
    SetControlState();
}

void TBalanceBase::doShow()
{
    kv::ApplyDocumentRights(*this, m_bill.kind);
    // Runs after the rights have been applied, so that an administrator gets the button shown
    // whatever the rights decided.
    if (kv::MainWindow* main = kv::mainWindow(); main != nullptr && main->IsAdministrator)
        ToolBar1->buttonByName(QStringLiteral("btnLocate"))->setVisible(true);
    loadList();
}

// The bills dated from BillCount days back on (today on when it is 0).
void TBalanceBase::loadList()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    const QString condition = settlement::billCountCondition(*Information);
    // The old lines are closed and forgotten before the headers are replaced, so lines of a bill
    // from the previous list do not remain under the new one.
    CDS_Delta->close();
    m_lineLoad.forget();
    const bool loaded = GetBasalADOData(*CDS_main, m_bill.kind.headerTable, QStringLiteral("DJBH"), condition, 0);
    ShowWaitMessage(QString());
    if (!loaded) {
        errorBox(ConnectionError);
        // The operator has already seen the message; the exception just stops the caller from
        // going on with a list that was not loaded.
        throw kv::EAbort();
    }
    CDS_mainAfterScroll();
    refreshControls();
}

// linesSql has to end right where the bill number belongs, since the quoted number is simply
// appended to it.
void TBalanceBase::loadBillLines(const QString& bill) { loadLines(m_bill.linesSql + quotedSql(bill), bill); }

void TBalanceBase::btnNewClick()
{
    busyRun([this] {
        // The callback fills the defaults of the fresh record from the date it is handed. newBill
        // runs last, so a derived bill can overwrite any of them.
        appendBill(m_bill.kind.numberPrefix, QStringLiteral("请稍等"), [this](const QString& today) {
            CDS_main->fieldByName(u"QDDM").setString(ChannelCode);
            CDS_main->fieldByName(u"StartRQ").setString(today);
            CDS_main->fieldByName(u"EndRQ").setString(today);
            CDS_main->fieldByName(u"JiZhang").setString(QStringLiteral("0"));
            newBill();
        });
    });
}

void TBalanceBase::btnSelClick()
{
    if (!CDS_main->isEditing())
        return;
    const QString party = CDS_main->fieldByName(u"DM1").asString().trimmed();
    // The party code "999" is refused just like an empty one, because the picker needs one
    // definite party whose documents it can list.
    if (party.isEmpty() || party == QLatin1String("999")) {
        // Without a text of its own the message is built from the label with its padding removed:
        // "商    店" gives "请选择商店！".
        errorBox(m_bill.pickWithoutParty.isEmpty()
                     ? QStringLiteral("请选择") + partyCaption().remove(QLatin1Char(' ')) + QStringLiteral("！")
                     : m_bill.pickWithoutParty);
        return;
    }
    TfrmSelDetail picker(this);
    picker.SourceView = QLatin1Char(' ') + sourceView() + QLatin1Char(' ');
    picker.PartyCode = party;
    picker.setParty(partyCaption() + QStringLiteral("："), CDS_main->fieldByName(u"DM1MC").asString());
    if (picker.showModal() != kv::mrOk)
        return;
    kv::DataSet& rows = *picker.cds;
    // Goes through the whole picker result and takes the ticked rows; the rest is skipped.
    for (rows.first(); !rows.eof(); rows.next()) {
        if (rows.fieldByName(u"sel").asInteger() != 1)
            continue;
        const QString document = rows.fieldByName(u"DJBH").asString().trimmed();
        // Keeps one line per source document. A document already among the lines is passed over,
        // also when its number differs only in case, so picking twice neither doubles it nor
        // resets an amount typed earlier.
        if (CDS_Delta->locate(QStringLiteral("YWDH"), document, kv::LocateOptions{kv::LocateOption::CaseInsensitive}))
            continue;
        CDS_Delta->append();
        CDS_Delta->fieldByName(u"DJBH").setString(number());
        CDS_Delta->fieldByName(u"YWDH").setString(document);
        for (const char* field : {"DJMC", "DJRQ", "Remark"})
            CDS_Delta->fieldByName(field).setValue(rows.fieldByName(field).value());
        // The names change on the way: PAYJE becomes HAVEJE (already settled) and WEXEJE becomes
        // NHAVEJE (still open). EXEJE is left for the operator to fill, and save asks about lines
        // where it is still zero.
        CDS_Delta->fieldByName(u"DM1").setString(rows.fieldByName(u"dm1").asString());
        CDS_Delta->fieldByName(u"JE").setFloat(rows.fieldByName(u"je").asFloat());
        CDS_Delta->fieldByName(u"HAVEJE").setFloat(rows.fieldByName(u"PAYJE").asFloat());
        CDS_Delta->fieldByName(u"NHAVEJE").setFloat(rows.fieldByName(u"WEXEJE").asFloat());
        CDS_Delta->post();
    }
}

void TBalanceBase::deleteOneLine()
{
    if (CDS_main->isEditing() && hasLines())
        CDS_Delta->deleteRecord();
}

void TBalanceBase::deleteAllLinesClick()
{
    // The edit test sits here and not in deleteAllLines, which fieldChanged calls directly after
    // making the same test itself.
    if (CDS_main->isEditing())
        deleteAllLines();
}

void TBalanceBase::btnSaveClick()
{
    busyRun([this] {
        // With no edit under way and no unsaved change in header or lines there is nothing to
        // save, and the checks are skipped.
        if (!CDS_main->isEditing() && !CDS_main->pendingChanges() && !CDS_Delta->pendingChanges())
            return;
        // Ends an edit still open on a line, so that the amount typed last takes part in the
        // checks and the sum.
        if (CDS_Delta->isActive())
            CDS_Delta->checkBrowseMode();
        if (CDS_main->fieldByName(u"QDDM").asString().trimmed().isEmpty()) {
            hint(QStringLiteral("渠道不允许为空，请选择渠道！"));
            return;
        }
        if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
            hint(m_bill.partyMissing);
            return;
        }
        bool mixed = false;
        bool zero = false;
        if (hasLines()) {
            for (CDS_Delta->first(); !CDS_Delta->eof(); CDS_Delta->next()) {
                const qint64 taken = cents(CDS_Delta->fieldByName(u"EXEJE").asFloat());
                const qint64 open = cents(CDS_Delta->fieldByName(u"NHAVEJE").asFloat());
                // Absolute values let negative documents follow the same limit: -30 against an
                // open -50 passes, -60 is refused. The early return leaves the cursor on the
                // offending line.
                if (std::llabs(taken) > std::llabs(open)) {
                    kv::messageDlg(QStringLiteral("当前明细的结算金额不允许超过待结算金额！"),
                                   kv::MessageKind::Warning);
                    return;
                }
                // A taken 30 against an open -50 passes the limit above but has the wrong sign.
                // This is collected over the lines and asked once, not once per line. A zero
                // amount counts as unsettled, not as mixed.
                mixed = mixed || (taken > 0 && open < 0) || (taken < 0 && open > 0);
                zero = zero || taken == 0;
            }
        }
        if (mixed
            && kv::messageDlg(QStringLiteral("发现明细待结算金额和本单结算金额符号不一致，确定进行结算？"),
                              kv::MessageKind::Warning, kv::MessageButtons::YesNo, kv::mrNo)
                   != kv::mrYes)
            return;
        if (zero) {
            if (kv::messageDlg(QStringLiteral("明细存在未结算单据，需要删除未结算明细记录后方可保存！\n"
                                              "是否需要程序自动删除未结算明细记录？"),
                               kv::MessageKind::Warning, kv::MessageButtons::YesNo)
                != kv::mrYes)
                return;
            // Walks from the last line to the first and starts again from the last after each
            // deletion, so it does not depend on where the cursor lands. With amounts 50, 0, 20 it
            // passes 20, deletes the 0, passes 20 again and stops at 50. Once record 0 has been
            // handled the walk is over, because the lines behind it were already found to be
            // non-zero.
            for (CDS_Delta->last(); !CDS_Delta->isEmpty() && !CDS_Delta->bof();) {
                if (cents(CDS_Delta->fieldByName(u"EXEJE").asFloat()) == 0) {
                    const bool first = CDS_Delta->recNo() == 0;
                    CDS_Delta->deleteRecord();
                    if (first)
                        break;
                    CDS_Delta->last();
                    continue;
                }
                if (CDS_Delta->recNo() == 0)
                    break;
                CDS_Delta->prior();
            }
        }
        // Summed after the zero lines are gone. Without lines the sum is 0, so SHOULDAMT must be 0
        // too.
        const qint64 sum = hasLines() ? cents(CDS_Delta->sum(u"EXEJE")) : 0;
        const qint64 should = cents(CDS_main->fieldByName(u"SHOULDAMT").asFloat());
        if (should != sum) {
            errorBox(m_bill.sumMismatch);
            return;
        }
        // A bill without lines can still be saved as a pure prepayment: SHOULDAMT 0 with PREAMT
        // 500 passes, while 0 and 0 is refused.
        if (should == 0 && cents(CDS_main->fieldByName(u"PREAMT").asFloat()) == 0) {
            errorBox(m_bill.bothZero);
            return;
        }
        // A new bill may already have been posted locally and yet not be saved, so the row status
        // is tested besides the state. In that case it is put back into edit, as the flags below
        // could not be written otherwise.
        if (CDS_main->state() == kv::DataSetState::Insert || CDS_main->rowStatus() == kv::RowStatus::Inserted) {
            if (!CDS_main->isEditing())
                CDS_main->edit();
            for (const char* flag : {"Checked", "JiZhang", "Stop", "Payment"})
                CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        }
        saveHeaderThenLines();
        refreshControls();
    });
}

bool TBalanceBase::refusedAsChecked(const QString& table) { return settlement::refusedAsChecked(number(), table); }

void TBalanceBase::btnEditClick()
{
    // The order matters: refusedAsChecked asks about the current bill's number, so there must be a
    // current bill first.
    if (!CDS_main->isActive() || CDS_main->isEmpty() || refusedAsChecked(m_bill.editStateTable))
        return;
    CDS_main->edit();
    refreshControls();
}

void TBalanceBase::btnCancelClick()
{
    // The list is reloaded only if cancelChanges reports that the edit was really given up.
    if (cancelChanges(m_bill.kind.numberPrefix))
        btnRefreshClick();
}

void TBalanceBase::btnDeleteClick() { deleteCurrent(m_bill.deleteStateTable, m_bill.deleteStatement); }

void TBalanceBase::btnCheckClick() { checkCurrent(m_bill.checkStateTable); }

void TBalanceBase::settleClick(bool posting)
{
    busyRun([this, posting] {
        if (!CDS_main->isActive() || CDS_main->isEmpty())
            return;
        // Both directions need a checked bill; just the wording of the refusal differs.
        if (CDS_main->fieldByName(u"Checked").asString().trimmed() != QLatin1String("1")) {
            errorBox(posting ? QStringLiteral("请先审核单据，之后进行结算操作！")
                             : QStringLiteral("单据未审核，请刷新后重试！"));
            return;
        }
        // For bill A1, table T and user U a settlement sends the arguments 'A1','T',1,'U','0'; a
        // reversal sends 0 in place of the 1.
        const QString sql = QStringLiteral("Exec  ST_BILLJIESUAN  ") + quotedSql(number()) + QLatin1Char(',')
                            + quotedSql(m_bill.procedureTable)
                            + (posting ? QStringLiteral(",1,") : QStringLiteral(",0,")) + quotedSql(UserName)
                            + QStringLiteral(",'0'");
        qryPro->close();
        ShowWaitMessage(QStringLiteral("请稍等"));
        try {
            OpenServerQuery(sql, QString(), *qryPro);
        } catch (...) {
            // Takes the wait message down before the error travels on, so it does not stay on the
            // screen.
            ShowWaitMessage(QString());
            throw;
        }
        ShowWaitMessage(QString());
        // A closed or empty result becomes an empty answer, which is reported below as a failed
        // call. The codes 1 to 4 are refusals, and any other non-blank value counts as success.
        const QString answer =
            qryPro->isActive() && !qryPro->isEmpty() ? qryPro->fieldByName(u"Rvalue").asString().trimmed() : QString();
        const auto refused = [](const QString& text) {
            kv::messageBox(text, QStringLiteral("提示"), kv::MessageButtons::Ok, kv::MessageKind::Error);
        };
        if (answer.isEmpty())
            refused(QStringLiteral("操作执行失败，原因可能是数据连接失败，请刷新后重试！"));
        else if (answer == QLatin1String("1"))
            refused(QStringLiteral("单据不存在或者未审核，请刷新后重试！"));
        else if (answer == QLatin1String("2"))
            refused(posting ? QStringLiteral("此单据已结算，亲刷新后重试！") : m_bill.reverseUnsettled);
        else if (answer == QLatin1String("3"))
            refused(QStringLiteral("本单结算金额大于待结算金额，请刷新后重试！"));
        else if (answer == QLatin1String("4"))
            refused(QStringLiteral("更新数据错误，请刷新后重试！"));
        else {
            // Refreshing before the message means the bill already shows its new state when the
            // operator reads of the success.
            btnRefreshClick();
            kv::messageBox(QStringLiteral("恭喜，操作成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                           kv::MessageKind::Information);
        }
    });
}

void TBalanceBase::btnFindClick()
{
    const QString chosen = findBill();
    // The dialog may be opened during an edit, but its choice is then ignored, because opening
    // another bill would replace the record being edited.
    if (CDS_main->isEditing())
        return;
    // A chosen number replaces the whole list with that one bill. A blank choice leaves the list
    // as it is.
    if (!chosen.trimmed().isEmpty()) {
        CDS_Delta->close();
        m_lineLoad.forget();
        OpenServerQuery(QStringLiteral("select * from ") + m_bill.kind.headerTable + QStringLiteral(" where djbh=")
                            + quotedSql(chosen.trimmed()),
                        QString(), *CDS_main);
        CDS_mainAfterScroll();
    }
    refreshControls();
}

void TBalanceBase::btnRefreshClick()
{
    refreshKeeping(ToolBar1->buttonByName(QStringLiteral("btnRefresh")));
    if (CDS_main->isActive())
        refreshControls();
}

// The lines saved as a record-set file beside the program, read back as the print data with the
// header's fields and each line's warehouse name.
void TBalanceBase::printClick(bool toPrinter)
{
    if (!CDS_main->isActive() || CDS_main->isEmpty() || !CDS_Delta->isActive())
        return;
    // The name is fixed for the kind of bill, so each print overwrites the file of the one before.
    const QString scratch = kv::programFile(m_bill.printFile);
    {
        // The inner block closes this file, and so flushes it, before the same path is opened
        // again for reading.
        QFile file(scratch);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw kv::Exception(QStringLiteral("cannot write %1").arg(scratch));
        file.write(kv::encodeRecordSet(*CDS_Delta->recordSet()));
    }
    QFile file(scratch);
    if (!file.open(QIODevice::ReadOnly))
        throw kv::Exception(QStringLiteral("cannot read %1").arg(scratch));
    // The printout works on its own copy of the lines, so the report can step through the records
    // without moving the cursor of the lines grid.
    kv::DataSet print(QStringLiteral("Print"), this);
    // Each line carries its bill's DJBH, and looking that up in CDS_main repeats the header values
    // on every printed line. The date is named DJRQ1 because the lines have a DJRQ of their own,
    // the date of the source document.
    for (const auto& [name, field] :
         {std::pair{"DJRQ1", "DJRQ"}, std::pair{"PREAMT", "PREAMT"}, std::pair{"SHOULDAMT", "SHOULDAMT"},
          std::pair{"ACTUALAMT", "ACTUALAMT"}, std::pair{"CustomerID", "DM1"}, std::pair{"CustomerName", "DM1MC"},
          std::pair{"QDDM", "QDDM"}, std::pair{"QDMC", "QDMC"}, std::pair{"ZDR", "ZDR"}, std::pair{"ZDRQ", "ZDRQ"}})
        print.addLookupField(QString::fromLatin1(name), kv::FieldType::String, 60, CDS_main, QStringLiteral("DJBH"),
                             QStringLiteral("DJBH"), QString::fromLatin1(field));
    if (m_bill.linesNamedByParty)
        print.addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 60, Party, QStringLiteral("DM1"),
                             m_bill.partyKey, m_bill.partyName);
    else
        print.addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 60, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("StorageID"), QStringLiteral("StorageName"));
    // Opened after the lookup fields have been added, so they belong to the set the report reads.
    print.open(kv::decodeRecordSet(file.readAll(), scratch));
    kv::report::Report report;
    report.loadTemplate(kv::programFile(QStringLiteral("report/") + m_bill.printTitle + QStringLiteral(".rtm")));
    // The report gets a pointer to the local set. As print is declared before report, it is
    // destroyed after it and outlives its user.
    report.setDataSet(&print);
    if (toPrinter)
        report.print();
    else
        report.preview();
}

/*
 * Runs a maximised window of promotion bills, with the list on the left and the current bill on
 * the right, shaped by a TFABillKind. CDS_main holds the headers, and moving through it in browse
 * state loads the bill's lines into CDS_delta. Handlers change or query these sets and then call
 * refreshControls, which derives the buttons, field locks and line tools from the state of
 * CDS_main. Before an edit, a deletion or a state change the server is asked for the bill's flags,
 * since the loaded row may be out of date. m_busy keeps new, save and state actions from starting
 * inside one another.
 */
#include "FAListBaseUnit.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "PromotionMessages_p.h"

namespace {

// The toolbar table and the rights map of a promotion bill, from its state actions.
void completeKind(TFABillKind& bill)
{
    using kv::isSet;
    using kv::notSet;
    using kv::ToolbarState;
    // k refers to the kind inside the window's own copy of the bill description, so the rights and
    // the toolbar table added here are what ApplyRights and SetToolbarState use later.
    kv::DocumentKind& k = bill.kind;
    // The keys are the object names given to the buttons in buildLayout; renaming a button there
    // means renaming it here and in the toolbar table.
    k.addRights({{"btnSave", "001"},
                 {"btnNew", "002"},
                 {"btnEdit", "003"},
                 {"btnCancel", "004"},
                 {"btnDelete", "005"},
                 {"btnCheck", "006"},
                 {"btnSecond", "007"},
                 {"btnStop", "008"},
                 {"btnLocate", "009"},
                 {"btnFind", "010"},
                 {"btnPrint", "011"},
                 {"btnPreview", "012"}});
    // value(1) yields a default action when the kind has fewer than two states, where at(1) would
    // be out of range.
    const QString second = bill.states.value(1).flag;
    // Each entry names buttons, the state of the window they need and, for some, flags of the
    // current bill. New is tied to browsing and not to a document, so that a first bill can be
    // started from an empty list.
    k.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("btnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnRefresh"), QStringLiteral("btnClose")}, ToolbarState::Browsing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete"), QStringLiteral("btnLocate"),
          QStringLiteral("btnFind"), QStringLiteral("btnPrint"), QStringLiteral("btnPreview")},
         ToolbarState::Document},
        {{QStringLiteral("btnCheck")}, ToolbarState::Document, {notSet("Checked")}},
        // 复审 after the check; 发出 after the check, once.
        {{QStringLiteral("btnSecond")}, ToolbarState::Document, {kv::FlagTest{second, false, false}, isSet("Checked")}},
        {{QStringLiteral("btnStop")}, ToolbarState::Document, {notSet("Checked")}},
    };
}

} // namespace

TListBaseFrm::TListBaseFrm(const TFABillKind& bill) : m_bill(bill)
{
    // Has to come first: the name, the caption and the layout below read m_bill, and the toolbar
    // table must be complete before any refresh.
    completeKind(m_bill);
    setObjectName(m_bill.kind.formName);
    setCaption(m_bill.kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    CDS_delta = new kv::DataSet(QStringLiteral("CDS_delta"), this);
    FA_Expression = new kv::DataSet(QStringLiteral("FA_Expression"), this);
    LoadCacheTable(*FA_Expression, QStringLiteral("FA_Expression"), QStringLiteral("FA_Expression内存表加载"));
    if (kv::MainWindow* main = kv::mainWindow())
        UserName = main->UserName.trimmed();
    // Moves through the header set arrive here whether the user or the code caused them;
    // CDS_mainAfterScroll sorts out those that should not load lines.
    CDS_main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_mainAfterScroll(); }); });
    buildLayout();
}

TListBaseFrm::~TListBaseFrm() = default;

void TListBaseFrm::buildLayout()
{
    auto* layout = new QHBoxLayout(this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    // The kind's flag columns come before number and date, each shown as a check box on the column
    // just added.
    for (const auto& [field, title] : m_bill.listFlags)
        DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(field, title, 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("日期"), 90);
    DBGridEh1->setDataSet(CDS_main);
    layout->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 3);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    right->addWidget(ToolBar1);
    // Pairs each button member with its object name and caption. The loop below creates the
    // buttons in this order and stores them through the pointers, so the order here is the order
    // on the toolbar.
    const struct {
        QToolButton** button;
        const char* name;
        QString caption;
    } tools[] = {
        {&btnSave, "btnSave", QStringLiteral("保存F2")},      {&btnNew, "btnNew", QStringLiteral("新增")},
        {&btnEdit, "btnEdit", QStringLiteral("修改")},        {&btnCancel, "btnCancel", QStringLiteral("取消")},
        {&btnDelete, "btnDelete", QStringLiteral("删除")},    {&btnCheck, "btnCheck", QStringLiteral("审核")},
        {&btnSecond, "btnSecond", m_bill.secondStateCaption}, {&btnStop, "btnStop", QStringLiteral("终止")},
        {&btnLocate, "btnLocate", QStringLiteral("检索")},    {&btnFind, "btnFind", QStringLiteral("查找")},
        {&btnPrint, "btnPrint", QStringLiteral("打印")},      {&btnPreview, "btnPreview", QStringLiteral("预览")},
        {&btnRefresh, "btnRefresh", QStringLiteral("刷新")},  {&btnClose, "btnClose", QStringLiteral("关闭")},
    };
    for (const auto& t : tools)
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), t.caption);
    kv::connect(btnSave, &QToolButton::clicked, this, &TListBaseFrm::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TListBaseFrm::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TListBaseFrm::btnEditClick);
    kv::connect(btnCancel, &QToolButton::clicked, this, &TListBaseFrm::btnCancelClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TListBaseFrm::btnDeleteClick);
    // The buttons are found by the name in the action, so this must follow the loop that creates
    // them. The index is captured and the action looked up at the click, so the lambda holds no
    // reference to a loop variable.
    for (int i = 0; i < m_bill.states.size(); ++i) {
        QToolButton* button = ToolBar1->buttonByName(m_bill.states.at(i).button);
        kv::connect(button, &QToolButton::clicked, this, [this, i] { stateClick(m_bill.states.at(i)); });
    }
    kv::connect(btnRefresh, &QToolButton::clicked, this, &TListBaseFrm::btnRefreshClick);
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });

    // headerGroup adds its boxes to this row, so the row has to exist before the first call.
    m_headerRow = new QHBoxLayout;
    right->addLayout(m_headerRow);
    QFormLayout* info = headerGroup("单据信息");
    for (const auto& [name, label, field] :
         {std::tuple{"RZ1", "单据编号", "DJBH"}, std::tuple{"RZ2", "单据日期", "DJRQ"}}) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), this);
        edit->bind(CDS_main, QString::fromLatin1(field));
        // SetLock skips fields with this property. Without it the bill number and date would
        // become editable as soon as the bill is edited.
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        info->addRow(QString::fromUtf8(label), edit);
    }
    m_extra = headerGroup("附加信息");

    m_lineButtons = new QHBoxLayout;
    right->addLayout(m_lineButtons);
    RzMenuButton1 = new QToolButton(this);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("单据导出"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(RzMenuButton1);
    QAction* standard = menu->addAction(QStringLiteral("标准格式"));
    standard->setObjectName(QStringLiteral("N1"));
    RzMenuButton1->setMenu(menu);
    kv::connect(standard, &QAction::triggered, this, [this] { exportStandard(); });
    m_lineButtons->addWidget(RzMenuButton1);

    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setReadOnly(true);
    cxGrid1->setRowIndicator(true, 30);
    cxGrid1->setFooterRowCount(1);
    cxGrid1->setDataSet(CDS_delta);
    right->addWidget(cxGrid1, 2);
    m_bottom = new QVBoxLayout;
    right->addLayout(m_bottom, 1);
    buildSearchPanel(layout);
}

void TListBaseFrm::buildSearchPanel(QHBoxLayout* layout)
{
    dxDockPanel1 = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("检索面板"), this);
    dxDockPanel1->setDockSide(Qt::BottomDockWidgetArea);
    QWidget* panel = dxDockPanel1->content();
    auto* form = new QFormLayout(panel);
    RzEdit1 = new QLineEdit(panel);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    form->addRow(QStringLiteral("单据编号"), RzEdit1);
    const auto dateEdit = [panel, form](const char* name, const char* label) {
        auto* edit = new kv::ButtonEdit(panel);
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    cxDateFrom = dateEdit("cxDateFrom", "日期起");
    cxDateTo = dateEdit("cxDateTo", "日期止");
    // The index carries the meaning: 0 is the unset state, 1 the set one and 2 no restriction,
    // which is the start value. searchSql and btnSearchExitClick rely on these positions.
    const auto states = [panel, form](const char* name, const char* label, const char* no, const char* yes) {
        auto* box = new QComboBox(panel);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems({QString::fromUtf8(no), QString::fromUtf8(yes), QStringLiteral("全部")});
        box->setCurrentIndex(2);
        form->addRow(QString::fromUtf8(label), box);
        return box;
    };
    cbChecked = states("cbChecked", "审     核", "未审核", "审核");
    // cbSend and edtOutlet stay null for kinds that do not search by them, so code that uses them
    // has to test for null.
    cbSend = m_bill.searchBySend ? states("cbSend", "发     出", "未发出", "发出") : nullptr;
    edtOutlet = nullptr;
    if (m_bill.searchByOutlet) {
        edtOutlet = new QLineEdit(panel);
        edtOutlet->setObjectName(QStringLiteral("edtOutlet"));
        form->addRow(QStringLiteral("网点代码"), edtOutlet);
    }
    btnSearch = new QToolButton(panel);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(QStringLiteral("查找"));
    btnSearchExit = new QToolButton(panel);
    btnSearchExit->setObjectName(QStringLiteral("btnSearchExit"));
    btnSearchExit->setText(QStringLiteral("退出"));
    form->addRow(btnSearch, btnSearchExit);
    dxDockPanel1->setAutoHide(true);
    layout->addWidget(dxDockPanel1);
    kv::connect(btnSearch, &QToolButton::clicked, this, &TListBaseFrm::btnSearchClick);
    kv::connect(btnSearchExit, &QToolButton::clicked, this, &TListBaseFrm::btnSearchExitClick);
    // The date pickers and the Enter key below are set up only for kinds that ask for them; for
    // the others the dates are typed and the search is started with the button.
    if (!m_bill.searchByKeys)
        return;
    for (kv::ButtonEdit* edit : {cxDateFrom, cxDateTo})
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [edit] {
            TSelectDateCon picker;
            // The picker opens on today, not on the date already in the field, and a cancelled
            // picker leaves the field unchanged.
            picker.SetDate(ShortDateText(QDate::currentDate()));
            if (picker.showModal() == kv::mrOk)
                edit->setText(picker.GetDate());
        });
    m_searchFields = {RzEdit1, cxDateFrom, cxDateTo, cbChecked};
    if (cbSend)
        m_searchFields << cbSend;
    // Routes the fields' key presses through eventFilter; cbSend is in the list only where the
    // kind has it.
    for (QObject* field : m_searchFields)
        field->installEventFilter(this);
}

// Lets Return or Enter in a search field start the search, while all other events go on to the
// base class.
bool TListBaseFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_searchFields.contains(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (btnSearch->isEnabled())
                kv::guard([this] { btnSearchClick(); });
            // The key is consumed even when the search button is disabled, so that it does not go
            // on to the field or the window.
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

// Adds a titled box to the header row and returns its form layout for the caller to fill. The box
// belongs to the window and the layout to the box, so the caller frees neither.
QFormLayout* TListBaseFrm::headerGroup(const char* title)
{
    auto* box = new QGroupBox(QString::fromUtf8(title), this);
    m_headerRow->addWidget(box);
    return new QFormLayout(box);
}

// The result follows the cursor of CDS_main: after a move, a deletion or a cancelled insert it is
// the number of a different row.
QString TListBaseFrm::number() const { return CDS_main->fieldByName(u"DJBH").asString().trimmed(); }

template <typename Body>
void TListBaseFrm::busyRun(Body body)
{
    // A second press while a call of the first runs does nothing.
    if (m_busy)
        return;
    m_busy = true;
    // Clears the flag however the body ends, by an early return or an exception as well. If it
    // stayed set, the new, save and state buttons would do nothing from then on.
    const auto done = qScopeGuard([this] { m_busy = false; });
    body();
}

void TListBaseFrm::ApplyRights() { kv::ApplyDocumentRights(*this, m_bill.kind); }

void TListBaseFrm::SetToolbarState()
{
    // The table is evaluated against the current header row, so an open set is needed. After a
    // failed load the buttons keep the state they had.
    if (!CDS_main->isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    kv::ApplyToolbarTable(m_bill.kind.toolbar, *CDS_main, *ToolBar1);
}

// Opens the data-bound fields only while the header is being edited. findChildren searches all
// levels, so fields added later to the header groups are covered too.
void TListBaseFrm::SetLock()
{
    const bool editing = CDS_main->isEditing();
    // With the list disabled, the user cannot move to another bill in the middle of an edit.
    DBGridEh1->setEnabled(!editing);
    for (QWidget* w : findChildren<QWidget*>())
        if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
            kv::setDataAwareReadOnly(w, !editing);
}

void TListBaseFrm::SetDetailButtons()
{
    // Takes its answer from the save button, so the toolbar has to be up to date before this runs.
    const bool on = btnSave->isEnabled();
    for (int i = 0; i < m_lineButtons->count(); ++i)
        if (QWidget* w = m_lineButtons->itemAt(i)->widget())
            w->setEnabled(on);
    // A search reopens CDS_main, so its panel is locked for as long as a bill is being edited.
    dxDockPanel1->content()->setEnabled(!CDS_main->isEditing());
}

void TListBaseFrm::refreshControls()
{
    // The order matters: SetDetailButtons reads the save button that SetToolbarState has just set.
    SetToolbarState();
    SetLock();
    SetDetailButtons();
}

void TListBaseFrm::doShow()
{
    ApplyRights();
    loadList();
}

void TListBaseFrm::loadList()
{
    try {
        // The lines are closed before the new list is fetched, so that lines of the earlier bill
        // do not stay beside it, not even when the query fails.
        CDS_delta->close();
        OpenServerQuery(listSql(), QString(), *CDS_main);
    } catch (const std::exception&) {
        // The wait message is ended before the error box opens, so that it does not stay up while
        // the box waits for an answer.
        ShowWaitMessage(QString());
        errorBox(QStringLiteral("加载促销方案表失败！"));
    }
    ShowWaitMessage(QString());
    refreshControls();
}

void TListBaseFrm::CDS_mainAfterScroll()
{
    // Appending or editing also reaches this handler. Loading lines then would interfere with the
    // bill being entered, and btnNewClick loads its own empty lines.
    if (CDS_main->state() != kv::DataSetState::Browse)
        return;
    // The ticket tells whether a later load has begun. It is tested after the wait message and
    // again after the lines are in, so when the user moves quickly from bill A to bill B, the run
    // for A stops and does not refresh the controls for a bill that is no longer current.
    const kv::LineLoad::Ticket ticket = m_lineLoad.begin();
    ShowWaitMessage(QStringLiteral("请稍等"));
    if (ticket.overtaken())
        return;
    loadLines(ticket);
    ShowWaitMessage(QString());
    if (!ticket.overtaken())
        refreshControls();
}

void TListBaseFrm::btnRefreshClick() { loadList(); }

// 检索: the panel, dated from today back the system's BillCount days.
void TListBaseFrm::btnLocateClick()
{
    // With BillCount 7 on the 10th, the range runs from the 3rd to the 10th. Without a main window
    // it stays 0 and both dates are today.
    int days = 0;
    if (kv::MainWindow* main = kv::mainWindow())
        days = main->information().fieldByName(u"BillCount").asInteger();
    cxDateFrom->setText(ShortDateText(QDate::currentDate().addDays(-days)));
    cxDateTo->setText(ShortDateText(QDate::currentDate()));
    dxDockPanel1->showPanel();
}

// Builds the query from the filled fields only; an empty field adds no condition. It throws on a
// date that cannot be read, so callers have to expect an exception.
QString TListBaseFrm::searchSql() const
{
    const QString header = m_bill.kind.headerTable;
    // The join repeats a header for each of its lines, so a bill with three lines would appear
    // three times without distinct. The left join also keeps headers that have no lines. The
    // operator clause must give a complete condition, because the ones added later all begin with
    // "and".
    QString sql = QStringLiteral("select distinct A.* from ") + header + QStringLiteral(" A left join ")
                  + m_bill.kind.linesTable + QStringLiteral(" B on A.DJBH=B.DJBH where ")
                  + m_bill.searchOperatorClause.arg(
                      quotedSql(kv::mainWindow() ? kv::mainWindow()->UserCode.trimmed() : QString()));
    if (const QString number = RzEdit1->text().trimmed(); !number.isEmpty())
        sql += QStringLiteral(" and A.djbh=") + quotedSql(number);
    for (const auto& [edit, op] : {std::pair{cxDateFrom, ">="}, std::pair{cxDateTo, "<="}}) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty())
            continue;
        // Only ISO text such as year-month-day is understood. The parsed date is written out again
        // by ShortDateText, so the typed text itself does not go into the query.
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            throw kv::Exception(QStringLiteral("'%1' is not a valid date").arg(text));
        sql += QStringLiteral(" and A.djrq") + QLatin1String(op) + quotedSql(ShortDateText(date));
    }
    const auto state = [&sql](QComboBox* box, const char* field) {
        if (box == nullptr || box->currentIndex() == 2)
            return;
        // An unset flag may be stored as null or as '0', so both count as not set: index 0 for
        // Checked gives "and (A.Checked is null or A.Checked='0')". A missing box or index 2 adds
        // nothing.
        sql += box->currentIndex() == 0 ? QStringLiteral(" and (A.%1 is null or A.%1='0')").arg(QLatin1String(field))
                                        : QStringLiteral(" and A.%1='1'").arg(QLatin1String(field));
    };
    state(cbChecked, "Checked");
    state(cbSend, "send");
    if (edtOutlet != nullptr && !edtOutlet->text().trimmed().isEmpty())
        sql += QStringLiteral(" and A.CKDM=") + quotedSql(edtOutlet->text().trimmed());
    return sql + QStringLiteral(" order by A.DJRQ desc, A.DJBH desc");
}

void TListBaseFrm::btnSearchClick()
{
    // Reopening CDS_main would drop the bill being edited.
    if (CDS_main->isEditing())
        return;
    try {
        // The query text is built before anything is closed, so a bad date leaves the list and the
        // lines on screen as they were.
        const QString sql = searchSql();
        ShowWaitMessage(QStringLiteral("请稍等"));
        CDS_delta->close();
        OpenServerQuery(sql, QString(), *CDS_main);
        // Called directly so that the lines belong to the first bill found, whether or not opening
        // the set has moved the cursor.
        CDS_mainAfterScroll();
    } catch (const std::exception& e) {
        ShowWaitMessage(QString());
        errorBox(ConnectionError + QString::fromLocal8Bit(e.what()));
        return;
    }
    ShowWaitMessage(QString());
    refreshControls();
}

// Resets the criteria and hides the panel without a new query; the list keeps the last result
// until it is refreshed or searched again.
void TListBaseFrm::btnSearchExitClick()
{
    RzEdit1->clear();
    cxDateFrom->clear();
    cxDateTo->clear();
    if (edtOutlet != nullptr)
        edtOutlet->clear();
    for (QComboBox* box : {cbChecked, cbSend})
        if (box != nullptr)
            box->setCurrentIndex(2);
    dxDockPanel1->hidePanel();
}

void TListBaseFrm::btnNewClick()
{
    busyRun([this] {
        // The set is now in insert state, so the scroll handler leaves the lines alone and they
        // are loaded explicitly below.
        CDS_main->append();
        // The number is drawn when the entry begins, not when it is saved, so btnCancelClick has
        // to hand it back if the bill is given up.
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(m_bill.kind.numberPrefix));
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDR").setString(UserName);
        for (const QString& flag : m_bill.newFlags)
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"RulesCode").setString(QStringLiteral("001"));
        // The new bill's lines and further sets start empty, in their tables' columns.
        loadLines(m_lineLoad.begin());
        // Runs once the line sets are open, so that the kind can put its own starting values into
        // them.
        newBill();
        refreshControls();
    });
}

void TListBaseFrm::btnCancelClick()
{
    if (kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    try {
        // A new bill the server has not taken (also one whose header save was refused) gives its number back.
        if (CDS_main->state() == kv::DataSetState::Insert || CDS_main->rowStatus() == kv::RowStatus::Inserted)
            CallGetInNumber(m_bill.kind.numberPrefix, number());
        // Comes after the number has been handed back, because dropping the inserted row would
        // make number() read another bill.
        CDS_main->cancelChanges();
        if (CDS_delta->isActive())
            CDS_delta->cancelChanges();
        cancelBillSets();
    } catch (const std::exception&) {
        errorBox(ConnectionError);
    }
    refreshControls();
}

// Asks the server and not the loaded row, since someone else may have checked or stopped the bill
// in the meantime. The flags are tried in the order given, and the first one set is the one
// reported.
bool TListBaseFrm::refusedByState(const QList<std::pair<QString, QString>>& states)
{
    for (const auto& [flag, message] : states)
        if (CallCheckOperationState(number(), flag, m_bill.kind.headerTable)) {
            errorBox(message);
            return true;
        }
    return false;
}

void TListBaseFrm::btnEditClick()
{
    // The empty test comes first, so the server is asked only about a bill that exists in the
    // list.
    if (CDS_main->isEmpty()
        || refusedByState({{QStringLiteral("Checked"), QStringLiteral("该单据已审核，操作取消！")},
                           {QStringLiteral("Stop"), QStringLiteral("该单据已终止，操作取消！")}}))
        return;
    // No data changes yet: entering edit state is what makes refreshControls unlock the fields and
    // lock the list.
    CDS_main->edit();
    refreshControls();
}

// The flag, person and time are written into the header row and the row sent; a refusal puts the
// row back as the server has it and says so, so a refused check never shows checked.
void TListBaseFrm::stateClick(const TFAStateAction& action)
{
    busyRun([this, &action] {
        if (CDS_main->isEmpty()
            || kv::messageBox(action.confirmation, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
                   != kv::mrYes)
            return;
        // The text is collected and shown only after the wait message has ended; empty means the
        // state was set.
        QString failure;
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        try {
            // A flag set meanwhile by another user counts as a refusal with its own message, and
            // the row is not written a second time.
            if (CallCheckOperationState(number(), action.flag, m_bill.kind.headerTable)) {
                failure = action.already;
            } else {
                CDS_main->edit();
                CDS_main->fieldByName(action.flag).setString(QStringLiteral("1"));
                CDS_main->fieldByName(action.person).setString(UserName);
                CDS_main->fieldByName(action.time).setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
                CDS_main->post();
                // post only puts the change into the local set; this call sends it. If it returns
                // false, cancelChanges takes the posted flag, person and time back out.
                if (!SaveADODataSet(*CDS_main)) {
                    CDS_main->cancelChanges();
                    failure = QStringLiteral("单据数据保存失败！");
                }
            }
        } catch (const std::exception&) {
            // The exception may have come before edit, between edit and post, or from the save;
            // cancelChanges covers all three as long as the set is open.
            if (CDS_main->isActive())
                CDS_main->cancelChanges();
            failure = ConnectionError;
        }
        ShowWaitMessage(QString());
        if (!failure.isEmpty())
            errorBox(failure);
        refreshControls();
    });
}

void TListBaseFrm::btnDeleteClick()
{
    if (CDS_main->isEmpty()
        || refusedByState({{QStringLiteral("Checked"), QStringLiteral("该单据已审核，操作取消！")},
                           {QStringLiteral("Stop"), QStringLiteral("该单据已终止，操作取消！")}}))
        return;
    if (kv::messageBox(QStringLiteral("当前单据将被删除，请确认是否继续？"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    // The number is taken once, before the wait message and the deletion, so the later steps
    // cannot pick up another row's.
    const QString bill = number();
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    bool deleted = false;
    try {
        deleted = deleteBill(bill);
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    if (deleted) {
        // The server has already deleted the bill, so the local row is removed and that removal
        // accepted at once. Otherwise it would remain a pending change, which btnSaveClick and the
        // question on closing would take for unsaved work. The bookmark is read first because the
        // deletion moves the cursor.
        const kv::Bookmark row = CDS_main->bookmark();
        CDS_main->deleteRecord();
        CDS_main->acceptChanges({row});
    } else {
        kv::messageDlg(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"), kv::MessageKind::Information);
    }
    refreshControls();
}

void TListBaseFrm::btnSaveClick()
{
    busyRun([this] {
        // Pending changes count as well as edit state: after a refused save the header can be
        // posted already, and the user must be able to save again.
        if (!CDS_main->isEditing() && !CDS_main->pendingChanges())
            return;
        saveBill();
        refreshControls();
    });
}

void TListBaseFrm::exportStandard()
{
    const QString path =
        kv::saveFileDialog(QStringLiteral("单据导出"), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const QStringList heads = {m_bill.kind.caption, QStringLiteral("单据编号:") + number(),
                               QStringLiteral("单据日期：") + CDS_main->fieldByName(u"DJRQ").asString()};
    QStringList feet = {QStringLiteral("制单人:") + CDS_main->fieldByName(u"ZDR").asString(),
                        QStringLiteral("制单日期:") + CDS_main->fieldByName(u"ZDRQ").asString()};
    // The kind's own footer lines follow the two common ones.
    feet << exportFeet();
    ExportBillLinesToXls(*CDS_delta, path, m_bill.kind.caption, heads, exportColumns(), feet);
}

// Covers the lines as well as the header, so a change made only in the lines also brings up the
// question.
bool TListBaseFrm::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

void TListBaseFrm::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TListBaseFrm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        // F2 follows the save button, so it saves only when a click could. The key is consumed in
        // either case.
        if (btnSave->isVisible() && btnSave->isEnabled())
            kv::guard([this] { btnSaveClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

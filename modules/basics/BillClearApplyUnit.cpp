/*
 * Keeps documents that take back states, such as checked or sent, of another document, the source.
 * A header in CDS_main has its line in CDS_delta, which names the source's kind and number and
 * flags the states to revoke. Moving in the list reloads the line, saving validates the source
 * first, and the check revokes the flagged states on the source before it marks the header
 * checked. The handlers and the scroll callback share m_busy, so that a handler moving the cursor
 * loads the line itself, once and at the right moment.
 */
#include "BillClearApplyUnit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

namespace {

// A state of the source that a revocation can take back: the line's flag, the source's column, the
// server's code and the check box caption.
struct RevocableState {
    // Column of the BillClearApplyMX line; "1" means that this state is to be revoked.
    const char* lineFlag;
    // Column of the source's own table, which can differ from the line's: ReChecked on the line
    // stands against Spare1 in the source. revokeStates() selects these columns by name, so a new
    // entry needs its column in that query too.
    const char* sourceColumn;
    // First argument of CallUpdateOrderQuitAmount(). The codes do not follow the array order:
    // Executed is third here and has code "7".
    const char* code;
    const char* caption;
};

// In the order of the check boxes.
const RevocableState States[] = {
    {"CHECKED", "Checked", "1", "审    核"},     {"ReChecked", "Spare1", "2", "复    核"},
    {"Executed", "Executed", "7", "执    行"},   {"Send", "Send", "3", "发    出"},
    {"Acception", "Acception", "4", "验    收"}, {"Stop", "Stop", "5", "终    止"},
    {"NoticeEnd", "NoticeEnd", "6", "通知完成"},
};

// The order in which the states are revoked: completion and stop first, the check last.
constexpr int RevocationOrder[] = {6, 5, 4, 3, 2, 1, 0};

// The table whose Checked state is asked for before a deletion and before a check.
const QString HeaderTable = QStringLiteral("BillClearApply");

// Drops the time when it is exactly midnight: 2024-05-01 00:00:00 prints as 2024-05-01, while
// 2024-05-01 08:30:00 keeps its time.
QString dateTimeText(const QDateTime& value)
{
    return value.time() == QTime(0, 0) ? value.date().toString(QStringLiteral("yyyy-MM-dd"))
                                       : value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The end of a save that is reported as "数据提交错误！".
struct SaveFailed {};

} // namespace

TBillClearApply::TBillClearApply()
{
    setObjectName(QStringLiteral("BillClearApply"));
    setCaption(QStringLiteral("单据状态撤销"));
    setFormStyle(kv::FormStyle::MdiChild);

    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    CDS_delta = new kv::DataSet(QStringLiteral("CDS_delta"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    BillList = new kv::DataSet(QStringLiteral("BillList"), this);
    // The lookup takes QDDM of the header row, finds the Route row with the same QDDM and shows
    // its QDMC. The other lookups below work the same way on their own tables.
    CDS_main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 50, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 50, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("storageID"), QStringLiteral("storageName"));
    // ListID is the name of the source's table and openSource() selects from it. It hangs on YWDM,
    // so setting YWDM alone decides both the table and the document name shown.
    CDS_delta->addLookupField(QStringLiteral("ListID"), kv::FieldType::String, 50, BillList, QStringLiteral("YWDM"),
                              QStringLiteral("BillID"), QStringLiteral("ListID"));
    CDS_delta->addLookupField(QStringLiteral("YWMC"), kv::FieldType::String, 50, BillList, QStringLiteral("YWDM"),
                              QStringLiteral("BillID"), QStringLiteral("BillName"));

    auto* body = new QHBoxLayout(this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(CDS_main);
    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("CHECKED"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 120);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    body->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 2);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFocusPolicy(Qt::StrongFocus);
    btnSave = ToolBar1->addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
    btnNew = ToolBar1->addButton(QStringLiteral("btnNew"), QStringLiteral("新增"));
    BtnCancel = ToolBar1->addButton(QStringLiteral("BtnCancel"), QStringLiteral("取消"));
    btnDelete = ToolBar1->addButton(QStringLiteral("btnDelete"), QStringLiteral("删除"));
    confirm = ToolBar1->addButton(QStringLiteral("confirm"), QStringLiteral("审核"));
    btnLocate = ToolBar1->addButton(QStringLiteral("btnLocate"), QStringLiteral("查找"));
    BtnPrint = ToolBar1->addButton(QStringLiteral("BtnPrint"), QStringLiteral("打印"));
    btnrefresh = ToolBar1->addButton(QStringLiteral("btnrefresh"), QStringLiteral("刷新"));
    btnClose = ToolBar1->addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    right->addWidget(ToolBar1);

    auto* header = new QFormLayout;
    // Besides building the field, this enters it in m_headerFields and installs the event filter;
    // eventFilter() needs both to swallow the key presses in it.
    const auto headerField = [&](const char* name, const char* label, kv::DataSet* set, const char* field) {
        auto* edit = new kv::DBEdit(QString::fromUtf8(name), this);
        edit->bind(set, QString::fromUtf8(field));
        header->addRow(QString::fromUtf8(label), edit);
        m_headerFields.append(edit);
        edit->installEventFilter(this);
    };
    headerField("edDJBH", "单据编号", CDS_main, "DJBH");
    headerField("edDJRQ", "单据日期", CDS_main, "DJRQ");
    headerField("edQDMC", "渠道名称", CDS_main, "QDMC");
    headerField("edDM1MC", "客户名称", CDS_main, "DM1MC");
    headerField("edZDR", "制  单  人", CDS_main, "ZDR");
    headerField("edZDRQ", "制单日期", CDS_main, "ZDRQ");
    headerField("edChecker", "审  核  人", CDS_main, "Checker");
    headerField("edCheckTime", "审核日期", CDS_main, "CHECKTIME");
    right->addLayout(header);

    RzGroupBox1 = new QGroupBox(QStringLiteral("单据状态撤销"), this);
    RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* entry = new QGridLayout(RzGroupBox1);
    edYWMC = new kv::DBEdit(QStringLiteral("edYWMC"), RzGroupBox1);
    edYWMC->bind(CDS_delta, QStringLiteral("YWMC"));
    m_headerFields.append(edYWMC);
    edYWDH = new kv::DBEdit(QStringLiteral("edYWDH"), RzGroupBox1);
    edYWDH->bind(CDS_delta, QStringLiteral("YWDH"));
    edYWDH->installEventFilter(this);
    entry->addWidget(new QLabel(QStringLiteral("单据名称"), RzGroupBox1), 0, 0);
    entry->addWidget(edYWMC, 0, 1, 1, 3);
    entry->addWidget(new QLabel(QStringLiteral("撤销单号"), RzGroupBox1), 1, 0);
    entry->addWidget(edYWDH, 1, 1, 1, 3);
    // StateBoxes and States are parallel, so they must have the same length and order. Four boxes
    // go to a row from row 2 on: k = 5 lands in row 3, column 1. Seven boxes end in row 3 and
    // leave row 4 to the remark.
    for (int k = 0; k < int(StateBoxes.size()); ++k) {
        auto* box = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox%1").arg(k + 1),
                                       QString::fromUtf8(States[k].caption), RzGroupBox1);
        box->bind(CDS_delta, QString::fromUtf8(States[k].lineFlag));
        StateBoxes[size_t(k)] = box;
        entry->addWidget(box, 2 + k / 4, k % 4);
    }
    edRemark = new kv::DBEdit(QStringLiteral("edRemark"), RzGroupBox1);
    edRemark->bind(CDS_delta, QStringLiteral("Remark"));
    entry->addWidget(new QLabel(QStringLiteral("备    注"), RzGroupBox1), 4, 0);
    entry->addWidget(edRemark, 4, 1, 1, 3);
    right->addWidget(RzGroupBox1);

    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setAutoHide(true);
    auto* find = new QGridLayout(dxDockPanel2->content());
    const auto findRow = [&](int row, const char* name, const char* caption, QWidget* editor) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), dxDockPanel2->content());
        box->setObjectName(QString::fromUtf8(name));
        find->addWidget(box, row, 0);
        find->addWidget(editor, row, 1);
        return box;
    };
    DateEdit1 = new QDateEdit(QDate::currentDate(), dxDockPanel2->content());
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    Edit2 = new QLineEdit(dxDockPanel2->content());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(dxDockPanel2->content());
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4 = new QLineEdit(dxDockPanel2->content());
    Edit4->setObjectName(QStringLiteral("Edit4"));
    CheckBox1 = findRow(0, "CheckBox1", "制单日期", DateEdit1);
    CheckBox2 = findRow(1, "CheckBox2", "制  单  人", Edit2);
    CheckBox3 = findRow(2, "CheckBox3", "撤销单号", Edit3);
    CheckBox4 = findRow(3, "CheckBox4", "单据编号", Edit4);
    RzBitBtn1 = new QPushButton(QStringLiteral("查找"), dxDockPanel2->content());
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("取消"), dxDockPanel2->content());
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    find->addWidget(RzBitBtn1, 4, 0);
    find->addWidget(RzBitBtn2, 4, 1);
    right->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();

    const std::pair<QToolButton*, void (TBillClearApply::*)()> handlers[] = {
        {btnSave, &TBillClearApply::btnSaveClick},       {btnNew, &TBillClearApply::btnNewClick},
        {BtnCancel, &TBillClearApply::BtnCancelClick},   {btnDelete, &TBillClearApply::btnDeleteClick},
        {confirm, &TBillClearApply::confirmClick},       {btnLocate, &TBillClearApply::btnLocateClick},
        {btnrefresh, &TBillClearApply::btnrefreshClick}, {btnClose, &TBillClearApply::btnCloseClick}};
    for (const auto& [button, handler] : handlers)
        kv::connect(button, &QToolButton::clicked, this, handler);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TBillClearApply::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { dxDockPanel2->hidePanel(); });
    // Opening, appending and deleting can move the cursor too. While a handler holds m_busy the
    // callback does nothing, because the handler calls loadLine() when its own steps are done.
    CDS_main->setAfterScroll([this](kv::DataSet&) {
        if (!m_busy)
            kv::guard([this] { CDS_mainAfterScroll(); });
    });

    // The three lookup tables are loaded once per form; the refresh button reopens the headers and
    // the line but not these.
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表加载"));
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表加载"));
    LoadCacheTable(*BillList, QStringLiteral("BillList"), QStringLiteral("BillList内存表加载"));
    // From here on a cursor move in CDS_main loads its line, and the handlers can take the flag.
    m_busy = false;
}

void TBillClearApply::doShow() { FormShow(); }

void TBillClearApply::FormShow()
{
    try {
        ShowWaitMessage(QStringLiteral("请稍等"));
        ApplyButtonRights();
        OpenServerQuery(QStringLiteral("Select * from BillClearApply order by djbh "), QString(), *CDS_main);
        ShowWaitMessage(QString());
        loadLine();
        refreshControls();
    } catch (...) {
        // A failed load is logged and not passed on, so the form still opens, with its controls
        // set for whatever state CDS_main was left in.
        ShowWaitMessage(QString());
        logQuietly(QStringLiteral("BillClearApply信息加载错误"));
        kv::guard([this] { refreshControls(); });
    }
}

void TBillClearApply::CDS_mainAfterScroll()
{
    ShowWaitMessage(QStringLiteral("系统正在检索数据,请稍等！"));
    try {
        loadLine();
    } catch (...) {
        // The wait message has to be cleared on the error path as well, or it would stay up after
        // the error is reported.
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    refreshControls();
}

// Reopens CDS_delta for the current header. With CDS_main closed or empty the query runs with an
// empty number, so the line of a former header does not stay on the form. What was entered in the
// line and not sent is lost, so callers save or give up the line first.
void TBillClearApply::loadLine()
{
    OpenServerQuery(
        QStringLiteral("Select DJBH,YWDH,YWDM,CHECKED,Checker,Checktime,Acception,Send,Stop,Payment,JiZhang,"
                       "Executed,ReChecked,NoticeEnd,Remark from  BillClearApplyMX where DJBH=")
            + quotedSql(CDS_main->isActive() && !CDS_main->isEmpty() ? number() : QString()),
        QString(), *CDS_delta);
}

QString TBillClearApply::number() const { return CDS_main->fieldByName(u"DJBH").asString().trimmed(); }

// A closed CDS_delta reads as empty text, which the callers treat like a value that was not filled
// in.
QString TBillClearApply::line(const char* field) const
{
    return CDS_delta->isActive() ? CDS_delta->fieldByName(field).asString().trimmed() : QString();
}

void TBillClearApply::refreshControls()
{
    SetToolButtonsByState();
    SetEditorsReadOnly();
}

// The global function of the same name sets the buttons by the state of the set; this member then
// narrows confirm to a saved row that is not checked yet.
void TBillClearApply::SetToolButtonsByState()
{
    ::SetToolButtonsByState(*CDS_main, *ToolBar1);
    if (!CDS_main->isActive())
        return;
    confirm->setEnabled(CDS_main->state() == kv::DataSetState::Browse && !CDS_main->isEmpty()
                        && CDS_main->fieldByName(u"CHECKED").asString().trimmed() != u"1");
}

// Refresh and close are not in the list, so no right is applied to them here.
void TBillClearApply::ApplyButtonRights()
{
    ApplyRightsItems(NumberedRightsItems(QStringLiteral("001-004"),
                                         {btnSave, btnNew, BtnCancel, btnDelete, confirm, btnLocate, BtnPrint}));
}

void TBillClearApply::SetEditorsReadOnly()
{
    ::SetEditorsReadOnly(*this, *CDS_main, nullptr, GridsWhileEditing::Disabled, m_headerFields);
}

void TBillClearApply::btnNewClick()
{
    // Claims m_busy until the handler returns. A message box runs an event loop, so another click
    // can arrive in the middle of a handler; it finds the flag taken and returns. The other
    // handlers that change data start the same way.
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    DBGridEh1->setEnabled(false);
    CDS_main->append();
    // The appended row has no number yet, so this empties CDS_delta before the new line is added
    // to it. It must stay ahead of the number being set.
    loadLine();
    // The dates come from the server, so a wrong workstation clock does not get into the document.
    const QDate today = GetServerDate();
    const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
    // Takes a number from the "CL" series at once, before anything is saved; BtnCancelClick()
    // hands it back when the new document is given up.
    CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("CL")));
    CDS_main->fieldByName(u"DJRQ").setDateTime(today.startOfDay());
    CDS_main->fieldByName(u"ZDRQ").setString(day);
    CDS_main->fieldByName(u"ZDR").setString(kv::mainWindow()->UserName);
    CDS_main->fieldByName(u"QDDM").setString(kv::mainWindow()->ChannelCode);
    CDS_main->fieldByName(u"DM1").setString(kv::mainWindow()->CustomerCode);
    CDS_main->fieldByName(u"CHECKED").setString(QStringLiteral("0"));
    CDS_delta->append();
    // The number is the link between header and line; loadLine() finds the line again by it after
    // the save.
    CDS_delta->fieldByName(u"DJBH").setString(CDS_main->fieldByName(u"DJBH").asString());
    CDS_delta->fieldByName(u"CHECKED").setString(QStringLiteral("0"));
    // The list stays disabled while the new document is open: moving to another row would drop its line.
    refreshControls();
}

// Reads the source named by the line: the table is ListID, the row is the one with DJBH equal to
// YWDH. Both must be filled in, which btnSaveClick() checks before it gets here. False means that
// no such document exists.
bool TBillClearApply::openSource(kv::DataSet& source, const QString& fields)
{
    OpenServerQuery(QStringLiteral("select ") + fields + QStringLiteral(" from ") + line("ListID")
                        + QStringLiteral(" where DJBH=") + quotedSql(line("YWDH")),
                    QString(), source);
    return !source.isEmpty();
}

// The source exists, lies after the last closed month and after the last profit-and-loss check of
// its warehouses. False when a check refused the save with its message.
bool TBillClearApply::saveChecks(kv::DataSet& source)
{
    if (!openSource(source, QStringLiteral("DJBH,DJRQ,DM1,DM2"))) {
        kv::messageDlg(QStringLiteral("没有找到撤销单据，请确认！"), kv::MessageKind::Information);
        // Thrown, not returned, so that btnSaveClick() adds its general message and refreshes the
        // controls. The refusals below return false and end the save with their own message alone.
        throw SaveFailed{};
    }
    const QDateTime date = source.fieldByName(u"DJRQ").asDateTime();
    if (!IsDateAfterMonthEnd(date)) {
        kv::showMessage(QStringLiteral("撤销单据单据日期不在当前会计月历之内,不能保存！！"));
        return false;
    }
    // DM1 and DM2 of the source are both tested; an empty code is skipped, so a document with one
    // warehouse is tested once.
    for (const char* warehouse : {"DM1", "DM2"}) {
        const QString code = source.fieldByName(warehouse).asString().trimmed();
        if (code.isEmpty())
            continue;
        kv::DataSet checked;
        // Descending order with TOP 1 gives the latest check of the warehouse. A warehouse without
        // any sets no limit.
        OpenServerQuery(QStringLiteral("SELECT TOP 1 djrq FROM StoragePALList where dm2=") + quotedSql(code)
                            + QStringLiteral(" ORDER BY djrq desc"),
                        QString(), checked);
        if (checked.isEmpty())
            continue;
        const QDateTime palDate = checked.fieldByName(u"djrq").asDateTime();
        // An equal date is refused too: with the last check on 2024-05-10, a source of 2024-05-10
        // fails and one of 2024-05-11 passes, both taken at midnight.
        if (palDate >= date) {
            kv::showMessage(QStringLiteral("撤销单据单据日期") + dateTimeText(date) + QStringLiteral("必须大于仓库")
                            + code + QStringLiteral("的盈亏日期") + dateTimeText(palDate) + QStringLiteral("！"));
            return false;
        }
    }
    return true;
}

void TBillClearApply::btnSaveClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    ToolBar1->setFocus();
    if (!CDS_delta->isActive())
        return;
    // ListID is tested, not YWDM, because a kind without a match in BillList gives no table to
    // look in either.
    if (line("ListID").isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择单据名称！"), kv::MessageKind::Error);
        return;
    }
    if (line("YWDH").isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入撤销单号！"), kv::MessageKind::Error);
        return;
    }
    // At least one state must be flagged; a line without any would give the check nothing to
    // revoke.
    bool marked = false;
    for (const RevocableState& state : States)
        marked = marked || line(state.lineFlag) == u"1";
    if (!marked) {
        kv::messageDlg(QStringLiteral("请选择撤销状态！"), kv::MessageKind::Error);
        return;
    }
    try {
        kv::DataSet source;
        if (!saveChecks(source))
            return;
        if (CDS_main->state() == kv::DataSetState::Insert) {
            // The header is posted before its line, and both before SaveADODataSet(), so that the
            // entered values are part of what is sent.
            CDS_main->post();
            if (CDS_delta->isEditing())
                CDS_delta->post();
        }
        // The header goes first, and || stops there when it fails, so the line is not sent without
        // its header.
        if (!SaveADODataSet(*CDS_main) || !SaveADODataSet(*CDS_delta)) {
            kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
            btnSave->setEnabled(true);
            throw SaveFailed{};
        }
        loadLine();
    } catch (const kv::EAbort&) {
        // An abort passes through and is not reported as a failed save. Whatever else was thrown,
        // SaveFailed included, ends in the one message below.
        throw;
    } catch (...) {
        kv::showMessage(QStringLiteral("数据提交错误！"));
    }
    refreshControls();
}

void TBillClearApply::BtnCancelClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    if (kv::messageDlg(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"),
                       kv::MessageKind::Confirmation, kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    try {
        // The number is handed back before cancelChanges(), because number() reads it from the
        // very row that is about to be dropped. Only a document that was never posted returns its
        // number.
        if (CDS_main->state() == kv::DataSetState::Insert)
            CallGetInNumber(QStringLiteral("CL"), number());
        // Covers the pending changes of all headers, as the question says; the line is then read
        // again from the server.
        CDS_main->cancelChanges();
        loadLine();
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！！"), kv::MessageKind::Error);
    }
    refreshControls();
}

void TBillClearApply::btnDeleteClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    // The state is asked for by number and table, not read from CDS_main, whose row may be older
    // than a check made at another workstation.
    if (CallCheckOperationState(number(), QStringLiteral("Checked"), HeaderTable)) {
        kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
        return;
    }
    if (kv::messageDlg(QStringLiteral("当前单据状态撤消将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
            == kv::mrYes
        && !CDS_main->isEmpty()) {
        const QString key = quotedSql(number());
        // Lines go before the header, both in one command. rtrim matches number(), which is
        // trimmed as well.
        const QString sql = QStringLiteral(" delete from BillClearApplyMX where rtrim(DJBH)=") + key
                            + QStringLiteral(" delete from BillClearApply where rtrim(DJBH)=") + key;
        if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
            // The server has already deleted the row. The local deletion is therefore accepted at
            // once, so that a later save does not send it again. The bookmark must be taken first,
            // since after deleteRecord() the current row is another one.
            const kv::Bookmark row = CDS_main->bookmark();
            CDS_main->deleteRecord();
            CDS_main->acceptChanges({row});
            loadLine();
        } else {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
        }
    }
    refreshControls();
}

// Revokes the flagged states one by one and stops at the first that fails. True means that none
// was refused, which also holds when no flagged state was still set on the source.
bool TBillClearApply::revokeStates()
{
    kv::DataSet flags;
    if (!openSource(flags, QStringLiteral("DJBH,Stop,Acception,Send,Executed,Spare1,Checked,NoticeEnd"))) {
        kv::messageDlg(QStringLiteral("没有找到撤销单据，请确认！"), kv::MessageKind::Information);
        kv::messageDlg(QStringLiteral("单据标志位撤销失败！"), kv::MessageKind::Error);
        return false;
    }
    const QString table = line("ListID");
    const QString source = line("YWDH");
    // The later states go first. With CHECKED and Stop flagged and both "1" on the source, index 5
    // sends code "5" and then index 0 sends code "1".
    for (const int k : RevocationOrder) {
        const RevocableState& state = States[k];
        // A state is revoked only if the line asks for it and the source still has it. When a
        // check is repeated after a failure, states that the source no longer has are passed over
        // and the rest go on.
        if (line(state.lineFlag) != u"1" || flags.fieldByName(state.sourceColumn).asString().trimmed() != u"1")
            continue;
        bool revoked = false;
        try {
            revoked = CallUpdateOrderQuitAmount(QString::fromLatin1(state.code), QString(), QString(), QString(), table,
                                                source, QString());
        } catch (const kv::EAbort&) {
            throw;
        } catch (...) {
            // An error in the call counts as a refusal, so both lead to the message that names the
            // state.
            revoked = false;
        }
        if (!revoked) {
            // The caption is padded to align the check boxes; without the spaces "审    核" reads
            // "审核" in the message.
            const QString caption = QString::fromUtf8(state.caption).remove(u' ');
            kv::messageDlg(QStringLiteral("单据状态“%1”撤销失败，单据标志位撤销失败！").arg(caption),
                           kv::MessageKind::Error);
            return false;
        }
    }
    return true;
}

// The check: the states of the source first, and the revocation is marked checked only when all of
// them were revoked, so a refused state leaves it to be checked again.
void TBillClearApply::confirmClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    if (kv::messageDlg(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        != kv::mrYes) {
        refreshControls();
        return;
    }
    // Everything that can refuse the check comes before the first change to the source. An error
    // here is therefore reported as a connection error, and one in the second block as a failed
    // revocation.
    try {
        if (CallCheckOperationState(number(), QStringLiteral("Checked"), HeaderTable)) {
            kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
            refreshControls();
            return;
        }
        // The source is looked up again because it may have been deleted, or its month closed,
        // since this document was saved.
        kv::DataSet source;
        if (!openSource(source, QStringLiteral("DJBH,DJRQ,DM1,DM2"))) {
            kv::messageDlg(QStringLiteral("没有找到撤销单据，请确认！"), kv::MessageKind::Information);
            refreshControls();
            return;
        }
        if (!IsDateAfterMonthEnd(source.fieldByName(u"DJRQ").asDateTime())) {
            kv::showMessage(QStringLiteral("撤销单据单据日期不在当前会计月历之内,不能审核！！"));
            refreshControls();
            return;
        }
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        refreshControls();
        return;
    }
    try {
        if (revokeStates()) {
            const QString checker = kv::mainWindow()->UserName;
            const QString day = GetServerDate().toString(QStringLiteral("yyyy-MM-dd"));
            // The check is written by its own statement, not through SaveADODataSet(); the row in
            // CDS_main is then brought in line by hand.
            const QString sql = QStringLiteral("Update BillClearApply Set Checked='1', Checker=") + quotedSql(checker)
                                + QStringLiteral(",CheckTime=") + quotedSql(day) + QStringLiteral("Where DJBH=")
                                + quotedSql(number());
            if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                // The same values go into the local row and are accepted, so they do not count as
                // changes still to be sent. The bookmark tells acceptChanges() which row that is.
                const kv::Bookmark row = CDS_main->bookmark();
                CDS_main->edit();
                CDS_main->fieldByName(u"CHECKED").setString(QStringLiteral("1"));
                CDS_main->fieldByName(u"CHECKER").setString(checker);
                // Parsed back from the text that went to the server, so both sides hold the same
                // day without a second call for the date.
                CDS_main->fieldByName(u"CHECKTIME").setDateTime(QDate::fromString(day, Qt::ISODate).startOfDay());
                CDS_main->post();
                CDS_main->acceptChanges({row});
                kv::messageDlg(QStringLiteral("单据标志位执行完毕！"), kv::MessageKind::Information);
            } else {
                kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
            }
        }
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        kv::messageDlg(QStringLiteral("单据标志位撤销失败！"), kv::MessageKind::Error);
    }
    // The line is read again after a refused or failed revocation too, not just after a success.
    kv::guard([this] { loadLine(); });
    refreshControls();
}

void TBillClearApply::btnLocateClick() { dxDockPanel2->showPanel(); }

void TBillClearApply::RzBitBtn1Click()
{
    // Alias a is the header and b the line, so the source number is the one condition on b. Ticked
    // conditions are joined with "and"; a ticked box with an empty editor compares with empty text
    // and is not ignored.
    QStringList conditions;
    if (CheckBox1->isChecked())
        conditions << QStringLiteral("a.ZDRQ=") + quotedSql(DateEdit1->date().toString(QStringLiteral("yyyy-MM-dd")));
    if (CheckBox2->isChecked())
        conditions << QStringLiteral("a.ZDR=") + quotedSql(Edit2->text().trimmed());
    if (CheckBox3->isChecked())
        conditions << QStringLiteral("b.YWDH=") + quotedSql(Edit3->text().trimmed());
    if (CheckBox4->isChecked())
        conditions << QStringLiteral("a.DJBH=") + quotedSql(Edit4->text().trimmed());
    // With no box ticked the present list stays as it is.
    if (conditions.isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        // The result replaces the header list, so the buttons then work on the found documents;
        // the refresh button brings back the full list.
        OpenServerQuery(
            QStringLiteral("Select a.* from BillClearApply a join BillClearApplyMX b on a.DJBH=b.DJBH where ")
                + conditions.join(QStringLiteral(" and ")) + QStringLiteral(" order by a.DJRQ desc, a.DJBH desc"),
            QString(), *CDS_main);
        loadLine();
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    refreshControls();
}

void TBillClearApply::btnrefreshClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    // FormShow() runs with m_busy held, so reopening the headers does not trigger the scroll
    // callback and the line is loaded once.
    FormShow();
}

void TBillClearApply::btnCloseClick() { close(); }

void TBillClearApply::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// Enter in the source number recognises its kind by the number's first two letters.
void TBillClearApply::YWDHKeyDown()
{
    // Without a line open for entry the two fields below could not be written.
    if (!CDS_delta->isActive() || !CDS_delta->isEditing() || !BillList->isActive())
        return;
    const QString typed = edYWDH->text();
    // Enter is consumed by eventFilter(), so the typed text is copied into the field here and does
    // not wait for the focus to leave the editor.
    CDS_delta->fieldByName(u"YWDH").setString(typed);
    // "XS0012" gives "XS"; if BillList has a row with BillID "XS", YWDM becomes "XS", and the
    // table and document name follow through the lookups. Without a match YWDM keeps its former
    // value, although the number has been stored.
    const QString prefix = typed.left(2);
    for (BillList->first(); !BillList->eof(); BillList->next()) {
        if (BillList->fieldByName(u"BillID").asString() == prefix) {
            CDS_delta->fieldByName(u"YWDM").setString(prefix);
            return;
        }
    }
}

bool TBillClearApply::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The cast serves only to compare pointers. Returning true swallows the key press, so
        // these fields show values but cannot be typed into.
        if (m_headerFields.contains(static_cast<QWidget*>(watched)))
            return true;
        // Key_Return is the main key and Key_Enter the one on the keypad. The event ends here, so
        // Enter has no further effect in the form.
        if (watched == edYWDH && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            kv::guard([this] { YWDHKeyDown(); });
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

KV_REGISTER_CLASS(TBillClearApply)

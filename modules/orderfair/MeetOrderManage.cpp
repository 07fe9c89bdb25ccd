/*
 * Shows a fair's orders, with the headers in a list and the current order's lines beside it, and
 * carries an order from entry to check, execution or stop. loadList reads the headers and
 * loadLines the lines of the current one; moving through the list in Browse state calls loadLines
 * again. New and modify put the header in edit, the party and product steps fill header and lines,
 * and btnSaveClick stores both. State changes go to the server first and are then copied into the
 * loaded row. ControlBtnState derives the usable controls from the header's state, the mode and
 * CurrentFair.
 */
#include "MeetOrderManage.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DBSumList.h"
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
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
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

#include "CustomerSel1Unit.h"
#include "GLJXSSelectUnit.h"
#include "OrdersMeetSPCInput.h"

namespace {

const QString Caption = QStringLiteral("订货会订单处理界面");
// These texts serve both the test of the loaded row and the server's answer, so a refusal reads
// the same wherever it comes from.
const QString Checked = QStringLiteral("该单据已审核，操作取消！");
const QString Stopped = QStringLiteral("该单据已终止，操作取消！");
const QString Executed = QStringLiteral("该单据已被执行过，不能重复执行！");
const QString NotStoppable = QStringLiteral("该单据已被执行过，不能被终止！");
const QString ConnectionError = QStringLiteral("远程数据连接错误！");

// ControlBtnState compares its mode with New alone. The other values are kept in m_mode, so that a
// step such as delLineClick can refresh the buttons without changing the mode.
enum Mode {
    Shown = 0,
    Editing = 1,
    CheckedMode = 3,
    ExecutedMode = 4,
    StoppedMode = 5,
    Saved = 6,
    New = 7,
    Deleted = 8,
    Moved = 9
};

void errorBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Error); }

// Closing the box or answering No both count as a refusal.
bool confirmed(const QString& text, kv::MessageKind kind = kv::MessageKind::Confirmation)
{
    return kv::messageDlg(text, kind, kv::MessageButtons::YesNo) == kv::mrYes;
}

// The server's date at midnight, so the dates in an order do not depend on the workstation's clock
// and carry no time of day.
QDateTime serverDay() { return QDateTime(GetServerDate(), QTime(0, 0)); }

kv::DocumentKind orderKind()
{
    using kv::isSetTrimmed;
    using kv::notSetTrimmed;
    using kv::ToolbarState;
    kv::DocumentKind k;
    k.formName = QStringLiteral("frmMeetOrderManage");
    k.caption = Caption;
    k.headerTable = QStringLiteral("OrdersGoodList");
    k.linesTable = QStringLiteral("OrdersGoodListMX");
    k.numberPrefix = QStringLiteral("DH");
    k.numberField = QStringLiteral("CustomerID");
    k.rightsPrefix = QStringLiteral("003-002-");
    k.addRights({{"btnSave", "001"},
                 {"btnNew", "002"},
                 {"btnModified", "003"},
                 {"btnDelete", "004"},
                 {"btnCheck", "005"},
                 {"btnExecute", "006"},
                 {"btnStop", "007"},
                 {"btnRefresh", "008"},
                 {"btnCancel", "009"},
                 {"btnPrint", "010"}});
    // Each entry names its buttons, the state they need and the flags the order must or must not
    // have. By these flags an order with Checked set and Executed and Stop clear allows execute
    // and stop, but not modify, delete or a second check.
    k.toolbar = {
        {{QStringLiteral("btnSave")},
         ToolbarState::Editing,
         {},
         {},
         [](const kv::ToolbarContext& c) -> std::optional<bool> {
             // Saving needs a party's warehouse and a business way, the same two fields
             // addProductClick asks for before it takes a line.
             return c.editing() && !c.text("DM1").trimmed().isEmpty() && !c.text("BusinessWayID").trimmed().isEmpty();
         }},
        {{QStringLiteral("btnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew")}, ToolbarState::NotEditing},
        {{QStringLiteral("btnModified"), QStringLiteral("btnDelete")},
         ToolbarState::Document,
         {notSetTrimmed("Checked"), notSetTrimmed("Executed"), notSetTrimmed("Stop")}},
        {{QStringLiteral("btnCheck")}, ToolbarState::Document, {notSetTrimmed("Checked")}},
        {{QStringLiteral("btnExecute")},
         ToolbarState::Document,
         {isSetTrimmed("Checked"), notSetTrimmed("Stop"), notSetTrimmed("Executed")}},
        {{QStringLiteral("btnStop")}, ToolbarState::Document, {notSetTrimmed("Executed"), notSetTrimmed("Stop")}},
    };
    return k;
}

// searchCondition goes by the position, so the order must stay: 0 for all, 1 for yes, 2 for no.
QComboBox* stateBox(QWidget* parent, const char* name, const char* yes, const char* no)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems({QStringLiteral("全部"), QString::fromUtf8(yes), QString::fromUtf8(no)});
    return box;
}

} // namespace

TfrmMeetOrderManage::TfrmMeetOrderManage() : m_kind(orderKind())
{
    setObjectName(m_kind.formName);
    setCaption(Caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_delta = set("CDS_delta");
    CDS_copy = set("CDS_copy");
    BusinessWay = set("BusinessWay");
    Fairs = set("Fairs");
    DefFair = set("DefFair");
    SpList = set("SpList");
    CustomerList = set("CustomerList");
    Route = set("Route");
    Guige1 = set("Guige1");
    Guige2 = set("Guige2");
    // These tables are the sources of the lookup fields below: party, channel, product, colour and
    // size names come from here and are not stored with the order.
    for (const auto& [table, cache] :
         {std::pair{Route, "Route"}, std::pair{SpList, "SpList"}, std::pair{CustomerList, "CustomerList"},
          std::pair{Guige1, "Guige1"}, std::pair{Guige2, "Guige2"}})
        LoadCacheTable(*table, QString::fromLatin1(cache), QString::fromLatin1(cache) + QStringLiteral("内存表加载"));
    // Written as ZDR into new orders and as the person who checks, executes or stops one.
    if (kv::MainWindow* main = kv::mainWindow())
        m_userName = main->UserName.trimmed();
    // The party's name by its code (its receiving warehouse may be named otherwise), the channel's.
    using kv::FieldType;
    CDS_main->addLookupField(QStringLiteral("DM1MC"), FieldType::String, 30, CustomerList, QStringLiteral("CustomerID"),
                             QStringLiteral("CustomerID"), QStringLiteral("CustomerName"),
                             QStringLiteral("经销商名称"));
    CDS_main->addLookupField(QStringLiteral("DM2MC"), FieldType::String, 30, CustomerList, QStringLiteral("DM2"),
                             QStringLiteral("CustomerID"), QStringLiteral("DefCK"), QStringLiteral("总仓名称"));
    CDS_main->addLookupField(QStringLiteral("QDMC"), FieldType::String, 30, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"), QStringLiteral("渠道名称"));
    CDS_delta->addLookupField(QStringLiteral("ProductName"), FieldType::String, 50, SpList, QStringLiteral("ProductID"),
                              QStringLiteral("ProductID"), QStringLiteral("ProductName"), QStringLiteral("商品名称"));
    CDS_delta->addLookupField(QStringLiteral("GG1MC"), FieldType::String, 30, Guige1, QStringLiteral("SpProperty1"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"), QStringLiteral("颜色"));
    CDS_delta->addLookupField(QStringLiteral("GG2MC"), FieldType::String, 30, Guige2, QStringLiteral("SpProperty2"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"), QStringLiteral("尺码"));
    DBSumList1 = kv::CreateHeaderTotals(this, CDS_delta, {QStringLiteral("DFBZJE"), QStringLiteral("DFJE")});
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] {
        // Totals are written into header fields, which needs the header in edit. While the lines
        // are filtered, as in delProductClick, the sums could cover one product instead of the
        // whole order, so they are held back.
        if (CDS_main->isEditing() && !CDS_delta->filtered())
            kv::WriteHeaderTotals(*DBSumList1, *CDS_main);
    });
    buildLayout();
    CDS_main->setAfterScroll([this](kv::DataSet&) {
        // Qt does not support exceptions thrown through its event handling, so handlers like this
        // one run inside kv::guard.
        kv::guard([this] {
            // A header in edit or insert keeps the lines being entered; reading them again from
            // the server would replace them.
            if (CDS_main->state() == kv::DataSetState::Browse)
                loadLines();
        });
    });
}

TfrmMeetOrderManage::~TfrmMeetOrderManage()
{
    // The sums go before the sets they follow.
    QObject::disconnect(DBSumList1, nullptr, this, nullptr);
    DBSumList1->setDataSet(nullptr);
}

void TfrmMeetOrderManage::buildLayout()
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    for (const auto& [field, title] :
         {std::pair{"Checked", "审核"}, std::pair{"Executed", "执行"}, std::pair{"Stop", "终止"}})
        DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 40));
    for (const auto& [field, title] :
         {std::pair{"DJBH", "单据编号"}, std::pair{"DJRQ", "单据日期"}, std::pair{"ZDR", "制单人"},
          std::pair{"ZDRQ", "制单日期"}, std::pair{"IsChannels", "是否渠道"}, std::pair{"BusinessWayID", "业务类型"}})
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 90);
    DBGridEh1->setDataSet(CDS_main);
    left->addWidget(DBGridEh1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 3);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    right->addWidget(ToolBar1);
    // Each row points to the member that receives the button, so one loop creates them all in this
    // order.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } tools[] = {
        {&btnSave, "btnSave", "保存"},     {&btnNew, "btnNew", "新建"},         {&btnModified, "btnModified", "修改"},
        {&btnDelete, "btnDelete", "删除"}, {&btnCheck, "btnCheck", "审核"},     {&btnExecute, "btnExecute", "执行"},
        {&btnStop, "btnStop", "终止"},     {&btnRefresh, "btnRefresh", "刷新"}, {&btnCancel, "btnCancel", "取消"},
        {&btnPrint, "btnPrint", "打印"},   {&btnLocate, "btnLocate", "检索"},   {&btnClose, "btnClose", "关闭"},
    };
    for (const auto& t : tools)
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
    kv::connect(btnSave, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnNewClick);
    kv::connect(btnModified, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnModifiedClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnDeleteClick);
    kv::connect(btnCheck, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnCheckClick);
    kv::connect(btnExecute, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnExecuteClick);
    kv::connect(btnStop, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnStopClick);
    kv::connect(btnRefresh, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnRefreshClick);
    kv::connect(btnCancel, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnCancelClick);
    kv::connect(btnLocate, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnLocateClick);
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });

    // Shown by ControlBtnState when the current order belongs to another fair than the current
    // one.
    lblEnded = new QLabel(QStringLiteral("当前订货会已经结束"), this);
    lblEnded->setObjectName(QStringLiteral("lblEnded"));
    lblEnded->setStyleSheet(QStringLiteral("color: red;"));
    lblEnded->hide();
    right->addWidget(lblEnded);

    auto* header = new QGroupBox(QStringLiteral("单据信息"), this);
    auto* grid = new QGridLayout(header);
    const struct {
        const char* name;
        const char* label;
        const char* field;
    } fields[] = {
        {"edtDJBH", "单据编号", "DJBH"}, {"edtDJRQ", "单据日期", "DJRQ"}, {"edtDJGL", "关联单号", "DJGL"},
        {"edtZDR", "制单人", "ZDR"},     {"edtQDDM", "渠道代码", "QDDM"}, {"edtDM2", "总仓代码", "DM2"},
        {"edtDM1", "经销商代码", "DM1"}, {"edtJE", "吊牌金额", "JE"},     {"edtBZJE", "标准金额", "BZJE"},
    };
    int at = 0;
    // Places label and editor as pairs, three to a row: for at = 4 the label goes to row 1, column
    // 2 and the editor to column 3.
    const auto place = [grid, &at](const QString& label, QWidget* editor) {
        grid->addWidget(new QLabel(label), at / 3, (at % 3) * 2);
        grid->addWidget(editor, at / 3, (at % 3) * 2 + 1);
        ++at;
    };
    // The program fills these fields, for instance DJRQ in btnNewClick and DM1 in btnPartyClick,
    // so typing is blocked. ControlBtnState switches just the enabled state and leaves the
    // read-only setting alone.
    for (const auto& f : fields) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(f.name), header);
        edit->bind(CDS_main, QString::fromLatin1(f.field));
        edit->setReadOnly(true);
        edit->setProperty("kvAlwaysReadOnly", true);
        place(QString::fromUtf8(f.label), edit);
    }
    // For names that come from lookup fields of CDS_main; they follow the codes by themselves.
    const auto nameEdit = [this, header](const char* name, const char* field) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), header);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->setReadOnly(true);
        edit->setProperty("kvAlwaysReadOnly", true);
        return edit;
    };
    edtQDMC = nameEdit("edtQDMC", "QDMC");
    place(QStringLiteral("渠道名称"), edtQDMC);
    edtDM1MC = nameEdit("edtDM1MC", "DM1MC");
    place(QStringLiteral("经销商名称"), edtDM1MC);
    cbBusinessWay = new kv::DBLookupCombo(QStringLiteral("cbBusinessWay"), header);
    cbBusinessWay->bind(CDS_main, QStringLiteral("BusinessWayID"));
    // The header keeps the ID and the box shows the name. BusinessWay is still closed here; doShow
    // opens it and calls reloadList.
    cbBusinessWay->setListSource(BusinessWay, QStringLiteral("BusinessWayID"), QStringLiteral("BusinessWayName"));
    place(QStringLiteral("业务类型"), cbBusinessWay);
    btnParty = new QPushButton(QStringLiteral(">>>"), header);
    btnParty->setObjectName(QStringLiteral("btnParty"));
    btnParty->setToolTip(QStringLiteral("选择订货方"));
    place(QStringLiteral("订货方"), btnParty);
    kv::connect(btnParty, &QPushButton::clicked, this, &TfrmMeetOrderManage::btnPartyClick);
    right->addWidget(header);

    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(new QLabel(QStringLiteral("商品代码"), this));
    edtProduct = new QLineEdit(this);
    edtProduct->setObjectName(QStringLiteral("edtProduct"));
    // Through this filter Enter adds the product without a click on the button.
    edtProduct->installEventFilter(this);
    lineRow->addWidget(edtProduct);
    btnAddProduct = new QPushButton(QStringLiteral("新增"), this);
    btnAddProduct->setObjectName(QStringLiteral("btnAddProduct"));
    lineRow->addWidget(btnAddProduct);
    btnDelLine = new QPushButton(QStringLiteral("删明细"), this);
    btnDelLine->setObjectName(QStringLiteral("btnDelLine"));
    lineRow->addWidget(btnDelLine);
    btnDelProduct = new QPushButton(QStringLiteral("删商品"), this);
    btnDelProduct->setObjectName(QStringLiteral("btnDelProduct"));
    lineRow->addWidget(btnDelProduct);
    RzMenuButton1 = new QToolButton(this);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("单据导出"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(RzMenuButton1);
    QAction* standard = menu->addAction(QStringLiteral("标准格式"));
    standard->setObjectName(QStringLiteral("N1"));
    RzMenuButton1->setMenu(menu);
    lineRow->addWidget(RzMenuButton1);
    lineRow->addStretch();
    right->addLayout(lineRow);
    kv::connect(btnAddProduct, &QPushButton::clicked, this, &TfrmMeetOrderManage::addProductClick);
    kv::connect(btnDelLine, &QPushButton::clicked, this, &TfrmMeetOrderManage::delLineClick);
    kv::connect(btnDelProduct, &QPushButton::clicked, this, &TfrmMeetOrderManage::delProductClick);
    kv::connect(standard, &QAction::triggered, this, &TfrmMeetOrderManage::exportStandard);

    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    // Lines are not typed into the grid; they are entered in the matrix that InputProductLines
    // opens.
    cxGrid1->setReadOnly(true);
    cxGrid1->setRowSelect(true);
    cxGrid1->setFooterRowCount(1);
    // Quantity and amounts get a sum in the footer. Prices and discounts get none, since adding
    // them up over lines has no meaning.
    const struct {
        const char* field;
        const char* title;
        kv::FooterKind footer;
        const char* format;
    } columns[] = {
        {"SPXH", "商品序号", kv::FooterKind::None, ""},
        {"ProductID", "商品代码", kv::FooterKind::None, ""},
        {"ProductName", "商品名称", kv::FooterKind::None, ""},
        {"GG1MC", "颜色", kv::FooterKind::None, ""},
        {"GG2MC", "尺码", kv::FooterKind::None, ""},
        {"SL", "订货数量", kv::FooterKind::Sum, "0.00"},
        {"ZK", "折扣", kv::FooterKind::None, ""},
        {"DJ", "吊牌价格", kv::FooterKind::None, ""},
        {"JE", "吊牌金额", kv::FooterKind::Sum, "￥0.00"},
        {"BZJ", "标准单价", kv::FooterKind::None, ""},
        {"BZJE", "标准金额", kv::FooterKind::Sum, "￥0.00"},
        {"DFZK", "优惠折扣", kv::FooterKind::None, ""},
        {"DFJ", "优惠单价", kv::FooterKind::None, ""},
        {"DFJE", "优惠金额", kv::FooterKind::Sum, "￥0.00"},
        {"DFBZJ", "优惠标准价", kv::FooterKind::None, ""},
        {"DFBZJE", "优惠标准金额", kv::FooterKind::Sum, "￥0.00"},
        {"Remark", "备注", kv::FooterKind::None, ""},
    };
    for (const auto& c : columns) {
        const int index = cxGrid1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 80);
        if (c.footer != kv::FooterKind::None)
            cxGrid1->setFooter(index, c.footer, QString::fromUtf8(c.format));
    }
    cxGrid1->setDataSet(CDS_delta);
    // Opens the matrix for the current line's product, also when an order is merely being viewed.
    kv::connect(cxGrid1, &kv::DataGrid::dblClick, this, [this] {
        if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
            InputProductLines(CDS_delta->fieldByName(u"ProductID").asString().trimmed());
            // Recalculating would put lines in edit, so a viewed order stops here.
            if (!editing())
                return;
            RecalcLineAmounts();
            ControlBtnState(Editing);
        }
    });
    right->addWidget(cxGrid1, 1);
    buildSearchPanel();
    layout->addWidget(dxDockPanel1);
}

void TfrmMeetOrderManage::buildSearchPanel()
{
    dxDockPanel1 = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("检索面板"), this);
    dxDockPanel1->setDockSide(Qt::RightDockWidgetArea);
    QWidget* panel = dxDockPanel1->content();
    auto* form = new QFormLayout(panel);
    const auto dateEdit = [this, panel, form](const char* name, const char* label) {
        auto* edit = new kv::ButtonEdit(panel);
        edit->setObjectName(QString::fromLatin1(name));
        // searchCondition takes this name for its message, so a wrong date is reported with the
        // label the user sees.
        edit->setAccessibleName(QString::fromUtf8(label));
        form->addRow(QString::fromUtf8(label), edit);
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [edit] {
            TSelectDateCon picker;
            // The picker opens on the server's date. The box takes its text on OK, and
            // searchCondition later reads that text as an ISO date, year first.
            picker.SetDate(ShortDateText(GetServerDate()));
            if (picker.showModal() == kv::mrOk)
                edit->setText(picker.GetDate());
        });
        return edit;
    };
    edtDateFrom = dateEdit("edtDateFrom", "日期开始");
    edtDateTo = dateEdit("edtDateTo", "日期结束");
    cbChecked = stateBox(panel, "cbChecked", "审核", "未审核");
    form->addRow(QStringLiteral("审核"), cbChecked);
    cbExecuted = stateBox(panel, "cbExecuted", "执行", "未执行");
    form->addRow(QStringLiteral("执行"), cbExecuted);
    cbPrinted = stateBox(panel, "cbPrinted", "打印", "未打印");
    form->addRow(QStringLiteral("打印"), cbPrinted);
    edtNumber = new QLineEdit(panel);
    edtNumber->setObjectName(QStringLiteral("edtNumber"));
    form->addRow(QStringLiteral("单据编号"), edtNumber);
    edtParty = new kv::ButtonEdit(panel);
    edtParty->setObjectName(QStringLiteral("edtParty"));
    edtParty->installEventFilter(this);
    form->addRow(QStringLiteral("订货方"), edtParty);
    kv::connect(edtParty, &kv::ButtonEdit::buttonClicked, this, [this] {
        TCustomerSel1 picker;
        picker.ExtraCondition = QStringLiteral("  and SXDM not in ('0','6') ");
        // The box gets the readable text and m_partyCondition the matching SQL on DM1. The two
        // belong together and are also cleared together.
        PickMany(picker, QStringLiteral("经销商多选"), edtParty, QStringLiteral("DM1"), m_partyCondition);
    });
    // Each item shows the fair's name and carries its code as data. The first item has empty data,
    // which searchCondition takes as no restriction.
    cbFair = new QComboBox(panel);
    cbFair->setObjectName(QStringLiteral("cbFair"));
    form->addRow(QStringLiteral("订货类型"), cbFair);
    cbSearchWay = new QComboBox(panel);
    cbSearchWay->setObjectName(QStringLiteral("cbSearchWay"));
    form->addRow(QStringLiteral("业务类型"), cbSearchWay);
    btnSearch = new QToolButton(panel);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(QStringLiteral("查找"));
    btnSearchExit = new QToolButton(panel);
    btnSearchExit->setObjectName(QStringLiteral("btnSearchExit"));
    btnSearchExit->setText(QStringLiteral("退出"));
    form->addRow(btnSearch, btnSearchExit);
    dxDockPanel1->setAutoHide(true);
    kv::connect(btnSearch, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnSearchClick);
    kv::connect(btnSearchExit, &QToolButton::clicked, this, &TfrmMeetOrderManage::btnSearchExitClick);
}

// Handles keys for two boxes: the product box, where Enter adds the product, and the party box,
// which refuses typing.
bool TfrmMeetOrderManage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == edtProduct) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                kv::guard([this] { addProductClick(); });
                // The key is used up here, so the base class does not act on Enter a second time.
                return true;
            }
            // Any other key refreshes the buttons and then still reaches the box as normal input.
            kv::guard([this] { ControlBtnState(Editing); });
        }
        // The party box is filled by its picker only; Backspace clears it.
        if (watched == edtParty && key != Qt::Key_Return && key != Qt::Key_Enter) {
            if (key == Qt::Key_Backspace) {
                edtParty->clear();
                m_partyCondition.clear();
            }
            // Swallows the key, so the text cannot drift away from m_partyCondition.
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

// Gives an empty text when the header set is closed or has no row. Callers can therefore compare a
// flag with 1 without testing the set first.
QString TfrmMeetOrderManage::headerText(const char* field) const
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return {};
    return CDS_main->fieldByName(field).asString().trimmed();
}

QString TfrmMeetOrderManage::number() const { return headerText("DJBH"); }

bool TfrmMeetOrderManage::editing() const { return CDS_main->isEditing(); }

// An order is locked when its fair is not the current one: with CurrentFair A an order of fair B
// can be viewed but not changed. An empty list is not locked. Without a current fair each order
// that carries a fair code is.
bool TfrmMeetOrderManage::lockedOrder() const
{
    return CDS_main->isActive() && !CDS_main->isEmpty() && headerText("OrderGMBillType") != CurrentFair;
}

void TfrmMeetOrderManage::SetLimit() { kv::ApplyDocumentRights(*this, m_kind); }

// Sets the controls anew on each call instead of adjusting the last state, so the order of steps
// matters: the lock for other fairs, then everything on, then the toolbar table, then the
// exceptions below it.
void TfrmMeetOrderManage::ControlBtnState(int mode)
{
    m_mode = mode;
    // Includes nested children, so the search panel's fields are in this list too and have to be
    // switched on again after a lock.
    const QList<QWidget*> controls = findChildren<QWidget*>();
    const auto controlled = [](QWidget* w) {
        return qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
               || qobject_cast<QToolButton*>(w);
    };
    if (lockedOrder()) {
        lblEnded->show();
        for (QWidget* w : controls)
            if (controlled(w))
                w->setEnabled(false);
        // Without these three a user standing on a locked order could neither leave it nor look
        // for another one.
        for (QWidget* w :
             {static_cast<QWidget*>(btnRefresh), static_cast<QWidget*>(btnClose), static_cast<QWidget*>(btnLocate)})
            w->setEnabled(true);
        // The panel's own fields stay usable for the next search.
        for (QWidget* w : dxDockPanel1->content()->findChildren<QWidget*>())
            w->setEnabled(true);
        return;
    }
    lblEnded->hide();
    // Everything is enabled first, which also lifts an earlier lock; the steps below then need to
    // restrict only what the present state forbids.
    for (QWidget* w : controls)
        if (controlled(w))
            w->setEnabled(true);
    // The table reads the flags from the header set, so for a closed set the document buttons are
    // switched off by hand.
    if (CDS_main->isActive())
        kv::ApplyToolbarTable(m_kind.toolbar, *CDS_main, *ToolBar1);
    else
        for (QToolButton* b : {btnSave, btnCancel, btnModified, btnDelete, btnCheck, btnExecute, btnStop})
            b->setEnabled(false);
    const bool edit = editing();
    // Deleting needs an open line set with at least one line and a header it belongs to.
    const bool lines = CDS_delta->isActive() && !CDS_delta->isEmpty() && !CDS_main->isEmpty();
    btnDelLine->setEnabled(edit && lines);
    btnDelProduct->setEnabled(edit && lines);
    edtProduct->setEnabled(edit);
    btnAddProduct->setEnabled(edit);
    // m_newDocument outlasts the change of mode after the first product, so the button stays
    // enabled; btnPartyClick itself refuses once lines exist.
    btnParty->setEnabled(m_newDocument || mode == New);
    // Any mode other than New fixes the business way; adding a product, for example, changes the
    // mode to Editing.
    cbBusinessWay->setEnabled(mode == New);
    cbBusinessWay->setReadOnly(mode != New);
    // A search would replace the header set, so the panel is off as long as an edit is open.
    dxDockPanel1->content()->setEnabled(!edit);
}

// Runs on showing and again from btnRefreshClick, so each list is cleared before it is filled.
void TfrmMeetOrderManage::doShow()
{
    SetLimit();
    OpenServerQuery(QStringLiteral("Select * from BusinessWayList"), QString(), *BusinessWay);
    cbBusinessWay->reloadList();
    OpenServerQuery(QStringLiteral("Select lbdm,lbmc from OrderClass"), QString(), *Fairs);
    OpenServerQuery(QStringLiteral("Select * from OrderGMDefBillType"), QString(), *DefFair);
    // Exactly one row defines the current fair. With none or with two it stays empty.
    CurrentFair =
        DefFair->recordCount() == 1 ? DefFair->fieldByName(u"OrderGMDefTypeCode").asString().trimmed() : QString();
    cbFair->clear();
    cbFair->addItem(QStringLiteral("全部"), QString());
    for (Fairs->first(); !Fairs->eof(); Fairs->next())
        cbFair->addItem(Fairs->fieldByName(u"lbmc").asString().trimmed(),
                        Fairs->fieldByName(u"lbdm").asString().trimmed());
    cbSearchWay->clear();
    cbSearchWay->addItem(QStringLiteral("全部"), QString());
    for (BusinessWay->first(); !BusinessWay->eof(); BusinessWay->next())
        cbSearchWay->addItem(BusinessWay->fieldByName(u"BusinessWayName").asString().trimmed(),
                             BusinessWay->fieldByName(u"BusinessWayID").asString().trimmed());
    // The first list holds the current fair's orders; those of other fairs come through the search
    // panel.
    loadList(QStringLiteral("OrderGMBillType = ") + quotedSql(CurrentFair));
}

// The condition follows directly after "where" and so must not be empty. searchCondition keeps to
// this by starting with 1=1.
void TfrmMeetOrderManage::loadList(const QString& condition)
{
    // The old lines go before the headers are read, so they never stand beside an order of the new
    // list.
    CDS_delta->close();
    m_lineLoad.forget();
    OpenServerQuery(QStringLiteral("Select * from OrdersGoodList where ") + condition, QString(), *CDS_main);
    // Called here directly rather than left to the scroll handler; an empty result is dealt with
    // too, by closing the lines.
    loadLines();
    ControlBtnState(Shown);
}

void TfrmMeetOrderManage::loadLines()
{
    // The ticket tells later whether another load began while this one was waiting, as can happen
    // when the user moves quickly through the list.
    const kv::LineLoad::Ticket ticket = m_lineLoad.begin();
    const QString bill = number();
    // No current order, or a new one that has no number yet.
    if (bill.isEmpty()) {
        CDS_delta->close();
        ControlBtnState(Moved);
        return;
    }
    try {
        OpenServerQuery(QStringLiteral("SELECT * FROM ORDERSGOODLISTMX WHERE DJBH=") + quotedSql(bill), QString(),
                        *CDS_delta);
    } catch (const std::exception&) {
        // The failure of a load that has been overtaken is of no interest, since the newer one
        // reports for itself.
        if (!ticket.overtaken())
            errorBox(QStringLiteral("数据加载出错！"));
        return;
    }
    // A newer load is responsible for the lines and buttons, so the older one must not record its
    // order number or change the mode.
    if (ticket.overtaken())
        return;
    m_lineLoad.loaded(ticket, bill);
    ControlBtnState(Moved);
}

void TfrmMeetOrderManage::btnNewClick()
{
    m_press.run([this] {
        // Asked before anything is changed: if the server fails with an exception here, lines and
        // header are as they were.
        const QDateTime today = serverDay();
        CDS_delta->close();
        // An empty but open line set with all its columns, so that the matrix has something to add
        // to.
        OpenServerQuery(QStringLiteral("SELECT TOP 0 * FROM OrdersGoodListMX"), QString(), *CDS_delta);
        m_lineLoad.forget();
        CDS_main->append();
        if (!CurrentFair.isEmpty())
            CDS_main->fieldByName(u"OrderGMBillType").setString(CurrentFair);
        CDS_main->fieldByName(u"BusinessWayID").setString(cbBusinessWay->keyValue());
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDR").setString(m_userName);
        // Written as 0 and not left NULL, because the search for unchecked or unexecuted orders
        // compares with '0'.
        for (const char* flag : {"Checked", "Executed", "Stop"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        // The order has no number yet; btnPartyClick draws it, since the party's code is part of
        // it.
        m_newDocument = true;
        ControlBtnState(New);
    });
}

// Chooses the ordering party of a new order, draws the order's numbers and loads the party's
// terms. The business way is confirmed first, because the terms are looked up by party and
// business way together.
void TfrmMeetOrderManage::btnPartyClick()
{
    const QString way = cbBusinessWay->currentText();
    if (!confirmed(QStringLiteral("当前业务类型为【") + way + QStringLiteral("】是否继续?"),
                   kv::MessageKind::Information))
        return;
    cbBusinessWay->setReadOnly(true);
    cbBusinessWay->setEnabled(false);
    // An order that is already stored keeps its party and its numbers.
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    // Existing lines were priced by the present party's terms, so the party cannot change beneath
    // them.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        errorBox(QStringLiteral("明细表已有数据,不可再修改！！"));
        return;
    }
    TfrmSelectGLJXS picker;
    if (picker.showModal() == kv::mrOk) {
        kv::DataSet& chosen = *picker.Temp;
        const auto text = [&chosen](const char* field) { return chosen.fieldByName(field).asString().trimmed(); };
        const QString party = text("CustomerID");
        // This one value decides both the IsChannels flag and the prefix of the linked number.
        const bool channel = text("SXDM") == u"4";
        CDS_main->fieldByName(u"QDDM").setString(text("QDDM"));
        // DM1 and DM2 hold the party's two stock codes, while CustomerID keeps the party's own
        // code for the terms and the name lookup.
        CDS_main->fieldByName(u"DM1").setString(text("DefStock"));
        CDS_main->fieldByName(u"DM2").setString(text("DefCK"));
        CDS_main->fieldByName(u"CustomerID").setString(party);
        CDS_main->fieldByName(u"IsChannels").setBoolean(channel);
        // For party K01 the number is requested with DHK01, and the linked one with QDK01 for a
        // channel or PDK01 otherwise.
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("DH") + party));
        CDS_main->fieldByName(u"DJGL").setString(
            CallGetOutNumber((channel ? QStringLiteral("QD") : QStringLiteral("PD")) + party));
    }
    // The party's terms for the business way (by the party's own code: its receiving warehouse may
    // be named otherwise).
    const QString party = CDS_main->fieldByName(u"CustomerID").asString().trimmed();
    kv::DataSet terms;
    try {
        OpenServerQuery(QStringLiteral("Select * From CustomerListMX Where customerID=") + quotedSql(party)
                            + QStringLiteral(" and BusinessWayID=")
                            + quotedSql(CDS_main->fieldByName(u"BusinessWayID").asString().trimmed()),
                        QString(), terms);
    } catch (const std::exception&) {
        errorBox(QStringLiteral("获取数据出错, 请重新操作!"));
        return;
    }
    if (!terms.isEmpty()) {
        // JGXZ names the price column of the product table and ZK is the preferential discount;
        // InputProductLines passes on both.
        CDS_main->fieldByName(u"JGXZ").setString(terms.fieldByName(u"JGXZ").asString().trimmed());
        CDS_main->fieldByName(u"ZK").setFloat(terms.fieldByName(u"ZK").asFloat());
    }
    // Repeats the current mode, so a new order stays new and another party can still be chosen.
    ControlBtnState(m_mode);
}

// Reached by the button and by Enter in the product box. Party and business way come first,
// because price and discount depend on them; the focus goes to whichever is missing.
void TfrmMeetOrderManage::addProductClick()
{
    if (headerText("DM1").isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择经销商代码!"), kv::MessageKind::Warning);
        btnParty->setFocus();
        return;
    }
    if (headerText("BusinessWayID").isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择业务类型!"), kv::MessageKind::Warning);
        cbBusinessWay->setFocus();
        return;
    }
    InputProductLines(edtProduct->text().trimmed());
    // Runs even if the product was refused; lines with a correct amount are left alone.
    RecalcLineAmounts();
    edtProduct->clear();
    // With the mode now Editing, the business way can no longer be changed.
    ControlBtnState(Editing);
}

// Asks by the fair stored in the order, not by CurrentFair. Any failure counts as no, so the
// caller then refuses the product.
bool TfrmMeetOrderManage::IsFairProduct(const QString& product)
{
    try {
        kv::DataSet found;
        OpenServerQuery(QStringLiteral("SELECT * FROM OrderClassGLSP where lbdm=")
                            + quotedSql(headerText("OrderGMBillType")) + QStringLiteral(" and productID=")
                            + quotedSql(product),
                        QString(), found);
        return !found.isEmpty();
    } catch (...) {
        return false;
    }
}

void TfrmMeetOrderManage::InputProductLines(const QString& product)
{
    // The header is in edit whenever lines may be entered; a viewed order's matrix stays read-only.
    if (!m_matrix)
        m_matrix = new TfrmOrdersMeetSPCInput(this);
    // locate also places SpList on the product, and the price below is read from that row.
    const bool known =
        SpList->isActive() && SpList->locate(QStringLiteral("ProductID"), product, kv::LocateOption::CaseInsensitive);
    // The server is asked last, and only for a product that is given and known locally.
    if (product.isEmpty() || !known || !IsFairProduct(product)) {
        kv::messageDlg(QStringLiteral("该商品不存在，请维护基础信息!"), kv::MessageKind::Warning);
        delete m_matrix;
        return;
    }
    // The party's terms choose the price column by name. With OUTPRICE2 in JGXZ the price comes
    // from that column, provided SpList has it; an empty or unknown name falls back to OUTPRICE1.
    QString column = headerText("JGXZ");
    if (column.isEmpty() || !SpList->findField(column).isValid())
        column = QStringLiteral("OUTPRICE1");
    const double price = SpList->fieldByName(column).asFloat();
    TfrmOrdersMeetSPCInput& matrix = *m_matrix;
    // All inputs have to be set before BuildMatrix. The same matrix object may serve several
    // products, so none may be left over from the last one.
    matrix.ProductCode = product;
    matrix.FairCode = headerText("OrderGMBillType");
    matrix.DocumentNumber = number();
    matrix.HeaderDataSet = CDS_main;
    matrix.LineDataSet = CDS_delta;
    matrix.UnitPrice = price;
    matrix.StandardPrice = price;
    matrix.LineDiscount = 1;
    // No discount recorded counts as 1, which leaves the price whole. A stored 0 is passed on as
    // 0.
    matrix.PreferentialDiscount = CDS_main->fieldByName(u"ZK").isNull() ? 1 : CDS_main->fieldByName(u"ZK").asFloat();
    matrix.BuildMatrix();
    matrix.showModal();
    // Whatever filter the matrix used, the steps that follow must see all lines: the
    // recalculation, the totals and the save.
    CDS_delta->setFiltered(false);
}

// Sets each line's amount to quantity times price times discount: 10 pieces at 199 with 0.9 give
// 1791. It ends behind the last line and does not return to the line it started from.
void TfrmMeetOrderManage::RecalcLineAmounts()
{
    if (!CDS_delta->isActive())
        return;
    CDS_delta->disableControls();
    // The controls come back on even when a line raises an exception halfway.
    const auto enable = qScopeGuard([this] { CDS_delta->enableControls(); });
    for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next()) {
        const double amount = CDS_delta->fieldByName(u"SL").asFloat() * CDS_delta->fieldByName(u"DJ").asFloat()
                              * CDS_delta->fieldByName(u"ZK").asFloat();
        // Differences under half a cent are rounding. Skipping them keeps unchanged lines from
        // being marked as changed and sent with the next save.
        if (qAbs(CDS_delta->fieldByName(u"JE").asFloat() - amount) < 0.005)
            continue;
        CDS_delta->edit();
        CDS_delta->fieldByName(u"JE").setFloat(amount);
        CDS_delta->post();
    }
}

void TfrmMeetOrderManage::btnSaveClick()
{
    m_press.run([this] {
        // Changes left pending by a refused save can be sent again even if the header is no longer
        // in edit.
        if (!CDS_main->isEditing() && !CDS_main->pendingChanges())
            return;
        // Line amounts before header totals, since the totals are sums over the lines.
        RecalcLineAmounts();
        if (CDS_main->isEditing())
            kv::WriteHeaderTotals(*DBSumList1, *CDS_main);
        kv::SaveSteps steps;
        steps.number = number();
        // An order another workstation changed since it was read is shown as it is now, out of edit.
        steps.reload = [this] {
            // Once stored values are shown, the order no longer counts as new, and the party
            // button goes off with the next button update.
            m_newDocument = false;
            m_lineLoad.forget();
            loadLines();
        };
        // A refusal's box is the only word of it; what was refused stays pending for the next save.
        steps.raises = false;
        // A refused save does not reach the step to Saved below, so the user can correct the order
        // and save again.
        if (!kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps))
            return;
        m_newDocument = false;
        ControlBtnState(Saved);
    });
}

void TfrmMeetOrderManage::btnCancelClick()
{
    // Kept now, because cancelling and reloading change the current row.
    const QString bill = number();
    CDS_main->cancelChanges();
    if (CDS_delta->isActive())
        CDS_delta->cancelChanges();
    m_newDocument = false;
    // Cancelling always returns to the current fair's list, even if the order was found through a
    // search.
    loadList(QStringLiteral("OrderGMBillType = ") + quotedSql(CurrentFair));
    // A new order that was never stored is not found, and the list then stays on its own position.
    if (!bill.isEmpty())
        CDS_main->locate(QStringLiteral("DJBH"), bill);
    ControlBtnState(Shown);
}

void TfrmMeetOrderManage::btnModifiedClick()
{
    if (CDS_main->isEmpty())
        return;
    // The toolbar already greys the button for these flags; testing again here keeps the rule if
    // the method is reached another way. The loaded row is what counts, the server is not asked.
    if (headerText("Checked") == u"1") {
        errorBox(Checked);
        return;
    }
    if (headerText("Stop") == u"1") {
        errorBox(Stopped);
        return;
    }
    // From here the header is in edit, which enables the line controls and blocks the search.
    CDS_main->edit();
    ControlBtnState(Editing);
}

// Removes an order on the server at once, without waiting for a save, and then takes it out of the
// loaded list.
void TfrmMeetOrderManage::btnDeleteClick()
{
    m_press.run([this] {
        if (CDS_main->isEmpty())
            return;
        if (headerText("Checked") == u"1") {
            errorBox(Checked);
            return;
        }
        if (headerText("Stop") == u"1") {
            errorBox(Stopped);
            return;
        }
        if (confirmed(QStringLiteral("配货单将被删除，请确认是否继续"))) {
            const QString bill = quotedSql(number());
            ShowWaitMessage(QStringLiteral("请稍等"));
            bool deleted = false;
            try {
                // Both statements go in one call, the lines before the header they belong to.
                deleted = CallUpDateTableSTR(QStringLiteral("Delete from OrdersGoodListMX Where DJBH=") + bill
                                                 + QStringLiteral(" Delete From OrdersGoodList  Where DJBH=") + bill,
                                             QStringLiteral("0"));
            } catch (const std::exception&) {
                deleted = false;
            }
            // Takes the wait message away after success and failure alike, since exceptions were
            // caught above.
            ShowWaitMessage(QString());
            if (deleted) {
                CDS_delta->close();
                const kv::Bookmark row = CDS_main->bookmark();
                CDS_main->deleteRecord();
                // The server has already deleted the order, so the local deletion is accepted and
                // not left pending for the next save.
                CDS_main->acceptChanges({row});
            } else {
                kv::messageDlg(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"), kv::MessageKind::Error);
            }
        }
        ControlBtnState(Deleted);
    });
}

void TfrmMeetOrderManage::delLineClick()
{
    if (!editing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    // Deletes in the loaded set alone; the server learns of it with the save, and cancel brings
    // the line back.
    if (confirmed(QStringLiteral("当前记录明细将被删除，请确认是否继续")))
        CDS_delta->deleteRecord();
    ControlBtnState(m_mode);
}

void TfrmMeetOrderManage::delProductClick()
{
    if (!editing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    if (!confirmed(QStringLiteral("当前商品将被删除，请确认是否继续")))
        return;
    // Read before the deletions start, as the current line is among those that go.
    const QString product = CDS_delta->fieldByName(u"ProductID").asString().trimmed();
    CDS_delta->setFilter(QStringLiteral("ProductID=") + quotedSql(product));
    CDS_delta->setFiltered(true);
    // The filter leaves just this product's lines in view. With three lines of P1 and two of P2,
    // deleting P1 ends after three rounds and the two lines of P2 remain.
    while (!CDS_delta->isEmpty())
        CDS_delta->deleteRecord();
    // With the filter off the sums cover the whole order again; btnSaveClick writes them to the
    // header once more in any case.
    CDS_delta->setFiltered(false);
    CDS_delta->setFilter(QString());
    ControlBtnState(m_mode);
}

// Asks the server for each flag in the given order and stops at the first one set. The loaded row
// may be out of date if another workstation has changed the order. True means the message has
// already been shown; exceptions pass to the caller.
bool TfrmMeetOrderManage::refusedByServer(const QList<std::pair<QString, QString>>& states)
{
    for (const auto& [flag, message] : states)
        if (CallCheckOperationState(number(), flag, m_kind.headerTable)) {
            errorBox(message);
            return true;
        }
    return false;
}

// Copies a state into the loaded row after the server has accepted it, saving a reload of the
// list.
void TfrmMeetOrderManage::markLocally(const char* flag, const char* person, const char* time)
{
    const kv::Bookmark row = CDS_main->bookmark();
    CDS_main->edit();
    CDS_main->fieldByName(flag).setString(QStringLiteral("1"));
    CDS_main->fieldByName(person).setString(m_userName);
    CDS_main->fieldByName(time).setDateTime(serverDay());
    CDS_main->post();
    // Accepts this one row, so the next save does not send the flag a second time.
    CDS_main->acceptChanges({row});
}

// A state of the order set by one statement: the local refusal first, the question, then the
// server's states before the statement, and the flag in the loaded row alone.
void TfrmMeetOrderManage::setOrderState(const OrderState& state)
{
    // state is captured by reference and belongs to the caller, so the steps must finish before
    // setOrderState returns.
    m_press.run([this, &state] {
        if (CDS_main->isEmpty())
            return;
        // The flag that rules the action out is tested before the question, so the user is not
        // asked in vain.
        if (headerText(state.refusedFlag) == u"1") {
            kv::messageDlg(state.refusedText, state.refusedKind);
            return;
        }
        try {
            if (confirmed(state.question)) {
                if (headerText(state.flag) == u"1") {
                    errorBox(state.already);
                } else if (!refusedByServer(state.serverStates)) {
                    // For a check this becomes: update OrdersGoodList set
                    // Checked=1,Checker=user,CheckTime=date Where DJBH=number. All seven values go
                    // in with one arg call, so a percent sign within a value is not taken for a
                    // place marker.
                    if (CallUpDateTableSTR(
                            QStringLiteral("%1 set %2=1,%3=%4,%5=%6 Where DJBH=%7")
                                .arg(state.update, QLatin1String(state.flag), QLatin1String(state.person),
                                     quotedSql(m_userName), QLatin1String(state.time),
                                     quotedSql(GetServerDate().toString(Qt::ISODate)), quotedSql(number())),
                            QStringLiteral("0")))
                        markLocally(state.flag, state.person, state.time);
                    else
                        errorBox(state.declined);
                }
            }
        } catch (const std::exception&) {
            // A lost connection leaves the loaded row unmarked, and the buttons follow the flags
            // it still has.
            errorBox(ConnectionError);
            ControlBtnState(Moved);
            return;
        }
        // Also reached after a No or a refusal; the buttons depend on the row's flags, so nothing
        // is enabled by mistake.
        ControlBtnState(state.mode);
    });
}

void TfrmMeetOrderManage::btnCheckClick()
{
    // The values go by position into OrderState. A stopped order cannot be checked, and the server
    // is asked just whether it has been checked meanwhile.
    setOrderState({"Stop",
                   Stopped,
                   kv::MessageKind::Error,
                   QStringLiteral("当前正在进行单据发出操作，请确认是否继续！"),
                   "Checked",
                   "Checker",
                   "CheckTime",
                   Checked,
                   {{QStringLiteral("Checked"), Checked}},
                   QStringLiteral("update OrdersGoodList"),
                   QStringLiteral("审核未被服务器接受！"),
                   CheckedMode});
}

void TfrmMeetOrderManage::btnStopClick()
{
    // An executed order cannot be stopped, while one that was never checked can. The server is
    // asked for Executed before Stop, so the stronger reason is the one shown.
    setOrderState({"Executed",
                   NotStoppable,
                   kv::MessageKind::Information,
                   QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"),
                   "Stop",
                   "Stoper",
                   "StopTime",
                   Stopped,
                   {{QStringLiteral("Executed"), NotStoppable}, {QStringLiteral("Stop"), Stopped}},
                   QStringLiteral("update ordersGoodList"),
                   QStringLiteral("终止未被服务器接受！"),
                   StoppedMode});
}

// Turns the order over to a stored procedure, and so does not use setOrderState with its plain
// update. The toolbar table is where Checked and a clear Stop are required for this button.
void TfrmMeetOrderManage::btnExecuteClick()
{
    m_press.run([this] {
        if (CDS_main->isEmpty() || !confirmed(QStringLiteral("是否继续以执行此单据?"), kv::MessageKind::Information))
            return;
        if (headerText("Executed") == u"1") {
            kv::messageDlg(Executed, kv::MessageKind::Information);
            return;
        }
        bool done = false;
        try {
            // Asked right before the procedure runs, since another workstation may have executed
            // the order since it was loaded.
            if (refusedByServer({{QStringLiteral("Executed"), Executed}}))
                return;
            done = CallUpDateTableSTR(QStringLiteral("exec St_ImportMeetsOrdersToAppList %1,%2,%3,%4")
                                          .arg(quotedSql(number()), quotedSql(QStringLiteral("SINGLE")),
                                               quotedSql(m_userName), quotedSql(QString())),
                                      QStringLiteral("0"));
        } catch (const std::exception&) {
            errorBox(QStringLiteral("执行出错, 请重新操作！"));
            return;
        }
        // The call can also fail without an exception; in both cases the loaded row stays
        // unmarked.
        if (!done) {
            kv::messageDlg(QStringLiteral("执行存储过程失败!"), kv::MessageKind::Error);
            return;
        }
        markLocally("Executed", "Executer", "ExecuteTime");
        ControlBtnState(ExecutedMode);
    });
}

void TfrmMeetOrderManage::btnRefreshClick()
{
    // Remembered before doShow reads everything anew. An order from a search in another fair is
    // not in the new list, and the position then stays as loaded.
    const QString bill = number();
    doShow();
    if (!bill.isEmpty())
        CDS_main->locate(QStringLiteral("DJBH"), bill);
}

void TfrmMeetOrderManage::btnLocateClick() { dxDockPanel1->showPanel(); }

// Builds the where part from the filled fields. With a start date and a number it reads 1=1 and
// DJRQ>='date' AND DJBH='number'; with nothing filled in it is 1=1, which finds all orders.
QString TfrmMeetOrderManage::searchCondition() const
{
    QString condition = QStringLiteral("1=1");
    QDate from;
    QDate to;
    for (const auto& [edit, date] : {std::pair{edtDateFrom, &from}, std::pair{edtDateTo, &to}}) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty())
            continue;
        *date = QDate::fromString(text, Qt::ISODate);
        // An unreadable date stops the search with a message instead of being ignored, which would
        // silently widen the result.
        if (!date->isValid())
            throw kv::Exception(edit->accessibleName() + QStringLiteral("的内容不是日期：") + text);
    }
    // Dates in the wrong order are exchanged; otherwise the range would be empty.
    if (from.isValid() && to.isValid() && to < from)
        std::swap(from, to);
    if (from.isValid())
        condition += QStringLiteral(" and DJRQ>=") + quotedSql(from.toString(Qt::ISODate));
    // The end day is included, because btnNewClick stores DJRQ at midnight.
    if (to.isValid())
        condition += QStringLiteral(" and DJRQ<=") + quotedSql(to.toString(Qt::ISODate));
    // Position 0 stands for all and adds nothing.
    const auto state = [&condition](QComboBox* box, const char* field) {
        if (box->currentIndex() == 1)
            condition += QStringLiteral(" and %1='1'").arg(QLatin1String(field));
        else if (box->currentIndex() == 2)
            condition += QStringLiteral(" and %1='0'").arg(QLatin1String(field));
    };
    state(cbChecked, "Checked");
    state(cbExecuted, "Executed");
    if (const QString bill = edtNumber->text().trimmed(); !bill.isEmpty())
        condition += QStringLiteral(" AND DJBH=") + quotedSql(bill);
    // Appended as it is, so it must be empty or begin with its own "and".
    condition += m_partyCondition;
    if (const QString fair = cbFair->currentData().toString(); !fair.isEmpty())
        condition += QStringLiteral(" and OrderGMBillType=") + quotedSql(fair);
    if (const QString way = cbSearchWay->currentData().toString(); !way.isEmpty())
        condition += QStringLiteral(" and BusinessWayID=") + quotedSql(way);
    return condition;
}

void TfrmMeetOrderManage::btnSearchClick()
{
    // A new list would throw away the header being edited.
    if (editing())
        return;
    // Both dates shown in order.
    const QDate from = QDate::fromString(edtDateFrom->text().trimmed(), Qt::ISODate);
    const QDate to = QDate::fromString(edtDateTo->text().trimmed(), Qt::ISODate);
    // searchCondition exchanges its own copies; this exchange makes the boxes show the range that
    // is really searched. Unreadable text is left for searchCondition to report.
    if (from.isValid() && to.isValid() && to < from) {
        const QString text = edtDateFrom->text();
        edtDateFrom->setText(edtDateTo->text());
        edtDateTo->setText(text);
    }
    QString condition;
    try {
        condition = searchCondition();
    } catch (const kv::Exception& e) {
        // The list on the left remains as it was, and the user can correct the date.
        errorBox(e.message());
        return;
    }
    loadList(condition);
}

// Empties the boxes and hides the panel. The list keeps showing the last result until it is loaded
// again.
void TfrmMeetOrderManage::btnSearchExitClick()
{
    edtNumber->clear();
    edtParty->clear();
    m_partyCondition.clear();
    edtDateFrom->clear();
    edtDateTo->clear();
    for (QComboBox* box : {cbChecked, cbExecuted, cbPrinted})
        box->setCurrentIndex(0);
    dxDockPanel1->hidePanel();
}

void TfrmMeetOrderManage::exportStandard()
{
    // The export needs a current header and an open line set.
    if (CDS_main->isEmpty() || !CDS_delta->isActive())
        return;
    ExportBillToXls(*CDS_main, *CDS_delta, *CDS_copy, QStringLiteral("订货会订单"), QStringLiteral("终端："),
                    {QStringLiteral("SPXH"), QStringLiteral("ProductID"), QStringLiteral("ProductName"),
                     QStringLiteral("GG1MC"), QStringLiteral("GG2MC"), QStringLiteral("SL"), QStringLiteral("DJ"),
                     QStringLiteral("ZK"), QStringLiteral("JE"), QStringLiteral("BZJ"), QStringLiteral("BZJE"),
                     QStringLiteral("Remark")});
}

// Both sets are passed, so unsaved lines count as well as an unsaved header.
bool TfrmMeetOrderManage::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

// The form is freed on closing and not just hidden, so the next opening starts with new sets.
void TfrmMeetOrderManage::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TfrmMeetOrderManage)

#include "UserUopedomSetUnit.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

namespace {

struct ModulePage {
    const char* caption;
    const char* modelId;
    bool prices;
    bool rechecked;
    bool enterEdits; // entering the grid puts the rights rows in edit
};

const ModulePage Pages[] = {
    {"系统管理", "001", false, false, false}, {"基础模块", "002", false, false, true},
    {"采购管理", "003", true, false, true},   {"渠道管理", "004", true, true, true},
    {"终端管理", "005", true, false, false},  {"终端销售", "006", true, false, true},
    {"调货管理", "007", true, true, true},    {"库存管理", "008", true, false, true},
    {"报表中心", "009", false, false, true},  {"财务管理", "010", false, false, true},
    {"综合统计", "012", false, false, true},  {"决策分析", "011", false, false, true},
    {"字段权限", "013", true, false, true},   {"订货会管理", "014", false, false, true},
    {"批发配货", "015", false, false, true},  {"VIP管理", "016", false, false, true},
};

struct FlagColumn {
    const char* field;
    const char* caption;
};

// The action columns in grid order; Rechecked only on its pages, YK and RKEnd hidden.
const FlagColumn ActionColumns[] = {
    {"Show", "浏览"},      {"Saved", "保存"},   {"New", "新增"},       {"Edit", "修改"},     {"Cancel", "取消"},
    {"Deleted", "删除"},   {"Checked", "审核"}, {"Rechecked", "复审"}, {"Executed", "执行"}, {"Send", "发出"},
    {"Acception", "验收"}, {"Stop", "终止"},    {"Selected", "查找"},  {"Printion", "打印"}, {"EXCEL", "EXCEL导出"},
    {"YK", "盈亏"},        {"RKEnd", ""},       {"JIESUAN", "结算"},   {"Payment", "付款"},  {"NoticeEnd", "通知完成"},
};

const FlagColumn PriceColumns[] = {
    {"JE", "金额"},       {"DJ", "单价"},       {"BZJ", "标准价"},          {"BZJE", "标准金额"},
    {"DFJ", "吊牌价"},    {"DFJE", "吊牌金额"}, {"DFBZJE", "吊牌标准金额"}, {"DFBZJ", "吊牌标准价"},
    {"DFZK", "吊牌折扣"}, {"ZK", "折扣"},
};

const char* const ActionNames[] = {"Saved",   "Edit",     "Cancel",    "Deleted",  "Checked", "Executed",
                                   "Stop",    "Selected", "Printion",  "Refresh",  "Closed",  "Acception",
                                   "Send",    "Show",     "EXCEL",     "PD",       "YK",      "JIESUAN",
                                   "Payment", "New",      "Rechecked", "NoticeEnd"};
const char* const PriceNames[] = {"JE", "DJ", "BZJ", "BZJE", "DFJ", "DFJE", "DFBZJE", "DFBZJ", "DFZK", "ZK"};

// The flags a new rights row starts with ("0"), and those a paste takes over.
const char* const CreatedFlags[] = {
    "Saved",    "New",       "Edit", "Cancel", "Deleted", "Checked", "Rechecked", "Executed", "Stop",    "Selected",
    "Printion", "Acception", "Send", "Show",   "EXCEL",   "YK",      "PD",        "JIESUAN",  "Payment", "NoticeEnd",
    "JE",       "DJ",        "BZJ",  "BZJE",   "DFJ",     "DFJE",    "DFBZJE",    "DFBZJ",    "DFZK",    "ZK"};
const char* const PastedFlags[] = {
    "Saved",     "New",  "Edit", "Cancel", "Deleted", "Checked", "Executed", "Stop",    "Selected",  "Printion",
    "Acception", "Send", "Show", "EXCEL",  "YK",      "PD",      "JIESUAN",  "Payment", "NoticeEnd", "JE",
    "DJ",        "BZJ",  "BZJE", "DFJ",    "DFJE",    "DFBZJE",  "DFBZJ",    "DFZK",    "ZK"};

bool listed(const QString& name, const auto& names)
{
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

kv::GridColumn gridColumn(const QString& field, const QString& title, int width, bool visible, bool readOnly,
                          bool checkBox)
{
    kv::GridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.visible = visible;
    c.readOnly = readOnly;
    c.checkBox = checkBox;
    return c;
}

// The busy flag of a handler: taken when it was clear, cleared again when the handler ends; a
// handler that finds it set does nothing.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : m_flag(flag), m_taken(!flag) { m_flag = true; }
    ~BusyFlag()
    {
        if (m_taken)
            m_flag = false;
    }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
    bool taken() const { return m_taken; }

private:
    bool& m_flag;
    bool m_taken;
};

} // namespace

TUserUopedomSet::TUserUopedomSet()
{
    setObjectName(QStringLiteral("UserUopedomSet"));
    setCaption(QStringLiteral("组权限设置"));
    setFormStyle(kv::FormStyle::MdiChild);

    auto ds = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    cds_main = ds("cds_main");
    UserPopedom = ds("UserPopedom");
    cds_Popedom = ds("cds_Popedom");
    cds_Field = ds("cds_Field");
    CDS_List = ds("CDS_List");
    CDS_TEMPLIST = ds("CDS_TEMPLIST");
    cds_copy = ds("cds_copy");
    cds_Popedom->addLookupField(QStringLiteral("MKMC"), kv::FieldType::String, 30, CDS_List, QStringLiteral("ModelID"),
                                QStringLiteral("MKDM"), QStringLiteral("MKMC"));
    cds_Popedom->addLookupField(QStringLiteral("CDMC"), kv::FieldType::String, 30, CDS_List, QStringLiteral("CDID"),
                                QStringLiteral("CDID"), QStringLiteral("CDMC"));

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = CreateFrameToolBar(this, {}, QStringLiteral("ToolButton1"));
    layout->addWidget(ToolBar1);

    auto* groupBox = new QGroupBox(QStringLiteral("用户组信息"), this);
    groupBox->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* groupLayout = new QHBoxLayout(groupBox);
    groupLayout->addWidget(new QLabel(QStringLiteral("用户组代码"), groupBox));
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), groupBox);
    RZ1->bind(cds_main, QStringLiteral("GroupID"));
    groupLayout->addWidget(RZ1);
    groupLayout->addWidget(new QLabel(QStringLiteral("用户组名称"), groupBox));
    RZ2 = new kv::DBEdit(QStringLiteral("RZ2"), groupBox);
    RZ2->bind(cds_main, QStringLiteral("GroupName"));
    groupLayout->addWidget(RZ2);
    RzBitBtn2 = kv::createButton(groupBox, "RzBitBtn2", QStringLiteral("创建权限列表"));
    RzBitBtn3 = kv::createButton(groupBox, "RzBitBtn3", QStringLiteral("权限粘贴"));
    RzBitBtn4 = kv::createButton(groupBox, "RzBitBtn4", QStringLiteral("权限复制"));
    groupLayout->addWidget(RzBitBtn2);
    groupLayout->addWidget(RzBitBtn3);
    groupLayout->addWidget(RzBitBtn4);
    layout->addWidget(groupBox);
    kv::connect(RZ1, &QLineEdit::returnPressed, this, [this] { RZ2->setFocus(); });

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto* listPanel = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("记录列表"), this);
    auto* listLayout = new QVBoxLayout(listPanel->content());
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), listPanel->content());
    DBGridEh1->setDataSet(cds_main);
    DBGridEh1->addColumn(QStringLiteral("GroupID"), QStringLiteral("组代码"), 80);
    DBGridEh1->addColumn(QStringLiteral("GroupName"), QStringLiteral("组名称"), 120);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setPrintTitle(QStringLiteral("组权限"));
    listLayout->addWidget(DBGridEh1);
    body->addWidget(listPanel);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* n2 = PopupMenu1->addAction(QStringLiteral("列选择"));
    n2->setObjectName(QStringLiteral("N2"));
    QAction* n1 = PopupMenu1->addAction(QStringLiteral("列反选"));
    n1->setObjectName(QStringLiteral("N1"));
    kv::connect(n2, &QAction::triggered, this, &TUserUopedomSet::N2Click);
    kv::connect(n1, &QAction::triggered, this, &TUserUopedomSet::N1Click);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    body->addWidget(RzPageControl1, 1);
    for (int p = 0; p < int(std::size(Pages)); ++p) {
        auto* grid = new kv::DataGrid(QStringLiteral("DBGridEh%1").arg(p + 2), RzPageControl1);
        grid->addColumn(gridColumn(QStringLiteral("ModelID"), QString(), 40, false, true, false));
        grid->addColumn(gridColumn(QStringLiteral("MKMC"), QStringLiteral("模块名称"), 80, true, true, false));
        grid->addColumn(gridColumn(QStringLiteral("CDID"), QStringLiteral("菜单ID"), 60, false, true, false));
        grid->addColumn(gridColumn(QStringLiteral("CDMC"), QStringLiteral("菜单名称"), 100, true, true, false));
        for (const FlagColumn& c : ActionColumns) {
            const QString field = QLatin1String(c.field);
            if (field == u"Rechecked" && !Pages[p].rechecked)
                continue;
            const bool hidden = field == u"YK" || field == u"RKEnd";
            grid->addColumn(gridColumn(field, QString::fromUtf8(c.caption), 40, !hidden, false, field != u"RKEnd"));
        }
        if (Pages[p].prices)
            for (const FlagColumn& c : PriceColumns)
                grid->addColumn(
                    gridColumn(QLatin1String(c.field), QString::fromUtf8(c.caption), 50, true, false, true));
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        kv::connect(grid, &QWidget::customContextMenuRequested, this,
                    [this, grid](const QPoint& pos) { PopupMenu1->popup(grid->viewport()->mapToGlobal(pos)); });
        if (Pages[p].enterEdits)
            grid->installEventFilter(this);
        RzPageControl1->addTab(grid, QString::fromUtf8(Pages[p].caption));
        RightsGrids << grid;
    }
    for (kv::DataGrid* grid : std::as_const(RightsGrids))
        grid->setDataSet(cds_Popedom);

    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setAutoHide(true);
    QWidget* findArea = dxDockPanel2->content();
    auto* findLayout = new QHBoxLayout(findArea);
    findLayout->addWidget(new QLabel(QStringLiteral("查找条件："), findArea));
    auto* choice = new QComboBox(findArea);
    choice->setObjectName(QStringLiteral("cxComboBox1"));
    choice->addItems({QStringLiteral("组代码"), QStringLiteral("组名称")});
    choice->setCurrentIndex(-1);
    findLayout->addWidget(choice);
    auto* text = new QLineEdit(findArea);
    text->setObjectName(QStringLiteral("cxTextEdit1"));
    findLayout->addWidget(text);
    QPushButton* find = kv::createButton(findArea, "RzBitBtn1", QStringLiteral("查找"));
    findLayout->addWidget(find);
    dxDockPanel2->hide();
    layout->addWidget(dxDockPanel2);

    auto button = [this](const char* name) { return ToolBar1->buttonByName(QLatin1String(name)); };
    kv::connect(button("btnSave"), &QToolButton::clicked, this, &TUserUopedomSet::btnSaveClick);
    kv::connect(button("btnNew"), &QToolButton::clicked, this, &TUserUopedomSet::btnNewClick);
    kv::connect(button("btnEdit"), &QToolButton::clicked, this, &TUserUopedomSet::btnEditClick);
    kv::connect(button("BtnCancel"), &QToolButton::clicked, this, &TUserUopedomSet::BtnCancelClick);
    kv::connect(button("btnDelete"), &QToolButton::clicked, this, &TUserUopedomSet::btnDeleteClick);
    kv::connect(button("btnLocate"), &QToolButton::clicked, this, &TUserUopedomSet::btnLocateClick);
    kv::connect(button("BtnPrint"), &QToolButton::clicked, this, &TUserUopedomSet::BtnPrintClick);
    kv::connect(button("ToolButton1"), &QToolButton::clicked, this, &TUserUopedomSet::ToolButton1Click);
    kv::connect(button("btnrefresh"), &QToolButton::clicked, this, &TUserUopedomSet::btnrefreshClick);
    kv::connect(button("btnClose"), &QToolButton::clicked, this, &TUserUopedomSet::btnCloseClick);
    kv::connect(find, &QPushButton::clicked, this, &TUserUopedomSet::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TUserUopedomSet::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TUserUopedomSet::RzBitBtn3Click);
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TUserUopedomSet::RzBitBtn4Click);
    kv::connect(RzPageControl1, &QTabWidget::currentChanged, this, &TUserUopedomSet::RzPageControl1PageChange);
    cds_main->setAfterScroll([this](kv::DataSet&) { cds_mainAfterScroll(); });
}

void TUserUopedomSet::doShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        ApplyButtonRights(QStringLiteral("001-010"), *ToolBar1);
        try {
            OpenServerQuery(QStringLiteral("Select * from BasisList order by MKDM,CDID "), QString(), *CDS_List);
        } catch (const std::exception&) {
            WriteErrorLog(QStringLiteral("组权限模块加载错误"));
        }
        try {
            OpenServerQuery(QStringLiteral("Select * from UserPopedom order by GroupID "), QString(), *cds_main);
            UserPopedom->open(cds_main->recordSet());
        } catch (const std::exception&) {
            WriteErrorLog(QStringLiteral("组权限模块加载错误"));
        }
        ShowWaitMessage(QString());
        CurrentCDID = QStringLiteral("00103");
        refreshControls();
        RzPageControl1->setCurrentIndex(0);
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("组权限模块加载错误"));
        refreshControls();
        RzPageControl1->setCurrentIndex(0);
        ShowWaitMessage(QString());
    }
}

void TUserUopedomSet::btnrefreshClick()
{
    const BusyFlag busy(m_busy);
    if (!busy.taken())
        return;
    doShow();
}

void TUserUopedomSet::cds_mainAfterScroll()
{
    ShowWaitMessage(QStringLiteral("系统正在检索数据,请稍等！"));
    auto finish = [this] {
        ShowWaitMessage(QString());
        if (cds_Popedom->isActive()) {
            cds_Popedom->setFilter(QStringLiteral("ModelID=001"));
            cds_Popedom->setFiltered(true);
        }
        RzPageControl1->blockSignals(true);
        RzPageControl1->setCurrentIndex(0);
        RzPageControl1->blockSignals(false);
    };
    try {
        const QString code = quotedSql(cds_main->fieldByName("GroupID").asString());
        cds_Popedom->close();
        OpenServerQuery(QStringLiteral("select * from LimitList where GroupID=") + code, QString(), *cds_Popedom);
        cds_Field->close();
        OpenServerQuery(QStringLiteral("select * from ZDLimitList where GroupID=") + code, QString(), *cds_Field);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

QString TUserUopedomSet::pageFilter(int page) const
{
    return QStringLiteral("ModelID=") + QLatin1String(Pages[qBound(0, page, int(std::size(Pages)) - 1)].modelId);
}

void TUserUopedomSet::RzPageControl1PageChange()
{
    if (!cds_main->isActive() || cds_main->isEmpty() || !cds_Popedom->isActive())
        return;
    cds_Popedom->setFiltered(false);
    cds_Popedom->setFilter(pageFilter(RzPageControl1->currentIndex()));
    cds_Popedom->setFiltered(true);
}

bool TUserUopedomSet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && cds_Popedom->isActive() && !cds_Popedom->isEmpty())
        kv::guard([this] { cds_Popedom->edit(); });
    return kv::Form::eventFilter(watched, event);
}

void TUserUopedomSet::setColumnValue(const QString& value)
{
    if (!cds_Popedom->isEditing())
        return;
    const int page = RzPageControl1->currentIndex();
    kv::DataGrid* grid = RightsGrids.value(page);
    const QModelIndex index = grid ? grid->currentIndex() : QModelIndex();
    const int column = index.isValid() ? grid->gridColumnAt(index.column()) : -1;
    const QString field = column >= 0 ? grid->column(column).fieldName : QString();
    const bool accepted = listed(field, ActionNames) || (Pages[page].prices && listed(field, PriceNames));
    cds_Popedom->first();
    cds_Popedom->disableControls();
    try {
        while (!cds_Popedom->eof()) {
            cds_Popedom->edit();
            if (accepted)
                cds_Popedom->fieldByName(field).setString(value);
            cds_Popedom->next();
        }
        cds_Popedom->checkBrowseMode();
    } catch (...) {
        cds_Popedom->enableControls();
        throw;
    }
    cds_Popedom->enableControls();
}

void TUserUopedomSet::N2Click() { setColumnValue(QStringLiteral("1")); }

void TUserUopedomSet::N1Click() { setColumnValue(QStringLiteral("0")); }

void TUserUopedomSet::RzBitBtn2Click()
{
    const QString code = cds_main->isActive() ? cds_main->fieldByName("GroupID").asString() : QString();
    if (cds_main->isEditing() && code.isEmpty())
        return;
    OpenServerQuery(QStringLiteral("select MKDM,MKMC,CDID,CDMC from BasisList b where not exists (select 1 from "
                                   "LimitList l where l.GroupID=")
                        + quotedSql(code)
                        + QStringLiteral(" and l.CDID=b.CDID and l.ModelID=b.MKDM) order by MKDM,CDID"),
                    QString(), *CDS_TEMPLIST);
    if (CDS_TEMPLIST->isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("请稍等"));
    cds_Popedom->setFiltered(false);
    try {
        for (CDS_TEMPLIST->first(); !CDS_TEMPLIST->eof(); CDS_TEMPLIST->next()) {
            const QString model = CDS_TEMPLIST->fieldByName("MKDM").asString();
            const QString item = CDS_TEMPLIST->fieldByName("CDID").asString();
            // A row added before and not saved yet is not added again.
            if (cds_Popedom->lookup(QStringLiteral("GroupID;ModelID;CDID"), {code, model, item}, QStringLiteral("CDID"))
                    .isValid())
                continue;
            cds_Popedom->append();
            cds_Popedom->fieldByName("GroupID").setString(code);
            cds_Popedom->fieldByName("ModelID").setString(model);
            cds_Popedom->fieldByName("CDID").setString(item);
            for (const char* flag : CreatedFlags)
                cds_Popedom->fieldByName(flag).setString(QStringLiteral("0"));
            cds_Popedom->post();
        }
    } catch (const std::exception&) {
        if (cds_Popedom->isEditing())
            cds_Popedom->cancel();
    }
    ShowWaitMessage(QString());
    RzPageControl1->blockSignals(true);
    RzPageControl1->setCurrentIndex(0);
    RzPageControl1->blockSignals(false);
    cds_Popedom->setFilter(QStringLiteral("ModelID=001"));
    cds_Popedom->setFiltered(true);
}

void TUserUopedomSet::RzBitBtn4Click()
{
    try {
        cds_Popedom->checkBrowseMode();
        // All the group's rows, whatever page is shown.
        cds_copy->close();
        cds_copy->clearFields();
        cds_copy->copyStructure(*cds_Popedom);
        cds_copy->createDataSet();
        const bool filtered = cds_Popedom->filtered();
        cds_Popedom->setFiltered(false);
        cds_copy->appendRows(*cds_Popedom, kv::RowStatus::Unchanged);
        cds_Popedom->setFiltered(filtered);
    } catch (const std::exception&) {
        kv::messageDlg(QStringLiteral("权限复制失败,请重试！"), kv::MessageKind::Error);
        throw kv::EAbort();
    }
    kv::messageDlg(QStringLiteral("明细复制成功！"), kv::MessageKind::Information);
}

void TUserUopedomSet::RzBitBtn3Click()
{
    if (cds_main->state() == kv::DataSetState::Browse)
        return;
    const QString code = cds_main->fieldByName("GroupID").asString();
    if (code.trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入用户组代码！"), kv::MessageKind::Warning);
        RZ1->setFocus();
        return;
    }
    if (!cds_copy->isActive() || cds_copy->isEmpty()) {
        kv::messageDlg(QStringLiteral("无待黏贴明细！"), kv::MessageKind::Warning);
        return;
    }
    ShowWaitMessage(QStringLiteral("数据正在处理，请稍后。。。。"));
    const QString filter = cds_Popedom->filter();
    cds_Popedom->setFiltered(false);
    bool failed = false;
    try {
        for (cds_copy->first(); !cds_copy->eof(); cds_copy->next()) {
            const QString model = cds_copy->fieldByName("ModelID").asString();
            const QString item = cds_copy->fieldByName("CDID").asString();
            if (cds_Popedom->locate(QStringLiteral("GroupID;ModelID;CDID"), {code, model, item})) {
                cds_Popedom->edit();
            } else {
                cds_Popedom->append();
                cds_Popedom->fieldByName("GroupID").setString(code);
                cds_Popedom->fieldByName("ModelID").setString(model);
                cds_Popedom->fieldByName("CDID").setString(item);
            }
            for (const char* flag : PastedFlags)
                cds_Popedom->fieldByName(flag).setString(cds_copy->fieldByName(flag).asString());
            cds_Popedom->post();
        }
    } catch (const std::exception&) {
        failed = true;
        if (cds_Popedom->isEditing())
            cds_Popedom->cancel();
    }
    cds_Popedom->setFilter(filter);
    cds_Popedom->setFiltered(true);
    ShowWaitMessage(QString());
    if (failed) {
        kv::messageDlg(QStringLiteral("权限粘贴失败,请重试！"), kv::MessageKind::Error);
        return;
    }
    kv::messageDlg(QStringLiteral("数据处理完成！"), kv::MessageKind::Information);
}

void TUserUopedomSet::btnNewClick()
{
    const BusyFlag busy(m_busy);
    if (!busy.taken())
        return;
    RZ1->setFocus();
    cds_main->append();
    cds_main->edit();
    refreshControls();
}

void TUserUopedomSet::btnEditClick()
{
    const BusyFlag busy(m_busy);
    if (!busy.taken())
        return;
    RZ1->setFocus();
    cds_main->edit();
    if (cds_Popedom->isActive() && !cds_Popedom->isEmpty())
        cds_Popedom->edit();
    refreshControls();
}

void TUserUopedomSet::BtnCancelClick()
{
    const BusyFlag busy(m_busy);
    if (!busy.taken())
        return;
    if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes) {
        if (cds_Popedom->isActive())
            cds_Popedom->cancelChanges();
        if (cds_Field->isActive())
            cds_Field->cancelChanges();
        if (cds_main->isEditing())
            cds_main->cancel();
    }
    refreshControls();
}

void TUserUopedomSet::btnSaveClick()
{
    const BusyFlag busy(m_busy);
    if (!busy.taken())
        return;
    ToolBar1->setFocus();
    if (cds_Popedom->isEditing())
        cds_Popedom->post();
    ShowWaitMessage(QStringLiteral("系统正在检索数据,请稍等！"));
    struct WaitClose {
        ~WaitClose() { ShowWaitMessage(QString()); }
    } waitClose;
    if (cds_main->isEditing()) {
        kv::Field code = cds_main->fieldByName("GroupID");
        kv::Field name = cds_main->fieldByName("GroupName");
        if (code.isNull() || code.asString().trimmed().isEmpty()) {
            kv::messageDlg(QStringLiteral("请输入属性代码！"), kv::MessageKind::Warning);
            RZ1->setFocus();
            return;
        }
        if (name.asString().trimmed().isEmpty()) {
            kv::messageDlg(QStringLiteral("请输入属性名称！"), kv::MessageKind::Warning);
            RZ2->setFocus();
            return;
        }
        const bool inserting = cds_main->state() == kv::DataSetState::Insert;
        // The row's stored values, as the duplicate-check list holds them.
        const kv::Bookmark own = cds_main->bookmark();
        const bool stored = !inserting && UserPopedom->bookmarkValid(own);
        if (stored)
            UserPopedom->gotoBookmark(own);
        const QString oldCode = stored ? UserPopedom->fieldByName("GroupID").asString() : QString();
        const QString oldName = stored ? UserPopedom->fieldByName("GroupName").asString() : QString();
        // Another group of that code or name, as the list stood when last loaded or saved.
        auto another = [&](const char* field, const QString& value, const QString& old) {
            if (!inserting && old.trimmed() == value.trimmed())
                return false;
            for (int row = 0; row < UserPopedom->recordCount(); ++row) {
                UserPopedom->setRecNo(row);
                if (UserPopedom->fieldByName(field).asString() == value
                    && (inserting || UserPopedom->bookmark() != own))
                    return true;
            }
            return false;
        };
        if (another("GroupID", code.asString(), oldCode)) {
            kv::messageDlg(QStringLiteral("属性代号重复,请重新输入！"), kv::MessageKind::Warning);
            RZ1->setFocus();
            return;
        }
        if (another("GroupName", name.asString(), oldName)) {
            kv::messageDlg(QStringLiteral("属性名称重复,请重新输入！"), kv::MessageKind::Warning);
            RZ2->setFocus();
            return;
        }
        cds_main->post();
    }
    try {
        if (!SaveADODataSet(*cds_main))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
        UserPopedom->open(cds_main->recordSet());
        if (cds_Popedom->isActive() && !SaveADODataSet(*cds_Popedom))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
        if (cds_Field->isActive() && !SaveADODataSet(*cds_Field))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    } catch (...) {
        refreshControls();
        throw;
    }
    refreshControls();
}

void TUserUopedomSet::btnDeleteClick()
{
    const BusyFlag busy(m_busy);
    if (!busy.taken())
        return;
    if (kv::messageDlg(QStringLiteral("当前组权限信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        != kv::mrYes) {
        ToolBar1->buttonByName(QStringLiteral("btnDelete"))->setEnabled(true);
        return;
    }
    try {
        if (cds_main->isEmpty())
            return;
        const QString code = quotedSql(cds_main->fieldByName("GroupID").asString().trimmed());
        if (CallUpDateTableSTR(QStringLiteral(" delete from LimitList where rtrim(GroupID)=") + code
                                   + QStringLiteral(" delete from ZDLimitList where rtrim(GroupID)=") + code
                                   + QStringLiteral(" delete from UserPopedom where rtrim(GroupID)=") + code,
                               QStringLiteral("0"))) {
            const kv::Bookmark row = cds_main->bookmark();
            cds_main->deleteRecord();
            cds_main->acceptChanges({row});
            refreshControls();
            UserPopedom->open(cds_main->recordSet());
        } else {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
            refreshControls();
        }
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
    }
}

void TUserUopedomSet::RzBitBtn1Click()
{
    if (cds_main->isEditing())
        throw kv::EAbort();
    auto* choice = findChild<QComboBox*>(QStringLiteral("cxComboBox1"));
    const QString text = quotedSql(
        QLatin1Char('%') + findChild<QLineEdit*>(QStringLiteral("cxTextEdit1"))->text().trimmed() + QLatin1Char('%'));
    QString where;
    if (choice->currentIndex() == 0)
        where = QStringLiteral(" where GroupID like ") + text;
    else if (choice->currentIndex() == 1)
        where = QStringLiteral(" where GroupName like ") + text;
    cds_main->close();
    OpenServerQuery(QStringLiteral("Select * from UserPopedom") + where + QStringLiteral(" order by GroupID "),
                    QString(), *cds_main);
    refreshControls();
}

void TUserUopedomSet::btnLocateClick() { dxDockPanel2->showPanel(); }

void TUserUopedomSet::BtnPrintClick() { DBGridEh1->printPreview(); }

void TUserUopedomSet::ToolButton1Click()
{
    ShowWaitMessage(QStringLiteral("Begin"));
    const QString title = QStringLiteral("组权限");
    try {
        ExportGridToXls(*DBGridEh1, kv::programFile(title + QStringLiteral(".xls")), title, title);
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
}

void TUserUopedomSet::btnCloseClick() { close(); }

void TUserUopedomSet::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TUserUopedomSet::SetEditorsReadOnly()
{
    const kv::DataSetState state = cds_main->state();
    if (state != kv::DataSetState::Browse && !cds_main->isEditing())
        return;
    const bool edit = cds_main->isEditing();
    for (kv::DataGrid* grid : std::as_const(RightsGrids))
        grid->setReadOnly(!edit);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setEnabled(!edit);
    RZ2->setReadOnly(!edit);
    RZ1->setReadOnly(state != kv::DataSetState::Insert);
}

void TUserUopedomSet::refreshControls()
{
    SetToolButtonsByState(*cds_main, *ToolBar1);
    SetEditorsReadOnly();
}

bool TUserUopedomSet::listEditing() const { return cds_main->isEditing(); }

KV_REGISTER_CLASS(TUserUopedomSet)

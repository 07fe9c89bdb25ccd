#include "UserManageUnit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/fingerprint/FingerprintReader.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/md5.h"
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

#include "FingerPrintGatheringUnit.h"

namespace {

// The operator type of each type page, in page order.
const char16_t* const kPageTypes[] = {u"1", u"2", u"3", u"4", u"7"};

kv::DataSet* codeList(QObject* owner, const char* name, std::initializer_list<std::pair<const char*, const char*>> rows)
{
    auto* set = new kv::DataSet(QString::fromLatin1(name), owner);
    set->addDataField(QStringLiteral("DM"), kv::FieldType::String, 1);
    set->addDataField(QStringLiteral("MC"), kv::FieldType::String, 20);
    set->createDataSet();
    for (const auto& [code, caption] : rows) {
        set->append();
        set->fieldByName(u"DM").setString(QString::fromUtf8(code));
        set->fieldByName(u"MC").setString(QString::fromUtf8(caption));
        set->post();
    }
    set->acceptChanges();
    return set;
}

void remoteFailure(QToolButton* button)
{
    kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    button->setEnabled(true);
    throw kv::EAbort();
}

} // namespace

TUserManage::TUserManage()
{
    setObjectName(QStringLiteral("UserManage"));
    setCaption(QStringLiteral("用户管理"));
    setFormStyle(kv::FormStyle::MdiChild);

    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    UserList = new kv::DataSet(QStringLiteral("UserList"), this);
    CDS_Delta = new kv::DataSet(QStringLiteral("CDS_Delta"), this);
    ADOQuery1 = new kv::DataSet(QStringLiteral("ADOQuery1"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    UserPopedom = new kv::DataSet(QStringLiteral("UserPopedom"), this);
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    UserKinds =
        codeList(this, "UserKinds", {{"1", "总部"}, {"2", "分部"}, {"3", "商店"}, {"4", "代理商"}, {"7", "代理商店"}});
    Scopes = codeList(this, "Scopes", {{"1", "全部仓库"}, {"0", "具体仓库"}});
    States = codeList(this, "States", {{"1", "使用"}, {"0", "停用"}});

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = CreateFrameToolBar(this);
    const auto toolButton = [this](const char* name) { return ToolBar1->buttonByName(QLatin1String(name)); };
    btnSave = toolButton("btnSave");
    btnNew = toolButton("btnNew");
    btnEdit = toolButton("btnEdit");
    BtnCancel = toolButton("BtnCancel");
    btnDelete = toolButton("btnDelete");
    btnLocate = toolButton("btnLocate");
    BtnPrint = toolButton("BtnPrint");
    btnExcel = toolButton("btnExcel");
    btnrefresh = toolButton("btnrefresh");
    btnClose = toolButton("btnClose");
    layout->addWidget(ToolBar1);

    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    QWidget* findArea = dxDockPanel2->content();
    auto* find = new QHBoxLayout(findArea);
    find->addWidget(new QLabel(QStringLiteral("查找条件："), findArea));
    cxComboBox1 = new QComboBox(findArea);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QStringLiteral("用户代码"), QStringLiteral("用户名称")});
    cxTextEdit1 = new QLineEdit(findArea);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    RzBitBtn1 = kv::createButton(findArea, "RzBitBtn1", QStringLiteral("查找"));
    find->addWidget(cxComboBox1);
    find->addWidget(cxTextEdit1, 1);
    find->addWidget(RzBitBtn1);
    dxDockPanel2->hide();
    layout->addWidget(dxDockPanel2);

    RzPageControl2 = new QTabBar(this);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    for (const char* page : {"总部", "分部", "商店", "代理商", "代理商店"})
        RzPageControl2->addTab(QString::fromUtf8(page));
    layout->addWidget(RzPageControl2);

    auto* body = new QHBoxLayout;
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->addColumn(QStringLiteral("ULDM"), QStringLiteral("用户代码"), 80);
    DBGridEh1->addColumn(QStringLiteral("ULMC"), QStringLiteral("用户名称"), 120);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setPrintTitle(QStringLiteral("用户"));
    body->addWidget(DBGridEh1, 1);

    auto* editors = new QFormLayout;
    const auto edit = [&](kv::DBEdit*& e, const char* name, const char* field, const char* caption) {
        e = new kv::DBEdit(QString::fromLatin1(name), this);
        e->bind(CDS_Main, QString::fromLatin1(field));
        editors->addRow(QString::fromUtf8(caption), e);
    };
    const auto combo = [&](kv::DBLookupCombo*& c, const char* name, const char* field, kv::DataSet* list,
                           const char* caption) {
        c = new kv::DBLookupCombo(QString::fromLatin1(name), this);
        c->setListSource(list, QStringLiteral("DM"), QStringLiteral("MC"));
        c->bind(CDS_Main, QString::fromLatin1(field));
        editors->addRow(QString::fromUtf8(caption), c);
    };
    const auto button = [&](kv::DBButtonEdit*& b, const char* name, const char* field, const char* caption,
                            QLabel** label) {
        b = new kv::DBButtonEdit(QString::fromLatin1(name), this);
        b->bind(CDS_Main, QString::fromLatin1(field));
        if (!label) {
            editors->addRow(QString::fromUtf8(caption), b);
            return;
        }
        auto* row = new QHBoxLayout;
        *label = new QLabel(this);
        row->addWidget(b);
        row->addWidget(*label, 1);
        editors->addRow(QString::fromUtf8(caption), row);
    };
    edit(RZ1, "RZ1", "ULDM", "用户代码");
    edit(RZ2, "RZ2", "ULMC", "用户名称");
    edit(RZ3, "RZ3", "PWD", "口    令");
    RZ3->setEchoMode(QLineEdit::Password);
    combo(RzDBC1, "RzDBC1", "URLB", UserKinds, "用户类别");
    button(RzDBButtonEdit1, "RzDBButtonEdit1", "GroupID", "用 户 组", nullptr);
    edit(RZ4, "RZ4", "GroupIDMC", "用户组名");
    combo(RzDBC2, "RzDBC2", "scope", Scopes, "操作仓库");
    button(RZB1, "RZB1", "QDDM", "渠    道", &lblQDMC);
    button(RZB2, "RZB2", "JXSDM", "经 销 商", &lblJXSMC);
    combo(RzDBC3, "RzDBC3", "SYZT", States, "使用状态");
    button(RZB3, "RZB3", "CustomerID", "仓    库", &lblCKMC);
    button(RzDBButtonEdit2, "RzDBButtonEdit2", "Dept", "旧用户组", &lblDeptName);
    button(RzDBButtonEdit3, "RzDBButtonEdit3", "FingerPrintCode", "指纹代码", nullptr);
    ChkOP = new kv::DBCheckBox(QStringLiteral("ChkOP"), QStringLiteral("是否为业务员"), this);
    ChkOP->bind(CDS_Main, QStringLiteral("Operation"));
    editors->addRow(QString(), ChkOP);
    edit(RZ5, "RZ5", "Remark", "备    注");
    body->addLayout(editors, 1);
    layout->addLayout(body, 1);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    auto* page = new QWidget(RzPageControl1);
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* pageLayout = new QVBoxLayout(page);
    // The warehouses by code, with the name from the cached warehouse list.
    CDS_Delta->addLookupField(QStringLiteral("CKMC"), kv::FieldType::String, 50, StorageList, QStringLiteral("CKDM"),
                              QStringLiteral("storageID"), QStringLiteral("storageName"));
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), page);
    DBGridEh2->setDataSet(CDS_Delta);
    DBGridEh2->addColumn(QStringLiteral("CKDM"), QStringLiteral("仓库代码"), 80);
    DBGridEh2->addColumn(QStringLiteral("CKMC"), QStringLiteral("仓库名称"), 160);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setContextMenuPolicy(Qt::CustomContextMenu);
    pageLayout->addWidget(DBGridEh2, 1);
    auto* pageButtons = new QHBoxLayout;
    btnAddCk = kv::createButton(page, "btnAddCk", QStringLiteral("增加仓库"));
    btnDelAll = kv::createButton(page, "btnDelAll", QStringLiteral("全部删除"));
    pageButtons->addWidget(btnAddCk);
    pageButtons->addWidget(btnDelAll);
    pageButtons->addStretch(1);
    pageLayout->addLayout(pageButtons);
    RzPageControl1->addTab(page, QStringLiteral("管理仓库"));
    layout->addWidget(RzPageControl1, 1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("删除当前仓库"));
    N1->setObjectName(QStringLiteral("N1"));

    const auto on = [this](auto* sender, auto signal, void (TUserManage::*handler)()) {
        connect(sender, signal, this, [this, handler] { kv::guard([this, handler] { (this->*handler)(); }); });
    };
    on(btnSave, &QToolButton::clicked, &TUserManage::btnSaveClick);
    on(btnNew, &QToolButton::clicked, &TUserManage::btnNewClick);
    on(btnEdit, &QToolButton::clicked, &TUserManage::btnEditClick);
    on(BtnCancel, &QToolButton::clicked, &TUserManage::BtnCancelClick);
    on(btnDelete, &QToolButton::clicked, &TUserManage::btnDeleteClick);
    on(btnLocate, &QToolButton::clicked, &TUserManage::btnLocateClick);
    on(BtnPrint, &QToolButton::clicked, &TUserManage::BtnPrintClick);
    on(btnExcel, &QToolButton::clicked, &TUserManage::btnExcelClick);
    on(btnrefresh, &QToolButton::clicked, &TUserManage::btnrefreshClick);
    on(btnClose, &QToolButton::clicked, &TUserManage::btnCloseClick);
    on(RzBitBtn1, &QPushButton::clicked, &TUserManage::RzBitBtn1Click);
    on(RzPageControl2, &QTabBar::currentChanged, &TUserManage::RzPageControl2Change);
    on(btnAddCk, &QPushButton::clicked, &TUserManage::btnAddCkClick);
    on(btnDelAll, &QPushButton::clicked, &TUserManage::btnDelAllClick);
    on(N1, &QAction::triggered, &TUserManage::N1Click);
    on(RZB1, &kv::DBButtonEdit::buttonClicked, &TUserManage::RZB1ButtonClick);
    on(RZB2, &kv::DBButtonEdit::buttonClicked, &TUserManage::RZB2ButtonClick);
    on(RZB3, &kv::DBButtonEdit::buttonClicked, &TUserManage::RZB3ButtonClick);
    on(RzDBButtonEdit1, &kv::DBButtonEdit::buttonClicked, &TUserManage::RzDBButtonEdit1ButtonClick);
    on(RzDBButtonEdit2, &kv::DBButtonEdit::buttonClicked, &TUserManage::RzDBButtonEdit2ButtonClick);
    on(RzDBButtonEdit3, &kv::DBButtonEdit::buttonClicked, &TUserManage::RzDBButtonEdit3ButtonClick);
    connect(DBGridEh2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBGridEh2->mapToGlobal(at)); });
    RzDBC1->installEventFilter(this);
    RzDBC2->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{RZ1, RZ2, RZ3, RzDBC1, RzDBButtonEdit1, RzDBC2, RZB1, RZB2,
                                                      RzDBC3, RZB3, RzDBButtonEdit2})
        w->installEventFilter(this);

    CDS_Main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_MainAfterScroll(); }); });
    CDS_Main->setBeforeScroll([this](kv::DataSet&) { CDS_MainBeforeScroll(); });
    CDS_Main->setBeforePost([this](kv::DataSet&) { CDS_MainBeforePost(); });
    CDS_Main->setOnFilterRecord([this](kv::DataSet& set) {
        const int page = RzPageControl2->currentIndex();
        return page < 0 || set.fieldByName(u"URLB").asString().trimmed() == QString::fromUtf16(kPageTypes[page]);
    });
    kv::guard([this] { FormCreate(); });
}

// The controls go before the data sets they show.
TUserManage::~TUserManage() { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

void TUserManage::FormCreate()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    const struct {
        kv::DataSet* set;
        const char16_t* file;
        const char* failure;
    } tables[] = {
        {Route, u"CacheData\\Route.dat", "Route内存表加载"},
        {StorageList, u"CacheData\\StorageList.dat", "StorageList内存表加载"},
        {UserPopedom, u"CacheData\\UserPopedom.dat", "UserPopedom内存表加载"},
        {CustomerList, u"CacheData\\CustomerList.dat", "CustomerList内存表加载"},
    };
    for (const auto& t : tables) {
        try {
            t.set->close();
            t.set->open(kv::loadRecordSet(kv::programFile(t.file)));
        } catch (...) {
            WriteErrorLog(QString::fromUtf8(t.failure));
        }
    }
}

void TUserManage::doShow() { FormShow(); }

void TUserManage::FormShow()
{
    try {
        ShowWaitMessage(QStringLiteral("请稍等"));
        ApplyButtonRights();
        OpenServerQuery(QStringLiteral("Select * from UserList order by ULDM "), QString(), *CDS_Main);
        UserList->cloneCursor(*CDS_Main);
    } catch (...) {
        WriteErrorLog(QStringLiteral("用户管理模块加载错误"));
    }
    ShowWaitMessage(QString());
    kv::guard([this] {
        CDS_Main->setFiltered(true);
        CDS_Main->first();
        CDS_MainAfterScroll();
        refreshControls();
    });
}

void TUserManage::ApplyButtonRights() { ::ApplyButtonRights(QStringLiteral("001-002"), *ToolBar1); }

bool TUserManage::editing() const { return CDS_Main->isEditing(); }

QString TUserManage::currentCode() { return CDS_Main->fieldByName(u"ULDM").asString().trimmed(); }

void TUserManage::refreshControls()
{
    SetToolButtonsByState();
    SetEditorsReadOnly();
    showNames();
}

void TUserManage::SetToolButtonsByState() { ::SetToolButtonsByState(*CDS_Main, *ToolBar1); }

bool TUserManage::salesmanAllowed()
{
    const QString kind = CDS_Main->fieldByName(u"URLB").asString().trimmed();
    return editing() && (kind == u"1" || kind == u"2") && CDS_Main->fieldByName(u"scope").asString().trimmed() != u"1";
}

void TUserManage::SetEditorsReadOnly()
{
    const bool edit = editing();
    for (QObject* child : findChildren<QObject*>())
        kv::setDataAwareReadOnly(child, !edit);
    RZ1->setReadOnly(CDS_Main->state() != kv::DataSetState::Insert);
    for (kv::DBButtonEdit* b : {RzDBButtonEdit1, RzDBButtonEdit3})
        b->setReadOnly(true); // set by their buttons
    ChkOP->setReadOnly(!salesmanAllowed());
    DBGridEh1->setEnabled(!edit);
    DBGridEh2->setEnabled(edit);
    RzPageControl2->setEnabled(CDS_Main->state() == kv::DataSetState::Browse);
}

void TUserManage::showNames()
{
    const auto name = [](kv::DataSet* set, const char* key, const QString& value, const char* field) {
        if (!set->isActive() || value.isEmpty())
            return QString();
        return set->lookup(QString::fromLatin1(key), {value}, QString::fromLatin1(field)).toString();
    };
    lblQDMC->setText(name(Route, "QDDM", CDS_Main->fieldByName(u"QDDM").asString(), "QDMC"));
    lblJXSMC->setText(name(CustomerList, "CustomerID", CDS_Main->fieldByName(u"JXSDM").asString(), "CustomerName"));
    lblCKMC->setText(name(StorageList, "storageID", CDS_Main->fieldByName(u"CustomerID").asString(), "storageName"));
    lblDeptName->setText(name(UserPopedom, "GroupID", CDS_Main->fieldByName(u"Dept").asString(), "GroupName"));
}

void TUserManage::loadWarehouses(const QString& code)
{
    CDS_Delta->close();
    OpenServerQuery(QStringLiteral("Select ULDM,CKDM from UserListMX where ULDM=") + quotedSql(code), QString(),
                    *CDS_Delta);
}

void TUserManage::CDS_MainBeforeScroll()
{
    if (CDS_Main->state() == kv::DataSetState::Browse)
        m_codeBeforeScroll = currentCode();
}

void TUserManage::CDS_MainAfterScroll()
{
    if (m_scrolling || !CDS_Main->isActive())
        return;
    ShowWaitMessage(QStringLiteral("系统正在检索数据,请稍等！"));
    try {
        loadWarehouses(currentCode());
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    if (CDS_Main->state() == kv::DataSetState::Browse)
        showNames();
}

void TUserManage::CDS_MainBeforePost()
{
    kv::Field pwd = CDS_Main->fieldByName(u"PWD");
    if (CDS_Main->state() == kv::DataSetState::Insert || pwd.asString() != m_passwordAtEdit)
        pwd.setString(PasswordDigest(pwd.asString()));
}

void TUserManage::RzPageControl2Change()
{
    if (!CDS_Main->isActive() || CDS_Main->state() != kv::DataSetState::Browse)
        return;
    CDS_Main->refresh();
    CDS_Main->first();
    CDS_MainAfterScroll();
    refreshControls();
}

void TUserManage::btnNewClick()
{
    btnNew->setEnabled(false);
    try {
        RZ1->setFocus();
        m_codeBeforeScroll = currentCode();
        {
            const QScopedValueRollback<bool> quiet(m_scrolling, true);
            CDS_Main->append();
        }
        loadWarehouses(QString());
        m_passwordAtEdit.clear();
        CDS_Main->fieldByName(u"SYZT").setString(QStringLiteral("1"));
        CDS_Main->fieldByName(u"scope").setString(QStringLiteral("0"));
        CDS_Main->fieldByName(u"Operation").setString(QStringLiteral("0"));
        const int page = std::max(0, RzPageControl2->currentIndex());
        CDS_Main->fieldByName(u"URLB").setString(QString::fromUtf16(kPageTypes[page]));
        refreshControls();
    } catch (...) {
        remoteFailure(btnNew);
    }
}

void TUserManage::btnEditClick()
{
    btnEdit->setEnabled(false);
    try {
        RZ1->setFocus();
        CDS_Main->edit();
        m_passwordAtEdit = CDS_Main->fieldByName(u"PWD").asString();
        m_codeAtEdit = CDS_Main->fieldByName(u"ULDM").asString();
        m_nameAtEdit = CDS_Main->fieldByName(u"ULMC").asString();
        refreshControls();
        DBGridEh2->setEnabled(true);
    } catch (...) {
        remoteFailure(btnEdit);
    }
}

void TUserManage::BtnCancelClick()
{
    BtnCancel->setEnabled(false);
    try {
        if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                           kv::MessageButtons::YesNo)
            == kv::mrYes) {
            const QString back = CDS_Main->state() == kv::DataSetState::Insert ? m_codeBeforeScroll : QString();
            CDS_Delta->cancelChanges();
            CDS_Main->cancelChanges();
            if (!back.isEmpty())
                CDS_Main->locate(QStringLiteral("ULDM"), back);
            CDS_MainAfterScroll();
        }
        refreshControls();
    } catch (...) {
        remoteFailure(BtnCancel);
    }
}

void TUserManage::btnSaveClick()
{
    btnSave->setEnabled(false);
    ToolBar1->setFocus();
    const auto refuse = [this](const QString& text, QWidget* editor, kv::MessageKind kind = kv::MessageKind::Warning) {
        kv::messageDlg(text, kind);
        if (editor)
            editor->setFocus();
        btnSave->setEnabled(true);
    };
    bool posted = false;
    QString code = currentCode();
    if (editing()) {
        const bool inserting = CDS_Main->state() == kv::DataSetState::Insert;
        kv::Field uldm = CDS_Main->fieldByName(u"ULDM");
        if (uldm.isNull() || uldm.asString().trimmed().isEmpty())
            return refuse(QStringLiteral("请输入用户代码！"), RZ1);
        const QString name = CDS_Main->fieldByName(u"ULMC").asString();
        if (name.trimmed().isEmpty())
            return refuse(QStringLiteral("请输入用户名称！"), RZ2);
        // The second cursor holds the stored rows only: the row being edited is not among them yet.
        const auto taken = [this](const char16_t* field, const QString& value) {
            for (UserList->first(); !UserList->eof(); UserList->next())
                if (UserList->fieldByName(field).asString() == value)
                    return true;
            return false;
        };
        if ((inserting || m_codeAtEdit.trimmed() != uldm.asString().trimmed()) && taken(u"ULDM", uldm.asString()))
            return refuse(QStringLiteral("用户代号重复,请重新输入！"), RZ1);
        if ((inserting || m_nameAtEdit.trimmed() != name.trimmed()) && taken(u"ULMC", name))
            return refuse(QStringLiteral("用户名称重复,请重新输入！"), RZ2);
        if (CDS_Main->fieldByName(u"JXSDM").asString().trimmed().isEmpty())
            return refuse(QStringLiteral("请选择经销商！"), RZB2);
        code = uldm.asString().trimmed();
        for (CDS_Delta->first(); !CDS_Delta->eof(); CDS_Delta->next())
            if (CDS_Delta->fieldByName(u"ULDM").asString() != code) {
                CDS_Delta->edit();
                CDS_Delta->fieldByName(u"ULDM").setString(code);
                CDS_Delta->post();
            }
        if (CDS_Main->fieldByName(u"Operation").asString().trimmed() == u"1") {
            // The warehouses as edited, added and removed ones included.
            QStringList warehouses;
            for (CDS_Delta->first(); !CDS_Delta->eof(); CDS_Delta->next())
                warehouses << quotedSql(CDS_Delta->fieldByName(u"CKDM").asString());
            if (!warehouses.isEmpty()) {
                OpenServerQuery(
                    QStringLiteral("SELECT CustomerID FROM customerlist WHERE DefStock IN (") + warehouses.join(u',')
                        + QStringLiteral(") AND IsNull(uldm,'')<>'' AND IsNull(ULDM,'')<>") + quotedSql(code),
                    QString(), *ADOQuery1);
                if (!ADOQuery1->isEmpty())
                    return refuse(QStringLiteral("当前用户的管理仓和其他用户中的重复！"), nullptr,
                                  kv::MessageKind::Error);
            }
        }
        const QScopedValueRollback<bool> quiet(m_scrolling, true);
        CDS_Main->post();
        posted = true;
    }
    try {
        if (!SaveADODataSet(*CDS_Main)) {
            kv::messageDlg(QStringLiteral("主表数据保存失败！"), kv::MessageKind::Error);
            btnSave->setEnabled(true);
            return;
        }
        if (!SaveADODataSet(*CDS_Delta)) {
            kv::messageDlg(QStringLiteral("明细表保存失败！"), kv::MessageKind::Error);
            btnSave->setEnabled(true);
            return;
        }
        if (posted) {
            if (!CallUpDateTableSTR(QStringLiteral("UPDATE customerlist SET uldm='' WHERE uldm=") + quotedSql(code),
                                    QStringLiteral("0"))
                || (CDS_Main->fieldByName(u"Operation").asString().trimmed() == u"1"
                    && !CallUpDateTableSTR(QStringLiteral("UPDATE CustomerList SET ULDM=C.ULDM FROM(SELECT * FROM "
                                                          "UserListMX WHERE uldm=")
                                               + quotedSql(code) + QStringLiteral(") C WHERE DefStock=C.CKDM"),
                                           QStringLiteral("0")))) {
                kv::messageDlg(QStringLiteral("业务员的客户分配失败（UpDateTableSTR）！"), kv::MessageKind::Error);
                btnSave->setEnabled(true);
                return;
            }
        }
        loadWarehouses(code);
        refreshControls();
    } catch (...) {
        remoteFailure(btnSave);
    }
}

void TUserManage::btnDeleteClick()
{
    btnDelete->setEnabled(false);
    try {
        if (kv::messageDlg(QStringLiteral("当前用户信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                           kv::MessageButtons::YesNo)
                != kv::mrYes
            || CDS_Main->isEmpty()) {
            refreshControls();
            return;
        }
        const QString code = quotedSql(currentCode());
        if (!CallUpDateTableSTR(QStringLiteral("UPDATE customerlist SET uldm='' WHERE uldm=") + code
                                    + QStringLiteral(" delete from UserListMX where rtrim(ULDM)=") + code
                                    + QStringLiteral(" delete from UserList where rtrim(ULDM)=") + code,
                                QStringLiteral("0"))) {
            kv::messageBox(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"), QString());
            btnDelete->setEnabled(true);
            return;
        }
        const kv::Bookmark row = CDS_Main->bookmark();
        CDS_Delta->close();
        CDS_Main->deleteRecord();
        CDS_Main->acceptChanges({row});
        CDS_MainAfterScroll();
        refreshControls();
    } catch (...) {
        remoteFailure(btnDelete);
    }
}

void TUserManage::btnAddCkClick()
{
    if (!editing())
        return;
    if (CDS_Main->fieldByName(u"scope").asString().trimmed() == u"1") {
        kv::messageBox(QStringLiteral("操作仓库已经选择全部仓库了，不需要再进行添加操作！！！"), QString());
        return;
    }
    TStorageSel picker;
    picker.SelectMode = QStringLiteral("仓库多选");
    if (picker.showModal() != kv::mrOk)
        return;
    kv::DataSet& temp = *picker.Temp;
    temp.setFilter(QStringLiteral("sel='1'"));
    temp.setFiltered(true);
    const QString code = CDS_Main->fieldByName(u"ULDM").asString();
    for (temp.first(); !temp.eof(); temp.next()) {
        CDS_Delta->append();
        CDS_Delta->fieldByName(u"ULDM").setString(code);
        CDS_Delta->fieldByName(u"CKDM").setString(temp.fieldByName(u"storageID").asString());
        CDS_Delta->post();
    }
}

void TUserManage::N1Click()
{
    if (!editing() || CDS_Delta->isEmpty())
        return;
    if (kv::messageDlg(QStringLiteral("当前管理仓库信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes)
        CDS_Delta->deleteRecord();
}

void TUserManage::btnDelAllClick()
{
    if (!editing() || CDS_Delta->isEmpty())
        return;
    if (kv::messageDlg(QStringLiteral("当前管理仓库信息将被全部删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    for (CDS_Delta->last(); !CDS_Delta->isEmpty(); CDS_Delta->last())
        CDS_Delta->deleteRecord();
}

void TUserManage::choose(const Choice& choice)
{
    if (!editing())
        return;
    std::unique_ptr<QObject> made;
    kv::Form* dialog = nullptr;
    QListWidget* chosen = nullptr;
    QString current = CDS_Main->fieldByName(choice.codeField).asString().trimmed();
    try {
        made.reset(kv::getClass(QStringLiteral("TChoiseArea")).create());
        dialog = qobject_cast<kv::Form*>(made.get());
        QListWidget* offered = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("NAreaList")) : nullptr;
        chosen = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("AreaList")) : nullptr;
        if (!offered || !chosen)
            throw kv::Exception(QStringLiteral("TChoiseArea"));
        offered->clear();
        chosen->clear();
        dialog->setCaption(choice.caption);
        dialog->setProperty("SingleChoice", !choice.several);
        OpenServerQuery(choice.sql, QString(), *ADOQuery1);
        for (ADOQuery1->first(); !ADOQuery1->eof(); ADOQuery1->next()) {
            const QString code = ADOQuery1->field(0).asString().trimmed();
            const QString item = code + QStringLiteral("---") + ADOQuery1->field(1).asString().trimmed();
            const bool isChosen = choice.several ? current.contains(quotedSql(code)) : code == current;
            (isChosen ? chosen : offered)->addItem(item);
        }
        if (offered->count() > 0)
            offered->setCurrentRow(0);
    } catch (...) {
        kv::showWarning(QStringLiteral("远程连接错误！！！！"));
        throw kv::EAbort();
    }
    if (dialog->showModal() != kv::mrOk)
        return;
    QStringList codes;
    QStringList names;
    for (int i = 0; i < chosen->count() && (choice.several || i < 1); ++i) {
        const QString text = chosen->item(i)->text();
        codes << text.section(u'-', 0, 0).trimmed();
        names << text.mid(text.indexOf(QStringLiteral("---")) + 3).trimmed();
    }
    kv::Field code = CDS_Main->fieldByName(choice.codeField);
    if (choice.several) {
        for (QString& c : codes)
            c = QLatin1Char('\'') + c + QLatin1Char('\'');
        for (QString& n : names)
            n = QLatin1Char('\'') + n + QLatin1Char('\'');
        code.setString(codes.join(u','));
        CDS_Main->fieldByName(choice.nameField).setString(names.join(u','));
    } else {
        code.setString(codes.value(0));
    }
    showNames();
}

void TUserManage::RZB1ButtonClick()
{
    choose({QStringLiteral("渠道选择"),
            QStringLiteral("Select QDDM,QDMC from Route  order by QDDM "),
            false,
            QStringLiteral("QDDM"),
            {}});
}

void TUserManage::RZB2ButtonClick()
{
    if (!editing())
        return;
    const QString channel = CDS_Main->fieldByName(u"QDDM").asString().trimmed();
    if (channel.isEmpty()) {
        kv::showWarning(QStringLiteral("请输入渠道代码！！！"));
        return;
    }
    choose({QStringLiteral("经销商选择"),
            QStringLiteral("Select CustomerID,CustomerName from CustomerList where QDDM=") + quotedSql(channel)
                + QStringLiteral("  order by CustomerID "),
            false,
            QStringLiteral("JXSDM"),
            {}});
}

void TUserManage::RZB3ButtonClick()
{
    if (!editing())
        return;
    const QString dealer = CDS_Main->fieldByName(u"JXSDM").asString().trimmed();
    if (dealer.isEmpty()) {
        kv::showWarning(QStringLiteral("请输入经销商代码！！！"));
        return;
    }
    choose({QStringLiteral("仓库选择"),
            QStringLiteral("Select StorageID,StorageName from StorageList where JXSDM=") + quotedSql(dealer)
                + QStringLiteral("  order by QDDM "),
            false,
            QStringLiteral("CustomerID"),
            {}});
}

void TUserManage::RzDBButtonEdit1ButtonClick()
{
    choose({QStringLiteral("用户组选择"), QStringLiteral("SELECT GroupID,GroupName FROM UserGroup"), true,
            QStringLiteral("GroupID"), QStringLiteral("GroupIDMC")});
}

void TUserManage::RzDBButtonEdit2ButtonClick()
{
    choose({QStringLiteral("权限组选择"),
            QStringLiteral("Select GroupID,GroupName from UserPopedom "),
            false,
            QStringLiteral("Dept"),
            {}});
}

void TUserManage::RzDBButtonEdit3ButtonClick()
{
    if (!editing())
        return;
    auto* dialog = new TFingerPrintGathering(this);
    dialog->Template.clear();
    if (dialog->InitEngine() == 0)
        dialog->ZKFPEngX1->beginEnroll();
    if (dialog->showModal() == kv::mrOk)
        CDS_Main->fieldByName(u"FingerPrintCode").setString(dialog->Template.trimmed());
}

void TUserManage::RzDBC2Exit()
{
    if (!editing())
        return;
    const bool allowed = salesmanAllowed();
    ChkOP->setReadOnly(!allowed);
    if (!allowed && CDS_Main->fieldByName(u"Operation").asString() != u"0")
        CDS_Main->fieldByName(u"Operation").setString(QStringLiteral("0"));
}

void TUserManage::RzBitBtn1Click()
{
    if (editing())
        return;
    const QString text = cxTextEdit1->text().trimmed().toUpper();
    const QString column = cxComboBox1->currentIndex() == 1 ? QStringLiteral("ULMC") : QStringLiteral("ULDM");
    OpenServerQuery(QStringLiteral("Select * from UserList where upper(") + column + QStringLiteral(") like '%")
                        + quotedSql(text).mid(1).chopped(1) + QStringLiteral("%' order by ULDM "),
                    QString(), *CDS_Main);
    UserList->cloneCursor(*CDS_Main);
    CDS_Main->first();
    CDS_MainAfterScroll();
    refreshControls();
}

void TUserManage::btnLocateClick() { dxDockPanel2->show(); }

void TUserManage::BtnPrintClick() { DBGridEh1->printPreview(); }

void TUserManage::btnExcelClick()
{
    ShowWaitMessage(QStringLiteral("Begin"));
    CDS_Main->disableControls();
    {
        const QScopedValueRollback<bool> quiet(m_scrolling, true);
        kv::guard([this] {
            ExportGridEhToExcel(*CDS_Main, *DBGridEh1, QStringLiteral("Excel (*.xls)"), QStringLiteral("用户"), 1, 1,
                                {});
        });
    }
    CDS_Main->enableControls();
    ShowWaitMessage(QString());
}

void TUserManage::btnrefreshClick()
{
    btnrefresh->setEnabled(false);
    btnClose->setEnabled(false);
    CDS_Main->setFiltered(false);
    FormShow();
    btnrefresh->setEnabled(true);
    btnClose->setEnabled(true);
}

void TUserManage::btnCloseClick() { close(); }

void TUserManage::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TUserManage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        kv::guard([this] { btnSaveClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

bool TUserManage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == RzDBC1 || watched == RzDBC2))
        kv::guard([this] { RzDBC2Exit(); });
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild(); // RZ1KeyDown
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

KV_REGISTER_CLASS(TUserManage)

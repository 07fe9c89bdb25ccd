#include "PurchaseBaseUnit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

void AddPurchaseRightsAndToolbar(kv::DocumentKind& kind, const char* stateField, bool ownExecute)
{
    kind.addRights({{"btnSave", "001"},
                    {"btnNew", "002"},
                    {"btnEdit", "003"},
                    {"BtnCancel", "004"},
                    {"btnDelete", "005"},
                    {"confirm", "006"},
                    {"Stop", "008"},
                    {"ToolButton3", "010"},
                    {"BtnPrint", "011"},
                    {"ToolButton1", "012"},
                    {"btnLocate", "013"},
                    {"RzMenuButton1", "014"}});
    if (ownExecute)
        kind.addRights({{"Execute", "007"}, {"ToolButton2", "015"}});

    using kv::isSetTrimmed;
    using kv::notSetTrimmed;
    using kv::ToolbarState;
    const kv::FlagTest state = notSetTrimmed(stateField);
    kind.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnLocate"), QStringLiteral("ToolButton3"),
          QStringLiteral("BtnPrint"), QStringLiteral("ToolButton1"), QStringLiteral("btnrefresh")},
         ToolbarState::NotEditing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete")},
         ToolbarState::NotEditing,
         {state, notSetTrimmed("Stop")}},
    };
    if (ownExecute) {
        kind.toolbar.append({{QStringLiteral("confirm")},
                             ToolbarState::NotEditing,
                             {state, notSetTrimmed("Stop"), notSetTrimmed("NoticeEnd"), notSetTrimmed("Executed")}});
        kind.toolbar.append(
            {{QStringLiteral("Execute")},
             ToolbarState::NotEditing,
             {isSetTrimmed(stateField), notSetTrimmed("Executed"), notSetTrimmed("Stop"), notSetTrimmed("NoticeEnd")}});
        kind.toolbar.append({{QStringLiteral("ToolButton2")},
                             ToolbarState::NotEditing,
                             {isSetTrimmed(stateField), notSetTrimmed("NoticeEnd"), notSetTrimmed("Executed")}});
        kind.toolbar.append(
            {{QStringLiteral("Stop")}, ToolbarState::NotEditing, {notSetTrimmed("Stop"), notSetTrimmed("Executed")}});
    } else {
        kind.toolbar.append({{QStringLiteral("confirm")}, ToolbarState::NotEditing, {state, notSetTrimmed("Stop")}});
        kind.toolbar.append({{QStringLiteral("Stop")},
                             ToolbarState::NotEditing,
                             {notSetTrimmed("Stop"), notSetTrimmed("Executed"), state}});
    }
}

void SetEditMode(kv::Form* form, kv::DataSet& header)
{
    const bool editing = header.isEditing();
    const bool browsing = header.state() == kv::DataSetState::Browse;
    if (editing || browsing) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
                kv::setDataAwareReadOnly(w, !editing);
        }
        for (kv::DataGrid* grid : form->findChildren<kv::DataGrid*>()) {
            if (grid->property("kvListGrid").toBool())
                grid->setEnabled(!editing);
            else if (grid->property("kvLineGrid").toBool())
                grid->setReadOnly(!editing);
        }
    }
    if (auto* date = form->findChild<kv::DBButtonEdit*>(QStringLiteral("Rz2")))
        date->setButtonVisible(editing);
    if (auto* link = form->findChild<kv::DBEdit*>(QStringLiteral("RZ3")))
        link->setReadOnly(!editing);
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("RzPageControl2"));
    if (pages == nullptr)
        return;
    for (const char* name : {"TabSheet1", "TabSheet2"})
        if (auto* page = pages->findChild<QWidget*>(QString::fromLatin1(name)))
            pages->setTabVisible(pages->indexOf(page), editing);
    auto* active = pages->findChild<QWidget*>(QString::fromLatin1(editing ? "TabSheet1" : "TabSheet3"));
    if (active)
        pages->setCurrentWidget(active);
}

TPurchaseBase1::TPurchaseBase1(const kv::DocumentKind& kind) : m_kind(kind)
{
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_delta = set("CDS_delta");
    Route = set("Route");
    Splist = set("Splist");
    SupplierList = set("SupplierList");
    StorageList = set("StorageList");
    Guige1 = set("Guige1");
    Guige2 = set("Guige2");
    BarCode = set("BarCode");
    Print = set("Print");
    CDS_PRINT = set("CDS_PRINT");
    DeltaPrint = set("DeltaPrint");
    cds_ExportToExcel = set("cds_ExportToExcel");
    DX_SPImage = set("DX_SPImage");

    using kv::FieldType;
    const auto lookup = [](kv::DataSet* target, const char* name, FieldType type, int size, kv::DataSet* source,
                           const char* key, const char* sourceKey, const char* result) {
        target->addLookupField(QString::fromLatin1(name), type, size, source, QString::fromLatin1(key),
                               QString::fromLatin1(sourceKey), QString::fromLatin1(result));
    };
    lookup(CDS_main, "QDMC", FieldType::String, 30, Route, "QDDM", "QDDM", "QDMC");
    lookup(CDS_main, "DM1MC", FieldType::String, 30, SupplierList, "DM1", "SupplierID", "SupplierName");
    lookup(CDS_main, "DM2MC", FieldType::String, 30, StorageList, "DM2", "StorageID", "StorageName");
    lookup(CDS_main, "JG", FieldType::String, 10, SupplierList, "DM1", "SupplierID", "JGXZ");
    lookup(CDS_main, "ZKK", FieldType::Float, 0, SupplierList, "DM1", "SupplierID", "ZK");
    lookup(CDS_main, "DefCK", FieldType::String, 6, StorageList, "DM1", "StorageID", "DefCK");
    lookup(CDS_delta, "SPMC", FieldType::String, 30, Splist, "ProductID", "ProductID", "ProductName");
    lookup(CDS_delta, "GG1MC", FieldType::String, 20, Guige1, "SpProperty1", "GGDM", "GGMC");
    lookup(CDS_delta, "GG2MC", FieldType::String, 20, Guige2, "SpProperty2", "GGDM", "GGMC");

    for (kv::DataSet* rows : {Print, CDS_PRINT})
        AddPrintAmounts(*rows);

    CDS_main->setBeforeScroll([this](kv::DataSet& main) {
        if (!main.isEmpty())
            ScrollNumber = main.fieldByName(u"DJBH").asString();
    });
    SupplierList->setOnFilterRecord(
        [this](kv::DataSet& s) { return s.fieldByName(u"SupplierID").asString() == SupplierFilterCode; });

    DBSumList1 = kv::CreateHeaderTotals(this, CDS_delta);
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] { DBSumList1SumListChanged(); });

    buildLayout();

    // Creation: the spoken texts, the voices, the cached tables, the operator, the rights.
    repaint();
    const kv::ScanVoice::Texts texts = kv::ScanVoice::readTexts();
    VoiceErrorText = texts.error;
    VoiceCorrectText = texts.correct;
    loadSpeech();
    loadCacheTables();
    if (kv::MainWindow* main = kv::mainWindow()) {
        OperatorName = main->UserName;
        OperatorChannel = main->ChannelCode;
    }
    ApplyRights();
}

TPurchaseBase1::~TPurchaseBase1()
{
    // The sums follow the lines while the data sets are freed.
    QObject::disconnect(DBSumList1, nullptr, this, nullptr);
    DBSumList1->setDataSet(nullptr);
}

void TPurchaseBase1::buildLayout()
{
    const auto readOnlyEdit = [](kv::DBEdit* edit) {
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        return edit;
    };
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    const auto button = [this](const char* name, const char* caption) {
        return ToolBar1->addButton(QString::fromLatin1(name), QString::fromUtf8(caption));
    };
    btnSave = button("btnSave", "保存F2");
    btnNew = button("btnNew", "新增");
    btnEdit = button("btnEdit", "修改");
    BtnCancel = button("BtnCancel", "取消");
    btnDelete = button("btnDelete", "删除");
    confirm = button("confirm", "验收");
    Execute = button("Execute", "执行");
    Stop = button("Stop", "终止");
    ToolButton2 = button("ToolButton2", "完成");
    btnLocate = button("btnLocate", "检索");
    ToolButton3 = button("ToolButton3", "查找");
    BtnPrint = button("BtnPrint", "打印");
    ToolButton1 = button("ToolButton1", "预览");
    btnrefresh = button("btnrefresh", "刷新");
    btnClose = button("btnClose", "关闭");
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnrefresh, &QToolButton::clicked, this, [this] { btnrefreshClick(); });
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { btnLocateClick(); });
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setProperty("kvListGrid", true);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->setDataSet(CDS_main);
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this,
                [this](int, const QString& field) { DBGridEh1TitleClick(field); });
    body->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    auto* header = new QHBoxLayout;
    right->addLayout(header);
    auto* info = new QGroupBox(QStringLiteral("单据信息"), this);
    auto* infoForm = new QFormLayout(info);
    RZ1 = readOnlyEdit(new kv::DBEdit(QStringLiteral("RZ1"), info));
    RZ1->bind(CDS_main, QStringLiteral("DJBH"));
    infoForm->addRow(QStringLiteral("单据编号"), RZ1);
    Rz2 = new kv::DBButtonEdit(QStringLiteral("Rz2"), info);
    Rz2->setProperty("kvAlwaysReadOnly", true);
    Rz2->bind(CDS_main, QStringLiteral("DJRQ"));
    infoForm->addRow(QStringLiteral("单据日期"), Rz2);
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { Rz2ButtonClick(); });
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), info);
    RZ3->bind(CDS_main, QStringLiteral("DJGL"));
    infoForm->addRow(QStringLiteral("关联单号"), RZ3);
    header->addWidget(info);

    auto* parties = new QGroupBox(QStringLiteral("供需方"), this);
    auto* partyForm = new QFormLayout(parties);
    const auto party = [&](const char* name, const char* label, const char* field) {
        auto* edit = new kv::DBButtonEdit(QString::fromLatin1(name), parties);
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->installEventFilter(this);
        partyForm->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    RZ11 = party("RZ11", "渠道", "QDMC");
    RZ12 = party("RZ12", "厂商", "DM1MC");
    RZ13 = party("RZ13", "仓库", "DM2MC");
    kv::connect(RZ11, &kv::ButtonEdit::buttonClicked, this, [this] { RZ11ButtonClick(); });
    header->addWidget(parties);

    auto* extra = new QGroupBox(QStringLiteral("附加信息"), this);
    auto* extraForm = new QFormLayout(extra);
    for (const auto& [name, label, field] :
         {std::tuple{"RZ31", "制单人", "ZDR"}, std::tuple{"RZ21", "制单日期", "ZDRQ"},
          std::tuple{"RZ32", "审核人", "Checker"}, std::tuple{"RZ22", "审核日期", "CheckTime"},
          std::tuple{"RZ33", "终止人", "Stoper"}, std::tuple{"RZ23", "终止日期", "StopTime"}}) {
        auto* edit = readOnlyEdit(new kv::DBEdit(QString::fromLatin1(name), extra));
        edit->bind(CDS_main, QString::fromLatin1(field));
        extraForm->addRow(QString::fromUtf8(label), edit);
    }
    header->addWidget(extra);

    auto* strip = new QHBoxLayout;
    right->addLayout(strip);
    const auto lineTool = [this, strip](const char* name, const char* caption) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(caption));
        strip->addWidget(b);
        return b;
    };
    btnDeldelta = lineTool("btnDeldelta", "删明细");
    btndelMain = lineTool("btndelMain", "删商品");
    btnCopy = lineTool("btnCopy", "复制");
    btnplaster = lineTool("btnplaster", "粘贴");
    btnexpand = lineTool("btnexpand", "扩展");
    RzMenuButton1 = lineTool("RzMenuButton1", "单据导出");
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* exportMenu = new QMenu(RzMenuButton1);
    const auto item = [exportMenu](const char* name, const char* caption) {
        QAction* action = exportMenu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    N1 = item("N1", "标准格式");
    N2 = item("N2", "扩展格式");
    N3 = item("N3", "打印设置");
    N4 = item("N4", "标准打印");
    RzMenuButton1->setMenu(exportMenu);
    strip->addStretch();
    kv::connect(btnDeldelta, &QToolButton::clicked, this, [this] { btnDeldeltaClick(); });
    kv::connect(btndelMain, &QToolButton::clicked, this, [this] { btndelMainClick(); });

    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), this);
    cxGrid1DBTableView1->setProperty("kvLineGrid", true);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setRowIndicator(true, 30);
    cxGrid1DBTableView1->setFooterRowCount(1);
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    MenuItem1 = new QAction(QStringLiteral("显示商品图片"), cxGrid1DBTableView1);
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    cxGrid1DBTableView1->addAction(MenuItem1);
    kv::connect(MenuItem1, &QAction::triggered, this, [this] { MenuItem1Click(); });
    right->addWidget(cxGrid1DBTableView1, 1);

    RzPageControl2 = new QTabWidget(this);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    right->addWidget(RzPageControl2);

    TabSheet1 = new QWidget(RzPageControl2);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* entry = new QGridLayout(TabSheet1);
    const auto entryEdit = [this, entry](QLineEdit* edit, const char* name, const char* label, int row, int column) {
        edit->setObjectName(QString::fromLatin1(name));
        if (*label)
            entry->addWidget(new QLabel(QString::fromUtf8(label), TabSheet1), row, column * 2);
        entry->addWidget(edit, row, column * 2 + 1);
        return edit;
    };
    cxButtonEdit1 = new kv::ButtonEdit(TabSheet1);
    entryEdit(cxButtonEdit1, "cxButtonEdit1", "商品代码", 0, 0);
    cxTextEdit1 = entryEdit(new QLineEdit(TabSheet1), "cxTextEdit1", "", 0, 1);
    cxButtonEdit2 = new kv::ButtonEdit(TabSheet1);
    entryEdit(cxButtonEdit2, "cxButtonEdit2", "数量", 0, 2);
    cxTextEdit2 = entryEdit(new QLineEdit(TabSheet1), "cxTextEdit2", "标准价", 1, 0);
    cxTextEdit3 = entryEdit(new QLineEdit(TabSheet1), "cxTextEdit3", "折扣", 1, 1);
    cxTextEdit4 = entryEdit(new QLineEdit(TabSheet1), "cxTextEdit4", "单价", 1, 2);
    cxTextEdit5 = entryEdit(new QLineEdit(TabSheet1), "cxTextEdit5", "金额", 1, 3);
    cxTextEdit6 = entryEdit(new QLineEdit(TabSheet1), "cxTextEdit6", "备注", 2, 0);
    cxTextEdit7 = entryEdit(new QLineEdit(TabSheet1), "cxTextEdit7", "", 2, 1);
    cxTextEdit7->setVisible(false);
    RzBitBtn4 = new QToolButton(TabSheet1);
    RzBitBtn4->setObjectName(QStringLiteral("RzBitBtn4"));
    RzBitBtn4->setText(QStringLiteral("保存"));
    entry->addWidget(RzBitBtn4, 2, 4);
    for (QLineEdit* e : {cxTextEdit3, cxTextEdit4, cxTextEdit5})
        e->installEventFilter(this);
    cxButtonEdit1->installEventFilter(this);
    cxButtonEdit2->installEventFilter(this);
    RzPageControl2->addTab(TabSheet1, QStringLiteral("明细输入"));

    TabSheet2 = new QWidget(RzPageControl2);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* scan = new QHBoxLayout(TabSheet2);
    CheckBox3 = new QCheckBox(QStringLiteral("条码输入"), TabSheet2);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    edttm = new QLineEdit(TabSheet2);
    edttm->setObjectName(QStringLiteral("edttm"));
    edttm->setVisible(false);
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            edttm->setText(text.toUpper());
    });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    Chksl = new QCheckBox(QStringLiteral("数量"), TabSheet2);
    Chksl->setObjectName(QStringLiteral("Chksl"));
    edtsl = new QSpinBox(TabSheet2);
    edtsl->setObjectName(QStringLiteral("edtsl"));
    edtsl->setRange(0, 99999);
    cbVoices = new QComboBox(TabSheet2);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    kv::connect(cbVoices, &QComboBox::activated, this, [this] { cbVoicesChange(); });
    CheckBox1 = new QCheckBox(QStringLiteral("正确语音"), TabSheet2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("错误语音"), TabSheet2);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox3, edttm, Chksl, edtsl, cbVoices, CheckBox1, CheckBox2})
        scan->addWidget(w);
    RzPageControl2->addTab(TabSheet2, QStringLiteral("条码输入"));

    TabSheet3 = new QWidget(RzPageControl2);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* state = new QVBoxLayout(TabSheet3);
    auto* flags = new QHBoxLayout;
    state->addLayout(flags);
    for (const auto& [field, caption] :
         {std::pair{"RKEnd", "入库完成"}, std::pair{"Executed", "执行"}, std::pair{"NoticeEnd", "通知完成"},
          std::pair{"Stop", "终止"}, std::pair{"Checked", "审核"}, std::pair{"Acception", "验收"},
          std::pair{"Send", "发出"}, std::pair{"Notice", "通知"}}) {
        auto* box = new kv::DBCheckBox(QStringLiteral("cb") + QString::fromLatin1(field), QString::fromUtf8(caption),
                                       TabSheet3);
        box->bind(CDS_main, QString::fromLatin1(field));
        box->setProperty("kvAlwaysReadOnly", true);
        box->setReadOnly(true);
        flags->addWidget(box);
    }
    auto* sums = new QFormLayout;
    state->addLayout(sums);
    const auto sum = [&](const char* name, const char* label, const char* field) {
        auto* edit = readOnlyEdit(new kv::DBEdit(QString::fromLatin1(name), TabSheet3));
        edit->bind(CDS_main, QString::fromLatin1(field));
        sums->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    DBEdit1 = sum("DBEdit1", "数量", "SL");
    DBEdit2 = sum("DBEdit2", "标准金额", "BZJE");
    DBEdit3 = sum("DBEdit3", "实际金额", "JE");
    CX4 = new kv::DBEdit(QStringLiteral("CX4"), TabSheet3);
    CX4->bind(CDS_main, QStringLiteral("Remark"));
    sums->addRow(QStringLiteral("备注"), CX4);
    RzPageControl2->addTab(TabSheet3, QStringLiteral("状态信息"));

    buildSearchPanel();
}

void TPurchaseBase1::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    dxDockPanel2->setDockSide(Qt::RightDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    auto* form = new QFormLayout(dxDockPanel2->content());
    QWidget* content = dxDockPanel2->content();
    RzEdit1 = new QLineEdit(content);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    form->addRow(QStringLiteral("单据编号"), RzEdit1);
    const auto picker = [&](const char* name, const char* label) {
        auto* edit = new kv::ButtonEdit(content);
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    const auto box = [&](const char* name, const char* label, const char* items) {
        auto* combo = new QComboBox(content);
        combo->setObjectName(QString::fromLatin1(name));
        combo->addItems(QString::fromUtf8(items).split(u','));
        form->addRow(QString::fromUtf8(label), combo);
        return combo;
    };
    cxButtonEdit3 = picker("cxButtonEdit3", "开始日期");
    cxButtonEdit4 = picker("cxButtonEdit4", "结束日期");
    cxComboBox1 = box("cxComboBox1", "审核", "未审核,审核,全部");
    cxComboBox2 = box("cxComboBox2", "执行", "全部执行,部分执行,未执行,全部");
    cxComboBox3 = box("cxComboBox3", "打印", "未打印,打印,全部");
    for (QComboBox* c : {cxComboBox1, cxComboBox2, cxComboBox3})
        c->setCurrentIndex(-1);
    cxButtonEdit5 = picker("cxButtonEdit5", "厂商代码");
    cxButtonEdit6 = picker("cxButtonEdit6", "仓库代码");
    cxButtonEdit7 = picker("cxButtonEdit7", "商品代码");
    kv::connect(cxButtonEdit3, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit3PropertiesButtonClick(); });
    kv::connect(cxButtonEdit4, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit4PropertiesButtonClick(); });
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit5PropertiesButtonClick(); });
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit6PropertiesButtonClick(); });
    kv::connect(cxButtonEdit7, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit7PropertiesButtonClick(); });
    baseRzBitBtn8 = new QToolButton(content);
    baseRzBitBtn8->setObjectName(QStringLiteral("baseRzBitBtn8"));
    baseRzBitBtn8->setText(QStringLiteral("查找"));
    RzBitBtn2 = new QToolButton(content);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    form->addRow(baseRzBitBtn8, RzBitBtn2);
    kv::connect(baseRzBitBtn8, &QToolButton::clicked, this, [this] { baseRzBitBtn8Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
}

void TPurchaseBase1::loadSpeech()
{
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    kv::ScanVoice::listVoices(*SpVoice, *cbVoices);
}

void TPurchaseBase1::cbVoicesChange() { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); }

void TPurchaseBase1::speak(const QString& text) { SpVoice->speak(text, kv::SpeechVoice::SpeakAsync); }

void TPurchaseBase1::loadCacheTables()
{
    const struct {
        kv::DataSet* set;
        const char* file;
    } tables[] = {
        {Route, "Route"},   {Splist, "SpList"}, {SupplierList, "SupplierList"}, {StorageList, "StorageList"},
        {Guige1, "guige1"}, {Guige2, "guige2"}, {BarCode, "BarCode"},
    };
    for (const auto& t : tables) {
        const QString name = QString::fromLatin1(t.file);
        LoadCacheTable(*t.set, name, name + QStringLiteral("内存表加载"));
    }
}

void TPurchaseBase1::ApplyRights()
{
    kv::MainWindow* main = kv::mainWindow();
    if (main == nullptr || main->IsAdministrator) {
        ShowPrices = true;
        return;
    }
    try {
        ShowPrices = HasRightsItem(m_kind.rightsItem("016"));
    } catch (const std::exception& e) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：") + QString::fromUtf8(e.what()), QStringLiteral("错误"),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
        return;
    }
    kv::ApplyDocumentRights(*this, m_kind);
}

void TPurchaseBase1::UpdateToolbarState(kv::DataSet& header, kv::ToolBar& toolBar)
{
    kv::ApplyToolbarTable(m_kind.toolbar, header, toolBar);
}

void TPurchaseBase1::doShow()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!kv::isDataAwareEdit(edit) && edit->parent() != edtsl
            && qobject_cast<QComboBox*>(edit->parent()) == nullptr)
            edit->clear();
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (!kv::isDataAwareEdit(box))
            box->setChecked(false);
    edttm->setVisible(false);
}

void TPurchaseBase1::clearEntries()
{
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2),
                         cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6, cxTextEdit7})
        e->clear();
}

void TPurchaseBase1::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TPurchaseBase1::btnCloseClick() { close(); }

void TPurchaseBase1::btnNewClick() { RzPageControl2->setCurrentWidget(TabSheet1); }

void TPurchaseBase1::btnrefreshClick()
{
    if (CDS_main->isActive() && !CDS_main->isEmpty())
        RefreshNumber = CDS_main->fieldByName(u"DJBH").asString().trimmed();
}

bool TPurchaseBase1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == RZ12)
            RZ12->bind(CDS_main, in ? QStringLiteral("DM1") : QStringLiteral("DM1MC"));
        else if (watched == RZ13)
            RZ13->bind(CDS_main, in ? QStringLiteral("DM2") : QStringLiteral("DM2MC"));
        else if (watched == cxButtonEdit1 && in)
            cxButtonEdit1Enter();
        else if (!in && watched == cxTextEdit3)
            kv::guard([this] { cxTextEdit3Exit(); });
        else if (!in && (watched == cxTextEdit4 || watched == cxTextEdit5))
            checkNumberField(static_cast<QLineEdit*>(watched));
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == cxTextEdit3 || watched == cxTextEdit4 || watched == cxTextEdit5) {
            // Digits, ".", Backspace and Escape; the keys that move and end the entry pass too.
            const QString text = key->text();
            const bool typed = !text.isEmpty() && text.at(0).isPrint();
            if (typed && !text.at(0).isDigit() && text != u".")
                return true;
        } else if (watched == cxButtonEdit2) {
            cxButtonEdit2KeyDown(key->key());
        }
    }
    return kv::Form::eventFilter(watched, event);
}

bool TPurchaseBase1::checkNumberField(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    bool ok = false;
    text.toDouble(&ok);
    if (text.isEmpty() || ok)
        return true;
    kv::showMessage(QStringLiteral("非法数据，请重新输入！"));
    edit->setFocus();
    return false;
}

bool TPurchaseBase1::cxTextEdit3Exit() { return checkNumberField(cxTextEdit3); }

void TPurchaseBase1::cxButtonEdit1Enter() { ProductEntryState = 0; }

void TPurchaseBase1::cxButtonEdit2KeyDown(int key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || CDS_main->state() == kv::DataSetState::Browse)
        return;
    const QString code = cxButtonEdit1->text().trimmed();
    ProductEntryState = CDS_delta->isActive() && CDS_delta->locate(QStringLiteral("ProductID"), code) ? 1 : 2;
}

double TPurchaseBase1::number(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? 0 : text.toDouble();
}

void TPurchaseBase1::CheckBox3Click()
{
    if (edttm->isVisible()) {
        edttm->setVisible(false);
        return;
    }
    edttm->setVisible(true);
    edttm->clear();
    edttm->setEnabled(true);
    edttm->setFocus();
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
}

void TPurchaseBase1::edttmKeyPress()
{
    if (!CDS_main->isEditing())
        return;
    const QString code = edttm->text();
    ScannedVariant variant;
    if (!SplitScan(*BarCode, code, variant)) {
        ShowDialog(QStringLiteral("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
        return;
    }
    edttm->clear();
    const QString& product = variant.product;
    const QString& colour = variant.colour;
    const QString& size = variant.size;
    if (!CallCheckStandard(product, colour, size)) {
        if (CheckBox2->isChecked())
            speak(VoiceErrorText);
        ShowDialog(QStringLiteral("当前条码规格不存在！"));
        return;
    }
    if (!takeScannedVariant(product, colour, size))
        return;
    CDS_delta->setFiltered(false);
    LocateVariant(*CDS_delta, product, colour, size);
}

bool TPurchaseBase1::takeScannedVariant(const QString& product, const QString& colour, const QString& size)
{
    ScanLineRule rule;
    rule.documentNo = CDS_main->fieldByName(u"DJBH").asString();
    rule.step = Chksl->isChecked() && !edtsl->text().trimmed().isEmpty() ? edtsl->value() : 1;
    rule.priceColumn = CDS_main->fieldByName(u"JGXZ").asString().trimmed();
    rule.discount = CDS_main->fieldByName(u"ZKK").asFloat();
    if (!TakeScannedLine(*CDS_delta, kv::mainWindow()->spList(), {product, colour, size}, rule,
                         [this] { speak(VoiceErrorText); }))
        return false;
    if (CheckBox1->isChecked())
        speak(VoiceCorrectText);
    return true;
}

void TPurchaseBase1::btnDeldeltaClick() { DeleteCurrentLine(*CDS_main, *CDS_delta); }

void TPurchaseBase1::btndelMainClick() { DeleteCurrentProduct(*CDS_main, *CDS_delta); }

void TPurchaseBase1::DBSumList1SumListChanged()
{
    if (CDS_delta->filtered())
        return;
    kv::guard([this] { kv::WriteHeaderTotals(*DBSumList1, *CDS_main); });
}

void TPurchaseBase1::btnLocateClick()
{
    const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
    const QDate today = GetServerDate();
    cxButtonEdit3->setText(today.addDays(-days).toString(Qt::ISODate));
    cxButtonEdit4->setText(today.toString(Qt::ISODate));
    dxDockPanel2->setAutoHide(false);
    dxDockPanel2->showPanel();
}

void TPurchaseBase1::pickDate(kv::ButtonEdit* edit)
{
    dxDockPanel2->setAutoHide(false);
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        edit->setText(picker.GetDate());
}

void TPurchaseBase1::cxButtonEdit3PropertiesButtonClick() { pickDate(cxButtonEdit3); }

void TPurchaseBase1::cxButtonEdit4PropertiesButtonClick()
{
    pickDate(cxButtonEdit4);
    dxDockPanel2->setAutoHide(true);
}

void TPurchaseBase1::cxButtonEdit5PropertiesButtonClick()
{
    dxDockPanel2->setAutoHide(false);
    TSupplierSel picker;
    PickMany(picker, QStringLiteral("厂商多选"), cxButtonEdit5, QStringLiteral("DM1"), SupplierCondition);
}

void TPurchaseBase1::cxButtonEdit6PropertiesButtonClick()
{
    dxDockPanel2->setAutoHide(false);
    TStorageSel picker;
    PickMany(picker, QStringLiteral("仓库多选"), cxButtonEdit6, QStringLiteral("DM2"), StorageCondition);
}

void TPurchaseBase1::cxButtonEdit7PropertiesButtonClick()
{
    dxDockPanel2->setAutoHide(false);
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit7, QStringLiteral("ProductID"), ProductCondition);
}

void TPurchaseBase1::RzBitBtn2Click()
{
    for (QLineEdit* edit : dxDockPanel2->findChildren<QLineEdit*>())
        if (qobject_cast<QComboBox*>(edit->parent()) == nullptr)
            edit->clear();
    for (QComboBox* combo : {cxComboBox1, cxComboBox2, cxComboBox3})
        combo->setCurrentText(QStringLiteral("全部"));
    dxDockPanel2->setAutoHide(true);
}

void TPurchaseBase1::baseRzBitBtn8Click() { CheckDateRangeText(cxButtonEdit3, cxButtonEdit4); }

void TPurchaseBase1::RZ11ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TRouteSel picker;
    if (picker.showModal() == kv::mrOk) {
        CDS_main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString());
    }
}

void TPurchaseBase1::Rz2ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DJRQ").setDateTime(
            QDateTime(QDate::fromString(picker.GetDate(), Qt::ISODate), QTime(0, 0)));
}

void TPurchaseBase1::DBGridEh1TitleClick(const QString& field)
{
    const QString ascending = field + QStringLiteral(" ASC");
    CDS_main->setSort(CDS_main->sort() == ascending ? field + QStringLiteral(" DESC") : ascending);
}

void TPurchaseBase1::MenuItem1Click() { ShowLinePicture(*CDS_delta, *DX_SPImage); }

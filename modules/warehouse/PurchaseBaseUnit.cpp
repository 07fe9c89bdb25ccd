#include "PurchaseBaseUnit.h"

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
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "HeaderGroups.h"

namespace warehouse {

kv::ToolbarTable WarehouseToolbar(WarehouseStop stop)
{
    using kv::notSetTrimmed;
    using kv::ToolbarState;
    const QString save = QStringLiteral("保存F2");
    kv::ToolbarTable table = {
        {{save, QStringLiteral("取消")}, ToolbarState::Editing},
        {{QStringLiteral("新增")}, ToolbarState::Browsing},
        {{QStringLiteral("修改"), QStringLiteral("删除")},
         ToolbarState::Document,
         {notSetTrimmed("Acception"), notSetTrimmed("Checked"), notSetTrimmed("Send"), notSetTrimmed("Stop")}},
        {{QStringLiteral("审核")}, ToolbarState::Document, {notSetTrimmed("Stop"), notSetTrimmed("Checked")}},
        {{QStringLiteral("执行")}, ToolbarState::Document, {notSetTrimmed("Stop"), notSetTrimmed("Executed")}},
        {{QStringLiteral("发出")}, ToolbarState::Document, {notSetTrimmed("Send"), notSetTrimmed("Stop")}},
        {{QStringLiteral("验收")},
         ToolbarState::Document,
         {kv::isSetTrimmed("Send"), notSetTrimmed("Acception"), notSetTrimmed("Stop")}},
    };
    if (stop == WarehouseStop::Always)
        table.append({{QStringLiteral("终止")}, ToolbarState::Document, {notSetTrimmed("Stop")}});
    else if (stop == WarehouseStop::Unlinked)
        table.append({{QStringLiteral("终止")},
                      ToolbarState::Document,
                      {},
                      {},
                      [](const kv::ToolbarContext& c) -> std::optional<bool> {
                          return c.document() && c.text("Stop").trimmed() != u"1"
                                 && c.header.fieldByName(u"DJGL").asString().trimmed().isEmpty();
                      }});
    return table;
}

TPurchaseBase::TPurchaseBase(const kv::DocumentKind& kind, Parties parties, const QString& pricingWarehouse)
    : m_kind(kind)
{
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_delta = set("CDS_delta");
    Route = set("Route");
    SpList = set("SpList");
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

    const auto lookup = [](kv::DataSet* target, const char* name, kv::FieldType type, int size, kv::DataSet* source,
                           const char* key, const char* sourceKey, const char* result) {
        target->addLookupField(QString::fromLatin1(name), type, size, source, QString::fromLatin1(key),
                               QString::fromLatin1(sourceKey), QString::fromLatin1(result));
    };
    using kv::FieldType;
    lookup(CDS_main, "QDMC", FieldType::String, 30, Route, "QDDM", "QDDM", "QDMC");
    lookup(CDS_main, "DM2MC", FieldType::String, 30, StorageList, "DM2", "StorageID", "StorageName");
    if (parties == Parties::Supplier) {
        lookup(CDS_main, "DM1MC", FieldType::String, 30, SupplierList, "DM1", "SupplierID", "SupplierName");
        lookup(CDS_main, "DefCK", FieldType::String, 6, StorageList, "DM2", "StorageID", "DefCK");
        lookup(CDS_main, "JG", FieldType::String, 10, SupplierList, "DM1", "SupplierID", "JGXZ");
        lookup(CDS_main, "ZKK", FieldType::Float, 0, SupplierList, "DM1", "SupplierID", "ZK");
    } else {
        lookup(CDS_main, "DM1MC", FieldType::String, 30, StorageList, "DM1", "StorageID", "StorageName");
        lookup(CDS_main, "DefCK", FieldType::String, 6, StorageList, "DM2", "StorageID", "DefCK");
        lookup(CDS_main, "JG", FieldType::String, 10, StorageList, "DM2", "StorageID", "JGXZ");
        const QByteArray pricing = pricingWarehouse.toLatin1();
        lookup(CDS_main, "price", FieldType::String, 10, StorageList, pricing.constData(), "StorageID", "JGXZ");
        lookup(CDS_main, "zk", FieldType::Float, 0, StorageList, pricing.constData(), "StorageID", "ZK");
        lookup(CDS_main, "kl", FieldType::Float, 0, StorageList, pricing.constData(), "StorageID", "KL");
        lookup(CDS_main, "ZKK", FieldType::Float, 0, StorageList, "DM2", "StorageID", "ZK");
    }
    lookup(CDS_delta, "SPMC", FieldType::String, 30, SpList, "ProductID", "ProductID", "ProductName");
    lookup(CDS_delta, "GG1MC", FieldType::String, 20, Guige1, "SpProperty1", "GGDM", "GGMC");
    lookup(CDS_delta, "GG2MC", FieldType::String, 20, Guige2, "SpProperty2", "GGDM", "GGMC");

    for (kv::DataSet* rows : {Print, CDS_PRINT})
        AddPrintAmounts(*rows);

    CDS_main->setBeforeScroll([this](kv::DataSet& main) {
        if (!main.isEmpty())
            PreviousNumber = main.fieldByName(u"DJBH").asString();
    });
    // The header totals follow the lines; a failure never blocks the post.
    CDS_main->setBeforePost([this](kv::DataSet& main) {
        if (CDS_delta->filtered())
            return;
        kv::guard([&] { kv::WriteHeaderTotals(*DBSumList1, main); });
    });

    DBSumList1 = kv::CreateHeaderTotals(this, CDS_delta);
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] { DBSumList1SumListChanged(); });

    buildLayout();

    // Creation: the spoken texts, the voices, the cached tables, the operator.
    const kv::ScanVoice::Texts texts = kv::ScanVoice::readTexts();
    VoiceErrorText = texts.error;
    VoiceCorrectText = texts.correct;
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    kv::ScanVoice::listVoices(*SpVoice, *cbVoices);
    loadCacheTables();
    if (kv::MainWindow* main = kv::mainWindow()) {
        OperatorName = main->UserName;
        OperatorChannel = main->ChannelCode;
    }
}

TPurchaseBase::~TPurchaseBase()
{
    // The sums follow the lines while the data sets are freed.
    QObject::disconnect(DBSumList1, nullptr, this, nullptr);
    DBSumList1->setDataSet(nullptr);
}

void TPurchaseBase::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } tools[] = {
        {&btnSave, "btnSave", "保存F2"},       {&btnNew, "btnNew", "新增"},
        {&btnEdit, "btnEdit", "修改"},         {&BtnCancel, "BtnCancel", "取消"},
        {&btnDelete, "btnDelete", "删除"},     {&confirm, "confirm", "验收"},
        {&Execute, "Execute", "执行"},         {&Stop, "Stop", "终止"},
        {&ToolButton2, "ToolButton2", "完成"}, {&btnLocate, "btnLocate", "检索"},
        {&ToolButton3, "ToolButton3", "查找"}, {&BtnPrint, "BtnPrint", "打印"},
        {&ToolButton1, "ToolButton1", "预览"}, {&btnrefresh, "btnrefresh", "刷新"},
        {&btnClose, "btnClose", "关闭"},
    };
    for (const auto& t : tools)
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnrefresh, &QToolButton::clicked, this, [this] { btnrefreshClick(); });
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { btnLocateClick(); });
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->setDataSet(CDS_main);
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this,
                [this](int, const QString& field) { DBGridEh1TitleClick(field); });
    body->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    HeaderGroups header(this, right, CDS_main);
    const auto group = [&header](const char* title) { return header.group(title); };
    const auto edit = [&header](QFormLayout* form, auto* e, const char* label, const char* field, bool fixed) {
        return header.bound(form, e, label, field, fixed);
    };
    QFormLayout* info = group("单据信息");
    RZ1 = edit(info, new kv::DBEdit(QStringLiteral("RZ1"), this), "单据编号", "DJBH", true);
    Rz2 = new kv::DBButtonEdit(QStringLiteral("Rz2"), this);
    edit(info, Rz2, "单据日期", "DJRQ", true);
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { Rz2ButtonClick(); });
    RZ3 = edit(info, new kv::DBEdit(QStringLiteral("RZ3"), this), "关联单号", "DJGL", false);

    QFormLayout* parties = group("供需方");
    const auto party = [&](const char* name, const char* label, const char* field) {
        auto* e = new kv::DBButtonEdit(QString::fromLatin1(name), this);
        edit(parties, e, label, field, true);
        e->installEventFilter(this);
        return e;
    };
    RZ11 = party("RZ11", "渠道", "QDMC");
    RZ12 = party("RZ12", "厂商", "DM1MC");
    RZ13 = party("RZ13", "仓库", "DM2MC");
    kv::connect(RZ11, &kv::ButtonEdit::buttonClicked, this, [this] { RZ11ButtonClick(); });

    QFormLayout* extra = group("附加信息");
    for (const auto& [name, label, field] :
         {std::tuple{"RZ21", "制单日期", "ZDRQ"}, std::tuple{"RZ22", "审核日期", "CheckTime"},
          std::tuple{"RZ23", "终止日期", "StopTime"}, std::tuple{"RZ31", "制单人", "ZDR"},
          std::tuple{"RZ32", "审核人", "Checker"}, std::tuple{"RZ33", "终止人", "Stoper"}})
        edit(extra, new kv::DBEdit(QString::fromLatin1(name), this), label, field, true);

    auto* lineTools = new QHBoxLayout;
    right->addLayout(lineTools);
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } lineButtons[] = {
        {&btnDeldelta, "btnDeldelta", "删明细"}, {&btndelMain, "btndelMain", "删商品"},
        {&btnCopy, "btnCopy", "复制"},           {&btnplaster, "btnplaster", "粘贴"},
        {&btnexpand, "btnexpand", "扩展"},       {&RzMenuButton1, "RzMenuButton1", "单据导出"},
    };
    for (const auto& b : lineButtons) {
        *b.button = new QToolButton(this);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setText(QString::fromUtf8(b.caption));
        lineTools->addWidget(*b.button);
    }
    lineTools->addStretch();
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(RzMenuButton1);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    for (const auto& [action, name, caption] : {std::tuple{&N1, "N1", "标准格式"}, std::tuple{&N2, "N2", "扩展格式"},
                                                std::tuple{&N3, "N3", "打印设置"}, std::tuple{&N4, "N4", "标准打印"}}) {
        *action = menu->addAction(QString::fromUtf8(caption));
        (*action)->setObjectName(QString::fromLatin1(name));
    }
    RzMenuButton1->setMenu(menu);
    kv::connect(btnDeldelta, &QToolButton::clicked, this, [this] { btnDeldeltaClick(); });
    kv::connect(btndelMain, &QToolButton::clicked, this, [this] { btndelMainClick(); });

    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), this);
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
    buildEntryPages();
    buildSearchPanel();
}

void TPurchaseBase::buildEntryPages()
{
    const auto page = [this](QWidget** sheet, const char* name, const char* caption) {
        *sheet = new QWidget(RzPageControl2);
        (*sheet)->setObjectName(QString::fromLatin1(name));
        RzPageControl2->addTab(*sheet, QString::fromUtf8(caption));
    };
    page(&TabSheet2, "TabSheet2", "明细输入");
    auto* entry = new QGridLayout(TabSheet2);
    int column = 0;
    const auto entryEdit = [&](QLineEdit* e, const char* name, const char* label) {
        e->setObjectName(QString::fromLatin1(name));
        entry->addWidget(new QLabel(QString::fromUtf8(label), TabSheet2), column / 4, column % 4 * 2);
        entry->addWidget(e, column / 4, column % 4 * 2 + 1);
        ++column;
        return e;
    };
    cxButtonEdit1 = new kv::ButtonEdit(TabSheet2);
    entryEdit(cxButtonEdit1, "cxButtonEdit1", "商品代码");
    cxTextEdit1 = entryEdit(new QLineEdit(TabSheet2), "cxTextEdit1", "商品名称");
    cxButtonEdit2 = new kv::ButtonEdit(TabSheet2);
    entryEdit(cxButtonEdit2, "cxButtonEdit2", "数量");
    cxTextEdit2 = entryEdit(new QLineEdit(TabSheet2), "cxTextEdit2", "标准价");
    cxTextEdit2->setEnabled(false);
    cxTextEdit2->setReadOnly(true);
    cxTextEdit3 = entryEdit(new QLineEdit(TabSheet2), "cxTextEdit3", "折扣");
    cxTextEdit4 = entryEdit(new QLineEdit(TabSheet2), "cxTextEdit4", "单价");
    cxTextEdit4->setReadOnly(true);
    cxTextEdit5 = entryEdit(new QLineEdit(TabSheet2), "cxTextEdit5", "金额");
    cxTextEdit6 = entryEdit(new QLineEdit(TabSheet2), "cxTextEdit6", "备注");
    cxTextEdit7 = new QLineEdit(TabSheet2);
    cxTextEdit7->setObjectName(QStringLiteral("cxTextEdit7"));
    cxTextEdit7->setVisible(false);
    RzBitBtn4 = new QToolButton(TabSheet2);
    RzBitBtn4->setObjectName(QStringLiteral("RzBitBtn4"));
    RzBitBtn4->setText(QStringLiteral("保存"));
    entry->addWidget(RzBitBtn4, 2, 1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cxButtonEdit1, cxButtonEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5})
        w->installEventFilter(this);

    page(&TabSheet3, "TabSheet3", "条码输入");
    auto* scan = new QHBoxLayout(TabSheet3);
    edttm = new QLineEdit(TabSheet3);
    edttm->setObjectName(QStringLiteral("edttm"));
    edttm->setVisible(false);
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            edttm->setText(text.toUpper());
    });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    const auto box = [this](const char* name, const char* caption) {
        auto* b = new QCheckBox(QString::fromUtf8(caption), TabSheet3);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    CheckBox3 = box("CheckBox3", "条码输入");
    Chksl = box("Chksl", "数量");
    edtsl = new QSpinBox(TabSheet3);
    edtsl->setObjectName(QStringLiteral("edtsl"));
    edtsl->setRange(0, 99999);
    cbVoices = new QComboBox(TabSheet3);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    cbVoices->setToolTip(QStringLiteral("语音选择"));
    CheckBox1 = box("CheckBox1", "正确语音");
    CheckBox2 = box("CheckBox2", "错误语音");
    kv::connect(cbVoices, &QComboBox::activated, this, [this] { cbVoicesChange(); });
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{edttm, CheckBox3, Chksl, edtsl, cbVoices, CheckBox1, CheckBox2})
        scan->addWidget(w);

    page(&TabSheet4, "TabSheet4", "状态信息");
    auto* state = new QVBoxLayout(TabSheet4);
    auto* flags = new QHBoxLayout;
    state->addLayout(flags);
    for (const auto& [field, caption] :
         {std::pair{"Checked", "审核"}, std::pair{"Executed", "执行"}, std::pair{"Acception", "验收"},
          std::pair{"Stop", "终止"}, std::pair{"Send", "发出"}, std::pair{"Notice", "通知"},
          std::pair{"RKEnd", "入库完成"}, std::pair{"NoticeEnd", "通知完成"}}) {
        auto* b = new kv::DBCheckBox(QStringLiteral("cb") + QString::fromLatin1(field), QString::fromUtf8(caption),
                                     TabSheet4);
        b->bind(CDS_main, QString::fromLatin1(field));
        b->setProperty("kvAlwaysReadOnly", true);
        b->setReadOnly(true);
        b->setVisible(field != std::string_view("RKEnd") && field != std::string_view("NoticeEnd"));
        flags->addWidget(b);
    }
    auto* sums = new QFormLayout;
    state->addLayout(sums);
    for (const auto& [target, name, label] :
         {std::tuple{&DBEdit1, "DBEdit1", "数量:"}, std::tuple{&DBEdit2, "DBEdit2", "标准金额:"},
          std::tuple{&DBEdit3, "DBEdit3", "实际金额:"}}) {
        *target = new kv::DBEdit(QString::fromLatin1(name), TabSheet4);
        (*target)->setProperty("kvAlwaysReadOnly", true);
        (*target)->setReadOnly(true);
        sums->addRow(QString::fromUtf8(label), *target);
    }
    CX4 = new kv::DBEdit(QStringLiteral("CX4"), TabSheet4);
    CX4->bind(CDS_main, QStringLiteral("Remark"));
    sums->addRow(QStringLiteral("备注:"), CX4);
}

void TPurchaseBase::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    dxDockPanel2->setDockSide(Qt::RightDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    QWidget* content = dxDockPanel2->content();
    auto* form = new QFormLayout(content);
    BaseRzEdit1 = new QLineEdit(content);
    BaseRzEdit1->setObjectName(QStringLiteral("BaseRzEdit1"));
    form->addRow(QStringLiteral("单据编号"), BaseRzEdit1);
    for (const auto& [target, name, label] : {std::tuple{&BasecxButtonEdit3, "BasecxButtonEdit3", "日  期  起"},
                                              std::tuple{&BasecxButtonEdit4, "BasecxButtonEdit4", "日  期  止"}}) {
        auto* e = new kv::ButtonEdit(content);
        e->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromUtf8(label), e);
        kv::connect(e, &kv::ButtonEdit::buttonClicked, this, [this, e] { BasecxButtonEdit3PropertiesButtonClick(e); });
        *target = e;
    }
    for (const auto& [target, name, label, items] :
         {std::tuple{&BasecxComboBox1, "BasecxComboBox1", "审核", "未审核,审核,全部"},
          std::tuple{&BasecxComboBox2, "BasecxComboBox2", "执行", "未执行,执行,全部"},
          std::tuple{&BasecxComboBox3, "BasecxComboBox3", "打印", "未打印,打印,全部"}}) {
        auto* combo = new QComboBox(content);
        combo->setObjectName(QString::fromLatin1(name));
        combo->addItems(QString::fromUtf8(items).split(u','));
        combo->setCurrentText(QStringLiteral("全部"));
        form->addRow(QString::fromUtf8(label), combo);
        *target = combo;
    }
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

void TPurchaseBase::loadCacheTables()
{
    const struct {
        kv::DataSet* set;
        const char* file;
        const char* name;
    } tables[] = {
        {Route, "Route", "Route"},
        {SpList, "splist", "SpList"},
        {SupplierList, "SupplierList", "SupplierList"},
        {StorageList, "StorageList", "StorageList"},
        {Guige1, "guige1", "guige1"},
        {Guige2, "guige2", "guige2"},
        {BarCode, "BarCode", "BarCode"},
    };
    for (const auto& t : tables)
        LoadCacheTable(*t.set, QString::fromLatin1(t.file), QString::fromLatin1(t.name) + QStringLiteral("内存表加载"));
}

void TPurchaseBase::speak(const QString& text) { SpVoice->speak(text, kv::SpeechVoice::SpeakAsync); }

void TPurchaseBase::cbVoicesChange() { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); }

void TPurchaseBase::ShowTotals()
{
    if (CDS_delta->filtered())
        return;
    const auto show = [](kv::DBEdit* e, double value) { e->setText(QString::number(value, 'g', 15)); };
    show(DBEdit1, DBSumList1->sum(0));
    show(DBEdit2, DBSumList1->sum(2));
    show(DBEdit3, DBSumList1->sum(1));
}

void TPurchaseBase::DBSumList1SumListChanged() { ShowTotals(); }

void TPurchaseBase::UpdateToolbarState(kv::DataSet& header, kv::ToolBar& toolBar)
{
    if (!header.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    kv::ApplyToolbarTable(m_kind.toolbar, header, toolBar);
}

void TPurchaseBase::SetEditControlsState(kv::DataSet& header)
{
    const bool editing = header.isEditing();
    const bool browsing = header.state() == kv::DataSetState::Browse;
    if (editing || browsing) {
        for (QWidget* w : findChildren<QWidget*>())
            if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
                kv::setDataAwareReadOnly(w, !editing);
        for (kv::DataGrid* grid : findChildren<kv::DataGrid*>()) {
            if (grid == DBGridEh1)
                grid->setEnabled(!editing);
            else
                grid->setReadOnly(!editing);
        }
        RZ3->setReadOnly(!editing);
    }
    Rz2->setEnabled(editing);
    Rz2->setButtonVisible(editing);
    RzPageControl2->setTabEnabled(RzPageControl2->indexOf(TabSheet2), editing);
    RzPageControl2->setTabEnabled(RzPageControl2->indexOf(TabSheet3), editing);
    RzPageControl2->setCurrentWidget(editing ? TabSheet2 : TabSheet4);
}

void TPurchaseBase::doShow()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!kv::isDataAwareEdit(e) && e->parent() != edtsl && qobject_cast<QComboBox*>(e->parent()) == nullptr)
            e->clear();
    for (QCheckBox* b : findChildren<QCheckBox*>())
        if (!kv::isDataAwareEdit(b))
            b->setChecked(false);
    edttm->setVisible(false);
}

void TPurchaseBase::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TPurchaseBase::btnCloseClick() { close(); }

void TPurchaseBase::btnNewClick() { RzPageControl2->setCurrentWidget(TabSheet2); }

void TPurchaseBase::btnrefreshClick()
{
    if (CDS_main->isActive() && !CDS_main->isEmpty())
        RefreshNumber = CDS_main->fieldByName(u"DJBH").asString().trimmed();
}

void TPurchaseBase::btnLocateClick()
{
    const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
    const QDate today = GetServerDate();
    BasecxButtonEdit3->setText(today.addDays(-days).toString(Qt::ISODate));
    BasecxButtonEdit4->setText(today.toString(Qt::ISODate));
    dxDockPanel2->setAutoHide(false);
    dxDockPanel2->showPanel();
}

void TPurchaseBase::baseRzBitBtn8Click() { CheckDateRangeText(BasecxButtonEdit3, BasecxButtonEdit4); }

void TPurchaseBase::RzBitBtn2Click()
{
    BasecxButtonEdit3->clear();
    BasecxButtonEdit4->clear();
    for (QComboBox* combo : {BasecxComboBox1, BasecxComboBox2, BasecxComboBox3})
        combo->setCurrentText(QStringLiteral("全部"));
    dxDockPanel2->setAutoHide(true);
}

void TPurchaseBase::BasecxButtonEdit3PropertiesButtonClick(kv::ButtonEdit* edit)
{
    dxDockPanel2->setAutoHide(false);
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        edit->setText(picker.GetDate());
}

void TPurchaseBase::Rz2ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DJRQ").setDateTime(
            QDateTime(QDate::fromString(picker.GetDate(), Qt::ISODate), QTime(0, 0)));
}

void TPurchaseBase::RZ11ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TRouteSel picker;
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString());
}

void TPurchaseBase::cxButtonEdit1Enter() { DetailEntryMode = 0; }

void TPurchaseBase::cxButtonEdit2KeyDown(int key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || CDS_main->state() == kv::DataSetState::Browse)
        return;
    const QString code = cxButtonEdit1->text().trimmed();
    bool found = false;
    if (CDS_delta->isActive()) {
        const int product = CDS_delta->fieldByName(u"ProductID").index();
        for (int row = 0; row < CDS_delta->recordCount() && !found; ++row)
            found = CDS_delta->valueAt(row, product).toString().trimmed() == code;
    }
    DetailEntryMode = found ? 1 : 2;
}

bool TPurchaseBase::cxTextEdit3Exit(QLineEdit* edit)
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

double TPurchaseBase::number(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? 0 : text.toDouble();
}

bool TPurchaseBase::eventFilter(QObject* watched, QEvent* event)
{
    const bool priceEdit = watched == cxTextEdit3 || watched == cxTextEdit4 || watched == cxTextEdit5;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == RZ12)
            RZ12->bind(CDS_main, in ? QStringLiteral("DM1") : QStringLiteral("DM1MC"));
        else if (watched == RZ13)
            RZ13->bind(CDS_main, in ? QStringLiteral("DM2") : QStringLiteral("DM2MC"));
        else if (watched == cxButtonEdit1 && in)
            cxButtonEdit1Enter();
        else if (!in && priceEdit)
            kv::guard([&] { cxTextEdit3Exit(static_cast<QLineEdit*>(watched)); });
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (priceEdit) {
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

void TPurchaseBase::CheckBox3Click()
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

void TPurchaseBase::edttmKeyPress()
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
    if (!CallCheckStandard(variant.product, variant.colour, variant.size)) {
        if (CheckBox2->isChecked())
            speak(VoiceErrorText);
        ShowDialog(QStringLiteral("当前条码规格不存在！"));
        return;
    }
    const bool taken = takeScannedVariant(variant.product, variant.colour, variant.size);
    CDS_delta->setFiltered(false);
    if (taken)
        LocateVariant(*CDS_delta, variant.product, variant.colour, variant.size);
}

bool TPurchaseBase::takeScannedVariant(const QString& product, const QString& colour, const QString& size)
{
    ScanLineRule rule;
    rule.documentNo = CDS_main->fieldByName(u"DJBH").asString();
    rule.step = Chksl->isChecked() && !edtsl->text().trimmed().isEmpty() ? edtsl->value() : 1;
    const QString column = CDS_main->fieldByName(u"JG").asString().trimmed();
    rule.priceColumn = column.isEmpty() ? QStringLiteral("OutPrice1") : column;
    rule.discount = CDS_main->fieldByName(u"ZKK").asFloat();
    if (!TakeScannedLine(*CDS_delta, kv::mainWindow()->spList(), {product, colour, size}, rule,
                         [this] { speak(VoiceErrorText); }))
        return false;
    if (CheckBox1->isChecked())
        speak(VoiceCorrectText);
    return true;
}

void TPurchaseBase::btnDeldeltaClick() { DeleteCurrentLine(*CDS_main, *CDS_delta); }

void TPurchaseBase::btndelMainClick() { DeleteCurrentProduct(*CDS_main, *CDS_delta); }

void TPurchaseBase::DBGridEh1TitleClick(const QString& field)
{
    const QString ascending = field + QStringLiteral(" ASC");
    CDS_main->setSort(CDS_main->sort() == ascending ? field + QStringLiteral(" DESC") : ascending);
}

void TPurchaseBase::MenuItem1Click() { ShowLinePicture(*CDS_delta, *DX_SPImage); }

} // namespace warehouse

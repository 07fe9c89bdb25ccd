/*
 * Builds the window shared by the allocation documents and runs its list, line loading, search
 * panel and entry controls; derived forms supply their wording and table names through
 * TAllocateValues. A header query fills CDS_main, and the lines of the current header are then
 * fetched into CDS_Delta whenever the header row moves. Line changes flow back as sums through
 * DBSumList1 into the header being edited. The state of CDS_main decides which controls are open
 * for entry. While m_showing is set the header set's events are ignored, so code that replaces the
 * list loads the lines itself once afterwards.
 */
#include "AllocateBaseUnit.h"

#include <tuple>

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/ChoiseTypeUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/SizeMatrixUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/purchasebase/HeaderGroups.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "AllocateSearchUnit.h"
#include "AllocateToolbar.h"

// Shared by all allocation windows: the constructor of each one writes these three again, so they
// hold what the window created last has read.
QString AllocateUserName;
QString AllocateErrorText;
QString AllocateCorrectText;

namespace {

// Returns the widget itself with its own type, so creation, naming and assignment fit in one
// expression. The name goes through Latin-1, so it must stay plain ASCII, unlike captions, which
// are read as UTF-8.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QToolButton* textButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = named(new QToolButton(parent), name);
    button->setText(QString::fromUtf8(caption));
    return button;
}

} // namespace

// The order of the steps matters: the data sets come first because the layout binds to them, the
// layout comes before wireEntry because that dereferences its widgets, and the voices come after
// the layout because they fill cbVoices. The parameter is moved from, so everything below reads
// m_values.
TAllocateBase::TAllocateBase(TAllocateValues values) : m_values(std::move(values))
{
    setObjectName(m_values.formName);
    setCaption(m_values.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    // Each set gets the form as its parent, so the form frees it and no explicit delete is needed.
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_Delta = set("CDS_Delta");
    Route = set("Route");
    SpList = set("SpList");
    guige1 = set("guige1");
    guige2 = set("guige2");
    BarCode = set("BarCode");
    CustomerList = set("CustomerList");
    TransferType = set("TransferType");
    DX_SPImage = set("DX_SPImage");
    DeltaCopy = set("DeltaCopy");
    qryCheck = set("qryCheck");
    Print = set("Print");
    CDS_PRINT = set("CDS_PRINT");
    DeltaPrint = set("DeltaPrint");
    cds_ExportToExcel = set("cds_ExportToExcel");

    using kv::FieldType;
    // Declares a calculated column: the value of `key` in the target row is searched in
    // `sourceKey` of the source set, and the `result` column of the match is shown. The source may
    // be filled later, as loadCacheTables does at the end of the constructor.
    const auto lookup = [](kv::DataSet* target, const char* name, FieldType type, int size, kv::DataSet* source,
                           const char* key, const char* sourceKey, const char* result) {
        target->addLookupField(QString::fromLatin1(name), type, size, source, QString::fromLatin1(key),
                               QString::fromLatin1(sourceKey), QString::fromLatin1(result));
    };
    // For instance a header with QDDM "01" shows as QDMC the QDMC of the Route row whose QDDM is
    // "01". Only QDDM is written by the pickers; QDMC follows from it.
    lookup(CDS_main, "QDMC", FieldType::String, 30, Route, "QDDM", "QDDM", "QDMC");
    for (const auto& [name, key] : {std::pair{"DM1MC", "DM1"}, std::pair{"DM2MC", "DM2"}, std::pair{"DM3MC", "DM3"}})
        lookup(CDS_main, name, FieldType::String, 30, CustomerList, key, "CustomerID", "CustomerName");
    // The next five lookups read customer settings for the two parties: the ones ending in 1 go by
    // DM1, the ones ending in 2 and plain zk go by DM2. They change by themselves when the party
    // code of the header changes.
    lookup(CDS_main, "Price1", FieldType::String, 10, CustomerList, "DM1", "CustomerID", "PREJGXZ");
    lookup(CDS_main, "Price2", FieldType::String, 10, CustomerList, "DM2", "CustomerID", "PREJGXZ");
    lookup(CDS_main, "zk1", FieldType::Float, 0, CustomerList, "DM1", "CustomerID", "PREZK");
    lookup(CDS_main, "zk2", FieldType::Float, 0, CustomerList, "DM2", "CustomerID", "PREZK");
    lookup(CDS_main, "zk", FieldType::Float, 0, CustomerList, "DM2", "CustomerID", "ZK");
    lookup(CDS_main, "LXMC", FieldType::String, 30, TransferType, "TransferType", "LXDM", "LXMC");
    lookup(CDS_Delta, "ProductName", FieldType::String, 30, SpList, "ProductID", "ProductID", "ProductName");
    lookup(CDS_Delta, "GG1MC", FieldType::String, 20, guige1, "SpProperty1", "GGDM", "GGMC");
    lookup(CDS_Delta, "GG2MC", FieldType::String, 20, guige2, "SpProperty2", "GGDM", "GGMC");

    // Created before the layout and before the header handlers below, which both read its sums.
    DBSumList1 = kv::CreateHeaderTotals(this, CDS_Delta);

    buildLayout();
    wireEntry();

    TBillPrintKind print;
    print.title = m_values.caption;
    print.headerTable = m_values.headerTable;
    print.linesTable = m_values.linesTable;
    // The print helper works on the form's own sets, which is why the destructor has to drop it
    // before those sets are freed.
    m_print = std::make_unique<TBillPrint>(print, TBillPrintSets{CDS_main, CDS_Delta, Print, SpList, guige1});

    // Moving through the list loads the lines of the new row. During a list replacement the scroll
    // events are skipped, since listQuery loads the lines once when the new list is complete.
    CDS_main->setAfterScroll([this](kv::DataSet&) {
        if (!m_showing)
            kv::guard([this] { CDS_mainAfterScroll(); });
    });
    // A header set handed in from outside (the search window) brings its lines.
    CDS_main->setAfterOpen([this](kv::DataSet&) {
        // The remembered line load is forgotten first, because the new header set may stand on the
        // same document number while its lines have to be fetched afresh.
        if (!m_showing)
            kv::guard([this] {
                m_linesLoad.forget();
                CDS_mainAfterScroll();
                toolbarRefresh();
            });
    });
    // Writes the sums at the last moment before the header row is posted, so the stored totals
    // match the lines even if no change signal came before.
    CDS_main->setBeforePost([this](kv::DataSet& header) { kv::WriteHeaderTotals(*DBSumList1, header); });
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] { writeTotals(); });

    // Creation: the spoken texts, the voices, the cached tables, the operator.
    const kv::ScanVoice::Texts texts = kv::ScanVoice::readTexts();
    AllocateErrorText = texts.error;
    AllocateCorrectText = texts.correct;
    // Ownership passes from the smart pointer to Qt's parent chain: release gives up the pointer
    // and the form, as parent, deletes the voice.
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    kv::ScanVoice::listVoices(*SpVoice, *cbVoices);
    loadCacheTables();
    // Without a main window the operator's name keeps its previous value.
    if (kv::MainWindow* main = kv::mainWindow())
        AllocateUserName = main->UserName;
}

// Takes down the helpers that refer to the data sets before the base class destructor deletes the
// form's children, the sets among them.
TAllocateBase::~TAllocateBase()
{
    m_print.reset();
    // The sums follow the lines while the data sets are freed.
    QObject::disconnect(DBSumList1, nullptr, this, nullptr);
    // Detaches the sum list from CDS_Delta after its signal is cut, so neither the detaching nor
    // the later freeing of the lines can call writeTotals on a half-destroyed form.
    DBSumList1->setDataSet(nullptr);
}

// Creates all widgets from top to bottom: toolbar, then the header list on the left and the
// document on the right. Most handlers are connected in wireEntry; the ones connected here belong
// to widgets that are needed for browsing or are finished at this point.
void TAllocateBase::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    // Each tuple holds the address of the member pointer to fill, so the loop both creates the
    // button and stores it. The order of the rows is the order of the buttons on the bar.
    for (const auto& [button, name, caption] : {
             std::tuple{&btnSave, "btnSave", "保存F2"},
             std::tuple{&btnNew, "btnNew", "新增"},
             std::tuple{&btnEdit, "btnEdit", "修改"},
             std::tuple{&BtnCancel, "BtnCancel", "取消"},
             std::tuple{&btnDelete, "btnDelete", "删除"},
             std::tuple{&ToolButton1, "ToolButton1", "验收"},
             std::tuple{&ToolButton5, "ToolButton5", "复审"},
             std::tuple{&ToolButton3, "ToolButton3", "执行"},
             std::tuple{&ToolButton4, "ToolButton4", "验收_1"},
             std::tuple{&ToolButton2, "ToolButton2", "终止"},
             std::tuple{&btnLocate, "btnLocate", "检索"},
             std::tuple{&ToolButton6, "ToolButton6", "查找"},
             std::tuple{&BtnPrint, "BtnPrint", "打印"},
             std::tuple{&btnPre, "btnPre", "预览"},
             std::tuple{&btnrefresh, "btnrefresh", "刷新"},
             std::tuple{&btnClose, "btnClose", "关闭"},
         })
        *button = ToolBar1->addButton(QString::fromLatin1(name), QString::fromUtf8(caption));
    // These two are hidden at creation but still exist, so their member pointers are valid for
    // code that looks at them.
    ToolButton5->setVisible(false);
    ToolButton4->setVisible(false);
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { btnLocateClick(); });
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });

    // The stretch factors 1 and 3 used below give the list a quarter of the free width and the
    // document three quarters.
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    // The list only selects whole documents; header values are changed in the bound edits on the
    // right, never in this grid.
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
    QFormLayout* info = header.group("单据信息");
    RZ1 = header.bound(info, new kv::DBEdit(QStringLiteral("RZ1"), this), "单据编号", "DJBH", true);
    Rz2 = header.bound(info, new kv::DBButtonEdit(QStringLiteral("Rz2"), this), "单据日期", "DJRQ", true);
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { kv::guard([this] { Rz2ButtonClick(); }); });
    RZ3 = header.bound(info, new kv::DBEdit(QStringLiteral("RZ3"), this), "关联单号", "DJGL", true);

    QFormLayout* parties = header.group("供需方");
    // The three party edits are bound to the name lookups here. The event filter installed below
    // switches them to the code column while they have the focus.
    RZ11 = header.bound(parties, new kv::DBButtonEdit(QStringLiteral("RZ11"), this), "渠    道", "QDMC", true);
    RZ12 = header.bound(parties, new kv::DBButtonEdit(QStringLiteral("RZ12"), this),
                        m_values.sendingLabel.toUtf8().constData(), "DM1MC", true);
    RZ13 = header.bound(parties, new kv::DBButtonEdit(QStringLiteral("RZ13"), this),
                        m_values.receivingLabel.toUtf8().constData(), "DM2MC", true);
    for (QWidget* edit : std::initializer_list<QWidget*>{RZ11, RZ12, RZ13})
        edit->installEventFilter(this);
    kv::connect(RZ11, &kv::ButtonEdit::buttonClicked, this, [this] { kv::guard([this] { RZ11ButtonClick(); }); });

    QFormLayout* extra = header.group("附加信息");
    for (const auto& [name, label, field] :
         {std::tuple{"RZ21", "制单日期", "ZDRQ"}, std::tuple{"RZ22", "审核日期", "CheckTime"},
          std::tuple{"RZ23", "终止日期", "StopTime"}, std::tuple{"RZ31", "制单人", "ZDR"},
          std::tuple{"RZ32", "审核人", "Checker"}, std::tuple{"RZ33", "终止人", "Stoper"}})
        header.bound(extra, new kv::DBEdit(QString::fromLatin1(name), this), label, field, true);

    auto* lineTools = new QHBoxLayout;
    right->addLayout(lineTools);
    for (const auto& [button, name, caption] :
         {std::tuple{&btnDeldelta, "btnDeldelta", "删明细"}, std::tuple{&btndelMain, "btndelMain", "删商品"},
          std::tuple{&btnCopy, "btnCopy", "复制"}, std::tuple{&btnplaster, "btnplaster", "粘贴"},
          std::tuple{&btnexpand, "btnexpand", "扩展"}, std::tuple{&RzMenuButton1, "RzMenuButton1", "单据导出"}}) {
        *button = textButton(this, name, caption);
        lineTools->addWidget(*button);
    }
    // The stretch comes after the buttons, so they stay packed on the left when the window grows.
    lineTools->addStretch();
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* menu = named(new QMenu(RzMenuButton1), "PopupMenu1");
    for (const auto& [action, name, caption] : {std::tuple{&N1, "N1", "标准格式"}, std::tuple{&N2, "N2", "扩展格式"},
                                                std::tuple{&N3, "N3", "打印设置"}, std::tuple{&N4, "N4", "标准打印"}})
        *action = named(menu->addAction(QString::fromUtf8(caption)), name);
    RzMenuButton1->setMenu(menu);
    kv::connect(btnDeldelta, &QToolButton::clicked, this, [this] { kv::guard([this] { btnDeldeltaClick(); }); });
    kv::connect(btndelMain, &QToolButton::clicked, this, [this] { kv::guard([this] { btndelMainClick(); }); });

    auto* linesPage = named(new QTabWidget(this), "RzPageControl1");
    right->addWidget(linesPage, 1);
    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), linesPage);
    // Starts read-only; SetEditControlsState opens the grid while the header is in edit, and then
    // setLineColumns still leaves only the quantity column writable.
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setRowIndicator(true, 30);
    cxGrid1DBTableView1->setFooterRowCount(1);
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    cxGrid1DBTableView1->setDataSet(CDS_Delta);
    PopupMenu2 = named(new QMenu(cxGrid1DBTableView1), "PopupMenu2");
    MenuItem1 = named(PopupMenu2->addAction(QStringLiteral("显示商品图片")), "MenuItem1");
    // The context menu policy of the grid is ActionsContextMenu, so Qt shows the actions added to
    // the grid itself. Without this line the entry would exist in PopupMenu2 alone and a right
    // click would not offer it.
    cxGrid1DBTableView1->addAction(MenuItem1);
    kv::connect(MenuItem1, &QAction::triggered, this, [this] { kv::guard([this] { MenuItem1Click(); }); });
    linesPage->addTab(cxGrid1DBTableView1, QStringLiteral("商品信息"));

    RzPageControl2 = named(new QTabWidget(this), "RzPageControl2");
    right->addWidget(RzPageControl2);
    buildEntryPages();
    buildSearchPanel();
    // The panel is added here because buildSearchPanel has only just created it; it starts hidden
    // and is brought up by btnLocateClick.
    body->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();
}

// Connects the entry controls to their handlers. It must run once, after buildLayout, because it
// dereferences the buttons, actions and edits made there; a second call would make every click
// fire twice.
void TAllocateBase::wireEntry()
{
    // Takes a pointer to a member function and calls it on this form, so where the handler is
    // virtual a derived form's override is the one that runs. The button and the handler pointer
    // are copied into the connection, since this helper ends with the method.
    const auto on = [this](QToolButton* button, void (TAllocateBase::*handler)()) {
        kv::connect(button, &QToolButton::clicked, this, [this, handler] { kv::guard([&] { (this->*handler)(); }); });
    };
    on(RzBitBtn4, &TAllocateBase::RzBitBtn4Click);
    on(btnCopy, &TAllocateBase::btnCopyClick);
    on(btnplaster, &TAllocateBase::btnplasterClick);
    on(BtnPrint, &TAllocateBase::BtnPrintClick);
    on(btnPre, &TAllocateBase::btnPreClick);
    const auto item = [this](QAction* action, void (TAllocateBase::*handler)()) {
        kv::connect(action, &QAction::triggered, this, [this, handler] { kv::guard([&] { (this->*handler)(); }); });
    };
    item(N1, &TAllocateBase::N1Click);
    item(N2, &TAllocateBase::N2Click);
    item(N3, &TAllocateBase::N3Click);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this,
                [this] { kv::guard([this] { cxButtonEdit1PropertiesButtonClick(); }); });
    // These fields send their events through eventFilter, where entryKey gets the first look at
    // each of them. A new entry field that should react to keys has to be added to this list.
    for (QWidget* w : std::initializer_list<QWidget*>{cxButtonEdit1, cxButtonEdit2, cxTextEdit3, cxTextEdit4,
                                                      cxTextEdit5, cxTextEdit6, edttm})
        w->installEventFilter(this);
    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::dblClick, this,
                [this] { kv::guard([this] { cxGrid1DBTableView1DblClick(); }); });
}

// Makes the three tabs under the line grid: line entry, barcode entry and document state.
// SetEditControlsState later shows the first two only during editing and refers to the pages by
// their pointers, not by position.
void TAllocateBase::buildEntryPages()
{
    const auto page = [this](QWidget** sheet, const char* name, const char* caption) {
        *sheet = named(new QWidget(RzPageControl2), name);
        RzPageControl2->addTab(*sheet, QString::fromUtf8(caption));
    };
    page(&TBSMXInput, "TBSMXInput", "明细输入");
    auto* entry = new QGridLayout(TBSMXInput);
    cxButtonEdit1 = named(new kv::ButtonEdit(TBSMXInput), "cxButtonEdit1");
    cxButtonEdit2 = named(new kv::ButtonEdit(TBSMXInput), "cxButtonEdit2");
    cxButtonEdit2->setButtonVisible(false);
    // The fields run four to a row, each taking a label column and an edit column. The sixth field
    // has cell 5, so it stands in row 5 / 4 = 1, with its label in column (5 % 4) * 2 = 2 and its
    // edit in column 3.
    int cell = 0;
    for (const auto& [edit, name, label] :
         {std::tuple{static_cast<QLineEdit*>(cxButtonEdit1), "", "商品代码"},
          std::tuple{cxTextEdit1 = new QLineEdit(TBSMXInput), "cxTextEdit1", "商品名称"},
          std::tuple{static_cast<QLineEdit*>(cxButtonEdit2), "", "数量"},
          std::tuple{cxTextEdit2 = new QLineEdit(TBSMXInput), "cxTextEdit2", "标准价"},
          std::tuple{cxTextEdit3 = new QLineEdit(TBSMXInput), "cxTextEdit3", "折扣"},
          std::tuple{cxTextEdit4 = new QLineEdit(TBSMXInput), "cxTextEdit4", "单价"},
          std::tuple{cxTextEdit5 = new QLineEdit(TBSMXInput), "cxTextEdit5", "金额"},
          std::tuple{cxTextEdit6 = new QLineEdit(TBSMXInput), "cxTextEdit6", "备注"}}) {
        // An empty name marks the two button edits, which were named when they were created above;
        // setting it again would wipe those names.
        if (*name)
            edit->setObjectName(QString::fromLatin1(name));
        entry->addWidget(new QLabel(QString::fromUtf8(label), TBSMXInput), cell / 4, (cell % 4) * 2);
        entry->addWidget(edit, cell / 4, (cell % 4) * 2 + 1);
        ++cell;
    }
    cxTextEdit1->setReadOnly(true);
    cxTextEdit2->setEnabled(false);
    // Invisible and in no layout, so it never takes up space on the page; doShow still clears it
    // with the others.
    cxTextEdit7 = named(new QLineEdit(TBSMXInput), "cxTextEdit7");
    cxTextEdit7->setVisible(false);
    RzBitBtn4 = textButton(TBSMXInput, "RzBitBtn4", "保存");
    // Row 2, column 7 puts the button right under the last edit column of the grid above, which
    // has its fields in rows 0 and 1.
    entry->addWidget(RzBitBtn4, 2, 7);

    page(&TBSBarcodeInput, "TBSBarcodeInput", "条码输入");
    auto* scan = new QHBoxLayout(TBSBarcodeInput);
    const auto box = [](const char* name, const char* caption, QWidget* parent) {
        return named(new QCheckBox(QString::fromUtf8(caption), parent), name);
    };
    CheckBox3 = box("CheckBox3", "条码输入", TBSBarcodeInput);
    edttm = named(new QLineEdit(TBSBarcodeInput), "edttm");
    // Hidden until CheckBox3 is clicked; CheckBox3Click shows it and moves the focus there.
    edttm->setVisible(false);
    Chksl = box("Chksl", "数量", TBSBarcodeInput);
    edtsl = named(new QSpinBox(TBSBarcodeInput), "edtsl");
    edtsl->setRange(0, 99999);
    auto* voices = new QGroupBox(QStringLiteral("语音"), TBSBarcodeInput);
    auto* voiceRow = new QHBoxLayout(voices);
    voiceRow->addWidget(new QLabel(QStringLiteral("语音选择"), voices));
    cbVoices = named(new QComboBox(voices), "cbVoices");
    CheckBox2 = box("CheckBox2", "错误语音", voices);
    CheckBox1 = box("CheckBox1", "正确语音", voices);
    for (QWidget* w : std::initializer_list<QWidget*>{cbVoices, CheckBox2, CheckBox1})
        voiceRow->addWidget(w);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox3, edttm, Chksl, edtsl, voices})
        scan->addWidget(w);
    kv::connect(cbVoices, &QComboBox::activated, this, [this] { cbVoicesChange(); });
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });

    page(&TBSStatusInfo, "TBSStatusInfo", "状态信息");
    auto* state = new QVBoxLayout(TBSStatusInfo);
    StateFlags = new QWidget(TBSStatusInfo);
    auto* flags = new QHBoxLayout(StateFlags);
    flags->setContentsMargins(0, 0, 0, 0);
    state->addWidget(StateFlags);
    for (const auto& [field, caption] :
         {std::tuple{"Checked", "审核"}, std::tuple{"Executed", "执行"}, std::tuple{"Acception", "验收"},
          std::tuple{"RKEnd", "入库完成"}, std::tuple{"NoticeEnd", "通知完成"}, std::tuple{"Notice", "通知"},
          std::tuple{"Send", "发出"}, std::tuple{"Stop", "终止"}}) {
        // The object name is made of "cb" and the field name, for instance "cbChecked".
        auto* b = new kv::DBCheckBox(QStringLiteral("cb") + QString::fromLatin1(field), QString::fromUtf8(caption),
                                     StateFlags);
        b->bind(CDS_main, QString::fromLatin1(field));
        // The flags only mirror the header row and are not typed in here; they change when the
        // document's state changes in CDS_main.
        b->setProperty("kvAlwaysReadOnly", true);
        b->setReadOnly(true);
        flags->addWidget(b);
    }
    cxLabel6 = named(new QLabel(QStringLiteral("状态"), StateFlags), "cxLabel6");
    flags->addWidget(cxLabel6);
    flags->addStretch();
    auto* sums = new QFormLayout;
    state->addLayout(sums);
    for (const auto& [name, label, field] :
         {std::tuple{"CX1", "数量", "SL"}, std::tuple{"CX2", "标准金额", "BZJE"}, std::tuple{"CX3", "实际金额", "JE"},
          std::tuple{"CX4", "备注", "Remark"}}) {
        auto* e = new kv::DBEdit(QString::fromLatin1(name), TBSStatusInfo);
        e->bind(CDS_main, QString::fromLatin1(field));
        e->setReadOnly(true);
        // Comparing through string_view compares the characters; two plain char pointers would
        // compare addresses. The three sums stay locked because they are computed from the lines,
        // while the remark lacks the mark and so opens for typing during editing.
        if (field != std::string_view("Remark"))
            e->setProperty("kvAlwaysReadOnly", true);
        sums->addRow(QString::fromUtf8(label), e);
    }
}

// Fills the dock panel with the search conditions. The panel only holds the controls: panelDates,
// panelNumber and panelCombo turn them into pieces of SQL, and runPanelQuery runs the finished
// statement.
void TAllocateBase::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    dxDockPanel2->setDockSide(Qt::RightDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    QWidget* content = dxDockPanel2->content();
    auto* form = new QFormLayout(content);
    for (const auto& [edit, name, label] :
         {std::tuple{&dateBegin, "dateBegin", "日 期  从"}, std::tuple{&dateEnd, "dateEnd", "日 期  到"}}) {
        *edit = named(new QDateEdit(content), name);
        (*edit)->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        (*edit)->setCalendarPopup(true);
        form->addRow(QString::fromUtf8(label), *edit);
    }
    teDjbh = named(new QLineEdit(content), "teDjbh");
    form->addRow(QStringLiteral("单据编号"), teDjbh);
    for (const auto& [edit, name, label] :
         {std::tuple{&beShop, "beShop", "商    店"}, std::tuple{&bePHF, "bePHF", "配货方"}}) {
        *edit = named(new kv::ButtonEdit(content), name);
        form->addRow(QString::fromUtf8(label), *edit);
    }
    // The order of the three words is a contract with panelCombo: index 0 takes its first
    // condition, index 1 its second, and the last entry adds none. All four boxes start on that
    // last entry, so an untouched panel does not restrict by state.
    for (const auto& [combo, name, label, items] : {std::tuple{&cbCheck, "cbCheck", "审核", "审核,未审核,全部"},
                                                    std::tuple{&cbExecute, "cbExecute", "执行", "已执行,未执行,全部"},
                                                    std::tuple{&cbPrint, "cbPrint", "打印", "打印,未打印,全部"},
                                                    std::tuple{&cbStop, "cbStop", "终    止", "终止,未终止,全部"}}) {
        *combo = named(new QComboBox(content), name);
        (*combo)->addItems(QString::fromUtf8(items).split(u','));
        (*combo)->setCurrentText(QStringLiteral("全部"));
        form->addRow(QString::fromUtf8(label), *combo);
    }
    btnFindDJ = textButton(content, "btnFindDJ", "查找");
    RzBitBtn2 = textButton(content, "RzBitBtn2", "退出");
    form->addRow(btnFindDJ, RzBitBtn2);
    kv::connect(btnFindDJ, &QToolButton::clicked, this, [this] { kv::guard([this] { btnFindDJClick(); }); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
}

void TAllocateBase::loadCacheTables()
{
    // Each load stands alone: a missing table is logged and the next one goes on.
    for (const auto& [table, name] :
         {std::tuple{Route, "Route"}, std::tuple{SpList, "spList"}, std::tuple{guige1, "guige1"},
          std::tuple{guige2, "guige2"}, std::tuple{BarCode, "BarCode"}, std::tuple{CustomerList, "CustomerList"},
          std::tuple{TransferType, "TransferType"}})
        LoadCacheTable(*table, QString::fromLatin1(name), QString::fromLatin1(name) + QStringLiteral("内存表加载"));
}

// Sets every entry control by one question: is the header being edited? It can be called as often
// as needed, since it derives everything from the state of CDS_main and keeps nothing of its own.
void TAllocateBase::SetEditControlsState()
{
    const kv::DataSetState state = CDS_main->state();
    const bool editing = CDS_main->isEditing();
    // Browse and Inactive count as not editing. In any other state that is not an edit the
    // controls are left as they are.
    if (!editing && state != kv::DataSetState::Browse && state != kv::DataSetState::Inactive)
        return;
    // Reaches bound edits created by derived forms too, because it searches the children of the
    // form. An edit that must stay locked has to carry the kvAlwaysReadOnly property, or it opens
    // here on the next edit.
    for (kv::DBEdit* e : findChildren<kv::DBEdit*>())
        if (!e->property("kvAlwaysReadOnly").toBool())
            e->setReadOnly(!editing);
    // The list is blocked during editing, so the operator cannot scroll to another document and
    // have the lines being edited replaced by that document's lines.
    DBGridEh1->setEnabled(!editing);
    cxGrid1DBTableView1->setReadOnly(!editing);
    for (kv::DBButtonEdit* e : {Rz2, RZ11, RZ12, RZ13})
        e->setButtonVisible(editing);
    for (QWidget* sheet : {TBSMXInput, TBSBarcodeInput})
        RzPageControl2->setTabVisible(RzPageControl2->indexOf(sheet), editing);
    // Comes after the tab visibility is set, because the page to be selected may have been hidden
    // until then.
    RzPageControl2->setCurrentWidget(editing ? TBSMXInput : TBSStatusInfo);
}

// Resets the entry and search fields for a fresh show, without touching the data sets. A derived
// form that overrides this has to call it as well to get the cleared state.
void TAllocateBase::doShow()
{
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2),
                         cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6, cxTextEdit7, edttm, teDjbh,
                         static_cast<QLineEdit*>(beShop), static_cast<QLineEdit*>(bePHF)})
        e->clear();
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, Chksl})
        b->setChecked(false);
    // setChecked does not emit clicked, so CheckBox3Click does not run and the scan field has to
    // be hidden by hand to agree with the unchecked box.
    edttm->setVisible(false);
    SetEditControlsState();
}

// A refusal here stops the form from closing. Both sets are handed over, since changes can be
// pending in the lines, the header or both.
bool TAllocateBase::closeQuery() { return ConfirmDiscardEdits({CDS_Delta, CDS_main}); }

void TAllocateBase::btnCloseClick() { close(); }

// Offers today's date at first, not the one in the document. The answer is read as an ISO date and
// stored with the time 00:00; cancelling leaves the field alone.
void TAllocateBase::Rz2ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(QDate::currentDate()));
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DJRQ").setDateTime(
            QDateTime(QDate::fromString(picker.GetDate(), Qt::ISODate), QTime(0, 0)));
}

void TAllocateBase::RZ11ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TRouteSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    // Only the code is stored; the displayed name follows through the QDMC lookup.
    CDS_main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString());
    // The parties chosen for another channel do not survive its change.
    for (const char16_t* field : {u"DM2", u"DM3"})
        CDS_main->fieldByName(field).setString(QString());
}

void TAllocateBase::btnDeldeltaClick() { DeleteCurrentLine(*CDS_main, *CDS_Delta); }

void TAllocateBase::btndelMainClick() { DeleteCurrentProduct(*CDS_main, *CDS_Delta); }

void TAllocateBase::MenuItem1Click() { ShowLinePicture(*CDS_Delta, *DX_SPImage); }

// Opens the panel and pins it so it stays while conditions are entered. The range runs from
// BillCount days back up to the server's today: with 30 days, opening it on the 31st of a month
// gives the 1st to the 31st. The server's date is used so that a wrong clock on the workstation
// does not shift the range.
void TAllocateBase::btnLocateClick()
{
    dxDockPanel2->showPanel();
    dxDockPanel2->setAutoHide(false);
    kv::guard([this] {
        const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
        const QDate today = GetServerDate();
        dateBegin->setDate(today.addDays(-days));
        dateEnd->setDate(today);
    });
}

void TAllocateBase::RzBitBtn2Click() { dxDockPanel2->setAutoHide(true); }

// The base only checks the two dates; building and running the query is left to the derived form,
// which overrides this.
void TAllocateBase::btnFindDJClick() { CheckDateRange(dateBegin, dateEnd); }

// The first click on a column sorts ascending, the next one on the same column descending, then
// ascending again. Clicking another column starts ascending, because the stored sort text then
// differs: "DJBH ASC" is not "DJRQ ASC".
void TAllocateBase::DBGridEh1TitleClick(const QString& field)
{
    const QString ascending = field + QStringLiteral(" ASC");
    CDS_main->setSort(CDS_main->sort() == ascending ? field + QStringLiteral(" DESC") : ascending);
}

// Goes by whether the scan field is visible and not by the check mark, so the two have to be kept
// in step wherever the box is set from code, as doShow does.
void TAllocateBase::CheckBox3Click()
{
    if (edttm->isVisible()) {
        edttm->setVisible(false);
        return;
    }
    edttm->setVisible(true);
    edttm->setEnabled(true);
    edttm->clear();
    kv::guard([this] { edttm->setFocus(); });
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
}

void TAllocateBase::cbVoicesChange() { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); }

// The checkbox passed along belongs to the error voice, and the one in speakCorrect to the success
// voice, so the operator can choose them separately.
void TAllocateBase::speakError() { kv::ScanVoice::speak(*SpVoice, AllocateErrorText, *CheckBox2); }

void TAllocateBase::speakCorrect() { kv::ScanVoice::speak(*SpVoice, AllocateCorrectText, *CheckBox1); }

// entryKey comes first and, when it has handled the event, true stops Qt from passing it on to the
// field. Otherwise the focus changes of the party edits are handled and the event continues on its
// normal way.
bool TAllocateBase::eventFilter(QObject* watched, QEvent* event)
{
    if (entryKey(watched, event))
        return true;
    // Rebinding only changes which column is displayed: RZ13 shows DM2 while it has the focus and
    // the looked-up DM2MC afterwards. The focus event itself is not consumed, so the edit still
    // gets its cursor.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        // The party edits show the code while focused and the name otherwise.
        if (watched == RZ11)
            RZ11->bind(CDS_main, in ? QStringLiteral("QDDM") : QStringLiteral("QDMC"));
        else if (watched == RZ12)
            RZ12->bind(CDS_main, in ? QStringLiteral("DM1") : QStringLiteral("DM1MC"));
        else if (watched == RZ13)
            RZ13->bind(CDS_main, in ? QStringLiteral("DM2") : QStringLiteral("DM2MC"));
    }
    return kv::Form::eventFilter(watched, event);
}

// Gives an empty string when there is no current header, so callers can compare the result without
// first checking that the set is open and has rows.
QString TAllocateBase::text(const char* field) const
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return {};
    return CDS_main->fieldByName(field).asString().trimmed();
}

// Accepts only the row the header set stands on, by its bookmark, so changes pending in other rows
// of the list stay marked as changed.
void TAllocateBase::markSaved() { CDS_main->acceptChanges({CDS_main->bookmark()}); }

// The buttons and the state label are set only with an open header set, but the edit controls are
// always brought in line. The derived application form calls this first and then adjusts its own
// shop button.
void TAllocateBase::toolbarRefresh()
{
    if (CDS_main->isActive())
        SetAllocateToolBarByState(m_values.toolbar, *CDS_main, *ToolBar1, *cxLabel6);
    SetEditControlsState();
}

// Loads the recent documents into the list, newest first, and returns false when that failed. The
// caller passes the date, from which BillCount days are counted back: with 10 days and the 25th,
// documents from the 15th on appear.
bool TAllocateBase::loadList(const QDate& today)
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Runs on every way out, including a failed query, so the wait message does not stay on the
    // screen and the menu entry is selected in either case.
    const auto done = qScopeGuard([this] {
        ShowWaitMessage(QString());
        if (m_values.selectsMenuItem)
            SetCurrentMenuItem(m_values.menuItem);
    });
    const bool loaded = listQuery([&] {
        // The old lines go before the headers are replaced, so the lines of a former document are
        // never shown under a new one. Forgetting the last load makes the next one start from
        // nothing.
        CDS_Delta->close();
        m_linesLoad.forget();
        const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
        const QString start = ShortDateText(today.addDays(-days));
        // Set just around the opening of CDS_main and cleared by the guard even on an exception.
        // If it stayed set, scrolling the list would no longer load lines.
        m_showing = true;
        const auto shown = qScopeGuard([this] { m_showing = false; });
        OpenServerQuery(QStringLiteral("select * from ") + m_values.headerTable + QStringLiteral(" where ")
                            + QStringLiteral(" djrq >='") + start + QStringLiteral("'")
                            + QStringLiteral(" order by DJRQ DESC,DJBH DESC"),
                        QString(), *CDS_main);
    });
    if (!loaded)
        return false;
    toolbarRefresh();
    return true;
}

// Loads the lines of the current header. The query fills a local set first, and CDS_Delta is
// replaced only when the answer has arrived and is still wanted, so a failed query leaves the
// former lines in place.
void TAllocateBase::CDS_mainAfterScroll()
{
    // The ticket is drawn before the query because another row may become current while the answer
    // is awaited; load.overtaken() then tells the older call that a newer one has begun.
    const kv::LineLoad::Ticket load = m_linesLoad.begin();
    const QString current = number();
    ShowWaitMessage(QStringLiteral("等待"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    // Keeps the grid from redrawing between closing and reopening the set. The guard switches it
    // on again on every exit, which includes the early return and both throws.
    CDS_Delta->disableControls();
    const auto resume = qScopeGuard([this] { CDS_Delta->enableControls(); });
    kv::DataSet rows;
    try {
        OpenServerQuery(QStringLiteral("select ")
                            + QStringLiteral("DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                             "BZJ,VIP,BZJE,LQJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,"
                                             "Spare3,Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10")
                            + QStringLiteral(" from ") + QLatin1Char(' ') + m_values.linesTable + QLatin1Char(' ')
                            + QStringLiteral(" where ") + QStringLiteral("djbh=") + quotedSql(current),
                        QString(), rows);
    } catch (const kv::EAbort&) {
        // An abort goes on unchanged and without a message. Other errors are reported below and
        // then turned into an abort, so listQuery sees that the user has been told and does not
        // show a second message.
        throw;
    } catch (const std::exception&) {
        // Taken down before the message box, as the guard would remove it only after the operator
        // has closed the box.
        ShowWaitMessage(QString());
        kv::showMessage(QStringLiteral("数据加载出错！"));
        throw kv::EAbort();
    }
    // The newer load has filled or will fill CDS_Delta; writing this answer would put the lines of
    // one document under the header of another.
    if (load.overtaken())
        return;
    CDS_Delta->close();
    CDS_Delta->open(rows.recordSet());
    // A quantity changed in the grid recomputes its line's amounts.
    CDS_Delta->fieldByName(u"SL").setOnChange([this](kv::Field) {
        // Outside an edit a changed quantity leaves the amounts as they were loaded.
        if (CDS_main->isEditing())
            recalcLine();
    });
    m_linesLoad.loaded(load, current);
    // During an edit or insert the toolbar is left alone; refreshing it would also make
    // SetEditControlsState jump back to the line entry tab.
    if (CDS_main->state() == kv::DataSetState::Browse)
        toolbarRefresh();
}

// Carries the sums into the header whenever the sum list reports a change. With a filter on, the
// lines in view may be just part of the document, so the sums are not written; outside an edit the
// header must not be touched.
void TAllocateBase::writeTotals()
{
    if (CDS_main->isEditing() && !CDS_Delta->filtered())
        kv::guard([this] { kv::WriteHeaderTotals(*DBSumList1, *CDS_main); });
}

// Both amounts are computed anew from price times quantity and rounded, not adjusted by the
// difference, so repeated changes do not add up rounding errors. With DJ 12.5, BZJ 20 and SL 3 it
// writes JE 37.5 and BZJE 60. It works on the current line, so the caller must stand on it.
void TAllocateBase::recalcLine()
{
    const double sl = CDS_Delta->fieldByName(u"SL").asFloat();
    CDS_Delta->fieldByName(u"JE").setFloat(TSizeMatrix::round2(CDS_Delta->fieldByName(u"DJ").asFloat() * sl));
    CDS_Delta->fieldByName(u"BZJE").setFloat(TSizeMatrix::round2(CDS_Delta->fieldByName(u"BZJ").asFloat() * sl));
}

// Replaces all columns of the list, so it can be called again with another set. The fourth value
// of a tuple makes the column a checkbox, which suits state flags.
void TAllocateBase::setListColumns(std::initializer_list<std::tuple<const char*, const char*, int, bool>> columns)
{
    DBGridEh1->clearColumns();
    for (const auto& [field, title, width, box] : columns) {
        kv::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = QString::fromUtf8(title);
        c.width = width;
        c.checkBox = box;
        DBGridEh1->addColumn(c);
    }
}

void TAllocateBase::setLineColumns(
    std::initializer_list<std::tuple<const char*, const char*, int, const char*>> columns)
{
    cxGrid1DBTableView1->clearColumns();
    for (const auto& [field, title, width, footer] : columns) {
        kv::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = QString::fromUtf8(title);
        c.width = width;
        // The quantity is the one value changed directly in the grid, and its change handler
        // recomputes the amounts; the other columns stay locked even while the grid itself is
        // open.
        c.readOnly = c.fieldName != u"SL";
        // An empty footer text means no sum. Otherwise it names the field that is added up, which
        // need not be the field shown in the column.
        if (*footer)
            c.footers = {kv::GridFooter{kv::FooterKind::Sum, QString(), QString::fromLatin1(footer), QString()}};
        cxGrid1DBTableView1->addColumn(c);
    }
}

// Gives conditions to append to a statement that already has a where part and names the header
// table A. The 1st to the 5th of a month gives two pieces, a >= on the first day and a <= on the
// fifth; an invalid date adds nothing.
QString TAllocateBase::panelDates() const
{
    QString sql;
    for (const auto& [edit, op] : {std::pair{dateBegin, ">="}, std::pair{dateEnd, "<="}})
        if (edit->date().isValid())
            sql += QStringLiteral(" and A.djrq") + QLatin1String(op) + QLatin1Char('\'')
                   + edit->date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
    return sql;
}

// Finds the typed text anywhere in the column: 012 becomes a like on %012%, which also matches
// A0123. An empty field returns no condition instead of a pattern that matches everything, which
// would leave out rows where the column is null.
QString TAllocateBase::panelNumber(QLineEdit* edit, const char* column) const
{
    const QString typed = edit->text().trimmed();
    if (typed.isEmpty())
        return {};
    return QStringLiteral(" and ") + QLatin1String(column) + QStringLiteral(" like ")
           + quotedSql(QLatin1Char('%') + typed + QLatin1Char('%'));
}

// The caller passes the SQL for the first two entries of the box. The third entry, and also index
// -1 when nothing is selected, gives no condition.
QString TAllocateBase::panelCombo(const QComboBox* combo, const char* first, const char* second)
{
    switch (combo->currentIndex()) {
    case 0: return QString::fromUtf8(first);
    case 1: return QString::fromUtf8(second);
    default: return {};
    }
}

// Lets the operator choose several shops and turns them into a condition on the given column. On
// cancel the former condition stays in force; confirming an empty choice clears it. The list is
// limited to customers whose SJJXS is the dealer signed in.
void TAllocateBase::pickPanelShops(kv::ButtonEdit* edit, const char* column, QString& condition)
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral("  and SXDM in ('3','7','8') AND SJJXS='")
                            + doubledQuotes(kv::mainWindow()->DealerCode.trimmed()) + QStringLiteral("' ");
    QString stocks;
    if (!PickMany(picker, QStringLiteral("经销商多选"), edit, QStringLiteral("DefStock"), stocks))
        return;
    // The picker answers the shops' default warehouses; the documents name the shops.
    condition = stocks.isEmpty() ? QString()
                                 : QStringLiteral(" and  ") + QLatin1String(column)
                                       + QStringLiteral(" IN (SELECT CustomerID FROM CustomerList WHERE 1=1") + stocks
                                       + QStringLiteral(")");
}

// Runs the finished statement and shows its result as the new list. The rows go to a local set
// first, so the old list stays on screen when the server refuses the query.
bool TAllocateBase::runPanelQuery(const QString& sql)
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    return listQuery([&] {
        kv::DataSet found;
        OpenServerQuery(sql, QString(), found);
        // Set only after the query has succeeded, since the events to be ignored come from closing
        // and opening CDS_main below.
        m_showing = true;
        const auto shown = qScopeGuard([this] { m_showing = false; });
        CDS_Delta->close();
        m_linesLoad.forget();
        CDS_main->close();
        CDS_main->open(found.recordSet());
    });
}

// Common frame for replacing the list: runs the load and then fetches the lines of the first
// current header, which the suppressed scroll events did not do. True means both went well; on
// false the caller should not go on to refresh the window.
bool TAllocateBase::listQuery(const std::function<void()>& load)
{
    try {
        load();
        CDS_mainAfterScroll();
    } catch (const kv::EAbort&) {
        // An abort ends quietly, since the line loading has already shown its own message before
        // throwing it.
        return false;
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("远程数据连接错误！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        // The load may have closed sets before it failed, so the controls are set again from the
        // state in which CDS_main was left.
        SetEditControlsState();
        return false;
    }
    return true;
}

// Returns the code of the chosen type in `type`, or false on cancel with `type` unchanged. The
// dialog comes from outside and is set up anew on each call, so the items of an earlier use have
// to be cleared first.
bool TAllocateBase::chooseTransferType(QString& type)
{
    TChoiseType* choice = ChoiseType();
    choice->setCaption(QStringLiteral("选择调拨类型"));
    choice->RadioType->setTitle(QStringLiteral("调拨类型  "));
    choice->clearItems();
    // The names are shown and the LXDM codes are what itemValue answers. If the cache table could
    // not be loaded the dialog opens without entries. The loop leaves TransferType standing after
    // its last row.
    if (TransferType->isActive())
        for (TransferType->first(); !TransferType->eof(); TransferType->next())
            choice->addItem(TransferType->fieldByName(u"LXMC").asString().trimmed(),
                            TransferType->fieldByName(u"LXDM").asString().trimmed());
    if (choice->showModal() != kv::mrOk)
        return false;
    type = choice->itemValue().trimmed();
    return true;
}

// Opens the search window with the statement it builds on. A document is offered when the user's
// UserListMX entries contain its DM1 or DM2, or when the user has no entries there at all. The
// join to the lines lets conditions use line columns but repeats a header per line, three times
// for three lines, and Distinct folds these back into one row.
TAllocateSearch& TAllocateBase::openSearch(const QString& owner)
{
    const QString user = doubledQuotes(kv::mainWindow()->UserCode);
    TDocSearchContext context;
    context.baseSql =
        QStringLiteral(" select Distinct") + QLatin1Char('\t') + QStringLiteral("A.* from ") + m_values.headerTable
        + QStringLiteral(" A left join  ") + m_values.linesTable
        + QStringLiteral(" B ON A.DJBH=B.DJBH where ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='") + user
        + QStringLiteral("' AND CKDM=DM2) ") + QStringLiteral(" OR  EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='")
        + user + QStringLiteral("' AND CKDM=DM1)")
        + QStringLiteral(" OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='") + user + QStringLiteral("' ))");
    // The result goes straight into the form's own header set; opening it there fires the handler
    // from the constructor, which loads the lines and refreshes the toolbar.
    context.target = CDS_main;
    context.owner = owner;
    TAllocateSearch& window = OpenAllocateSearch(context);
    window.DocumentTable = m_values.headerTable;
    window.DocumentCaption = m_values.caption;
    return window;
}

/*
 * Builds and drives the form shared by the wholesale documents: a header set, a line set, and
 * cached tables that turn codes into names. The constructor creates the sets, defines the lookups,
 * builds the widgets on top of them, and loads the tables last. Edit state decides which controls
 * and tabs are open. A barcode goes from the scan edit through splitting and a variant check to
 * takeScan, which raises an existing line or appends one. The scanned codes travel in file-level
 * strings, which the colour and size filters read, so they must be set before those filters are
 * switched on.
 */
#include "WholeSaleBaseUnit.h"

#include <tuple>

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
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/purchasebase/HeaderGroups.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "WholeSaleToolbar.h"

// These strings belong to the program and not to one form: open forms of this class share them,
// and the last one to write wins. The scan codes are therefore valid just for the scan being
// handled.
QString CurrentUserName;
QString CurrentChannelCode;
QString VoiceErrorText;
QString VoiceCorrectText;
QString ScanProductCode;
QString ScanColourCode;
QString ScanSizeCode;

// The caller names the two CustomerList columns that feed the header lookups Price and ZK, so each
// kind of document can take its own price and discount from the same customer table.
TWholeSaleBase::TWholeSaleBase(kv::DocumentKind kind, const QString& priceColumn, const QString& discountColumn)
    : m_kind(std::move(kind))
{
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    // Each set gets the form as parent and the member's name as its own, so the form owns it and
    // no separate delete is needed.
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    Cds_Main = set("Cds_Main");
    Cds_Delta = set("Cds_Delta");
    CustomerList = set("CustomerList");
    Route = set("Route");
    SpList = set("SpList");
    StorageList = set("StorageList");
    Guige1 = set("Guige1");
    Guige2 = set("Guige2");
    BarCode = set("BarCode");
    CDS_PRINT = set("CDS_PRINT");
    Print = set("Print");
    DeltaPrint = set("DeltaPrint");
    cds_ExportToExcel = set("cds_ExportToExcel");
    Cds = set("Cds");
    DX_SPImage = set("DX_SPImage");

    using kv::FieldType;
    // Adds a field to target that is looked up: the value of key in target is matched with
    // sourceKey in source, and the result column is shown. A header with DM1 equal to some
    // CustomerID thus shows that customer's CustomerName as DM1MC. Writing the code is enough; the
    // name follows.
    const auto lookup = [](kv::DataSet* target, const char* name, FieldType type, int size, kv::DataSet* source,
                           const char* key, const char* sourceKey, const QString& result) {
        target->addLookupField(QString::fromLatin1(name), type, size, source, QString::fromLatin1(key),
                               QString::fromLatin1(sourceKey), result);
    };
    const QString customerName = QStringLiteral("CustomerName");
    lookup(Cds_Main, "QDMC", FieldType::String, 30, Route, "QDDM", "QDDM", QStringLiteral("QDMC"));
    lookup(Cds_Main, "DM1MC", FieldType::String, 30, CustomerList, "DM1", "CustomerID", customerName);
    lookup(Cds_Main, "DM2MC", FieldType::String, 30, StorageList, "DM2", "storageID", QStringLiteral("storageName"));
    lookup(Cds_Main, "SJQD", FieldType::String, 6, Route, "QDDM", "QDDM", QStringLiteral("SJQD"));
    lookup(Cds_Main, "DefCK", FieldType::String, 6, CustomerList, "DM1", "CustomerID", QStringLiteral("DefCK"));
    lookup(Cds_Main, "Price", FieldType::String, 10, CustomerList, "DM1", "CustomerID", priceColumn);
    lookup(Cds_Main, "ZK", FieldType::Float, 0, CustomerList, "DM1", "CustomerID", discountColumn);
    // These two go through the warehouse and not through DM1: the customer whose DefStock equals
    // the document's DM2 supplies the code and name that RZ13 shows.
    lookup(Cds_Main, "JXSDM", FieldType::String, 20, CustomerList, "DM2", "DefStock", QStringLiteral("CustomerID"));
    lookup(Cds_Main, "JXSMC", FieldType::String, 30, CustomerList, "DM2", "DefStock", customerName);
    lookup(Cds_Delta, "ProductName", FieldType::String, 30, SpList, "ProductID", "ProductID",
           QStringLiteral("ProductName"));
    lookup(Cds_Delta, "GG1MC", FieldType::String, 20, Guige1, "SpProperty1", "GGDM", QStringLiteral("GGMC"));
    lookup(Cds_Delta, "GG2MC", FieldType::String, 20, Guige2, "SpProperty2", "GGDM", QStringLiteral("GGMC"));

    // The three filters read their key when a record is tested, not when they are set here. Change
    // the key first and then switch the filter on; a filter that is already on has to be switched
    // off and on again to take up a new key.
    CustomerList->setOnFilterRecord(
        [this](kv::DataSet& s) { return s.fieldByName(u"CustomerID").asString() == FilterCustomerID; });
    Guige1->setOnFilterRecord([](kv::DataSet& s) { return s.fieldByName(u"GGDM").asString() == ScanColourCode; });
    Guige2->setOnFilterRecord([](kv::DataSet& s) { return s.fieldByName(u"GGDM").asString() == ScanSizeCode; });

    // The totals follow the line set, so they are created after it and are detached from it in the
    // destructor.
    DBSumList1 = kv::CreateHeaderTotals(this, Cds_Delta);

    // Has to come after the sets, because the widgets bind to them, and before the voices are
    // listed, because it creates cbVoices.
    buildLayout();

    // Creation: the spoken texts, the voices, the cached tables, the operator.
    const kv::ScanVoice::Texts texts = kv::ScanVoice::readTexts();
    VoiceErrorText = texts.error;
    VoiceCorrectText = texts.correct;
    // release() ends the smart pointer's ownership and setParent hands the voice to the form, so
    // exactly one owner frees it.
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    kv::ScanVoice::listVoices(*SpVoice, *cbVoices);
    // Runs after the lookup fields are defined, so the loaded tables serve them from the start.
    loadCacheTables();
    // Without a main window both strings keep the value they had.
    if (kv::MainWindow* main = kv::mainWindow()) {
        CurrentChannelCode = main->ChannelCode;
        CurrentUserName = main->UserName;
    }
}

TWholeSaleBase::~TWholeSaleBase()
{
    // The sums follow the lines while the data sets are freed.
    QObject::disconnect(DBSumList1, nullptr, this, nullptr);
    // The child objects are deleted after this body has run, when the form's own part is already
    // gone. Cutting the signals and the data set here, while both objects still live, keeps a late
    // recalculation from calling into the form.
    DBSumList1->setDataSet(nullptr);
}

// Lays out the toolbar on top and below it the document list, the document itself and the search
// panel. The list and the document share the width at 1 to 3. The entry pages and the search panel
// have their own methods, called at the end, when the parents they need exist.
void TWholeSaleBase::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    // Each row holds the address of a member, so the loop can store the new button in it. The
    // order of the rows is the order on the toolbar.
    for (const auto& [button, name, caption] : {
             std::tuple{&btnSave, "btnSave", "保存F2"},
             std::tuple{&btnNew, "btnNew", "新增"},
             std::tuple{&btnEdit, "btnEdit", "修改"},
             std::tuple{&BtnCancel, "BtnCancel", "取消"},
             std::tuple{&btnDelete, "btnDelete", "删除"},
             std::tuple{&ToolButton1, "ToolButton1", "验收"},
             std::tuple{&ToolButton3, "ToolButton3", "执行"},
             std::tuple{&ToolButton5, "ToolButton5", "完成"},
             std::tuple{&ToolButton2, "ToolButton2", "终止"},
             std::tuple{&btnLocate, "btnLocate", "检索"},
             std::tuple{&ToolButton6, "ToolButton6", "查找"},
             std::tuple{&ToolButton4, "ToolButton4", "预览"},
             std::tuple{&BtnPrint, "BtnPrint", "打印"},
             std::tuple{&btnrefresh, "btnrefresh", "刷新"},
             std::tuple{&btnClose, "btnClose", "关闭"},
         })
        *button = ToolBar1->addButton(QString::fromLatin1(name), QString::fromUtf8(caption));
    // Four of the fifteen buttons are connected here: new, save, locate and close.
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { btnLocateClick(); });
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    // The list is for choosing a document; header fields are edited in the bound edits on the
    // right.
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->setDataSet(Cds_Main);
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this,
                [this](int, const QString& field) { DBGridEh1TitleClick(field); });
    body->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    // The last argument of bound is false for RZ3, RZ14 and RZ34 alone. These are the three edits
    // whose read-only state SetEditControlsState switches; a new editable field needs both places
    // changed.
    HeaderGroups header(this, right, Cds_Main);
    QFormLayout* info = header.group("单据信息");
    RZ1 = header.bound(info, new kv::DBEdit(QStringLiteral("RZ1"), this), "单据编号", "DJBH", true);
    Rz2 = header.bound(info, new kv::DBButtonEdit(QStringLiteral("Rz2"), this), "单据日期", "DJRQ", true);
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { Rz2ButtonClick(); });
    RZ3 = header.bound(info, new kv::DBEdit(QStringLiteral("RZ3"), this), "关联单号", "DJGL", false);

    QFormLayout* parties = header.group("供需方");
    // The edits start bound to the name fields. The event filter is what lets them change to the
    // code while they have the focus.
    for (const auto& [target, name, label, field] :
         {std::tuple{&RZ11, "RZ11", "渠        道", "QDMC"}, std::tuple{&RZ12, "RZ12", "批  发  商", "DM1MC"},
          std::tuple{&RZ13, "RZ13", "总        部", "JXSMC"}}) {
        *target = header.bound(parties, new kv::DBButtonEdit(QString::fromLatin1(name), this), label, field, true);
        (*target)->installEventFilter(this);
    }
    kv::connect(RZ11, &kv::ButtonEdit::buttonClicked, this, [this] { RZ11ButtonClick(); });
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    // The head office has no picker: its code and name are looked up from the warehouse and cannot
    // be chosen.
    RZ13->setButtonVisible(false);
    RZ14 = header.bound(parties, new kv::DBEdit(QStringLiteral("RZ14"), this), "发货折扣", "Spare5", false);
    RZ14->installEventFilter(this);

    QFormLayout* extra = header.group("附加信息");
    // No member keeps these edits. The form owns them, and they can be reached by object name.
    for (const auto& [name, label, field] :
         {std::tuple{"RZ31", "制单人", "ZDR"}, std::tuple{"RZ21", "制单日期", "ZDRQ"},
          std::tuple{"RZ32", "审核人", "Checker"}, std::tuple{"RZ22", "审核日期", "CheckTime"},
          std::tuple{"RZ33", "终止人", "Stoper"}, std::tuple{"RZ23", "终止日期", "StopTime"}})
        header.bound(extra, new kv::DBEdit(QString::fromLatin1(name), this), label, field, true);
    RZ34 = header.bound(extra, new kv::DBEdit(QStringLiteral("RZ34"), this), "备    注", "Remark", false);
    RZ15 = header.bound(parties, new kv::DBEdit(QStringLiteral("RZ15"), this), "业务人员", "Manager", true);
    RZ15->setVisible(false);
    // Hiding the row takes the label away too, which hiding the edit alone would leave standing.
    // To show the field again, both calls have to be reversed.
    parties->setRowVisible(RZ15, false);

    auto* lineTools = new QHBoxLayout;
    right->addLayout(lineTools);
    for (const auto& [button, name, caption] :
         {std::tuple{&btnDeldelta, "btnDeldelta", "删明细"}, std::tuple{&btndelMain, "btndelMain", "删商品"},
          std::tuple{&btnCopy, "btnCopy", "复制"}, std::tuple{&btnplaster, "btnplaster", "粘贴"},
          std::tuple{&btnexpand, "btnexpand", "扩展"}, std::tuple{&RzMenuButton1, "RzMenuButton1", "单据导出"}}) {
        *button = new QToolButton(this);
        (*button)->setObjectName(QString::fromLatin1(name));
        (*button)->setText(QString::fromUtf8(caption));
        lineTools->addWidget(*button);
    }
    lineTools->addStretch();
    // A press opens the menu at once, so the work hangs on the four actions and not on the
    // button's own click.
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

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    right->addWidget(RzPageControl1, 1);
    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), RzPageControl1);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setRowIndicator(true, 30);
    cxGrid1DBTableView1->setFooterRowCount(1);
    // With this policy the grid builds its context menu from its own actions. MenuItem1 is
    // therefore added to the grid as well; being in PopupMenu2 alone would not make it appear on a
    // right click.
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    cxGrid1DBTableView1->setDataSet(Cds_Delta);
    PopupMenu2 = new QMenu(cxGrid1DBTableView1);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    MenuItem1 = PopupMenu2->addAction(QStringLiteral("显示商品图片"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    cxGrid1DBTableView1->addAction(MenuItem1);
    kv::connect(MenuItem1, &QAction::triggered, this, [this] { MenuItem1Click(); });
    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::dblClick, this, [this] { cxGrid1DBTableView1DblClick(); });
    RzPageControl1->addTab(cxGrid1DBTableView1, QStringLiteral("商品信息"));
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));

    RzPageControl2 = new QTabWidget(this);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    right->addWidget(RzPageControl2);
    // Fills RzPageControl2, which must exist by now. The search panel is likewise built before the
    // row takes it in and hides it.
    buildEntryPages();
    buildSearchPanel();
    body->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();
}

// Creates the three lower pages: typed entry, barcode entry and document state. The first two are
// for editing and are hidden otherwise; the state page remains and only displays.
void TWholeSaleBase::buildEntryPages()
{
    // Takes the address of the page member, so the member is set before the caller builds a layout
    // on it.
    const auto page = [this](QWidget** sheet, const char* name, const char* caption) {
        *sheet = new QWidget(RzPageControl2);
        (*sheet)->setObjectName(QString::fromLatin1(name));
        RzPageControl2->addTab(*sheet, QString::fromUtf8(caption));
    };
    page(&TabSheet2, "TabSheet2", "明细输入");
    auto* entry = new QHBoxLayout(TabSheet2);
    auto* product = new QGroupBox(QStringLiteral("商品"), TabSheet2);
    auto* prices = new QGroupBox(QStringLiteral("价格"), TabSheet2);
    entry->addWidget(product);
    entry->addWidget(prices);
    auto* productForm = new QFormLayout(product);
    auto* priceForm = new QGridLayout(prices);
    cxButtonEdit1 = new kv::ButtonEdit(product);
    cxTextEdit1 = new QLineEdit(product);
    cxButtonEdit2 = new kv::ButtonEdit(product);
    // All rows of a braced list must have one type, hence the casts of the button edits to
    // QLineEdit.
    for (const auto& [edit, name, label] :
         {std::tuple{static_cast<QLineEdit*>(cxButtonEdit1), "cxButtonEdit1", "商品代码"},
          std::tuple{cxTextEdit1, "cxTextEdit1", "商品名称"},
          std::tuple{static_cast<QLineEdit*>(cxButtonEdit2), "cxButtonEdit2", "数量"}}) {
        edit->setObjectName(QString::fromLatin1(name));
        productForm->addRow(QString::fromUtf8(label), edit);
    }
    // The product name is shown here and cannot be typed; the code edit above it is the input.
    cxTextEdit1->setReadOnly(true);
    // Limits the quantity edit to whole numbers, which is why it is not among the price edits
    // checked by the event filter.
    kv::AcceptWholeQuantities(*cxButtonEdit2);
    int cell = 0;
    for (const auto& [edit, name, label] :
         {std::tuple{&cxTextEdit2, "cxTextEdit2", "标准价"}, std::tuple{&cxTextEdit3, "cxTextEdit3", "折扣"},
          std::tuple{&cxTextEdit4, "cxTextEdit4", "单价"}, std::tuple{&cxTextEdit5, "cxTextEdit5", "金额"},
          std::tuple{&cxTextEdit6, "cxTextEdit6", "备    注"}}) {
        *edit = new QLineEdit(prices);
        (*edit)->setObjectName(QString::fromLatin1(name));
        // Two pairs of label and edit per row: cell / 2 is the row and (cell % 2) * 2 the label's
        // column. The fourth pair, 金额, has cell 3 and so lands in row 1 with its label in column 2
        // and its edit in column 3.
        priceForm->addWidget(new QLabel(QString::fromUtf8(label), prices), cell / 2, (cell % 2) * 2);
        priceForm->addWidget(*edit, cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    }
    // Stands in no layout and is never shown by this class; doShow clears it with the other entry
    // fields.
    cxTextEdit7 = new QLineEdit(prices);
    cxTextEdit7->setObjectName(QStringLiteral("cxTextEdit7"));
    cxTextEdit7->setVisible(false);
    RzBitBtn4 = new QToolButton(prices);
    RzBitBtn4->setObjectName(QStringLiteral("RzBitBtn4"));
    RzBitBtn4->setText(QStringLiteral("保存"));
    // After the loop cell is 5, which puts the button in row 2, column 3, to the right of the
    // remark.
    priceForm->addWidget(RzBitBtn4, cell / 2, (cell % 2) * 2 + 1);
    kv::connect(RzBitBtn4, &QToolButton::clicked, this, [this] { RzBitBtn4Click(); });
    // The four number fields get their key and exit checks through the filter. The remark,
    // cxTextEdit6, is left out because it takes free text.
    for (QWidget* w : std::initializer_list<QWidget*>{cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5})
        w->installEventFilter(this);

    page(&TabSheet3, "TabSheet3", "条码输入");
    auto* scan = new QHBoxLayout(TabSheet3);
    const auto box = [](const char* name, const char* caption, QWidget* parent) {
        auto* b = new QCheckBox(QString::fromUtf8(caption), parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    CheckBox3 = box("CheckBox3", "条码输入", TabSheet3);
    edttm = new QLineEdit(TabSheet3);
    edttm->setObjectName(QStringLiteral("edttm"));
    // Hidden until CheckBox3 is ticked.
    edttm->setVisible(false);
    edttm->installEventFilter(this);
    // textEdited reports typing and not setText, so putting the upper-case text back does not call
    // this handler again.
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            edttm->setText(text.toUpper());
    });
    // Return ends a barcode, whether it is typed or sent by a scanner that closes each code with
    // that key.
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    Chksl = box("Chksl", "数量", TabSheet3);
    edtsl = new QSpinBox(TabSheet3);
    edtsl->setObjectName(QStringLiteral("edtsl"));
    edtsl->setRange(0, 99999);
    auto* voices = new QGroupBox(QStringLiteral("语音"), TabSheet3);
    auto* voiceRow = new QHBoxLayout(voices);
    voiceRow->addWidget(new QLabel(QStringLiteral("语音选择"), voices));
    cbVoices = new QComboBox(voices);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    CheckBox1 = box("CheckBox1", "正确语音", voices);
    CheckBox2 = box("CheckBox2", "错误语音", voices);
    for (QWidget* w : std::initializer_list<QWidget*>{cbVoices, CheckBox1, CheckBox2})
        voiceRow->addWidget(w);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox3, edttm, Chksl, edtsl, voices})
        scan->addWidget(w);
    // activated comes from a choice by the user, so filling the list from code does not switch the
    // voice.
    kv::connect(cbVoices, &QComboBox::activated, this, [this] { cbVoicesChange(); });
    // clicked is not sent by setChecked. Code that clears the box must hide edttm itself, as
    // doShow does.
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });

    page(&TabSheet4, "TabSheet4", "状态信息");
    auto* state = new QVBoxLayout(TabSheet4);
    auto* flags = new QHBoxLayout;
    state->addLayout(flags);
    // The boxes mirror flags of the current header and are never edited here. Their object names
    // are "cb" plus the field, such as cbExecuted.
    for (const auto& [field, caption] :
         {std::tuple{"Executed", "执行"}, std::tuple{"Stop", "终止"}, std::tuple{"Notice", "通知"},
          std::tuple{"NoticeEnd", "通知完成"}, std::tuple{"Acception", "验收"}, std::tuple{"Checked", "审核"},
          std::tuple{"Send", "发出"}, std::tuple{"RKEnd", "入库完成"}}) {
        auto* b = new kv::DBCheckBox(QStringLiteral("cb") + QString::fromLatin1(field), QString::fromUtf8(caption),
                                     TabSheet4);
        b->bind(Cds_Main, QString::fromLatin1(field));
        b->setProperty("kvAlwaysReadOnly", true);
        b->setReadOnly(true);
        flags->addWidget(b);
    }
    auto* sums = new QFormLayout;
    state->addLayout(sums);
    // These are the totals stored in the header record, read from Cds_Main and not added up from
    // the lines at this point.
    for (const auto& [name, label, field] :
         {std::tuple{"DBEdit1", "数量", "SL"}, std::tuple{"DBEdit2", "标准金额", "BZJE"},
          std::tuple{"DBEdit3", "实际金额", "JE"}}) {
        auto* e = new kv::DBEdit(QString::fromLatin1(name), TabSheet4);
        e->bind(Cds_Main, QString::fromLatin1(field));
        e->setProperty("kvAlwaysReadOnly", true);
        e->setReadOnly(true);
        sums->addRow(QString::fromUtf8(label), e);
    }
    auto* remark = new kv::DBEdit(QStringLiteral("CX4"), TabSheet4);
    remark->bind(Cds_Main, QStringLiteral("Remark"));
    remark->setProperty("kvAlwaysReadOnly", true);
    remark->setReadOnly(true);
    sums->addRow(QStringLiteral("备注"), remark);
}

// Builds the search panel on the right edge. It holds the inputs for a search and is opened by
// btnLocateClick; the buttons in its edits open pickers.
void TWholeSaleBase::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    dxDockPanel2->setDockSide(Qt::RightDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    QWidget* content = dxDockPanel2->content();
    auto* form = new QFormLayout(content);
    RzEdit1 = new QLineEdit(content);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    form->addRow(QStringLiteral("单据编号"), RzEdit1);
    const auto picker = [&](const char* name, const char* label) {
        auto* e = new kv::ButtonEdit(content);
        e->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromUtf8(label), e);
        return e;
    };
    cxButtonEdit3 = picker("cxButtonEdit3", "日  期  起");
    cxButtonEdit4 = picker("cxButtonEdit4", "日  期  止");
    // The choices are one comma-separated text per box. "全部" has to be in each of them, since a
    // list box ignores setCurrentText for a text it does not hold, here and in RzBitBtn2Click.
    for (const auto& [combo, name, label, items] :
         {std::tuple{&cxComboBox1, "cxComboBox1", "审核", "未审核,审核,全部"},
          std::tuple{&cxComboBox2, "cxComboBox2", "执行", "全部执行,部分执行,未执行,全部"},
          std::tuple{&cxComboBox3, "cxComboBox3", "打印", "未打印,打印,全部"}}) {
        *combo = new QComboBox(content);
        (*combo)->setObjectName(QString::fromLatin1(name));
        (*combo)->addItems(QString::fromUtf8(items).split(u','));
        (*combo)->setCurrentText(QStringLiteral("全部"));
        form->addRow(QString::fromUtf8(label), *combo);
    }
    cxButtonEdit6 = picker("cxButtonEdit6", "批  发  商");
    cxButtonEdit7 = picker("cxButtonEdit7", "商品代码");
    RzBitBtn9 = new QToolButton(content);
    RzBitBtn9->setObjectName(QStringLiteral("RzBitBtn9"));
    RzBitBtn9->setText(QStringLiteral("查找"));
    RzBitBtn2 = new QToolButton(content);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    form->addRow(RzBitBtn9, RzBitBtn2);
    kv::connect(RzBitBtn9, &QToolButton::clicked, this, [this] { RzBitBtn9Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
    kv::connect(cxButtonEdit3, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit3PropertiesButtonClick(); });
    kv::connect(cxButtonEdit4, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit4PropertiesButtonClick(); });
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit6PropertiesButtonClick(); });
    kv::connect(cxButtonEdit7, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit7PropertiesButtonClick(); });
}

void TWholeSaleBase::loadCacheTables()
{
    // Each load stands alone: a missing table is logged and the next one goes on.
    for (const auto& [table, name] :
         {std::tuple{CustomerList, "CustomerList"}, std::tuple{Route, "Route"}, std::tuple{SpList, "SpList"},
          std::tuple{StorageList, "StorageList"}, std::tuple{Guige1, "guige1"}, std::tuple{Guige2, "guige2"},
          std::tuple{BarCode, "BarCode"}})
        LoadCacheTable(*table, QString::fromLatin1(name), QString::fromLatin1(name) + QStringLiteral("内存表加载"));
}

// The document kind chooses the rules, so one toolbar serves different kinds; the header given
// supplies the state they are applied to.
void TWholeSaleBase::ControlBtnState(kv::DataSet& header, kv::ToolBar& toolBar)
{
    ApplyWholeSaleToolbar(m_kind.toolbar, header, toolBar);
}

// Brings the controls in line with the state of Cds_Main. It reads the state once and keeps
// nothing, so it has to be called after each change between browsing, editing and inserting.
void TWholeSaleBase::SetEditControlsState()
{
    const bool editing = Cds_Main->isEditing();
    const bool inserting = Cds_Main->state() == kv::DataSetState::Insert;
    // The list is locked during an edit, so that the user cannot move to another document in it
    // while this one has open changes.
    DBGridEh1->setEnabled(!editing);
    cxGrid1DBTableView1->setReadOnly(!editing);
    Rz2->setEnabled(editing);
    Rz2->setButtonVisible(editing);
    RZ11->setButtonVisible(editing);
    RZ3->setReadOnly(!editing);
    // The wholesaler can be chosen only while a document is being inserted. Later edits leave it
    // fixed, as the prices and discount looked up for the header depend on it.
    RZ12->setEnabled(inserting);
    RZ12->setButtonVisible(inserting);
    RZ14->setEnabled(editing);
    RZ14->setReadOnly(!editing);
    // Stays enabled while browsing so that a long remark can still be scrolled and copied;
    // read-only alone protects it.
    RZ34->setEnabled(true);
    RZ34->setReadOnly(!editing);
    for (QWidget* page : {TabSheet2, TabSheet3})
        RzPageControl2->setTabVisible(RzPageControl2->indexOf(page), editing);
    // Set after the tabs are shown or hidden, so the page chosen is one that is visible in the new
    // state.
    RzPageControl2->setCurrentWidget(editing ? TabSheet2 : TabSheet4);
}

// Gives each showing a clean start: empty entry and search edits, no ticks, and just the state
// page until editing begins.
void TWholeSaleBase::doShow()
{
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2),
                         cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6, cxTextEdit7,
                         static_cast<QLineEdit*>(cxButtonEdit3), static_cast<QLineEdit*>(cxButtonEdit4),
                         static_cast<QLineEdit*>(cxButtonEdit6), static_cast<QLineEdit*>(cxButtonEdit7), edttm})
        e->clear();
    for (QCheckBox* b : {CheckBox3, Chksl, CheckBox1, CheckBox2})
        b->setChecked(false);
    // Needed because clearing CheckBox3 from code does not run CheckBox3Click.
    edttm->setVisible(false);
    for (QWidget* page : {TabSheet2, TabSheet3})
        RzPageControl2->setTabVisible(RzPageControl2->indexOf(page), false);
    RzPageControl2->setCurrentWidget(TabSheet4);
}

// Closing destroys the form and does not merely hide it, so no pointer to it may be used
// afterwards.
void TWholeSaleBase::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// Asks about open changes in the lines as well as in the header; the answer decides whether the
// form may close.
bool TWholeSaleBase::closeQuery() { return ConfirmDiscardEdits({Cds_Delta, Cds_Main}); }

void TWholeSaleBase::btnCloseClick() { close(); }

void TWholeSaleBase::btnNewClick() { RzPageControl2->setCurrentWidget(TabSheet2); }

// Warns when the document has no lines. It posts nothing itself and returns no result, so a caller
// that goes on to save has to test Cds_Delta too.
void TWholeSaleBase::btnSaveClick()
{
    if (Cds_Delta->isEmpty())
        kv::messageBox(QStringLiteral("单据明细不能空，请输入！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
}

// Tells whether the line can be taken over: product, discount, unit price and amount must be
// filled. It stops at the first gap in that order, so the user sees one message at a time. Text of
// blanks alone counts as empty.
bool TWholeSaleBase::RzBitBtn4Click()
{
    for (const auto& [edit, text] :
         {std::tuple{static_cast<QLineEdit*>(cxButtonEdit1), "商品不能为空，请先选择商品!!!"},
          std::tuple{cxTextEdit3, "折扣不能为空，请先确认好折扣!!!"},
          std::tuple{cxTextEdit4, "单价不能为空，请先确认好单价!!!"},
          std::tuple{cxTextEdit5, "金额不能为空，请先确认好金额!!!"}})
        if (edit->text().trimmed().isEmpty()) {
            kv::showMessage(QString::fromUtf8(text));
            return false;
        }
    return true;
}

bool TWholeSaleBase::cxTextEdit3Exit()
{
    const QString text = cxTextEdit3->text().trimmed();
    bool ok = false;
    text.toDouble(&ok);
    if (text.isEmpty() || ok)
        return true;
    kv::showMessage(QStringLiteral("非法数据，请重新输入！"));
    cxTextEdit3->setFocus();
    return false;
}

void TWholeSaleBase::cxGrid1DBTableView1DblClick()
{
    // The page may be hidden at this point and has to be made visible before it can be turned to.
    RzPageControl2->setTabVisible(RzPageControl2->indexOf(TabSheet2), true);
    RzPageControl2->setCurrentWidget(TabSheet2);
}

void TWholeSaleBase::RzBitBtn9Click() { CheckDateRangeText(cxButtonEdit3, cxButtonEdit4); }

// Clicks on one title alternate: for DJBH the first gives "DJBH ASC", the second "DJBH DESC", the
// third "DJBH ASC" again. A click on another column starts ascending. This relies on sort()
// returning the very text given to setSort.
void TWholeSaleBase::DBGridEh1TitleClick(const QString& field)
{
    const QString ascending = field + QStringLiteral(" ASC");
    Cds_Main->setSort(Cds_Main->sort() == ascending ? field + QStringLiteral(" DESC") : ascending);
}

void TWholeSaleBase::btnDeldeltaClick() { DeleteCurrentLine(*Cds_Main, *Cds_Delta); }

void TWholeSaleBase::btndelMainClick() { DeleteCurrentProduct(*Cds_Main, *Cds_Delta); }

void TWholeSaleBase::btnLocateClick()
{
    // BillCount is used as a number of days: with 7 the range runs from seven days before today up
    // to today. The date comes from the server, so a wrong clock on the workstation does not shift
    // it.
    const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
    const QDate today = GetServerDate();
    cxButtonEdit3->setText(today.addDays(-days).toString(Qt::ISODate));
    cxButtonEdit4->setText(today.toString(Qt::ISODate));
    // Turned off first, so that the panel stays open while the conditions are entered.
    dxDockPanel2->setAutoHide(false);
    dxDockPanel2->showPanel();
}

void TWholeSaleBase::RzBitBtn2Click()
{
    for (kv::ButtonEdit* e : {cxButtonEdit3, cxButtonEdit4, cxButtonEdit6, cxButtonEdit7})
        e->clear();
    for (QComboBox* combo : {cxComboBox1, cxComboBox2, cxComboBox3})
        combo->setCurrentText(QStringLiteral("全部"));
    // Lets the panel fold away again once the dates, lists and pickers are back to their neutral
    // values.
    dxDockPanel2->setAutoHide(true);
}

void TWholeSaleBase::cxButtonEdit3PropertiesButtonClick()
{
    // Keeps the panel pinned while the dialog is open. Auto-hide comes back afterwards whether or
    // not a date was chosen, and cancelling leaves the old text in place.
    dxDockPanel2->setAutoHide(false);
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        cxButtonEdit3->setText(picker.GetDate());
    dxDockPanel2->setAutoHide(true);
}

void TWholeSaleBase::cxButtonEdit4PropertiesButtonClick()
{
    dxDockPanel2->setAutoHide(false);
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        cxButtonEdit4->setText(picker.GetDate());
    dxDockPanel2->setAutoHide(true);
}

void TWholeSaleBase::cxButtonEdit6PropertiesButtonClick()
{
    TCustomerSel picker;
    // Offers just the customers with SXDM 5, the same limit that the wholesale analyses put on
    // their party box.
    picker.ExtraCondition = QStringLiteral(" and SXDM=5 ");
    PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit6, QStringLiteral("DM1"), DealerCondition);
}

void TWholeSaleBase::cxButtonEdit7PropertiesButtonClick()
{
    TProductSel picker;
    // Works like the wholesaler picker, but on ProductID, with ProductCondition and no extra
    // limit.
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit7, QStringLiteral("ProductID"), ProductCondition);
}

void TWholeSaleBase::Rz2ButtonClick()
{
    // A field can be set only while the record is in edit, so a click at another time does
    // nothing.
    if (!Cds_Main->isEditing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        Cds_Main->fieldByName(u"DJRQ").setDateTime(
            QDateTime(QDate::fromString(picker.GetDate(), Qt::ISODate), QTime(0, 0)));
}

void TWholeSaleBase::RZ11ButtonClick()
{
    if (!Cds_Main->isEditing())
        return;
    // Only the code is written. The route name shown in the edit follows through the QDMC lookup,
    // as does SJQD.
    TRouteSel picker;
    if (picker.showModal() == kv::mrOk)
        Cds_Main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString());
}

void TWholeSaleBase::RZ14Exit()
{
    if (!Cds_Main->isActive() || Cds_Main->isEmpty())
        return;
    kv::guard([this] {
        const double discount = Cds_Main->fieldByName(u"Spare5").asFloat();
        if (discount < 0 || discount > 1) {
            kv::messageBox(QStringLiteral("发货折扣在0~1之间，请重新输入！"), QString(), kv::MessageButtons::Ok,
                           kv::MessageKind::Information);
            RZ14->setFocus();
        }
    });
}

// Handles focus and keys for the edits that installed the form as filter. Focus events are acted
// on and then passed on, so the edits still react to them; a refused key is the one case that ends
// here.
bool TWholeSaleBase::eventFilter(QObject* watched, QEvent* event)
{
    const bool priceEdit =
        watched == cxTextEdit2 || watched == cxTextEdit3 || watched == cxTextEdit4 || watched == cxTextEdit5;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        // The party edits show the code while focused and the name otherwise.
        if (watched == RZ11)
            RZ11->bind(Cds_Main, in ? QStringLiteral("QDDM") : QStringLiteral("QDMC"));
        else if (watched == RZ12)
            RZ12->bind(Cds_Main, in ? QStringLiteral("DM1") : QStringLiteral("DM1MC"));
        else if (watched == RZ13)
            RZ13->bind(Cds_Main, in ? QStringLiteral("JXSDM") : QStringLiteral("JXSMC"));
        else if (watched == RZ14 && !in)
            RZ14Exit();
        else if (watched == edttm && in)
            edttmEnter();
        else if (watched == cxTextEdit3 && !in)
            kv::guard([this] { cxTextEdit3Exit(); });
        else if (priceEdit && !in) {
            // Standard price, unit price and amount come here. The discount edit is a price edit
            // too, but the branch before has already sent it to its own check.
            auto* edit = static_cast<QLineEdit*>(watched);
            const QString text = edit->text().trimmed();
            bool ok = false;
            text.toDouble(&ok);
            if (!text.isEmpty() && !ok) {
                kv::showMessage(QStringLiteral("非法数据，请重新输入！"));
                edit->setFocus();
            }
        }
    } else if (event->type() == QEvent::KeyPress && priceEdit) {
        // Digits, ".", Backspace and Escape; the keys that move and end the entry pass too.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // A printable character other than a digit or a point is swallowed, so "-" and letters
        // never reach the edit. Keys without text, such as the arrows, pass. "1.2.3" or pasted
        // text gets by this test and is caught by the number check on leaving.
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit() && text != u".")
            return true;
    }
    return kv::Form::eventFilter(watched, event);
}

// Opens or closes barcode entry. The edit is shown before it is given the focus, because a hidden
// widget cannot take it, and the voice is prepared now so that it is ready for the first scan.
void TWholeSaleBase::CheckBox3Click()
{
    if (!CheckBox3->isChecked()) {
        edttm->setVisible(false);
        return;
    }
    edttm->setVisible(true);
    edttm->clear();
    kv::guard([this] { edttm->setFocus(); });
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
}

void TWholeSaleBase::cbVoicesChange() { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); }

void TWholeSaleBase::edttmEnter() { InputMode = 0; }

// The box passed along is the user's switch for that voice: CheckBox2 for errors, CheckBox1 for
// correct scans.
void TWholeSaleBase::speakError() { kv::ScanVoice::speak(*SpVoice, VoiceErrorText, *CheckBox2); }

void TWholeSaleBase::speakCorrect() { kv::ScanVoice::speak(*SpVoice, VoiceCorrectText, *CheckBox1); }

// Takes one barcode from the edit to the document lines. Each check ends the scan with a return,
// so takeScan is reached only with a wholesaler chosen, the header in edit, and a code that was
// split and whose variant exists.
void TWholeSaleBase::edttmKeyPress()
{
    if (Cds_Main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        ShowDialog(QStringLiteral("请先选择批发商！"));
        return;
    }
    // Cleared before the further checks, so that a scan which fails does not leave the codes of
    // the one before.
    ScanProductCode.clear();
    ScanColourCode.clear();
    ScanSizeCode.clear();
    if (!Cds_Main->isEditing())
        return;
    ScannedVariant variant;
    // False is reported as missing split rules. The text stays in the edit then; after a
    // successful split it is cleared for the next scan.
    if (!SplitScan(*BarCode, edttm->text(), variant)) {
        ShowDialog(QStringLiteral("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
        return;
    }
    edttm->clear();
    // The filters of Guige1 and Guige2 read these strings, so they have to be set before takeScan
    // tests colour and size.
    ScanProductCode = variant.product;
    ScanColourCode = variant.colour;
    ScanSizeCode = variant.size;
    if (!CallCheckStandard(ScanProductCode, ScanColourCode, ScanSizeCode)) {
        speakError();
        ShowDialog(QStringLiteral("当前条码规格不存在！"));
        return;
    }
    // A scan counts as one piece unless Chksl is ticked and edtsl holds a number: ticked with 12,
    // one scan adds 12.
    const int quantity = Chksl->isChecked() && !edtsl->text().trimmed().isEmpty() ? edtsl->value() : 1;
    if (takeScan(quantity) && !Cds_Delta->isEmpty()) {
        // Going to the first line and then the last leaves the line set standing at its end, where
        // a new line was appended.
        Cds_Delta->first();
        Cds_Delta->last();
    }
}

// Books one scan. If the variant already has a line, its quantity grows; otherwise the product,
// its stop flag, colour and size are checked and a line is appended. A document with a NoticeID
// can raise its lines up to the notified quantity but gets no new ones.
bool TWholeSaleBase::takeScan(int quantity)
{
    const bool fromNotice = !Cds_Main->fieldByName(u"NoticeID").asString().trimmed().isEmpty();
    // The search moves through the lines; with the controls off, the grid does not follow each
    // step.
    Cds_Delta->disableControls();
    const bool found = LocateVariant(*Cds_Delta, ScanProductCode, ScanColourCode, ScanSizeCode);
    Cds_Delta->enableControls();
    if (found) {
        // The new total is tested before anything is written, so a refused scan leaves the line as
        // it was. With SL 3 and SL1 5, a scan of 2 gives 5 and passes, while a scan of 3 gives 6
        // and is refused.
        const qint64 sl = qint64(Cds_Delta->fieldByName(u"SL").asFloat()) + quantity;
        if (fromNotice && sl > qint64(Cds_Delta->fieldByName(u"SL1").asFloat())) {
            ShowDialog(QStringLiteral("数量不能大于通知数！"));
            return false;
        }
        Cds_Delta->edit();
        Cds_Delta->fieldByName(u"SL").setFloat(double(sl));
        // Both amounts are worked out again from the new quantity and not added to. With DJ 80,
        // BZJ 100 and a quantity of 5, JE becomes 400 and BZJE 500.
        Cds_Delta->fieldByName(u"JE").setFloat(Cds_Delta->fieldByName(u"DJ").asFloat() * double(sl));
        Cds_Delta->fieldByName(u"BZJE").setFloat(Cds_Delta->fieldByName(u"BZJ").asFloat() * double(sl));
        Cds_Delta->post();
        // The line is posted and then opened again, so the set is left in edit state, as after an
        // appended line.
        Cds_Delta->edit();
        speakCorrect();
        return false;
    }
    kv::MainWindow* main = kv::mainWindow();
    // This is the main window's product list, not the form's own SpList, and its filter takes the
    // key from ProductFilterKey.
    kv::DataSet& products = main->spList();
    main->ProductFilterKey = ScanProductCode;
    // Off and on again makes the filter work with the new key even if it was on before.
    products.setFiltered(false);
    products.setFiltered(true);
    // The list is shared, so the filter must come off on each of the returns below. It has to stay
    // on until the new line has read the product's code and price.
    const auto unfilter = qScopeGuard([&products] { products.setFiltered(false); });
    if (products.isEmpty()) {
        speakError();
        ShowDialog(QStringLiteral("当前条码无法解析！"));
        return true;
    }
    if (products.fieldByName(u"Stop").asString().trimmed() == u"1") {
        speakError();
        ShowDialog(QStringLiteral("当前商品已停用！"));
        return false;
    }
    // The filters are on just for the test. The same two sets supply the GG1MC and GG2MC lookups,
    // which would find no name for other lines if a filter stayed on.
    for (kv::DataSet* sizes : {Guige1, Guige2}) {
        sizes->setFiltered(true);
        const bool known = !sizes->isEmpty();
        sizes->setFiltered(false);
        if (!known) {
            speakError();
            ShowDialog(QStringLiteral("当前条码无法解析！"));
            return false;
        }
    }
    // Reached when no line of the document holds this variant, so the scan would add goods outside
    // the notice.
    if (fromNotice) {
        ShowDialog(QStringLiteral("不能新增本次通知以外的商品！"));
        return false;
    }
    // Read before the append, so the new line does not take part. A base of 4 gives the line SPXH
    // 5.
    const int base = LineNumberBase(*Cds_Delta, ScanProductCode);
    // JGXZ holds the name of a price column in the product list, so the header decides which price
    // applies. If it is empty, the price and amount fields are left unset and only the discount is
    // stored.
    const QString priceColumn = Cds_Main->fieldByName(u"JGXZ").asString().trimmed();
    const double discount = Cds_Main->fieldByName(u"Spare5").asFloat();
    Cds_Delta->append();
    Cds_Delta->fieldByName(u"DJBH").setString(Cds_Main->fieldByName(u"DJBH").asString());
    Cds_Delta->fieldByName(u"SPXH").setInteger(base + 1);
    Cds_Delta->fieldByName(u"ProductID").setString(products.fieldByName(u"ProductID").asString());
    Cds_Delta->fieldByName(u"SL").setFloat(quantity);
    if (!priceColumn.isEmpty()) {
        const double price = products.fieldByName(priceColumn).asFloat();
        Cds_Delta->fieldByName(u"BZJ").setFloat(price);
        // With price 100, discount 0.8 and quantity 3, BZJ is 100, DJ 80, JE 240 and BZJE 300.
        Cds_Delta->fieldByName(u"DJ").setFloat(discount * price);
        Cds_Delta->fieldByName(u"JE").setFloat(quantity * discount * price);
        Cds_Delta->fieldByName(u"BZJE").setFloat(quantity * price);
    }
    Cds_Delta->fieldByName(u"ZK").setFloat(discount);
    // LocateVariant compares these codes at the next scan, so they are stored just as scanned; a
    // repeat then finds this line and raises it.
    Cds_Delta->fieldByName(u"SpProperty1").setString(ScanColourCode);
    Cds_Delta->fieldByName(u"SpProperty2").setString(ScanSizeCode);
    Cds_Delta->post();
    Cds_Delta->edit();
    speakCorrect();
    return true;
}

void TWholeSaleBase::MenuItem1Click() { ShowLinePicture(*Cds_Delta, *DX_SPImage); }

/*
 * Builds and runs the common part of a purchase document window: a list of headers in CDS_main,
 * the lines of one document in CDS_delta, entry and scan pages, and a search panel. A kind and a
 * variant passed to the constructor settle names, captions, lookups and the few differences in
 * behaviour. DBSumList1 follows the lines, and its sums reach the header either at once or when
 * the header is posted. A scan is split into product, colour and size, checked, added to the lines
 * and then located. Several handlers do only the shared step and leave queries and saving to other
 * code.
 */
#include "kv/purchasebase/PurchaseBaseForm.h"

#include <iterator>
#include <tuple>
#include <utility>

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
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/purchasebase/HeaderGroups.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

namespace {

// The layout among those under root that holds the widget, with its index there.
std::pair<QBoxLayout*, int> boxOf(QLayout* root, QWidget* widget)
{
    // item->layout() is null for widgets and spacers, so this test also ends the recursion at the
    // leaves. When the widget sits in a layout that is not a box, the cast gives null and the
    // search goes on to nothing, so callers must test the pointer.
    if (!root)
        return {nullptr, -1};
    for (int i = 0; i < root->count(); ++i) {
        QLayoutItem* item = root->itemAt(i);
        if (item->widget() == widget)
            return {qobject_cast<QBoxLayout*>(root), i};
        if (const auto found = boxOf(item->layout(), widget); found.first)
            return found;
    }
    return {nullptr, -1};
}

} // namespace

// The order of the steps counts: the data sets exist before the lookups that name them, the sum
// list before the signals on it, and the layout before the voices, because the voice list fills a
// combo box made there.
TPurchaseBaseForm::TPurchaseBaseForm(const kv::DocumentKind& kind, const TPurchaseBaseVariant& variant)
    : m_kind(kind), m_variant(variant)
{
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    // Each set gets the form as its parent and is freed with it.
    const auto set = [this](const QString& name) { return new kv::DataSet(name, this); };
    CDS_main = set(QStringLiteral("CDS_main"));
    CDS_delta = set(QStringLiteral("CDS_delta"));
    Route = set(QStringLiteral("Route"));
    SpList = set(m_variant.productListName);
    SupplierList = set(QStringLiteral("SupplierList"));
    StorageList = set(QStringLiteral("StorageList"));
    Guige1 = set(QStringLiteral("Guige1"));
    Guige2 = set(QStringLiteral("Guige2"));
    BarCode = set(QStringLiteral("BarCode"));
    Print = set(QStringLiteral("Print"));
    CDS_PRINT = set(QStringLiteral("CDS_PRINT"));
    DeltaPrint = set(QStringLiteral("DeltaPrint"));
    cds_ExportToExcel = set(QStringLiteral("cds_ExportToExcel"));
    DX_SPImage = set(QStringLiteral("DX_SPImage"));

    using kv::FieldType;
    // The value of key in the target is looked up in sourceKey of the source, and the result field
    // of the row found is shown under name. For QDMC, the header's QDDM is matched with QDDM in
    // Route and gives Route's QDMC.
    const auto lookup = [](kv::DataSet* target, const char* name, FieldType type, int size, kv::DataSet* source,
                           const QString& key, const char* sourceKey, const char* result) {
        target->addLookupField(QString::fromLatin1(name), type, size, source, key, QString::fromLatin1(sourceKey),
                               QString::fromLatin1(result));
    };
    lookup(CDS_main, "QDMC", FieldType::String, 30, Route, QStringLiteral("QDDM"), "QDDM", "QDMC");
    using Source = TPurchaseBaseVariant::Source;
    for (const TPurchaseBaseVariant::Lookup& l : m_variant.headerLookups) {
        // A source other than Route or Suppliers means the warehouse list.
        kv::DataSet* source = l.source == Source::Route       ? Route
                              : l.source == Source::Suppliers ? SupplierList
                                                              : StorageList;
        lookup(CDS_main, l.name, l.type, l.size, source, l.key, l.sourceKey, l.result);
    }
    lookup(CDS_delta, "SPMC", FieldType::String, 30, SpList, QStringLiteral("ProductID"), "ProductID", "ProductName");
    // Both property names come from tables with the same columns, GGDM and GGMC; which table is
    // asked depends on whether SpProperty1 or SpProperty2 is being named.
    lookup(CDS_delta, "GG1MC", FieldType::String, 20, Guige1, QStringLiteral("SpProperty1"), "GGDM", "GGMC");
    lookup(CDS_delta, "GG2MC", FieldType::String, 20, Guige2, QStringLiteral("SpProperty2"), "GGDM", "GGMC");

    for (kv::DataSet* rows : {Print, CDS_PRINT})
        AddPrintAmounts(*rows);

    // Keeps the number of the document that is being left, taken before the move. On an empty list
    // the last number stays.
    CDS_main->setBeforeScroll([this](kv::DataSet& main) {
        if (!main.isEmpty())
            ScrollNumber = main.fieldByName(u"DJBH").asString();
    });
    if (m_variant.totalsOnPost) {
        // The header totals follow the lines; a failure never blocks the post.
        CDS_main->setBeforePost([this](kv::DataSet& main) {
            // With a filter on the lines the sums may stand for only a part of the document, so
            // the header keeps the totals it has.
            if (CDS_delta->filtered())
                return;
            kv::guard([&] { kv::WriteHeaderTotals(*DBSumList1, main); });
        });
    }

    DBSumList1 = kv::CreateHeaderTotals(this, CDS_delta);
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] { DBSumList1SumListChanged(); });

    // A change of the sums can end in ShowTotals, which writes to edits made in here, so no lines
    // may be opened before this call.
    buildLayout();

    // Creation: the spoken texts, the voices, the cached tables, the operator.
    repaint();
    const kv::ScanVoice::Texts texts = kv::ScanVoice::readTexts();
    VoiceErrorText = texts.error;
    VoiceCorrectText = texts.correct;
    // release gives up the smart pointer's ownership; from the next line on the form, as parent,
    // frees the voice.
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    kv::ScanVoice::listVoices(*SpVoice, *cbVoices,
                              m_variant.firstOfFewerVoices ? kv::ScanVoice::FewerVoices::First
                                                           : kv::ScanVoice::FewerVoices::Default);
    loadCacheTables();
    // Without a main window the operator's name and channel keep their initial values.
    if (kv::MainWindow* main = kv::mainWindow()) {
        OperatorName = main->UserName;
        OperatorChannel = main->ChannelCode;
    }
}

TPurchaseBaseForm::~TPurchaseBaseForm()
{
    // The sums follow the lines while the data sets are freed.
    QObject::disconnect(DBSumList1, nullptr, this, nullptr);
    // The data sets are children and are deleted by the base class after this body has run, when
    // the form's own members are already gone. Both the signal and the link to the lines must
    // therefore be cut here.
    DBSumList1->setDataSet(nullptr);
}

void TPurchaseBaseForm::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    // Each entry holds the address of a member, so the loop below fills the member itself. The
    // order of the table is the order on the tool bar.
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
    // Only new, refresh, locate and close are connected here; the other tool buttons do nothing
    // until someone connects them.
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
    // The stretch factors divide the width 1 to 3 between the list and the document.
    // addListFilters gives its column the same factor 1 to keep this division.
    body->addLayout(right, 3);
    HeaderGroups header(this, right, CDS_main);
    const bool fixed = m_variant.fixedParties;
    // A party or date edit keeps out of the edit mode; read-only too when the variant fixes it.
    const auto party = [&](QFormLayout* form, kv::DBButtonEdit* e, const char* label, const char* field) {
        header.bound(form, e, label, field, fixed);
        e->setProperty("kvAlwaysReadOnly", true);
        return e;
    };
    QFormLayout* info = header.group("单据信息");
    RZ1 = header.bound(info, new kv::DBEdit(QStringLiteral("RZ1"), this), "单据编号", "DJBH", true);
    Rz2 = party(info, new kv::DBButtonEdit(QStringLiteral("Rz2"), this), "单据日期", "DJRQ");
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { Rz2ButtonClick(); });
    RZ3 = header.bound(info, new kv::DBEdit(QStringLiteral("RZ3"), this), "关联单号", "DJGL", false);

    QFormLayout* parties = header.group("供需方");
    // All three edits are watched, though eventFilter acts only on RZ12 and RZ13, which change
    // from name to code while they have the focus.
    for (const auto& [target, name, label, field] :
         {std::tuple{&RZ11, "RZ11", "渠道", "QDMC"}, std::tuple{&RZ12, "RZ12", "厂商", "DM1MC"},
          std::tuple{&RZ13, "RZ13", "仓库", "DM2MC"}}) {
        *target = party(parties, new kv::DBButtonEdit(QString::fromLatin1(name), this), label, field);
        (*target)->installEventFilter(this);
    }
    kv::connect(RZ11, &kv::ButtonEdit::buttonClicked, this, [this] { RZ11ButtonClick(); });

    QFormLayout* extra = header.group("附加信息");
    for (const TPurchaseBaseVariant::Field& f : m_variant.extraFields)
        header.bound(extra, new kv::DBEdit(QString::fromLatin1(f.name), this), f.label, f.field, true);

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
    // A click opens the menu at once, so the button needs no click handler of its own.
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
    cxGrid1DBTableView1->setProperty("kvLineGrid", true);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setRowIndicator(true, 30);
    cxGrid1DBTableView1->setFooterRowCount(1);
    // This policy builds the context menu from the grid's own actions, so adding MenuItem1 to the
    // grid is enough to show it.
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
    // Must come before the next statement, as it creates the dock panel that is placed there.
    buildSearchPanel();
    // The panel takes its place on the right of the header and lines, shown by "检索".
    body->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();
}

void TPurchaseBaseForm::buildEntryPages()
{
    // The sheet is passed by address so that the member is set before the page's contents are
    // built on it. Tabs stand in the order of the calls.
    const auto page = [this](QWidget** sheet, const char* name, const char* caption) {
        *sheet = new QWidget(RzPageControl2);
        (*sheet)->setObjectName(QString::fromLatin1(name));
        RzPageControl2->addTab(*sheet, QString::fromUtf8(caption));
    };
    page(&EntryPage, m_variant.entryPageName, "明细输入");
    auto* entry = new QGridLayout(EntryPage);
    cxButtonEdit1 = new kv::ButtonEdit(EntryPage);
    cxTextEdit1 = new QLineEdit(EntryPage);
    cxButtonEdit2 = new kv::ButtonEdit(EntryPage);
    cxTextEdit2 = new QLineEdit(EntryPage);
    cxTextEdit3 = new QLineEdit(EntryPage);
    cxTextEdit4 = new QLineEdit(EntryPage);
    cxTextEdit5 = new QLineEdit(EntryPage);
    cxTextEdit6 = new QLineEdit(EntryPage);
    cxTextEdit7 = new QLineEdit(EntryPage);
    // The position in this table is the index into the variant's entryCells, so the variant must
    // give at least nine cells in this order. Moving a row here moves the edit to another cell.
    const struct {
        QLineEdit* edit;
        const char* name;
    } edits[] = {
        {cxButtonEdit1, "cxButtonEdit1"}, {cxTextEdit1, "cxTextEdit1"}, {cxButtonEdit2, "cxButtonEdit2"},
        {cxTextEdit2, "cxTextEdit2"},     {cxTextEdit3, "cxTextEdit3"}, {cxTextEdit4, "cxTextEdit4"},
        {cxTextEdit5, "cxTextEdit5"},     {cxTextEdit6, "cxTextEdit6"}, {cxTextEdit7, "cxTextEdit7"},
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        edits[i].edit->setObjectName(QString::fromLatin1(edits[i].name));
        const TPurchaseBaseVariant::Cell& cell = m_variant.entryCells.at(i);
        // A negative row leaves the edit out of the grid. It is still created and named, so code
        // that reads or fills it through the member keeps working.
        if (cell.row < 0)
            continue;
        if (*cell.label)
            entry->addWidget(new QLabel(QString::fromUtf8(cell.label), EntryPage), cell.row, cell.column * 2);
        // Label and edit share a logical column: column 1 puts the label in grid column 2 and the
        // edit in 3.
        entry->addWidget(edits[i].edit, cell.row, cell.column * 2 + 1);
    }
    cxTextEdit7->setVisible(false);
    kv::AcceptWholeQuantities(*cxButtonEdit2);
    RzBitBtn4 = new QToolButton(EntryPage);
    RzBitBtn4->setObjectName(QStringLiteral("RzBitBtn4"));
    RzBitBtn4->setText(QStringLiteral("保存"));
    // Unlike the cells above, the button's column is a plain grid column and is not doubled.
    entry->addWidget(RzBitBtn4, m_variant.entryButtonRow, m_variant.entryButtonColumn);
    // These are the edits whose focus or keys eventFilter handles: the product code, the quantity
    // and the three price edits.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cxButtonEdit1, cxButtonEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5})
        w->installEventFilter(this);

    page(&ScanPage, m_variant.scanPageName, "条码输入");
    auto* scan = new QHBoxLayout(ScanPage);
    edttm = new QLineEdit(ScanPage);
    edttm->setObjectName(QStringLiteral("edttm"));
    edttm->setVisible(false);
    // Only typing raises textEdited, so setText does not call this again. The cursor ends up
    // behind the text, where a scanner goes on writing.
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            edttm->setText(text.toUpper());
    });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    const auto box = [this](const char* name, const char* caption) {
        auto* b = new QCheckBox(QString::fromUtf8(caption), ScanPage);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    CheckBox3 = box("CheckBox3", "条码输入");
    Chksl = box("Chksl", "数量");
    edtsl = new QSpinBox(ScanPage);
    edtsl->setObjectName(QStringLiteral("edtsl"));
    edtsl->setRange(0, 99999);
    cbVoices = new QComboBox(ScanPage);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    CheckBox1 = box("CheckBox1", "正确语音");
    CheckBox2 = box("CheckBox2", "错误语音");
    // activated comes from the user's choice only, so filling the list in the constructor does not
    // switch the voice.
    kv::connect(cbVoices, &QComboBox::activated, this, [this] { cbVoicesChange(); });
    // clicked is used rather than toggled, so the setChecked(false) in doShow does not run the
    // handler and open the scan edit.
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    QWidget* first = m_variant.scanBoxFirst ? static_cast<QWidget*>(CheckBox3) : edttm;
    QWidget* second = m_variant.scanBoxFirst ? static_cast<QWidget*>(edttm) : CheckBox3;
    for (QWidget* w : std::initializer_list<QWidget*>{first, second, Chksl, edtsl, cbVoices, CheckBox1, CheckBox2})
        scan->addWidget(w);

    page(&StatePage, m_variant.statePageName, "状态信息");
    auto* state = new QVBoxLayout(StatePage);
    auto* flags = new QHBoxLayout;
    state->addLayout(flags);
    // A flag that is not shown is still created and bound to the header, then hidden.
    for (const TPurchaseBaseVariant::Flag& f : m_variant.stateFlags) {
        auto* b = new kv::DBCheckBox(QStringLiteral("cb") + QString::fromLatin1(f.field), QString::fromUtf8(f.caption),
                                     StatePage);
        b->bind(CDS_main, QString::fromLatin1(f.field));
        b->setProperty("kvAlwaysReadOnly", true);
        b->setReadOnly(true);
        if (!f.shown)
            b->setVisible(false);
        flags->addWidget(b);
    }
    auto* sums = new QFormLayout;
    state->addLayout(sums);
    for (const auto& [target, name, label, field] :
         {std::tuple{&DBEdit1, "DBEdit1", "数量", "SL"}, std::tuple{&DBEdit2, "DBEdit2", "标准金额", "BZJE"},
          std::tuple{&DBEdit3, "DBEdit3", "实际金额", "JE"}}) {
        *target = new kv::DBEdit(QString::fromLatin1(name), StatePage);
        (*target)->setProperty("kvAlwaysReadOnly", true);
        (*target)->setReadOnly(true);
        // With totalsOnPost the edits stay unbound and ShowTotals writes their text. Otherwise
        // they show the header fields, which are updated each time the sums change.
        if (!m_variant.totalsOnPost)
            (*target)->bind(CDS_main, QString::fromLatin1(field));
        sums->addRow(QString::fromUtf8(label) + m_variant.stateLabelEnd, *target);
    }
    // The remark is bound like the flags above but is not marked read only.
    CX4 = new kv::DBEdit(QStringLiteral("CX4"), StatePage);
    CX4->bind(CDS_main, QStringLiteral("Remark"));
    sums->addRow(QStringLiteral("备注") + m_variant.stateLabelEnd, CX4);
}

void TPurchaseBaseForm::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    dxDockPanel2->setDockSide(Qt::RightDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    QWidget* content = dxDockPanel2->content();
    auto* form = new QFormLayout(content);
    SearchNumber = new QLineEdit(content);
    SearchNumber->setObjectName(QString::fromLatin1(m_variant.searchNumber.name));
    form->addRow(QString::fromUtf8(m_variant.searchNumber.label), SearchNumber);
    const auto picker = [&](const TPurchaseBaseVariant::Piece& piece) {
        auto* e = new kv::ButtonEdit(content);
        e->setObjectName(QString::fromLatin1(piece.name));
        form->addRow(QString::fromUtf8(piece.label), e);
        return e;
    };
    SearchFrom = picker(m_variant.searchFrom);
    SearchTo = picker(m_variant.searchTo);
    for (const TPurchaseBaseVariant::Piece& piece : m_variant.searchStates) {
        auto* combo = new QComboBox(content);
        combo->setObjectName(QString::fromLatin1(piece.name));
        // The items come as one text separated by commas. It needs to contain 全部, because
        // setCurrentText on a combo box that is not editable changes nothing when no item matches.
        combo->addItems(QString::fromUtf8(piece.items).split(u','));
        // The empty start means no choice yet; it lasts until "退出" sets the states to 全部.
        if (m_variant.searchStatesStartEmpty)
            combo->setCurrentIndex(-1);
        else
            combo->setCurrentText(QStringLiteral("全部"));
        form->addRow(QString::fromUtf8(piece.label), combo);
        SearchStates.append(combo);
    }
    // Pickers are appended in the variant's order, so their index in SearchPickers is their
    // position in the variant.
    for (const TPurchaseBaseVariant::Piece& piece : m_variant.searchPickers)
        SearchPickers.append(picker(piece));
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

void TPurchaseBaseForm::loadCacheTables()
{
    // The set, the file it is loaded from and the name used in the message are separate, as the
    // product list's file depends on the variant while its name in the message stays SpList.
    const struct {
        kv::DataSet* set;
        QString file;
        const char* name;
    } tables[] = {
        {Route, QStringLiteral("Route"), "Route"},
        {SpList, m_variant.productListFile, "SpList"},
        {SupplierList, QStringLiteral("SupplierList"), "SupplierList"},
        {StorageList, QStringLiteral("StorageList"), "StorageList"},
        {Guige1, QStringLiteral("guige1"), "guige1"},
        {Guige2, QStringLiteral("guige2"), "guige2"},
        {BarCode, QStringLiteral("BarCode"), "BarCode"},
    };
    // The last argument joins the name to fixed words, for example "Route内存表加载".
    for (const auto& t : tables)
        LoadCacheTable(*t.set, t.file, QString::fromLatin1(t.name) + QStringLiteral("内存表加载"));
}

// Speaking asynchronously returns at once, so the next scan does not wait for the voice to finish.
void TPurchaseBaseForm::speak(const QString& text) { SpVoice->speak(text, kv::SpeechVoice::SpeakAsync); }

void TPurchaseBaseForm::cbVoicesChange() { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); }

void TPurchaseBaseForm::ShowTotals()
{
    // While the lines are filtered the edits keep the totals last shown.
    if (CDS_delta->filtered())
        return;
    // Fifteen significant digits hide the binary remainder of a double: 0.1 + 0.2 shows as 0.3,
    // not as 0.30000000000000004.
    const auto show = [](kv::DBEdit* e, double value) { e->setText(QString::number(value, 'g', 15)); };
    show(DBEdit1, DBSumList1->sum(0));
    // The sums are not in the order of the edits: index 0 is the quantity, 1 the actual amount and
    // 2 the standard amount.
    show(DBEdit2, DBSumList1->sum(2));
    show(DBEdit3, DBSumList1->sum(1));
}

void TPurchaseBaseForm::DBSumList1SumListChanged()
{
    // With totalsOnPost a change is only displayed, and the header gets its totals in the
    // before-post handler. Without it the header is written right here and the bound edits follow.
    if (m_variant.totalsOnPost) {
        ShowTotals();
        return;
    }
    if (CDS_delta->filtered())
        return;
    kv::guard([this] { kv::WriteHeaderTotals(*DBSumList1, *CDS_main); });
}

void TPurchaseBaseForm::doShow()
{
    // findChildren also reaches the inner line edits of the spin box and the combo boxes. They are
    // left out, since clearing them would blank a number or a choice, and bound edits are left out
    // because their text belongs to the data set.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!kv::isDataAwareEdit(e) && e->parent() != edtsl && qobject_cast<QComboBox*>(e->parent()) == nullptr)
            e->clear();
    for (QCheckBox* b : findChildren<QCheckBox*>())
        if (!kv::isDataAwareEdit(b))
            b->setChecked(false);
    // The scan edit is hidden together with the unchecking of CheckBox3, so that the next click on
    // the box opens it.
    edttm->setVisible(false);
}

// Pending changes in the lines or the header are asked about before the window closes; a false
// answer keeps it open.
bool TPurchaseBaseForm::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

// Closing frees the form instead of hiding it, so a plain pointer to it must not be used
// afterwards.
void TPurchaseBaseForm::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TPurchaseBaseForm::btnCloseClick() { close(); }

void TPurchaseBaseForm::btnNewClick() { RzPageControl2->setCurrentWidget(EntryPage); }

void TPurchaseBaseForm::btnrefreshClick()
{
    // Only notes which document was current; nothing is loaded here. With no open or an empty list
    // the earlier number stays.
    if (CDS_main->isActive() && !CDS_main->isEmpty())
        RefreshNumber = CDS_main->fieldByName(u"DJBH").asString().trimmed();
}

void TPurchaseBaseForm::btnLocateClick()
{
    // BillCount is used as the number of days the period goes back: with 30 and a server date of
    // 31 March, the search starts on 1 March.
    const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
    const QDate today = GetServerDate();
    SearchFrom->setText(today.addDays(-days).toString(Qt::ISODate));
    SearchTo->setText(today.toString(Qt::ISODate));
    // Automatic hiding is off while the panel is in use; RzBitBtn2Click turns it on again.
    dxDockPanel2->setAutoHide(false);
    dxDockPanel2->showPanel();
}

// Checks the text of the period only; no query is run here.
void TPurchaseBaseForm::baseRzBitBtn8Click() { CheckDateRangeText(SearchFrom, SearchTo); }

void TPurchaseBaseForm::RzBitBtn2Click()
{
    // Either every edit in the panel is emptied, except the inner edits of combo boxes, or just
    // the two dates, in which case the number and the pickers keep their text for the next search.
    if (m_variant.searchExitClearsAll) {
        for (QLineEdit* edit : dxDockPanel2->findChildren<QLineEdit*>())
            if (qobject_cast<QComboBox*>(edit->parent()) == nullptr)
                edit->clear();
    } else {
        SearchFrom->clear();
        SearchTo->clear();
    }
    for (QComboBox* combo : SearchStates)
        combo->setCurrentText(QStringLiteral("全部"));
    dxDockPanel2->setAutoHide(true);
}

void TPurchaseBaseForm::pickSearchDate(kv::ButtonEdit* edit)
{
    // Keeps the panel open while the modal date window has the focus.
    dxDockPanel2->setAutoHide(false);
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        edit->setText(picker.GetDate());
}

// There are three outcomes: true when the lines are shown, false when a newer load has overtaken
// this one, and EAbort when the query or the opening failed.
bool TPurchaseBaseForm::loadDocumentLines(const kv::LineLoad::Ticket& load, const QString& sql, const QString& number)
{
    try {
        // The query fills a local set first, so the lines on screen stay untouched if it fails or
        // comes too late.
        kv::DataSet rows;
        OpenServerQuery(sql, QString(), rows);
        // Another load may have begun while the query ran. Its rows must win, so these are dropped
        // and neither the lines nor the wait message is touched.
        if (load.overtaken())
            return false;
        // The controls are off from the close to the new open, so the grid does not draw the empty
        // state between them.
        CDS_delta->disableControls();
        CDS_delta->close();
        CDS_delta->open(rows.recordSet());
        CDS_delta->enableControls();
        // The number is recorded only once its rows are in CDS_delta, so the load state never
        // names lines that are not there.
        LinesLoad.loaded(load, number);
        ShowWaitMessage(QString());
        return true;
    } catch (...) {
        // The exception may come from the query, before the controls were disabled, or from the
        // opening, after it. The test keeps disabling and enabling in balance.
        if (CDS_delta->controlsDisabled())
            CDS_delta->enableControls();
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("数据加载出错！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Confirmation);
        // The user has already seen the message, so the original exception is replaced by EAbort,
        // which just ends the caller's work.
        throw kv::EAbort();
    }
}

void TPurchaseBaseForm::Rz2ButtonClick()
{
    // The date may change only while the header is being edited; otherwise the button does
    // nothing.
    if (!CDS_main->isEditing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    // The picker answers with text in ISO form, which is turned back into a date and stored with
    // the time at midnight.
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DJRQ").setDateTime(
            QDateTime(QDate::fromString(picker.GetDate(), Qt::ISODate), QTime(0, 0)));
}

void TPurchaseBaseForm::RZ11ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TRouteSel picker;
    // Only the code is written. The name in RZ11 follows by itself, because QDMC is a lookup from
    // QDDM into Route.
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString());
}

// 0 means not yet decided. Enter in the quantity edit sets 1 when the product is already among the
// lines and 2 when it is not.
void TPurchaseBaseForm::cxButtonEdit1Enter() { ProductEntryState = 0; }

void TPurchaseBaseForm::cxButtonEdit2KeyDown(int key)
{
    // Nothing is decided while the header is only being browsed.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || CDS_main->state() == kv::DataSetState::Browse)
        return;
    const QString code = cxButtonEdit1->text().trimmed();
    bool found = false;
    if (CDS_delta->isActive()) {
        // locate makes the line found the current one. The loop in the other branch only reads
        // values, so the current line stays, and it trims them: a stored "A01 " matches the typed
        // "A01".
        if (m_variant.entryLocatesProduct) {
            found = CDS_delta->locate(QStringLiteral("ProductID"), code);
        } else {
            const int product = CDS_delta->fieldByName(u"ProductID").index();
            for (int row = 0; row < CDS_delta->recordCount() && !found; ++row)
                found = CDS_delta->valueAt(row, product).toString().trimmed() == code;
        }
    }
    // Lines that are not open count as not containing the product, which gives 2.
    ProductEntryState = found ? 1 : 2;
}

// Empty text passes, and number reads it as 0. "12.5" passes too; "1.2.3" brings the message and
// puts the focus back into the edit.
bool TPurchaseBaseForm::checkNumberField(QLineEdit* edit)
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

void TPurchaseBaseForm::priceEditLeft(QLineEdit* edit) { checkNumberField(edit); }

// Text that is not a number also gives 0, so checkNumberField has to come first where the
// difference matters.
double TPurchaseBaseForm::number(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? 0 : text.toDouble();
}

bool TPurchaseBaseForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool priceEdit = watched == cxTextEdit3 || watched == cxTextEdit4 || watched == cxTextEdit5;
    // RZ12 and RZ13 show the party's name at rest and its code while they have the focus. Binding
    // them to the other field on entering and leaving makes the change, so what is typed goes to
    // DM1 or DM2 and not to the lookup.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == RZ12)
            RZ12->bind(CDS_main, in ? QStringLiteral("DM1") : QStringLiteral("DM1MC"));
        else if (watched == RZ13)
            RZ13->bind(CDS_main, in ? QStringLiteral("DM2") : QStringLiteral("DM2MC"));
        else if (watched == cxButtonEdit1 && in)
            cxButtonEdit1Enter();
        else if (!in && priceEdit)
            kv::guard([&] { priceEditLeft(static_cast<QLineEdit*>(watched)); });
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (priceEdit) {
            // Digits, ".", Backspace and Escape; the keys that move and end the entry pass too.
            const QString text = key->text();
            // Backspace and Tab carry control characters and the arrow keys no text at all, so
            // they count as not typed and pass. A letter or "-" is swallowed. A second "." still
            // gets through and is caught when the edit loses the focus.
            const bool typed = !text.isEmpty() && text.at(0).isPrint();
            if (typed && !text.at(0).isDigit() && text != u".")
                return true;
        } else if (watched == cxButtonEdit2) {
            // The key is only observed here and goes on to the base class and the edit.
            cxButtonEdit2KeyDown(key->key());
        }
    }
    return kv::Form::eventFilter(watched, event);
}

void TPurchaseBaseForm::CheckBox3Click()
{
    // The edit's visibility decides, not the state of the box, so each click changes between open
    // and closed.
    if (edttm->isVisible()) {
        edttm->setVisible(false);
        return;
    }
    edttm->setVisible(true);
    edttm->clear();
    edttm->setEnabled(true);
    // The edit is shown and enabled first, since a hidden or disabled widget cannot take the
    // keyboard focus.
    edttm->setFocus();
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
}

void TPurchaseBaseForm::edttmKeyPress()
{
    if (!CDS_main->isEditing())
        return;
    const QString code = edttm->text();
    ScannedVariant variant;
    // Without a rule that splits the code the scanned text stays in the edit, because it is
    // cleared only further down.
    if (!SplitScan(*BarCode, code, variant)) {
        ShowDialog(QStringLiteral("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
        return;
    }
    // Cleared before the check, so the next scan starts in an empty edit even when this one is
    // refused.
    edttm->clear();
    if (!CallCheckStandard(variant.product, variant.colour, variant.size)) {
        // The voice comes before the dialog, which waits for the user; speaking is asynchronous
        // and goes on meanwhile.
        if (CheckBox2->isChecked())
            speak(VoiceErrorText);
        ShowDialog(QStringLiteral("当前条码规格不存在！"));
        return;
    }
    const bool taken = takeScannedVariant(variant.product, variant.colour, variant.size);
    // A variant may want the filter removed even when the line was refused; otherwise a refusal
    // leaves the view of the lines as it is.
    if (!taken && !m_variant.scanAlwaysUnfilters)
        return;
    // The filter goes first, because the line just taken might be hidden by it and could then not
    // be located.
    CDS_delta->setFiltered(false);
    if (taken)
        LocateVariant(*CDS_delta, variant.product, variant.colour, variant.size);
}

bool TPurchaseBaseForm::takeScannedVariant(const QString& product, const QString& colour, const QString& size)
{
    ScanLineRule rule;
    rule.documentNo = CDS_main->fieldByName(u"DJBH").asString();
    // The quantity per scan: with Chksl checked and 12 in edtsl each scan counts 12, and with the
    // box unchecked or the edit empty it counts 1.
    rule.step = Chksl->isChecked() && !edtsl->text().trimmed().isEmpty() ? edtsl->value() : 1;
    // The header field holds the name of a price column, not a price. When it is empty the
    // variant's fallback column is used.
    const QString column = CDS_main->fieldByName(m_variant.scanPriceField).asString().trimmed();
    rule.priceColumn = column.isEmpty() ? m_variant.scanPriceFallback : column;
    rule.discount = CDS_main->fieldByName(u"ZKK").asFloat();
    // The error voice is handed in as a callback. A refused line returns false before the correct
    // voice can speak.
    if (!TakeScannedLine(*CDS_delta, kv::mainWindow()->spList(), {product, colour, size}, rule,
                         [this] { speak(VoiceErrorText); }))
        return false;
    if (CheckBox1->isChecked())
        speak(VoiceCorrectText);
    return true;
}

void TPurchaseBaseForm::btnDeldeltaClick() { DeleteCurrentLine(*CDS_main, *CDS_delta); }

void TPurchaseBaseForm::btndelMainClick() { DeleteCurrentProduct(*CDS_main, *CDS_delta); }

void TPurchaseBaseForm::DBGridEh1TitleClick(const QString& field)
{
    // The first click on a title sorts ascending, the second descending, the third ascending
    // again. Another column starts ascending, because the stored sort text no longer matches.
    const QString ascending = field + QStringLiteral(" ASC");
    CDS_main->setSort(CDS_main->sort() == ascending ? field + QStringLiteral(" DESC") : ascending);
}

// Must run after buildLayout, as it takes the list grid out of its place there and puts it in a
// column above the filter panel.
void TPurchaseBaseForm::addListFilters()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3"));
    auto* rows = new QVBoxLayout(panel);
    const struct {
        const char* first;
        const char* second;
        const char* button;
        void (TPurchaseBaseForm::*apply)();
    } filters[] = {{"审核", "未审核", "RzBitBtn5", &TPurchaseBaseForm::RzBitBtn5Click},
                   {"执行", "未执行", "RzBitBtn6", &TPurchaseBaseForm::RzBitBtn6Click},
                   {"打印", "未打印", "RzBitBtn7", &TPurchaseBaseForm::RzBitBtn7Click}};
    for (const auto& f : filters) {
        auto* row = new QGroupBox(panel);
        // The number comes from the rows added so far, giving RzRadioGroup1 to RzRadioGroup3.
        // chosenListFilter uses the same order, counted from 0.
        row->setObjectName(QStringLiteral("RzRadioGroup%1").arg(m_filterRows.size() + 1));
        auto* line = new QHBoxLayout(row);
        for (const char* caption : {f.first, f.second, "全部"})
            line->addWidget(new QRadioButton(QString::fromUtf8(caption), row));
        // The first item is preselected, but the list stays unfiltered until "确定" is pressed.
        row->findChildren<QRadioButton*>().first()->setChecked(true);
        auto* apply = new QPushButton(QStringLiteral("确定"), row);
        apply->setObjectName(QString::fromLatin1(f.button));
        line->addWidget(apply);
        // The handler is copied into the lambda, because the table f refers to is gone once this
        // method returns.
        kv::connect(apply, &QPushButton::clicked, this, [this, handler = f.apply] { (this->*handler)(); });
        rows->addWidget(row);
        m_filterRows << row;
    }
    if (const auto [box, index] = boxOf(layout(), DBGridEh1); box) {
        auto* column = new QVBoxLayout;
        // The column is inserted at the grid's own index, which pushes the grid one place on until
        // it is removed. The column thus ends up exactly where the grid stood.
        box->insertLayout(index, column, 1);
        box->removeWidget(DBGridEh1);
        column->addWidget(DBGridEh1, 1);
        column->addWidget(panel);
    }
}

int TPurchaseBaseForm::chosenListFilter(int row) const
{
    const QList<QRadioButton*> choices = m_filterRows.at(row)->findChildren<QRadioButton*>();
    for (int i = 0; i < choices.size(); ++i)
        if (choices.at(i)->isChecked())
            return i;
    // When no item is chosen the answer is 2, the same as 全部.
    return 2;
}

void TPurchaseBaseForm::applyListFilter(const QString& filter)
{
    // The filter is switched off before its text changes, and an empty text leaves it off, which
    // shows all rows.
    CDS_main->setFiltered(false);
    if (filter.isEmpty())
        return;
    CDS_main->setFilter(filter);
    CDS_main->setFiltered(true);
}

void TPurchaseBaseForm::RzBitBtn5Click()
{
    // The array is indexed by the chosen item: set, not set, all. Null counts as not set, so
    // documents without a value in Checked appear under the second item.
    const QString filters[] = {QStringLiteral("Checked=1"), QStringLiteral("Checked=0 or Checked is null"), QString()};
    applyListFilter(filters[chosenListFilter(0)]);
}

void TPurchaseBaseForm::RzBitBtn6Click()
{
    // spare9 is compared as a number, so 2 or 3 falls under the first item just as 1 does.
    const QString filters[] = {QStringLiteral("spare9>=1"), QStringLiteral("spare9=0 or spare9 is null"), QString()};
    applyListFilter(filters[chosenListFilter(1)]);
}

void TPurchaseBaseForm::RzBitBtn7Click()
{
    const int choice = chosenListFilter(2);
    if (choice == 1) {
        applyListFilter(QStringLiteral("spare8=0 or spare8 is null"));
        return;
    }
    // All rows are shown before the question is asked, so cancelling or choosing 全部 ends with the
    // full list.
    applyListFilter(QString());
    QString count = QStringLiteral("1");
    // The count goes into the filter as a whole number; other text leaves the list unfiltered.
    if (choice == 0 && kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), count)) {
        bool whole = false;
        // The text must be a whole number: "2" gives the filter "spare8>=2", while "1.5" or "two"
        // is not applied.
        const int times = count.trimmed().toInt(&whole);
        if (whole)
            applyListFilter(QStringLiteral("spare8>=%1").arg(times));
    }
}

void TPurchaseBaseForm::MenuItem1Click() { ShowLinePicture(*CDS_delta, *DX_SPImage); }

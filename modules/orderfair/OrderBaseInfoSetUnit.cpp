/*
 * Runs the set-up window for order fairs: a list of fairs, and for the selected one its header,
 * its product scope and its participants. Control follows the cursors: a scroll in CDS_main loads
 * classes and participants, a scroll in those loads products or indexes and groups, and so on down
 * to colours and group lines. New and edited headers wait in CDS_main and CDS_def until they are
 * saved, while the scope buttons write at once or open a dialog and reread after it. m_suspended
 * silences the cascade while the fair list is being moved or rebuilt, and m_press drops a second
 * press during a running action.
 */
#include "OrderBaseInfoSetUnit.h"

#include <utility>

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "CustomerSel1Unit.h"
#include "DlSelUnit.h"
#include "FairColourSelUnit.h"
#include "KuanXiangU.h"
#include "OrdCustIndexScopeyU.h"
#include "OrdMixProSelU.h"
#include "OrdProductMixSetU.h"
#include "OrderIndexSetUnit.h"
#include "OrderSPDLSizeNumbSetU.h"
#include "OrderSpSingleCodeSetUnit.h"
#include "PoDuanU.h"
#include "ProductSelDUnit.h"

namespace {

const QString Caption = QStringLiteral("订货会基础信息设置");

void errorBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Error); }

bool confirmed(const QString& text)
{
    return kv::messageDlg(text, kv::MessageKind::Confirmation, kv::MessageButtons::YesNo) == kv::mrYes;
}

// A removal's question: an error icon with Yes and No.
bool removalConfirmed(const QString& text)
{
    return kv::messageDlg(text, kv::MessageKind::Error, kv::MessageButtons::YesNo) == kv::mrYes;
}

// Folds an exception into false, so callers have a single failure path and show their own message;
// the text of the exception is lost.
bool sent(const QString& sql)
{
    try {
        return CallUpDateTableSTR(sql, QStringLiteral("0"));
    } catch (const std::exception&) {
        return false;
    }
}

// Like sent, but for the changes held in a data set. On false the callers here still have to call
// cancelChanges, or the failed change would stay in the list as if it were pending.
bool saved(kv::DataSet& set)
{
    try {
        return SaveADODataSet(set);
    } catch (const std::exception&) {
        return false;
    }
}

// The active test comes first, so a list that was closed because nothing is selected above it
// counts as having no rows.
bool hasRows(kv::DataSet* set) { return set->isActive() && !set->isEmpty(); }

// A closed set, an empty set and a missing field all give an empty text, as does a blank value.
// Callers can therefore compare flags without testing the set first: Stop read with no fair
// selected is simply not "1".
QString trimmedText(kv::DataSet& set, const char* field)
{
    if (!set.isActive() || set.isEmpty() || !set.findField(field).isValid())
        return {};
    return set.fieldByName(field).asString().trimmed();
}

// The server's date at midnight, not the workstation's clock. The stamps written with it carry no
// time of day.
QDateTime serverDay() { return QDateTime(GetServerDate(), QTime(0, 0)); }

// A read-only grid of a detail list with its columns.
kv::DataGrid* detailGrid(QWidget* parent, const char* name, kv::DataSet* set,
                         std::initializer_list<std::pair<const char*, const char*>> columns)
{
    auto* grid = new kv::DataGrid(QString::fromLatin1(name), parent);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    // Field names are plain ASCII and go through fromLatin1; the titles are Chinese text in UTF-8
    // and would be garbled by it.
    for (const auto& [field, title] : columns)
        grid->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 90);
    grid->setDataSet(set);
    return grid;
}

// Describes the fair as a document for the shared rights and toolbar code. The button names here
// must match the object names given in buildLayout.
kv::DocumentKind fairKind()
{
    using kv::notSetTrimmed;
    using kv::ToolbarState;
    kv::DocumentKind k;
    k.formName = QStringLiteral("OrderBaseInfoSet");
    k.caption = Caption;
    k.headerTable = QStringLiteral("OrderClass");
    k.numberPrefix = QStringLiteral("OG");
    k.rightsPrefix = QStringLiteral("003-001-");
    k.addRights({{"btnSave", "001"},
                 {"btnNew", "002"},
                 {"btnEdit", "003"},
                 {"BtnCancel", "004"},
                 {"btnDelete", "005"},
                 {"btnChecked", "006"},
                 {"btnStop", "007"},
                 {"btnNoticeEnd", "008"},
                 {"btnLocate", "009"},
                 {"btnrefresh", "010"}});
    // Each entry names buttons, the state they need and the flags that must not be set.
    // ControlBtnState applies the table to the current row of CDS_main, so a new toolbar button
    // needs an entry here as well as one in buildLayout.
    k.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnLocate"), QStringLiteral("btnrefresh"),
          QStringLiteral("btnClose")},
         ToolbarState::NotEditing},
        {{QStringLiteral("btnEdit")}, ToolbarState::Document, {kv::notSet("Checked")}},
        {{QStringLiteral("btnDelete")},
         ToolbarState::Document,
         {notSetTrimmed("Checked"), notSetTrimmed("NoticeEnd"), notSetTrimmed("Stop")}},
        {{QStringLiteral("btnChecked")}, ToolbarState::Document, {notSetTrimmed("Checked")}},
        // Stop and completion want a fair that is checked (Checked not "0").
        {{QStringLiteral("btnStop"), QStringLiteral("btnNoticeEnd")},
         ToolbarState::Document,
         {notSetTrimmed("Stop"), notSetTrimmed("NoticeEnd")},
         {},
         [](const kv::ToolbarContext& c) -> std::optional<bool> {
             // Flags are compared as trimmed text. Checked "1" with Stop "0" and NoticeEnd "0"
             // passes; the same row with Checked "0", or with either of the other two at "1", does
             // not.
             return c.document() && c.text("Stop").trimmed() != QLatin1String("1")
                    && c.text("NoticeEnd").trimmed() != QLatin1String("1")
                    && c.text("Checked").trimmed() != QLatin1String("0");
         }},
    };
    return k;
}

} // namespace

// The order matters: the data sets must exist before buildLayout binds widgets to them, and the
// scroll handlers are set before anything is loaded. The fairs themselves are not read here but in
// doShow, so CDS_main is still closed when loadLookups runs.
TOrderBaseInfoSet::TOrderBaseInfoSet() : m_kind(fairKind())
{
    setObjectName(m_kind.formName);
    setCaption(Caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    // The window is the Qt parent of each set, so the sets are destroyed with it and need no
    // delete.
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_def = set("CDS_def");
    CDS_related = set("CDS_related");
    CDS_DL = set("CDS_DL");
    CDS_SP = set("CDS_SP");
    CDS_GG1 = set("CDS_GG1");
    CDS_JXS = set("CDS_JXS");
    CDS_ZB = set("CDS_ZB");
    CDS_Mix = set("CDS_Mix");
    CDS_MixSP = set("CDS_MixSP");
    MixNames = set("MixNames");
    KuanXiang = set("KuanXiang");
    PoDuan = set("PoDuan");
    // Without a main window the name stays empty, and that empty name is what the check, stop and
    // completion steps would record as the person.
    if (kv::MainWindow* main = kv::mainWindow())
        m_userName = main->UserName.trimmed();
    buildLayout();
    // Details are reread only while the fair list is at rest. A row being inserted or edited must
    // not trigger the queries, and code that moves the cursor on purpose sets m_suspended and
    // calls loadDetails once itself.
    CDS_main->setAfterScroll([this](kv::DataSet&) {
        kv::guard([this] {
            if (!m_suspended && CDS_main->state() == kv::DataSetState::Browse)
                loadDetails();
        });
    });
    // These four handlers link each list to the one below it. The loaders rely on them when a list
    // has rows, and call the next loader by hand only when a list comes back empty.
    CDS_DL->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { loadProducts(); }); });
    CDS_SP->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { loadColours(); }); });
    CDS_JXS->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { loadParticipantSets(); }); });
    CDS_Mix->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { loadGroupProducts(); }); });
    loadLookups();
}

TOrderBaseInfoSet::~TOrderBaseInfoSet() = default;

// Builds the fair list on the left and the toolbar, header and two detail pages on the right. It
// only creates and connects; what is enabled is decided later by refreshControls.
void TOrderBaseInfoSet::buildLayout()
{
    auto* layout = new QHBoxLayout(this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    for (const auto& [field, title] : {std::pair{"Checked", "审核"}, std::pair{"Executed", "执行"},
                                       std::pair{"Stop", "终止"}, std::pair{"NoticeEnd", "完成"}})
        DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 40));
    DBGridEh1->addColumn(QStringLiteral("LBMC"), QStringLiteral("类型名称"), 140);
    DBGridEh1->addColumn(QStringLiteral("LBDM"), QStringLiteral("类型代码"), 110);
    DBGridEh1->setDataSet(CDS_main);
    layout->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 3);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    right->addWidget(ToolBar1);
    // Pairs the address of each button member with its object name and caption, so one loop can
    // create the button and store it. The names are the keys used by the rights and toolbar tables
    // in fairKind.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } tools[] = {
        {&btnSave, "btnSave", "保存"},     {&btnNew, "btnNew", "新增"},
        {&btnEdit, "btnEdit", "修改"},     {&BtnCancel, "BtnCancel", "取消"},
        {&btnDelete, "btnDelete", "删除"}, {&btnChecked, "btnChecked", "审核"},
        {&btnStop, "btnStop", "终止"},     {&btnNoticeEnd, "btnNoticeEnd", "完成"},
        {&btnLocate, "btnLocate", "查找"}, {&btnrefresh, "btnrefresh", "刷新"},
        {&btnClose, "btnClose", "关闭"},
    };
    // Must run before the connects below, which use the member pointers this loop fills.
    for (const auto& t : tools)
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
    kv::connect(btnSave, &QToolButton::clicked, this, &TOrderBaseInfoSet::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TOrderBaseInfoSet::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TOrderBaseInfoSet::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TOrderBaseInfoSet::BtnCancelClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TOrderBaseInfoSet::btnDeleteClick);
    kv::connect(btnChecked, &QToolButton::clicked, this, &TOrderBaseInfoSet::btnCheckedClick);
    kv::connect(btnStop, &QToolButton::clicked, this, &TOrderBaseInfoSet::btnStopClick);
    kv::connect(btnNoticeEnd, &QToolButton::clicked, this, &TOrderBaseInfoSet::btnNoticeEndClick);
    kv::connect(btnrefresh, &QToolButton::clicked, this, &TOrderBaseInfoSet::btnrefreshClick);
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });

    auto* heading = new QLabel(QStringLiteral("订货会基础信息"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    right->addWidget(heading);
    auto* header = new QGroupBox(QStringLiteral("订货类型"), this);
    auto* form = new QFormLayout(header);
    edtLBDM = new kv::DBEdit(QStringLiteral("edtLBDM"), header);
    edtLBDM->bind(CDS_main, QStringLiteral("LBDM"));
    edtLBDM->setReadOnly(true);
    form->addRow(QStringLiteral("订货类型代码"), edtLBDM);
    edtLBMC = new kv::DBEdit(QStringLiteral("edtLBMC"), header);
    edtLBMC->bind(CDS_main, QStringLiteral("LBMC"));
    edtLBMC->setReadOnly(true);
    form->addRow(QStringLiteral("订货类型名称"), edtLBMC);
    cbGLLB = new kv::DBLookupCombo(QStringLiteral("cbGLLB"), header);
    cbGLLB->bind(CDS_main, QStringLiteral("GLLB"));
    // The combo stores the code of the related fair in GLLB but shows its name. Its list is the
    // filtered copy made by rebuildRelated, not CDS_main itself.
    cbGLLB->setListSource(CDS_related, QStringLiteral("LBDM"), QStringLiteral("LBMC"));
    // Routes the combo's key presses through eventFilter, which blocks typing.
    cbGLLB->installEventFilter(this);
    form->addRow(QStringLiteral("关联订货名称"), cbGLLB);
    chkFlag = new QCheckBox(QStringLiteral("当前订货类型"), header);
    chkFlag->setObjectName(QStringLiteral("chkFlag"));
    // The box only displays whether the selected fair is the current one; ControlBtnState sets it.
    // The choice itself is made when a fair is created.
    chkFlag->setEnabled(false);
    form->addRow(chkFlag);
    right->addWidget(header);

    auto* buttons = new QHBoxLayout;
    // Buttons made here are not added to m_pageButtons, so ControlComponentState handles them in a
    // loop of their own with a looser condition than the page buttons have.
    const auto pageButton = [this, buttons](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    btnImportBase = pageButton("btnImportBase", "导入关联基础信息");
    btnImportBills = pageButton("btnImportBills", "导入关联业务单据");
    btnReloadBase = pageButton("btnReloadBase", "刷新基础信息");
    buttons->addStretch();
    right->addLayout(buttons);
    // Connected directly, without the m_press wrapper that scopeButton adds, because the two
    // import handlers take m_press themselves.
    kv::connect(btnImportBase, &QPushButton::clicked, this, &TOrderBaseInfoSet::importBaseClick);
    kv::connect(btnImportBills, &QPushButton::clicked, this, &TOrderBaseInfoSet::importBillsClick);
    kv::connect(btnReloadBase, &QPushButton::clicked, this, &TOrderBaseInfoSet::reloadBaseClick);

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    auto* products = new QWidget(pages);
    products->setObjectName(QStringLiteral("TabSheet1"));
    auto* productPage = new QVBoxLayout(products);
    auto* productRow = new QHBoxLayout;
    productPage->addLayout(productRow, 1);
    // The three grids show one chain from left to right: the selected class decides the products,
    // and the selected product decides the colours.
    productRow->addWidget(
        detailGrid(products, "grdDL", CDS_DL,
                   {{"DLDM", "类别代码"}, {"SizeInNumb", "尺码预设数"}, {"FrameRate", "公司结构比例(%)"}}));
    productRow->addWidget(
        detailGrid(products, "grdSP", CDS_SP,
                   {{"ProductID", "商品代码"}, {"SPSingleCode", "商品简码"}, {"KXDM", "款向"}, {"PDDM", "波段"}}));
    productRow->addWidget(detailGrid(products, "grdGG1", CDS_GG1, {{"GGDM", "颜色代码"}}));
    auto* productButtons = new QHBoxLayout;
    productPage->addLayout(productButtons);
    RzBitBtn4 = scopeButton(products, productButtons, "RzBitBtn4", "添加大类", &TOrderBaseInfoSet::addClassesClick);
    RzBitBtn5 = scopeButton(products, productButtons, "RzBitBtn5", "删除大类", &TOrderBaseInfoSet::removeClassClick);
    RzBitBtn6 = scopeButton(products, productButtons, "RzBitBtn6", "添加商品", &TOrderBaseInfoSet::addProductsClick);
    RzBitBtn7 = scopeButton(products, productButtons, "RzBitBtn7", "删除商品", &TOrderBaseInfoSet::removeProductClick);
    RzBitBtn8 = scopeButton(products, productButtons, "RzBitBtn8", "添加颜色", &TOrderBaseInfoSet::addColoursClick);
    RzBitBtn9 = scopeButton(products, productButtons, "RzBitBtn9", "删除颜色", &TOrderBaseInfoSet::removeColourClick);
    RzBitBtn22 =
        scopeButton(products, productButtons, "RzBitBtn22", "尺码数设置", &TOrderBaseInfoSet::sizeNumbersClick);
    RzBitBtn15 = scopeButton(products, productButtons, "RzBitBtn15", "商品简码、款向及波段设置",
                             &TOrderBaseInfoSet::shortCodesClick);
    RzBitBtn20 =
        scopeButton(products, productButtons, "RzBitBtn20", "款向设置", &TOrderBaseInfoSet::styleDirectionsClick);
    RzBitBtn16 = scopeButton(products, productButtons, "RzBitBtn16", "波段设置", &TOrderBaseInfoSet::wavesClick);
    productButtons->addStretch();
    pages->addTab(products, QStringLiteral("订货商品信息设置"));
    auto* dealers = new QWidget(pages);
    dealers->setObjectName(QStringLiteral("TabSheet2"));
    auto* dealerPage = new QVBoxLayout(dealers);
    auto* dealerRow = new QHBoxLayout;
    dealerPage->addLayout(dealerRow, 1);
    dealerRow->addWidget(detailGrid(dealers, "grdJXS", CDS_JXS,
                                    {{"CustomerID", "经销商代码"},
                                     {"SXDM", "性质"},
                                     {"Operator", "操作用户"},
                                     {"Code", "验证码"},
                                     {"MinCompRote", "谷值率"},
                                     {"MaxCompRote", "峰值率"}}));
    auto* dealerRight = new QVBoxLayout;
    dealerRow->addLayout(dealerRight);
    // The indexes and product groups follow the participant selected in grdJXS, and the last grid
    // follows the selected group.
    dealerRight->addWidget(detailGrid(
        dealers, "grdZB", CDS_ZB,
        {{"GGDM", "类别代码"}, {"KSSL", "款数指标"}, {"YSSL", "颜色指标"}, {"ZBSL", "数量指标"}, {"JE", "金额指标"}}));
    dealerRight->addWidget(detailGrid(dealers, "grdMix", CDS_Mix, {{"MixProductID", "商品组代码"}}));
    dealerRight->addWidget(detailGrid(dealers, "grdMixSP", CDS_MixSP, {{"ProductID", "商品代码"}}));
    auto* dealerButtons = new QHBoxLayout;
    dealerPage->addLayout(dealerButtons);
    RzBitBtn10 =
        scopeButton(dealers, dealerButtons, "RzBitBtn10", "添加经销商", &TOrderBaseInfoSet::addParticipantsClick);
    RzBitBtn11 =
        scopeButton(dealers, dealerButtons, "RzBitBtn11", "删除经销商", &TOrderBaseInfoSet::removeParticipantClick);
    RzBitBtn14 =
        scopeButton(dealers, dealerButtons, "RzBitBtn14", "生成验证码", &TOrderBaseInfoSet::generateCodesClick);
    RzBitBtn19 = scopeButton(dealers, dealerButtons, "RzBitBtn19", "指标范围", &TOrderBaseInfoSet::indexRangesClick);
    RzBitBtn12 =
        scopeButton(dealers, dealerButtons, "RzBitBtn12", "添加/修改大类指标", &TOrderBaseInfoSet::indexesClick);
    RzBitBtn13 =
        scopeButton(dealers, dealerButtons, "RzBitBtn13", "删除大类指标", &TOrderBaseInfoSet::removeIndexClick);
    RzBitBtn17 = scopeButton(dealers, dealerButtons, "RzBitBtn17", "添加商品组", &TOrderBaseInfoSet::addGroupsClick);
    RzBitBtn18 = scopeButton(dealers, dealerButtons, "RzBitBtn18", "删除商品组", &TOrderBaseInfoSet::removeGroupClick);
    RzBitBtn21 = scopeButton(dealers, dealerButtons, "RzBitBtn21", "商品组设置", &TOrderBaseInfoSet::mixesClick);
    dealerButtons->addStretch();
    pages->addTab(dealers, QStringLiteral("订货经销商信息设置"));
    right->addWidget(pages, 1);
}

// Makes one button of a detail page and wires it to a member function. Handlers connected this way
// already run inside m_press and so do not take it again themselves.
QPushButton* TOrderBaseInfoSet::scopeButton(QWidget* page, QBoxLayout* row, const char* name, const char* caption,
                                            void (TOrderBaseInfoSet::*action)())
{
    auto* b = new QPushButton(QString::fromUtf8(caption), page);
    b->setObjectName(QString::fromLatin1(name));
    row->addWidget(b);
    // A second press while the action's calls let events through does nothing.
    kv::connect(b, &QPushButton::clicked, this, [this, action] { m_press.run([this, action] { (this->*action)(); }); });
    // Membership of this list is what lets ControlComponentState switch the button off during an
    // edit, for an ended fair or without any fair.
    m_pageButtons << b;
    return b;
}

// Both sets are asked about, because creating a fair can leave an unsaved row in CDS_main and an
// unsaved choice of the current fair in CDS_def.
bool TOrderBaseInfoSet::closeQuery() { return ConfirmDiscardEdits({CDS_def, CDS_main}); }

void TOrderBaseInfoSet::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// The code of the selected fair, which keys nearly all queries below. It moves with the cursor, so
// methods that reload or delete take a copy first.
QString TOrderBaseInfoSet::code() const { return trimmedText(*CDS_main, "LBDM"); }

// The code of the fair marked as current, read from the settings row in CDS_def. It need not be
// the fair that is selected in the list.
QString TOrderBaseInfoSet::currentCode() const { return trimmedText(*CDS_def, "OrderGMDefTypeCode"); }

// Loads the cached name tables and then the small base lists. It runs once, from the constructor.
void TOrderBaseInfoSet::loadLookups()
{
    // The cache tables the part-two pages look names up in.
    for (const char* table : {"SpProperty1", "SpList", "CustomerList", "Guige1"}) {
        // The set is named after its table, and later methods find it by that name with findChild,
        // for example "SpProperty1" in sizeNumbersClick. Renaming it would make those lookups find
        // nothing.
        auto* cache = new kv::DataSet(QString::fromLatin1(table), this);
        const QString log =
            QString::fromLatin1(table)
            + (qstrcmp(table, "CustomerList") == 0 ? QStringLiteral("内存表") : QStringLiteral("内存表加载"));
        // A failed load of CustomerList ends the method, so Guige1 and the base lists are not read
        // either. A failure of another table is passed over and the loop goes on.
        if (!LoadCacheTable(*cache, QString::fromLatin1(table), log) && qstrcmp(table, "CustomerList") == 0)
            return;
    }
    reloadBaseClick();
}

// Rereads the base lists from the server. It serves both the button and the end of loadLookups.
void TOrderBaseInfoSet::reloadBaseClick()
{
    const struct {
        kv::DataSet* set;
        const char* sql;
        const char* failure;
    } reads[] = {
        {MixNames, "select MixProductID,MixProductName from OrdMixProduct", "当前订货商品组加载失败..."},
        {KuanXiang, "select * from OrderKuanXiang", "款向信息加载失败..."},
        {PoDuan, "select * from OrderPoDuan", "波段信息加载失败..."},
    };
    for (const auto& r : reads) {
        try {
            OpenServerQuery(QString::fromLatin1(r.sql), QString(), *r.set);
        } catch (const std::exception&) {
            // Replaces the server's error with a message naming the list that failed. The throw
            // also leaves the loop, so lists after the failed one keep what they had.
            throw kv::Exception(QString::fromUtf8(r.failure));
        }
    }
    // False during construction, when the fairs have not been read yet; on a button press it
    // refreshes the lists of the selected fair too.
    if (CDS_main->isActive())
        loadDetails();
}

void TOrderBaseInfoSet::SetLimit() { kv::ApplyDocumentRights(*this, m_kind); }

// The first read of the fairs happens here, after the rights have been applied.
void TOrderBaseInfoSet::doShow()
{
    SetLimit();
    loadList();
}

// Reads the fairs and the current-fair setting again and ends with the details of the row the
// cursor lands on. It does not keep the selection; btnrefreshClick restores that.
void TOrderBaseInfoSet::loadList()
{
    // Opening CDS_main moves its cursor. Without this flag the scroll handler would load the
    // details once there and loadDetails would do it again below.
    m_suspended = true;
    {
        // The inner block limits the guard's life: the flag is cleared before loadDetails runs,
        // and also when a query throws, which would otherwise leave the scroll handler switched
        // off.
        const auto resume = qScopeGuard([this] { m_suspended = false; });
        // The old details go first, so that a failed read of the fairs does not leave the lists of
        // an earlier fair on the screen.
        for (kv::DataSet* s : {CDS_DL, CDS_SP, CDS_GG1, CDS_JXS, CDS_ZB, CDS_Mix, CDS_MixSP})
            s->close();
        OpenServerQuery(QStringLiteral("SELECT * FROM dbo.OrderGMDefBillType "), QString(), *CDS_def);
        CDS_main->disableControls();
        // Declared after the resume guard and therefore destroyed before it: the controls come
        // back while m_suspended is still true.
        const auto enable = qScopeGuard([this] { CDS_main->enableControls(); });
        // The newest fairs come first; fairs of the same day are ordered by descending code.
        OpenServerQuery(QStringLiteral("SELECT * FROM dbo.OrderClass ORDER BY DJRQ desc,LBDM desc"), QString(),
                        *CDS_main);
    }
    // Has to follow the reopening, because the related list is cloned from CDS_main.
    rebuildRelated();
    loadDetails();
}

// Refills the choice of related fairs. Callers run it after a change to the fair list, since a
// newly stopped or deleted fair alters what may be offered.
void TOrderBaseInfoSet::rebuildRelated()
{
    if (!CDS_main->isActive())
        return;
    // The filter sits on a second cursor, so the fair grid keeps showing all fairs while the combo
    // sees only part of them.
    CDS_related->cloneCursor(*CDS_main);
    // Only stopped fairs can be picked as the source of an import.
    CDS_related->setFilter(QStringLiteral("STOP='1'"));
    CDS_related->setFiltered(true);
    cbGLLB->reloadList();
}

// Reloads everything below the selected fair. Only the two top lists are opened here; the lists
// beneath them follow through the scroll handlers or the calls made for empty lists.
void TOrderBaseInfoSet::loadDetails()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Runs on every way out, including the early return and a failed query, so the wait message
    // never stays up and the buttons match the selected row.
    const auto done = qScopeGuard([this] {
        ShowWaitMessage(QString());
        refreshControls();
    });
    // All seven are closed before the first query, so that an error half way leaves empty lists
    // rather than rows of the previous fair.
    for (kv::DataSet* s : {CDS_DL, CDS_SP, CDS_GG1, CDS_JXS, CDS_ZB, CDS_Mix, CDS_MixSP})
        s->close();
    if (!CDS_main->isActive())
        return;
    loadClasses();
    loadParticipants();
}

// Opens the classes of the fair. With rows, the scroll handler of CDS_DL goes on to the products.
void TOrderBaseInfoSet::loadClasses()
{
    try {
        OpenServerQuery(
            QStringLiteral("select * from OrderClassGLDL where LBDM=%1 order by DLDM").arg(quotedSql(code())),
            QString(), *CDS_DL);
    } catch (const std::exception&) {
        throw kv::Exception(QStringLiteral("记录加载失败..."));
    }
    // An empty list has no row to scroll to, so the call is made here to close the product and
    // colour lists.
    if (CDS_DL->isEmpty())
        loadProducts();
}

// Opens the participants of the fair; indexes and groups follow from the selected one.
void TOrderBaseInfoSet::loadParticipants()
{
    try {
        // CustomerID is a display value here: for SXDM "7" the query puts DLSD in its place. A row
        // with CustID "A1", DLSD "D5" and SXDM "7" shows "D5". Code that must identify the
        // participant therefore reads CustID, which is passed through unchanged.
        OpenServerQuery(QStringLiteral("select LBDM, CustID, CASE WHEN SXDM='7' THEN DLSD ELSE CustomerID END AS "
                                       "CustomerID, SXDM, Operator, Code, MinCompRote, MaxCompRote from "
                                       "OrderClassGLJXS where LBDM=%1 order by CustomerID")
                            .arg(quotedSql(code())),
                        QString(), *CDS_JXS);
    } catch (const std::exception&) {
        throw kv::Exception(QStringLiteral("记录加载失败..."));
    }
    // With no participants, loadParticipantSets is called by hand so that the indexes and groups
    // do not keep the rows of another participant.
    if (CDS_JXS->isEmpty())
        loadParticipantSets();
}

// Closes the products and their colours, then opens the products of the selected class. With no
// class both lists stay closed.
void TOrderBaseInfoSet::loadProducts()
{
    CDS_SP->close();
    CDS_GG1->close();
    if (!CDS_DL->isActive() || CDS_DL->isEmpty())
        return;
    try {
        // Both values go in through one arg call, which replaces the markers in a single pass. A
        // code that itself contained "%2" would not be taken for a marker.
        OpenServerQuery(QStringLiteral("select * from OrderClassGLSP where LBDM=%1 and DLDM=%2 order by ProductID")
                            .arg(quotedSql(code()), quotedSql(trimmedText(*CDS_DL, "DLDM"))),
                        QString(), *CDS_SP);
    } catch (const std::exception&) {
        throw kv::Exception(QStringLiteral("记录加载失败！！！"));
    }
}

// Opens the colours of the selected product within this fair. The class is not part of the
// condition, so a product is identified by fair and code alone.
void TOrderBaseInfoSet::loadColours()
{
    CDS_GG1->close();
    if (!CDS_SP->isActive() || CDS_SP->isEmpty())
        return;
    try {
        OpenServerQuery(QStringLiteral("select * from OrderClassGLGG1 where LBDM=%1 and ProductID=%2 order by GGDM")
                            .arg(quotedSql(code()), quotedSql(trimmedText(*CDS_SP, "ProductID"))),
                        QString(), *CDS_GG1);
    } catch (const std::exception&) {
        throw kv::Exception(QStringLiteral("记录加载失败！！！"));
    }
}

// Opens the indexes and the product groups of the selected participant. Both tables store the
// participant's CustID in a column named CustomerID.
void TOrderBaseInfoSet::loadParticipantSets()
{
    // Group lines are closed up front, because an empty group list may bring no scroll that would
    // clear them.
    CDS_MixSP->close();
    // Without a participant the index and group lists open empty.
    const QString participant =
        CDS_JXS->isActive() && !CDS_JXS->isEmpty() ? trimmedText(*CDS_JXS, "CustID") : QStringLiteral("\x01");
    const QString fair = quotedSql(code());
    try {
        OpenServerQuery(QStringLiteral("select * from OrderClassSpdlZb where LBDM=%1 and CustomerID=%2")
                            .arg(fair, quotedSql(participant)),
                        QString(), *CDS_ZB);
    } catch (const std::exception&) {
        throw kv::Exception(QStringLiteral("记录加载失败！！！"));
    }
    try {
        OpenServerQuery(QStringLiteral("select * from OrderGoodsMixProduct where LBDM=%1 and CustomerID=%2")
                            .arg(fair, quotedSql(participant)),
                        QString(), *CDS_Mix);
    } catch (const std::exception&) {
        throw kv::Exception(QStringLiteral("当前经销商本次订货会商品组加载失败！！！"));
    }
}

// Shows the products of the selected group. The lines belong to the mix itself, so the query uses
// neither the fair nor the participant.
void TOrderBaseInfoSet::loadGroupProducts()
{
    CDS_MixSP->close();
    if (!CDS_Mix->isActive() || CDS_Mix->isEmpty())
        return;
    kv::guard([this] {
        OpenServerQuery(QStringLiteral("select * from OrdMixProductMX where MixProductID=%1")
                            .arg(quotedSql(trimmedText(*CDS_Mix, "MixProductID"))),
                        QString(), *CDS_MixSP);
    });
}

// Brings the toolbar and the current-fair box in line with the selected row.
void TOrderBaseInfoSet::ControlBtnState()
{
    if (CDS_main->isActive())
        kv::ApplyToolbarTable(m_kind.toolbar, *CDS_main, *ToolBar1);
    // The test for a non-empty current code keeps the box clear when no current fair has been set,
    // whatever the selected row holds.
    chkFlag->setChecked(CDS_main->isActive() && !CDS_main->isEmpty() && !currentCode().isEmpty()
                        && code() == currentCode());
}

// Enables the parts of the window outside the toolbar, from two facts: whether the fair row is
// being edited, and whether the fair has ended.
void TOrderBaseInfoSet::ControlComponentState()
{
    const bool editing = CDS_main->isEditing();
    // With the grids off, the cursor cannot leave the row being edited or inserted until it is
    // saved or cancelled. New grids are picked up by findChildren without a change here.
    for (kv::DataGrid* grid : findChildren<kv::DataGrid*>())
        grid->setEnabled(!editing);
    // A stopped or completed fair is closed to changes in its scope. Whether it is checked plays
    // no part here; the handlers that need a checked fair test that themselves.
    const bool ended = trimmedText(*CDS_main, "Stop") == QLatin1String("1")
                       || trimmedText(*CDS_main, "NoticeEnd") == QLatin1String("1");
    // These do not ask for a selected fair, so with an empty fair list the base lists can still be
    // reread.
    for (QPushButton* b : {btnImportBase, btnImportBills, btnReloadBase})
        b->setEnabled(!editing && !ended);
    // Stricter than the loop above: the page buttons work on the selected fair and need one to
    // exist.
    for (QPushButton* b : std::as_const(m_pageButtons))
        b->setEnabled(!editing && !ended && CDS_main->isActive() && !CDS_main->isEmpty());
    cbGLLB->setReadOnly(!editing);
    cbGLLB->setEnabled(editing);
}

void TOrderBaseInfoSet::refreshControls()
{
    ControlBtnState();
    ControlComponentState();
}

bool TOrderBaseInfoSet::eventFilter(QObject* watched, QEvent* event)
{
    // The related fair is picked, never typed.
    if (watched == cbGLLB && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Swallows every key press except movement, Enter, Escape, Tab and F4. The letter A, for
        // example, ends here, while the Down key goes on to the combo.
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter
            && key != Qt::Key_Escape && key != Qt::Key_Tab && key != Qt::Key_F4)
            return true;
    }
    return kv::Form::eventFilter(watched, event);
}

// Starts a new fair from a name, a number and the server's date. The row is left open in CDS_main;
// nothing is written to the fair table until btnSaveClick.
void TOrderBaseInfoSet::btnNewClick()
{
    m_press.run([this] {
        QString name;
        if (!kv::inputQuery(Caption, QStringLiteral("请输入订货类别名称"), name))
            return;
        // A name made only of spaces is refused like an empty one, since the trimmed name is what
        // gets stored.
        if (name.trimmed().isEmpty()) {
            errorBox(QStringLiteral("订货类别名称不能为空!!!"));
            return;
        }
        const QDateTime today = serverDay();
        // The prefix combines "OG" with the server's year and month: a date in May 2024 gives
        // "OG2405". The number is fetched before the append, so a failure here leaves the list
        // untouched.
        const QString number = CallGetOutNumber(QStringLiteral("OG") + today.date().toString(QStringLiteral("yyMM")));
        // Moving to the end and appending must not load details for the rows passed on the way.
        // The guard then loads them once for the new row and switches the buttons to the editing
        // state.
        m_suspended = true;
        const auto resume = qScopeGuard([this] {
            m_suspended = false;
            loadDetails();
        });
        CDS_main->last();
        // Done before the append, while the list holds no half-filled row.
        rebuildRelated();
        CDS_main->append();
        // The flags start as "0" and not as null, because the rules of this window compare them
        // with the texts "0" and "1".
        for (const char* flag : {"Checked", "Executed", "Stop", "NoticeEnd"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"LBMC").setString(name.trimmed());
        CDS_main->fieldByName(u"LBDM").setString(number);
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        if (confirmed(QStringLiteral("是否设为当前订货会"))) {
            // The setting is a single row: it is created the first time and overwritten
            // afterwards. The post is local, so cancelling the new fair can still take it back.
            if (CDS_def->isEmpty())
                CDS_def->append();
            else
                CDS_def->edit();
            CDS_def->fieldByName(u"OrderGMDefTypeCode").setString(number);
            CDS_def->post();
        }
    });
}

// Writes the fairs first and the current-fair setting second, as the setting holds the code of a
// fair. If the second write fails, the fair is already stored.
void TOrderBaseInfoSet::btnSaveClick()
{
    m_press.run([this] {
        // Posts rows still open in an editor. Without this, pendingChanges would be asked before
        // the last entries had reached the change list.
        CDS_def->checkBrowseMode();
        CDS_main->checkBrowseMode();
        if (CDS_main->pendingChanges() && !SaveADODataSet(*CDS_main)) {
            // The controls are refreshed before the throw, because the posts above have already
            // taken the sets out of the edit state.
            refreshControls();
            throw kv::Exception(QStringLiteral("记录更新失败！"));
        }
        if (CDS_def->pendingChanges() && !SaveADODataSet(*CDS_def)) {
            refreshControls();
            throw kv::Exception(QStringLiteral("记录更新失败!!!"));
        }
        // The current fair's row is read again for the key the server gave it.
        const QString fair = code();
        OpenServerQuery(QStringLiteral("SELECT * FROM dbo.OrderGMDefBillType "), QString(), *CDS_def);
        CDS_main->locate(QStringLiteral("LBDM"), fair);
        rebuildRelated();
        refreshControls();
    });
}

void TOrderBaseInfoSet::btnEditClick()
{
    if (CDS_main->isEmpty())
        return;
    CDS_main->edit();
    // Starting an edit does not move the cursor, so nothing else would enable the save and cancel
    // buttons or lock the grids.
    refreshControls();
}

void TOrderBaseInfoSet::BtnCancelClick()
{
    if (!confirmed(QStringLiteral("当前更改将被取消，确定是否继续此操作？")))
        return;
    // Both sets are reverted, since a new fair may have changed the current-fair setting as well.
    // The cursor may then stand on another fair, which is why the details are loaded again.
    CDS_main->cancelChanges();
    CDS_def->cancelChanges();
    rebuildRelated();
    loadDetails();
}

// The settings go with the fair on the server, which refuses while orders name it.
void TOrderBaseInfoSet::btnDeleteClick()
{
    m_press.run([this] {
        if (CDS_main->isEmpty())
            return;
        // Copied before the delete moves the cursor; it is needed to find the row again if the
        // server refuses.
        const QString fair = code();
        bool deleted = false;
        // A refusal may come as false or as an exception; both end in the same recovery below.
        try {
            CDS_main->deleteRecord();
            deleted = SaveADODataSet(*CDS_main);
        } catch (const std::exception&) {
            deleted = false;
        }
        if (!deleted) {
            // Brings the deleted row back into the list, after which locate selects it and its
            // details are loaded again.
            CDS_main->cancelChanges();
            CDS_main->locate(QStringLiteral("LBDM"), fair);
            loadDetails();
            throw kv::Exception(QStringLiteral("数据删除失败!!!"));
        }
        rebuildRelated();
        loadDetails();
    });
}

// Sets a flag to "1" with the person and the server's day, and saves at once. On failure it undoes
// the change and throws the given message, so the steps a caller has after it do not run.
void TOrderBaseInfoSet::setFairFlag(const char* flag, const char* person, const char* time, const QString& refused)
{
    CDS_main->edit();
    CDS_main->fieldByName(flag).setString(QStringLiteral("1"));
    CDS_main->fieldByName(person).setString(m_userName);
    CDS_main->fieldByName(time).setDateTime(serverDay());
    CDS_main->post();
    bool saved = false;
    try {
        saved = SaveADODataSet(*CDS_main);
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) {
        CDS_main->cancelChanges();
        refreshControls();
        throw kv::Exception(refused);
    }
}

void TOrderBaseInfoSet::btnCheckedClick()
{
    m_press.run([this] {
        if (CDS_main->isEmpty() || !confirmed(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！")))
            return;
        // Asks the server and not the row on the screen, which may be out of date if another user
        // has checked the fair meanwhile. True means the flag is already set.
        if (CallCheckOperationState(code(), QStringLiteral("Checked"), QStringLiteral("OrderClass"))) {
            errorBox(QStringLiteral("该单据已审核，操作取消,请刷新界面"));
            return;
        }
        setFairFlag("Checked", "Checker", "CheckTime", QStringLiteral("代码重复，记录更新失败！"));
        refreshControls();
    });
}

// Stops a fair and then its orders, in two separate writes. setFairFlag throws if the first fails,
// so the orders are not touched; if the second fails, the first is taken back.
void TOrderBaseInfoSet::btnStopClick()
{
    m_press.run([this] {
        if (CDS_main->isEmpty()
            || !confirmed(
                QStringLiteral("当前正在进行单据终止操作，此订货会终止后对应的业务单据也将终止，请确认是否继续")))
            return;
        const QString fair = code();
        if (CallCheckOperationState(fair, QStringLiteral("Stop"), QStringLiteral("OrderClass"))) {
            errorBox(QStringLiteral("该单据已终止，操作取消,请刷新界面"));
            return;
        }
        setFairFlag("Stop", "Stoper", "StopTime", QStringLiteral("代码重复，记录更新失败！"));
        // The date goes as "yyyy-mm-dd" (style 120).
        bool stopped = false;
        // A false result and an exception are treated alike, so that the fair is reopened in both
        // cases.
        try {
            stopped = CallUpDateTableSTR(
                QStringLiteral("update ordersGoodList set Stop='1',Stoper=%1,StopTime=Convert(varchar(10),"
                               "Getdate(),120) where OrderGMBillType=%2")
                    .arg(quotedSql(m_userName), quotedSql(fair)),
                QStringLiteral("0"));
        } catch (const std::exception&) {
            stopped = false;
        }
        if (!stopped) {
            // The fair is open again while its orders are, so the stop can be tried again.
            CDS_main->edit();
            CDS_main->fieldByName(u"Stop").setString(QStringLiteral("0"));
            CDS_main->fieldByName(u"Stoper").clear();
            CDS_main->fieldByName(u"StopTime").clear();
            CDS_main->post();
            // If even the reopening cannot be saved, the local row goes back to its last stored
            // state, which is the stopped one, and so still agrees with the server.
            if (!SaveADODataSet(*CDS_main))
                CDS_main->cancelChanges();
        }
        // The related list offers stopped fairs, so it changes with this flag. Both refreshes come
        // before the throw, so the window is right when the error appears.
        rebuildRelated();
        refreshControls();
        if (!stopped)
            throw kv::Exception(QStringLiteral("记录更新失败！"));
    });
}

// Hands the fair to a stored procedure that does the whole completion. No flag is set from here
// until the procedure has succeeded.
void TOrderBaseInfoSet::btnNoticeEndClick()
{
    m_press.run([this] {
        if (CDS_main->isEmpty()
            || !confirmed(QStringLiteral(
                "当前正在进行订货完成操作，此订货会完成后业务单据将自动执行，转入相关模块中，请确认是否继续！")))
            return;
        const QString fair = code();
        if (CallCheckOperationState(fair, QStringLiteral("NoticeEnd"), QStringLiteral("OrderClass"))) {
            errorBox(QStringLiteral("该单据已完成，操作取消！"));
            return;
        }
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        bool done = false;
        try {
            done = CallUpDateTableSTR(QStringLiteral("exec St_ImportMeetsOrdersToAppList %1,%2,%3,%4")
                                          .arg(quotedSql(fair), quotedSql(QStringLiteral("MULTI")),
                                               quotedSql(m_userName), quotedSql(QString())),
                                      QStringLiteral("0"));
        } catch (...) {
            // Takes the wait message down before the error travels on; the line after the block
            // does the same for the normal path.
            ShowWaitMessage(QString());
            throw;
        }
        ShowWaitMessage(QString());
        if (!done)
            throw kv::Exception(QStringLiteral("记录更新失败..."));
        // The procedure recorded the completion; the row shows it as saved.
        const kv::Bookmark row = CDS_main->bookmark();
        CDS_main->edit();
        CDS_main->fieldByName(u"NoticeEnd").setString(QStringLiteral("1"));
        CDS_main->fieldByName(u"Noticer").setString(m_userName);
        CDS_main->fieldByName(u"NoticeTime").setDateTime(serverDay());
        CDS_main->post();
        // Marks this one row as already stored. Otherwise the fields set above would count as a
        // pending change and a later save would send them to the server again.
        CDS_main->acceptChanges({row});
        refreshControls();
    });
}

void TOrderBaseInfoSet::btnrefreshClick()
{
    // With no fair in the list the button does nothing, not even a reread.
    if (CDS_main->isEmpty())
        return;
    const QString fair = code();
    loadList();
    // loadList ends on whatever row the cursor lands on; finding the old fair again scrolls to it
    // and loads its details.
    CDS_main->locate(QStringLiteral("LBDM"), fair);
}

// Copies the base settings of the related fair into the selected one through a stored procedure,
// once per fair.
void TOrderBaseInfoSet::importBaseClick()
{
    m_press.run([this] {
        const QString related = trimmedText(*CDS_main, "GLLB");
        if (related.isEmpty()) {
            errorBox(QStringLiteral("请选择关联订货名称!!!"));
            return;
        }
        const QString fair = code();
        ShowWaitMessage(QStringLiteral("请稍等"));
        const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
        // The server's Init flag decides whether the import has already run. It is not set by this
        // method, unlike Executed in importBillsClick.
        if (CallCheckOperationState(fair, QStringLiteral("Init"), QStringLiteral("OrderClass"))) {
            errorBox(QStringLiteral("此订货会基础信息已经导入过，不能再导入了"));
            return;
        }
        // The target fair comes first here and the related one second. The procedure in
        // importBillsClick takes them the other way round.
        if (!CallUpDateTableSTR(
                QStringLiteral("EXEC st_OrderGoodInitBaseInfo %1, %2").arg(quotedSql(fair), quotedSql(related)),
                QStringLiteral("0")))
            throw kv::Exception(QStringLiteral("基础数据导入失败!!!"));
        kv::messageDlg(QStringLiteral("基础信息数据导入完成"), kv::MessageKind::Information);
        loadDetails();
    });
}

// Brings over the business documents of the related fair. It needs a related fair and at least one
// product class in the selected one.
void TOrderBaseInfoSet::importBillsClick()
{
    m_press.run([this] {
        const QString related = trimmedText(*CDS_main, "GLLB");
        if (related.isEmpty()) {
            errorBox(QStringLiteral("请选择关联订货名称!!!"));
            return;
        }
        if (!CDS_DL->isActive() || CDS_DL->isEmpty()) {
            errorBox(QStringLiteral("请选择此次订货会的商品!!!"));
            return;
        }
        const QString fair = code();
        ShowWaitMessage(QStringLiteral("请稍等"));
        const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
        if (CallCheckOperationState(fair, QStringLiteral("Executed"), QStringLiteral("OrderClass"))) {
            errorBox(QStringLiteral("此订货会业务数据已经导入过，不能再导入了"));
            return;
        }
        // Source first, target second: the reverse of the order in importBaseClick. Swapping them
        // would import in the wrong direction.
        if (!CallUpDateTableSTR(
                QStringLiteral("EXEC st_InsertOrdersGood %1, %2").arg(quotedSql(related), quotedSql(fair)),
                QStringLiteral("0")))
            throw kv::Exception(QStringLiteral("基础数据导入失败!!!"));
        // Recording Executed is what makes the check above refuse a second import. It comes after
        // the procedure, so a failed import can be tried again.
        setFairFlag("Executed", "Executer", "ExecuteTime", QStringLiteral("代码重复，记录更新失败！"));
        refreshControls();
        kv::messageDlg(QStringLiteral("业务数据导入完成"), kv::MessageKind::Information);
    });
}

// Asks for exactly "1": a blank flag, or no fair at all, counts as not checked.
bool TOrderBaseInfoSet::fairChecked() const { return trimmedText(*CDS_main, "Checked") == QLatin1String("1"); }

// Tells whether the fair has order lines that match a condition. The condition is raw SQL, so
// callers must quote its values; it can use the aliases a for the order lines and b for the
// product table.
bool TOrderBaseInfoSet::ordered(const QString& condition)
{
    kv::DataSet found;
    // The condition is joined on after arg has run, so a percent sign inside it is not read as a
    // marker.
    OpenServerQuery(QStringLiteral("select count(*) as N from VW_OrderGoodsList a left outer join SpList b on "
                                   "a.ProductID=b.ProductID where a.OrderGMBillType=%1 and ")
                            .arg(quotedSql(code()))
                        + condition,
                    QString(), found);
    return found.fieldByName(u"N").asInteger() > 0;
}

void TOrderBaseInfoSet::addClassesClick()
{
    if (!fairChecked()) {
        errorBox(QStringLiteral("请确定是否审核了当前订单类型..."));
        return;
    }
    auto* picker = new TDlSel;
    picker->FairCode = code();
    // Rereading the classes is enough, as the products and colours follow from there.
    if (picker->showModal() == kv::mrOk)
        loadClasses();
}

void TOrderBaseInfoSet::removeClassClick()
{
    if (!hasRows(CDS_DL))
        return;
    const QString fair = quotedSql(code());
    const QString cls = quotedSql(trimmedText(*CDS_DL, "DLDM"));
    // The class of an ordered product is taken from the product table, not from the fair's own
    // list of products.
    if (ordered(QStringLiteral("b.SpProperty1=%1").arg(cls))) {
        errorBox(QStringLiteral("当前大类已参与本次订货，不能删除！！！"));
        return;
    }
    if (!removalConfirmed(QStringLiteral("您确定要删除当前商品大类么？")))
        return;
    // The order of the three deletes matters. The colours are found through the fair's products of
    // this class, so they must go before those products do; the class row goes last.
    if (!sent(QStringLiteral("delete from OrderClassGLGG1 where LBDM=%1 and ProductID in (select ProductID from "
                             "OrderClassGLSP where LBDM=%1 and DLDM=%2); delete from OrderClassGLSP where LBDM=%1 and "
                             "DLDM=%2; delete from OrderClassGLDL where LBDM=%1 and DLDM=%2")
                  .arg(fair, cls))) {
        errorBox(QStringLiteral("保存发生异常..."));
        return;
    }
    CDS_GG1->close();
    CDS_SP->close();
    CDS_DL->deleteRecord();
    // The server has already deleted the row, so the local delete is marked as accepted. Left
    // pending, it would be sent again with the next save of this set.
    CDS_DL->acceptChanges();
    if (CDS_DL->isEmpty())
        loadProducts();
}

void TOrderBaseInfoSet::addColoursClick()
{
    if (!hasRows(CDS_SP)) {
        errorBox(QStringLiteral("请选择订货商品..."));
        return;
    }
    auto* picker = new TFairColourSel;
    picker->FairCode = code();
    // The picker works on one product of one fair; both codes must be set before it is shown.
    picker->ProductCode = trimmedText(*CDS_SP, "ProductID");
    if (picker->showModal() == kv::mrOk)
        loadColours();
}

void TOrderBaseInfoSet::removeColourClick()
{
    if (!hasRows(CDS_GG1) || !removalConfirmed(QStringLiteral("您确定要删除当前商品颜色么？")))
        return;
    // The row is removed locally and the set is saved at once. If that fails, cancelChanges puts
    // the colour back in the list.
    CDS_GG1->deleteRecord();
    if (!saved(*CDS_GG1)) {
        CDS_GG1->cancelChanges();
        errorBox(QStringLiteral("保存发生异常..."));
    }
}

void TOrderBaseInfoSet::addProductsClick()
{
    if (!hasRows(CDS_DL)) {
        errorBox(QStringLiteral("请增加商品大类..."));
        return;
    }
    const QString fair = quotedSql(code());
    TProductDSel picker;
    picker.GroupBox5->show();
    // Only the fair's classes are offered.
    OpenServerQuery(
        QStringLiteral("SELECT * FROM dbo.SpProperty1 WHERE  EXISTS(SELECT 1 FROM dbo.OrderClassGLDL WHERE "
                       "dbo.OrderClassGLDL.DLDM=dbo.SpProperty1.GGDM AND dbo.OrderClassGLDL.LBDM=%1 )  ORDER "
                       "BY GGDM ")
            .arg(fair),
        QString(), *picker.SpProperty1);
    picker.FairCode = code();
    picker.SelectMode = QStringLiteral("OrderClassProductSel");
    // Leaves out products the fair already has, under whichever class. The text begins with AND
    // because it extends the picker's own condition.
    picker.ExtraCondition = QStringLiteral(" AND NOT EXISTS(SELECT 1 FROM dbo.OrderClassGLSP  WHERE "
                                           "dbo.OrderClassGLSP.LBDM=%1  AND "
                                           "dbo.OrderClassGLSP.ProductID=dbo.SPList.ProductID ) ")
                                .arg(fair);
    if (picker.showModal() == kv::mrOk)
        loadProducts();
}

// Removes a product with its colours, unless orders of this fair contain it.
void TOrderBaseInfoSet::removeProductClick()
{
    if (!hasRows(CDS_SP))
        return;
    const QString product = quotedSql(trimmedText(*CDS_SP, "ProductID"));
    if (ordered(QStringLiteral("a.ProductID=%1").arg(product))) {
        errorBox(QStringLiteral("当前商品已参与本次订货，不能删除！！！"));
        return;
    }
    if (!removalConfirmed(QStringLiteral("您确定要删除当前商品么？")))
        return;
    // Colours go before the product, in one call. Unlike removeClassClick, a failure is thrown, so
    // the local lists below stay as they were.
    if (!sent(QStringLiteral("delete from OrderClassGLGG1 where LBDM=%1 and ProductID=%2; delete from OrderClassGLSP "
                             "where LBDM=%1 and ProductID=%2")
                  .arg(quotedSql(code()), product)))
        throw kv::Exception(QStringLiteral("数据删除失败!!!"));
    CDS_GG1->close();
    CDS_SP->deleteRecord();
    CDS_SP->acceptChanges();
    if (CDS_SP->isEmpty())
        CDS_GG1->close();
}

void TOrderBaseInfoSet::addParticipantsClick()
{
    if (!fairChecked()) {
        errorBox(QStringLiteral("请确定是否审核了当前订单类型..."));
        return;
    }
    const QString fair = code();
    TCustomerSel1 picker;
    picker.SelectMode = QStringLiteral("OrderCustomerSel");
    picker.QueryFairCode = fair;
    picker.FairCode = fair;
    picker.RzGroupBox2->setVisible(true);
    // Compares CustID, the participant's own key, and not the CustomerID shown in the grid, which
    // can be the DLSD value instead.
    picker.ExtraCondition = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM OrderClassGLJXS  WHERE "
                                           "orderClassGLJXS.CustID=dbo.CustomerList.CustomerID  and "
                                           "orderClassGLJXS.LBDM=%1)")
                                .arg(quotedSql(fair));
    if (picker.showModal() == kv::mrOk)
        loadParticipants();
}

// A dealer goes with the shops that order under it; the indexes and product groups of every removed
// participant go with them.
void TOrderBaseInfoSet::removeParticipantClick()
{
    if (!hasRows(CDS_JXS))
        return;
    const QString fair = quotedSql(code());
    const QString participant = quotedSql(trimmedText(*CDS_JXS, "CustID"));
    // A subquery that names all participants to remove. For CustID "D1" with SXDM "7" it picks the
    // rows whose DLSD is "D1"; otherwise it picks the rows whose CustomerID is the participant.
    // The count and the deletes below share it, so what is checked is what is removed.
    const QString removed =
        trimmedText(*CDS_JXS, "SXDM") == QLatin1String("7")
            ? QStringLiteral("select CustID from OrderClassGLJXS where LBDM=%1 and DLSD=%2").arg(fair, participant)
            : QStringLiteral("select CustID from OrderClassGLJXS where LBDM=%1 and CustomerID=%2")
                  .arg(fair, participant);
    // The orders of the participant and of the shops removed with it; the server refuses the delete of an
    // ordering participant as well.
    kv::DataSet orders;
    OpenServerQuery(QStringLiteral("select count(*) as N from OrdersGoodList where OrderGMBillType=%1 and "
                                   "(CustomerID=%2 or CustomerID in (%3))")
                        .arg(fair, participant, removed),
                    QString(), orders);
    if (orders.fieldByName(u"N").asInteger() > 0) {
        errorBox(QStringLiteral("当前经销商已存在订货单，不能删除！！！"));
        return;
    }
    if (!removalConfirmed(QStringLiteral("请确定要删除当前选择的经销商么？")))
        return;
    // The participant rows go last, because the subquery reads that same table: deleted first, it
    // would find nobody whose indexes and groups should go. The single arg call also fills each
    // repeated marker without searching the inserted subquery again.
    if (!sent(QStringLiteral("delete from OrderClassSpdlZb where LBDM=%1 and (CustomerID=%2 or CustomerID in (%3)); "
                             "delete from OrderGoodsMixProduct where LBDM=%1 and (CustomerID=%2 or CustomerID in "
                             "(%3)); delete from OrderClassGLJXS where LBDM=%1 and CustID in (%3)")
                  .arg(fair, participant, removed)))
        return;
    // Several rows may have gone, so the list is read again instead of deleting the current row
    // locally.
    loadParticipants();
}

void TOrderBaseInfoSet::generateCodesClick()
{
    if (!hasRows(CDS_JXS))
        return;
    // Works on the whole fair. The selected participant only shows that there is at least one.
    if (sent(QStringLiteral(" EXEC ST_JOrderGoodJXSOperatorSet %1").arg(quotedSql(code()))))
        kv::messageDlg(QStringLiteral("经销商操作用户名以及验证码生成完成..."), kv::MessageKind::Information);
    else
        errorBox(QStringLiteral("经销商操作用户名以及验证码生成发生异常，请重新生成!!!"));
}

// Opens the index dialog for the selected participant. It needs both a participant and a class,
// since an index belongs to the two together.
void TOrderBaseInfoSet::indexesClick()
{
    if (!hasRows(CDS_JXS)) {
        errorBox(QStringLiteral("请添加经销商..."));
        return;
    }
    if (!hasRows(CDS_DL)) {
        errorBox(QStringLiteral("请添加商品大类..."));
        return;
    }
    const QString participant = trimmedText(*CDS_JXS, "CustID");
    TOrderIndexSet dialog;
    dialog.FairCode = code();
    dialog.edtFair->setText(trimmedText(*CDS_main, "LBMC"));
    dialog.edtCustomer->setText(participant);
    // The cached table created by loadLookups. If it is missing or was not loaded, the dialog
    // opens without the customer's name.
    kv::DataSet* customers = findChild<kv::DataSet*>(QStringLiteral("CustomerList"));
    if (customers != nullptr && customers->isActive())
        dialog.edtCustomerName->setText(
            customers->lookup(QStringLiteral("CustomerID"), {participant}, QStringLiteral("CustomerName")).toString());
    if (dialog.showModal() == kv::mrOk)
        loadParticipantSets();
}

void TOrderBaseInfoSet::removeIndexClick()
{
    if (!hasRows(CDS_ZB) || !removalConfirmed(QStringLiteral("请确定要删除当前商品大类的指标数...")))
        return;
    // Deleted locally and saved at once; a failed save restores the row.
    CDS_ZB->deleteRecord();
    if (!saved(*CDS_ZB)) {
        CDS_ZB->cancelChanges();
        errorBox(QStringLiteral("保存发生异常..."));
    }
}

// A mix already assigned to the participant is not assigned again.
void TOrderBaseInfoSet::addGroupsClick()
{
    if (code().isEmpty() || !hasRows(CDS_JXS))
        return;
    TOrdMixProSel picker;
    picker.FairCode = currentCode();
    if (picker.showModal() != kv::mrOk)
        return;
    const QString participant = trimmedText(*CDS_JXS, "CustID");
    kv::DataSet* mixes = picker.Temp;
    // Walks through all mixes in the picker and takes those ticked with "1".
    for (mixes->first(); !mixes->eof(); mixes->next()) {
        if (mixes->fieldByName(u"sel").asString() != u"1")
            continue;
        const QString mix = mixes->fieldByName(u"MixProductID").asString().trimmed();
        // The search also finds rows appended earlier in this loop, so a mix listed twice in the
        // picker is still added once.
        if (CDS_Mix->locate(QStringLiteral("MixProductID"), mix, kv::LocateOption::CaseInsensitive))
            continue;
        CDS_Mix->append();
        CDS_Mix->fieldByName(u"LBDM").setString(code());
        CDS_Mix->fieldByName(u"MixProductID").setString(mix);
        CDS_Mix->fieldByName(u"CustomerID").setString(participant);
        CDS_Mix->post();
    }
    // All new rows go in one save. If it fails, cancelChanges drops the whole selection and not
    // just the row that was refused.
    if (!saved(*CDS_Mix)) {
        CDS_Mix->cancelChanges();
        throw kv::Exception(QStringLiteral("记录更新失败!!!"));
    }
    // The loop has moved the cursor of CDS_Mix, so the product list is read for the group it now
    // stands on.
    loadGroupProducts();
}

// Opens the mix window without waiting for it. The code handed over is that of the current fair,
// not of the selected one, and is set before the window is shown.
void TOrderBaseInfoSet::mixesClick()
{
    auto* window = new TOrdProductMixSet;
    window->FairCode = currentCode();
    window->show();
}

void TOrderBaseInfoSet::removeGroupClick()
{
    if (!hasRows(CDS_Mix))
        return;
    CDS_Mix->deleteRecord();
    if (!saved(*CDS_Mix)) {
        CDS_Mix->cancelChanges();
        // The cursor may have moved with the delete and its undo, so the group's products are read
        // again before the error is thrown.
        loadGroupProducts();
        throw kv::Exception(QStringLiteral("记录更新失败!!!"));
    }
    loadGroupProducts();
}

void TOrderBaseInfoSet::sizeNumbersClick()
{
    TOrderSPDLSizeNumbSet dialog;
    // Passes on the cached class names when they are loaded; otherwise the dialog opens without
    // them.
    if (auto* classes = findChild<kv::DataSet*>(QStringLiteral("SpProperty1")); classes && classes->isActive())
        dialog.ClassNames->loadFrom(*classes);
    dialog.edtFair->setText(trimmedText(*CDS_main, "LBMC"));
    // The dialog gets its own copy of the class rows, so its edits do not touch CDS_DL.
    // loadDetails brings them in after OK.
    OpenServerQuery(QStringLiteral("select * from OrderClassGLDL where LBDM=%1 order by DLDM").arg(quotedSql(code())),
                    QString(), *dialog.CDS_Main);
    if (dialog.showModal() == kv::mrOk)
        loadDetails();
}

// Edits the short codes, style directions and waves of the products in the selected class.
void TOrderBaseInfoSet::shortCodesClick()
{
    TOrderSpSingleCodeSet dialog;
    // Both choice lists are read from the server for the dialog and not taken from this window's
    // sets, so entries added since the last reload are offered.
    try {
        OpenServerQuery(QStringLiteral("select * from OrderKuanXiang"), QString(), *dialog.KuanXiang);
    } catch (const std::exception&) {
        throw kv::Exception(QStringLiteral("款向信息加载失败..."));
    }
    try {
        OpenServerQuery(QStringLiteral("select * from OrderPoDuan"), QString(), *dialog.PoDuan);
    } catch (const std::exception&) {
        throw kv::Exception(QStringLiteral("波段信息加载失败..."));
    }
    const QString cls = trimmedText(*CDS_DL, "DLDM");
    dialog.edtClassCode->setText(cls);
    if (auto* classes = findChild<kv::DataSet*>(QStringLiteral("SpProperty1")); classes && classes->isActive())
        dialog.edtClassName->setText(
            classes->lookup(QStringLiteral("GGDM"), {cls}, QStringLiteral("GGMC")).toString().trimmed());
    dialog.edtFair->setText(trimmedText(*CDS_main, "LBMC"));
    // Limited to the selected class, which is why loadProducts is enough after OK.
    OpenServerQuery(QStringLiteral("select * from OrderClassGLSP where LBDM=%1 and DLDM=%2 order by ProductID")
                        .arg(quotedSql(code()), quotedSql(cls)),
                    QString(), *dialog.CDS_Main);
    if (dialog.showModal() == kv::mrOk)
        loadProducts();
}

// Opens the index ranges of the whole fair: the dialog receives the fair but no participant. At
// least one participant must exist.
void TOrderBaseInfoSet::indexRangesClick()
{
    if (!hasRows(CDS_JXS)) {
        errorBox(QStringLiteral("请添加经销商..."));
        return;
    }
    TOrdCustIndexScopey dialog;
    dialog.FairCode = code();
    dialog.edtFair->setText(trimmedText(*CDS_main, "LBMC"));
    if (dialog.showModal() == kv::mrOk)
        loadDetails();
}

// Each click opens a new window, which frees itself when closed.
void TOrderBaseInfoSet::styleDirectionsClick() { (new TKuanXiang)->show(); }

void TOrderBaseInfoSet::wavesClick() { (new TPoDuan)->show(); }

KV_REGISTER_CLASS(TOrderBaseInfoSet)

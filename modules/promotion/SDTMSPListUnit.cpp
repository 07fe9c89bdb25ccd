/*
 * Runs a form with two pages over one set of screens: price adjustment schemes with the shops they
 * cover, and the bills that put product prices or discounts under a scheme. Moving through
 * ADO_Scheme or ADO_Main fires a scroll handler that reloads the dependent rows, the shops into
 * ADO_Storage or the lines into cds_delta. Edits collect in these data sets until the page's save
 * button sends them, header first, while check, execute, stop and delete go to the server as
 * direct SQL. SetRules turns the current data set states into enabled or locked controls, so
 * handlers that change a state end with it. PriceAdjustType, taken from a bill's scheme, decides
 * whether the user types the price or the discount and which of the two is calculated.
 */
#include "SDTMSPListUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "ProductTermUnit.h"
#include "PromotionMessages_p.h"
#include "SchemeSteps.h"
#include "SearchBill.h"
#include "SelFA.h"

namespace {

// Shared by the cancel buttons of both pages, so the two ask the same question.
const QString CancelQuestion = QStringLiteral("当前更改将被取消，请确认是否继续？");

void promptErrorBox(const QString& text)
{
    kv::messageBox(text, QStringLiteral("提示"), kv::MessageButtons::Ok, kv::MessageKind::Error);
}

// Any answer other than Yes counts as a refusal, including closing the dialog without choosing.
bool askYesNo(const QString& text, kv::MessageKind kind = kv::MessageKind::Confirmation)
{
    return kv::messageDlg(text, kind, kv::MessageButtons::YesNo) == kv::mrYes;
}

// A warning question with No preselected.
bool warnYesNo(const QString& text)
{
    return kv::messageBox(text, QStringLiteral("提示"), kv::MessageButtons::YesNo, kv::MessageKind::Warning, kv::mrNo)
           == kv::mrYes;
}

// The client's date, used to prefill new schemes and bills. State changes sent to the server take
// serverDay instead, so a wrong client clock does not reach the check, execute or stop dates
// stored there.
QString today() { return QDate::currentDate().toString(Qt::ISODate); }

QString serverDay() { return GetServerDate().toString(Qt::ISODate); }

double number(const QString& text) { return text.trimmed().toDouble(); }

QString money(double value) { return QString::number(value, 'f', 2); }

// The toolbar rows the two record sets share; the bill adds its flags.
kv::ToolbarTable toolbarOf(bool bill)
{
    using kv::isSet;
    using kv::notSet;
    using kv::ToolbarState;
    const auto caption = [](const char* text) { return QStringList{QString::fromUtf8(text)}; };
    // Rows name the buttons by caption, and the captions are the ones handed to addTool in the
    // page builders. Changing a caption there means changing it here too, or the row no longer
    // refers to that button. Save and cancel belong to editing, while new, refresh and close
    // belong to browsing.
    kv::ToolbarTable table = {
        {{QStringLiteral("保存F2"), QStringLiteral("取消")}, ToolbarState::Editing},
        {{QStringLiteral("新增"), QStringLiteral("刷新"), QStringLiteral("关闭")}, ToolbarState::Browsing},
    };
    // Schemes carry no state flags, so edit and delete depend on there being a current record and
    // nothing else.
    if (!bill) {
        table << kv::ToolbarRow{{QStringLiteral("修改"), QStringLiteral("删除")}, ToolbarState::Document};
        return table;
    }
    // The flags lead a bill one way: unchecked, then checked, then either executed or stopped.
    // With Checked=1, Executed=0 and Stoped=0 both the execute and stop rows match; once one of
    // them has been done, neither matches. Edit does not test Stoped because a stopped bill has
    // been checked first, and the Checked test already rules it out.
    table << kv::ToolbarRow{caption("修改"), ToolbarState::Document, {notSet("Checked")}}
          << kv::ToolbarRow{caption("删除"), ToolbarState::Document, {notSet("Checked"), notSet("Stoped")}}
          << kv::ToolbarRow{caption("审核"), ToolbarState::Document, {notSet("Checked"), notSet("Stoped")}}
          << kv::ToolbarRow{caption("执行"),
                            ToolbarState::Document,
                            {isSet("Checked"), notSet("Executed"), notSet("Stoped")}}
          // Only a checked bill can be stopped.
          << kv::ToolbarRow{caption("终止"),
                            ToolbarState::Document,
                            {isSet("Checked"), notSet("Stoped"), notSet("Executed")}};
    return table;
}

// Describes the bill document: its tables, number prefix and rights. The constructor takes the
// form's name and caption from it, and doShow hands it over to apply the rights.
kv::DocumentKind priceBillKind()
{
    kv::DocumentKind k;
    k.formName = QStringLiteral("SDTMSPList");
    k.caption = QStringLiteral("专场商品调价单");
    k.headerTable = QStringLiteral("SDTMSPList");
    k.linesTable = QStringLiteral("SDTMSPListMX");
    k.numberPrefix = QStringLiteral("SS");
    k.rightsPrefix = QStringLiteral("009-004-");
    // The keys are the button names passed to addTool. Matching buttons on the two pages share one
    // right, for example btnSave and ToolButton1 both use 001, so a user's right to save covers
    // schemes and bills together. Renaming a button in a page builder has to be repeated here.
    k.addRights({{"btnSave", "001"},
                 {"ToolButton1", "001"},
                 {"btnNew", "002"},
                 {"ToolButton2", "002"},
                 {"btnEdit", "003"},
                 {"ToolButton3", "003"},
                 {"BtnCancel", "004"},
                 {"ToolButton4", "004"},
                 {"btnDelete", "005"},
                 {"ToolButton5", "005"},
                 {"btnCheck", "006"},
                 {"btnExecuted", "007"},
                 {"btnStop", "008"},
                 {"btnLocate", "009"},
                 {"ToolButton6", "009"},
                 {"BtnPrint", "010"},
                 {"ToolButton7", "010"},
                 {"ToolButton10", "011"}});
    return k;
}

// The name has to stay plain Latin-1 because it is the key used in the rights list, while the
// caption is UTF-8 and is the key used in the toolbar tables.
QToolButton* addTool(kv::ToolBar* bar, const char* name, const char* caption)
{
    return bar->addButton(QString::fromLatin1(name), QString::fromUtf8(caption));
}

} // namespace

// The order matters. The data sets and AdjustTypes must exist before the page builders bind
// controls to them, and the scroll handlers are attached after both pages are built because they
// reach controls such as ToolButton10. No query for schemes or bills runs here; that waits for
// doShow.
TSDTMSPList::TSDTMSPList() : m_kind(priceBillKind())
{
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    if (kv::MainWindow* main = kv::mainWindow())
        UserName = main->UserName;
    ADO_Scheme = new kv::DataSet(QStringLiteral("ADO_Scheme"), this);
    ADO_Storage = new kv::DataSet(QStringLiteral("ADO_Storage"), this);
    ADO_Main = new kv::DataSet(QStringLiteral("ADO_Main"), this);
    cds_delta = new kv::DataSet(QStringLiteral("cds_delta"), this);
    Splist = new kv::DataSet(QStringLiteral("Splist"), this);
    AdjustTypes = new kv::DataSet(QStringLiteral("AdjustTypes"), this);
    // A small in-memory table that feeds the type combo. Its codes are what TJLX stores: "0" means
    // the unit price is entered and "1" means the discount is entered. ApplyTypeLocks,
    // RecalcPriceOrDiscount and the search in RzBitBtn3Click compare against the same codes.
    AdjustTypes->addDataField(QStringLiteral("Code"), kv::FieldType::String, 1);
    AdjustTypes->addDataField(QStringLiteral("Name"), kv::FieldType::String, 20);
    AdjustTypes->createDataSet();
    for (const auto& [code, name] : {std::pair{"0", "单价调价"}, std::pair{"1", "折扣调价"}}) {
        AdjustTypes->append();
        AdjustTypes->fieldByName(u"Code").setString(QString::fromLatin1(code));
        AdjustTypes->fieldByName(u"Name").setString(QString::fromUtf8(name));
        AdjustTypes->post();
    }
    // The cached product list has two uses here: it supplies names for the lookup field below, and
    // RzBitBtn4Click checks entered codes against it.
    LoadCacheTable(*Splist, QStringLiteral("SpList"), QStringLiteral("SpList内存表加载"));
    // The name is looked up in Splist by ProductID rather than read with the line, so a line whose
    // product is not in the cached list has no name to show.
    cds_delta->addLookupField(QStringLiteral("productname"), kv::FieldType::String, 60, Splist,
                              QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    // Both tables are fixed for the life of the form. SetRules applies them again on each run
    // against the current record.
    m_schemeToolbar = toolbarOf(false);
    m_billToolbar = toolbarOf(true);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 1);
    RadioType = new QGroupBox(QStringLiteral("选择栏    "), this);
    RadioType->setObjectName(QStringLiteral("RadioType"));
    auto* radios = new QVBoxLayout(RadioType);
    rbSchemePage = new QRadioButton(QStringLiteral("专场调价方案设置界面"), RadioType);
    rbSchemePage->setObjectName(QStringLiteral("rbSchemePage"));
    rbBillPage = new QRadioButton(QStringLiteral("专场调价方案明细录入界面"), RadioType);
    rbBillPage->setObjectName(QStringLiteral("rbBillPage"));
    // Set before the toggled signal is connected further down, so RadioTypeClick does not run
    // while cxPageControl1 is still missing.
    rbSchemePage->setChecked(true);
    radios->addWidget(rbSchemePage);
    radios->addWidget(rbBillPage);
    left->addWidget(RadioType);
    cxtv1 = new QTreeWidget(this);
    cxtv1->setObjectName(QStringLiteral("cxtv1"));
    cxtv1->setHeaderLabel(QStringLiteral("专场调价方案列表"));
    left->addWidget(cxtv1, 1);

    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxPageControl1->addTab(buildSchemePage(), QStringLiteral("专场调价方案设置"));
    cxPageControl1->addTab(buildBillPage(), QStringLiteral("专场调价方案明细录入"));
    layout->addWidget(cxPageControl1, 4);

    // From here on, moving the cursor of either header set reloads its detail rows. Code that
    // calls locate on them gets the matching shops or lines without asking for them.
    ADO_Scheme->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { ADO_SchemeAfterScroll(); }); });
    ADO_Main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { ADO_MainAfterScroll(); }); });
    // One connection is enough. The two radio buttons share a parent and exclude each other, so
    // choosing either one toggles rbSchemePage.
    kv::connect(rbSchemePage, &QRadioButton::toggled, this, &TSDTMSPList::RadioTypeClick);
    kv::connect(cxtv1, &QTreeWidget::itemClicked, this, &TSDTMSPList::cxtv1Click);
    // Brings the tabs in line with the preselected radio button, which hides the bill page at the
    // start.
    RadioTypeClick();
}

QWidget* TSDTMSPList::buildSchemePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("SchemePage"));
    auto* layout = new QVBoxLayout(page);
    ToolBar1 = new kv::ToolBar(page);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    btnSave = addTool(ToolBar1, "btnSave", "保存F2");
    btnNew = addTool(ToolBar1, "btnNew", "新增");
    btnEdit = addTool(ToolBar1, "btnEdit", "修改");
    BtnCancel = addTool(ToolBar1, "BtnCancel", "取消");
    btnDelete = addTool(ToolBar1, "btnDelete", "删除");
    ToolButton10 = addTool(ToolBar1, "ToolButton10", "完成");
    btnLocate = addTool(ToolBar1, "btnLocate", "查找");
    BtnPrint = addTool(ToolBar1, "BtnPrint", "打印");
    btnrefresh = addTool(ToolBar1, "btnrefresh", "刷新");
    btnClose = addTool(ToolBar1, "btnClose", "关闭");
    BtnPrint->setVisible(false);
    layout->addWidget(ToolBar1);

    auto* fields = new QGroupBox(QStringLiteral("方案信息"), page);
    auto* form = new QFormLayout(fields);
    // Builds a bound field that shows a value the program fills in. SetRules enables these fields
    // during an edit but does not lift their read-only state, so code, author and creation date
    // cannot be typed over.
    const auto readOnly = [this, page, form](const char* name, const char* caption, const char* field) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), page);
        edit->bind(ADO_Scheme, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        form->addRow(QString::fromUtf8(caption), edit);
        return edit;
    };
    // The date text cannot be typed; it changes through the button, which calls PickDateInto for
    // the bound field. The lambda keeps the bare pointer in field after this builder has returned,
    // which works because the callers pass string literals. A pointer to a temporary buffer would
    // dangle.
    const auto dateEdit = [this, page, form](const char* name, const char* caption, const char* field) {
        auto* edit = new kv::DBButtonEdit(QString::fromLatin1(name), page);
        edit->bind(ADO_Scheme, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        form->addRow(QString::fromUtf8(caption), edit);
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [this, field] { PickDateInto(*ADO_Scheme, field); });
        return edit;
    };
    edtSchemeID = readOnly("edtSchemeID", "方案代码", "SchemeID");
    edtSchemeName = new kv::DBEdit(QStringLiteral("edtSchemeName"), page);
    edtSchemeName->bind(ADO_Scheme, QStringLiteral("SchemeName"));
    form->addRow(QStringLiteral("方案名称"), edtSchemeName);
    edtBeginDatetime = dateEdit("edtBeginDatetime", "开始日期", "BeginDatetime");
    edtEndDatetime = dateEdit("edtEndDatetime", "结束日期", "EndDatetime");
    cbTJLX = new kv::DBLookupCombo(QStringLiteral("cbTJLX"), page);
    // The combo writes the Code into TJLX and shows the Name, so the saved value stays "0" or "1"
    // whatever the wording on screen.
    cbTJLX->setListSource(AdjustTypes, QStringLiteral("Code"), QStringLiteral("Name"));
    cbTJLX->bind(ADO_Scheme, QStringLiteral("TJLX"));
    form->addRow(QStringLiteral("调价类型"), cbTJLX);
    edtSchemeZDR = readOnly("edtSchemeZDR", "制单人", "ZDR");
    edtSchemeZDRQ = readOnly("edtSchemeZDRQ", "制单日期", "ZDRQ");
    layout->addWidget(fields);

    auto* shops = new QGroupBox(QStringLiteral("商店范围"), page);
    auto* shopLayout = new QVBoxLayout(shops);
    grdStorage = new kv::DataGrid(QStringLiteral("grdStorage"), shops);
    grdStorage->setReadOnly(true);
    grdStorage->setRowSelect(true);
    grdStorage->addColumn(QStringLiteral("StorageID"), QStringLiteral("商店代码"), 100);
    grdStorage->addColumn(QStringLiteral("StorageName"), QStringLiteral("商店名称"), 200);
    grdStorage->setDataSet(ADO_Storage);
    auto* removeShop = new QAction(QStringLiteral("删除此店"), grdStorage);
    removeShop->setObjectName(QStringLiteral("N1"));
    // Attached to the grid itself, the action appears in its context menu through
    // ActionsContextMenu, and SetRules finds it through grdStorage->actions() to switch it with
    // the edit state.
    grdStorage->addAction(removeShop);
    grdStorage->setContextMenuPolicy(Qt::ActionsContextMenu);
    shopLayout->addWidget(grdStorage, 1);
    auto* shopButtons = new QHBoxLayout;
    RzBitBtn1 = new QPushButton(QStringLiteral("增加商店"), shops);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("清除所有商店"), shops);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    shopButtons->addWidget(RzBitBtn1);
    shopButtons->addWidget(RzBitBtn2);
    shopButtons->addStretch(1);
    shopLayout->addLayout(shopButtons);
    layout->addWidget(shops, 1);

    dxDockPanel1 = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("查找"), page);
    auto* find = new QFormLayout(dxDockPanel1->content());
    edtFindName = new QLineEdit(dxDockPanel1->content());
    edtFindName->setObjectName(QStringLiteral("edtFindName"));
    edtFindCode = new QLineEdit(dxDockPanel1->content());
    edtFindCode->setObjectName(QStringLiteral("edtFindCode"));
    cbFindType = new QComboBox(dxDockPanel1->content());
    cbFindType->setObjectName(QStringLiteral("cbFindType"));
    // The order of the entries is part of the search: RzBitBtn3Click reads the index, where 0 adds
    // no condition, 1 asks for TJLX '0' and 2 asks for TJLX '1'.
    cbFindType->addItems({QStringLiteral("<无条件>"), QStringLiteral("单价调价"), QStringLiteral("折扣调价")});
    RzBitBtn3 = new QPushButton(QStringLiteral("查询"), dxDockPanel1->content());
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    find->addRow(QStringLiteral("方案名称："), edtFindName);
    find->addRow(QStringLiteral("方案代码："), edtFindCode);
    find->addRow(QStringLiteral("调价类型："), cbFindType);
    find->addRow(RzBitBtn3);
    layout->addWidget(dxDockPanel1);
    // The search panel starts closed; btnLocateClick opens and closes it.
    dxDockPanel1->hidePanel();

    kv::connect(btnSave, &QToolButton::clicked, this, &TSDTMSPList::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TSDTMSPList::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TSDTMSPList::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TSDTMSPList::BtnCancelClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TSDTMSPList::btnDeleteClick);
    kv::connect(ToolButton10, &QToolButton::clicked, this, &TSDTMSPList::ToolButton10Click);
    kv::connect(btnLocate, &QToolButton::clicked, this, &TSDTMSPList::btnLocateClick);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TSDTMSPList::RzBitBtn3Click);
    kv::connect(btnrefresh, &QToolButton::clicked, this, &TSDTMSPList::btnrefreshClick);
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TSDTMSPList::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TSDTMSPList::RzBitBtn2Click);
    kv::connect(removeShop, &QAction::triggered, this, &TSDTMSPList::N1Click);
    return page;
}

QWidget* TSDTMSPList::buildBillPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("BillPage"));
    auto* layout = new QVBoxLayout(page);
    ToolBar2 = new kv::ToolBar(page);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolButton1 = addTool(ToolBar2, "ToolButton1", "保存F2");
    ToolButton2 = addTool(ToolBar2, "ToolButton2", "新增");
    ToolButton3 = addTool(ToolBar2, "ToolButton3", "修改");
    ToolButton4 = addTool(ToolBar2, "ToolButton4", "取消");
    ToolButton5 = addTool(ToolBar2, "ToolButton5", "删除");
    btnCheck = addTool(ToolBar2, "btnCheck", "审核");
    btnExecuted = addTool(ToolBar2, "btnExecuted", "执行");
    btnStop = addTool(ToolBar2, "btnStop", "终止");
    ToolButton6 = addTool(ToolBar2, "ToolButton6", "查找");
    ToolButton7 = addTool(ToolBar2, "ToolButton7", "打印");
    ToolButton8 = addTool(ToolBar2, "ToolButton8", "刷新");
    ToolButton9 = addTool(ToolBar2, "ToolButton9", "关闭");
    ToolButton7->setVisible(false);
    layout->addWidget(ToolBar2);

    auto* header = new QGroupBox(QStringLiteral("单据信息"), page);
    auto* grid = new QGridLayout(header);
    // Each logical column takes two grid columns, one for the label and one for the field. With
    // col 2 the label lands in grid column 4 and the field in column 5.
    const auto place = [grid, header](int row, int col, const char* caption, QWidget* w) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), header), row, col * 2);
        grid->addWidget(w, row, col * 2 + 1);
    };
    const auto readOnly = [this, header](const char* name, const char* field) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), header);
        edit->bind(ADO_Main, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        return edit;
    };
    edtTMBH = readOnly("edtTMBH", "TMBH");
    place(0, 0, "单据编号", edtTMBH);
    Rz2 = new kv::DBButtonEdit(QStringLiteral("Rz2"), header);
    Rz2->bind(ADO_Main, QStringLiteral("DJRQ"));
    Rz2->setProperty("kvAlwaysReadOnly", true);
    Rz2->setReadOnly(true);
    place(0, 1, "单据日期", Rz2);
    RzDBButtonEdit1 = new kv::DBButtonEdit(QStringLiteral("RzDBButtonEdit1"), header);
    RzDBButtonEdit1->bind(ADO_Main, QStringLiteral("SchemeID"));
    RzDBButtonEdit1->setProperty("kvAlwaysReadOnly", true);
    RzDBButtonEdit1->setReadOnly(true);
    place(0, 2, "方案代码", RzDBButtonEdit1);
    place(1, 0, "制单人", readOnly("edtZDR", "ZDR"));
    place(1, 1, "制单日期", readOnly("edtZDRQ", "ZDRQ"));
    place(2, 0, "审核人", readOnly("edtChecker", "Checker"));
    place(2, 1, "审核日期", readOnly("edtCheckTime", "CheckTime"));
    place(3, 0, "终止人", readOnly("edtStoper", "Stoper"));
    place(3, 1, "终止日期", readOnly("edtStopTime", "StopTime"));
    // The counter runs 4, 5, 6 and the row is col - 3, so the three boxes fill rows 1 to 3 of grid
    // column 5, below the scheme code in row 0.
    int col = 4;
    for (const auto& [name, caption, field] :
         {std::tuple{"chkExecuted", "执行", "Executed"}, std::tuple{"chkStoped", "终止", "Stoped"},
          std::tuple{"chkChecked", "审核", "Checked"}}) {
        auto* box = new kv::DBCheckBox(QString::fromLatin1(name), QString::fromUtf8(caption), header);
        box->bind(ADO_Main, QString::fromLatin1(field));
        // Ties the ticked state to the strings stored in the flag fields. billFlag tests for the
        // same "1", and ToolButton2Click starts a new bill with "0".
        box->setValues(QStringLiteral("1"), QStringLiteral("0"));
        box->setProperty("kvAlwaysReadOnly", true);
        box->setReadOnly(true);
        grid->addWidget(box, col - 3, 5);
        ++col;
    }
    layout->addWidget(header);

    cxGrid2 = new kv::DataGrid(QStringLiteral("cxGrid2"), page);
    // These five columns are for display. Their values come through the entry row, which keeps
    // price and discount in step; typing into the grid would bypass RecalcPriceOrDiscount.
    for (const auto& [field, title, width] :
         {std::tuple{"ProductID", "商品编号", 100}, std::tuple{"productname", "商品名称", 160},
          std::tuple{"BZJ", "标准价", 70}, std::tuple{"DJ", "单价", 70}, std::tuple{"ZK", "折扣", 60}})
        cxGrid2->setColumnReadOnly(cxGrid2->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), width),
                                   true);
    // The two check box columns can be changed directly in the grid, as long as SetRules has made
    // the grid writable for an edited bill.
    cxGrid2->setColumnCheckBox(cxGrid2->addColumn(QStringLiteral("ZSZ"), QStringLiteral("折上折"), 60));
    cxGrid2->setColumnCheckBox(cxGrid2->addColumn(QStringLiteral("IFPointExChange"), QStringLiteral("积分抵扣"), 60));
    cxGrid2->setDataSet(cds_delta);
    for (const auto& [name, caption, how] :
         {std::tuple{"N2", "全选", 0}, std::tuple{"N3", "不选", 1}, std::tuple{"N4", "反选", 2}}) {
        auto* action = new QAction(QString::fromUtf8(caption), cxGrid2);
        action->setObjectName(QString::fromLatin1(name));
        cxGrid2->addAction(action);
        // The loop variable refers to an element of a list that is gone after the loop, and before
        // C++20 a structured binding cannot be captured by a lambda. The lambda therefore takes
        // this plain copy. The number is the mode that markAll understands.
        const int mark = how;
        kv::connect(action, &QAction::triggered, this, [this, mark] { markAll(mark); });
    }
    cxGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    layout->addWidget(cxGrid2, 1);

    auto* lineButtons = new QHBoxLayout;
    btnDeldelta = new QPushButton(QStringLiteral("删明细"), page);
    btnDeldelta->setObjectName(QStringLiteral("btnDeldelta"));
    btnDeldeltaAll = new QPushButton(QStringLiteral("删所有明细"), page);
    btnDeldeltaAll->setObjectName(QStringLiteral("btnDeldeltaAll"));
    lineButtons->addWidget(btnDeldelta);
    lineButtons->addWidget(btnDeldeltaAll);
    RzMenuButton1 = new QToolButton(page);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("单据导出"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* exports = new QMenu(RzMenuButton1);
    // The list requires its three entries to have the same type, so a further handler has to share
    // the signature of these member functions.
    for (const auto& [name, caption, handler] : {std::tuple{"MenuItem1", "标准格式", &TSDTMSPList::MenuItem1Click},
                                                 std::tuple{"Excel1", "Excel格式导出", &TSDTMSPList::Excel1Click},
                                                 std::tuple{"Excel2", "Excel数据导入", &TSDTMSPList::Excel2Click}}) {
        QAction* action = exports->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        kv::connect(action, &QAction::triggered, this, handler);
    }
    RzMenuButton1->setMenu(exports);
    lineButtons->addWidget(RzMenuButton1);
    lineButtons->addStretch(1);
    layout->addLayout(lineButtons);

    auto* entry = new QGroupBox(QStringLiteral("明细输入"), page);
    entry->setObjectName(QStringLiteral("EntryBox"));
    auto* entryRow = new QHBoxLayout(entry);
    const auto labelled = [entry, entryRow](const char* caption, QWidget* w) {
        entryRow->addWidget(new QLabel(QString::fromUtf8(caption), entry));
        entryRow->addWidget(w);
    };
    // Name and standard price are created read-only because they come from the product. Price and
    // discount start writable, and ApplyTypeLocks later locks one of them according to the scheme
    // type.
    const auto lineEdit = [entry](const char* name, bool readOnly) {
        auto* edit = new QLineEdit(entry);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(readOnly);
        return edit;
    };
    cxButtonEdit1 = new kv::ButtonEdit(entry);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    labelled("商品代码", cxButtonEdit1);
    cxTextEdit2 = lineEdit("cxTextEdit2", true);
    labelled("商品名称", cxTextEdit2);
    cxTextEdit5 = lineEdit("cxTextEdit5", true);
    labelled("标准价", cxTextEdit5);
    cxTextEdit3 = lineEdit("cxTextEdit3", false);
    labelled("单价", cxTextEdit3);
    cxTextEdit4 = lineEdit("cxTextEdit4", false);
    labelled("折扣", cxTextEdit4);
    chkZSZ = new QCheckBox(QStringLiteral("折上折"), entry);
    chkZSZ->setObjectName(QStringLiteral("chkZSZ"));
    RzPointExchange = new QCheckBox(QStringLiteral("积分抵扣"), entry);
    RzPointExchange->setObjectName(QStringLiteral("RzPointExchange"));
    RzBitBtn4 = new QPushButton(QStringLiteral("保存"), entry);
    RzBitBtn4->setObjectName(QStringLiteral("RzBitBtn4"));
    entryRow->addWidget(chkZSZ);
    entryRow->addWidget(RzPointExchange);
    entryRow->addWidget(RzBitBtn4);
    layout->addWidget(entry);
    // These are the stops of the Enter key chain in eventFilter. The two read-only boxes are left
    // out since the user has nothing to enter there.
    for (QWidget* w :
         {static_cast<QWidget*>(cxButtonEdit1), static_cast<QWidget*>(cxTextEdit3), static_cast<QWidget*>(cxTextEdit4),
          static_cast<QWidget*>(chkZSZ), static_cast<QWidget*>(RzPointExchange)})
        w->installEventFilter(this);

    kv::connect(ToolButton1, &QToolButton::clicked, this, &TSDTMSPList::ToolButton1Click);
    kv::connect(ToolButton2, &QToolButton::clicked, this, &TSDTMSPList::ToolButton2Click);
    kv::connect(ToolButton3, &QToolButton::clicked, this, &TSDTMSPList::ToolButton3Click);
    kv::connect(ToolButton4, &QToolButton::clicked, this, &TSDTMSPList::ToolButton4Click);
    kv::connect(ToolButton5, &QToolButton::clicked, this, &TSDTMSPList::ToolButton5Click);
    kv::connect(ToolButton6, &QToolButton::clicked, this, &TSDTMSPList::ToolButton6Click);
    kv::connect(ToolButton8, &QToolButton::clicked, this, &TSDTMSPList::ToolButton8Click);
    kv::connect(ToolButton9, &QToolButton::clicked, this, [this] { close(); });
    kv::connect(btnCheck, &QToolButton::clicked, this, &TSDTMSPList::btnCheckClick);
    kv::connect(btnExecuted, &QToolButton::clicked, this, &TSDTMSPList::btnExecutedClick);
    kv::connect(btnStop, &QToolButton::clicked, this, &TSDTMSPList::btnStopClick);
    kv::connect(RzDBButtonEdit1, &kv::ButtonEdit::buttonClicked, this, &TSDTMSPList::RzDBButtonEdit1ButtonClick);
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, &TSDTMSPList::Rz2ButtonClick);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, &TSDTMSPList::cxButtonEdit1ButtonClick);
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TSDTMSPList::RzBitBtn4Click);
    kv::connect(btnDeldelta, &QPushButton::clicked, this, &TSDTMSPList::btnDeldeltaClick);
    kv::connect(btnDeldeltaAll, &QPushButton::clicked, this, &TSDTMSPList::btnDeldeltaAllClick);
    return page;
}

// Runs one server action at a time. m_busy is shared by all buttons that use this, so while one
// action is waiting, perhaps in a message box that keeps processing events, pressing another such
// button has no effect. The body may return early from any point, because the cleanup hangs on a
// scope guard.
template <typename Body>
void TSDTMSPList::busyRun(QToolButton* button, Body body)
{
    // A second press while a call of the first runs does nothing.
    if (m_busy)
        return;
    m_busy = true;
    button->setEnabled(false);
    // Runs on a normal return, an early return or an exception alike. The button is enabled first
    // and SetRules comes after it, so the rules have the last word: after a successful check, for
    // instance, the check button goes grey again because Checked is now set. ToolButton10 has no
    // toolbar row to do this, so its handler calls updateFinish afterwards.
    const auto done = qScopeGuard([this, button] {
        m_busy = false;
        button->setEnabled(true);
        SetRules();
    });
    body();
}

// Applies the user's rights before the data is loaded, so SetRules at the end of loadAll works on
// buttons whose rights are already settled.
void TSDTMSPList::doShow()
{
    kv::ApplyDocumentRights(*this, m_kind);
    FormShow();
}

// The form is destroyed on closing, so reopening it builds a new one and loads fresh data.
void TSDTMSPList::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TSDTMSPList::FormShow() { loadAll(); }

// Reloads everything from the server and drops any narrowing left by a scheme search. Both header
// sets are opened first because loadShops and loadLines read their current record. updateFinish
// has to come before SetRules, which carries the state of the finish button forward but does not
// work it out.
void TSDTMSPList::loadAll()
{
    OpenServerQuery(QStringLiteral("SELECT * FROM SDTMScheme"), QString(), *ADO_Scheme);
    OpenServerQuery(QStringLiteral("SELECT * FROM SDTMSPList"), QString(), *ADO_Main);
    buildTree();
    loadShops();
    loadLines();
    updateFinish();
    ShowWaitMessage(QString());
    SetRules();
    RadioTypeClick();
}

// Fills the tree from its own query, so it lists all schemes on the server even while ADO_Scheme
// is narrowed by a search. Schemes become top nodes and bills their children.
void TSDTMSPList::buildTree()
{
    kv::DataSet rows;
    // The first half gives each scheme with an empty TMBH, the second gives each bill with its
    // number. Sorting by SchemeID and then TMBH puts the empty value first, so a scheme arrives
    // ahead of its own bills. For scheme TM1 named A with bill SS5 the rows are (TM1, '', TM1_A)
    // and (TM1, SS5, SS5).
    OpenServerQuery(QStringLiteral("SELECT SchemeID,'' AS TMBH,SchemeID+'_'+SchemeName AS SchemeName FROM SDTMScheme "
                                   "UNION SELECT SchemeID,TMBH,TMBH as SchemeID FROM SDTMSPList ORDER BY "
                                   "SchemeID,TMBH "),
                    QString(), rows);
    cxtv1->clear();
    QTreeWidgetItem* root = nullptr;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString bill = rows.fieldByName(u"TMBH").asString().trimmed();
        // Read by position because the two halves of the union give the third column different
        // names.
        const QString text = rows.field(2).asString();
        // An empty TMBH marks a scheme row and opens a new top node; the rows that follow hang
        // below it. The loop depends on the sort order of the query. A bill row that comes before
        // any scheme has no parent and is left out.
        if (bill.isEmpty()) {
            root = new QTreeWidgetItem(cxtv1, QStringList{text});
        } else if (root != nullptr) {
            new QTreeWidgetItem(root, QStringList{bill});
        }
    }
    cxtv1->expandAll();
}

// Trimmed so that padding from the database does not end up in SQL text or in comparisons. It
// reads the current record, so callers that may face an empty set check for that first.
QString TSDTMSPList::schemeCode() const { return ADO_Scheme->fieldByName(u"SchemeID").asString().trimmed(); }

QString TSDTMSPList::billNumber() const { return ADO_Main->fieldByName(u"TMBH").asString().trimmed(); }

bool TSDTMSPList::billEditing() const { return ADO_Main->isEditing(); }

// Answers false when the set is closed or empty, so callers need no check of their own. A flag
// counts as set when its text is exactly "1" after trimming.
bool TSDTMSPList::billFlag(const char* field) const
{
    return ADO_Main->isActive() && !ADO_Main->isEmpty() && ADO_Main->fieldByName(field).asString().trimmed() == u"1";
}

// Loads the shops of the current scheme. Without a scheme it runs a query whose condition is
// false, which leaves ADO_Storage open with its columns but without rows, so the grid empties
// instead of keeping the shops of the scheme shown before.
void TSDTMSPList::loadShops()
{
    const QString code = ADO_Scheme->isActive() && !ADO_Scheme->isEmpty() ? schemeCode() : QString();
    OpenServerQuery(code.isEmpty() ? QStringLiteral("SELECT * FROM SDTMSDList where 1=2")
                                   : QStringLiteral("SELECT * FROM SDTMSDList where SchemeID=") + quotedSql(code),
                    QString(), *ADO_Storage);
}

// Works out whether a scheme can be finished: at least one of its bills is executed, and
// LocalSDTMSPListHost still has rows for it. Switching the button off first means that an early
// return or a failing query leaves it off. During an insert or edit the method stops there.
void TSDTMSPList::updateFinish()
{
    ToolButton10->setEnabled(false);
    if (!ADO_Scheme->isActive() || ADO_Scheme->isEmpty() || ADO_Scheme->state() != kv::DataSetState::Browse)
        return;
    kv::DataSet executed;
    kv::DataSet inForce;
    OpenServerQuery(QStringLiteral("SELECT 1 FROM SDTMSPList WHERE SchemeID=") + quotedSql(schemeCode())
                        + QStringLiteral(" AND EXECUTED='1'"),
                    QString(), executed);
    OpenServerQuery(QStringLiteral("select 1 from LocalSDTMSPListHost where SchemeID=") + quotedSql(schemeCode()),
                    QString(), inForce);
    ToolButton10->setEnabled(!executed.isEmpty() && !inForce.isEmpty());
}

// Loads the lines of the current bill. A bill being inserted has no rows on the server yet, so it
// gets the empty result instead, with the columns in place for lines to be appended.
void TSDTMSPList::loadLines()
{
    const bool saved = ADO_Main->isActive() && !ADO_Main->isEmpty() && ADO_Main->state() != kv::DataSetState::Insert;
    OpenServerQuery(saved ? QStringLiteral("select * from SDTMSPListMX where TMBH=") + quotedSql(billNumber())
                          : QStringLiteral("select * from SDTMSPListMX where 1=2"),
                    QString(), *cds_delta);
}

void TSDTMSPList::ADO_SchemeAfterScroll()
{
    // While a scheme is being inserted, btnNewClick itself opens an empty shop list. Reloading
    // from here would work with a code that may still be blank.
    if (ADO_Scheme->state() == kv::DataSetState::Insert)
        return;
    loadShops();
    updateFinish();
}

void TSDTMSPList::ADO_MainAfterScroll()
{
    // ToolButton2Click calls loadLines itself once the new bill has its number, so nothing is
    // loaded while the insert is under way.
    if (ADO_Main->state() == kv::DataSetState::Insert)
        return;
    loadLines();
}

// Shows the page picked by the radio buttons and hides the other tab. The tabs thus offer no
// second way to switch, and locking RadioType in SetRules is enough to hold the user on the page
// being edited.
void TSDTMSPList::RadioTypeClick()
{
    const int page = rbBillPage->isChecked() ? 1 : 0;
    cxPageControl1->setTabVisible(0, page == 0);
    cxPageControl1->setTabVisible(1, page == 1);
    cxPageControl1->setCurrentIndex(page);
}

// Takes a click on a scheme or a bill to the matching records. A bill node moves both sets, a
// scheme node moves ADO_Scheme alone; the scroll handlers then load shops and lines.
void TSDTMSPList::cxtv1Click(QTreeWidgetItem* item)
{
    if (item == nullptr)
        return;
    QTreeWidgetItem* root = item->parent() != nullptr ? item->parent() : item;
    // Top nodes carry the code and name joined by an underscore, so the code is the part before
    // the first one: "TM1_Sale_A" gives "TM1". This holds as long as scheme codes contain no
    // underscore themselves; the name may.
    const QString scheme = root->text(0).section(u'_', 0, 0);
    ADO_Scheme->locate(QStringLiteral("SchemeID"), scheme, kv::LocateOption::CaseInsensitive);
    if (item->parent() != nullptr)
        ADO_Main->locate(QStringLiteral("TMBH"), item->text(0), kv::LocateOption::CaseInsensitive);
    SetRules();
}

// Derives the enabled state of both pages from the two header sets. It changes no data, so it can
// be called at any time after a state change. If either set is not open, it reports that and
// leaves the controls as they were.
void TSDTMSPList::SetRules()
{
    const bool schemeEditing = ADO_Scheme->isEditing();
    const bool editing = schemeEditing || billEditing();
    if (!ADO_Scheme->isActive() || !ADO_Main->isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    // The answer of updateFinish is kept nowhere but in this button's enabled state. It is
    // therefore read before the toolbar table is applied and put back after it, forced off during
    // a scheme edit. Since this step can switch the button off but not on again, handlers that end
    // an edit call updateFinish before SetRules.
    const bool finish = ToolButton10->isEnabled();
    kv::ApplyToolbarTable(m_schemeToolbar, *ADO_Scheme, *ToolBar1);
    ToolButton10->setEnabled(finish && !schemeEditing);
    kv::ApplyToolbarTable(m_billToolbar, *ADO_Main, *ToolBar2);
    // The read-only fields are in this list too. Enabling them affects how they look and whether
    // they can take the focus, not whether they can be typed into.
    for (QWidget* w :
         {static_cast<QWidget*>(edtSchemeName), static_cast<QWidget*>(edtBeginDatetime),
          static_cast<QWidget*>(edtEndDatetime), static_cast<QWidget*>(cbTJLX), static_cast<QWidget*>(edtSchemeID),
          static_cast<QWidget*>(edtSchemeZDR), static_cast<QWidget*>(edtSchemeZDRQ)})
        w->setEnabled(schemeEditing);
    edtSchemeName->setReadOnly(!schemeEditing);
    cbTJLX->setReadOnly(!schemeEditing);
    for (QWidget* w : {static_cast<QWidget*>(RzBitBtn1), static_cast<QWidget*>(RzBitBtn2)})
        w->setEnabled(schemeEditing);
    for (QAction* a : grdStorage->actions())
        a->setEnabled(schemeEditing);
    // The product, price and discount inputs are not switched here. The handlers behind them test
    // billEditing before they write to a line, so outside an edit the row serves as a lookup.
    const bool billEdit = billEditing();
    for (QWidget* w : {static_cast<QWidget*>(chkZSZ), static_cast<QWidget*>(RzPointExchange),
                       static_cast<QWidget*>(btnDeldelta), static_cast<QWidget*>(btnDeldeltaAll)})
        w->setEnabled(billEdit);
    cxGrid2->setReadOnly(!billEdit);
    // Tree and page choice are locked while either header is in edit. Otherwise a click could move
    // the cursor away from the record being edited or start work on the other page halfway
    // through.
    cxtv1->setEnabled(!editing);
    RadioType->setEnabled(!editing);
}

// Scheme page.

void TSDTMSPList::btnNewClick()
{
    // The code is drawn before the record is appended. If the user cancels the insert,
    // BtnCancelClick passes it to CallGetInNumber with the same prefix, so the two prefixes have
    // to agree.
    const QString code = CallGetOutNumber(QStringLiteral("TM"));
    ADO_Scheme->append();
    ADO_Scheme->fieldByName(u"SchemeID").setString(code);
    ADO_Scheme->fieldByName(u"ZDR").setString(UserName.trimmed());
    ADO_Scheme->fieldByName(u"ZDRQ").setString(today());
    ADO_Scheme->fieldByName(u"BeginDatetime").setString(today());
    // The default period is one calendar month. addMonths falls back to the last day of a shorter
    // month, so a scheme started on 30 April ends on 30 May, but one started on 31 May ends on 30
    // June.
    ADO_Scheme->fieldByName(u"EndDatetime").setString(QDate::currentDate().addMonths(1).toString(Qt::ISODate));
    ADO_Scheme->fieldByName(u"TJLX").setString(QStringLiteral("0"));
    // Needed here because the scroll handler ignores inserts; without it the new scheme would show
    // and save the shops of the one viewed before.
    OpenServerQuery(QStringLiteral("SELECT * FROM SDTMSDList where 1=2"), QString(), *ADO_Storage);
    SetRules();
    edtSchemeName->setFocus();
}

void TSDTMSPList::btnEditClick()
{
    if (ADO_Scheme->isEmpty()) {
        promptErrorBox(QStringLiteral("没有可修改数据！"));
        return;
    }
    ADO_Scheme->edit();
    SetRules();
    edtSchemeName->setFocus();
}

// Drops the pending changes to the scheme and its shops together, then loads the shops again for
// whichever scheme the cursor stands on afterwards.
void TSDTMSPList::BtnCancelClick()
{
    if (!askYesNo(CancelQuestion))
        return;
    // The code of an unsaved scheme is given back; that of an existing one belongs to its saved
    // record and is kept. This must come before cancelChanges, which removes the inserted record
    // and its code with it.
    if (ADO_Scheme->state() == kv::DataSetState::Insert)
        CallGetInNumber(QStringLiteral("TM"), schemeCode());
    ADO_Scheme->cancelChanges();
    ADO_Storage->cancelChanges();
    loadShops();
    updateFinish();
    SetRules();
}

// Tests name, period and shops in that order and stops at the first failure, leaving the text in
// CheckMessage and moving the focus. Equal dates pass, so a scheme may last a single day. On
// success it also writes to ADO_Storage, so it is part of saving and more than a plain test.
bool TSDTMSPList::CheckScheme()
{
    CheckMessage.clear();
    if (edtSchemeName->text().trimmed().isEmpty()) {
        CheckMessage = QStringLiteral("请输入方案名称！");
        edtSchemeName->setFocus();
    } else if (ADO_Scheme->fieldByName(u"EndDatetime").asDateTime()
               < ADO_Scheme->fieldByName(u"BeginDatetime").asDateTime()) {
        CheckMessage = QStringLiteral("结束日期不得早于开始日期！");
        edtEndDatetime->setFocus();
    } else if (ADO_Storage->isEmpty()) {
        CheckMessage = QStringLiteral("请选择门店！");
        edtSchemeName->setFocus();
    }
    if (!CheckMessage.isEmpty())
        return false;
    const QString code = schemeCode();
    // Stamps the scheme code on each shop row, so the rows sent by btnSaveClick belong to the
    // scheme being saved.
    for (ADO_Storage->first(); !ADO_Storage->eof(); ADO_Storage->next()) {
        ADO_Storage->edit();
        ADO_Storage->fieldByName(u"SchemeID").setString(code);
        ADO_Storage->post();
    }
    return true;
}

void TSDTMSPList::btnSaveClick()
{
    if (!ADO_Scheme->isEditing())
        return;
    if (!CheckScheme()) {
        promptErrorBox(CheckMessage);
        return;
    }
    // Posting ends the local edit so that the record can be sent. The data reaches the server with
    // the SaveADODataSet calls below.
    ADO_Scheme->post();
    btnSave->setEnabled(false);
    const QString code = schemeCode();
    // Runs after the save has been tried, whatever the outcome. The tree is rebuilt because the
    // scheme may be new or renamed, and SetRules brings btnSave back in line with the state. The
    // code is copied beforehand so the record can be found again wherever the cursor ends up.
    const auto after = qScopeGuard([this, code] {
        buildTree();
        ADO_Scheme->locate(QStringLiteral("SchemeID"), code, kv::LocateOption::CaseInsensitive);
        updateFinish();
        SetRules();
    });
    QString refused;
    // The scheme goes first, and the shops are sent once it has been accepted. The stored message
    // tells the user which of the two was refused.
    if (!SaveADODataSet(*ADO_Scheme))
        refused = QStringLiteral("方案未被服务器接受");
    else if (!SaveADODataSet(*ADO_Storage))
        refused = QStringLiteral("商店范围未被服务器接受");
    if (!refused.isEmpty()) {
        // The refused changes stay pending: the scheme goes back into edit to be saved again.
        ADO_Scheme->edit();
        promptErrorBox(QStringLiteral("保存失败，原因是：") + refused);
    }
}

void TSDTMSPList::btnDeleteClick()
{
    if (!askYesNo(QStringLiteral("当前方案信息将被删除，请确认是否继续")) || ADO_Scheme->isEmpty())
        return;
    // Held in a variable so that the usage check and both delete statements refer to the same
    // scheme.
    const QString code = schemeCode();
    kv::DataSet used;
    // Bills refer to a scheme by its code, so one bill is enough to block the deletion. The query
    // asks the server directly because ADO_Main may not know of bills added since it was loaded.
    OpenServerQuery(QStringLiteral("select 1 from SDTMSPList WHERE SchemeID=") + quotedSql(code), QString(), used);
    if (!used.isEmpty()) {
        promptErrorBox(QStringLiteral("方案已被使用，不能删除！"));
        return;
    }
    // Scheme and shop scope are deleted in one command text. The list is reloaded after a failure
    // too, so the screen shows what the server actually holds.
    if (CallUpDateTableSTR(QStringLiteral(" delete from SDTMScheme where SchemeID=") + quotedSql(code)
                               + QStringLiteral(" delete from SDTMSDList where SchemeID=") + quotedSql(code),
                           QStringLiteral("0")))
        kv::messageBox(QStringLiteral("方案信息删除成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
    else
        promptErrorBox(QStringLiteral("方案信息删除失败！"));
    loadAll();
}

// Finishes a scheme by deleting its rows from LocalSDTMSPListHost. The scheme and its bills are
// kept. No is preselected in the question, so pressing Enter by reflex does not delete anything.
void TSDTMSPList::ToolButton10Click()
{
    busyRun(ToolButton10, [this] {
        if (kv::messageBox(
                QStringLiteral("此操作会删除所有此方案的商品调价信息（此方案已完成，不再使用），确认执行此操作？"),
                QStringLiteral("提示"), kv::MessageButtons::YesNo, kv::MessageKind::Warning, kv::mrNo)
            == kv::mrNo)
            return;
        if (CallUpDateTableSTR(QStringLiteral("delete from LocalSDTMSPListHost where SchemeID=")
                                   + quotedSql(schemeCode()),
                               QStringLiteral("0"))) {
            kv::messageBox(QStringLiteral("恭喜，操作成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                           kv::MessageKind::Information);
        } else {
            promptErrorBox(QStringLiteral("错误，操作失败！"));
        }
    });
    // busyRun enables the button again when it ends, so the real answer has to be worked out after
    // it and outside the body. Once the rows are gone, the second query in updateFinish comes back
    // empty and the button stays off.
    updateFinish();
}

void TSDTMSPList::btnLocateClick()
{
    if (dxDockPanel1->isVisible())
        dxDockPanel1->hidePanel();
    else
        dxDockPanel1->showPanel();
}

// Replaces the contents of ADO_Scheme with the matching schemes; a refresh brings the full list
// back. The tree is left as it is.
void TSDTMSPList::RzBitBtn3Click()
{
    // The condition 1=1 lets each filter start with "and", whether or not another one came before
    // it. Name "A" with type index 1 gives: where 1=1 and SchemeName like '%A%' and TJLX ='0'.
    QString sql = QStringLiteral("select * from SDTMScheme where 1=1 ");
    if (!edtFindName->text().trimmed().isEmpty())
        sql += QStringLiteral(" and SchemeName like ")
               + quotedSql(QLatin1Char('%') + edtFindName->text() + QLatin1Char('%'));
    if (!edtFindCode->text().trimmed().isEmpty())
        sql += QStringLiteral(" and SchemeID like ")
               + quotedSql(QLatin1Char('%') + edtFindCode->text() + QLatin1Char('%'));
    if (cbFindType->currentIndex() == 1)
        sql += QStringLiteral(" and TJLX ='0'");
    else if (cbFindType->currentIndex() == 2)
        sql += QStringLiteral(" and TJLX ='1'");
    OpenServerQuery(sql, QString(), *ADO_Scheme);
    // Called directly so that a search without hits also empties the shop grid and switches the
    // finish button off.
    loadShops();
    updateFinish();
    SetRules();
}

void TSDTMSPList::btnrefreshClick()
{
    busyRun(btnrefresh, [this] { loadAll(); });
}

void TSDTMSPList::RzBitBtn1Click()
{
    if (!ADO_Scheme->isEditing())
        return;
    // ISO text has the same year-month-day form as the ten characters that CONVERT style 120
    // yields in the query, so comparing the strings gives the order of the dates.
    const QString begin = ADO_Scheme->fieldByName(u"BeginDatetime").asDateTime().date().toString(Qt::ISODate);
    const QString end = ADO_Scheme->fieldByName(u"EndDatetime").asDateTime().date().toString(Qt::ISODate);
    const QString b = quotedSql(begin);
    const QString e = quotedSql(end);
    // Own shops outside the scope of every other scheme whose period overlaps this one.
    TCustomerSel picker;
    picker.SelectMode = QStringLiteral("经销商多选");
    // A shop is left out if another scheme's period contains this one's first day, or begins
    // within this period, end days included. For 10 to 20 June, a scheme from 5 to 12 contains the
    // 10th and one from 15 to 25 begins inside, so both block their shops; one from 21 to 30 does
    // neither. The scheme being edited is excluded, so its own shops do not count as taken. The
    // arg call binds to the last literal alone and leaves the quoted code untouched.
    picker.ExtraCondition =
        QStringLiteral(" and SXDM in ('3','7','8') and CustomerID not in (select A.StorageID from SDTMSDList A, "
                       "SDTMScheme B where A.SchemeID=B.SchemeID and B.SchemeID<>")
        + quotedSql(schemeCode())
        + QStringLiteral(
              " and ((CONVERT(VARCHAR(10),B.BeginDatetime,120)<=%1 and CONVERT(VARCHAR(10),B.EndDatetime,120)>=%1)"
              " or (CONVERT(VARCHAR(10),B.BeginDatetime,120)>=%1 and CONVERT(VARCHAR(10),B.BeginDatetime,120)<=%2)))")
              .arg(b, e);
    if (picker.showModal() != kv::mrOk || !picker.Temp->isActive())
        return;
    // Collects the shops already in the scheme, trimmed and in upper case, so codes that differ in
    // padding or case count as one. Reading by row number leaves the cursor of ADO_Storage where
    // it is.
    QStringList present;
    const int shopField = ADO_Storage->fieldByName(u"StorageID").index();
    for (int r = 0; r < ADO_Storage->recordCount(); ++r)
        present << ADO_Storage->valueAt(r, shopField).toString().trimmed().toUpper();
    // With the filter off, the loop also reaches rows that were ticked and then hidden by a filter
    // in the picker.
    picker.Temp->setFiltered(false);
    for (picker.Temp->first(); !picker.Temp->eof(); picker.Temp->next()) {
        if (picker.Temp->fieldByName(u"sel").asString() != u"1")
            continue;
        const QString code = picker.Temp->fieldByName(u"CustomerID").asString().trimmed();
        if (present.contains(code.toUpper()))
            continue;
        // Adding the code at once also catches a shop that occurs twice in the picker itself.
        present << code.toUpper();
        ADO_Storage->append();
        ADO_Storage->fieldByName(u"SchemeID").setString(schemeCode());
        ADO_Storage->fieldByName(u"StorageID").setString(code);
        ADO_Storage->fieldByName(u"StorageName").setString(picker.Temp->fieldByName(u"CustomerName").asString());
        ADO_Storage->post();
    }
}

void TSDTMSPList::RzBitBtn2Click()
{
    if (!ADO_Scheme->isEditing() || ADO_Storage->isEmpty())
        return;
    if (kv::messageBox(QStringLiteral("确定清除所有商店？"), QStringLiteral("提示"), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        == kv::mrNo)
        return;
    // Deletes row by row so that each deletion is recorded in ADO_Storage as a pending change.
    // btnSaveClick sends them, and BtnCancelClick can still take them back.
    ADO_Storage->last();
    while (!ADO_Storage->isEmpty())
        ADO_Storage->deleteRecord();
}

void TSDTMSPList::N1Click()
{
    // Removes the shop under the grid cursor. The test for an empty list is needed because the
    // menu entry is enabled by edit state, not by the number of rows.
    if (ADO_Scheme->isEditing() && !ADO_Storage->isEmpty())
        ADO_Storage->deleteRecord();
}

// Bill page.

void TSDTMSPList::ToolButton2Click()
{
    // As with schemes, the number is drawn first, and ToolButton4Click hands it back under the
    // same prefix if the insert is cancelled.
    const QString number = CallGetOutNumber(QStringLiteral("SS"));
    ADO_Main->append();
    ADO_Main->fieldByName(u"TMBH").setString(number);
    // Flags start as "0" and not blank, which gives the bill's check boxes the value they know as
    // unticked.
    for (const char* flag : {"Checked", "Executed", "Stoped"})
        ADO_Main->fieldByName(flag).setString(QStringLiteral("0"));
    ADO_Main->fieldByName(u"ZDR").setString(UserName.trimmed());
    ADO_Main->fieldByName(u"ZDRQ").setString(today());
    ADO_Main->fieldByName(u"DJRQ").setString(today());
    // A new bill has no scheme and so no type yet. Clearing the value keeps the previous bill's
    // type from locking a field; with an empty type ApplyTypeLocks leaves price and discount both
    // open.
    PriceAdjustType.clear();
    loadLines();
    ApplyTypeLocks();
    SetRules();
}

void TSDTMSPList::RzDBButtonEdit1ButtonClick()
{
    if (!billEditing())
        return;
    // Existing lines were entered under the type of the current scheme. Under a scheme of the
    // other type, the typed and the calculated figure would swap roles, so the lines have to be
    // removed before the scheme can change.
    if (!cds_delta->isEmpty()) {
        kv::messageBox(QStringLiteral("请先清除商品明细！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        return;
    }
    TfrmSelFA picker(this);
    if (picker.showModal() != kv::mrOk)
        return;
    ADO_Main->fieldByName(u"SchemeID").setString(picker.ADO_Scheme->fieldByName(u"SchemeID").asString());
    // Keeps the type along with the scheme code, since the entry row needs it at once to know
    // which field to lock.
    PriceAdjustType = picker.ADO_Scheme->fieldByName(u"TJLX").asString().trimmed();
    ApplyTypeLocks();
}

// Locks the figure that RecalcPriceOrDiscount derives: the discount for type "0", the price for
// type "1". It has to run after each change of PriceAdjustType, as nothing else links the two.
void TSDTMSPList::ApplyTypeLocks()
{
    cxTextEdit4->setReadOnly(PriceAdjustType == u"0");
    cxTextEdit3->setReadOnly(PriceAdjustType == u"1");
}

void TSDTMSPList::Rz2ButtonClick() { PickDateInto(*ADO_Main, "DJRQ"); }

void TSDTMSPList::ToolButton3Click()
{
    if (ADO_Main->isEmpty())
        return;
    // The flags are checked again through CallCheckOperationState, not taken from the loaded row.
    // Another user may have checked or stopped the bill since the list was read, and the toolbar
    // would still offer the edit.
    if (CallCheckOperationState(billNumber(), QStringLiteral("Checked"), QStringLiteral("SDTMSPList"))) {
        promptErrorBox(QStringLiteral("该单据已审核，操作取消！"));
        return;
    }
    if (CallCheckOperationState(billNumber(), QStringLiteral("Stoped"), QStringLiteral("SDTMSPList"))) {
        promptErrorBox(QStringLiteral("该单据已终止，操作取消！"));
        return;
    }
    // The type comes from the bill's own scheme: the scheme list may be narrowed by a search.
    kv::DataSet scheme;
    OpenServerQuery(QStringLiteral("select TJLX from SDTMScheme where SchemeID=")
                        + quotedSql(ADO_Main->fieldByName(u"SchemeID").asString().trimmed()),
                    QString(), scheme);
    // If the scheme no longer exists, the type becomes empty and neither field is locked.
    PriceAdjustType = scheme.isEmpty() ? QString() : scheme.fieldByName(u"TJLX").asString().trimmed();
    ApplyTypeLocks();
    ADO_Main->edit();
    SetRules();
}

// Discards header and line changes together, reloads the lines for the bill the cursor then stands
// on, and empties the entry row so that no half-entered product carries over.
void TSDTMSPList::ToolButton4Click()
{
    if (!askYesNo(CancelQuestion))
        return;
    // Must come before cancelChanges, which takes the inserted bill and its number away.
    if (ADO_Main->state() == kv::DataSetState::Insert)
        CallGetInNumber(QStringLiteral("SS"), billNumber());
    ADO_Main->cancelChanges();
    cds_delta->cancelChanges();
    loadLines();
    clearEntry();
    SetRules();
}

void TSDTMSPList::ToolButton1Click()
{
    if (!billEditing())
        return;
    if (ADO_Main->fieldByName(u"SchemeID").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入方案名称！"), kv::MessageKind::Warning);
        RzDBButtonEdit1->setFocus();
        return;
    }
    // cxButtonEdit1KeyDown may have left a line in edit. That edit is settled first, so the count
    // and the save below work on finished rows.
    cds_delta->checkBrowseMode();
    if (cds_delta->isEmpty()) {
        kv::messageDlg(QStringLiteral("请录入明细信息！"), kv::MessageKind::Warning);
        return;
    }
    const QString number = billNumber();
    kv::SaveSteps steps;
    // With raises off, a refusal is reported by the return value, which lets the code below put
    // the bill back into edit.
    steps.raises = false;
    if (!kv::SaveHeaderThenLines(*ADO_Main, *cds_delta, steps)) {
        // The refused changes stay pending: the bill goes back into edit to be saved again.
        if (!ADO_Main->isEditing())
            ADO_Main->edit();
        SetRules();
        return;
    }
    buildTree();
    // The number was read before saving, so the same bill can be selected again once the tree has
    // been rebuilt.
    ADO_Main->locate(QStringLiteral("TMBH"), number, kv::LocateOption::CaseInsensitive);
    clearEntry();
    SetRules();
}

void TSDTMSPList::ToolButton5Click()
{
    if (ADO_Main->isEmpty() || billEditing())
        return;
    const QString number = billNumber();
    // Asked of the server again for the same reason as in ToolButton3Click: the loaded row may be
    // older than another user's check or stop.
    if (CallCheckOperationState(number, QStringLiteral("Checked"), QStringLiteral("SDTMSPList"))) {
        promptErrorBox(QStringLiteral("该单据已审核，操作取消！"));
        return;
    }
    if (CallCheckOperationState(number, QStringLiteral("Stoped"), QStringLiteral("SDTMSPList"))) {
        promptErrorBox(QStringLiteral("该单据已终止，操作取消！"));
        return;
    }
    if (!askYesNo(QStringLiteral("当前单据将被删除，请确认是否继续")))
        return;
    // The lines go first, and the header is deleted if that call succeeded. A refusal at the first
    // step therefore leaves the bill as it was.
    if (CallUpDateTableSTR(QStringLiteral("Delete SDTMSPListMX Where TMBH=") + quotedSql(number), QStringLiteral("0"))
        && CallUpDateTableSTR(QStringLiteral("Delete SDTMSPList Where TMBH=") + quotedSql(number),
                              QStringLiteral("0"))) {
        // The server has already deleted the bill. Accepting the local deletion at once keeps it
        // from staying pending and being sent again with the next save. The cursor then stands on
        // another bill, whose lines are loaded.
        ADO_Main->deleteRecord();
        ADO_Main->acceptChanges();
        loadLines();
    } else {
        kv::messageBox(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"), QStringLiteral("提示"),
                       kv::MessageButtons::Yes, kv::MessageKind::Information);
    }
    buildTree();
    SetRules();
}

// Sets one flag together with who did it and when, dated by the server. The first three values
// become column names in the SQL, so they must be literals from the code and not user input:
// "Stoped", "Stoper", "StopTime" gives set Stoped='1', Stoper=user, StopTime=day. rtrim lets the
// trimmed number match a padded column.
bool TSDTMSPList::setBillState(const char* flag, const char* person, const char* time)
{
    return CallUpDateTableSTR(QStringLiteral("Update SDTMSPList set %1='1',%2=%3,%4=%5 where rtrim(TMBH)=%6")
                                  .arg(QLatin1String(flag), QLatin1String(person), quotedSql(UserName),
                                       QLatin1String(time), quotedSql(serverDay()), quotedSql(billNumber())),
                              QStringLiteral("0"));
}

// Marks the current bill as the server now has it.
namespace {
// Repeats on the loaded row what the server has just stored, which saves a full reload. It belongs
// after a successful update, since it marks the row as agreed with the server. The date here is
// the client's, so until the next refresh it can differ from the stored server date.
void markLocally(kv::DataSet& bill, const char* flag, const char* person, const char* time, const QString& who)
{
    bill.edit();
    bill.fieldByName(flag).setString(QStringLiteral("1"));
    bill.fieldByName(person).setString(who);
    bill.fieldByName(time).setString(QDate::currentDate().toString(Qt::ISODate));
    bill.post();
    // Accepts this one row and not the whole set, so the flag is not sent again later and other
    // pending rows keep their state.
    std::vector<kv::Bookmark> row{bill.bookmark()};
    bill.acceptChanges(row);
}
} // namespace

void TSDTMSPList::btnCheckClick()
{
    busyRun(btnCheck, [this] {
        // Tests the loaded row a second time, although the toolbar rule already switches the
        // button off for a checked bill.
        if (billFlag("Checked")) {
            promptErrorBox(QStringLiteral("单据已审核，无需再次审核！"));
            return;
        }
        const QString day = serverDay();
        if (CallUpDateTableSTR(QStringLiteral("Update SDTMSPList set Checked=1,Checker=%1,CheckTime=%2 where "
                                              "rtrim(TMBH)=%3")
                                   .arg(quotedSql(UserName), quotedSql(day), quotedSql(billNumber())),
                               QStringLiteral("0")))
            markLocally(*ADO_Main, "Checked", "Checker", "CheckTime", UserName);
        else
            promptErrorBox(QStringLiteral("审核失败！"));
        loadLines();
    });
}

// The procedure refuses a bill that is not waiting for execution and replaces what the bill put in
// force before, so a retry after a refused Executed update is safe; each refusal is reported.
void TSDTMSPList::btnExecutedClick()
{
    busyRun(btnExecuted, [this] {
        if (!askYesNo(QStringLiteral("当前正在进行执行操作，请确认是否继续！")))
            return;
        const QString number = billNumber();
        try {
            if (!CallUpDateTableSTR(
                    QStringLiteral("EXEC ST_LocalSDTMSPList%1,%2").arg(quotedSql(number), quotedSql(UserName)),
                    QStringLiteral("0"))) {
                promptErrorBox(QStringLiteral("执行失败：调价信息未被服务器接受！"));
                return;
            }
            // The flag follows the procedure, so a bill is marked as executed after its prices
            // have been accepted, not before. If this update is refused, the bill stays unexecuted
            // and the button remains available for another try.
            if (!setBillState("Executed", "Executer", "ExecuteTime")) {
                promptErrorBox(QStringLiteral("执行失败：执行标记未被服务器接受，请再次执行！"));
                return;
            }
        } catch (const std::exception&) {
            // Covers both server calls. The return still passes through the cleanup in busyRun,
            // and the local row is left unmarked.
            kv::messageDlg(ConnectionError, kv::MessageKind::Error);
            return;
        }
        markLocally(*ADO_Main, "Executed", "Executer", "ExecuteTime", UserName);
        // The first executed bill can make a scheme ready to finish. This has to happen inside the
        // body, because the SetRules call that follows keeps the button's state but does not
        // recalculate it.
        updateFinish();
    });
}

void TSDTMSPList::btnStopClick()
{
    busyRun(btnStop, [this] {
        // A bill that is unchecked can be edited or deleted, so stopping applies from the check
        // onwards. The toolbar rule also rules out executed bills.
        if (!billFlag("Checked")) {
            promptErrorBox(QStringLiteral("单据未审核，请先审核！"));
            return;
        }
        if (setBillState("Stoped", "Stoper", "StopTime"))
            markLocally(*ADO_Main, "Stoped", "Stoper", "StopTime", UserName);
        else
            promptErrorBox(QStringLiteral("终止失败！"));
        loadLines();
    });
}

void TSDTMSPList::ToolButton8Click()
{
    busyRun(ToolButton8, [this] {
        // Reopening the set loses the cursor position, so the number is noted first and the bill
        // is looked up again after loading. If it has been deleted meanwhile, the lookup finds
        // nothing.
        const QString number = ADO_Main->isEmpty() ? QString() : billNumber();
        loadAll();
        if (!number.isEmpty())
            ADO_Main->locate(QStringLiteral("TMBH"), number, kv::LocateOption::CaseInsensitive);
    });
}

void TSDTMSPList::ToolButton6Click()
{
    TfrmSearchBill search(this);
    if (search.showModal() != kv::mrOk)
        return;
    // Moving to the bill fires the scroll handler, which loads its lines; SetRules then adapts the
    // toolbar to its flags.
    ADO_Main->locate(QStringLiteral("TMBH"), search.SelectedTMBH, kv::LocateOption::CaseInsensitive);
    SetRules();
}

// Line entry.

void TSDTMSPList::clearEntry()
{
    for (QLineEdit* edit : {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit2, cxTextEdit5, cxTextEdit3, cxTextEdit4})
        edit->clear();
    chkZSZ->setChecked(false);
    RzPointExchange->setChecked(false);
}

void TSDTMSPList::cxButtonEdit1ButtonClick()
{
    if (!billEditing())
        return;
    TProductTerm picker;
    if (picker.showModal() != kv::mrOk)
        return;
    // Takes code and name from the picker and starts with a discount of 1, meaning no reduction.
    // The standard price is filled in by cxButtonEdit1KeyDown when Enter is pressed in the code
    // box.
    cxButtonEdit1->setText(picker.SelectedProductID);
    cxTextEdit2->setText(picker.SelectedProductName);
    cxTextEdit4->setText(QStringLiteral("1"));
}

// Looks up the typed code and fills the entry row, either from the bill's existing line for that
// product or from the product list. It ends by moving the focus to the figure the user has to
// type.
void TSDTMSPList::cxButtonEdit1KeyDown()
{
    const QString code = cxButtonEdit1->text().trimmed();
    if (code.isEmpty())
        return;
    // Without a scheme the type is unknown, and so is which of price and discount should be typed.
    // The user is sent to the scheme field first.
    if (billEditing() && ADO_Main->fieldByName(u"SchemeID").asString().trimmed().isEmpty()) {
        RzDBButtonEdit1->setFocus();
        kv::messageDlg(QStringLiteral("请选择方案类型！"), kv::MessageKind::Error);
        return;
    }
    kv::MainWindow* main = kv::mainWindow();
    kv::DataSet& products = main->spList();
    // The product list is filtered by this key. Switching the filter off and on again makes it
    // evaluate the rows against the new key, which a filter that is already on need not do by
    // itself.
    main->ProductFilterKey = code.toUpper();
    products.setFiltered(false);
    products.setFiltered(true);
    // The list belongs to the main window and is shared, so the filter is lifted on each way out,
    // including the early returns below.
    const auto unfilter = qScopeGuard([&products] { products.setFiltered(false); });
    if (products.isEmpty())
        return;
    if (products.fieldByName(u"Stop").asString().trimmed() == u"1") {
        kv::messageDlg(QStringLiteral("当前商品已停用！"), kv::MessageKind::Error);
        return;
    }
    // If several products pass the filter, the one the cursor stands on is used. Its full
    // ProductID replaces whatever the user typed.
    const QString product = products.fieldByName(u"ProductID").asString().trimmed();
    // A product already on the bill is opened for change with its stored figures, so entering it
    // again corrects the line instead of adding a second one.
    if (cds_delta->locate(QStringLiteral("ProductID"), product)) {
        if (billEditing())
            cds_delta->edit();
        cxButtonEdit1->setText(cds_delta->fieldByName(u"ProductID").asString());
        cxTextEdit2->setText(cds_delta->fieldByName(u"productname").asString());
        cxTextEdit5->setText(cds_delta->fieldByName(u"BZJ").asString());
        cxTextEdit3->setText(cds_delta->fieldByName(u"DJ").asString());
        cxTextEdit4->setText(cds_delta->fieldByName(u"ZK").asString());
    } else {
        cxButtonEdit1->setText(product.toUpper());
        cxTextEdit2->setText(products.fieldByName(u"ProductName").asString().toUpper());
        cxTextEdit5->setText(products.fieldByName(u"OutPrice1").asString());
        // A new line starts at the list price with a discount of 1, so price and discount agree
        // from the start.
        cxTextEdit3->setText(products.fieldByName(u"OutPrice1").asString());
        cxTextEdit4->setText(QStringLiteral("1"));
    }
    (PriceAdjustType != u"0" ? cxTextEdit4 : cxTextEdit3)->setFocus();
}

// Derives one figure from the other. For type "0" the discount is price divided by standard price:
// 60 over 80 gives 0.75. Otherwise the price is standard price times discount: 80 times 0.75 gives
// 60.00. The typed figure is not changed by the rounding: price 70 over 90 gives 0.78, and the
// price stays 70 even though 90 times 0.78 would be 70.20. Running it twice gives the same result.
void TSDTMSPList::RecalcPriceOrDiscount()
{
    const double standard = number(cxTextEdit5->text());
    if (PriceAdjustType != u"0") {
        cxTextEdit3->setText(money(standard * number(cxTextEdit4->text())));
    } else if (standard != 0) {
        cxTextEdit4->setText(money(number(cxTextEdit3->text()) / standard));
    } else {
        cxTextEdit4->setText(QStringLiteral("1"));
    }
}

// Moves the entry row into the bill's lines. The line is kept locally; ToolButton1Click sends it
// with the bill. Outside an edit nothing is stored and the row is just cleared.
void TSDTMSPList::RzBitBtn4Click()
{
    const QString code = cxButtonEdit1->text().trimmed();
    if (code.isEmpty())
        return;
    // The code can be typed by hand and saved without a lookup, so it has to exist in the product
    // list first.
    if (!Splist->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
        cxButtonEdit1->setFocus();
        kv::messageBox(QStringLiteral("商品不存在！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        return;
    }
    const double discount = number(cxTextEdit4->text());
    // A discount below 0 or above 1 is unusual but allowed after confirmation, for example 1.20
    // for a price above the standard price.
    if ((discount > 1 || discount < 0) && !warnYesNo(QStringLiteral("调价信息不符合要求，确定执行？")))
        return;
    // A discount of 1 leaves the price unchanged, so such a line does nothing unless the ZSZ box
    // is ticked. "1" and "1.00" both read as exactly 1, so the comparison holds for either
    // spelling.
    if (discount == 1 && !chkZSZ->isChecked() && !warnYesNo(QStringLiteral("未发现任何调价信息，确定执行？")))
        return;
    if (billEditing()) {
        const QString zsz = chkZSZ->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        // Keeps one line per product: a second entry of the same code updates the line found here.
        // The bill number, the code and the point flag are set when the line is created; on a
        // later update the point flag keeps its value, which can be changed in the grid.
        if (cds_delta->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
            cds_delta->edit();
        } else {
            cds_delta->append();
            cds_delta->fieldByName(u"TMBH").setString(billNumber());
            cds_delta->fieldByName(u"ProductID").setString(cxButtonEdit1->text());
            cds_delta->fieldByName(u"IFPointExChange")
                .setString(RzPointExchange->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
        cds_delta->fieldByName(u"BZJ").setString(cxTextEdit5->text());
        cds_delta->fieldByName(u"DJ").setString(cxTextEdit3->text());
        cds_delta->fieldByName(u"ZK").setString(cxTextEdit4->text());
        cds_delta->fieldByName(u"ZSZ").setString(zsz);
        cds_delta->post();
    }
    clearEntry();
    cxButtonEdit1->setFocus();
}

void TSDTMSPList::btnDeldeltaClick()
{
    if (billEditing() && !cds_delta->isEmpty())
        cds_delta->deleteRecord();
}

void TSDTMSPList::btnDeldeltaAllClick()
{
    if (!billEditing())
        return;
    cds_delta->last();
    // Ends when no line is left, so an empty list is passed over. The deletions stay pending until
    // the bill is saved, and cancelling brings the lines back.
    while (!cds_delta->isEmpty())
        cds_delta->deleteRecord();
}

// Sets ZSZ on all lines of the bill being edited. Mode 0 ticks, 1 unticks and 2 inverts: in mode 2
// a "1" becomes "0", while "0" or a blank becomes "1". The cursor is left at the end of the list.
void TSDTMSPList::markAll(int how)
{
    if (!billEditing()) {
        kv::messageDlg(QStringLiteral("当前单据不可编辑！"), kv::MessageKind::Warning);
        return;
    }
    for (cds_delta->first(); !cds_delta->eof(); cds_delta->next()) {
        const QString now = cds_delta->fieldByName(u"ZSZ").asString();
        cds_delta->edit();
        cds_delta->fieldByName(u"ZSZ").setString(how == 0 || (how == 2 && now != u"1") ? QStringLiteral("1")
                                                                                       : QStringLiteral("0"));
        cds_delta->post();
    }
}

// Lets the user enter lines with Enter alone: code, then price or discount, then the two check
// boxes, then the save button. It also recalculates when the price or discount box loses the focus
// by mouse or Tab.
bool TSDTMSPList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // No focus change is needed here, because cxButtonEdit1KeyDown moves the focus itself
            // when the product is found and leaves it in place when it is not.
            if (watched == cxButtonEdit1)
                kv::guard([this] { cxButtonEdit1KeyDown(); });
            else if (watched == cxTextEdit3 || watched == cxTextEdit4) {
                // Leaving the field recalculates, whether or not the focus change is seen.
                kv::guard([this] { RecalcPriceOrDiscount(); });
                (watched == cxTextEdit3 && PriceAdjustType != u"0" ? static_cast<QWidget*>(cxTextEdit4)
                                                                   : static_cast<QWidget*>(chkZSZ))
                    ->setFocus();
            } else if (watched == chkZSZ)
                RzPointExchange->setFocus();
            else if (watched == RzPointExchange)
                RzBitBtn4->setFocus();
            else
                return kv::Form::eventFilter(watched, event);
            // The key is used up, so the widget does not handle Enter a second time. Other keys
            // fall through to the base class below.
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && (watched == cxTextEdit3 || watched == cxTextEdit4)) {
        // The event is not used up: it goes on to the base class, so the edit still handles losing
        // the focus. After Enter this repeats the calculation with the same inputs and result.
        kv::guard([this] { RecalcPriceOrDiscount(); });
    }
    return kv::Form::eventFilter(watched, event);
}

KV_REGISTER_CLASS(TSDTMSPList)

/*
 * Maintains the warehouse records in StorageList together with their transfer warehouses and
 * transfer areas. The area trees or the find panel fill CDS_Main, and moving to a row reloads
 * CDS_Delta and CDS_TransferArea for its StorageID. The toolbar handlers switch between the list
 * and the record page, set m_mode and then call refreshControls to bring the controls in line.
 * Saving checks and posts the record and then writes the three sets. m_loading mutes the scroll
 * and tree handlers during queries, and m_busy keeps the toolbar handlers from nesting.
 */
#include "StorageUnit.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "ArchiveEditSteps_p.h"
#include "ChoiseAreaUnit.h"
#include "DefConsignmentStorageUnit.h"
#include "WarehouseSteps_p.h"

namespace {

using archivesteps::refuse;
using archivesteps::toolButton;

// The parent owns the new editor. It is bound at once, so a caller gets a working control from one
// call.
kv::DBButtonEdit* buttonEdit(QWidget* parent, const char* name, kv::DataSet* set, const char* field)
{
    auto* e = new kv::DBButtonEdit(QLatin1String(name), parent);
    e->bind(set, QLatin1String(field));
    return e;
}

// The name matters beyond display: refreshControls and DBGridEh1DblClick look up RZ1 by its object
// name.
kv::DBEdit* edit(QWidget* parent, const char* name, kv::DataSet* set, const char* field)
{
    auto* e = new kv::DBEdit(QLatin1String(name), parent);
    e->bind(set, QLatin1String(field));
    return e;
}

} // namespace

// The order of construction carries dependencies: data sets before the lookup fields and editors
// bound to them, cached tables before the find combos that copy their rows, and controls before
// the connections. The main query comes last.
TStorage::TStorage()
{
    setObjectName(QStringLiteral("Storage"));
    setCaption(QStringLiteral("仓库档案管理"));
    setWindowState(windowState() | Qt::WindowMaximized);
    setFormStyle(kv::FormStyle::MdiChild);

    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    CDS_Delta = new kv::DataSet(QStringLiteral("CDS_Delta"), this);
    CDS_TransferArea = new kv::DataSet(QStringLiteral("CDS_TransferArea"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    StorageClass = new kv::DataSet(QStringLiteral("StorageClass"), this);
    PriceList = new kv::DataSet(QStringLiteral("PriceList"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    SpProperty2 = new kv::DataSet(QStringLiteral("SpProperty2"), this);
    SpProperty3 = new kv::DataSet(QStringLiteral("SpProperty3"), this);
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    // The nature code is also the position of its page and tree plus one, so nature 3 belongs to
    // page index 2 and dxDBTreeView[2]. btnNewClick, RzPageControl9Change and dxDBTreeViewChange
    // convert between the two in this way.
    QList<QPair<QString, QString>> natures;
    for (int n = 1; n <= 8; ++n)
        natures.append({QString::number(n), warehousesteps::kindCaption(n)});
    Natures = CodeNameTable(this, QStringLiteral("Natures"), natures);
    kv::DataSet* ranges = CodeNameTable(
        this, QStringLiteral("MoveRanges"),
        {{QStringLiteral("0"), QStringLiteral("具体仓库")}, {QStringLiteral("1"), QStringLiteral("全部仓库")}});
    kv::DataSet* properties = CodeNameTable(this, QStringLiteral("Properties"),
                                            {{QStringLiteral("1"), QStringLiteral("商品仓")},
                                             {QStringLiteral("2"), QStringLiteral("辅助仓")},
                                             {QStringLiteral("3"), QStringLiteral("礼品仓")}});

    // One lookup field of CDS_Main: the row of table whose tableKey equals the record's key
    // supplies result under the new name. JXSMC, for example, takes JXSDM, finds that CustomerID
    // in CustomerList and shows CustomerName.
    struct Lookup {
        const char* name;
        const char* key;
        kv::DataSet* table;
        const char* tableKey;
        const char* result;
        const char* label;
    };
    // Only the codes are stored; the names come from these lookups and change as soon as a chooser
    // writes another code. SJQD has no editor on the form and is there for the condition in
    // RZB3ButtonClick.
    const Lookup lookups[] = {
        {"QDMC", "QDDM", Route, "QDDM", "QDMC", "渠道名称"},
        {"SJQD", "QDDM", Route, "QDDM", "SJQD", ""},
        {"JXSMC", "JXSDM", CustomerList, "CustomerID", "CustomerName", "经销商名称"},
        {"QYMC", "QYDM", Area, "QYDM", "QYMC", "区域名称"},
        {"LBMC", "LBDM", StorageClass, "LBDM", "LBMC", "类别名称"},
        {"DefMC", "DefCK", StorageList, "StorageID", "StorageName", ""},
        {"DefMMC", "DefMCK", StorageList, "StorageID", "StorageName", ""},
        {"DefTMC", "DefTCK", StorageList, "StorageID", "StorageName", ""},
        {"DefTQYMC", "DefTQY", Area, "QYDM", "QYMC", ""},
    };
    for (const Lookup& l : lookups)
        CDS_Main->addLookupField(QLatin1String(l.name), kv::FieldType::String, 50, l.table, QLatin1String(l.key),
                                 QLatin1String(l.tableKey), QLatin1String(l.result), QString::fromUtf8(l.label));
    CDS_Delta->addLookupField(QStringLiteral("MoveCKMC"), kv::FieldType::String, 50, StorageList,
                              QStringLiteral("MoveCKDM"), QStringLiteral("StorageID"), QStringLiteral("StorageName"),
                              QStringLiteral("调货仓名称"));
    CDS_TransferArea->addLookupField(QStringLiteral("QYMC"), kv::FieldType::String, 30, Area, QStringLiteral("QYDM"),
                                     QStringLiteral("QYDM"), QStringLiteral("QYMC"), QStringLiteral("调货区域名称"));

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = CreateFrameToolBar(this, {{QStringLiteral("btnReturn"), QStringLiteral("返回")}});
    layout->addWidget(ToolBar1);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    // The helper fills in the page control, the trees and their data sets, which are used from
    // here on. Its callback delivers a nature starting at 1, not a page index.
    RzGroupBox1 = warehousesteps::buildKindGroup(this, QStringLiteral("仓库性质"), RzPageControl9, dxDBTreeView,
                                                 ADOTree, [this](int nature) { dxDBTreeViewChange(nature); });
    body->addWidget(RzGroupBox1);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* listLayout = new QVBoxLayout(TabSheet5);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), TabSheet5);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->addColumn(QStringLiteral("StorageID"), QStringLiteral("仓库代码"));
    DBGridEh1->addColumn(QStringLiteral("StorageName"), QStringLiteral("仓库名称"), 160);
    DBGridEh1->addColumn(QStringLiteral("QDMC"), QStringLiteral("渠道名称"), 120);
    DBGridEh1->addColumn(QStringLiteral("QYMC"), QStringLiteral("区域名称"), 120);
    DBGridEh1->addColumn(QStringLiteral("LBMC"), QStringLiteral("类别名称"), 120);
    DBGridEh1->addColumn(QStringLiteral("JXSMC"), QStringLiteral("经销商名称"), 160);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    warehousesteps::alternateRows(DBGridEh1);
    listLayout->addWidget(DBGridEh1);
    RzPageControl1->addTab(TabSheet5, QStringLiteral("仓库信息"));

    TabSheet6 = new QWidget;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    auto* recordLayout = new QVBoxLayout(TabSheet6);
    auto* required = new QGroupBox(QStringLiteral("必填项"), TabSheet6);
    required->setObjectName(QStringLiteral("RzGroupBox2"));
    auto* requiredForm = new QFormLayout(required);
    RZ1 = edit(required, "RZ1", CDS_Main, "StorageID");
    RZ2 = edit(required, "RZ2", CDS_Main, "StorageName");
    RZDBC1 = new kv::DBLookupCombo(QStringLiteral("RZDBC1"), required);
    RZDBC1->bind(CDS_Main, QStringLiteral("XZDM"));
    RZDBC1->setListSource(Natures, QStringLiteral("DM"), QStringLiteral("MC"));
    RZB1 = buttonEdit(required, "RZB1", CDS_Main, "QDMC");
    RZB2 = buttonEdit(required, "RZB2", CDS_Main, "JXSMC");
    requiredForm->addRow(QStringLiteral("仓库代码"), RZ1);
    requiredForm->addRow(QStringLiteral("仓库名称"), RZ2);
    requiredForm->addRow(QStringLiteral("仓库性质"), RZDBC1);
    requiredForm->addRow(QStringLiteral("渠  道"), RZB1);
    requiredForm->addRow(QStringLiteral("经销商"), RZB2);
    recordLayout->addWidget(required);
    auto* more = new QFormLayout;
    RZB4 = buttonEdit(TabSheet6, "RZB4", CDS_Main, "QYMC");
    RZB5 = buttonEdit(TabSheet6, "RZB5", CDS_Main, "LBMC");
    RZB3 = buttonEdit(TabSheet6, "RZB3", CDS_Main, "DefMC");
    RZB7 = buttonEdit(TabSheet6, "RZB7", CDS_Main, "DefMMC");
    RZB8 = buttonEdit(TabSheet6, "RZB8", CDS_Main, "DefTMC");
    RZDBC2 = new kv::DBLookupCombo(QStringLiteral("RZDBC2"), TabSheet6);
    RZDBC2->bind(CDS_Main, QStringLiteral("MoveRange"));
    RZDBC2->setListSource(ranges, QStringLiteral("DM"), QStringLiteral("MC"));
    RZDBC3 = new kv::DBLookupCombo(QStringLiteral("RZDBC3"), TabSheet6);
    RZDBC3->bind(CDS_Main, QStringLiteral("Xz"));
    RZDBC3->setListSource(properties, QStringLiteral("DM"), QStringLiteral("MC"));
    RzDBCheckBox1 = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox1"), QStringLiteral("停用"), TabSheet6);
    RzDBCheckBox1->bind(CDS_Main, QStringLiteral("Stop"));
    RzDBCheckBox1->setValues(QStringLiteral("0"), QStringLiteral("1"));
    more->addRow(QStringLiteral("区  域 *"), RZB4);
    more->addRow(QStringLiteral("类  别 *"), RZB5);
    more->addRow(QStringLiteral("默认发货仓库"), RZB3);
    more->addRow(QStringLiteral("中转仓"), RZB7);
    more->addRow(QStringLiteral("默认调货仓"), RZB8);
    more->addRow(QStringLiteral("调货范围"), RZDBC2);
    more->addRow(QStringLiteral("仓库属性"), RZDBC3);
    more->addRow(QString(), RzDBCheckBox1);
    const char* const contacts[][3] = {{"RZ3", "FZR", "负责人"},    {"RZ4", "LXDH", "联系电话"},
                                       {"RZ5", "GDDH", "固定电话"}, {"RZ6", "CZHM", "传真号码"},
                                       {"RZ7", "YB", "邮  编"},     {"RZ8", "LXDZ", "联系地址"}};
    for (const auto& c : contacts)
        more->addRow(QString::fromUtf8(c[2]), edit(TabSheet6, c[0], CDS_Main, c[1]));
    recordLayout->addLayout(more);
    // Covers the line edits that exist at this point, which are those of the record. The transfer
    // pages are built further down and so stay outside the Enter handling of eventFilter.
    for (QLineEdit* editor : TabSheet6->findChildren<QLineEdit*>())
        editor->installEventFilter(this);
    RzBitBtn5 = new QPushButton(QStringLiteral("向已存在仓库添加调货仓库"), TabSheet6);
    RzBitBtn5->setObjectName(QStringLiteral("RzBitBtn5"));
    recordLayout->addWidget(RzBitBtn5);
    const warehousesteps::TransferPages transfer = warehousesteps::buildTransferPages(
        TabSheet6, CDS_Delta, CDS_TransferArea,
        {"RzPageControl2", "DBGridEh2", "DBGridEh3", "RzBitBtn6", "RzBitBtn1", "RzBitBtn4"});
    DBGridEh2 = transfer.movesGrid;
    DBGridEh3 = transfer.areasGrid;
    RzBitBtn6 = transfer.addMoves;
    RzBitBtn1 = transfer.deleteMove;
    RzBitBtn4 = transfer.chooseAreas;
    recordLayout->addWidget(transfer.tabs, 1);
    RzPageControl1->addTab(TabSheet6, QStringLiteral("仓库维护"));
    body->addWidget(RzPageControl1, 1);

    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setAutoHide(true);
    auto* find = new QGridLayout(dxDockPanel2->content());
    auto check = [&](const char* name, const char* caption) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), dxDockPanel2->content());
        c->setObjectName(QLatin1String(name));
        return c;
    };
    // Fills a combo with "code caption" items but leaves only the code in the edit field after a
    // choice: "01 华东" becomes "01". The search can then use the text as it stands. The cut is made
    // at the first space, so codes must not contain one.
    auto lookup = [&](const char* name, kv::DataSet* table, const char* code, const char* caption) {
        auto* c = new QComboBox(dxDockPanel2->content());
        c->setObjectName(QLatin1String(name));
        c->setEditable(true);
        if (table->isActive()) {
            for (int row = 0; row < table->recordCount(); ++row)
                c->addItem(table->valueAt(row, table->fieldByName(code).index()).toString().trimmed() + QLatin1Char(' ')
                           + table->valueAt(row, table->fieldByName(caption).index()).toString().trimmed());
        }
        kv::connect(c, &QComboBox::activated, c,
                    [c] { c->setEditText(c->currentText().section(QLatin1Char(' '), 0, 0)); });
        return c;
    };
    CheckBox1 = check("CheckBox1", "所属渠道");
    CheckBox2 = check("CheckBox2", "区域");
    CheckBox3 = check("CheckBox3", "类别");
    CheckBox4 = check("CheckBox4", "仓库代码");
    CheckBox5 = check("CheckBox5", "仓库名称");

    // Cached tables; the later three stop the rest of the creation when missing.
    const char* const caches[] = {"Route", "Area", "StorageClass", "PriceList", "StorageList"};
    // Runs parallel to caches: entry i of one array names the table for entry i of the other, so
    // both must be changed together. The loop goes on after a failed load, and lookup leaves the
    // combo of an inactive table empty.
    kv::DataSet* const cacheSets[] = {Route, Area, StorageClass, PriceList, StorageList};
    for (int i = 0; i < 5; ++i)
        LoadCacheTable(*cacheSets[i], QLatin1String(caches[i]),
                       QLatin1String(caches[i]) + QStringLiteral("内存表加载"));
    // The combos copy the cached rows once, on creation, so they have to be made after the tables
    // are loaded.
    LookupRoute = lookup("LookupRoute", Route, "QDDM", "QDMC");
    LookupArea = lookup("LookupArea", Area, "QYDM", "QYMC");
    LookupClass = lookup("LookupClass", StorageClass, "LBDM", "LBMC");
    Edit1 = new QLineEdit(dxDockPanel2->content());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(dxDockPanel2->content());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    RzBitBtn2 = new QPushButton(QStringLiteral("查找"), dxDockPanel2->content());
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = new QPushButton(QStringLiteral("取消"), dxDockPanel2->content());
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    // The row position pairs each check box with the control that holds its value. RzBitBtn2Click
    // repeats the same pairs when it builds the condition.
    QWidget* const findRows[][2] = {{CheckBox1, LookupRoute},
                                    {CheckBox2, LookupArea},
                                    {CheckBox3, LookupClass},
                                    {CheckBox4, Edit1},
                                    {CheckBox5, Edit2}};
    for (int row = 0; row < 5; ++row) {
        find->addWidget(findRows[row][0], row, 0);
        find->addWidget(findRows[row][1], row, 1);
    }
    find->addWidget(RzBitBtn2, 5, 0);
    find->addWidget(RzBitBtn3, 5, 1);
    layout->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();

    // Ties tool buttons to handlers by object name. btnReturn is the extra button passed to
    // CreateFrameToolBar above; the other names come from that function.
    const std::pair<const char*, void (TStorage::*)()> handlers[] = {
        {"btnSave", &TStorage::btnSaveClick},     {"btnNew", &TStorage::btnNewClick},
        {"btnEdit", &TStorage::btnEditClick},     {"BtnCancel", &TStorage::BtnCancelClick},
        {"btnDelete", &TStorage::btnDeleteClick}, {"btnLocate", &TStorage::btnLocateClick},
        {"BtnPrint", &TStorage::BtnPrintClick},   {"btnExcel", &TStorage::btnEXCELClick},
        {"btnReturn", &TStorage::btnReturnClick}, {"btnrefresh", &TStorage::btnrefreshClick},
        {"btnClose", &TStorage::btnCloseClick}};
    for (const auto& [name, handler] : handlers)
        kv::connect(toolButton(ToolBar1, name), &QToolButton::clicked, this, handler);
    const std::pair<kv::DBButtonEdit*, void (TStorage::*)()> pickers[] = {
        {RZB1, &TStorage::RZB1ButtonClick}, {RZB2, &TStorage::RZB2ButtonClick}, {RZB3, &TStorage::RZB3ButtonClick},
        {RZB4, &TStorage::RZB4ButtonClick}, {RZB5, &TStorage::RZB5ButtonClick}, {RZB7, &TStorage::RZB7ButtonClick},
        {RZB8, &TStorage::RZB8ButtonClick}};
    for (const auto& [editor, handler] : pickers)
        kv::connect(editor, &kv::ButtonEdit::buttonClicked, this, handler);
    const std::pair<QPushButton*, void (TStorage::*)()> buttons[] = {{RzBitBtn1, &TStorage::RzBitBtn1Click},
                                                                     {RzBitBtn2, &TStorage::RzBitBtn2Click},
                                                                     {RzBitBtn4, &TStorage::RzBitBtn4Click},
                                                                     {RzBitBtn5, &TStorage::RzBitBtn5Click},
                                                                     {RzBitBtn6, &TStorage::RzBitBtn6Click}};
    for (const auto& [button, handler] : buttons)
        kv::connect(button, &QPushButton::clicked, this, handler);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TStorage::DBGridEh1DblClick);
    kv::connect(RzPageControl9, &QTabWidget::currentChanged, this, &TStorage::RzPageControl9Change);
    // While m_loading is set the details are not fetched, so code that opens CDS_Main under it has
    // to call CDS_MainAfterScroll itself. The call runs inside guard because that method can throw
    // EAbort.
    CDS_Main->setAfterScroll([this](kv::DataSet&) {
        if (!m_loading)
            kv::guard([this] { CDS_MainAfterScroll(); });
    });
    // The form starts on the list page even when one of the loads below fails.
    showMaintenance(false);

    // The first failed load ends the constructor, and the tables after it are not tried. CDS_Main
    // then stays closed, a state that FormShow and DBGridEh1DblClick test for.
    if (!LoadCacheTable(*SpProperty3, QStringLiteral("SpProperty3"), QStringLiteral("商品属性3内存表"))
        || !LoadCacheTable(*SpProperty2, QStringLiteral("SpProperty2"), QStringLiteral("商品属性2内存表"))
        || !LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表")))
        return;
    ApplyButtonRights(QStringLiteral("105-004"), *ToolBar1);
    try {
        // Keeps this query from fetching details row by row; FormShow loads them once for the
        // current row. The rollback object restores the old value even when the query throws.
        const QScopedValueRollback loading(m_loading, true);
        OpenServerQuery(QStringLiteral("Select * from StorageList where XZDM is not null order by XZDM,storageID"),
                        QString(), *CDS_Main);
    } catch (...) {
        // The error is logged and not passed on, so the form is still created, only without its
        // list.
        WriteErrorLog(QStringLiteral("StorageList信息加载错误"));
    }
    m_mode = Mode::Idle;
    ShowWaitMessage(QString());
}

void TStorage::doShow() { FormShow(); }

// Loads the eight area trees and then the details of the current row. All of it runs under
// m_loading, so switching to the first page does not start a query, and the list from the
// constructor, with its mix of natures, stays until the user picks a page or node.
void TStorage::FormShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    {
        const QScopedValueRollback loading(m_loading, true);
        try {
            for (int n = 0; n < 8; ++n) {
                // The procedure receives the nature, one above the index: tree 0 is filled with
                // st_Area '1','0'.
                OpenServerQuery(QStringLiteral("EXEC st_Area '%1','0'").arg(n + 1), QString(), *ADOTree[n]);
                dxDBTreeView[n]->expandAll();
            }
        } catch (...) {
            // The wait message has to go before the error leaves the method, as the line that
            // normally removes it is not reached.
            ShowWaitMessage(QString());
            throw;
        }
        if (CDS_Main->isActive()) {
            // Called directly because m_loading mutes the scroll handler at this point.
            CDS_MainAfterScroll();
            refreshControls();
        }
        RzPageControl9->setCurrentIndex(0);
        showMaintenance(false);
    }
    ShowWaitMessage(QString());
}

// Exactly one of the two pages is visible at a time, so the user cannot reach the record page by
// clicking a tab; the toolbar handlers and the double click decide.
void TStorage::showMaintenance(bool on)
{
    RzPageControl1->setTabVisible(0, !on);
    RzPageControl1->setTabVisible(1, on);
    RzPageControl1->setCurrentIndex(on ? 1 : 0);
}

// Covers a new row as well as a changed one; saveRecord separates the two by testing for the
// Insert state.
bool TStorage::editingRecord() const { return CDS_Main->isEditing(); }

// Natures 3, 7 and 8 form one group that may have transit and transfer warehouses. The same three
// codes stand in the conditions of RZB3ButtonClick and RZB8ButtonClick and have to change together
// with this test.
bool TStorage::shopNature() const
{
    const QString n = text("XZDM");
    return n == u"3" || n == u"7" || n == u"8";
}

// Trimming lets codes padded with blanks compare correctly: a stored "3 " still equals "3" in
// shopNature.
QString TStorage::text(const char* field) const { return CDS_Main->fieldByName(field).asString().trimmed(); }

// Derives the state of the controls from the state of CDS_Main and from m_mode, so it has to run
// after either has changed. The general helpers come first and the form's own exceptions after
// them, since later settings win.
void TStorage::refreshControls()
{
    SetToolButtonsByState(*CDS_Main, *ToolBar1);
    SetEditorsReadOnly(*this, *CDS_Main, findChild<QWidget*>(QStringLiteral("RZ1")), GridsWhileEditing::ReadOnly);
    const bool editing = editingRecord();
    // In any other state, such as a closed set, the combos and the find panel keep the setting
    // they have. The panel is disabled during editing because a search would replace the rows
    // under the open record.
    if (CDS_Main->state() == kv::DataSetState::Browse || editing) {
        for (QObject* o : {static_cast<QObject*>(RZDBC1), static_cast<QObject*>(RZDBC2), static_cast<QObject*>(RZDBC3),
                           static_cast<QObject*>(RzDBCheckBox1)})
            kv::setDataAwareReadOnly(o, !editing);
        dxDockPanel2->setEnabled(!editing);
    }
    RzBitBtn5->setEnabled(editing);
    RzBitBtn4->setEnabled(editing);
    RzBitBtn1->setEnabled(editing);
    // Return leaves a record that is only being viewed. New and changed records are left through
    // save or cancel, which settle their data first.
    toolButton(ToolBar1, "btnReturn")->setEnabled(m_mode == Mode::Viewing);
}

void TStorage::RzPageControl9Change() { dxDBTreeViewChange(RzPageControl9->currentIndex() + 1); }

// Loads the warehouses for a page and its tree node. It does nothing during loading or while a
// record is being edited, since reopening CDS_Main would drop the edit.
void TStorage::dxDBTreeViewChange(int nature)
{
    if (m_loading || editingRecord())
        return;
    kv::DBTreeView* tree = dxDBTreeView[nature - 1];
    QTreeWidgetItem* node = tree->currentItem();
    const QString n = QString::number(nature);
    QString sql;
    // No selection or the top node means the whole nature, without an area filter.
    if (!node || node == tree->topLevelItem(0)) {
        sql = QStringLiteral("Select * from StorageList where XZDM is not null and XZDM='") + n
              + QStringLiteral("' ORDER BY  XZDM,StorageID ");
    } else {
        const QString code = quotedSql(tree->keyOf(node));
        // A node with children filters by UP and a leaf by its own QYDM. For nature 3 a leaf with
        // key 0102 gives XZDM='3' and QYDM IN (SELECT qydm FROM VW_Area1 WHERE QYDM='0102'), while
        // its parent 01 ends in WHERE UP='01'.
        sql = QStringLiteral("SELECT * FROM StorageList WHERE XZDM='") + n
              + (node->childCount() > 0 ? QStringLiteral("' and QYDM IN (SELECT qydm FROM VW_Area1 WHERE UP=")
                                        : QStringLiteral("' and QYDM IN (SELECT qydm FROM VW_Area1 WHERE QYDM="))
              + code + QLatin1Char(')');
    }
    {
        // The flag covers only the query; the call after the block then loads the details once,
        // for the row the list ends up on.
        const QScopedValueRollback loading(m_loading, true);
        OpenServerQuery(sql, QString(), *CDS_Main);
    }
    CDS_MainAfterScroll();
}

// Reloads both detail sets for the current warehouse and refreshes the controls. Besides scrolling
// it is called after a tree query, after cancel and on showing the form. Detail changes that were
// not saved are lost, which is what BtnCancelClick uses it for.
void TStorage::CDS_MainAfterScroll()
{
    // With CDS_Main closed the field is not read and an empty code is used instead.
    const QString code = quotedSql(CDS_Main->isActive() ? CDS_Main->fieldByName(u"StorageID").asString() : QString());
    try {
        CDS_Delta->close();
        OpenServerQuery(QStringLiteral("Select StorageID,MoveCKDM,Arrivaldays from StorageListMX where StorageID=")
                            + code,
                        QString(), *CDS_Delta);
        CDS_TransferArea->close();
        OpenServerQuery(QStringLiteral("Select StorageID,QYDM from TransferArea where StorageID=") + code, QString(),
                        *CDS_TransferArea);
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程服务器连接错误！..."), kv::MessageKind::Error);
        // The message has been shown, so the error goes on as EAbort, which btnSaveClick, for
        // example, treats as already reported.
        throw kv::EAbort();
    }
    refreshControls();
}

// Starts a new record that takes its nature from the open page and its area from the tree.
// BusyScope makes the handler return when another toolbar handler of this form is still at work.
void TStorage::btnNewClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    // Locks the trees while the record is open, so that no other list can be chosen; backToList
    // unlocks them.
    RzGroupBox1->setEnabled(false);
    showMaintenance(true);
    m_mode = Mode::New;
    RZ1->setFocus();
    CDS_Main->append();
    const int tab = RzPageControl9->currentIndex();
    // The page index is one below the code, so a new record made on page index 2 gets nature "3".
    CDS_Main->fieldByName(u"XZDM").setString(QString::number(tab + 1));
    kv::DBTreeView* tree = dxDBTreeView[tab];
    QTreeWidgetItem* node = tree->currentItem();
    // Only a leaf gives the new record its area. The top node and nodes with children stand for
    // more than one area, so QYDM stays open there and has to be chosen by the user.
    if (node && node != tree->topLevelItem(0) && node->childCount() == 0)
        CDS_Main->fieldByName(u"QYDM").setString(tree->keyOf(node));
    // These two fields have no editor on this form, so a new row gets their starting values here.
    CDS_Main->fieldByName(u"JGXZ").setString(QStringLiteral("OutPrice1"));
    CDS_Main->fieldByName(u"ZK").setFloat(1);
    refreshControls();
}

// Opens the current record for changes. The mode is set before refreshControls, which reads it for
// the return button.
void TStorage::btnEditClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    m_mode = Mode::Modify;
    RzGroupBox1->setEnabled(false);
    showMaintenance(true);
    RZDBC1->setFocus();
    CDS_Main->edit();
    refreshControls();
    // The code links the record to its rows in StorageListMX and TransferArea, so it must not
    // change on an existing warehouse. The line has to follow refreshControls, which sets the
    // editors again.
    kv::setDataAwareReadOnly(RZ1, true);
}

// Shows the current record without putting CDS_Main into an editing state. The Viewing mode is
// what enables the return button and the Escape key.
void TStorage::DBGridEh1DblClick()
{
    BusyScope busy(m_busy);
    if (busy.busy() || !CDS_Main->isActive() || CDS_Main->isEmpty())
        return;
    showMaintenance(true);
    m_mode = Mode::Viewing;
    SetEditorsReadOnly(*this, *CDS_Main, findChild<QWidget*>(QStringLiteral("RZ1")), GridsWhileEditing::ReadOnly);
    refreshControls();
}

// Common way back to the list after return, cancel and save. It does not touch the data, so the
// caller has to settle an open record first, and it changes m_mode, so the caller has to run
// refreshControls afterwards.
void TStorage::backToList()
{
    showMaintenance(false);
    RzGroupBox1->setEnabled(true);
    kv::setDataAwareReadOnly(RZ1, true);
    kv::setDataAwareReadOnly(RZ2, true);
    m_mode = Mode::Idle;
}

void TStorage::btnReturnClick()
{
    backToList();
    refreshControls();
}

// Escape acts as the return button, but only while viewing. During a new or changed record the key
// goes to the base form, so it does not skip the question in BtnCancelClick.
void TStorage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_mode == Mode::Viewing) {
        kv::guard([this] { btnReturnClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

void TStorage::BtnCancelClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes) {
        // The order matters: the main row is restored first, and the details are then fetched
        // again for the row that is current after that. This also drops transfer warehouses and
        // areas changed only in memory.
        CDS_Main->cancelChanges();
        CDS_MainAfterScroll();
        backToList();
    }
    // Also runs when the user answers no; the record then stays open with its controls unchanged
    // in purpose.
    refreshControls();
}

void TStorage::btnSaveClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    // Asks for the focus to leave the current editor before saveRecord reads the fields.
    ToolBar1->setFocus();
    bool saved = false;
    try {
        saveRecord();
        saved = true;
    } catch (const kv::EAbort&) {
        // A check failed: its warning was shown.
    } catch (const kv::Exception& e) {
        kv::messageDlg(e.message(), kv::MessageKind::Warning);
    }
    // Runs on failure too, because the record may have been posted before the error and the
    // buttons must match its state. After a success backToList changes the mode, hence the second
    // call.
    refreshControls();
    if (saved) {
        backToList();
        refreshControls();
    }
}

// Checks the open record, posts it and then writes the three sets, the main one first because the
// detail rows refer to its code. When the record is already posted the checks are skipped and only
// the writing is done. Each failure leaves by an exception, which btnSaveClick turns into a
// message.
void TStorage::saveRecord()
{
    if (editingRecord()) {
        // Has to be read before post, which ends the Insert state. Only a new record is searched
        // for on the server; the code of an existing one is already in StorageList and would be
        // found as its own duplicate.
        const bool inserting = CDS_Main->state() == kv::DataSetState::Insert;
        const QString code = text("StorageID");
        if (code.isEmpty())
            refuse(QStringLiteral("请输入仓库代码"), RZ1);
        if (CDS_Main->fieldByName(u"StorageName").asString().isEmpty())
            refuse(QStringLiteral("请输入仓库名称"), RZ2);
        // Codes are unique across warehouses and customers, including rows added since the cache was made.
        if (inserting) {
            kv::DataSet taken;
            OpenServerQuery(QStringLiteral("Select StorageID from StorageList where StorageID=") + quotedSql(code)
                                + QStringLiteral(" union all Select CustomerID from CustomerList where CustomerID=")
                                + quotedSql(code),
                            QString(), taken);
            if (!taken.isEmpty())
                refuse(QStringLiteral("在仓库维护中,仓库代号重复！"), RZ1);
        }
        // Pairs a stored code with the control that receives the focus, which for most fields
        // shows the name: an empty QDDM points to RZB1, bound to QDMC. The channel comes before
        // the dealer because the dealer chooser needs it.
        const std::pair<const char*, std::pair<const char*, QWidget*>> required[] = {
            {"XZDM", {"请输入性质代码", RZDBC1}},
            {"QDDM", {"请选择渠道", RZB1}},
            {"JXSDM", {"请选择经销商", RZB2}},
            {"QYDM", {"请选择区域", RZB4}},
            {"LBDM", {"请选择类别", RZB5}}};
        for (const auto& [field, check] : required) {
            if (CDS_Main->fieldByName(field).asString().isEmpty())
                refuse(QString::fromUtf8(check.first), check.second);
        }
        CDS_Main->post();
    }
    for (kv::DataSet* set : {CDS_Main, CDS_Delta, CDS_TransferArea}) {
        // A false result becomes an exception, which stops the loop and leaves the record page
        // open.
        if (!SaveADODataSet(*set))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    }
}

void TStorage::btnDeleteClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    if (kv::messageDlg(QStringLiteral("当前仓库信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
            != kv::mrYes
        || CDS_Main->isEmpty())
        return;
    // The code is kept now because CDS_Main stands on another row, or on none, once the record is
    // removed; the cached list is searched with it further down.
    const QString shown = CDS_Main->fieldByName(u"StorageID").asString();
    const QString code = quotedSql(shown.trimmed());
    // One batch removes the detail rows before the warehouse itself. rtrim lets a code stored with
    // trailing blanks match the trimmed one.
    const QString sql = QStringLiteral(" delete from TransferArea where rtrim(StorageID)=") + code
                        + QStringLiteral(" delete from StorageListMX where rtrim(StorageID)=") + code
                        + QStringLiteral(" delete from StorageList where rtrim(StorageID)=") + code;
    if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
        refreshControls();
        return;
    }
    // The server has already deleted the row, so the local copy is removed and the change
    // accepted, which keeps a later save from sending it again. The bookmark must be taken before
    // the deletion, while the row is still current.
    const kv::Bookmark row = CDS_Main->bookmark();
    CDS_Main->deleteRecord();
    CDS_Main->acceptChanges({row});
    refreshControls();
    // The cached list feeds the lookup names of the default and transfer warehouses, so the
    // deleted one is removed there in the same way.
    if (StorageList->isActive() && StorageList->locate(QStringLiteral("StorageID"), shown)) {
        const kv::Bookmark cached = StorageList->bookmark();
        StorageList->deleteRecord();
        StorageList->acceptChanges({cached});
    }
}

void TStorage::btnLocateClick() { dxDockPanel2->showPanel(); }

// Joins the ticked parts into one condition and replaces the list with the result. A ticked box
// with an empty value gives '%%', which matches each row where that field is not null; with no box
// ticked the list stays as it is.
void TStorage::RzBitBtn2Click()
{
    const std::pair<QCheckBox*, std::pair<const char*, QString>> parts[] = {
        {CheckBox1, {"QDDM", LookupRoute->currentText()}},
        {CheckBox2, {"QYDM", LookupArea->currentText()}},
        {CheckBox3, {"LBDM", LookupClass->currentText()}},
        {CheckBox4, {"storageID", Edit1->text()}},
        {CheckBox5, {"storageName", Edit2->text()}}};
    QString conditions;
    for (const auto& [box, part] : parts) {
        if (box->isChecked())
            conditions += QStringLiteral(" and ") + QLatin1String(part.first) + QStringLiteral("  LIKE ")
                          + quotedSql(QLatin1Char('%') + part.second.trimmed() + QLatin1Char('%')) + QLatin1Char(' ');
    }
    if (conditions.isEmpty())
        return;
    // Each part starts with " and ", five characters, and mid(5) cuts off the first one. Channel
    // 01 and name 北 together give where XZDM is not null and QDDM LIKE '%01%' and storageName LIKE
    // '%北%', apart from the spacing.
    conditions = QStringLiteral(" where XZDM is not null and  ") + conditions.mid(5);
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        OpenServerQuery(QStringLiteral("Select * from StorageList ") + conditions
                            + QStringLiteral(" order by XZDM,StorageID "),
                        QString(), *CDS_Main);
        if (!CDS_Main->isEmpty())
            CDS_Main->first();
    } catch (...) {
        // The list keeps what it had.
    }
    ShowWaitMessage(QString());
    refreshControls();
}

void TStorage::BtnPrintClick() { DBGridEh1->printPreview(); }

void TStorage::btnEXCELClick() { ExportListToXls(*DBGridEh1, kv::programFile(u"仓库.xls"), QStringLiteral("仓库")); }

// Runs the query of the current page and node again, so the result of an earlier search is
// replaced by the tree's list. During editing dxDBTreeViewChange returns without doing anything.
void TStorage::btnrefreshClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    dxDBTreeViewChange(RzPageControl9->currentIndex() + 1);
}

void TStorage::btnCloseClick() { close(); }

void TStorage::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// In the record's editors Enter moves on to the next control; any key in the dealer's editor moves
// to the default dispatch warehouse.
bool TStorage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (watched == RZB2) {
            RZB3->setFocus();
            return true;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
        // Returning true uses up the key, so the editor does not see it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

// Binds the shared chooser to CDS_Main, which receives the code; callers therefore test
// editingRecord first. Only the dealer chooser passes true for addHeadOffice.
bool TStorage::chooseCode(const QString& caption, const QString& sql, const char* codeField, bool addHeadOffice)
{
    return warehousesteps::chooseCode(*CDS_Main, caption, sql, codeField, addHeadOffice);
}

// Writes only QDDM; the channel name and SJQD are lookups on that code and follow it.
void TStorage::RZB1ButtonClick()
{
    if (editingRecord())
        chooseCode(QStringLiteral("渠道选择"), QStringLiteral("Select QDDM,QDMC from Route  order by QDDM "), "QDDM",
                   false);
}

void TStorage::RZB4ButtonClick()
{
    if (editingRecord())
        chooseCode(QStringLiteral("区域选择"), QStringLiteral("Select QYDM,QYMC from Area  order by QYDM "), "QYDM",
                   false);
}

void TStorage::RZB5ButtonClick()
{
    if (editingRecord())
        chooseCode(QStringLiteral("类别选择"), QStringLiteral("Select LBDM,LBMC from StorageClass  order by LBDM "),
                   "LBDM", false);
}

// The dealers on offer belong to the record's channel, so an empty channel sends the user to RZB1
// first. After the chooser the focus moves on to the default dispatch warehouse, whether or not a
// dealer was taken.
void TStorage::RZB2ButtonClick()
{
    if (!editingRecord())
        return;
    if (CDS_Main->fieldByName(u"QDDM").asString().isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入渠道代码！！！"), kv::MessageKind::Warning);
        RZB1->setFocus();
        return;
    }
    chooseCode(QStringLiteral("经销商选择"),
               QStringLiteral("Select CustomerID,CustomerName from CustomerList where QDDM=")
                   + quotedSql(CDS_Main->fieldByName(u"QDDM").asString()) + QStringLiteral("  order by QDDM "),
               "JXSDM", true);
    RZB3->setFocus();
}

// Hands the filter to the dialog through the shared StorageChooserCondition, which is set before
// the dialog is created so that it is there however early the dialog reads it. The chosen code is
// read while the dialog object still exists, and CDS_Main has to be in an editing state to take
// it.
void TStorage::chooseWarehouse(const QString& condition, const char* codeField)
{
    StorageChooserCondition = condition;
    auto chooser = std::make_unique<TDefConsignmentStorage>();
    if (chooser->showModal() == kv::mrOk)
        CDS_Main->fieldByName(codeField).setString(chooser->ADO_Main->fieldByName(u"storageID").asString());
}

// Chooses the default dispatch warehouse. Natures 3, 7 and 8 are offered warehouses of the same
// channel and dealer outside that group, nature 4 those of nature 1 in the channel named by SJQD,
// and nature 1 gets no chooser. A nature 4 record with SJQD 01 searches Where QDDM='01' AND XZDM
// IN ('1').
void TStorage::RZB3ButtonClick()
{
    if (!editingRecord())
        return;
    const QString nature = text("XZDM");
    if (nature.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择仓库性质！！！"), kv::MessageKind::Warning);
        RZDBC1->setFocus();
        return;
    }
    if (nature == u"1")
        return;
    QString condition = StorageChooserCondition;
    if (shopNature())
        condition = QStringLiteral(" Where QDDM=") + quotedSql(text("QDDM")) + QStringLiteral(" AND JXSDM=")
                    + quotedSql(text("JXSDM")) + QStringLiteral(" AND XZDM NOT IN ('3','7','8') ");
    else if (nature == u"4")
        condition = QStringLiteral(" Where QDDM=") + quotedSql(text("SJQD")) + QStringLiteral("  AND XZDM  IN ('1') ");
    chooseWarehouse(condition, "DefCK");
}

// Common part of the transit and transfer choosers. natures goes into the IN list as it stands, so
// it must be a ready list of quoted codes such as '3','7','8'. The record's own code is excluded,
// as a warehouse cannot supply itself.
void TStorage::chooseShopWarehouse(const QString& natures, const char* codeField)
{
    if (!editingRecord())
        return;
    // Checked in the order in which the fields depend on each other, and the first empty one gets
    // the message and the focus. Only after that does a nature outside the group end the method,
    // without a message.
    const std::pair<const char*, std::pair<const char*, QWidget*>> needed[] = {
        {"XZDM", {"请选择仓库性质！！！", RZDBC1}},
        {"QDDM", {"请选择渠道！！！", RZB1}},
        {"JXSDM", {"请选择经销商！！！", RZB2}}};
    for (const auto& [field, check] : needed) {
        if (text(field).isEmpty()) {
            kv::messageDlg(QString::fromUtf8(check.first), kv::MessageKind::Warning);
            check.second->setFocus();
            return;
        }
    }
    if (!shopNature())
        return;
    chooseWarehouse(QStringLiteral(" Where QDDM=") + quotedSql(text("QDDM")) + QStringLiteral(" AND JXSDM=")
                        + quotedSql(text("JXSDM")) + QStringLiteral(" AND XZDM  IN (") + natures
                        + QStringLiteral(") AND StorageID<>") + quotedSql(text("StorageID")) + QLatin1Char(' '),
                    codeField);
}

void TStorage::RZB7ButtonClick() { chooseShopWarehouse(QStringLiteral("'6'"), "DefMCK"); }

void TStorage::RZB8ButtonClick() { chooseShopWarehouse(QStringLiteral("'3','7','8'"), "DefTCK"); }

// The choice is made from the cached Area table and goes into CDS_TransferArea in memory;
// saveRecord writes it to the server with the record.
void TStorage::RzBitBtn4Click()
{
    if (editingRecord() && shopNature())
        warehousesteps::chooseTransferAreas(*Area, *CDS_TransferArea, text("StorageID"));
}

// refreshControls does not name this button, so the test here is what keeps it without effect
// outside editing. The helper gets the transfer areas as well as the set of transfer warehouses.
void TStorage::RzBitBtn6Click()
{
    if (editingRecord() && shopNature())
        warehousesteps::pickTransferWarehouses(*CDS_Main, *CDS_TransferArea, *CDS_Delta);
}

// Removes the row in memory only. Saving sends the deletion to the server, and cancelling brings
// the row back, as the set is then loaded again.
void TStorage::RzBitBtn1Click()
{
    if (editingRecord() && shopNature() && CDS_Delta->isActive() && !CDS_Delta->isEmpty())
        CDS_Delta->deleteRecord();
}

// Unlike the three handlers above, this one asks only for an open record and not for a nature of
// the shopNature group.
void TStorage::RzBitBtn5Click()
{
    if (editingRecord())
        warehousesteps::addToExistingWarehouses(text("StorageID"));
}

KV_REGISTER_CLASS(TStorage)

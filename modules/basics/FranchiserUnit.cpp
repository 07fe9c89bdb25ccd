/*
 * Maintains dealers with their warehouses, price rows and special prices on three pages, of which
 * one is visible at a time. The kind trees or the find panel fill ADO_Main; ADO_MainAfterScroll
 * then loads the details of the current dealer, and ADO_StorageListAfterScroll the transfer rows
 * of the current warehouse. Edits gather in the data sets until saveCustomer or saveWarehouse
 * checks them and sends them set by set. m_loading and m_holdRows keep the scroll handlers quiet
 * while code moves rows, m_busy stops one toolbar command inside another, and m_fetching delays
 * closing. CustomerMode is 0 for a new dealer, 1 for a change, 3 for the list and 4 for viewing;
 * StorageMode uses 0, 1 and 3 alike.
 */
#include "FranchiserUnit.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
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
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/framework/PropertyListsUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "CustomerDefineSpPriceFormUnit.h"
#include "DefConsignmentStorageUnit.h"
#include "MaintenanceStates_p.h"
#include "ReceivingWarehouse_p.h"
#include "ShopAreaSetUnit.h"
#include "UpdateServerSel.h"
#include "WarehouseSteps_p.h"

namespace {

// Position of the fourth tree tab. Tabs count from 0 and kinds from 1, so this tab lists dealers
// of kind 4.
constexpr int AgentTab = 3;

// Kinds 3, 7 and 8 are treated alike as shops: they take their parent dealer from their own
// channel, and only their warehouses have transfer areas and transfer rows. The code must arrive
// trimmed, since the comparison is exact.
bool isShop(const QString& kind) { return kind == u"3" || kind == u"7" || kind == u"8"; }

// A fixed drop-down of captions whose codes count up from firstCode.
kv::DataSet* fixedList(QObject* owner, const QString& name, const QStringList& captions, int firstCode = 1)
{
    // The code is the position in the list: three captions with firstCode 0 give "0", "1" and "2",
    // with the default they give "1", "2" and "3". These codes are stored in the records, so a
    // caption inserted in the middle would change what saved rows mean.
    QList<QPair<QString, QString>> entries;
    for (int i = 0; i < captions.size(); ++i)
        entries.append({QString::number(firstCode + i), captions[i]});
    return CodeNameTable(owner, name, entries);
}

// Must stay in the order 1 to 8, because fixedList derives each code from the position.
QStringList kindCaptions()
{
    QStringList out;
    for (int kind = 1; kind <= 8; ++kind)
        out << warehousesteps::kindCaption(kind);
    return out;
}

// Works for any editor class that has a constructor taking name and parent and a bind(set, field).
// The parent widget takes ownership, so callers may drop the pointer.
template <typename Editor>
Editor* bound(QWidget* parent, const QString& name, kv::DataSet* set, const char* field)
{
    auto* e = new Editor(name, parent);
    e->bind(set, QLatin1String(field));
    return e;
}

// The record stores the value of key, while the drop-down displays the column shown. For SXDM the
// field holds "3" and the operator reads the caption of kind 3.
kv::DBLookupCombo* combo(QWidget* parent, const QString& name, kv::DataSet* set, const char* field, kv::DataSet* list,
                         const char* key, const char* shown)
{
    auto* c = bound<kv::DBLookupCombo>(parent, name, set, field);
    c->setListSource(list, QLatin1String(key), QLatin1String(shown));
    return c;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Ends a check: shows the warning, puts the focus on the editor to correct, if one is given, and
// throws EAbort. It never returns, and callers depend on that: the statements after a call may
// assume that the condition holds.
[[noreturn]] void refuse(const QString& text, QWidget* focus)
{
    kv::messageDlg(text, kv::MessageKind::Warning);
    if (focus)
        focus->setFocus();
    throw kv::EAbort();
}

// Asks the server and not a cached table, so codes entered meanwhile by other operators are found
// too.
bool hasRow(const QString& sql)
{
    kv::DataSet rows;
    OpenServerQuery(sql, QString(), rows);
    return !rows.isEmpty();
}

// The customer's warehouses, among which the automatic receiving one; code is quoted.
QString ownWarehousesSql(const QString& code)
{
    return QStringLiteral("select storageID,storageName,QDDM,QYDM,LBDM,XZDM,JXSDM,Xz,JGXZ,ZK from StorageList where "
                          "JXSDM=")
           + code;
}

} // namespace

// Builds in a fixed order: data sets, lookup fields, toolbar and trees, cached tables, pages,
// handlers and last the queries. The cached tables must be loaded before the pages, because the
// search panel copies their rows into its drop-downs while it is built.
TFranchiser::TFranchiser()
{
    setObjectName(QStringLiteral("Franchiser"));
    setCaption(QStringLiteral("经销商档案管理"));
    setWindowState(windowState() | Qt::WindowMaximized);
    setFormStyle(kv::FormStyle::MdiChild);

    // Each set gets this form as owner and its member's name as object name; loadLookups puts that
    // name into the log when a query fails.
    const auto dataSet = [this](const char* name) { return new kv::DataSet(QLatin1String(name), this); };
    ADO_Main = dataSet("ADO_Main");
    ADO_Storage = dataSet("ADO_Storage");
    ADO_MX = dataSet("ADO_MX");
    ADO_DefineSpPrice = dataSet("ADO_DefineSpPrice");
    ADO_StorageList = dataSet("ADO_StorageList");
    ADO_StorageListMX = dataSet("ADO_StorageListMX");
    ADO_TransferArea = dataSet("ADO_TransferArea");
    Route = dataSet("Route");
    Route2 = dataSet("Route2");
    Area = dataSet("Area");
    CustomerClass = dataSet("CustomerClass");
    StorageList = dataSet("StorageList");
    StorageList2 = dataSet("StorageList2");
    PriceList = dataSet("PriceList");
    BusinessWayList = dataSet("BusinessWayList");
    StorageClass = dataSet("StorageClass");
    CustomerList = dataSet("CustomerList");
    ADO_ABC = dataSet("ADO_ABC");
    ADO_Customer = dataSet("ADO_Customer");
    ADO_Customer2 = dataSet("ADO_Customer2");
    ADO_StorageXz = dataSet("ADO_StorageXz");
    ADO_User = dataSet("ADO_User");

    struct Lookup {
        kv::DataSet* set;
        const char* name;
        const char* key;
        kv::DataSet* table;
        const char* tableKey;
        const char* result;
    };
    // Each row reads: set, new field, key field in the set, table, key in that table, column to
    // show. Example: a dealer with QDDM "02" shows the QDMC of that Route row, and through Route2
    // the SJQD of the same row, which RZB2ButtonClick uses as the upper channel.
    const Lookup lookups[] = {
        {ADO_Main, "QDMC", "QDDM", Route, "QDDM", "QDMC"},
        {ADO_Main, "SJQD", "QDDM", Route2, "QDDM", "SJQD"},
        {ADO_Main, "SJJXSMC", "SJJXS", ADO_Customer, "CustomerID", "CustomerName"},
        {ADO_Main, "DefMC", "DefCK", StorageList, "StorageID", "StorageName"},
        {ADO_Main, "DefStockMC", "DefStock", StorageList, "StorageID", "StorageName"},
        {ADO_Main, "DefPjMC", "DefPjCK", StorageList2, "StorageID", "StorageName"},
        {ADO_Main, "DefPjStockMC", "DefPjStock", StorageList2, "StorageID", "StorageName"},
        {ADO_Main, "ZZMC", "ZZStock", StorageList2, "StorageID", "StorageName"},
        {ADO_Main, "QYMC", "QYDM", Area, "QYDM", "QYMC"},
        {ADO_Main, "LBMC", "LBDM", CustomerClass, "LBDM", "LBMC"},
        {ADO_Main, "ABCName", "ABCCode", ADO_ABC, "ABCCode", "ABCName"},
        {ADO_MX, "BusinessWayName", "BusinessWayID", BusinessWayList, "BusinessWayID", "BusinessWayName"},
        {ADO_MX, "JGXZMC", "JGXZ", PriceList, "PriceName", "Caption"},
        {ADO_DefineSpPrice, "JGXZMC", "JGXZ", PriceList, "PriceName", "Caption"},
        {ADO_StorageList, "QDMC", "QDDM", Route, "QDDM", "QDMC"},
        {ADO_StorageList, "SJQD", "QDDM", Route2, "QDDM", "SJQD"},
        {ADO_StorageList, "JXSMC", "JXSDM", ADO_Customer2, "CustomerID", "CustomerName"},
        {ADO_StorageList, "QYMC", "QYDM", Area, "QYDM", "QYMC"},
        {ADO_StorageList, "LBMC", "LBDM", StorageClass, "LBDM", "LBMC"},
        {ADO_StorageList, "DefMC", "DefCK", StorageList, "StorageID", "StorageName"},
        {ADO_StorageList, "DefTMC", "DefTCK", StorageList, "StorageID", "StorageName"},
        {ADO_StorageListMX, "MoveCKMC", "MoveCKDM", StorageList, "StorageID", "StorageName"},
        {ADO_TransferArea, "QYMC", "QYDM", Area, "QYDM", "QYMC"},
    };
    for (const Lookup& l : lookups)
        l.set->addLookupField(QLatin1String(l.name), kv::FieldType::String, 60, l.table, QLatin1String(l.key),
                              QLatin1String(l.tableKey), QLatin1String(l.result));

    auto* layout = new QVBoxLayout(this);
    ToolBar1 =
        CreateFrameToolBar(this, {{QStringLiteral("btnReturn"), QStringLiteral("返回")}}, QStringLiteral("btnEXCEL"));
    layout->addWidget(ToolBar1);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    // RzPageControl9, dxDBTreeView and ADOTree are handed over to be filled. The callback receives
    // the kind, 1 to 8, while the arrays count from 0, so the tree of kind 4 is dxDBTreeView[3].
    RzGroupBox1 = warehousesteps::buildKindGroup(this, QStringLiteral("经销商性质"), RzPageControl9, dxDBTreeView,
                                                 ADOTree, [this](int kind) { dxDBTreeViewChange(kind); });
    body->addWidget(RzGroupBox1);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    body->addWidget(RzPageControl1, 1);

    // The cached tables; a missing customer table stops the creation.
    const std::pair<kv::DataSet*, const char*> caches[] = {{Route, "Route"},
                                                           {Route2, "Route"},
                                                           {Area, "Area"},
                                                           {CustomerClass, "CustomerClass"},
                                                           {StorageList, "StorageList"},
                                                           {StorageList2, "StorageList"},
                                                           {PriceList, "PriceList"},
                                                           {BusinessWayList, "BusinessWayList"},
                                                           {StorageClass, "StorageClass"}};
    // The results are not looked at here: a table that fails to load leaves its set closed, and
    // the code that depends on it, such as the search panel and RzBitBtn4Click, tests isActive
    // first.
    for (const auto& [set, name] : caches)
        LoadCacheTable(*set, QLatin1String(name), QLatin1String(name) + QStringLiteral("内存表加载"));

    buildListPage();
    buildRecordPage();
    buildWarehousePage();
    buildSearchPanel();
    layout->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();
    // Comes after all the pages, since it connects toolbar buttons, pickers, grids and editors
    // that must exist by then.
    connectHandlers();

    // If this table does not load, the constructor ends with ADO_Main still closed; FormShow tests
    // for that before it loads details.
    if (!LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表")))
        return;

    // The special prices' columns carry the names of the product properties.
    kv::DataSet& information = kv::mainWindow()->information();
    if (information.isActive() && !information.isEmpty()) {
        // buildRecordPage gave these columns the titles 属性1 to 属性8. Each is replaced by the name
        // stored in SpProperty1 to SpProperty8; a column or field that does not exist is skipped
        // and the numbered title stays.
        for (int n = 1; n <= 8; ++n) {
            const int column = DBGridEh4->columnOfField(QStringLiteral("SpProperty%1MC").arg(n));
            const kv::Field name = information.findField(QStringLiteral("SpProperty%1").arg(n));
            if (column >= 0 && name.isValid())
                DBGridEh4->setColumnTitle(column, name.asString().trimmed());
        }
    }
    loadLookups();
    {
        // Opening the list moves to its first row, which would start the detail queries at once.
        // The flag holds them back, and FormShow loads the details of that row when the form
        // appears. The rollback restores the flag even if the query throws.
        const QScopedValueRollback loading(m_loading, true);
        openQuery(QStringLiteral("Select * from CustomerList where SXDM is not null ORDER BY  SXDM,CustomerID  "),
                  QString(), *ADO_Main);
    }
    CustomerMode = 3;
    StorageMode = 3;
    ApplyButtonRights(QStringLiteral("105-002"), *ToolBar1);
}

void TFranchiser::loadLookups()
{
    const std::pair<kv::DataSet*, const char*> queries[] = {
        {ADO_ABC, "Select ABCCode,ABCName from CustomerABC order by ABCCode "},
        {ADO_Customer, "Select CustomerID, CustomerName from CustomerList order by CustomerID "},
        {ADO_StorageXz, "SELECT XZDM,XZMC FROM StorageXz order by XZDM "},
        {ADO_User, "Select * from userlist order by ULDM "}};
    // Each query has its own try block, so one table that fails does not cost the others. The form
    // still opens; the names from that table are missing and the log tells which one it was.
    for (const auto& [set, sql] : queries) {
        try {
            openQuery(QString::fromUtf8(sql), QString(), *set);
        } catch (const kv::Exception&) {
            // The lookups of that table stay empty.
            logQuietly(set->objectName() + QStringLiteral("加载错误"));
        }
    }
    // ADO_Customer2 reads the same record set as ADO_Customer instead of asking the server again.
    // When ADO_Customer is queried anew it must be opened again as well, as btnSaveClick does.
    if (ADO_Customer->isActive())
        ADO_Customer2->open(ADO_Customer->recordSet());
}

void TFranchiser::buildListPage()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* listLayout = new QVBoxLayout(TabSheet1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), TabSheet1);
    DBGridEh1->setDataSet(ADO_Main);
    DBGridEh1->addColumn(QStringLiteral("CustomerID"), QStringLiteral("经销商代码"));
    DBGridEh1->addColumn(QStringLiteral("CustomerName"), QStringLiteral("经销商名称"), 160);
    DBGridEh1->addColumn(QStringLiteral("QDMC"), QStringLiteral("渠道"), 120);
    DBGridEh1->addColumn(QStringLiteral("DefMC"), QStringLiteral("默认发货仓库"), 120);
    DBGridEh1->addColumn(QStringLiteral("QYMC"), QStringLiteral("区域"), 100);
    DBGridEh1->addColumn(QStringLiteral("LBMC"), QStringLiteral("类别"), 100);
    DBGridEh1->addColumn(QStringLiteral("DefStockMC"), QStringLiteral("默认收货仓库"), 120);
    DBGridEh1->addColumn(QStringLiteral("ABCName"), QStringLiteral("ABC"), 80);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    warehousesteps::alternateRows(DBGridEh1);
    listLayout->addWidget(DBGridEh1, 2);
    auto* own = new QGroupBox(QStringLiteral("所属经销商仓库列表"), TabSheet1);
    auto* ownLayout = new QVBoxLayout(own);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), own);
    // The list page and DBGridEh9 on the record page share ADO_StorageList, so a move in one grid
    // moves the other and reloads the transfer rows.
    DBGridEh2->setDataSet(ADO_StorageList);
    DBGridEh2->addColumn(QStringLiteral("StorageID"), QStringLiteral("仓库代码"));
    DBGridEh2->addColumn(QStringLiteral("StorageName"), QStringLiteral("仓库名称"), 160);
    DBGridEh2->addColumn(QStringLiteral("QDMC"), QStringLiteral("渠道"), 120);
    DBGridEh2->addColumn(QStringLiteral("QYMC"), QStringLiteral("区域"), 100);
    DBGridEh2->addColumn(QStringLiteral("JXSMC"), QStringLiteral("经销商"), 160);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    warehousesteps::alternateRows(DBGridEh2);
    ownLayout->addWidget(DBGridEh2);
    listLayout->addWidget(own, 1);
    // FormShow hides this box; RzPageControl9Change shows it only on the agents' tab.
    RzGroupBox8 = new QGroupBox(QStringLiteral("大区直营业务"), TabSheet1);
    RzGroupBox8->setObjectName(QStringLiteral("RzGroupBox8"));
    auto* bigArea = new QHBoxLayout(RzGroupBox8);
    AddPro2_1 = button(RzGroupBox8, "AddPro2_1", "大区直营处理");
    bigArea->addWidget(AddPro2_1);
    listLayout->addWidget(RzGroupBox8);
    RzPageControl1->addTab(TabSheet1, QStringLiteral("经销商信息"));
}

void TFranchiser::buildRecordPage()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* page = new QVBoxLayout(TabSheet2);
    auto* top = new QHBoxLayout;
    page->addLayout(top);

    auto* required = new QGroupBox(QStringLiteral("必填项"), TabSheet2);
    required->setObjectName(QStringLiteral("RzGroupBox2"));
    auto* requiredForm = new QFormLayout(required);
    kv::DataSet* kinds = fixedList(this, QStringLiteral("Kinds"), kindCaptions());
    RZ1 = bound<kv::DBEdit>(required, QStringLiteral("RZ1"), ADO_Main, "CustomerID");
    RZ2 = bound<kv::DBEdit>(required, QStringLiteral("RZ2"), ADO_Main, "CustomerName");
    RZDBC1 = combo(required, QStringLiteral("RZDBC1"), ADO_Main, "SXDM", kinds, "DM", "MC");
    // Each entry gives the number of the picker and the field it displays. Numbers start at 1, so
    // RZB[0] is not set here. Apart from Spare3 the fields are lookup names, while the handlers
    // write the code behind them; for Spare3 the code itself is shown, and UpdateServerInfo names
    // the server.
    const char* const pickers[][3] = {{"1", "QDMC", "渠道选择"}, {"2", "SJJXSMC", "上级经销商选择"},
                                      {"3", "DefMC", ""},        {"4", "QYMC", ""},
                                      {"5", "LBMC", ""},         {"6", "ABCName", ""},
                                      {"7", "DefStockMC", ""},   {"8", "DefPjMC", ""},
                                      {"9", "DefPjStockMC", ""}, {"10", "ZZMC", ""},
                                      {"11", "Spare3", ""}};
    for (const auto& p : pickers) {
        const int n = QByteArray(p[0]).toInt();
        // All pickers start as children of the page; the layout that later receives one moves it
        // to its own widget, so RZB[1] and RZB[2] end up inside the group of required fields.
        RZB[n] = bound<kv::DBButtonEdit>(TabSheet2, QStringLiteral("RZB%1").arg(n), ADO_Main, p[1]);
    }
    RZDBC2 = combo(required, QStringLiteral("RZDBC2"), ADO_Main, "ULDM", ADO_User, "ULDM", "ULMC");
    RZDBC2->setEnabled(false);
    requiredForm->addRow(QStringLiteral("经销商代码"), RZ1);
    requiredForm->addRow(QStringLiteral("经销商名称"), RZ2);
    requiredForm->addRow(QStringLiteral("性质代码"), RZDBC1);
    requiredForm->addRow(QStringLiteral("渠  道"), RZB[1]);
    requiredForm->addRow(QStringLiteral("上级经销商"), RZB[2]);
    requiredForm->addRow(QStringLiteral("业 务 员"), RZDBC2);
    top->addWidget(required);

    auto* more = new QFormLayout;
    more->addRow(QStringLiteral("默认成品发货仓库"), RZB[3]);
    more->addRow(QStringLiteral("默认成品收货仓库"), RZB[7]);
    more->addRow(QStringLiteral("默认配件发货仓库"), RZB[8]);
    more->addRow(QStringLiteral("默认配件收货仓库"), RZB[9]);
    more->addRow(QStringLiteral("中转仓"), RZB[10]);
    more->addRow(QStringLiteral("区  域"), RZB[4]);
    more->addRow(QStringLiteral("类  别"), RZB[5]);
    more->addRow(QStringLiteral("ABC"), RZB[6]);
    more->addRow(QStringLiteral("服务器"), RZB[11]);
    UpdateServerInfo = new QLabel(TabSheet2);
    UpdateServerInfo->setObjectName(QStringLiteral("UpdateServerInfo"));
    more->addRow(QString(), UpdateServerInfo);
    const char* const contacts[][3] = {{"RZ3", "Manager", "联系人"}, {"RZ4", "CSJ", "手  机"},
                                       {"RZ5", "CDH", "固定电话"},   {"RZ6", "CEmail", "E-mail"},
                                       {"RZ7", "CDZ", "地  址"},     {"RZ8", "Remark", "备  注"}};
    for (const auto& c : contacts)
        more->addRow(QString::fromUtf8(c[2]), bound<kv::DBEdit>(TabSheet2, QLatin1String(c[0]), ADO_Main, c[1]));
    // The settlement codes start at 0 and not at 1: "0" is 全部, "1" the natural month and "2" the
    // other kind of month.
    RZDBC3 =
        combo(TabSheet2, QStringLiteral("RZDBC3"), ADO_Main, "JZLX",
              fixedList(this, QStringLiteral("Settlements"),
                        {QStringLiteral("全部"), QStringLiteral("按自然月结帐"), QStringLiteral("按非自然月结帐")}, 0),
              "DM", "MC");
    more->addRow(QStringLiteral("结帐类型"), RZDBC3);
    RzDBCheckBox1 = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox1"), QStringLiteral("停用"), TabSheet2);
    RzDBCheckBox1->bind(ADO_Main, QStringLiteral("Stop"));
    RzDBCheckBox1->setValues(QStringLiteral("0"), QStringLiteral("1"));
    RzDBCheckBox2 = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox2"), QStringLiteral("验收差异"), TabSheet2);
    RzDBCheckBox2->bind(ADO_Main, QStringLiteral("Spare8"));
    RzDBCheckBox3 = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox3"), QStringLiteral("直营店大区"), TabSheet2);
    RzDBCheckBox3->bind(ADO_Main, QStringLiteral("IsSelfShopBigArea"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(RzDBCheckBox1);
    checks->addWidget(RzDBCheckBox2);
    checks->addWidget(RzDBCheckBox3);
    more->addRow(QString(), checks);
    top->addLayout(more, 1);

    // The price panel.
    auto* prices = new QGroupBox(QStringLiteral("价格信息"), TabSheet2);
    prices->setObjectName(QStringLiteral("RzGroupBox3"));
    auto* priceForm = new QGridLayout(prices);
    const char* const columns[][2] = {{"JGXZ", "销售价格"},
                                      {"REJGXZ", "退货价格"},
                                      {"PREJGXZ", "调货价格"},
                                      {"DPJGXZ", "吊牌价格"}};
    // The order is fixed by the users of PriceColumns: 0 sales, 1 return, 2 transfer, 3 tag price.
    // saveCustomer puts the focus on them by these indexes.
    for (int i = 0; i < 4; ++i) {
        PriceColumns[i] = combo(prices, QStringLiteral("RZDBL%1").arg(i + 1), ADO_Main, columns[i][0], PriceList,
                                "PriceName", "Caption");
        priceForm->addWidget(new QLabel(QString::fromUtf8(columns[i][1]), prices), i, 0);
        priceForm->addWidget(PriceColumns[i], i, 1);
    }
    // Places a caption at (row, col) and its editor one column to the right. The price combos fill
    // columns 0 and 1, so the discount of each price stands in the same row from column 2 on, and
    // KL takes columns 4 and 5 of the first row.
    const auto discount = [&](const char* name, const char* field, const char* caption, int row, int col) {
        auto* e = bound<kv::DBNumberEdit>(prices, QLatin1String(name), ADO_Main, field);
        priceForm->addWidget(new QLabel(QString::fromUtf8(caption), prices), row, col);
        priceForm->addWidget(e, row, col + 1);
        return e;
    };
    cxDBTextEdit1 = discount("cxDBTextEdit1", "ZK", "销售折扣", 0, 2);
    cxDBTextEdit3 = discount("cxDBTextEdit3", "REZK", "退货折扣", 1, 2);
    cxDBTextEdit4 = discount("cxDBTextEdit4", "PREZK", "调货折扣", 2, 2);
    cxDBTextEdit13 = discount("cxDBTextEdit13", "DPZK", "吊牌折扣", 3, 2);
    cxDBTextEdit2 = discount("cxDBTextEdit2", "KL", "扣率", 0, 4);
    page->addWidget(prices);

    auto* sub = new QTabWidget(TabSheet2);
    sub->setObjectName(QStringLiteral("RzPageControl2"));
    auto* pricePage = new QWidget;
    auto* pricePageLayout = new QVBoxLayout(pricePage);
    DBGridEh3 = new kv::DataGrid(QStringLiteral("DBGridEh3"), pricePage);
    DBGridEh3->setDataSet(ADO_MX);
    DBGridEh3->addColumn(QStringLiteral("BusinessWayName"), QStringLiteral("业务名称"), 120);
    DBGridEh3->addColumn(QStringLiteral("ZK"), QStringLiteral("折扣"));
    DBGridEh3->addColumn(QStringLiteral("JGXZMC"), QStringLiteral("价格名称"), 100);
    DBGridEh3->addColumn(QStringLiteral("PRI"), QStringLiteral("优先自定义"));
    DBGridEh3->setColumnReadOnly(0, true);
    // Together with the line above this leaves ZK and PRI open for typing. Way and price names are
    // lookup results; the codes behind them are set by RzBitBtn4Click.
    DBGridEh3->setColumnReadOnly(2, true);
    warehousesteps::alternateRows(DBGridEh3);
    pricePageLayout->addWidget(DBGridEh3);
    RzBitBtn4 = button(pricePage, "RzBitBtn4", "生成价格信息");
    pricePageLayout->addWidget(RzBitBtn4);
    sub->addTab(pricePage, QStringLiteral("经销商价格信息"));

    auto* spPage = new QWidget;
    auto* spLayout = new QVBoxLayout(spPage);
    DBGridEh4 = new kv::DataGrid(QStringLiteral("DBGridEh4"), spPage);
    DBGridEh4->setDataSet(ADO_DefineSpPrice);
    DBGridEh4->addColumn(QStringLiteral("XH"), QStringLiteral("序号"), 50);
    for (int n = 1; n <= 8; ++n)
        DBGridEh4->addColumn(QStringLiteral("SpProperty%1MC").arg(n), QStringLiteral("属性%1").arg(n), 100);
    DBGridEh4->addColumn(QStringLiteral("ZK"), QStringLiteral("折扣"));
    DBGridEh4->addColumn(QStringLiteral("JGXZMC"), QStringLiteral("价格名称"), 100);
    // Only the discount of a special price may be changed in the grid; number, properties and
    // price are set by RzBitBtn5Click. The loop must follow the last addColumn, or a later column
    // would stay open.
    for (int c = 0; c < DBGridEh4->columnCount(); ++c)
        DBGridEh4->setColumnReadOnly(c, DBGridEh4->column(c).fieldName != u"ZK");
    spLayout->addWidget(DBGridEh4);
    auto* spButtons = new QHBoxLayout;
    RzBitBtn5 = button(spPage, "RzBitBtn5", "新增配货价格");
    RzBitBtn6 = button(spPage, "RzBitBtn6", "删除配货价格");
    spButtons->addWidget(RzBitBtn5);
    spButtons->addWidget(RzBitBtn6);
    spLayout->addLayout(spButtons);
    sub->addTab(spPage, QStringLiteral("渠道配货商品自定价"));

    auto* storagePage = new QWidget;
    auto* storageLayout = new QVBoxLayout(storagePage);
    DBGridEh9 = new kv::DataGrid(QStringLiteral("DBGridEh9"), storagePage);
    DBGridEh9->setDataSet(ADO_StorageList);
    DBGridEh9->addColumn(QStringLiteral("StorageID"), QStringLiteral("仓库代码"));
    DBGridEh9->addColumn(QStringLiteral("StorageName"), QStringLiteral("仓库名称"), 160);
    DBGridEh9->addColumn(QStringLiteral("QDMC"), QStringLiteral("渠道"), 120);
    DBGridEh9->addColumn(QStringLiteral("QYMC"), QStringLiteral("区域"), 100);
    DBGridEh9->setRowSelect(true);
    for (int c = 0; c < DBGridEh9->columnCount(); ++c)
        DBGridEh9->setColumnReadOnly(c, true);
    warehousesteps::alternateRows(DBGridEh9);
    storageLayout->addWidget(DBGridEh9);
    auto* storageButtons = new QHBoxLayout;
    RzBtnAdd = button(storagePage, "RzBtnAdd", "新增仓库信息");
    RzBtnMod = button(storagePage, "RzBtnMod", "修改仓库信息");
    storageButtons->addWidget(RzBtnAdd);
    storageButtons->addWidget(RzBtnMod);
    storageLayout->addLayout(storageButtons);
    sub->addTab(storagePage, QStringLiteral("仓库列表"));
    page->addWidget(sub, 1);
    RzPageControl1->addTab(TabSheet2, QStringLiteral("经销商维护"));
}

// The editors are bound to ADO_StorageList, the set behind the warehouse grids, so the page shows
// whichever warehouse is current there. Save and cancel have their own buttons here, apart from
// those of the dealer on the toolbar.
void TFranchiser::buildWarehousePage()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* page = new QVBoxLayout(TabSheet3);
    auto* form = new QFormLayout;
    RZ31 = bound<kv::DBEdit>(TabSheet3, QStringLiteral("RZ31"), ADO_StorageList, "StorageID");
    RZ32 = bound<kv::DBEdit>(TabSheet3, QStringLiteral("RZ32"), ADO_StorageList, "StorageName");
    RZDBC31 = combo(TabSheet3, QStringLiteral("RZDBC31"), ADO_StorageList, "XZDM",
                    fixedList(this, QStringLiteral("StorageKinds"), kindCaptions()), "DM", "MC");
    RZDBC32 = combo(TabSheet3, QStringLiteral("RZDBC32"), ADO_StorageList, "Xz",
                    fixedList(this, QStringLiteral("Properties"),
                              {QStringLiteral("商品仓"), QStringLiteral("辅助仓"), QStringLiteral("礼品仓")}),
                    "DM", "MC");
    // The move ranges are coded from 0: "0" is 具体仓库 and "1" is 全部仓库. The warehouse properties
    // above start at 1, and saveWarehouse relies on that when it treats "0" as not chosen.
    RZDBC33 = combo(
        TabSheet3, QStringLiteral("RZDBC33"), ADO_StorageList, "MoveRange",
        fixedList(this, QStringLiteral("MoveRanges"), {QStringLiteral("具体仓库"), QStringLiteral("全部仓库")}, 0),
        "DM", "MC");
    // Entry 6 does not exist: the numbers run from 1 to 5 and then 7, and connectHandlers uses the
    // same ones. Code that goes over RZB3x must follow such a list and not count through the
    // array.
    const char* const pickers[][3] = {{"1", "QDMC", "渠  道"},        {"2", "JXSMC", "经销商"},
                                      {"3", "QYMC", "区  域"},        {"4", "LBMC", "类  别"},
                                      {"5", "DefMC", "默认发货仓库"}, {"7", "DefTMC", "默认调货仓"}};
    form->addRow(QStringLiteral("仓库代码"), RZ31);
    form->addRow(QStringLiteral("仓库名称"), RZ32);
    form->addRow(QStringLiteral("仓库性质"), RZDBC31);
    for (const auto& p : pickers) {
        const int n = QByteArray(p[0]).toInt();
        RZB3x[n] = bound<kv::DBButtonEdit>(TabSheet3, QStringLiteral("RZB3%1").arg(n), ADO_StorageList, p[1]);
        form->addRow(QString::fromUtf8(p[2]), RZB3x[n]);
    }
    form->addRow(QStringLiteral("仓库属性"), RZDBC32);
    form->addRow(QStringLiteral("调货范围"), RZDBC33);
    auto* defWl = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox31"), QStringLiteral("默认物料仓"), TabSheet3);
    defWl->bind(ADO_StorageList, QStringLiteral("DefWl"));
    auto* stop = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox32"), QStringLiteral("停用"), TabSheet3);
    stop->bind(ADO_StorageList, QStringLiteral("Stop"));
    stop->setValues(QStringLiteral("0"), QStringLiteral("1"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(defWl);
    checks->addWidget(stop);
    form->addRow(QString(), checks);
    const char* const contacts[][3] = {{"RZ33", "FZR", "负责人"},    {"RZ34", "LXDH", "联系电话"},
                                       {"RZ35", "GDDH", "固定电话"}, {"RZ36", "CZHM", "传真号码"},
                                       {"RZ37", "YB", "邮  编"},     {"RZ38", "LXDZ", "联系地址"}};
    for (const auto& c : contacts)
        form->addRow(QString::fromUtf8(c[2]), bound<kv::DBEdit>(TabSheet3, QLatin1String(c[0]), ADO_StorageList, c[1]));
    page->addLayout(form);
    auto* actions = new QHBoxLayout;
    RzBitBtn1 = button(TabSheet3, "RzBitBtn1", "向已存在仓库添加调货仓库");
    RzBitBtn10 = button(TabSheet3, "RzBitBtn10", "保存");
    RzBitBtn12 = button(TabSheet3, "RzBitBtn12", "取消");
    actions->addWidget(RzBitBtn1);
    actions->addStretch();
    actions->addWidget(RzBitBtn10);
    actions->addWidget(RzBitBtn12);
    page->addLayout(actions);
    const warehousesteps::TransferPages transfer = warehousesteps::buildTransferPages(
        TabSheet3, ADO_StorageListMX, ADO_TransferArea,
        {"RzPageControl3", "DBGridEh5", "DBGridEh6", "RzBitBtn9", "RzBitBtn13", "RzBitBtn7"});
    // The struct is local, so its widgets are copied into members for connectHandlers and
    // SetEditorsReadOnly.
    DBGridEh5 = transfer.movesGrid;
    DBGridEh6 = transfer.areasGrid;
    RzBitBtn9 = transfer.addMoves;
    RzBitBtn13 = transfer.deleteMove;
    RzBitBtn7 = transfer.chooseAreas;
    page->addWidget(transfer.tabs, 1);
    RzPageControl1->addTab(TabSheet3, QStringLiteral("仓库维护"));
}

void TFranchiser::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setAutoHide(true);
    QWidget* content = dxDockPanel2->content();
    auto* find = new QGridLayout(content);
    // The position ties four things together: this caption, CheckBox[i], the editor in values and
    // the column in the parts list of RzBitBtn2Click. A change of order in one needs the same
    // change in the others.
    const char* const captions[] = {"经销商代码", "经销商名称", "所属渠道", "区域", "性质", "类别"};
    for (int i = 0; i < 6; ++i) {
        CheckBox[i] = new QCheckBox(QString::fromUtf8(captions[i]), content);
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
    }
    // Fills a drop-down from a cached table. The entry shows code and name, while the trimmed code
    // is kept as item data for the search: code "a1" with name "North" appears as "A1 North" and
    // searches for "a1". If the table is not open, the drop-down stays empty and the form still
    // works.
    const auto lookup = [content](const char* name, kv::DataSet* table, const char* code, const char* caption) {
        auto* c = new QComboBox(content);
        c->setObjectName(QLatin1String(name));
        if (table && table->isActive()) {
            const int codeColumn = table->fieldByName(code).index();
            const int nameColumn = table->fieldByName(caption).index();
            for (int row = 0; row < table->recordCount(); ++row) {
                const QString value = table->valueAt(row, codeColumn).toString().trimmed();
                c->addItem(value.toUpper() + QLatin1Char(' ') + table->valueAt(row, nameColumn).toString().trimmed(),
                           value);
            }
        }
        return c;
    };
    Edit1 = new QLineEdit(content);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(content);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    LookupRoute = lookup("LookupRoute", Route, "QDDM", "QDMC");
    LookupArea = lookup("LookupArea", Area, "QYDM", "QYMC");
    LookupKind = new QComboBox(content);
    LookupKind->setObjectName(QStringLiteral("LookupKind"));
    // Only the first five of the eight kinds are offered. The entry's index plus 1 is the kind,
    // and RzBitBtn2Click computes it that way.
    for (int i = 0; i < 5; ++i)
        LookupKind->addItem(warehousesteps::kindCaption(i + 1));
    LookupClass = lookup("LookupClass", CustomerClass, "LBDM", "LBMC");
    QWidget* const values[] = {Edit1, Edit2, LookupRoute, LookupArea, LookupKind, LookupClass};
    for (int i = 0; i < 6; ++i) {
        find->addWidget(CheckBox[i], i, 0);
        find->addWidget(values[i], i, 1);
    }
    RzBitBtn2 = button(content, "RzBitBtn2", "查找");
    RzBitBtn3 = button(content, "RzBitBtn3", "取消");
    find->addWidget(RzBitBtn2, 6, 0);
    find->addWidget(RzBitBtn3, 6, 1);
}

void TFranchiser::connectHandlers()
{
    const std::pair<const char*, void (TFranchiser::*)()> tools[] = {
        {"btnSave", &TFranchiser::btnSaveClick},     {"btnNew", &TFranchiser::btnNewClick},
        {"btnEdit", &TFranchiser::btnEditClick},     {"BtnCancel", &TFranchiser::BtnCancelClick},
        {"btnDelete", &TFranchiser::btnDeleteClick}, {"btnLocate", &TFranchiser::btnLocateClick},
        {"BtnPrint", &TFranchiser::BtnPrintClick},   {"btnEXCEL", &TFranchiser::btnEXCELClick},
        {"btnReturn", &TFranchiser::btnReturnClick}, {"btnrefresh", &TFranchiser::btnrefreshClick},
        {"btnClose", &TFranchiser::btnCloseClick}};
    // The names must match the toolbar's buttons exactly, as the result of buttonByName is
    // connected at once. btnReturn exists because the constructor passed it to CreateFrameToolBar
    // as an extra button.
    for (const auto& [name, handler] : tools)
        kv::connect(ToolBar1->buttonByName(QLatin1String(name)), &QToolButton::clicked, this, handler);
    const std::pair<kv::DBButtonEdit*, void (TFranchiser::*)()> pickers[] = {
        {RZB[1], &TFranchiser::RZB1ButtonClick},    {RZB[2], &TFranchiser::RZB2ButtonClick},
        {RZB[3], &TFranchiser::RZB3ButtonClick},    {RZB[4], &TFranchiser::RZB4ButtonClick},
        {RZB[5], &TFranchiser::RZB5ButtonClick},    {RZB[6], &TFranchiser::RZB6ButtonClick},
        {RZB[7], &TFranchiser::RZB7ButtonClick},    {RZB[8], &TFranchiser::RZB8ButtonClick},
        {RZB[9], &TFranchiser::RZB9ButtonClick},    {RZB[10], &TFranchiser::RZB10ButtonClick},
        {RZB[11], &TFranchiser::RZB11ButtonClick},  {RZB3x[1], &TFranchiser::RZB31ButtonClick},
        {RZB3x[2], &TFranchiser::RZB32ButtonClick}, {RZB3x[3], &TFranchiser::RZB33ButtonClick},
        {RZB3x[4], &TFranchiser::RZB34ButtonClick}, {RZB3x[5], &TFranchiser::RZB35ButtonClick},
        {RZB3x[7], &TFranchiser::RZB37ButtonClick}};
    for (const auto& [editor, handler] : pickers)
        kv::connect(editor, &kv::ButtonEdit::buttonClicked, this, handler);
    RZB[2]->installEventFilter(this);
    const std::pair<QPushButton*, void (TFranchiser::*)()> buttons[] = {
        {RzBitBtn1, &TFranchiser::RzBitBtn1Click},   {RzBitBtn2, &TFranchiser::RzBitBtn2Click},
        {RzBitBtn3, &TFranchiser::RzBitBtn3Click},   {RzBitBtn4, &TFranchiser::RzBitBtn4Click},
        {RzBitBtn5, &TFranchiser::RzBitBtn5Click},   {RzBitBtn6, &TFranchiser::RzBitBtn6Click},
        {RzBitBtn7, &TFranchiser::RzBitBtn7Click},   {RzBitBtn9, &TFranchiser::RzBitBtn9Click},
        {RzBitBtn10, &TFranchiser::RzBitBtn10Click}, {RzBitBtn12, &TFranchiser::RzBitBtn12Click},
        {RzBitBtn13, &TFranchiser::RzBitBtn13Click}, {RzBtnAdd, &TFranchiser::RzBtnAddClick},
        {RzBtnMod, &TFranchiser::RzBtnModClick},     {AddPro2_1, &TFranchiser::AddPro2_1Click}};
    for (const auto& [b, handler] : buttons)
        kv::connect(b, &QPushButton::clicked, this, handler);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TFranchiser::DBGridEh1DblClick);
    kv::connect(DBGridEh9, &kv::DataGrid::dblClick, this, &TFranchiser::DBGridEh9DblClick);
    kv::connect(RzPageControl9, &QTabWidget::currentChanged, this, &TFranchiser::RzPageControl9Change);

    struct Discount {
        kv::DBNumberEdit* editor;
        const char* field;
        const char* message;
    };
    const Discount discounts[] = {{cxDBTextEdit1, "ZK", "发货折扣必须在0~1之间！"},
                                  {cxDBTextEdit2, "KL", "扣率必须在0~1之间！"},
                                  {cxDBTextEdit3, "REZK", "退货折扣必须在0~1之间！"},
                                  {cxDBTextEdit4, "PREZK", "调货折扣必须在0~1之间！"},
                                  {cxDBTextEdit13, "DPZK", "吊牌折扣必须在0~1之间！"}};
    // Each closure copies its Discount entry. The array is local, but the copy holds an editor
    // pointer and two string literals, which remain valid after this method returns.
    for (const Discount& d : discounts)
        kv::connect(d.editor, &QLineEdit::editingFinished, this,
                    [this, d] { checkDiscount(d.editor, d.field, d.message); });

    // Runs when the current dealer changes. m_loading is set by code that opens a set and then
    // calls the handler itself once; m_holdRows by code that moves rows and must not lose unsaved
    // details, such as a save. The handler can throw, so it runs under kv::guard.
    ADO_Main->setAfterScroll([this](kv::DataSet&) {
        if (!m_loading && !m_holdRows)
            kv::guard([this] { ADO_MainAfterScroll(); });
    });
    ADO_StorageList->setAfterScroll([this](kv::DataSet&) {
        if (!m_loading && !m_holdRows)
            kv::guard([this] { ADO_StorageListAfterScroll(); });
    });
    // A row's discount is a fraction; the grid's ZK column is checked as the row is posted.
    const auto checkRowDiscount = [](const char* message) {
        // The closure keeps only the pointer to the message, which must therefore be a string
        // literal. Throwing EAbort from this hook stops the post and leaves the row in edit.
        return [message](kv::DataSet& set) {
            const double zk = set.fieldByName(u"ZK").asFloat();
            if (zk < 0 || zk > 1) {
                kv::messageDlg(QString::fromUtf8(message), kv::MessageKind::Warning);
                throw kv::EAbort();
            }
        };
    };
    ADO_DefineSpPrice->setBeforePost(checkRowDiscount("折扣只能在0-1之间"));
    // The same limits for price rows: 0, 0.85 and 1 are posted, 8.5 is turned away. saveCustomer
    // posts these rows too, so an invalid one also stops the save of the dealer.
    ADO_MX->setBeforePost([](kv::DataSet& set) {
        const double zk = set.fieldByName(u"ZK").asFloat();
        if (zk < 0 || zk > 1) {
            kv::showMessage(QStringLiteral("折扣在0~1之间，请重新输入！"));
            throw kv::EAbort();
        }
    });
}

void TFranchiser::doShow() { FormShow(); }

// Loads the eight area trees and the details of the first dealer, then puts the form into its
// starting state: first tree, list page, agents' controls hidden. While m_loading is set, a
// selection change in a tree returns from dxDBTreeViewChange without a query.
void TFranchiser::FormShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Removes the wait message however the method ends, also when a query throws.
    const AtEnd freeWait{[] { ShowWaitMessage(QString()); }};
    const QScopedValueRollback loading(m_loading, true);
    for (int n = 0; n < 8; ++n) {
        // The procedure takes the kind as text: index 0 asks for '1', index 7 for '8'.
        openQuery(QStringLiteral("EXEC st_Area '%1','1'").arg(n + 1), QString(), *ADOTree[n]);
        dxDBTreeView[n]->expandAll();
    }
    if (ADO_Main->isActive()) {
        // The flag is lowered for this one call and raised again before the tab is set below,
        // since that may signal a change of tab and would otherwise query the list a second time.
        m_loading = false;
        ADO_MainAfterScroll();
        m_loading = true;
    }
    RzPageControl9->setCurrentIndex(0);
    showOnly(TabSheet1);
    RzGroupBox8->setVisible(false);
    RzDBCheckBox3->setVisible(false);
}

// Hides the tabs of all other pages, so the operator cannot move between them by hand. Pages
// change only together with CustomerMode or StorageMode and the state of the buttons.
void TFranchiser::showOnly(QWidget* page)
{
    for (int i = 0; i < RzPageControl1->count(); ++i)
        RzPageControl1->setTabVisible(i, RzPageControl1->widget(i) == page);
    RzPageControl1->setCurrentWidget(page);
}

// Trims because code columns may be padded with spaces; a padded "3" would otherwise fail the
// comparison with u"3".
QString TFranchiser::text(const char* field) const { return ADO_Main->fieldByName(field).asString().trimmed(); }

QString TFranchiser::warehouseText(const char* field) const
{
    return ADO_StorageList->fieldByName(field).asString().trimmed();
}

bool TFranchiser::shopWarehouse() const { return isShop(warehouseText("XZDM")); }

// Sets the editors bound to the given set and then the buttons around them. The leading :: calls
// the global function of the same name, which this method hides. The passed editor is RZ1 for the
// dealer and RZ31 for the warehouse.
void TFranchiser::SetEditorsReadOnly(kv::DataSet& set)
{
    ::SetEditorsReadOnly(*this, set, &set == ADO_Main ? static_cast<QWidget*>(RZ1) : RZ31, GridsWhileEditing::ReadOnly,
                         {RZDBC2});
    // The list grid is never edited, whatever the call above did to the grids.
    DBGridEh1->setReadOnly(true);
    const bool customer = ADO_Main->isActive() && ADO_Main->isEditing();
    const bool warehouse = ADO_StorageList->isActive() && ADO_StorageList->isEditing();
    // Price, special price and warehouse commands of the record page work only while the dealer is
    // in edit; the next loop ties the commands of the warehouse page to an open warehouse row.
    for (QPushButton* b : {RzBitBtn4, RzBtnAdd, RzBtnMod, RzBitBtn5, RzBitBtn6})
        b->setEnabled(customer);
    for (QPushButton* b : {RzBitBtn1, RzBitBtn10, RzBitBtn12, RzBitBtn7, RzBitBtn9})
        b->setEnabled(warehouse);
    // Only viewing, mode 4, can be left with this button; a new or changed record ends with save
    // or cancel. Callers must therefore set CustomerMode before they come here.
    ToolBar1->buttonByName(QStringLiteral("btnReturn"))->setEnabled(CustomerMode == 4);
    RzGroupBox8->setEnabled(!customer);
}

// The toolbar follows the state of ADO_Main, even when a warehouse set is passed. It comes first,
// so that SetEditorsReadOnly has the last word on btnReturn.
void TFranchiser::refreshControls(kv::DataSet& set)
{
    SetToolButtonsByState(*ADO_Main, *ToolBar1);
    SetEditorsReadOnly(set);
}

// Runs on a change of tab and also serves btnrefreshClick. Index 3 shows the agents' controls;
// then the list is queried for kind index + 1, so the same tab asks for kind 4.
void TFranchiser::RzPageControl9Change()
{
    const bool agents = RzPageControl9->currentIndex() == AgentTab;
    RzDBCheckBox3->setVisible(agents);
    RzGroupBox8->setVisible(agents);
    dxDBTreeViewChange(RzPageControl9->currentIndex() + 1);
}

void TFranchiser::dxDBTreeViewChange(int kind)
{
    // While a dealer is being edited the list must not be replaced, for a new query would drop the
    // unsaved record.
    if (m_loading || ADO_Main->isEditing())
        return;
    kv::DBTreeView* tree = dxDBTreeView[kind - 1];
    QTreeWidgetItem* node = tree->currentItem();
    const QString n = QString::number(kind);
    QString sql;
    // No selection or the root lists all dealers of the kind. A node with children asks for the
    // areas that have it as Up, a leaf for its own area. Example: leaf "0101" in the tree of kind
    // 2 gives SXDM='2' and QYDM IN (... WHERE QYDM='0101').
    if (!node || node == tree->topLevelItem(0)) {
        sql = QStringLiteral("Select * from CustomerList where SXDM is not null and SXDM='") + n
              + QStringLiteral("' ORDER BY  SXDM,CustomerID ");
    } else {
        sql = QStringLiteral("SELECT * FROM customerlist WHERE SXDM='") + n
              + (node->childCount() > 0 ? QStringLiteral("' and QYDM IN (SELECT qydm FROM VW_Area1 WHERE Up=")
                                        : QStringLiteral("' and QYDM IN (SELECT qydm FROM VW_Area1 WHERE QYDM="))
              + quotedSql(tree->keyOf(node)) + QLatin1Char(')');
    }
    {
        // The scroll handler is held back while the set opens and is called once afterwards. That
        // loads the details one time only, and it also refreshes them when the query finds no
        // dealer.
        const QScopedValueRollback loading(m_loading, true);
        openQuery(sql, QString(), *ADO_Main);
    }
    ADO_MainAfterScroll();
}

// Loads what belongs to the current dealer: own warehouses, price rows, special prices and the
// full warehouse list, then the transfer rows of the current warehouse. The details are read anew
// from the server, so unsaved changes in them are lost; code that must keep them sets m_holdRows
// first.
void TFranchiser::ADO_MainAfterScroll()
{
    // The label describes the server picked for the previous record and is not stored with it, so
    // it must not stay for the next one.
    UpdateServerInfo->clear();
    // Runs on each way out, so buttons and editors match the record even when a query below
    // throws.
    const AtEnd refresh{[this] { refreshControls(*ADO_Main); }};
    const QString code = quotedSql(ADO_Main->isActive() ? ADO_Main->fieldByName(u"CustomerID").asString() : QString());
    try {
        const std::pair<kv::DataSet*, QString> rows[] = {
            {ADO_Storage, ownWarehousesSql(code)},
            {ADO_MX,
             QStringLiteral("select CustomerID,BusinessWayID,ZK,JGXZ ,PRI from CustomerListMX where CustomerID=")
                 + code},
            {ADO_DefineSpPrice, QStringLiteral("Select * from CustomerDefineSpPrice where CustomerID=") + code
                                    + QStringLiteral(" order by CustomerID ")},
            {ADO_StorageList, QStringLiteral("SELECT * FROM StorageList where Jxsdm=") + code}};
        for (const auto& [set, sql] : rows) {
            set->close();
            // ADO_StorageList has a scroll handler of its own. With the flag set it does not fire
            // in the middle of the loop; the call at the end does its work once, when all four
            // sets are open.
            const QScopedValueRollback loading(m_loading, true);
            openQuery(sql, QString(), *set);
        }
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        // Different failures become one message for the operator. EAbort is let through above,
        // because its cause has been reported already.
        throw kv::Exception(QStringLiteral("记录加载失败！！！"));
    }
    ADO_StorageListAfterScroll();
}

// Starts a new dealer: locks the trees, so no other list can be loaded meanwhile, shows the record
// page and fills in kind and area from the selected tab and node. The lock lasts until backToList.
void TFranchiser::btnNewClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    RzGroupBox1->setEnabled(false);
    showOnly(TabSheet2);
    CustomerMode = 0;
    // A new dealer has no warehouse to choose from yet; saveCustomer creates the receiving one.
    // backToList enables this picker again when the mode is 0.
    RZB[7]->setEnabled(false);
    RZ1->setFocus();
    ADO_Main->append();
    const int tab = RzPageControl9->currentIndex();
    // On the third tab, index 2, the new dealer starts with kind "3".
    ADO_Main->fieldByName(u"SXDM").setString(QString::number(tab + 1));
    kv::DBTreeView* tree = dxDBTreeView[tab];
    QTreeWidgetItem* node = tree->currentItem();
    // The area is taken over only from a leaf. The root and nodes with children stand for several
    // areas, so there the operator has to choose.
    if (node && node != tree->topLevelItem(0) && node->childCount() == 0)
        ADO_Main->fieldByName(u"QYDM").setString(tree->keyOf(node));
    refreshControls(*ADO_Main);
}

void TFranchiser::btnEditClick()
{
    BusyScope busy(m_busy);
    // BusyScope marks the command as running until it goes out of scope; a second command that
    // arrives in between sees busy() and returns. The other toolbar handlers use it in the same
    // way.
    if (busy.busy() || !ADO_Main->isActive() || ADO_Main->isEmpty())
        return;
    RzGroupBox1->setEnabled(false);
    CustomerMode = 1;
    showOnly(TabSheet2);
    RZDBC1->setFocus();
    ADO_Main->edit();
    refreshControls(*ADO_Main);
}

// Leaves the record page after a save or a cancel and unlocks the trees.
void TFranchiser::backToList()
{
    showOnly(TabSheet1);
    RzGroupBox1->setEnabled(true);
    // CustomerMode is read before it is reset below: only a new dealer had the receiving picker
    // disabled, so only then is it enabled again.
    if (CustomerMode == 0) {
        RZB[7]->setEnabled(true);
        RzBtnAdd->setEnabled(true);
        RzBtnMod->setEnabled(true);
    }
    CustomerMode = 3;
}

void TFranchiser::BtnCancelClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes) {
        // Only the dealer row is cancelled by hand. Unsaved price rows, special prices and
        // warehouses disappear because ADO_MainAfterScroll closes those sets and reads them again.
        ADO_Main->cancelChanges();
        ADO_MainAfterScroll();
        backToList();
    }
    refreshControls(*ADO_Main);
}

void TFranchiser::btnSaveClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    // Takes the focus away from the editor in use, so that text just typed reaches its field
    // before the checks read it. F2 needs this most, as a key press does not move the focus.
    ToolBar1->setFocus();
    bool saved = false;
    try {
        // Posting and sending can move the current row. Without the hold the scroll handler would
        // reload the details and discard the price rows that are about to be saved.
        const QScopedValueRollback hold(m_holdRows, true);
        saveCustomer();
        saved = true;
    } catch (const kv::EAbort&) {
        // A check failed: its warning was shown.
    } catch (const kv::Exception& e) {
        kv::messageDlg(e.message(), kv::MessageKind::Warning);
    }
    // After a failure the record page stays open with the entries in place, so the operator can
    // correct them and save again.
    if (saved) {
        if (CustomerMode == 0) {
            // A new dealer must be found by the name lookups, so the list is read again. This has
            // to stand before backToList, which resets CustomerMode to 3.
            openQuery(QStringLiteral("Select CustomerID, CustomerName from CustomerList order by CustomerID "),
                      QString(), *ADO_Customer);
            ADO_Customer2->open(ADO_Customer->recordSet());
        }
        backToList();
    }
    refreshControls(*ADO_Main);
}

// Works in four stages: check the entries, add the receiving warehouse if needed, post the open
// rows, send the four sets. A failed check throws EAbort through refuse, and a failed send throws
// an exception with its message; btnSaveClick handles both. If the dealer is no longer in edit, as
// after a send that failed, only the last stage runs.
void TFranchiser::saveCustomer()
{
    if (ADO_Main->isEditing()) {
        // Read before anything is posted, because the post ends the Insert state.
        const bool inserting = ADO_Main->state() == kv::DataSetState::Insert;
        const QString code = text("CustomerID");
        if (code.isEmpty())
            refuse(QStringLiteral("请输入经销商代码！"), RZ1);
        if (text("CustomerName").isEmpty())
            refuse(QStringLiteral("请输入经销商名称！"), RZ2);
        if (inserting) {
            if (hasRow(QStringLiteral("select * from CustomerList where CustomerID=") + quotedSql(code)))
                refuse(QStringLiteral("在经销商维护中,经销商代号重复！"), RZ1);
            // The receiving warehouse takes over the dealer's code, so a new code must be free
            // among the warehouses as well. saveWarehouse makes the same test the other way round.
            if (hasRow(QStringLiteral("select * from StorageList where StorageID=") + quotedSql(code)))
                refuse(QStringLiteral("在经销商维护中,经销商代号和已存在的仓库代号重复！"), RZ1);
        }
        const std::pair<const char*, std::pair<const char*, QWidget*>> required[] = {
            {"SXDM", {"请选择性质代码！", RZDBC1}},
            {"QDDM", {"请选择渠道代码！", RZB[1]}},
            {"SJJXS", {"请选择上级经销商！", RZB[2]}}};
        for (const auto& [field, check] : required) {
            if (text(field).isEmpty())
                refuse(QString::fromUtf8(check.first), check.second);
        }
        // The head office, code "000", needs neither dispatch warehouse, area and class nor prices
        // and price rows; only the fields checked above are demanded from it.
        if (code != u"000") {
            const std::tuple<const char*, bool, const char*, QWidget*> terms[] = {
                {"DefCK", false, "请选择默认发货仓！", RZB[3]},
                {"QYDM", false, "请选择区域！", RZB[4]},
                {"LBDM", false, "请输入类别代码！", RZB[5]},
                {"JGXZ", false, "请输入销售价格！", PriceColumns[0]},
                {"ZK", true, "请输入销售折扣！", cxDBTextEdit1},
                {"REJGXZ", false, "请输入退货价格！", PriceColumns[1]},
                {"REZK", true, "请输入退货折扣！", cxDBTextEdit3},
                {"PREJGXZ", false, "请输入调货价格！", PriceColumns[2]},
                {"PREZK", true, "请输入调货折扣！", cxDBTextEdit4},
                {"DPJGXZ", false, "请输入吊牌价格！", PriceColumns[3]},
                {"DPZK", true, "请输入吊牌折扣！", cxDBTextEdit13}};
            for (const auto& [field, number, message, editor] : terms) {
                // In the entries marked true the field is a number, and 0 counts as missing. A ZK
                // of 0 is refused here although checkDiscount accepts it.
                const bool missing = number ? ADO_Main->fieldByName(field).asFloat() == 0 : text(field).isEmpty();
                if (missing)
                    refuse(QString::fromUtf8(message), editor);
            }
            if (ADO_MX->isEmpty())
                refuse(QStringLiteral("请输入经销商价格信息！"), DBGridEh3);
            // Price rows carry the code the dealer had when they were made. Example: rows made for
            // "A01", then the code is changed to "A02": the codes differ, and the operator has to
            // create the rows again with RzBitBtn4.
            if (ADO_MX->fieldByName(u"CustomerID").asString() != ADO_Main->fieldByName(u"CustomerID").asString())
                refuse(QStringLiteral("请重新输入经销商价格信息！"), DBGridEh3);
        }
        // The same rule for special prices, except that a dealer may have none at all.
        if (!ADO_DefineSpPrice->isEmpty()
            && ADO_DefineSpPrice->fieldByName(u"CustomerID").asString()
                   != ADO_Main->fieldByName(u"CustomerID").asString())
            refuse(QStringLiteral("请重新输入渠道配货商品自定价！"), DBGridEh4);
        // A new record's warehouses were loaded before its code was typed: ask again for that code.
        if (inserting) {
            ADO_Storage->close();
            openQuery(ownWarehousesSql(quotedSql(ADO_Main->fieldByName(u"CustomerID").asString())), QString(),
                      *ADO_Storage);
        }
        // Kind "5" gets no automatic warehouse, and neither does a dealer with a default or with
        // warehouses of its own. Otherwise a row is added and named as the default: dealer "A01"
        // receives warehouse "A01" and DefStock "A01".
        if (text("SXDM") != u"5" && text("DefStock").isEmpty() && ADO_Storage->isEmpty()) {
            receivingwarehouse::appendReceivingWarehouse(*ADO_Storage, *ADO_Main);
            ADO_Main->fieldByName(u"DefStock").setString(ADO_Main->fieldByName(u"CustomerID").asString());
            // The cached warehouses name it from now on.
            if (StorageList->isActive()) {
                StorageList->append();
                StorageList->fieldByName(u"StorageID").setString(ADO_Main->fieldByName(u"CustomerID").asString());
                StorageList->fieldByName(u"StorageName").setString(ADO_Main->fieldByName(u"CustomerName").asString());
                StorageList->post();
                // This row only mirrors the one that ADO_Storage sends, so it is marked as
                // unchanged. It lets the DefStockMC lookup find the name at once, without loading
                // the cache again.
                StorageList->acceptChanges();
            }
        }
        // The dealer is posted last. If the hook of a price row throws because of its discount,
        // ADO_Main is still in edit and the next attempt runs all checks again.
        for (kv::DataSet* set : {ADO_DefineSpPrice, ADO_MX, ADO_Main}) {
            if (set->isEditing())
                set->post();
        }
    }
    // The dealer goes first and then the rows that carry its code. The first set that is not
    // accepted ends the loop, and the sets after it keep their changes.
    for (kv::DataSet* set : {ADO_Main, ADO_Storage, ADO_MX, ADO_DefineSpPrice}) {
        if (!SaveADODataSet(*set))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    }
}

// Deletes on the server first and only then removes the row from the list. The bookkeeping of
// names and the warning about warehouses left behind follow.
void TFranchiser::btnDeleteClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    if (kv::messageDlg(QStringLiteral("当前经销商档案将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
            != kv::mrYes
        || !ADO_Main->isActive() || ADO_Main->isEmpty())
        return;
    // Two forms of the code are needed: the field's own text to locate the name in ADO_Customer,
    // and the trimmed, quoted one for SQL, where the column is trimmed as well.
    const QString shown = ADO_Main->fieldByName(u"CustomerID").asString();
    const QString code = quotedSql(shown.trimmed());
    // The warehouse of the same code goes with its transfer rows, as the warehouse archive deletes it.
    QString sql;
    // Dependent rows go before the rows they belong to, and the dealer goes last. Each statement
    // starts with a space, so they can be joined into one string and sent with a single call.
    for (const char* statement :
         {" delete from TransferArea where rtrim(StorageID)=", " delete from StorageListMX where rtrim(StorageID)=",
          " delete from StorageList where rtrim(StorageID)=", " delete from CustomerListMX where rtrim(CustomerID)=",
          " delete from CustomerDefineSpPrice where rtrim(CustomerID)=",
          " delete from CustomerList where rtrim(CustomerID)="})
        sql += QLatin1String(statement) + code;
    if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
        // Nothing has been changed locally at this point, so the list still shows the dealer and
        // the operator can try again.
        refreshControls(*ADO_Main);
        return;
    }
    {
        // The server has already deleted the row, so the local deletion must not remain as a
        // change to be sent. The bookmark is taken while the row still exists and tells
        // acceptChanges which one to settle. Details are reloaded once, after the hold has ended.
        const QScopedValueRollback hold(m_holdRows, true);
        const kv::Bookmark row = ADO_Main->bookmark();
        ADO_Main->deleteRecord();
        ADO_Storage->close();
        ADO_Main->acceptChanges({row});
    }
    ADO_MainAfterScroll();
    // Removes the dealer from the name list in the same way. ADO_Customer2 uses the same record
    // set.
    if (ADO_Customer->isActive() && ADO_Customer->locate(QStringLiteral("CustomerID"), shown)) {
        const kv::Bookmark name = ADO_Customer->bookmark();
        ADO_Customer->deleteRecord();
        ADO_Customer->acceptChanges({name});
    }
    // Warehouses left behind that still name the dealer or its warehouse.
    kv::DataSet left;
    // Looks for warehouses that still have the deleted code as dealer, default dispatch, default
    // transfer or allowed transfer warehouse. UNION drops repeated codes, so a warehouse found in
    // both tables is named once. They are only reported; the operator has to change them.
    openQuery(QStringLiteral("select StorageID from StorageList where rtrim(JXSDM)=") + code
                  + QStringLiteral(" or rtrim(DefCK)=") + code + QStringLiteral(" or rtrim(DefTCK)=") + code
                  + QStringLiteral(" union select StorageID from StorageListMX where rtrim(MoveCKDM)=") + code
                  + QStringLiteral(" order by StorageID"),
              QString(), left);
    QStringList codes;
    for (int r = 0; r < left.recordCount(); ++r)
        codes << left.valueAt(r, 0).toString().trimmed();
    if (!codes.isEmpty())
        kv::messageDlg(QStringLiteral("以下仓库仍指向已删除的经销商或其仓库，请修改：") + codes.join(QLatin1Char(',')),
                       kv::MessageKind::Warning);
}

void TFranchiser::btnrefreshClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    ADO_Main->disableControls();
    // Switches the grid's updates on again even if the query throws. Between the two calls the
    // list is queried anew for the current tab and node; during an edit dxDBTreeViewChange returns
    // and the rows stay.
    const AtEnd enable{[this] { ADO_Main->enableControls(); }};
    RzPageControl9Change();
    ADO_Main->setFiltered(false);
}

// Opens the record for viewing: no edit is started, so the editors are read-only. Mode 4 is set
// before the controls are updated, because btnReturn is enabled by it.
void TFranchiser::DBGridEh1DblClick()
{
    if (m_busy || !ADO_Main->isActive() || ADO_Main->isEmpty())
        return;
    showOnly(TabSheet2);
    CustomerMode = 4;
    SetEditorsReadOnly(*ADO_Main);
}

void TFranchiser::btnReturnClick()
{
    showOnly(TabSheet1);
    RzGroupBox1->setEnabled(true);
    // The mode must change before refreshControls, or btnReturn would remain enabled on the list
    // page.
    CustomerMode = 3;
    refreshControls(*ADO_Main);
}

void TFranchiser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        kv::guard([this] { btnSaveClick(); });
        return;
    }
    // Escape works only while viewing. During an edit it goes to the base class, so that entries
    // are not left behind without the question that BtnCancelClick asks.
    if (event->key() == Qt::Key_Escape && CustomerMode == 4) {
        kv::guard([this] { btnReturnClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

void TFranchiser::btnLocateClick() { dxDockPanel2->showPanel(); }

void TFranchiser::RzBitBtn3Click() { dxDockPanel2->hidePanel(); }

void TFranchiser::RzBitBtn2Click()
{
    // The order follows the check boxes: entry i is used when CheckBox[i] is ticked. The
    // drop-downs give the code kept as item data and not the text shown.
    const std::pair<const char*, QString> parts[] = {{"CustomerID", Edit1->text().trimmed()},
                                                     {"CustomerName", Edit2->text().trimmed()},
                                                     {"QDDM", LookupRoute->currentData().toString()},
                                                     {"QYDM", LookupArea->currentData().toString()},
                                                     {"SXDM", QString::number(LookupKind->currentIndex() + 1)},
                                                     {"LBDM", LookupClass->currentData().toString()}};
    QString conditions;
    for (int i = 0; i < 6; ++i) {
        if (CheckBox[i]->isChecked())
            conditions += QStringLiteral(" and ") + QLatin1String(parts[i].first) + QStringLiteral("  LIKE ")
                          + quotedSql(QLatin1Char('%') + parts[i].second + QLatin1Char('%')) + QLatin1Char(' ');
    }
    // With nothing ticked the list stays as it is, instead of being loaded in full.
    if (conditions.isEmpty())
        return;
    // Each condition starts with " and"; mid(4) cuts the first of these four characters long
    // prefixes. Example: code "A0" and channel "02" give where SXDM is not null and CustomerID
    // LIKE '%A0%' and QDDM LIKE '%02%'.
    conditions = QStringLiteral(" where SXDM is not null and ") + conditions.mid(4);
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        {
            // As in dxDBTreeViewChange, the handler is held back during the query and called once
            // after it.
            const QScopedValueRollback loading(m_loading, true);
            openQuery(QStringLiteral("Select * from CustomerList ") + conditions
                          + QStringLiteral(" ORDER BY  SXDM,CustomerID "),
                      QString(), *ADO_Main);
        }
        if (!ADO_Main->isEmpty())
            ADO_Main->first();
        ADO_Main->setFiltered(false);
        ADO_MainAfterScroll();
    } catch (...) {
        // The list keeps what it had.
    }
    // Reached after success and failure alike, since the catch block lets nothing through.
    ShowWaitMessage(QString());
    refreshControls(*ADO_Main);
}

void TFranchiser::btnEXCELClick()
{
    ShowWaitMessage(QStringLiteral("Begin"));
    ADO_Main->disableControls();
    // Ends the hold, the frozen grid and the wait message together, also when the export throws.
    const AtEnd end{[this] {
        m_holdRows = false;
        ADO_Main->enableControls();
        ShowWaitMessage(QString());
    }};
    // If the export moves the current row, each step would otherwise start the detail queries for
    // that dealer.
    m_holdRows = true;
    ExportGridToXls(*DBGridEh1, kv::programFile(QStringLiteral("经销商.xls")), QStringLiteral("经销商"),
                    QStringLiteral("经销商"));
}

void TFranchiser::BtnPrintClick() { DBGridEh1->printPreview(); }

void TFranchiser::btnCloseClick() { close(); }

// Free destroys the form when it closes, so pointers to it are invalid afterwards.
void TFranchiser::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

bool TFranchiser::closeQuery()
{
    // A close that arrives between the calls of a load waits for the load.
    if (m_fetching > 0) {
        kv::showMessage(QStringLiteral("数据交互中,请稍后关闭..."));
        return false;
    }
    return kv::Form::closeQuery();
}

// The form's own queries go through here so that closeQuery knows one is running. The counter
// rises by one and returns to its former value even on an exception; with one query inside another
// it goes 0, 1, 2, 1, 0, and only 0 allows closing.
void TFranchiser::openQuery(const QString& sql, const QString& extra, kv::DataSet& set)
{
    const QScopedValueRollback fetching(m_fetching, m_fetching + 1);
    OpenServerQuery(sql, extra, set);
}

void TFranchiser::AddPro2_1Click()
{
    auto form = std::make_unique<TShopAreaSet>();
    form->showModal();
}

// Called when the operator leaves a discount editor. It reads the field and not the text: 0 and 1
// pass, 1.2 brings the warning and returns the focus. The value itself is not changed.
void TFranchiser::checkDiscount(kv::DBNumberEdit* editor, const char* field, const char* message)
{
    if (!ADO_Main->isActive() || ADO_Main->isEmpty())
        return;
    const double value = ADO_Main->fieldByName(field).asFloat();
    if (value < 0 || value > 1) {
        kv::messageDlg(QString::fromUtf8(message), kv::MessageKind::Warning);
        editor->setFocus();
    }
}

// ---- prices

void TFranchiser::RzBitBtn4Click()
{
    if (!ADO_Main->isEditing())
        return;
    const QString code = text("CustomerID");
    if (code.isEmpty())
        refuse(QStringLiteral("请输入经销商代码！"), RZ1);
    if (!BusinessWayList->isActive() || BusinessWayList->isEmpty())
        return;
    // Starts from an empty set, so all rows carry the dealer's present code, as saveCustomer
    // demands. Discounts changed earlier are lost by this.
    warehousesteps::DeleteAllRows(*ADO_MX);
    const int way = BusinessWayList->fieldByName(u"BusinessWayID").index();
    for (int row = 0; row < BusinessWayList->recordCount(); ++row) {
        const QString id = BusinessWayList->valueAt(row, way).toString();
        // The set was just emptied, so a match can only come from this loop: a business way listed
        // twice in the cached table still gets one row.
        if (ADO_MX->locate(QStringLiteral("BusinessWayID"), id))
            continue;
        ADO_MX->append();
        // Copied from the field without trimming, because saveCustomer compares both fields as
        // they are stored.
        ADO_MX->fieldByName(u"CustomerID").setString(ADO_Main->fieldByName(u"CustomerID").asString());
        // The starting values leave the price unchanged: a discount of 1 on column OutPrice1. The
        // discount can then be adjusted in the grid.
        ADO_MX->fieldByName(u"ZK").setFloat(1);
        ADO_MX->fieldByName(u"BusinessWayID").setString(id);
        ADO_MX->fieldByName(u"JGXZ").setString(QStringLiteral("OutPrice1"));
        ADO_MX->fieldByName(u"PRI").setBoolean(true);
        ADO_MX->post();
    }
    DBGridEh3->viewport()->update();
}

void TFranchiser::RzBitBtn5Click()
{
    if (!ADO_Main->isEditing())
        return;
    if (text("CustomerID").isEmpty())
        refuse(QStringLiteral("请输入经销商代码！"), RZ1);
    std::array<QString, 8> codes;
    std::array<QString, 8> names;
    QString price;
    {
        // The dialog lives only inside this block. What is needed from it is copied out first, and
        // it is destroyed before any row is touched.
        auto dialog = std::make_unique<TCustomerDefineSpPriceForm>(this);
        if (dialog->showModal() != kv::mrOk)
            return;
        for (int n = 0; n < 8; ++n) {
            codes[n] = dialog->PropertyCodes[n].trimmed();
            names[n] = dialog->PropertyNames[n].trimmed();
        }
        price = dialog->PriceColumn.trimmed();
    }
    ADO_DefineSpPrice->disableControls();
    const AtEnd enable{[this] { ADO_DefineSpPrice->enableControls(); }};
    const std::shared_ptr<kv::RecordSet> rows = ADO_DefineSpPrice->recordSet();
    // Collects the highest XH during the conflict check: rows 1, 2 and 5 give the new number 6, an
    // empty set gives 1.
    int highest = 0;
    for (int row = 0; row < ADO_DefineSpPrice->recordCount(); ++row) {
        // Two schemes conflict only if all eight properties overlap, and the inner loop stops at
        // the first one that does not. Example: "01,02" against "02" overlaps in property 1; if
        // property 2 is "R" against "S", the schemes may stand side by side.
        bool all = true;
        for (int n = 0; n < 8 && all; ++n)
            all = ListsOverlap(
                codes[n],
                ADO_DefineSpPrice
                    ->valueAt(row, ADO_DefineSpPrice->fieldByName(QStringLiteral("SpProperty%1").arg(n + 1)).index())
                    .toString());
        if (all) {
            kv::messageDlg(QStringLiteral("此方案有冲突，请检查!!!"), kv::MessageKind::Warning);
            // Nothing has been appended yet, so the set is unchanged, and the AtEnd above switches
            // the grid's updates on again.
            throw kv::EAbort();
        }
        highest =
            std::max(highest, ADO_DefineSpPrice->valueAt(row, ADO_DefineSpPrice->fieldByName(u"XH").index()).toInt());
    }
    ADO_DefineSpPrice->append();
    ADO_DefineSpPrice->fieldByName(u"CustomerID").setString(ADO_Main->fieldByName(u"CustomerID").asString());
    for (int n = 0; n < 8; ++n) {
        ADO_DefineSpPrice->fieldByName(QStringLiteral("SpProperty%1").arg(n + 1)).setString(codes[n]);
        ADO_DefineSpPrice->fieldByName(QStringLiteral("SpProperty%1MC").arg(n + 1)).setString(names[n]);
    }
    ADO_DefineSpPrice->fieldByName(u"JGXZ").setString(price);
    ADO_DefineSpPrice->fieldByName(u"ZK").setFloat(1);
    // The discount of 1 passes the before-post hook and can be changed in the grid later. The row
    // remains local until saveCustomer sends it.
    ADO_DefineSpPrice->fieldByName(u"XH").setInteger(highest + 1);
    ADO_DefineSpPrice->post();
}

void TFranchiser::RzBitBtn6Click()
{
    if (!ADO_Main->isEditing() || !ADO_DefineSpPrice->isActive() || ADO_DefineSpPrice->isEmpty())
        return;
    if (kv::messageDlg(QStringLiteral("当前配货价格信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes)
        ADO_DefineSpPrice->deleteRecord();
}

// Passes the request on to the shared chooser. addHeadOffice is true only for the two dealer
// lists, those that fill SJJXS and JXSDM; channels, areas and classes have no such entry.
void TFranchiser::chooseCode(kv::DataSet& target, const QString& caption, const QString& sql, const char* codeField,
                             bool addHeadOffice)
{
    warehousesteps::chooseCode(target, caption, sql, codeField, addHeadOffice);
}

// Lets the operator pick a warehouse and writes its code into codeField of the target. An empty
// caption keeps the chooser's own title. Cancelling the chooser writes nothing.
void TFranchiser::chooseWarehouse(kv::DataSet& target, const QString& condition, const QString& caption,
                                  const char* codeField)
{
    // The condition travels through a global and not as an argument, so it must be set before the
    // chooser is created.
    StorageChooserCondition = condition;
    try {
        auto chooser = std::make_unique<TDefConsignmentStorage>();
        if (!caption.isEmpty())
            chooser->SetChooserCaption(caption);
        if (chooser->showModal() != kv::mrOk)
            return;
        // A field can be written only in edit or insert state, so a target that is only being
        // browsed is put into edit first.
        if (!target.isEditing())
            target.edit();
        target.fieldByName(codeField).setString(chooser->ADO_Main->fieldByName(u"storageID").asString());
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        // Nothing is written.
    }
}

void TFranchiser::RZB1ButtonClick()
{
    // The picker shows the name QDMC, but the code goes into QDDM and the lookup fields follow.
    // The pickers for area, class and ABC below do the same with their own code fields.
    if (ADO_Main->isEditing())
        chooseCode(*ADO_Main, QStringLiteral("渠道选择"), QStringLiteral("Select QDDM,QDMC from Route  order by QDDM "),
                   "QDDM", false);
}

void TFranchiser::RZB4ButtonClick()
{
    if (ADO_Main->isEditing())
        chooseCode(*ADO_Main, QStringLiteral("区域选择"), QStringLiteral("Select QYDM,QYMC from Area  order by QYDM "),
                   "QYDM", false);
}

void TFranchiser::RZB5ButtonClick()
{
    if (ADO_Main->isEditing())
        chooseCode(*ADO_Main, QStringLiteral("类别选择"),
                   QStringLiteral("Select LBDM,LBMC from CustomerClass  order by LBDM"), "LBDM", false);
}

void TFranchiser::RZB6ButtonClick()
{
    if (ADO_Main->isEditing())
        chooseCode(*ADO_Main, QStringLiteral("ABC选择"),
                   QStringLiteral("Select ABCCode,ABCName from CustomerABC order by ABCCode"), "ABCCode", false);
}

void TFranchiser::RZB2ButtonClick()
{
    if (!ADO_Main->isEditing())
        return;
    // Channel and kind decide which dealers are offered, so both must be filled in first. refuse
    // puts the focus on the one that is missing.
    if (text("QDDM").isEmpty())
        refuse(QStringLiteral("请选择渠道！！！"), RZB[1]);
    const QString kind = text("SXDM");
    if (kind.isEmpty())
        refuse(QStringLiteral("请选择性质代码！！！"), RZDBC1);
    // A shop belongs to a dealer of its own channel, any other kind to one of the upper channel.
    // Example: kind "3" in channel "02" is offered dealers of "02"; kind "2" there is offered
    // those of the channel in the SJQD of "02".
    const QString channel =
        isShop(kind) ? ADO_Main->fieldByName(u"QDDM").asString() : ADO_Main->fieldByName(u"SJQD").asString();
    chooseCode(*ADO_Main, QStringLiteral("上级经销商选择"),
               QStringLiteral("Select CustomerID,CustomerName from CustomerList where (QDDM = ") + quotedSql(channel)
                   + QStringLiteral(") and (SXDM in ('1', '2', '4'))order by QDDM"),
               "SJJXS", true);
}

namespace {

// The parent dealer's non-shop warehouses (any non-shop one under the head office) of a property.
QString dispatchCondition(const QString& parent, const char* property)
{
    // Example: parent "A01" and property "1" give JXSDM='A01' and XZDM not in ('3','7','8') and
    // Xz='1'. For parent "000" the condition on JXSDM falls away, so non-shop warehouses of all
    // dealers are offered. The property codes are those of the warehouse page: "1" 商品仓, "2" 辅助仓.
    return (parent == u"000" ? QStringLiteral(" where XZDM not in ('3','7','8')")
                             : QStringLiteral(" Where JXSDM=") + quotedSql(parent)
                                   + QStringLiteral("  and XZDM not in ('3','7','8')  "))
           + QStringLiteral(" and Xz=") + quotedSql(QLatin1String(property)) + QLatin1Char(' ');
}

} // namespace

void TFranchiser::RZB3ButtonClick()
{
    if (!ADO_Main->isEditing())
        return;
    if (text("SJJXS").isEmpty())
        refuse(QStringLiteral("请选择上级经销商！！！"), RZB[2]);
    // A dealer is supplied from its parent's warehouses, which is why the parent is demanded
    // first. The condition asks for property "1" and the code goes into DefCK.
    chooseWarehouse(*ADO_Main, dispatchCondition(text("SJJXS"), "1"), QStringLiteral("默认成品发货仓库"), "DefCK");
}

void TFranchiser::RZB8ButtonClick()
{
    if (text("SJJXS").isEmpty())
        refuse(QStringLiteral("请选择上级经销商！！！"), RZB[2]);
    chooseWarehouse(*ADO_Main, dispatchCondition(text("SJJXS"), "2"), QStringLiteral("默认配件发货仓库"), "DefPjCK");
}

void TFranchiser::RZB7ButtonClick()
{
    // Goods are received in the dealer's own warehouses, so here JXSDM is the dealer's code and
    // not that of the parent. Shops' warehouses are not excluded.
    if (ADO_Main->isEditing())
        chooseWarehouse(*ADO_Main,
                        QStringLiteral(" Where  JXSDM =") + quotedSql(ADO_Main->fieldByName(u"CustomerID").asString())
                            + QStringLiteral(" and Xz='1' "),
                        QStringLiteral("默认成品收货仓库"), "DefStock");
}

void TFranchiser::RZB9ButtonClick()
{
    chooseWarehouse(*ADO_Main,
                    QStringLiteral(" Where  JXSDM =") + quotedSql(ADO_Main->fieldByName(u"CustomerID").asString())
                        + QStringLiteral(" and Xz='2' "),
                    QStringLiteral("默认配件收货仓库"), "DefPjStock");
}

void TFranchiser::RZB10ButtonClick()
{
    // Narrows the dealer's own warehouses to kind 6 with property 1 and writes the choice into
    // ZZStock.
    if (ADO_Main->isEditing())
        chooseWarehouse(*ADO_Main,
                        QStringLiteral(" Where  JXSDM =") + quotedSql(ADO_Main->fieldByName(u"CustomerID").asString())
                            + QStringLiteral("  and XZDM=6   and Xz='1' "),
                        QStringLiteral("默认成品中转仓库"), "ZZStock");
}

// Enter in the parent dealer's editor moves on to the default dispatch warehouse.
bool TFranchiser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RZB[2] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, so
        // both are tested. Returning true consumes the key, and the editor does not see it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RZB[3]->setFocus();
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

// The update server chosen for the record: its code into Spare3, its name, address and port shown.
void TFranchiser::RZB11ButtonClick()
{
    if (!ADO_Main->isEditing())
        return;
    try {
        auto chooser = std::make_unique<TUpdateServerSelF>(this);
        chooser->setCaption(QStringLiteral("更新服务器选择"));
        if (chooser->showModal() != kv::mrOk)
            return;
        // The reference and the lambda read from the chooser's own set and are valid only while
        // the chooser exists, that is, inside this block.
        kv::DataSet& server = *chooser->CDS_Main;
        const auto value = [&server](const char* field) { return server.fieldByName(field).asString().trimmed(); };
        ADO_Main->fieldByName(u"Spare3").setString(value("SXDM"));
        // Only the code is stored with the dealer. Name, address and port are shown until
        // ADO_MainAfterScroll next clears the label.
        UpdateServerInfo->setText(QStringLiteral("%1  %2:%3").arg(value("ServerName"), value("IP"), value("Port")));
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        // Nothing is written.
    }
}

// ---- warehouses

void TFranchiser::ADO_StorageListAfterScroll()
{
    // Without a warehouse row the two sets are still closed and opened again, so they do not go on
    // showing the transfer rows of the previous warehouse.
    const QString code = quotedSql(ADO_StorageList->isActive() && !ADO_StorageList->isEmpty()
                                       ? ADO_StorageList->fieldByName(u"StorageID").asString()
                                       : QString());
    try {
        ADO_StorageListMX->close();
        openQuery(QStringLiteral("Select StorageID,MoveCKDM,Arrivaldays from StorageListMX where StorageID=") + code,
                  QString(), *ADO_StorageListMX);
        ADO_TransferArea->close();
        openQuery(QStringLiteral("Select StorageID,QYDM from  TransferArea where StorageID=") + code, QString(),
                  *ADO_TransferArea);
    } catch (const kv::Exception&) {
        // The wait message is taken down before the error is shown. The exception then turns into
        // EAbort, since the operator has been told and callers should not report it a second time.
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程服务器连接错误！..."), kv::MessageKind::Error);
        throw kv::EAbort();
    }
}

namespace {

// Only "关闭" works on the toolbar while a warehouse is added or changed.
void DisableToolButtonsExceptClose(kv::ToolBar& bar)
{
    // The names are compared without regard to case. The other buttons come back through
    // refreshControls when the warehouse page is left by save or cancel.
    for (QToolButton* b : bar.buttons())
        b->setEnabled(b->objectName().compare(QStringLiteral("btnClose"), Qt::CaseInsensitive) == 0);
}

} // namespace

// Adds a warehouse for the dealer being edited. The dealer must be in edit, because the new row
// copies its kind, channel, area, class and code from it.
void TFranchiser::RzBtnAddClick()
{
    if (!ADO_Main->isEditing())
        return;
    showOnly(TabSheet3);
    StorageMode = 0;
    // Default dispatch and transfer warehouses cannot be picked while a warehouse is new;
    // RzBtnModClick enables both pickers for an existing one.
    RZB3x[5]->setEnabled(false);
    RZB3x[7]->setEnabled(false);
    RzBitBtn1->setEnabled(false);
    RZ31->setFocus();
    // The append makes the new row current. The hold keeps the scroll handler from querying
    // transfer rows for a warehouse that has no code yet.
    const QScopedValueRollback hold(m_holdRows, true);
    ADO_StorageList->append();
    // Each pair names the warehouse field and then the dealer field it is copied from. The kind
    // changes its name: SXDM "3" of the dealer becomes XZDM "3" of the warehouse.
    const std::pair<const char*, const char*> copied[] = {{"XZDM", "SXDM"},
                                                          {"QDDM", "QDDM"},
                                                          {"QYDM", "QYDM"},
                                                          {"LBDM", "LBDM"},
                                                          {"JXSDM", "CustomerID"}};
    for (const auto& [to, from] : copied)
        ADO_StorageList->fieldByName(to).setString(ADO_Main->fieldByName(from).asString());
    // The property is left empty on purpose of the check in saveWarehouse, which refuses an empty
    // one and so makes the operator choose.
    ADO_StorageList->fieldByName(u"Xz").setString(QString());
    ADO_StorageList->fieldByName(u"JGXZ").setString(receivingwarehouse::PriceColumn);
    ADO_StorageList->fieldByName(u"ZK").setFloat(receivingwarehouse::Discount);
    SetEditorsReadOnly(*ADO_StorageList);
    // SetEditorsReadOnly has just enabled this button, because the warehouse is in edit. A new
    // warehouse is not stored yet, so adding it to others has to wait until it is opened for
    // change.
    RzBitBtn1->setEnabled(false);
    DisableToolButtonsExceptClose(*ToolBar1);
}

void TFranchiser::RzBtnModClick()
{
    if (!ADO_Main->isEditing() || ADO_StorageList->isEmpty())
        return;
    StorageMode = 1;
    showOnly(TabSheet3);
    RZDBC31->setFocus();
    ADO_StorageList->edit();
    // Has to run before DisableToolButtonsExceptClose at the end, as it sets the toolbar by the
    // state of the dealer and would undo it.
    refreshControls(*ADO_StorageList);
    RZB3x[5]->setEnabled(true);
    RZB3x[7]->setEnabled(true);
    DisableToolButtonsExceptClose(*ToolBar1);
}

// Opens the warehouse page for viewing. CustomerMode 4 enables btnReturn and Escape, both of which
// lead back to the list page.
void TFranchiser::DBGridEh9DblClick()
{
    if (!ADO_StorageList->isActive() || ADO_StorageList->isEmpty())
        return;
    showOnly(TabSheet3);
    StorageMode = 3;
    CustomerMode = 4;
    SetEditorsReadOnly(*ADO_StorageList);
}

void TFranchiser::RzBitBtn10Click()
{
    if (!ADO_StorageList->isEditing())
        return;
    // Moves the focus out of the editor so that the last entry reaches its field, as in
    // btnSaveClick.
    ToolBar1->setFocus();
    try {
        // The post and the sending must not reload the transfer rows, which are still waiting to
        // be sent as the second and third set.
        const QScopedValueRollback hold(m_holdRows, true);
        saveWarehouse();
    } catch (const kv::EAbort&) {
        // A failed check has shown its warning; the warehouse page stays open for the correction.
        return;
    } catch (const kv::Exception& e) {
        kv::messageDlg(e.message(), kv::MessageKind::Warning);
        return;
    }
    showOnly(TabSheet2);
    // Remembered before the reset, because the button below is set according to it, and only after
    // refreshControls has set all the buttons.
    const int was = StorageMode;
    StorageMode = 3;
    refreshControls(*ADO_Main);
    if (was == 0 && !ADO_StorageList->isEmpty())
        RzBtnMod->setEnabled(true);
}

// Checks the warehouse and sends it with its transfer rows and areas. This happens at once and
// does not wait for the dealer's own save, so cancelling the dealer later does not take the
// warehouse back.
void TFranchiser::saveWarehouse()
{
    const bool inserting = ADO_StorageList->state() == kv::DataSetState::Insert;
    const QString code = warehouseText("StorageID");
    if (code.isEmpty())
        refuse(QStringLiteral("请输入仓库代码"), RZ31);
    if (ADO_StorageList->fieldByName(u"storageName").asString().isEmpty())
        refuse(QStringLiteral("请输入仓库名称"), RZ32);
    if (inserting) {
        if (hasRow(QStringLiteral("select * from StorageList where StorageID=") + quotedSql(code)))
            refuse(QStringLiteral("在仓库维护中,仓库代号重复！"), RZ31);
        // Dealer and warehouse codes must stay distinct, since a dealer's automatic warehouse
        // takes the dealer's code. A warehouse "A02" would block a later dealer "A02".
        if (hasRow(QStringLiteral("select * from CustomerList where CustomerID=") + quotedSql(code)))
            refuse(QStringLiteral("在仓库维护中,仓库代号和已存在的经销商代号重复！"), RZ31);
    }
    const std::pair<const char*, std::pair<const char*, QWidget*>> required[] = {{"XZDM", {"请输入性质代码", RZDBC31}},
                                                                                 {"QDDM", {"请选择渠道", RZB3x[1]}},
                                                                                 {"JXSDM", {"请选择经销商", RZB3x[2]}},
                                                                                 {"QYDM", {"请选择区域", RZB3x[3]}},
                                                                                 {"LBDM", {"请选择类别", RZB3x[4]}}};
    for (const auto& [field, check] : required) {
        if (ADO_StorageList->fieldByName(field).asString().isEmpty())
            refuse(QString::fromUtf8(check.first), check.second);
    }
    const QString property = warehouseText("Xz");
    // The property codes start at "1", so "0" means that nothing was chosen, just as an empty
    // field does.
    if (property.isEmpty() || property == u"0")
        refuse(QStringLiteral("请选择仓库属性！"), RZDBC32);
    ADO_StorageList->post();
    // The warehouse is sent first, then the transfer warehouses and areas that refer to it by
    // StorageID.
    for (kv::DataSet* set : {ADO_StorageList, ADO_StorageListMX, ADO_TransferArea}) {
        if (!SaveADODataSet(*set))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    }
}

void TFranchiser::RzBitBtn12Click()
{
    // Transfer rows and areas can have changed even if the warehouse row itself has not, so all
    // three sets are tested. Without any change the page closes without a question.
    if (ADO_StorageList->isEditing() || ADO_StorageList->pendingChanges() || ADO_StorageListMX->pendingChanges()
        || ADO_TransferArea->pendingChanges()) {
        if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                           kv::MessageButtons::YesNo)
            == kv::mrYes) {
            // Cancelling can move the current row; the hold keeps the scroll handler from querying
            // while the three sets are being reset. After a No the page stays open with all
            // entries.
            const QScopedValueRollback hold(m_holdRows, true);
            for (kv::DataSet* set : {ADO_StorageList, ADO_StorageListMX, ADO_TransferArea})
                set->cancelChanges();
            showOnly(TabSheet2);
            StorageMode = 3;
        }
    } else {
        showOnly(TabSheet2);
    }
    SetEditorsReadOnly(*ADO_StorageList);
    // Comes second because the buttons of the record page and the toolbar depend on the dealer,
    // who is still in edit behind this page.
    refreshControls(*ADO_Main);
}

void TFranchiser::RzBitBtn1Click()
{
    // The code is what the other warehouses receive as their transfer warehouse, so it must be
    // entered first.
    if (ADO_StorageList->isEditing() && !warehouseText("StorageID").isEmpty())
        warehousesteps::addToExistingWarehouses(warehouseText("StorageID"));
}

void TFranchiser::RzBitBtn7Click()
{
    // Transfer areas and transfer warehouses exist only for shops, kinds 3, 7 and 8. For any other
    // kind this button and the two after it do nothing.
    if (ADO_StorageList->isEditing() && shopWarehouse())
        warehousesteps::chooseTransferAreas(*Area, *ADO_TransferArea, warehouseText("StorageID"));
}

void TFranchiser::RzBitBtn9Click()
{
    if (ADO_StorageList->isEditing() && shopWarehouse())
        warehousesteps::pickTransferWarehouses(*ADO_StorageList, *ADO_TransferArea, *ADO_StorageListMX);
}

void TFranchiser::RzBitBtn13Click()
{
    if (ADO_StorageList->isEditing() && shopWarehouse() && ADO_StorageListMX->isActive()
        && !ADO_StorageListMX->isEmpty())
        ADO_StorageListMX->deleteRecord();
}

void TFranchiser::RZB31ButtonClick()
{
    // Same choice as for the dealer, but the target is the warehouse row. Area and class below
    // follow this pattern, and the classes come from StorageClass instead of CustomerClass.
    if (ADO_StorageList->isEditing())
        chooseCode(*ADO_StorageList, QStringLiteral("渠道选择"),
                   QStringLiteral("Select QDDM,QDMC from Route  order by QDDM "), "QDDM", false);
}

void TFranchiser::RZB33ButtonClick()
{
    if (ADO_StorageList->isEditing())
        chooseCode(*ADO_StorageList, QStringLiteral("区域选择"),
                   QStringLiteral("Select QYDM,QYMC from Area  order by QYDM "), "QYDM", false);
}

void TFranchiser::RZB34ButtonClick()
{
    if (ADO_StorageList->isEditing())
        chooseCode(*ADO_StorageList, QStringLiteral("类别选择"),
                   QStringLiteral("Select LBDM,LBMC from StorageClass  order by LBDM "), "LBDM", false);
}

void TFranchiser::RZB32ButtonClick()
{
    if (!ADO_StorageList->isEditing())
        return;
    // Only dealers of the warehouse's channel are offered, so the channel must be known. The last
    // argument asks for the head office as an additional entry.
    if (warehouseText("QDDM").isEmpty())
        refuse(QStringLiteral("请输入渠道代码！！！"), RZB3x[1]);
    chooseCode(*ADO_StorageList, QStringLiteral("经销商选择"),
               QStringLiteral("Select CustomerID,CustomerName from CustomerList where QDDM=")
                   + quotedSql(ADO_StorageList->fieldByName(u"QDDM").asString()) + QStringLiteral("  order by QDDM "),
               "JXSDM", true);
}

void TFranchiser::RZB35ButtonClick()
{
    if (!ADO_StorageList->isEditing())
        return;
    // Property and kind are needed before the condition can be built: the kind selects the branch
    // below and the property is added to each of them.
    if (warehouseText("Xz").isEmpty())
        refuse(QStringLiteral("请选择仓库属性！！！"), RZDBC32);
    const QString kind = warehouseText("XZDM");
    if (kind.isEmpty())
        refuse(QStringLiteral("请选择仓库性质！！！"), RZDBC31);
    QString condition;
    // A shop is supplied by a non-shop warehouse of the same dealer and channel. Kind "4" is
    // supplied by a warehouse of kind "1" in the upper channel: with SJQD "01" the condition is
    // QDDM='01' and XZDM in ('1').
    if (isShop(kind))
        condition = QStringLiteral(" Where QDDM=") + quotedSql(ADO_StorageList->fieldByName(u"QDDM").asString())
                    + QStringLiteral(" AND JXSDM=") + quotedSql(ADO_StorageList->fieldByName(u"JXSDM").asString())
                    + QStringLiteral(" AND XZDM NOT IN ('3','7','8') ");
    else if (kind == u"4")
        condition = QStringLiteral(" Where QDDM=") + quotedSql(ADO_StorageList->fieldByName(u"SJQD").asString())
                    + QStringLiteral("  AND XZDM  IN ('1') ");
    else
        return; // head office, branches, wholesalers and transit warehouses dispatch from no default
    chooseWarehouse(*ADO_StorageList,
                    condition + QStringLiteral(" and Xz=") + quotedSql(ADO_StorageList->fieldByName(u"Xz").asString()),
                    QString(), "DefCK");
}

void TFranchiser::RZB37ButtonClick()
{
    if (!ADO_StorageList->isEditing())
        return;
    // All four values take part in the decision or the condition below, and they are asked for in
    // this order, one warning at a time.
    const std::pair<const char*, std::pair<const char*, QWidget*>> needed[] = {
        {"Xz", {"请选择仓库属性！！！", RZDBC32}},
        {"XZDM", {"请选择仓库性质！！！", RZDBC31}},
        {"QDDM", {"请选择渠道！！！", RZB3x[1]}},
        {"JXSDM", {"请选择经销商！！！", RZB3x[2]}}};
    for (const auto& [field, check] : needed) {
        if (warehouseText(field).isEmpty())
            refuse(QString::fromUtf8(check.first), check.second);
    }
    if (!shopWarehouse())
        return;
    // Offers the other shop warehouses of the same channel, dealer and property. The warehouse's
    // own code is excluded, so it cannot become its own transfer source: for "S01" the list may
    // show "S02" but not "S01".
    chooseWarehouse(*ADO_StorageList,
                    QStringLiteral(" Where QDDM=") + quotedSql(ADO_StorageList->fieldByName(u"QDDM").asString())
                        + QStringLiteral(" AND JXSDM=") + quotedSql(ADO_StorageList->fieldByName(u"JXSDM").asString())
                        + QStringLiteral(" AND XZDM  IN ('3','7','8') AND StorageID<>")
                        + quotedSql(ADO_StorageList->fieldByName(u"StorageID").asString()) + QStringLiteral("  and Xz=")
                        + quotedSql(ADO_StorageList->fieldByName(u"Xz").asString()),
                    QString(), "DefTCK");
}

KV_REGISTER_CLASS(TFranchiser)

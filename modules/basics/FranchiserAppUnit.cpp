/*
 * Builds the form for dealer applications on top of TArchiveAppForm and supplies the
 * dealer-specific parts. The constructor passes the table, key and captions to the base class,
 * then creates the data sets, lookup fields, pages and find rows, and opens the lists when all of
 * that exists. loadDetails fills three detail sets for the code given by listCode, and details()
 * describes to the base class which table each of them belongs to. The chooser buttons write codes
 * into CDS_Main, and the names beside them follow through lookup fields. checkRecord,
 * prepareRecord and mayApprove are the base form's hooks for checking a record, completing it and
 * allowing its approval.
 */
#include "FranchiserAppUnit.h"

#include <array>
#include <memory>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "CustomerDefineSpPriceFormUnit.h"
#include "ReceivingWarehouse_p.h"

namespace {

// A free function and not a member, because its result is an argument of the base-class
// constructor and is needed before any member of TFranchiserApp exists.
ArchiveAppParams franchiserAppParams()
{
    ArchiveAppParams p;
    p.formName = QStringLiteral("FranchiserApp");
    p.caption = QStringLiteral("经销商档案申请");
    p.menuItemId = QStringLiteral("00224");
    p.table = QStringLiteral("CustomerAppList");
    p.keyField = QStringLiteral("CustomerID");
    p.nameField = QStringLiteral("CustomerName");
    p.natureField = QStringLiteral("SXDM");
    p.natureTitle = QStringLiteral("经销商性质");
    // Rows whose SXDM is NULL are left out of the list; the rest come grouped by nature and then
    // by code.
    p.loadSql = QStringLiteral("Select * from CustomerAppList where SXDM is not null ORDER BY  SXDM,CustomerID  ");
    p.archiveSuffix = QStringLiteral("_CustomerList");
    p.excelButton = QStringLiteral("btnEXCEL");
    p.exportFile = QStringLiteral("经销商.xls");
    p.exportTitle = QStringLiteral("经销商");
    p.deleteQuestion = QStringLiteral("当前经销商申请将被删除，请确认是否继续？");
    return p;
}

// Two special-price schemes overlap when every property overlaps: a blank list stands for every
// value, else some whole comma-separated item is in both.
bool SchemesOverlap(const std::array<QString, 8>& a, const std::array<QString, 8>& b)
{
    // Example: lists "01,02" and "02,03" share "02", so this property overlaps and the loop goes
    // on; "01" and "010" share nothing, because whole items are compared and not parts of them. A
    // property that is blank on either side is passed over as overlapping.
    for (int k = 0; k < 8; ++k) {
        if (a[k].trimmed().isEmpty() || b[k].trimmed().isEmpty())
            continue;
        const QStringList theirs = b[k].split(u',', Qt::SkipEmptyParts);
        bool shared = false;
        for (const QString& item : a[k].split(u',', Qt::SkipEmptyParts))
            shared = shared || theirs.contains(item);
        // One property without a common item is enough to keep two schemes apart, so the remaining
        // ones need no look. Two schemes that differ only in property 5 therefore do not conflict.
        if (!shared)
            return false;
    }
    return true;
}

} // namespace

// The order matters: cached tables and data sets come first because lookup fields, combos and
// grids take pointers to them, then the pages, then the find rows. openLists stands last and in
// this body, so that a virtual call made from it reaches the overrides of this class; from the
// base constructor it would not.
TFranchiserApp::TFranchiserApp() : TArchiveAppForm(franchiserAppParams())
{
    kv::DataSet* route = cacheTable(QStringLiteral("Route"));
    kv::DataSet* area = cacheTable(QStringLiteral("Area"));
    kv::DataSet* customerClass = cacheTable(QStringLiteral("CustomerClass"));
    kv::DataSet* storages = cacheTable(QStringLiteral("StorageList"));
    kv::DataSet* prices = cacheTable(QStringLiteral("PriceList"));
    // Kept as a member, unlike the other cached tables, because btnCreatePriceClick walks it
    // later.
    m_businessWays = cacheTable(QStringLiteral("BusinessWayList"));
    ABCList = new kv::DataSet(QStringLiteral("ABCList"), this);
    DealerList = new kv::DataSet(QStringLiteral("DealerList"), this);
    CDS_Storage = new kv::DataSet(QStringLiteral("CDS_Storage"), this);
    CDS_Price = new kv::DataSet(QStringLiteral("CDS_Price"), this);
    CDS_SpPrice = new kv::DataSet(QStringLiteral("CDS_SpPrice"), this);
    QList<QPair<QString, QString>> natures;
    // Codes are positions counted from 1, stored as text: natureNames().at(2) gets the code "3".
    // checkRecord, prepareRecord and the find panel compare or build the same codes, so the order
    // of the names must not change.
    for (int n = 0; n < 5; ++n)
        natures.append({QString::number(n + 1), natureNames().at(n)});
    Natures = CodeNameTable(this, QStringLiteral("Natures"), natures);

    // Each entry reads: name of the new field, key field in this set, table to search, key in that
    // table, column to show. QDDM serves two of them: a record with channel "02" shows that Route
    // row's name as QDMC and its upper channel as SJQD, which SJJXSMCButtonClick reads.
    addLookups(*CDS_Main, {{"QDMC", "QDDM", route, "QDDM", "QDMC"},
                           {"SJQD", "QDDM", route, "QDDM", "SJQD"},
                           {"DefMC", "DefCK", storages, "StorageID", "StorageName"},
                           {"DefStockMC", "DefStock", storages, "StorageID", "StorageName"},
                           {"QYMC", "QYDM", area, "QYDM", "QYMC"},
                           {"LBMC", "LBDM", customerClass, "LBDM", "LBMC"},
                           {"ABCName", "ABCCode", ABCList, "ABCCode", "ABCName"},
                           {"SJJXSMC", "SJJXS", DealerList, "CustomerID", "CustomerName"},
                           {"JGMC", "JGXZ", prices, "PriceName", "Caption"}});
    addLookups(*CDS_Price, {{"BusinessWayName", "BusinessWayID", m_businessWays, "BusinessWayID", "BusinessWayName"},
                            {"JGMC", "JGXZ", prices, "PriceName", "Caption"}});

    const char* const columns[][2] = {{"CustomerID", "经销商代码"},   {"CustomerName", "经销商名称"},
                                      {"QDMC", "渠道名称"},           {"DefMC", "默认发货仓库"},
                                      {"QYMC", "区域名称"},           {"LBMC", "类别名称"},
                                      {"DefStockMC", "默认收货仓库"}, {"ABCName", "ABC名称"}};
    // Field names are plain ASCII, while the captions hold Chinese text and must be decoded as
    // UTF-8; Latin-1 would garble them.
    for (const auto& c : columns)
        DBGridEh1->addColumn(QLatin1String(c[0]), QString::fromUtf8(c[1]), 100);

    // 基础信息 and 联系信息: rows of editors over the application.
    QWidget* basic = addPage("TabSheet1", "基础信息");
    // Turns a pointer to a member function into a closure without arguments, so that the rows
    // below can name their handlers briefly. The closure holds this and must not outlive the form.
    auto chooser = [this](void (TFranchiserApp::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // The rows with 'b' carry a chooser and are bound to a lookup name; the code it writes stands
    // in a neighbouring row. The row with 'l' takes its entries from Natures. addEditorRows names
    // each editor "Ed" plus the field, and checkRecord and the choosers find them by that name.
    addEditorRows(basic, {{"CustomerID", "经销商代码", 'e'},
                          {"CustomerName", "经销商名称", 'e'},
                          {"SXDM", "性质代码", 'l', Natures},
                          {"QDDM", "渠道代码", 'e'},
                          {"QDMC", "渠道名称", 'b', nullptr, chooser(&TFranchiserApp::QDMCButtonClick)},
                          {"DefCK", "默认发货仓库", 'r'},
                          {"DefMC", "仓库名称", 'b', nullptr, chooser(&TFranchiserApp::DefMCButtonClick)},
                          {"QYDM", "区域代码", 'e'},
                          {"QYMC", "区域名称", 'b', nullptr, chooser(&TFranchiserApp::QYMCButtonClick)},
                          {"LBDM", "类别代码", 'e'},
                          {"LBMC", "类别名称", 'b', nullptr, chooser(&TFranchiserApp::LBMCButtonClick)},
                          {"ABCCode", "ABC代码", 'e'},
                          {"ABCName", "ABC名称", 'b', nullptr, chooser(&TFranchiserApp::ABCNameButtonClick)},
                          {"DefStock", "默认收货仓库", 'r'},
                          {"DefStockMC", "仓库名称", 'r'},
                          {"SJJXS", "上级经销商", 'r'},
                          {"SJJXSMC", "经销商名称", 'b', nullptr, chooser(&TFranchiserApp::SJJXSMCButtonClick)}});
    m_codeEdit = basic->findChild<QWidget*>(QStringLiteral("EdCustomerID"));
    m_nameEdit = basic->findChild<QWidget*>(QStringLiteral("EdCustomerName"));
    QWidget* contact = addPage("TabSheet2", "联系信息");
    addEditorRows(contact, {{"Manager", "联系人", 'e'},
                            {"CSJ", "手机", 'e'},
                            {"CDH", "固定电话", 'e'},
                            {"CEmail", "E-mail", 'e'},
                            {"Remark", "备注", 'e'}});

    QWidget* storagePage = addPage("TabSheet3", "仓库信息");
    auto* storageLayout = new QVBoxLayout(storagePage);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), storagePage);
    DBGridEh2->setDataSet(CDS_Storage);
    DBGridEh2->addColumn(QStringLiteral("storageID"), QStringLiteral("仓库代码"));
    DBGridEh2->addColumn(QStringLiteral("storageName"), QStringLiteral("仓库名称"), 160);
    // Warehouse rows are not typed in here: prepareRecord adds the one for the dealer, and the
    // button below only chooses among those present.
    DBGridEh2->setReadOnly(true);
    storageLayout->addWidget(DBGridEh2);
    btnDefStock = new QPushButton(QStringLiteral("选择默认收货仓"), storagePage);
    btnDefStock->setObjectName(QStringLiteral("btnDefStock"));
    storageLayout->addWidget(btnDefStock);
    kv::connect(btnDefStock, &QPushButton::clicked, this, &TFranchiserApp::btnDefStockClick);

    QWidget* pricePage = addPage("TabSheet4", "价格信息");
    auto* priceLayout = new QVBoxLayout(pricePage);
    auto* priceForm = new QFormLayout;
    // The first letter tells the two fields apart for the caption: 'J' is the sales price JGXZ,
    // anything else the return price REJGXZ. A third field in this list would need another test.
    for (const char* f : {"JGXZ", "REJGXZ"}) {
        auto* combo = new kv::DBLookupCombo(QStringLiteral("Ed") + QLatin1String(f), pricePage);
        combo->bind(CDS_Main, QLatin1String(f));
        combo->setListSource(prices, QStringLiteral("PriceName"), QStringLiteral("Caption"));
        priceForm->addRow(QString::fromUtf8(*f == 'J' ? "销售价格" : "退货价格"), combo);
    }
    const char* const discounts[][3] = {{"ZK", "销售折扣", "发货折扣必须在0~1之间！"},
                                        {"KL", "扣率", "扣率必须在0~1之间！"},
                                        {"REZK", "退货折扣", "退货折扣必须在0~1之间！"}};
    for (const auto& d : discounts) {
        auto* edit = new kv::DBNumberEdit(QStringLiteral("Ed") + QLatin1String(d[0]), pricePage);
        edit->bind(CDS_Main, QLatin1String(d[0]));
        priceForm->addRow(QString::fromUtf8(d[1]), edit);
        const QString message = QString::fromUtf8(d[2]);
        // The closure copies the editor pointer and the message, since the loop variables are gone
        // when the signal fires. Text that is no number is not reported here. 0 and 1 are
        // accepted; 1.2 or -0.1 brings the warning and puts the focus back, but leaves the typed
        // value as it is.
        kv::connect(edit, &QLineEdit::editingFinished, this, [edit, message] {
            bool ok = false;
            const double v = edit->text().toDouble(&ok);
            if (ok && (v < 0 || v > 1)) {
                kv::messageDlg(message, kv::MessageKind::Warning);
                edit->setFocus();
            }
        });
    }
    priceLayout->addLayout(priceForm);
    DBGridEh3 = new kv::DataGrid(QStringLiteral("DBGridEh3"), pricePage);
    DBGridEh3->setDataSet(CDS_Price);
    DBGridEh3->addColumn(QStringLiteral("BusinessWayName"), QStringLiteral("业务方式"), 120);
    DBGridEh3->addColumn(QStringLiteral("ZK"), QStringLiteral("折扣"));
    DBGridEh3->addColumn(QStringLiteral("JGMC"), QStringLiteral("价格选择"), 120);
    DBGridEh3->addColumn(QStringLiteral("PRI"), QStringLiteral("优先自定义"));
    DBGridEh3->setColumnReadOnly(0, true);
    priceLayout->addWidget(DBGridEh3);
    btnCreatePrice = new QPushButton(QStringLiteral("生成价格信息"), pricePage);
    btnCreatePrice->setObjectName(QStringLiteral("btnCreatePrice"));
    priceLayout->addWidget(btnCreatePrice);
    kv::connect(btnCreatePrice, &QPushButton::clicked, this, &TFranchiserApp::btnCreatePriceClick);

    QWidget* spPage = addPage("TabSheet5", "渠道配货商品自定价");
    auto* spLayout = new QVBoxLayout(spPage);
    DBGridEh4 = new kv::DataGrid(QStringLiteral("DBGridEh4"), spPage);
    DBGridEh4->setDataSet(CDS_SpPrice);
    DBGridEh4->addColumn(QStringLiteral("XH"), QStringLiteral("序号"));
    kv::MainWindow* main = kv::mainWindow();
    // The column titles come from the main window's information row, where SpProperty1 to
    // SpProperty8 hold the names of the product properties. Without a main window, or with that
    // set closed or empty, the field name itself, such as "SpProperty3", serves as the title.
    const bool titles = main && main->information().isActive() && !main->information().isEmpty();
    for (int k = 1; k <= 8; ++k) {
        const QString property = QStringLiteral("SpProperty%1").arg(k);
        DBGridEh4->addColumn(property + QStringLiteral("MC"),
                             titles ? main->information().fieldByName(property).asString().trimmed() : property, 100);
    }
    DBGridEh4->addColumn(QStringLiteral("ZK"), QStringLiteral("折扣"));
    DBGridEh4->setReadOnly(true);
    spLayout->addWidget(DBGridEh4);
    auto* spButtons = new QHBoxLayout;
    btnAddSpPrice = new QPushButton(QStringLiteral("新增配货价格"), spPage);
    btnAddSpPrice->setObjectName(QStringLiteral("btnAddSpPrice"));
    btnDelSpPrice = new QPushButton(QStringLiteral("删除配货价格"), spPage);
    btnDelSpPrice->setObjectName(QStringLiteral("btnDelSpPrice"));
    spButtons->addWidget(btnAddSpPrice);
    spButtons->addWidget(btnDelSpPrice);
    spLayout->addLayout(spButtons);
    kv::connect(btnAddSpPrice, &QPushButton::clicked, this, &TFranchiserApp::btnAddSpPriceClick);
    kv::connect(btnDelSpPrice, &QPushButton::clicked, this, &TFranchiserApp::btnDelSpPriceClick);
    // Makes a before-post hook with its own message. Throwing EAbort from the hook stops the post,
    // so a row with a discount of 1.5 stays in edit until it is corrected; 0 and 1 themselves
    // pass.
    auto discountCheck = [](const char* message) {
        return [text = QString::fromUtf8(message)](kv::DataSet& set) {
            const double zk = set.fieldByName(u"ZK").asFloat();
            if (zk < 0 || zk > 1) {
                kv::messageDlg(text, kv::MessageKind::Warning);
                throw kv::EAbort();
            }
        };
    };
    CDS_SpPrice->setBeforePost(discountCheck("折扣只能在0-1之间"));
    CDS_Price->setBeforePost(discountCheck("折扣在0~1之间，请重新输入！"));

    // The find panel.
    QComboBox* findRoute = codeBox("LookupRoute", route, "QDDM");
    QComboBox* findArea = codeBox("LookupArea", area, "QYDM");
    QComboBox* findClass = codeBox("LookupClass", customerClass, "LBDM");
    auto* findNature = new QComboBox;
    findNature->setObjectName(QStringLiteral("LookupNature"));
    findNature->addItems(natureNames().mid(0, 5));
    auto* findCode = new QLineEdit;
    findCode->setObjectName(QStringLiteral("Edit1"));
    auto* findName = new QLineEdit;
    findName->setObjectName(QStringLiteral("Edit2"));
    // Each find row gets a closure instead of a value, so the combo or edit is read when the
    // search runs and not while the form is being built.
    addFindRow("CheckBox1", QStringLiteral("所属渠道"), QStringLiteral("QDDM"), findRoute,
               [findRoute] { return findRoute->currentText(); });
    addFindRow("CheckBox2", QStringLiteral("区域"), QStringLiteral("QYDM"), findArea,
               [findArea] { return findArea->currentText(); });
    // The list index starts at 0 and the codes at 1: the third entry has index 2 and searches for
    // SXDM "3".
    addFindRow("CheckBox3", QStringLiteral("性质"), QStringLiteral("SXDM"), findNature,
               [findNature] { return QString::number(findNature->currentIndex() + 1); });
    addFindRow("CheckBox4", QStringLiteral("类别"), QStringLiteral("LBDM"), findClass,
               [findClass] { return findClass->currentText(); });
    addFindRow("CheckBox5", QStringLiteral("经销商代码"), QStringLiteral("CustomerID"), findCode,
               [findCode] { return findCode->text(); });
    addFindRow("CheckBox6", QStringLiteral("经销商名称"), QStringLiteral("CustomerName"), findName,
               [findName] { return findName->text(); });
    m_inspectors = {basic, contact, pricePage};

    openLists();
}

// Both lists are read from the server here. DealerList feeds the name of the upper dealer and the
// duplicate check in checkRecord, so both are only as recent as the last call; mayApprove asks the
// server again for that reason.
void TFranchiserApp::loadLists()
{
    OpenServerQuery(QStringLiteral("Select ABCCode,ABCName from CustomerABC order by ABCCode "), QString(), *ABCList);
    OpenServerQuery(QStringLiteral("Select CustomerID, CustomerName from CustomerList order by CustomerID "), QString(),
                    *DealerList);
}

// Loads warehouses, price rows and special prices for the application named by listCode. The code
// is quoted once and joined into all three statements. A failure of any of them leaves this method
// as EAbort, so callers have one kind of exception to expect and the operator has already seen the
// message.
void TFranchiserApp::loadDetails()
{
    const QString code = quotedSql(listCode());
    try {
        OpenServerQuery(QStringLiteral("select storageID,storageName,QDDM,QYDM,LBDM,XZDM,JXSDM,Xz,JGXZ,ZK from "
                                       "StorageList where JXSDM=")
                            + code,
                        QString(), *CDS_Storage);
        OpenServerQuery(QStringLiteral("select CustomerID,BusinessWayID,ZK,JGXZ,PRI from CustomerListMX where "
                                       "CustomerID=")
                            + code,
                        QString(), *CDS_Price);
        OpenServerQuery(QStringLiteral("Select * from CustomerDefineSpPrice where CustomerID=") + code
                            + QStringLiteral(" order by CustomerID"),
                        QString(), *CDS_SpPrice);
    } catch (const kv::EAbort&) {
        // An abort raised further down passes unchanged; the handler below would put a second
        // message on top of it.
        throw;
    } catch (...) {
        kv::messageDlg(QStringLiteral("记录加载失败！！！"), kv::MessageKind::Warning);
        throw kv::EAbort();
    }
}

// The last name in each entry tells the rows of one dealer apart: StorageID for warehouses,
// BusinessWayID for prices, XH for special prices. btnCreatePriceClick adds no business way twice
// and btnAddSpPriceClick numbers XH upwards, which keeps these keys distinct.
QList<ArchiveDetail> TFranchiserApp::details() const
{
    return {
        {CDS_Storage, QStringLiteral("StorageList"), QStringLiteral("StorageID"), QStringLiteral("StorageID")},
        {CDS_Price, QStringLiteral("CustomerListMX"), QStringLiteral("CustomerID"), QStringLiteral("BusinessWayID")},
        {CDS_SpPrice, QStringLiteral("CustomerDefineSpPrice"), QStringLiteral("CustomerID"), QStringLiteral("XH")}};
}

// Asks the server whether a dealer with this code exists by now. DealerList would not do, since
// another operator may have added the dealer after it was loaded. True means the code is still
// free.
bool TFranchiserApp::mayApprove()
{
    kv::DataSet dealer;
    OpenServerQuery(QStringLiteral("select CustomerID from CustomerList where CustomerID=") + quotedSql(listCode()),
                    QString(), dealer);
    if (dealer.isEmpty())
        return true;
    kv::messageDlg(QStringLiteral("已经存在此经销商，不能通过审核！！！"), kv::MessageKind::Warning);
    return false;
}

// The checks run from the basic fields to the prices, and each names the editor to correct. Those
// for editors on the price page, the fourth page added, also pass 3. The duplicate checks run only
// when codeChecked is set.
void TFranchiserApp::checkRecord(bool codeChecked)
{
    auto editor = [this](const char* field) {
        return findChild<QWidget*>(QStringLiteral("Ed") + QLatin1String(field));
    };
    const QString code = text(QStringLiteral("CustomerID"));
    if (code.isEmpty())
        refuse(QStringLiteral("请输入经销商代码！"), editor("CustomerID"));
    if (text(QStringLiteral("CustomerName")).isEmpty())
        refuse(QStringLiteral("请输入经销商名称！"), editor("CustomerName"));
    if (codeChecked) {
        // The search runs on CDS_Copy and not on CDS_Main, whose current row must stay on the
        // record being checked because the lines below go on reading it.
        if (CDS_Copy->locate(QStringLiteral("CustomerID"), code))
            refuse(QStringLiteral("在经销商申请单中,经销商代号重复！"), editor("CustomerID"));
        if (DealerList->isActive() && DealerList->locate(QStringLiteral("CustomerID"), code))
            refuse(QStringLiteral("在经销商维护中,经销商代号重复！"), editor("CustomerID"));
    }
    const char* const required[][2] = {{"SXDM", "请输入性质代码！"},
                                       {"QDDM", "请输入渠道代码！"},
                                       {"DefCK", "请输入默认发货仓！"},
                                       {"QYDM", "请输入区域代码！"},
                                       {"LBDM", "请输入类别代码！"}};
    for (const auto& r : required) {
        if (text(QLatin1String(r[0])).isEmpty())
            refuse(QString::fromUtf8(r[1]), editor(r[0]));
    }
    // Only nature "3" must name an upper dealer here; the other natures pass with SJJXS empty.
    if (text(QStringLiteral("SXDM")) == u"3" && text(QStringLiteral("SJJXS")).isEmpty())
        refuse(QStringLiteral("请输入上级经销商代码！"), editor("SJJXS"));
    if (text(QStringLiteral("JGXZ")).isEmpty())
        refuse(QStringLiteral("请输入销售价格！"), editor("JGXZ"), 3);
    // A discount of 0 counts as not entered. The editor's own check accepts 0, so this is the
    // place that turns it away; the same holds for REZK below.
    if (CDS_Main->fieldByName(u"ZK").asFloat() == 0)
        refuse(QStringLiteral("请输入销售折扣！"), editor("ZK"), 3);
    if (text(QStringLiteral("REJGXZ")).isEmpty())
        refuse(QStringLiteral("请输入退货价格！"), editor("REJGXZ"), 3);
    if (CDS_Main->fieldByName(u"REZK").asFloat() == 0)
        refuse(QStringLiteral("请输入退货折扣！"), editor("REZK"), 3);
    // The form has no editors for the transfer price and its discount, so each check writes the
    // fixed values: price column OutPrice1 and a discount of 1, which leaves the price unchanged.
    CDS_Main->fieldByName(u"PREJGXZ").setString(QStringLiteral("OutPrice1"));
    CDS_Main->fieldByName(u"PREZK").setFloat(1);
    // Price rows are demanded only from a record marked as checked; an application still waiting
    // may go without them.
    if (CDS_Main->fieldByName(u"checked").asBoolean() && CDS_Price->isEmpty())
        refuse(QStringLiteral("请输入经销商的价格信息！"), DBGridEh3, 3);
}

// Gives a checked application its receiving warehouse, unless the nature is "5", a default is
// already chosen or warehouse rows exist. Example: application "A01" without warehouses gets a row
// with storageID "A01" and JXSDM "A01", and its DefStock becomes "A01". A second run finds
// DefStock filled and returns, so the row is not added twice.
void TFranchiserApp::prepareRecord()
{
    if (!CDS_Main->fieldByName(u"checked").asBoolean() || text(QStringLiteral("SXDM")) == u"5"
        || !text(QStringLiteral("DefStock")).isEmpty() || !CDS_Storage->isEmpty())
        return;
    const QString code = text(QStringLiteral("CustomerID"));
    CDS_Storage->append();
    CDS_Storage->fieldByName(u"storageID").setString(code);
    CDS_Storage->fieldByName(u"storageName").setString(text(QStringLiteral("CustomerName")));
    for (const char* f : {"QDDM", "QYDM", "LBDM"})
        CDS_Storage->fieldByName(f).setString(text(QLatin1String(f)));
    // The dealer's nature becomes the kind of the warehouse; the two tables use different names,
    // SXDM and XZDM, for it.
    CDS_Storage->fieldByName(u"XZDM").setString(text(QStringLiteral("SXDM")));
    CDS_Storage->fieldByName(u"JXSDM").setString(code);
    receivingwarehouse::SetWarehouseDefaults(*CDS_Storage);
    CDS_Storage->post();
    // Written after the post, so a post that throws does not leave the application naming a
    // warehouse that was never added.
    CDS_Main->fieldByName(u"DefStock").setString(code);
}

// Adds a price row for each business way that has none yet and leaves existing rows alone, so
// discounts already changed survive a second click. Example: with ways 01, 02 and 03 and a row for
// 02, rows for 01 and 03 are added.
void TFranchiserApp::btnCreatePriceClick()
{
    if (!editing() || !m_businessWays->isActive())
        return;
    const QString code = text(QStringLiteral("CustomerID"));
    for (int row = 0; row < m_businessWays->recordCount(); ++row) {
        // valueAt reads by row number, so the current row of the cached table need not move during
        // the loop.
        const QString way =
            m_businessWays->valueAt(row, m_businessWays->fieldByName(u"BusinessWayID").index()).toString();
        if (CDS_Price->locate(QStringLiteral("BusinessWayID"), way))
            continue;
        CDS_Price->append();
        CDS_Price->fieldByName(u"CustomerID").setString(code);
        CDS_Price->fieldByName(u"ZK").setFloat(1);
        CDS_Price->fieldByName(u"BusinessWayID").setString(way);
        CDS_Price->fieldByName(u"JGXZ").setString(QStringLiteral("OutPrice1"));
        CDS_Price->fieldByName(u"PRI").setBoolean(true);
        CDS_Price->post();
    }
}

void TFranchiserApp::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        // Qt does not support exceptions that leave an event handler, so the save runs inside
        // kv::guard. The return keeps F2 from also reaching the base class.
        kv::guard([this] { btnSaveClick(); });
        return;
    }
    TArchiveAppForm::keyPressEvent(event);
}

// The button sits in the editor of the name, but the chosen code goes into QDDM; QDMC is a lookup
// field and follows by itself. The three choosers after this one work the same way with QYDM, LBDM
// and ABCCode.
void TFranchiserApp::QDMCButtonClick()
{
    chooseFromList(QStringLiteral("渠道选择"), QStringLiteral("Select QDDM,QDMC from Route  order by QDDM "),
                   QStringLiteral("QDDM"));
}

void TFranchiserApp::QYMCButtonClick()
{
    chooseFromList(QStringLiteral("区域选择"), QStringLiteral("Select QYDM,QYMC from Area  order by QYDM "),
                   QStringLiteral("QYDM"));
}

void TFranchiserApp::LBMCButtonClick()
{
    chooseFromList(QStringLiteral("类别选择"), QStringLiteral("Select LBDM,LBMC from CustomerClass  order by LBDM "),
                   QStringLiteral("LBDM"));
}

void TFranchiserApp::ABCNameButtonClick()
{
    chooseFromList(QStringLiteral("ABC选择"),
                   QStringLiteral("Select ABCCode,ABCName from CustomerABC  order by ABCCode "),
                   QStringLiteral("ABCCode"));
}

void TFranchiserApp::SJJXSMCButtonClick()
{
    if (!editing())
        return;
    const std::pair<const char*, const char*> required[] = {{"QDDM", "请输入渠道代码！！！"},
                                                            {"SXDM", "请输入性质代码！！！"}};
    // Channel and nature must be known first, because the query below is built from both. The two
    // editors must keep their "Ed" names, for the result of findChild is used at once.
    for (const auto& [field, message] : required) {
        if (text(QLatin1String(field)).isEmpty()) {
            kv::messageDlg(QString::fromUtf8(message), kv::MessageKind::Warning);
            findChild<QWidget*>(QStringLiteral("Ed") + QLatin1String(field))->setFocus();
            return;
        }
    }
    // A shop's upper dealer is of its own channel; any other's of the upper channel.
    const QString nature = text(QStringLiteral("SXDM"));
    // Example: with nature "3" and channel "02" the list offers dealers of "02"; with nature "2"
    // and a channel whose SJQD is "01" it offers those of "01".
    const QString channel =
        nature == u"3" || nature == u"7" ? text(QStringLiteral("QDDM")) : text(QStringLiteral("SJQD"));
    chooseFromList(QStringLiteral("上级经销商选择"),
                   QStringLiteral("Select CustomerID,CustomerName from CustomerList where QDDM=") + quotedSql(channel)
                       + QStringLiteral(" and SXDM in ('1','2','4') order by QDDM "),
                   QStringLiteral("SJJXS"));
}

void TFranchiserApp::DefMCButtonClick()
{
    const QString upper = text(QStringLiteral("SJJXS"));
    // The dispatch warehouse belongs to the upper dealer, so that one must be chosen first. The
    // focus goes to the name editor because it carries the chooser button.
    if (upper.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择上级经销商！！！"), kv::MessageKind::Warning);
        findChild<QWidget*>(QStringLiteral("EdSJJXSMC"))->setFocus();
        return;
    }
    chooseWarehouse(QStringLiteral(" where JXSDM=") + quotedSql(upper) + QStringLiteral(" and XZDM not in ('3','7') "),
                    QStringLiteral("DefCK"));
}

// Offers the dealer's own warehouses except those of kind "3" and writes the choice into DefStock.
void TFranchiserApp::btnDefStockClick()
{
    chooseWarehouse(QStringLiteral(" where JXSDM=") + quotedSql(text(QStringLiteral("CustomerID")))
                        + QStringLiteral(" and XZDM<>'3' "),
                    QStringLiteral("DefStock"), QStringLiteral("默认收货仓库"));
}

// Takes a scheme of eight property lists and a price column from the dialog, compares it with each
// row present and appends it only if it conflicts with none. The whole comparison comes before the
// append, so a conflict leaves the set untouched.
void TFranchiserApp::btnAddSpPriceClick()
{
    if (!CDS_Main->isActive() || CDS_Main->state() == kv::DataSetState::Browse)
        return;
    auto dialog = std::make_unique<TCustomerDefineSpPriceForm>(this);
    if (dialog->showModal() != kv::mrOk)
        return;
    // The trimmed codes are used both for the comparison and for the stored row, so a later scheme
    // is compared with just what was tested here.
    std::array<QString, 8> codes;
    for (int k = 0; k < 8; ++k)
        codes[k] = dialog->PropertyCodes[k].trimmed();
    for (int row = 0; row < CDS_SpPrice->recordCount(); ++row) {
        std::array<QString, 8> existing;
        for (int k = 0; k < 8; ++k)
            existing[k] =
                CDS_SpPrice->valueAt(row, CDS_SpPrice->fieldByName(QStringLiteral("SpProperty%1").arg(k + 1)).index())
                    .toString();
        if (SchemesOverlap(codes, existing)) {
            kv::messageDlg(QStringLiteral("此方案有冲突，请检查!!!"), kv::MessageKind::Warning);
            return;
        }
    }
    // Numbers continue after the highest one: rows 1, 2 and 5 give 6, and gaps are not filled. An
    // empty set has no maximum, so it starts at 1.
    const int next = CDS_SpPrice->isEmpty() ? 1 : CDS_SpPrice->max(u"XH").toInt() + 1;
    CDS_SpPrice->append();
    CDS_SpPrice->fieldByName(u"CustomerID").setString(text(QStringLiteral("CustomerID")));
    for (int k = 0; k < 8; ++k) {
        CDS_SpPrice->fieldByName(QStringLiteral("SpProperty%1").arg(k + 1)).setString(codes[k]);
        // The names are stored beside the codes, since the grid shows the MC fields and no lookup
        // resolves them.
        CDS_SpPrice->fieldByName(QStringLiteral("SpProperty%1MC").arg(k + 1))
            .setString(dialog->PropertyNames[k].trimmed());
    }
    CDS_SpPrice->fieldByName(u"JGXZ").setString(dialog->PriceColumn.trimmed());
    CDS_SpPrice->fieldByName(u"ZK").setFloat(1);
    CDS_SpPrice->fieldByName(u"XH").setInteger(next);
    CDS_SpPrice->post();
}

void TFranchiserApp::btnDelSpPriceClick()
{
    // Closed or empty sets return before the question, so the operator is not asked about a row
    // that does not exist.
    if (!editing() || !CDS_SpPrice->isActive() || CDS_SpPrice->isEmpty())
        return;
    if (kv::messageDlg(QStringLiteral("当前配货价格信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes)
        CDS_SpPrice->deleteRecord();
}

KV_REGISTER_CLASS(TFranchiserApp)

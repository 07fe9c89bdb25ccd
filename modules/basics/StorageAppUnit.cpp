/*
 * Builds the form for new warehouse applications on top of TArchiveAppForm. storageAppParams hands
 * the base class its table, key and texts; the constructor then adds lookup columns, four pages
 * and the search rows, and opens the lists last. loadLists, loadDetails, details and checkRecord
 * supply the parts that are particular to warehouses. The button handlers choose codes, and the
 * names beside them are lookup fields that follow those codes. The nature in XZDM decides which
 * warehouses are offered as defaults.
 */
#include "StorageAppUnit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

ArchiveAppParams storageAppParams()
{
    ArchiveAppParams p;
    p.formName = QStringLiteral("StorageApp");
    p.caption = QStringLiteral("仓库档案申请");
    p.menuItemId = QStringLiteral("00226");
    p.table = QStringLiteral("StorageAppList");
    p.keyField = QStringLiteral("storageID");
    p.nameField = QStringLiteral("storageName");
    p.natureField = QStringLiteral("XZDM");
    p.natureTitle = QStringLiteral("仓库性质");
    // Rows without a nature are left out; the rest are grouped by nature and sorted by code within
    // it.
    p.loadSql = QStringLiteral("Select * from StorageAppList where XZDM is not null order by XZDM,storageID");
    p.archiveSuffix = QStringLiteral("_StorageList");
    p.excelButton = QStringLiteral("ToolButton1");
    p.exportFile = QStringLiteral("仓库.xls");
    p.exportTitle = QStringLiteral("仓库");
    p.deleteQuestion = QStringLiteral("当前仓库信息将被删除，请确认是否继续");
    return p;
}

} // namespace

// The base constructor has already run, so CDS_Main and DBGridEh1 exist and can be extended here.
// The data sets come first because the lookup fields, grids and search boxes below are built on
// them.
TStorageApp::TStorageApp() : TArchiveAppForm(storageAppParams())
{
    kv::DataSet* route = cacheTable(QStringLiteral("Route"));
    kv::DataSet* area = cacheTable(QStringLiteral("Area"));
    kv::DataSet* storageClass = cacheTable(QStringLiteral("StorageClass"));
    cacheTable(QStringLiteral("PriceList"));
    kv::DataSet* storages = cacheTable(QStringLiteral("StorageList"));
    auto* customers = new kv::DataSet(QStringLiteral("CustomerList"), this);
    // The result is kept until the end of the constructor: without the customers the form is still
    // built, but its lists are not opened.
    const bool customersLoaded =
        LoadCacheTable(*customers, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表"));
    StorageArchive = new kv::DataSet(QStringLiteral("StorageArchive"), this);
    CDS_Delta = new kv::DataSet(QStringLiteral("CDS_Delta"), this);
    CDS_TransferArea = new kv::DataSet(QStringLiteral("CDS_TransferArea"), this);
    QList<QPair<QString, QString>> natures;
    const QStringList natureCaptions = {QStringLiteral("总部"),    QStringLiteral("分部"),   QStringLiteral("专卖店"),
                                        QStringLiteral("代理商"),  QStringLiteral("批发商"), QStringLiteral("中转仓"),
                                        QStringLiteral("代理店仓")};
    // Codes run one above the list index: 专卖店 at index 2 gets "3" and 代理店仓 at index 6 gets "7",
    // the two codes shopNature tests. A caption inserted in the middle would shift the codes after
    // it and change what stored records mean.
    for (int n = 0; n < natureCaptions.size(); ++n)
        natures.append({QString::number(n + 1), natureCaptions[n]});
    kv::DataSet* natureList = CodeNameTable(this, QStringLiteral("Natures"), natures);
    kv::DataSet* ranges = CodeNameTable(
        this, QStringLiteral("MoveRanges"),
        {{QStringLiteral("1"), QStringLiteral("全部仓库")}, {QStringLiteral("0"), QStringLiteral("具体仓库")}});

    // An entry reads: new field, code field of this set, table to search, its key, column to show.
    // JXSMC, for example, takes JXSDM, finds the customer with that CustomerID and shows the
    // CustomerName. SJQD is fetched the same way because DefMCButtonClick filters by it.
    addLookups(*CDS_Main, {{"QDMC", "QDDM", route, "QDDM", "QDMC"},
                           {"SJQD", "QDDM", route, "QDDM", "SJQD"},
                           {"QYMC", "QYDM", area, "QYDM", "QYMC"},
                           {"LBMC", "LBDM", storageClass, "LBDM", "LBMC"},
                           {"JXSMC", "JXSDM", customers, "CustomerID", "CustomerName"},
                           {"DefMC", "DefCK", storages, "StorageID", "StorageName"},
                           {"DefMMC", "DefMCK", storages, "StorageID", "StorageName"},
                           {"DefTMC", "DefTCK", storages, "StorageID", "StorageName"}});
    addLookups(*CDS_Delta, {{"MoveCKMC", "MoveCKDM", storages, "StorageID", "StorageName"}});
    addLookups(*CDS_TransferArea, {{"QYMC", "QYDM", area, "QYDM", "QYMC"}});

    const char* const columns[][2] = {{"storageID", "仓库代码"}, {"storageName", "仓库名称"}, {"QDMC", "渠道名称"},
                                      {"QYMC", "区域名称"},      {"LBMC", "类别名称"},        {"JXSMC", "经销商名称"}};
    // The field names are plain ASCII but the captions are not, hence the two different
    // conversions.
    for (const auto& c : columns)
        DBGridEh1->addColumn(QLatin1String(c[0]), QString::fromUtf8(c[1]), 100);

    QWidget* basic = addPage("TabSheet1", "基础信息");
    // Turns a member function into a callback bound to this form, so that a row below can name its
    // handler directly.
    auto chooser = [this](void (TStorageApp::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // A code and its name take separate rows: the code row shows the stored field, while the name
    // row shows the lookup field and carries the button that chooses the code.
    addEditorRows(basic, {{"storageID", "仓库代码", 'e'},
                          {"storageName", "仓库名称", 'e'},
                          {"XZDM", "仓库性质", 'l', natureList},
                          {"QDDM", "渠道代码", 'e'},
                          {"QDMC", "渠道名称", 'b', nullptr, chooser(&TStorageApp::QDMCButtonClick)},
                          {"QYDM", "区域代码", 'e'},
                          {"QYMC", "区域名称", 'b', nullptr, chooser(&TStorageApp::QYMCButtonClick)},
                          {"LBDM", "类别代码", 'e'},
                          {"LBMC", "类别名称", 'b', nullptr, chooser(&TStorageApp::LBMCButtonClick)},
                          {"JXSDM", "经销商代码", 'e'},
                          {"JXSMC", "经销商名称", 'b', nullptr, chooser(&TStorageApp::JXSMCButtonClick)},
                          {"DefCK", "默认发货仓库", 'e'},
                          {"DefMC", "仓库名称", 'b', nullptr, chooser(&TStorageApp::DefMCButtonClick)},
                          {"DefMCK", "中转仓代码", 'e'},
                          {"DefMMC", "中转仓名称", 'b', nullptr, chooser(&TStorageApp::DefMMCButtonClick)},
                          {"DefTCK", "默认调货仓", 'e'},
                          {"DefTMC", "调货仓名称", 'b', nullptr, chooser(&TStorageApp::DefTMCButtonClick)},
                          {"MoveRange", "调货范围", 'l', ranges}});
    auto* stop = new kv::DBCheckBox(QStringLiteral("EdStop"), QStringLiteral("停用"), basic);
    stop->bind(CDS_Main, QStringLiteral("Stop"));
    stop->setValues(QStringLiteral("0"), QStringLiteral("1"));
    qobject_cast<QFormLayout*>(basic->layout())->addRow(QString(), stop);
    // Both searches rely on editors being named Ed plus the field name, the rule checkRecord also
    // uses. findChild returns null when no such name exists, so a renamed field has to be changed
    // here too.
    m_codeEdit = basic->findChild<QWidget*>(QStringLiteral("EdstorageID"));
    m_nameEdit = basic->findChild<QWidget*>(QStringLiteral("EdstorageName"));
    QWidget* contact = addPage("TabSheet2", "联系方式");
    addEditorRows(contact, {{"LXDH", "联系电话", 'e'},
                            {"YB", "邮编", 'e'},
                            {"GDDH", "固定电话", 'e'},
                            {"CZHM", "传真号码", 'e'},
                            {"FZR", "负责人", 'e'},
                            {"LXDZ", "联系地址", 'e'}});
    QWidget* areaPage = addPage("TabSheet3", "调货区域");
    DBGridEh3 = new kv::DataGrid(QStringLiteral("DBGridEh3"), areaPage);
    DBGridEh3->setDataSet(CDS_TransferArea);
    DBGridEh3->addColumn(QStringLiteral("QYDM"), QStringLiteral("调货区域代码"));
    DBGridEh3->addColumn(QStringLiteral("QYMC"), QStringLiteral("调货区域名称"), 160);
    DBGridEh3->setReadOnly(true);
    (new QVBoxLayout(areaPage))->addWidget(DBGridEh3);
    QWidget* movePage = addPage("TabSheet4", "调货仓库");
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), movePage);
    DBGridEh2->setDataSet(CDS_Delta);
    DBGridEh2->addColumn(QStringLiteral("MoveCKDM"), QStringLiteral("调货仓代码"));
    DBGridEh2->addColumn(QStringLiteral("MoveCKMC"), QStringLiteral("调货仓名称"), 160);
    DBGridEh2->addColumn(QStringLiteral("Arrivaldays"), QStringLiteral("到货天数"));
    // Code and name are locked because the name follows from the code; Arrivaldays is the column
    // not locked here.
    DBGridEh2->setColumnReadOnly(0, true);
    DBGridEh2->setColumnReadOnly(1, true);
    (new QVBoxLayout(movePage))->addWidget(DBGridEh2);
    m_inspectors = {basic, contact};

    QComboBox* findRoute = codeBox("LookupRoute", route, "QDDM");
    QComboBox* findArea = codeBox("LookupArea", area, "QYDM");
    QComboBox* findClass = codeBox("LookupClass", storageClass, "LBDM");
    auto* findCode = new QLineEdit;
    findCode->setObjectName(QStringLiteral("Edit1"));
    auto* findName = new QLineEdit;
    findName->setObjectName(QStringLiteral("Edit2"));
    // The lambdas capture the control and read it when they are called, so a search gets the value
    // on screen at that moment, not the value from construction.
    addFindRow("CheckBox1", QStringLiteral("所属渠道"), QStringLiteral("QDDM"), findRoute,
               [findRoute] { return findRoute->currentText(); });
    addFindRow("CheckBox2", QStringLiteral("区域"), QStringLiteral("QYDM"), findArea,
               [findArea] { return findArea->currentText(); });
    addFindRow("CheckBox3", QStringLiteral("类别"), QStringLiteral("LBDM"), findClass,
               [findClass] { return findClass->currentText(); });
    addFindRow("CheckBox4", QStringLiteral("仓库代码"), QStringLiteral("storageID"), findCode,
               [findCode] { return findCode->text(); });
    addFindRow("CheckBox5", QStringLiteral("仓库名称"), QStringLiteral("storageName"), findName,
               [findName] { return findName->text(); });

    // Comes last, when the detail sets and lookups are in place. It belongs in this constructor
    // and not in the base one, because a virtual call made there would not reach the overrides of
    // this class.
    if (customersLoaded)
        openLists();
}

// Fills StorageArchive for the duplicate test in checkRecord. That test searches in memory, so it
// sees the warehouses as they were at this load.
void TStorageApp::loadLists()
{
    OpenServerQuery(QStringLiteral("Select * from StorageList order by storageID "), QString(), *StorageArchive);
}

// Fetches both detail sets for the code that listCode returns. Whichever of the two queries fails,
// the caller gets an EAbort.
void TStorageApp::loadDetails()
{
    const QString code = quotedSql(listCode());
    try {
        OpenServerQuery(QStringLiteral("Select StorageID,MoveCKDM,Arrivaldays from StorageListMX where StorageID=")
                            + code,
                        QString(), *CDS_Delta);
        OpenServerQuery(QStringLiteral("Select StorageID,QYDM from TransferArea where StorageID=") + code, QString(),
                        *CDS_TransferArea);
    } catch (const kv::EAbort&) {
        // An abort passes through unchanged, so that the error box below is not shown for it.
        throw;
    } catch (...) {
        // The wait message is taken down before the dialog opens, as the dialog stays until the
        // user answers it.
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程服务器连接错误！..."), kv::MessageKind::Error);
        throw kv::EAbort();
    }
}

// Describes to the base form the same two sets that loadDetails fills: server table, column with
// the warehouse code, and the code column of the row itself. A further detail set has to be added
// in both methods.
QList<ArchiveDetail> TStorageApp::details() const
{
    return {{CDS_Delta, QStringLiteral("StorageListMX"), QStringLiteral("storageID"), QStringLiteral("MoveCKDM")},
            {CDS_TransferArea, QStringLiteral("TransferArea"), QStringLiteral("storageID"), QStringLiteral("QYDM")}};
}

// Tests run from the key outwards: the code must be filled before it can be searched for, and the
// duplicate tests run only when codeChecked is set. The editor handed to refuse is the one of the
// field that failed.
void TStorageApp::checkRecord(bool codeChecked)
{
    auto editor = [this](const char* field) {
        return findChild<QWidget*>(QStringLiteral("Ed") + QLatin1String(field));
    };
    const QString code = text(QStringLiteral("storageID"));
    if (code.isEmpty())
        refuse(QStringLiteral("请输入仓库代码"), editor("storageID"));
    if (CDS_Main->fieldByName(u"storageName").asString().isEmpty())
        refuse(QStringLiteral("请输入仓库名称"), editor("storageName"));
    if (codeChecked) {
        // The code may clash with another application or with an existing warehouse, and each case
        // has its own message. The second search is skipped while StorageArchive is not open.
        if (CDS_Copy->locate(QStringLiteral("storageID"), code))
            refuse(QStringLiteral("在仓库申请单中,仓库代号重复！"), editor("storageID"));
        if (StorageArchive->isActive() && StorageArchive->locate(QStringLiteral("StorageID"), code))
            refuse(QStringLiteral("在仓库维护中,仓库代号重复！"), editor("storageID"));
    }
    const char* const required[][2] = {{"XZDM", "请输入性质代码"},
                                       {"QDDM", "请输入渠道代码"},
                                       {"QYDM", "请输入区域代码"},
                                       {"LBDM", "请输入类别代码"},
                                       {"JXSDM", "请输入经销商代码"}};
    // Looks at the codes, since the names are only looked up from them. The order of the array
    // decides which message comes first when several fields are empty.
    for (const auto& r : required) {
        if (CDS_Main->fieldByName(r[0]).asString().isEmpty())
            refuse(QString::fromUtf8(r[1]), editor(r[0]));
    }
}

void TStorageApp::QDMCButtonClick()
{
    chooseFromList(QStringLiteral("渠道选择"), QStringLiteral("Select QDDM,QDMC from Route  order by QDDM "),
                   QStringLiteral("QDDM"));
}

void TStorageApp::QYMCButtonClick()
{
    chooseFromList(QStringLiteral("区域选择"), QStringLiteral("Select QYDM,QYMC from Area  order by QYDM "),
                   QStringLiteral("QYDM"));
}

void TStorageApp::LBMCButtonClick()
{
    chooseFromList(QStringLiteral("类别选择"), QStringLiteral("Select LBDM,LBMC from StorageClass  order by LBDM "),
                   QStringLiteral("LBDM"));
}

// The dealers on offer are those of the chosen channel, so QDDM has to be filled first. editing()
// is tested before it, so that no warning about the channel appears while a record is only being
// viewed.
void TStorageApp::JXSMCButtonClick()
{
    if (!editing())
        return;
    if (text(QStringLiteral("QDDM")).isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入渠道代码！！！"), kv::MessageKind::Warning);
        return;
    }
    chooseFromList(QStringLiteral("经销商选择"),
                   QStringLiteral("Select CustomerID,CustomerName from CustomerList where QDDM=")
                       + quotedSql(text(QStringLiteral("QDDM"))) + QStringLiteral(" order by QDDM "),
                   QStringLiteral("JXSDM"));
}

bool TStorageApp::warehouseChooserMayOpen(bool ownDealer)
{
    const std::pair<const char*, const char*> required[] = {{"XZDM", "请选择仓库性质！！！"},
                                                            {"QDDM", "请选择渠道代码！！！"},
                                                            {"JXSDM", "请选择经销商代码！！！"}};
    for (const auto& [field, message] : required) {
        if (text(QLatin1String(field)).isEmpty()) {
            kv::messageDlg(QString::fromUtf8(message), kv::MessageKind::Warning);
            return false;
        }
        // Without ownDealer the loop ends after its first entry, so XZDM has to stay first in the
        // array. DefMCButtonClick passes false and needs the nature alone; the other two choosers
        // go through all three fields.
        if (!ownDealer)
            break;
    }
    return true;
}

// The text already contains "where", so callers append further tests with "and". With QDDM 02 and
// JXSDM D5 it gives where QDDM='02' and JXSDM='D5'.
QString TStorageApp::ownWarehouses() const
{
    return QStringLiteral(" where QDDM=") + quotedSql(text(QStringLiteral("QDDM"))) + QStringLiteral(" and JXSDM=")
           + quotedSql(text(QStringLiteral("JXSDM")));
}

// Natures 3 and 7 are 专卖店 and 代理店仓 in the constructor's list. The same pair is written into the
// SQL of DefMCButtonClick and DefTMCButtonClick, so a change here has to be made there as well.
bool TStorageApp::shopNature() const
{
    const QString nature = text(QStringLiteral("XZDM"));
    return nature == u"3" || nature == u"7";
}

// The nature decides the choice. Natures 3 and 7 get warehouses of the same channel and dealer
// that are not 3 or 7 themselves; nature 4 gets nature 1 warehouses of the channel in SJQD; nature
// 1 gets no chooser; the rest pass an empty condition. For nature 4 with SJQD 01 the condition is
// where QDDM='01' and XZDM in ('1').
void TStorageApp::DefMCButtonClick()
{
    if (!warehouseChooserMayOpen(false))
        return;
    const QString nature = text(QStringLiteral("XZDM"));
    if (nature == u"1")
        return;
    QString condition;
    if (shopNature())
        condition = ownWarehouses() + QStringLiteral(" and XZDM not in ('3','7') ");
    else if (nature == u"4")
        condition = QStringLiteral(" where QDDM=") + quotedSql(text(QStringLiteral("SJQD")))
                    + QStringLiteral(" and XZDM in ('1') ");
    chooseWarehouse(condition, QStringLiteral("DefCK"));
}

// Offers the nature 6 warehouses (中转仓) of the same channel and dealer. The record's own code is
// excluded, so a warehouse cannot be chosen as its own transit warehouse.
void TStorageApp::DefMMCButtonClick()
{
    if (!warehouseChooserMayOpen(true) || !shopNature())
        return;
    chooseWarehouse(ownWarehouses() + QStringLiteral(" and XZDM='6' and StorageID<>") + quotedSql(listCode()),
                    QStringLiteral("DefMCK"));
}

// Works like DefMMCButtonClick but offers natures 3 and 7, the same group the record itself must
// belong to. That makes the exclusion of its own code necessary, as it would otherwise match the
// filter.
void TStorageApp::DefTMCButtonClick()
{
    if (!warehouseChooserMayOpen(true) || !shopNature())
        return;
    chooseWarehouse(ownWarehouses() + QStringLiteral(" and XZDM in ('3','7') and StorageID<>") + quotedSql(listCode()),
                    QStringLiteral("DefTCK"));
}

KV_REGISTER_CLASS(TStorageApp)

/*
 * Builds the program's main window, fills its in-memory tables from the cache files and derives
 * the user's rights and storage conditions from them. The constructor creates the widgets,
 * registers the window with the application and lays out the columns before FormCreate loads the
 * rows; a load failure there ends in terminate. The first show fills the tree and menu from the
 * loaded sets and opens the local SQLite database. Closing takes two steps: closeQuery asks the
 * child windows and stops the idle probe, then doClose closes the children and frees the data
 * module. The accessors return the sets themselves, so callers share each set's current row.
 */
#include "kv/shell/kvMain.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/os/FileVersion.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiAreaHost.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"

QString GetFileVersionText(const QString& fileName) { return kv::fileVersionText(fileName); }

namespace {

// How a table comes from its cache file: the file's columns and rows, the rows copied into the
// table's own columns by name, or the file's record set opened as it is (the queries).
enum class LoadKind { AllColumns, OwnColumns, OpenOnFile };

void addTextFields(kv::DataSet& set, std::initializer_list<const char*> names, int size)
{
    for (const char* name : names)
        set.addDataField(QString::fromLatin1(name), kv::FieldType::String, size);
}

// Goes through a FieldDef because precision and scale must both be given. With 10 and 2, as for
// ZK, the largest value is 99999999.99.
void addDecimalField(kv::DataSet& set, const QString& name, int precision, int scale)
{
    kv::FieldDef def;
    def.name = name;
    def.type = kv::FieldType::Decimal;
    def.precision = precision;
    def.scale = scale;
    set.addField(def);
}

// The local table of the saved grid and cube layouts.
constexpr const char* ListViewTableSql = "create table if not exists List_view ("
                                         " cListName varchar(100), iNo integer, cFieldName varchar(100),"
                                         " cShowName varchar(100), iWidth float, bShow bit, cFieldType integer,"
                                         " cFieldFormula varchar(255), cFieldGroupPro varchar(50),"
                                         " cFieldFormat varchar(50), iDefWidth integer)";

// The local database, created with its folder and its table when missing; nullptr on any error.
sqlite3* openLocalDatabase()
{
    const QString path = kv::programFile(u"LocalBase\\LocalData.mdb");
    // SQLite creates a missing file but not a missing folder, so the folder has to exist before
    // the open.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            != SQLITE_OK
        || sqlite3_exec(db, ListViewTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 usually hands back a handle even when it fails, so the handle is closed
        // on both error paths; closing a null one does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

} // namespace

// Members are destroyed in reverse order, so BasisList, declared first, outlives ListLimit, whose
// lookup field points at it.
struct Tmain::Private {
    kv::DataSet BasisList{QStringLiteral("BasisList")};
    kv::DataSet UserList{QStringLiteral("UserList")};
    kv::DataSet LimitList{QStringLiteral("LimitList")};
    kv::DataSet Route{QStringLiteral("Route")};
    kv::DataSet ListLimit{QStringLiteral("ListLimit")};
    kv::DataSet Information{QStringLiteral("Information")};
    kv::DataSet StorageList{QStringLiteral("StorageList")};
    kv::DataSet SpList{QStringLiteral("SpList")};
    kv::DataSet VW_LimitList{QStringLiteral("VW_LimitList")};
    kv::DataSet VW_LimitListMX{QStringLiteral("VW_LimitListMX")};
    kv::DataSet ModuleGroup{QStringLiteral("ModuleGroup")};
    // Shared staging set: loadTable opens a cache file here before copying the rows into a table
    // with its own columns. Each such load replaces the previous content.
    kv::DataSet CDS{QStringLiteral("CDS")};
    // Owned by this window; nullptr until the first show and after a failed open.
    sqlite3* ADOCon = nullptr;

    QMdiArea* MdiArea = nullptr;
    // Owned here, while the application holds only a plain pointer that the destructor has to take
    // back.
    std::unique_ptr<kv::MdiAreaHost> mdiHost;
    QStatusBar* StatusBar1 = nullptr;
    bool shownOnce = false;

    void defineOwnColumns();
    // Loads one table from CacheData; false (and its line in error.log) when it failed.
    bool loadTable(kv::DataSet& table, const QString& file, LoadKind kind, const QString& logText,
                   const QString& indexFields);
    void closeLocalDatabase();
};

// Has to run before the first OwnColumns load, because createDataSet builds the table from the
// fields defined here and only columns that exist here can receive values.
void Tmain::Private::defineOwnColumns()
{
    addTextFields(ListLimit, {"GroupID", "ModelID"}, 6);
    ListLimit.addDataField(QStringLiteral("CDID"), kv::FieldType::String, 10);
    // CDMC is not stored: it is looked up in BasisList through the row's CDID, so BasisList must
    // be loaded for it to show a value.
    ListLimit.addLookupField(QStringLiteral("CDMC"), kv::FieldType::String, 30, &BasisList, QStringLiteral("CDID"),
                             QStringLiteral("CDID"), QStringLiteral("CDMC"));
    addTextFields(ListLimit,
                  {"Saved",    "New",      "Edit",    "Cancel",  "Deleted",   "Checked",  "Executed", "Stop",
                   "Selected", "Printion", "Refresh", "Closed",  "Acception", "Send",     "Show",     "EXCEL",
                   "PD",       "YK",       "JIESUAN", "Payment", "rechecked", "NoticeEnd"},
                  20);
    addTextFields(ListLimit, {"JE", "DJ", "BZJ", "BZJE", "DFJ", "DFJE"}, 1);
    addTextFields(ListLimit, {"DFBZJE", "DFZK"}, 20);
    addTextFields(ListLimit, {"ZK", "DFBZJ"}, 1);

    addTextFields(Information, {"GSDM", "GSMC", "GSDZ", "GSDH", "GSCZ", "GSYB", "GSWZ", "QY"}, 50);
    Information.addDataField(QStringLiteral("QYRQ"), kv::FieldType::DateTime);
    // Gives SpProperty1 to SpProperty9. ApplyPropertyCaptions reads these names to caption menu
    // items and tree nodes, so the numbering must stay in step with its list of nine captions.
    for (int i = 1; i <= 9; ++i)
        Information.addDataField(QStringLiteral("SpProperty%1").arg(i), kv::FieldType::String, 50);
    for (int i = 1; i <= 4; ++i)
        Information.addDataField(QStringLiteral("InPrice%1").arg(i), kv::FieldType::String, 50);
    for (int i = 1; i <= 4; ++i)
        Information.addDataField(QStringLiteral("OutPrice%1").arg(i), kv::FieldType::String, 50);
    addTextFields(Information, {"GG1MC", "GG2MC"}, 50);
    Information.addDataField(QStringLiteral("BillCount"), kv::FieldType::Int32);
    addTextFields(Information, {"GGSel"}, 1);
    addTextFields(Information, {"PC1"}, 20);

    addTextFields(StorageList, {"storageID"}, 6);
    addTextFields(StorageList, {"storageName"}, 30);
    addTextFields(StorageList, {"JGXZ", "QDDM", "QYDM", "LBDM", "XZDM"}, 20);
    addDecimalField(StorageList, QStringLiteral("ZK"), 10, 2);
    addTextFields(StorageList, {"Stop", "Spare1", "Spare2", "Spare3"}, 30);
    addTextFields(StorageList, {"DefCK"}, 6);
    addTextFields(StorageList, {"MoveRange"}, 20);
    addTextFields(StorageList, {"DefMCK"}, 6);
    addTextFields(StorageList, {"DefTCK", "DefTQY"}, 20);
}

// AllColumns and OpenOnFile take the same path here; only OwnColumns goes through CDS. indexFields
// is used on the direct path alone. Exceptions do not leave this method: they become a line in
// error.log and a false result.
bool Tmain::Private::loadTable(kv::DataSet& table, const QString& file, LoadKind kind, const QString& logText,
                               const QString& indexFields)
{
    try {
        const QString path = kv::programFile(QStringLiteral("CacheData\\") + file);
        // Closed before the file is read, so a failed reload does not leave the old rows looking
        // like fresh ones.
        table.close();
        if (kind != LoadKind::OwnColumns) {
            // The file's rows become the table's own: no copy through CDS.
            table.open(kv::loadRecordSet(path));
            if (!indexFields.isEmpty())
                table.setIndexFieldNames(indexFields);
            return true;
        }
        CDS.close();
        CDS.open(kv::loadRecordSet(path));
        table.createDataSet();
        // The copied rows are marked Unchanged, so data that merely came from the cache does not
        // count as newly inserted.
        table.appendRows(CDS, kv::RowStatus::Unchanged);
        table.first();
        return true;
    } catch (...) {
        // A log that cannot be written shows its own error; the table's failure still counts.
        kv::guard([&] { WriteErrorLog(kv::programFile(u"error.log"), logText); });
        return false;
    }
}

// Can be called repeatedly, since the pointer is reset after the close. FormShow calls it before
// opening and the destructor calls it at the end.
void Tmain::Private::closeLocalDatabase()
{
    if (ADOCon)
        sqlite3_close(ADOCon);
    ADOCon = nullptr;
}

Tmain::Tmain() : d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("main"));
    d->MdiArea = new QMdiArea(this);
    d->MdiArea->setObjectName(QStringLiteral("MdiArea"));
    d->StatusBar1 = new QStatusBar(this);
    d->StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    d->StatusBar1->setSizeGripEnabled(false);
    const int panelWidths[] = {300, 150, 400, 200};
    // The panel names matter: FormCreate finds Panel2 by name for the user's details, and the idle
    // tick finds Panel3 for its seconds.
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(d->StatusBar1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setFixedWidth(panelWidths[i]);
        d->StatusBar1->addWidget(panel);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    layout->addLayout(body, 1);
    // Takes both layouts: the menu bar belongs to the outer one, the dock panel to the inner row.
    // It is called before the MDI area is added, which puts the panel on the area's left.
    CreateFunctionTreeAndMenu(layout, body);
    body->addWidget(d->MdiArea, 1);
    layout->addWidget(d->StatusBar1);

    d->mdiHost = std::make_unique<kv::MdiAreaHost>(d->MdiArea);
    kv::application().setMdiHost(d->mdiHost.get());
    kv::application().setMainWindow(this);

    // The filters are attached before any rows are loaded; they read CustomerCode and
    // ProductFilterKey each time they run, not now.
    d->SpList.setOnFilterRecord([this](kv::DataSet& set) { return SpListFilterRecord(set); });
    d->StorageList.setOnFilterRecord([this](kv::DataSet& set) { return StorageListFilterRecord(set); });
    d->defineOwnColumns();
    createIdleParts();

    // An exception from FormCreate is dealt with here and does not leave the constructor. The
    // timer starts either way, and only after loading, so no tick falls into the load.
    kv::guard([this] { FormCreate(); });
    Timer1->start();
}

Tmain::~Tmain()
{
    d->closeLocalDatabase();
    // The application may already be gone at this point, hence instance() and its null check. The
    // pointers are cleared only if they are still this window's own, and while mdiHost still
    // exists, because d is destroyed after this body.
    if (kv::Application* app = kv::Application::instance()) {
        if (app->mainWindow() == this)
            app->setMainWindow(nullptr);
        if (app->mdiHost() == d->mdiHost.get())
            app->setMdiHost(nullptr);
    }
}

// Reads the tables in a fixed order, then the user's rights, codes and SQL conditions. Any failure
// that counts is collected in failed and reported once at the end.
void Tmain::FormCreate()
{
    StorageScopeAnd.clear();
    StorageScopeWhere.clear();
    Nature2StorageScopeAnd.clear();
    Nature2StorageScopeWhere.clear();
    StorageScopeAnd2.clear();
    StorageScopeWhere2.clear();
    NotNature3And.clear();
    NotNature3Where.clear();

    setCaption(QStringLiteral("BRISVEL DRP品牌分销管理系统") + QStringLiteral("：")
               + GetFileVersionText(QCoreApplication::applicationFilePath()));

    // One row per load. A required table that fails ends the loading and the program; an optional
    // one is only logged and stays closed, which the tree and menu builders check with isActive.
    struct Table {
        kv::DataSet& set;
        const char* file;
        LoadKind kind;
        bool required;
        const char* logText;
        const char* indexFields = "";
    };
    // The order counts: BasisList comes before ListLimit, whose lookup field reads it.
    // LimitList.dat is read twice, once with the file's columns for LimitList and once with the
    // defined columns for ListLimit.
    const Table tables[] = {
        {d->BasisList, "BasisList.dat", LoadKind::AllColumns, true, "BasisList内存表加载"},
        {d->UserList, "UserList.dat", LoadKind::AllColumns, true, "UserList内存表加载"},
        {d->LimitList, "LimitList.dat", LoadKind::AllColumns, true, "LimitList内存表加载"},
        {d->Route, "Route.dat", LoadKind::AllColumns, true, "Route内存表加载"},
        {d->ListLimit, "LimitList.dat", LoadKind::OwnColumns, true, "主窗口ListLimit内存表加载"},
        {d->Information, "Information.dat", LoadKind::OwnColumns, true, "主窗口Information内存表加载"},
        {d->StorageList, "StorageList.dat", LoadKind::OwnColumns, true, "主窗口StorageList内存表加载"},
        {d->SpList, "SpList.dat", LoadKind::AllColumns, false, "主窗口SpList内存表加载", "ProductID"},
        {d->VW_LimitList, "VW_LimitList.dat", LoadKind::OpenOnFile, false, "主窗口VW_LimitList内存表加载"},
        {d->VW_LimitListMX, "VW_LimitListMX.dat", LoadKind::OpenOnFile, false, "主窗口VW_LimitListMX内存表加载"},
        {d->ModuleGroup, "ModuleGroup.dat", LoadKind::OpenOnFile, false, "主窗口ModuleGroup内存表加载"},
    };
    bool failed = false;
    for (const Table& t : tables) {
        const bool loaded = d->loadTable(t.set, QString::fromLatin1(t.file), t.kind, QString::fromUtf8(t.logText),
                                         QString::fromLatin1(t.indexFields));
        if (!loaded && t.required) {
            failed = true;
            break;
        }
    }

    if (!failed) {
        IsAdministrator = false;
        try {
            // GroupID holds quoted codes in a list: "'000','012'" splits into '000' and '012', and
            // the first makes the user an administrator. The quotes are part of the comparison, so
            // a bare 000 does not match.
            const QStringList items = d->UserList.fieldByName(u"GroupID")
                                          .asString()
                                          .split(QRegularExpression(QStringLiteral("[, ]")), Qt::SkipEmptyParts);
            for (const QString& item : items) {
                if (item.trimmed() == QLatin1String("'000'"))
                    IsAdministrator = true;
            }
        } catch (...) {
            // A list that cannot be read leaves the user without administrator rights and shows a
            // warning, but does not end the program.
            IsAdministrator = false;
            kv::messageDlg(QStringLiteral("分割权限失败！"), kv::MessageKind::Warning);
        }
    }

    try {
        kv::DataSet& user = d->UserList;
        ChannelCode = user.fieldByName(u"QDDM").asString();
        UserName = user.fieldByName(u"ULMC").asString();
        UserCode = user.fieldByName(u"ULDM").asString();
        CustomerCode = user.fieldByName(u"CustomerID").asString();
        DealerCode = user.fieldByName(u"jxsdm").asString();

        d->StorageList.setFiltered(false);
        // Switched on only after CustomerCode is set, because StorageListFilterRecord compares
        // with it. The off and on makes the filter apply afresh.
        d->StorageList.setFiltered(true);
        // Taken from the first storage row that passes the filter. With no such row the three
        // values keep what they had.
        if (!d->StorageList.isEmpty()) {
            DefaultReturnRegion = d->StorageList.fieldByName(u"DefTQY").asString();
            DefaultReturnStorage = d->StorageList.fieldByName(u"DefTCK").asString();
            RegionCode = d->StorageList.fieldByName(u"QYDM").asString();
        }

        NotNature3And = QStringLiteral(" and xzdm<>3  ");
        NotNature3Where = QStringLiteral(" Where  xzdm<>3 ");

        // A and W hold the same condition, one to follow an existing where clause and one to start
        // it. For user 001, A grows to " and Stop<>0 and storageID in (Select CKDM From UserListMX
        // Where ULDM='001')".
        const QString A = QStringLiteral(" and Stop<>0 and storageID in (Select CKDM From UserListMX Where ULDM='");
        const QString W = QStringLiteral(" Where  Stop<>0 and storageID in (Select CKDM From UserListMX Where ULDM='");
        QString c = UserCode;
        // A quote inside an SQL text literal is written twice, so a code such as O'K goes in as
        // O''K and does not end the literal early.
        ReplaceSubstring(c, QStringLiteral("'"), QStringLiteral("''"));
        const QString scope = user.fieldByName(u"scope").asString();
        const QString urlb = user.fieldByName(u"URLB").asString();
        // scope is tested before URLB, so scope 0 gives the user's own storages whatever URLB
        // says. When scope is not 0 and URLB is not 1, 2 or 3, the six strings stay empty as
        // cleared above.
        if (scope == QLatin1String("0")) {
            StorageScopeAnd = A + c + QStringLiteral("')  ");
            StorageScopeWhere = W + c + QStringLiteral("')  ");
            Nature2StorageScopeAnd = A + c + QStringLiteral("') and xzdm=2 ");
            Nature2StorageScopeWhere = W + c + QStringLiteral("') and xzdm=2 ");
            StorageScopeAnd2 = A + c + QStringLiteral("') ");
            StorageScopeWhere2 = W + c + QStringLiteral("')  ");
        } else if (urlb == QLatin1String("2") || urlb == QLatin1String("3")) {
            StorageScopeAnd = A + c + QStringLiteral("')    ");
            StorageScopeWhere = W + c + QStringLiteral("')  ");
            Nature2StorageScopeAnd = A + c + QStringLiteral("') and xzdm=2 ");
            Nature2StorageScopeWhere = W + c + QStringLiteral("') and xzdm=2 ");
            StorageScopeAnd2 = A + c + QStringLiteral("')  ");
            StorageScopeWhere2 = W + c + QStringLiteral("'  ) ");
        } else if (urlb == QLatin1String("1")) {
            StorageScopeAnd = QStringLiteral(" and Stop<>0  ");
            StorageScopeWhere = QStringLiteral(" Where  Stop<>0   ");
            Nature2StorageScopeAnd = QStringLiteral(" and Stop<>0  ");
            Nature2StorageScopeWhere = QStringLiteral(" Where  Stop<>0   ");
            StorageScopeAnd2 = QStringLiteral(" and Stop<>0   ");
            StorageScopeWhere2 = QStringLiteral(" Where  Stop<>0  ");
        }

        d->StatusBar1->findChild<QLabel*>(QStringLiteral("Panel2"))
            ->setText(QStringLiteral("当前操作：渠道代码:") + ChannelCode + QStringLiteral("   用户：") + UserName
                      + QStringLiteral("   所在用户组:") + user.fieldByName(u"Dept").asString());
    } catch (...) {
        failed = true;
    }

    if (failed) {
        kv::showError(QStringLiteral("加载基础信息错误！"));
        // Reached for a missing required table as well as for an unreadable user row. The method
        // then returns normally, so the constructor still runs to its end.
        kv::application().terminate(LoadFailureExitCode);
    }
}

void Tmain::doShow()
{
    if (d->shownOnce)
        return;
    // Set before FormShow runs, so a second show arriving meanwhile, or one after an exception,
    // does not build everything again.
    d->shownOnce = true;
    FormShow();
}

// Needs the tables that FormCreate loaded. A failed open of the local database is not reported
// here: localConnection() then returns nullptr.
void Tmain::FormShow()
{
    BuildFunctionTreeAndMenu();
    ShowWaitMessage(QStringLiteral("xdd"));
    d->closeLocalDatabase();
    d->ADOCon = openLocalDatabase();
    DefaultStorageCode = kv::IniFile(kv::programFile(u"Config.ini"))
                             .readString(QStringLiteral("DefaultStorage"), QStringLiteral("StorageCode"));
    ShowWaitMessage(QString());
}

// The captions come last, because ApplyPropertyCaptions renames items and nodes that the two
// builders have just made.
void Tmain::BuildFunctionTreeAndMenu()
{
    BuildFunctionTree(RzTreeView1, d->ModuleGroup, d->VW_LimitList);
    BuildMainMenu(MainMenu1, d->ModuleGroup, d->VW_LimitList);
    ApplyPropertyCaptions();
}

// The children are asked first, because FormCloseQuery stops the timer and waits for the probe
// thread; a refusal after that would leave the window open without its idle tick.
bool Tmain::closeQuery()
{
    // A document that keeps its typed data keeps the program open.
    if (!d->mdiHost->childrenMayClose())
        return false;
    FormCloseQuery();
    return true;
}

void Tmain::doClose(kv::CloseAction& action)
{
    kv::Form::doClose(action);
    FormClose();
}

// The data module is freed only after the child windows have been told to close.
void Tmain::FormClose()
{
    const QList<kv::Form*> children = d->mdiHost->mdiChildren();
    for (const QPointer<kv::Form> child : children) {
        if (child)
            child->close();
    }
    FreeDMServer();
}

bool Tmain::StorageListFilterRecord(kv::DataSet& dataSet)
{
    return dataSet.fieldByName(u"StorageID").asString() == CustomerCode;
}

// Compares with the ProductFilterKey of the moment, so the key has to be set before the filter is
// applied.
bool Tmain::SpListFilterRecord(kv::DataSet& dataSet)
{
    return dataSet.fieldByName(u"ProductID").asString() == ProductFilterKey;
}

// These references stay valid as long as the window does. Moving the cursor or filtering through
// one of them is seen by everyone else who uses the same set.
kv::DataSet& Tmain::userList() { return d->UserList; }
kv::DataSet& Tmain::listLimit() { return d->ListLimit; }
kv::DataSet& Tmain::information() { return d->Information; }
kv::DataSet& Tmain::spList() { return d->SpList; }
kv::DataSet& Tmain::vwLimitListMX() { return d->VW_LimitListMX; }
kv::DataSet& Tmain::storageList() { return d->StorageList; }
// The handle remains the window's: callers must not close it and must expect nullptr before the
// first show or after a failed open.
sqlite3* Tmain::localConnection() const { return d->ADOCon; }
kv::DataSet& Tmain::basisList() { return d->BasisList; }
kv::DataSet& Tmain::limitList() { return d->LimitList; }
kv::DataSet& Tmain::route() { return d->Route; }
kv::DataSet& Tmain::vwLimitList() { return d->VW_LimitList; }
kv::DataSet& Tmain::moduleGroup() { return d->ModuleGroup; }

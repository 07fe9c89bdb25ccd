/*
 * Lets the user pick warehouses from storageList and turns the choice into an SQL condition.
 * baseQuery() sets the SELECT and the user's scope, the tree, search and property queries append
 * their conditions and keep them in FilterText, and the result methods wrap FilterText or the
 * scope in an IN subquery. Fragments are joined as plain text behind listFilter(), so each must
 * bring its own leading "and". beforeConfirm() has to run before a result is built from
 * FilterText, because those queries leave the scope out of it.
 */
#include "kv/framework/StorageSelUnit.h"

#include <QLineEdit>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/CheckTree.h"

#include "NavigationGroup_p.h"

namespace {

TPickerForm::PickerLayout storageLayout()
{
    TPickerForm::PickerLayout layout;
    layout.className = QStringLiteral("TStorageSel");
    layout.caption = QStringLiteral("仓库选择");
    layout.treeTitle = QStringLiteral("过滤条件");
    layout.listModeCaption = QStringLiteral("仓库");
    layout.countCaption = QStringLiteral("记录数：");
    layout.tickPanelName = QStringLiteral("Panel3");
    layout.buttonPanelName = QStringLiteral("Panel3");
    return layout;
}

} // namespace

TStorageSel::TStorageSel() : TPickerForm(storageLayout())
{
    StorageKind = new kv::DataSet(QStringLiteral("StorageKind"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageClass = new kv::DataSet(QStringLiteral("StorageClass"), this);
    ADO_Navigation = new kv::DataSet(QStringLiteral("ADO_Navigation"), this);
    addGroup(QStringLiteral("QDDM"), QStringLiteral("渠道"));
    addGroup(QStringLiteral("QYDM"), QStringLiteral("区域"));
    addGroup(QStringLiteral("LBDM"), QStringLiteral("类别"));
    addGroup(QStringLiteral("XZDM"), QStringLiteral("性质"));

    addListField(QStringLiteral("storageID"), QStringLiteral("仓库代码"), 6);
    addListField(QStringLiteral("storageName"), QStringLiteral("仓库名称"), 30);
    addListField(QStringLiteral("QDDM"), QStringLiteral("渠道代码"), 6);
    // The base query returns only codes; QDMC and the other name fields are looked up in the code
    // tables by those codes.
    addLookupField(QStringLiteral("QDMC"), QStringLiteral("渠道名称"), 30, Route, QStringLiteral("QDDM"),
                   QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    addListField(QStringLiteral("QYDM"), QStringLiteral("区域代码"), 6);
    addLookupField(QStringLiteral("QYMC"), QStringLiteral("区域名称"), 30, Area, QStringLiteral("QYDM"),
                   QStringLiteral("QYDM"), QStringLiteral("QYMC"));
    addListField(QStringLiteral("LBDM"), QStringLiteral("类别代码"), 6);
    addLookupField(QStringLiteral("LBMC"), QStringLiteral("类别名称"), 30, StorageClass, QStringLiteral("LBDM"),
                   QStringLiteral("LBDM"), QStringLiteral("LBMC"));
    addListField(QStringLiteral("XZDM"), QStringLiteral("性质代码"), 6);
    addLookupField(QStringLiteral("XZMC"), QStringLiteral("性质名称"), 30, StorageKind, QStringLiteral("XZDM"),
                   QStringLiteral("XZDM"), QStringLiteral("XZMC"));
    createTemp();
    kv::guard([this] { FormCreate(); });
}

TStorageSel::~TStorageSel() = default;

void TStorageSel::FormCreate()
{
    const struct {
        kv::DataSet* table;
        const char16_t* file;
        const char* failure;
    } tables[] = {
        {StorageKind, u"CacheData\\StorageKind.dat", "StorageKind内存表"},
        {Area, u"CacheData\\Area.dat", "Area内存表"},
        {Route, u"CacheData\\Route.dat", "Route内存表"},
        {StorageClass, u"CacheData\\StorageClass.dat", "StorageClass内存表"},
    };
    // The tables load in this order, and the first failure is logged and ends the method. Later
    // tables then stay closed, the navigation query is not sent, and AllowMulti is not set here.
    for (const auto& t : tables) {
        try {
            t.table->open(kv::loadRecordSet(kv::programFile(t.file)));
        } catch (...) {
            WriteErrorLog(QString::fromUtf8(t.failure));
            return;
        }
    }
    try {
        // FillTree() builds the tree from these rows; those of CustomerClass are left out.
        OpenServerQuery(QStringLiteral("select * from CustomerNavigation WHERE TableName<>'CustomerClass'"), QString(),
                        *ADO_Navigation);
    } catch (...) {
        // the tree stays empty
    }
    tv1->collapseAll();
    AllowMulti = true;
    ChosenCount = 0;
}

void TStorageSel::FillTree() { fillNavigationTree(*ADO_Navigation, navigation::groupOfCode); }

QString TStorageSel::baseQuery()
{
    // Stays empty when there is no main window, so only ExtraCondition narrows the list then.
    QString scope;
    if (kv::MainWindow* main = kv::mainWindow()) {
        kv::DataSet& user = main->userList();
        // Both fields must be 1 to lift the restriction: scope 1 with URLB 0 still gets the
        // subquery below. So does a user list that is not active, with an empty ULDM.
        const bool all = user.isActive() && user.fieldByName(u"scope").asString().trimmed() == u"1"
                         && user.fieldByName(u"URLB").asString().trimmed() == u"1";
        if (!all)
            scope = QStringLiteral(" and storageID in (Select CKDM From UserListMX Where ULDM=")
                    + quotedSql(user.isActive() ? user.fieldByName(u"ULDM").asString() : QString())
                    + QStringLiteral(")  ");
    }
    // Kept in a member because scopeResult() and beforeConfirm() reuse it; both depend on
    // baseQuery() having run.
    ScopeCondition = scope + ExtraCondition;
    return QStringLiteral("select storageID,storageName,QDDM,QYDM,LBDM,XZDM,zk FROM  storageList where ") + listFilter()
           + ScopeCondition;
}

// A null Stop is read as '1' and passes, so only an explicit 0 shuts a row out, and xz must be 1.
// The text has no leading connective because it directly follows WHERE.
QString TStorageSel::listFilter() { return QStringLiteral("IsNull(Stop,'1')<>'0' and xz='1' "); }

// Starts with IN, so whoever uses the result puts a column name in front of it.
QString TStorageSel::filterResult() const
{
    return QStringLiteral("IN (SELECT storageID FROM StorageList WHERE ") + listFilter() + FilterText
           + QLatin1Char(')');
}

TPickerForm::ListQuery TStorageSel::showQuery() { return {BaseQuery, true}; }

TPickerForm::ListQuery TStorageSel::treeQuery()
{
    // FilterText is replaced even when no query is returned, so a later result reflects the
    // current ticks and not the previous ones.
    FilterText = groupConditions() + TextCondition;
    // Fewer than 8 characters count as no condition and give an empty ListQuery. A real fragment
    // is longer: "  and  StorageID  like '" alone has 24.
    if (FilterText.size() >= 8)
        return {BaseQuery + FilterText, false};
    return {};
}

TPickerForm::ListQuery TStorageSel::searchQuery()
{
    // Without the length test of treeQuery(), a search with no conditions queries the whole base
    // list.
    FilterText = groupConditions() + TextCondition;
    return {BaseQuery + FilterText, true};
}

TPickerForm::ListQuery TStorageSel::propertyQuery()
{
    // Only the groups count here; a text condition is not carried into FilterText.
    FilterText = groupConditions();
    if (FilterText.trimmed().isEmpty())
        return {};
    return {BaseQuery + FilterText, false};
}

QString TStorageSel::searchCondition(bool byName) const
{
    // Ends inside an open quote: the caller has to append the pattern and the closing quote.
    return byName ? QStringLiteral("  and  StorageName like '") : QStringLiteral("  and  StorageID  like '");
}

QString TStorageSel::sortField() const { return QStringLiteral("storageID"); }

QString TStorageSel::multiSelectMode() const { return QStringLiteral("仓库多选"); }

QString TStorageSel::resultCodeField() const { return QStringLiteral("storageID"); }

QString TStorageSel::resultNameField() const { return QStringLiteral("storageName"); }

// Leaves FilterText out, so the result covers the whole scope whatever is ticked or searched.
QString TStorageSel::scopeResult() const
{
    return QStringLiteral("IN (SELECT storageID FROM StorageList where ") + listFilter() + ScopeCondition
           + QLatin1Char(')');
}

// The query methods rebuild FilterText without the scope, so it is put back here. Without this
// step filterResult() could take in warehouses outside the user's scope.
void TStorageSel::beforeConfirm()
{
    // The scope joins the filter once, however often OK is pressed.
    if (!ScopeCondition.isEmpty() && !FilterText.endsWith(ScopeCondition))
        FilterText += ScopeCondition;
}

void TStorageSel::allRowsResult(const QString& caption)
{
    if (caption == u"全部") {
        // Nothing narrows the list: every warehouse of the scope, never an empty condition.
        ResultCaption = caption;
        ResultCondition = scopeResult();
    } else {
        // Only the warehouses the list can show: its own filter joins the search.
        ResultCaption = caption;
        ResultCondition = filterResult();
    }
}

void TStorageSel::propertyResult(const QString& caption)
{
    ResultCaption = caption;
    // A trimmed filter of 8 characters or fewer counts as none, and the result falls back to the
    // whole scope. A scope subquery joined by beforeConfirm() is longer than that and counts as a
    // filter.
    if (FilterText.trimmed().size() > 8) {
        ResultCondition = filterResult();
    } else {
        ResultCaption = QStringLiteral("全部");
        ResultCondition = scopeResult();
    }
}

QString TStorageSel::noTickMessage() const { return QStringLiteral("请选择仓库!!!"); }

QString TStorageSel::noRowMessage() const { return QStringLiteral("请选择仓库！"); }

// ExtraCondition serves one opening of the picker and must be set again for the next.
// ScopeCondition keeps its text until baseQuery() runs again.
void TStorageSel::pickerClosed() { ExtraCondition.clear(); }

/*
 * Sets up a TPickerForm for choosing rows of the ROUTE table. The constructor declares the tree
 * groups, list fields and grid columns, then loads cached tables from disk; three of them fill the
 * tree and supply the names shown beside the codes. The query methods turn the tree choices and
 * the search text into one condition, keep it in FilterText and append it to BaseQuery.
 */
#include "kv/framework/RouteSelUnit.h"

#include <algorithm>

#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"

namespace {

TPickerForm::PickerLayout routeLayout()
{
    TPickerForm::PickerLayout layout;
    layout.className = QStringLiteral("TRouteSel");
    layout.caption = QStringLiteral("渠道选择");
    layout.treeTitle = QStringLiteral("过滤条件");
    layout.countCaption = QStringLiteral("记录数：");
    layout.buttonPanelName = QStringLiteral("Panel3");
    return layout;
}

} // namespace

TRouteSel::TRouteSel() : TPickerForm(routeLayout())
{
    // The datasets are created first because the lookup fields below take their pointers; they are
    // still closed here and get their rows in FormCreate.
    RouteClass = new kv::DataSet(QStringLiteral("RouteClass"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageKind = new kv::DataSet(QStringLiteral("StorageKind"), this);
    addGroup(QStringLiteral("LBDM"), QStringLiteral("类别"));
    addGroup(QStringLiteral("QYDM"), QStringLiteral("区域"));
    addGroup(QStringLiteral("SJQD"), QStringLiteral("上级渠道"));

    addListField(QStringLiteral("QDDM"), QStringLiteral("渠道代码"), 6);
    addListField(QStringLiteral("QDMC"), QStringLiteral("渠道名称"), 30);
    addListField(QStringLiteral("LBDM"), QStringLiteral("类别代码"), 6);
    addLookupField(QStringLiteral("LBMC"), QStringLiteral("类别名称"), 30, RouteClass, QStringLiteral("LBDM"),
                   QStringLiteral("LBDM"), QStringLiteral("LBMC"));
    addListField(QStringLiteral("QYDM"), QStringLiteral("区域代码"), 6);
    addLookupField(QStringLiteral("QYMC"), QStringLiteral("区域名称"), 30, Area, QStringLiteral("QYDM"),
                   QStringLiteral("QYDM"), QStringLiteral("QYMC"));
    addListField(QStringLiteral("SJQD"), QStringLiteral("上级渠道"), 30);
    // A route's parent is itself a route, so this lookup goes back to the Route table: SJQD is
    // matched with QDDM there and QDMC is the name shown.
    addLookupField(QStringLiteral("SJMC"), QStringLiteral("上级名称"), 30, Route, QStringLiteral("SJQD"),
                   QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    addGridColumn(QStringLiteral("QDDM"), QStringLiteral("渠道代码"));
    addGridColumn(QStringLiteral("QDMC"), QStringLiteral("渠道名称"), 140);
    addGridColumn(QStringLiteral("QYDM"), QStringLiteral("区域代码"));
    addGridColumn(QStringLiteral("QYMC"), QStringLiteral("区域名称"));
    addGridColumn(QStringLiteral("LBDM"), QStringLiteral("类别代码"));
    addGridColumn(QStringLiteral("LBMC"), QStringLiteral("类别名称"));
    createTemp();
    kv::guard([this] { FormCreate(); });
}

TRouteSel::~TRouteSel() = default;

void TRouteSel::FormCreate()
{
    const struct {
        kv::DataSet* table;
        const char16_t* file;
        const char* failure;
    } tables[] = {
        {RouteClass, u"CacheData\\RouteClass.dat", "渠道类别内存表"},
        {Area, u"CacheData\\Area.dat", "区域内存表"},
        {Route, u"CacheData\\Route.dat", "渠道内存表"},
        {StorageKind, u"CacheData\\StorageKind.dat", "仓库性质内存表"},
    };
    // The tables load in the order listed. The first failure is logged under that table's own text
    // and ends the method, so the later tables stay closed and the two settings at the end are not
    // made.
    for (const auto& t : tables) {
        try {
            t.table->open(kv::loadRecordSet(kv::programFile(t.file)));
        } catch (...) {
            WriteErrorLog(QString::fromUtf8(t.failure));
            return;
        }
    }
    ChosenCount = 0;
    AllowMulti = false;
}

void TRouteSel::FillTree()
{
    // One entry for each group, in the order of the addGroup calls, since the index also picks
    // Groups[group]. The third group filters on SJQD but lists QDDM values, because the possible
    // parents are the routes themselves.
    const struct {
        kv::DataSet* table;
        const char16_t* code;
        const char16_t* name;
    } roots[] = {{RouteClass, u"LBDM", u"LBMC"}, {Area, u"QYDM", u"QYMC"}, {Route, u"QDDM", u"QDMC"}};
    for (int group = 0; group < 3; ++group) {
        QTreeWidgetItem* root = addGroupRoot(Groups[group].title, group);
        addTableValues(root, group, roots[group].table, roots[group].code, roots[group].name);
    }
}

QString TRouteSel::baseQuery() { return QStringLiteral("select QDDM,QDMC,LBDM,QYDM,SJQD FROM ROUTE   "); }

TPickerForm::ListQuery TRouteSel::showQuery() { return {BaseQuery, true}; }

// Each condition has to start with five characters such as "  and", because mid(5) cuts off the
// first one: "  and QDDM like '1%'" becomes " where  QDDM like '1%'". Changing the spacing in
// searchCondition would break this cut.
QString TRouteSel::whereText() const { return QStringLiteral(" where ") + (groupConditions() + TextCondition).mid(5); }

TPickerForm::ListQuery TRouteSel::treeQuery()
{
    // With no condition at all the filter must be empty, not a bare " where ", so that clearing
    // the tree lists the whole table.
    const QString rest = (groupConditions() + TextCondition).mid(5);
    FilterText = rest.trimmed().isEmpty() ? QString() : whereText();
    return {BaseQuery + FilterText, false};
}

TPickerForm::ListQuery TRouteSel::searchQuery()
{
    FilterText = whereText();
    // " where " alone is 7 characters, so a longer text means that there is a condition. Without
    // one an empty query is returned, unlike treeQuery, which then asks for every row.
    if (FilterText.size() > 7)
        return {BaseQuery + FilterText, false};
    return {};
}

QString TRouteSel::searchCondition(bool byName) const
{
    // The text stops inside an open quote; the pattern and the closing quote have to be added to
    // it.
    return byName ? QStringLiteral("  and QDMC like '") : QStringLiteral("  and QDDM like '");
}

QString TRouteSel::sortField() const { return QStringLiteral("QDDM"); }

QString TRouteSel::noRowMessage() const { return QStringLiteral("请选择渠道！"); }

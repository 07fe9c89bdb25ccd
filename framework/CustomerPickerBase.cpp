/*
 * Common part of the customer pickers: it sets up the lookup tables, filter groups, list fields
 * and grid columns. A derived constructor calls addCustomerFields, adds fields of its own and ends
 * with finishCustomerList, which creates the temporary table and fills the lookup tables.
 */
#include "kv/framework/CustomerPickerBase.h"

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"

TCustomerPickerBase::TCustomerPickerBase(const PickerLayout& layout) : TPickerForm(layout)
{
    // The object names matter: finishCustomerList uses them as the names of the cached tables to
    // load.
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    CustomerClass = new kv::DataSet(QStringLiteral("CustomerClass"), this);

    addGroup(QStringLiteral("QDDM"), QStringLiteral("渠道"));
    addGroup(QStringLiteral("QYDM"), QStringLiteral("区域"));
    addGroup(QStringLiteral("LBDM"), QStringLiteral("类别"));
    addGroup(QStringLiteral("SXDM"), QStringLiteral("性质"));
}

TCustomerPickerBase::~TCustomerPickerBase() = default;

// The code fields come before the lookups that use them: QDMC, for example, is found in Route
// through QDDM. classSize is the size of LBDM, which differs between pickers.
void TCustomerPickerBase::addCustomerFields(int classSize)
{
    addListField(QStringLiteral("CustomerID"), QStringLiteral("经销商代码"), 6);
    addListField(QStringLiteral("CustomerName"), QStringLiteral("经销商名称"), 30);
    addListField(QStringLiteral("QDDM"), QStringLiteral("渠道代码"), 6);
    addLookupField(QStringLiteral("QDMC"), QStringLiteral("渠道名称"), 30, Route, QStringLiteral("QDDM"),
                   QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    addListField(QStringLiteral("QYDM"), QStringLiteral("区域代码"), 6);
    addLookupField(QStringLiteral("QYMC"), QStringLiteral("区域名称"), 30, Area, QStringLiteral("QYDM"),
                   QStringLiteral("QYDM"), QStringLiteral("QYMC"));
    addListField(QStringLiteral("LBDM"), QStringLiteral("类别代码"), classSize);
    addLookupField(QStringLiteral("LBMC"), QStringLiteral("类别名称"), 50, CustomerClass, QStringLiteral("LBDM"),
                   QStringLiteral("LBDM"), QStringLiteral("LBMC"));
    addListField(QStringLiteral("SXDM"), QString(), 6);
    addListField(QStringLiteral("DefCK"), QString(), 6);
    addListField(QStringLiteral("DefStock"), QString(), 20);
}

void TCustomerPickerBase::finishCustomerList()
{
    // SXDM, DefCK and DefStock get no column; they are in the list without being shown.
    for (const char* field : {"CustomerID", "CustomerName", "QDDM", "QDMC", "QYDM", "QYMC", "LBDM", "LBMC"})
        addGridColumn(QString::fromLatin1(field));
    createTemp();
    for (kv::DataSet* table : {Area, Route, CustomerClass})
        LoadCacheTable(*table, table->objectName(), table->objectName() + QStringLiteral("内存表加载"));
}

QString TCustomerPickerBase::searchCondition(bool byName) const
{
    // The text ends inside an open quote, so the caller must add the pattern and the closing
    // quote.
    return byName ? QStringLiteral("  and  CustomerName like '") : QStringLiteral("  and  CustomerID like '");
}

QString TCustomerPickerBase::searchField(bool byName) const
{
    return byName ? QStringLiteral("CustomerName") : QStringLiteral("CustomerID");
}

/*
 * Builds a form that owns one empty data set per cache table and hands out a single shared
 * instance on demand. TDataPersistent::LoadBaseData fills the sets and uses each set's object name
 * as the table name in its query.
 */
#include "BaseDataUnit.h"

#include <QPointer>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"

namespace {

// Each name ends up in SQL text, such as "select * from SpList ". LoadBaseData takes the first 23
// entries, so a further one would not be loaded.
const char* const kTables[] = {"SpList",      "SpProperty1",   "SpProperty2",  "SpProperty3",   "SpProperty4",
                               "SpProperty5", "SpProperty6",   "SpProperty7",  "SpProperty8",   "Guige1",
                               "Guige2",      "Group1",        "Group2",       "Area",          "RouteClass",
                               "Route",       "SupplierClass", "SupplierList", "CustomerClass", "CustomerList",
                               "Location",    "OrderClass",    "AdjustClass"};

QPointer<TBaseData> g_baseData;
int g_baseDataUnitCount = 0;

} // namespace

TBaseData::TBaseData(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("BaseData"));
    setCaption(QStringLiteral("BaseData"));
    for (const char* name : kTables)
        m_tables << new kv::DataSet(QString::fromLatin1(name), this);
}

TBaseData* BaseData()
{
    if (!g_baseData) {
        // Owned by the application object: freed with it.
        auto* baseData = new TBaseData;
        // With the form as context, Qt drops this connection if the form dies first, so it is not
        // deleted twice.
        QObject::connect(kv::Application::instance(), &QObject::destroyed, baseData, [baseData] { delete baseData; });
        g_baseData = baseData;
    }
    return g_baseData;
}

void BaseDataUnitInitialize() { ++g_baseDataUnitCount; }

void BaseDataUnitFinalize()
{
    if (g_baseDataUnitCount > 0)
        --g_baseDataUnitCount;
}

#pragma once

#include <QString>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"

// The defaults of a dealer's automatic warehouse, so the warehouse pickers offer it: property "1",
// price column "OutPrice1", discount 1. The set is in insert or edit state.
inline void SetWarehouseDefaults(kv::DataSet& warehouse)
{
    warehouse.fieldByName(u"Xz").setString(QStringLiteral("1"));
    warehouse.fieldByName(u"JGXZ").setString(QStringLiteral("OutPrice1"));
    warehouse.fieldByName(u"ZK").setFloat(1);
}

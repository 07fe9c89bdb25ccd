/*
 * Builds a warehouse row out of a customer row: the customer's codes are copied as text, the fixed
 * defaults are added and the row is posted. The customer set is only read, and must already stand
 * on the wanted row.
 */
#include "kv/data/DataSet.h"
#include "kv/data/Field.h"

#include "ReceivingWarehouse_p.h"

namespace receivingwarehouse {

void SetWarehouseDefaults(kv::DataSet& warehouse)
{
    warehouse.fieldByName(u"Xz").setString(Property);
    warehouse.fieldByName(u"JGXZ").setString(PriceColumn);
    warehouse.fieldByName(u"ZK").setFloat(Discount);
}

void appendReceivingWarehouse(kv::DataSet& storages, kv::DataSet& customer)
{
    const auto value = [&customer](const char* field) { return customer.fieldByName(field).asString(); };
    storages.append();
    storages.fieldByName(u"StorageID").setString(value("CustomerID"));
    storages.fieldByName(u"StorageName").setString(value("CustomerName"));
    storages.fieldByName(u"QDDM").setString(value("QDDM"));
    storages.fieldByName(u"QYDM").setString(value("QYDM"));
    storages.fieldByName(u"LBDM").setString(value("LBDM"));
    storages.fieldByName(u"XZDM").setString(value("SXDM"));
    storages.fieldByName(u"JXSDM").setString(value("CustomerID"));
    // Has to come between append and post, so that the row is written once with its defaults in
    // place.
    SetWarehouseDefaults(storages);
    storages.post();
}

} // namespace receivingwarehouse

#pragma once

#include <QString>

namespace kv {
class DataSet;
} // namespace kv

// The receiving warehouse a customer gets when it has none: the customer's own code and name, in
// the customer's channel, area and class, with the defaults below, so the warehouse pickers offer it.
namespace receivingwarehouse {

inline const QString Property = QStringLiteral("1");            // Xz: a goods warehouse
inline const QString PriceColumn = QStringLiteral("OutPrice1"); // JGXZ
inline constexpr double Discount = 1;                           // ZK

// Sets those defaults on the warehouse row being inserted or edited.
void SetWarehouseDefaults(kv::DataSet& warehouse);

// Appends and posts to storages (a StorageList set) the receiving warehouse of the customer's
// current row (a CustomerList set): StorageID and JXSDM the CustomerID, StorageName the
// CustomerName, QDDM, QYDM and LBDM copied, XZDM the customer's SXDM.
void appendReceivingWarehouse(kv::DataSet& storages, kv::DataSet& customer);

} // namespace receivingwarehouse

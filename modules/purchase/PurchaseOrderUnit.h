#pragma once

#include "PurchaseBillBaseUnit.h"

// The purchase receipt (CS): a supplier's goods into a warehouse, accepted with a date.
class TPurchaseOrder : public TPurchaseBillBase {
    Q_OBJECT
public:
    TPurchaseOrder();
    ~TPurchaseOrder() override;

    void CDS_deltaCalcFields(kv::DataSet& lines);
};

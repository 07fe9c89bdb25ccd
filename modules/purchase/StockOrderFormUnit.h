#pragma once

#include "PurchaseRetBaseUnit.h"

// The purchase order (CD) to a supplier for one warehouse: the period's list, check, stop and the
// execution into receipt notices through the order execution dialog. The server sets Executed and
// the lines' SL1 from the notices; the form never writes them.
class TStockOrderForm : public TPurchaseRetBase {
    Q_OBJECT
public:
    TStockOrderForm();
    ~TStockOrderForm() override;

    void ExecuteClick();
};

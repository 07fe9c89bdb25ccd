#pragma once

#include "BalanceBaseUnit.h"

// The purchase settlement bill "进货结算单": a supplier's booked receipts and returns settled in part
// or in full, with the amounts payable, paid in advance and paid.
class TStockBalance : public TBalanceBase {
    Q_OBJECT
public:
    TStockBalance();

protected:
    QString sourceView() const override;
    void partyButtonClick() override;
    QString findBill() override;
};

#pragma once

#include "BalanceBaseUnit.h"

// The sales settlement bill "销售结算单": an agent's, a shop's or a wholesaler's booked documents
// settled in part or in full, with the amounts receivable, received in advance and received.
class TOperationBalance : public TBalanceBase {
    Q_OBJECT
public:
    TOperationBalance();

protected:
    QString sourceView() const override;
    void partyButtonClick() override;
    void newBill() override;
    QString findBill() override;
};

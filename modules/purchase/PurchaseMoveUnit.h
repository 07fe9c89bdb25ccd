#pragma once

#include "PurchaseBillBaseUnit.h"

// The purchase return (CR): goods of a warehouse back to the supplier, sent with a date.
class TPurchaseMove : public TPurchaseBillBase {
    Q_OBJECT
public:
    TPurchaseMove();
    ~TPurchaseMove() override;
};

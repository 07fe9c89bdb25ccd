#pragma once

#include "PurchaseNoticeBaseUnit.h"

// The purchase receipt notice (CT): from a checked purchase order, executed into receipts.
class TPurchaseStoNotList : public TPurchaseNoticeBase {
    Q_OBJECT
public:
    TPurchaseStoNotList();
    ~TPurchaseStoNotList() override;
};

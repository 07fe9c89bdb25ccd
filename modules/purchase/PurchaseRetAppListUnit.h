#pragma once

#include "PurchaseRetBaseUnit.h"

// The purchase return application (CA): the list of the period, the search panel's query, stop and
// execution into return notices.
class TPurchaseRetAppList : public TPurchaseRetBase {
    Q_OBJECT
public:
    TPurchaseRetAppList();
    ~TPurchaseRetAppList() override;

    void ExecuteClick();
};

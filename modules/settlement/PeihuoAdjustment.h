#pragma once

#include "DiffSettleBillUnit.h"

// "商店配货红冲单": the shop red-offset adjustment bills of the supply differences.
class TPeihuoadjustmentFrm : public TDiffSettleBill {
    Q_OBJECT
public:
    TPeihuoadjustmentFrm();
};

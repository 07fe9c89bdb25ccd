#pragma once

#include "DiffSettleBillUnit.h"

// "渠道报废单": the channel scrap bills of the supply differences.
class TRoutescrapFrm : public TDiffSettleBill {
    Q_OBJECT
public:
    TRoutescrapFrm();
};

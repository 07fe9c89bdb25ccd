#pragma once

#include "DiffSettleBillUnit.h"

// "渠道配货红冲单": the channel red-offset adjustment bills of the supply differences.
class TRoutepeihuoAdjustmentFrm : public TDiffSettleBill {
    Q_OBJECT
public:
    TRoutepeihuoAdjustmentFrm();
};

#pragma once

#include "DiffSettleBillUnit.h"

// "商店报废单": the shop scrap bills of the supply differences.
class TPerhuoScrapFrm : public TDiffSettleBill {
    Q_OBJECT
public:
    TPerhuoScrapFrm();
};

#pragma once

#include "kv/framework/DocumentStatUnit.h"

// The purchase order statistics: the orders and return applications summed in nine levels.
class TStockOrderStat : public TDocumentStatWindow {
    Q_OBJECT
public:
    TStockOrderStat();
};

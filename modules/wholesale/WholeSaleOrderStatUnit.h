#pragma once

#include "kv/framework/DocumentStatUnit.h"

// The wholesale order statistics: the orders and return applications summed in nine levels.
class TWholeSaleOrderStat : public TDocumentStatWindow {
    Q_OBJECT
public:
    TWholeSaleOrderStat();
};

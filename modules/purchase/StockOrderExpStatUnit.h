#pragma once

#include "kv/framework/DocumentStatExpUnit.h"

// The purchase orders and return applications with a quantity column per size position.
class TStockOrderExpStat : public TDocumentStatExpWindow {
    Q_OBJECT
public:
    TStockOrderExpStat();
};

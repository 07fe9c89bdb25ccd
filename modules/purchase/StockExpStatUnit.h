#pragma once

#include "kv/framework/DocumentStatExpUnit.h"

// The purchase receipts and returns with a quantity column per size position.
class TStockExpStat : public TDocumentStatExpWindow {
    Q_OBJECT
public:
    TStockExpStat();
};

#pragma once

#include "kv/framework/DocumentStatUnit.h"

// The purchase notice statistics: the receipt and return notices summed in nine levels.
class TStockNoticeStat : public TDocumentStatWindow {
    Q_OBJECT
public:
    TStockNoticeStat();
};

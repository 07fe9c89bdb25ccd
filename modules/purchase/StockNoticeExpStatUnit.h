#pragma once

#include "kv/framework/DocumentStatExpUnit.h"

// The purchase receipt and return notices with a quantity column per size position.
class TStockNoticeExpStat : public TDocumentStatExpWindow {
    Q_OBJECT
public:
    TStockNoticeExpStat();
};

#pragma once

#include "kv/framework/DocumentStatUnit.h"

// The wholesale notice statistics: the notices and return notices summed in nine levels.
class TWholeSaleNoticeStat : public TDocumentStatWindow {
    Q_OBJECT
public:
    TWholeSaleNoticeStat();
};

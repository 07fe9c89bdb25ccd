#pragma once

#include "kv/framework/DocumentStatUnit.h"

// The wholesale statistics: the sales bills and return bills summed in nine levels.
class TWholeSaleStat : public TDocumentStatWindow {
    Q_OBJECT
public:
    TWholeSaleStat();
};

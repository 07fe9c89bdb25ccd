#pragma once

#include "kv/framework/DocumentStatUnit.h"

// The shop delivery statistics: the shop deliveries and returns summed in nine levels.
class TPeiHuoStat : public TDocumentStatWindow {
    Q_OBJECT
public:
    TPeiHuoStat();
};

#pragma once

#include "kv/framework/DocumentStatUnit.h"

// The shop supply request statistics: the requests and return applications summed in nine levels.
class TPeiHuoOrderStat : public TDocumentStatWindow {
    Q_OBJECT
public:
    TPeiHuoOrderStat();
};

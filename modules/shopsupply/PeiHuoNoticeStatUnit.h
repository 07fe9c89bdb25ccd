#pragma once

#include "kv/framework/DocumentStatUnit.h"

// The shop supply notice statistics: the notices and return notices summed in nine levels.
class TPeiHuoNoticeStat : public TDocumentStatWindow {
    Q_OBJECT
public:
    TPeiHuoNoticeStat();
};

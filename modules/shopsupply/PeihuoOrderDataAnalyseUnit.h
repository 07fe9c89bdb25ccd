#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

// The shop supply order analysis: the supply orders and return orders pivoted.
class TPeihuoOrderDataAnalyse : public TDocumentAnalyseWindow {
    Q_OBJECT
public:
    TPeihuoOrderDataAnalyse();
};

#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

// The analysis of the purchase orders and return orders pivoted.
class TPurchaseOrderDataAnalyse : public TDocumentAnalyseWindow {
    Q_OBJECT
public:
    TPurchaseOrderDataAnalyse();
};

#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

// The analysis of the purchase receipts and returns to suppliers pivoted, priced by a purchase price.
class TPurchaseDataAnalyse : public TDocumentAnalyseWindow {
    Q_OBJECT
public:
    TPurchaseDataAnalyse();
};

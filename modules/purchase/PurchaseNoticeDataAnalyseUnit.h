#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

// The analysis of the purchase receipt notices and return notices pivoted.
class TPurchaseNoticeDataAnalyse : public TDocumentAnalyseWindow {
    Q_OBJECT
public:
    TPurchaseNoticeDataAnalyse();
};

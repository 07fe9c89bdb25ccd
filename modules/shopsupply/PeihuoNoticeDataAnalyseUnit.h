#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

// The shop supply notice analysis: the supply and return notices pivoted.
class TPeihuoNoticeDataAnalyse : public TDocumentAnalyseWindow {
    Q_OBJECT
public:
    TPeihuoNoticeDataAnalyse();
};

#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

// The shop delivery analysis: the deliveries to shops and the shop returns pivoted, priced by rights.
class TPeihuoDataAnalyse : public TDocumentAnalyseWindow {
    Q_OBJECT
public:
    TPeihuoDataAnalyse();
};

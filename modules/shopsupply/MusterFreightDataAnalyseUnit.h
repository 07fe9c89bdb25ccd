#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

// The shop transfer analysis: the lines of the transfers between shop warehouses pivoted.
class TMusterFreightDataAnalyse : public TDocumentAnalyseWindow {
    Q_OBJECT
public:
    TMusterFreightDataAnalyse();
};

#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

// What the three purchase analyses share: the supplier, warehouse and product pickers, the state
// lists of the order and notice analyses, the statement, the rights read at creation, the menu and
// the columns they are picked from.
DocumentAnalyseValues PurchaseAnalyseValues();
QString PurchaseAnalyseCatalogue();

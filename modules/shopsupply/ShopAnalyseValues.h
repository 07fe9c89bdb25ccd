#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

// What the three shop supply analyses share: the shop and product pickers, the state lists and the
// pieces of an order or notice analysis, the columns they are picked from, the shop's title line and
// the run's reconnection.
DocumentAnalyseValues ShopAnalyseValues();
// The shop supply analyses' columns, "NAME label" with "/width" or "#" (see DeclareCubeFields).
QString ShopAnalyseCatalogue();

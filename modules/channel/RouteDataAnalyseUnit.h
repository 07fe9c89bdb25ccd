#pragma once

#include "RoutAnalyseBaseUnit.h"

// The channel deliveries and returns in the pivot, priced by a chosen price.
class TRouteDataAnalyse : public TRouteAnalyseBaseFrm {
    Q_OBJECT
public:
    TRouteDataAnalyse();
};

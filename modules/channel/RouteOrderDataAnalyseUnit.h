#pragma once

#include "RoutAnalyseBaseUnit.h"

// The channel orders and return orders in the pivot.
class TRouteOrderDataAnalyse : public TRouteAnalyseBaseFrm {
    Q_OBJECT
public:
    TRouteOrderDataAnalyse();
};

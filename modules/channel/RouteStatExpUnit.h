#pragma once

#include "RouteStatExpBase.h"

// The channel deliveries and returns with a quantity column per size position.
class TRouteStatExp : public TRouteStatExpWindow {
    Q_OBJECT
public:
    TRouteStatExp();
};

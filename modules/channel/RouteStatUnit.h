#pragma once

#include "RouteStatBase.h"

// The channel delivery statistics: the channel deliveries and returns summed in nine levels.
class TRouteStat : public TRouteStatWindow {
    Q_OBJECT
public:
    TRouteStat();
};

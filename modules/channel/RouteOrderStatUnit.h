#pragma once

#include "RouteStatBase.h"

// The channel request statistics: the channel requests and return requests summed in nine levels.
class TRouteOrderStat : public TRouteStatWindow {
    Q_OBJECT
public:
    TRouteOrderStat();
};

#pragma once

#include "RouteStatBase.h"

// The channel notice statistics: the channel notices and return notices summed in nine levels.
class TRouteNoticeStat : public TRouteStatWindow {
    Q_OBJECT
public:
    TRouteNoticeStat();
};

#pragma once

#include "RouteStatExpBase.h"

// The channel requests and return requests with a quantity column per size position.
class TRouteOrderStatExp : public TRouteStatExpWindow {
    Q_OBJECT
public:
    TRouteOrderStatExp();
};

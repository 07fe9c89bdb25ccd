#pragma once

#include "RouteStatExpBase.h"

// The channel notices and return notices with a quantity column per size position.
class TRouteNoticeStatExp : public TRouteStatExpWindow {
    Q_OBJECT
public:
    TRouteNoticeStatExp();
};

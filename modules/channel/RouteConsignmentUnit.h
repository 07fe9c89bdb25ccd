#pragma once

#include "RouteBaseUnit.h"

// The channel delivery (QS).
class TRouteConsignment : public TRouteBase {
    Q_OBJECT
public:
    TRouteConsignment();
};

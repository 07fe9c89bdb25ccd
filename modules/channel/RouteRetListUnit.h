#pragma once

#include "RouteBaseUnit.h"

// The channel return (QR).
class TRouteRetList : public TRouteBase {
    Q_OBJECT
public:
    TRouteRetList();
};

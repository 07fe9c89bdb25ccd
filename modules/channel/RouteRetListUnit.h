#pragma once

#include "RouteConsignmentUnit.h"

// The channel return (QR): the delivery's steps on the return road.
class TRouteRetList : public TRouteConsignment {
    Q_OBJECT
public:
    TRouteRetList();
};

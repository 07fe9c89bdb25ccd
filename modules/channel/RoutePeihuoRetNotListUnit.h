#pragma once

#include "RouteBaseUnit.h"

// The channel return notice (QN).
class TRoutePeihuoRetNotList : public TRouteBase {
    Q_OBJECT
public:
    TRoutePeihuoRetNotList();

    void ToolButton3Click(); // execute
};

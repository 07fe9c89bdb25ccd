#pragma once

#include "RouteBaseUnit.h"

// The channel supply request (QD).
class TRoutePeihuoAppList : public TRouteBase {
    Q_OBJECT
public:
    TRoutePeihuoAppList();

    void ToolButton3Click(); // execute
};

#pragma once

#include "RouteFamilyUnit.h"

// The channel supply request (QD).
class TRoutePeihuoAppList : public TRouteFamily {
    Q_OBJECT
public:
    TRoutePeihuoAppList();

    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the toolbar handlers are named by their buttons
    void ToolButton3Click(); // execute
};

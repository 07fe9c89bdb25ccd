#pragma once

#include "RouteFamilyUnit.h"

// The channel supply request (QD).
class TRoutePeihuoAppList : public TRouteFamily {
    Q_OBJECT
public:
    TRoutePeihuoAppList();

    void ToolButton3Click() override; // execute
};

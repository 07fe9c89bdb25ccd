#pragma once

#include "RouteBaseUnit.h"

// The channel return application (QA).
class TRoutePeihuoRetAppList : public TRouteBase {
    Q_OBJECT
public:
    TRoutePeihuoRetAppList();
};

#pragma once

#include "RouteBaseUnit.h"

// The channel supply notice (QT).
class TRoutePeihuoNotList : public TRouteBase {
    Q_OBJECT
public:
    TRoutePeihuoNotList();
};

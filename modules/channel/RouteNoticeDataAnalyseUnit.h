#pragma once

#include "RoutAnalyseBaseUnit.h"

// The channel notices and return notices in the pivot.
class TRouteNoticeDataAnalyse : public TRouteAnalyseBaseFrm {
    Q_OBJECT
public:
    TRouteNoticeDataAnalyse();
};

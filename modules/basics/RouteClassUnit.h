#pragma once

#include "CodeListUnit.h"

// The channel classes.
class TRouteClass : public TCodeListForm {
    Q_OBJECT
public:
    TRouteClass();
};

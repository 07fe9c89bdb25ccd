#pragma once

#include "kv/codelist/CodeListUnit.h"

// The channel classes.
class TRouteClass : public TCodeListForm {
    Q_OBJECT
public:
    TRouteClass();
};

#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of product property seven.
class TPropertySeven : public TCodeListForm {
    Q_OBJECT
public:
    TPropertySeven();
};

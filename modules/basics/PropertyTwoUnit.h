#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of product property two.
class TPropertyTwo : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyTwo();
};

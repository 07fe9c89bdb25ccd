#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of product property three.
class TPropertyThree : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyThree();
};

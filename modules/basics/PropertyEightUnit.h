#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of product property eight.
class TPropertyEight : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyEight();
};

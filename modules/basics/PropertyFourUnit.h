#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of product property four.
class TPropertyFour : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyFour();
};

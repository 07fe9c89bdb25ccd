#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of product property five.
class TPropertyFive : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyFive();
};

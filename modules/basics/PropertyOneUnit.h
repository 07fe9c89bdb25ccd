#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of product property one.
class TPropertyOne : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyOne();
};

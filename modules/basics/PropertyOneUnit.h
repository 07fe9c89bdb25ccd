#pragma once

#include "CodeListUnit.h"

// The values of product property one.
class TPropertyOne : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyOne();
};

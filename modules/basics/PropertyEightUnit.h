#pragma once

#include "CodeListUnit.h"

// The values of product property eight.
class TPropertyEight : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyEight();
};

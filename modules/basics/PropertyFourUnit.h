#pragma once

#include "CodeListUnit.h"

// The values of product property four.
class TPropertyFour : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyFour();
};

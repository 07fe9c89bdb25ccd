#pragma once

#include "CodeListUnit.h"

// The values of product property five.
class TPropertyFive : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyFive();
};

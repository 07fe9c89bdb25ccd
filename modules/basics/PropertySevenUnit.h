#pragma once

#include "CodeListUnit.h"

// The values of product property seven.
class TPropertySeven : public TCodeListForm {
    Q_OBJECT
public:
    TPropertySeven();
};

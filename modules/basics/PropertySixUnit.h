#pragma once

#include "CodeListUnit.h"

// The values of product property six.
class TPropertySix : public TCodeListForm {
    Q_OBJECT
public:
    TPropertySix();
};

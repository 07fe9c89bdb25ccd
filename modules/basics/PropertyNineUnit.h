#pragma once

#include "CodeListUnit.h"

// The values of product property nine.
class TPropertyNine : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyNine();
};

#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of product property nine.
class TPropertyNine : public TCodeListForm {
    Q_OBJECT
public:
    TPropertyNine();
};

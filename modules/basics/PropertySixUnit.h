#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of product property six.
class TPropertySix : public TCodeListForm {
    Q_OBJECT
public:
    TPropertySix();
};

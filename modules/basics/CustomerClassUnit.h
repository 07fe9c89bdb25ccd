#pragma once

#include "kv/codelist/CodeListUnit.h"

// The customer classes.
class TCustomerClass : public TCodeListForm {
    Q_OBJECT
public:
    TCustomerClass();
};

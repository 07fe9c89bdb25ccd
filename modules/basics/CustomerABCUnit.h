#pragma once

#include "kv/codelist/CodeListUnit.h"

namespace kv {
class DBCheckBox;
}

// The customer ABC grades with their order-share flag.
class TCustomerABC : public TCodeListForm {
    Q_OBJECT
public:
    TCustomerABC();

    kv::DBCheckBox* cbOrderShare;
};

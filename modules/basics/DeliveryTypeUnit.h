#pragma once

#include "kv/codelist/CodeListUnit.h"

// The delivery types.
class TDeliveryType : public TCodeListForm {
    Q_OBJECT
public:
    TDeliveryType();
};

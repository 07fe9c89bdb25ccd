#pragma once

#include "kv/codelist/CodeListUnit.h"

namespace kv {
class DBLookupCombo;
}

// The carriers with their delivery type (from the cache table DeliveryType).
class TDelivery : public TCodeListForm {
    Q_OBJECT
public:
    TDelivery();

    kv::DataSet* DeliveryType;
    kv::DBLookupCombo* cbDeliveryType;
};

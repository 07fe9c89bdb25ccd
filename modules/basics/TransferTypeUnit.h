#pragma once

#include "kv/codelist/CodeListUnit.h"

// The transfer types.
class TTransferType : public TCodeListForm {
    Q_OBJECT
public:
    TTransferType();
};

#pragma once

#include "CodeListUnit.h"

// The transfer types.
class TTransferType : public TCodeListForm {
    Q_OBJECT
public:
    TTransferType();
};

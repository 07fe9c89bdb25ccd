#pragma once

#include "CodeListUnit.h"

// The supplier classes.
class TDealerClass : public TCodeListForm {
    Q_OBJECT
public:
    TDealerClass();
};

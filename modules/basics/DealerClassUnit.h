#pragma once

#include "kv/codelist/CodeListUnit.h"

// The supplier classes.
class TDealerClass : public TCodeListForm {
    Q_OBJECT
public:
    TDealerClass();
};

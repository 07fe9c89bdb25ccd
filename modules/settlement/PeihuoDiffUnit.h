#pragma once

#include "SupplyDiffUnit.h"

// "商店配/退货差异单": the supply difference bills of its acceptances.
class TPeihuoDiffFrm : public TSupplyDiffFrm {
    Q_OBJECT
public:
    TPeihuoDiffFrm();
};

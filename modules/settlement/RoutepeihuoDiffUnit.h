#pragma once

#include "SupplyDiffUnit.h"

// "渠道配/退货差异单": the supply difference bills of its acceptances.
class TRoutePeihuoDiffFrm : public TSupplyDiffFrm {
    Q_OBJECT
public:
    TRoutePeihuoDiffFrm();
};

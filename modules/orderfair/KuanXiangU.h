#pragma once

#include "FairCodeListBase.h"

// "款向基础数据": the style directions of the fairs' products.
class TKuanXiang : public TFairCodeList {
    Q_OBJECT
public:
    TKuanXiang();
    ~TKuanXiang() override;
};

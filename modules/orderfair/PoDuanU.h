#pragma once

#include "FairCodeListBase.h"

// "波段基础数据": the waves of the fairs' products. The search starts with no item chosen.
class TPoDuan : public TFairCodeList {
    Q_OBJECT
public:
    TPoDuan();
    ~TPoDuan() override;
};

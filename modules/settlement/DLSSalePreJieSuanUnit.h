#pragma once

#include "PreJieSuanBaseUnit.h"

// "代理商预结算单": the pre-settlement of an agent's amounts by settlement way.
class TfrmDLSSalePreJieSuan : public TPreJieSuanBase {
    Q_OBJECT
public:
    TfrmDLSSalePreJieSuan();
};

#pragma once

#include "PreJieSuanBaseUnit.h"

// "POS销售预结算单": the pre-settlement of an own shop's amounts by settlement way.
class TfrmPosSalePreJieSuan : public TPreJieSuanBase {
    Q_OBJECT
public:
    TfrmPosSalePreJieSuan();
};

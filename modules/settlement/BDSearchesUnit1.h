#pragma once

#include "BalanceSearchUnit.h"

// "销售结算单据检索": the sales settlement bills found by number, customer, dates and states.
class TBDSearches1 : public TBalanceSearch {
    Q_OBJECT
public:
    explicit TBDSearches1(QWidget* parent = nullptr);
};

#pragma once

#include "BalanceSearchUnit.h"

// "采购结算单据检索": the purchase settlement bills found by number, supplier, dates and states.
class TBDSearches : public TBalanceSearch {
    Q_OBJECT
public:
    explicit TBDSearches(QWidget* parent = nullptr);
};

#pragma once

#include "WholeSaleAnalyseBaseUnit.h"

// The analysis of the wholesale orders and return orders pivoted.
class TWholeSaleOrderDataAnalyse : public TWholeSaleAnalyseBaseFrm {
    Q_OBJECT
public:
    TWholeSaleOrderDataAnalyse();
};

#pragma once

#include "WholeSaleAnalyseBaseUnit.h"

// The analysis of the wholesale sales bills and returns pivoted.
class TWholeSaleDataAnalyse : public TWholeSaleAnalyseBaseFrm {
    Q_OBJECT
public:
    TWholeSaleDataAnalyse();
};

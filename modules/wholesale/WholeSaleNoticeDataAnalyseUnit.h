#pragma once

#include "WholeSaleAnalyseBaseUnit.h"

// The analysis of the wholesale notices and return notices pivoted.
class TWholeSaleNoticeDataAnalyse : public TWholeSaleAnalyseBaseFrm {
    Q_OBJECT
public:
    TWholeSaleNoticeDataAnalyse();
};

#pragma once

#include "ProduceStatU.h"

// "生产入库数据分析": the production statistics over receipts and returns.
class TProduceInStorDataAnalyse : public TProduceAnalyse {
    Q_OBJECT
public:
    TProduceInStorDataAnalyse();
};

#pragma once

#include "ProduceStatU.h"

// "生产入库扩展统计": the production statistics over receipts and returns.
class TProduceStorExpStat : public TProduceSizeStat {
    Q_OBJECT
public:
    TProduceStorExpStat();
};

#pragma once

#include "ProduceStatU.h"

// "生产入库统计": the production statistics over receipts and returns.
class TProduceInStorageSta : public TProduceLevelStat {
    Q_OBJECT
public:
    TProduceInStorageSta();
};

#pragma once

#include "ProduceStatU.h"

// "生产入库通知统计": the production statistics over receipt notices and return notices.
class TProduceInStorageNoticeSta : public TProduceLevelStat {
    Q_OBJECT
public:
    TProduceInStorageNoticeSta();
};

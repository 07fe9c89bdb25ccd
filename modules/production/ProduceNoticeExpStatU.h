#pragma once

#include "ProduceStatU.h"

// "生产入库通知扩展统计": the production statistics over receipt notices and return notices.
class TProduceNoticeExpStat : public TProduceSizeStat {
    Q_OBJECT
public:
    TProduceNoticeExpStat();
};

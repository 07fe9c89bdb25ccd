#pragma once

#include "ProduceStatU.h"

// "生产入库通知数据分析": the production statistics over receipt notices and return notices.
class TProduceNoticeDataAnalyse : public TProduceAnalyse {
    Q_OBJECT
public:
    TProduceNoticeDataAnalyse();
};

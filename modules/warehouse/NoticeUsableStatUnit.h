#pragma once

#include "StorageSizeStatBaseUnit.h"

namespace warehouse {

// "商品通知可用数统计": the quantities still usable for notices, by size position.
class TNoticeUsableStat : public TStorageSizeStatBase {
    Q_OBJECT
public:
    TNoticeUsableStat();
    ~TNoticeUsableStat() override;
};

} // namespace warehouse

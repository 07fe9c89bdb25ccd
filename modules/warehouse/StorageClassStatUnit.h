#pragma once

#include "StorageSizeStatBaseUnit.h"

namespace warehouse {

// "库存商品分布统计": the stock by size position of the chosen warehouses on one date.
class TStorageClassStat : public TStorageSizeStatBase {
    Q_OBJECT
public:
    TStorageClassStat();
    ~TStorageClassStat() override;
};

} // namespace warehouse

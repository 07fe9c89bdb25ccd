/*
 * Supplies the constant captions, codes and layout names that TStorageSizeStatBase works with, and
 * registers the form; the statement head ends inside an open quote that the base continues.
 */
#include "StorageClassStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace warehouse {

namespace {

const SizeStatParams kStorageClassStat = {
    {"StorageClassStat", "库存商品分布统计", "206-002-002", "206-002-003", "日期不能为空，请选择！", true},
    "EXEC ST_StorageStockStatKzReport '",
    "库存商品分布查询",
    {"库存商品分布查询_明细", "库存商品分布查询_明细_颜色", "库存商品分布查询_汇总", "库存商品分布查询_汇总_颜色"},
};

} // namespace

TStorageClassStat::TStorageClassStat() : TStorageSizeStatBase(kStorageClassStat) {}

TStorageClassStat::~TStorageClassStat() = default;

KV_REGISTER_CLASS(TStorageClassStat)

} // namespace warehouse

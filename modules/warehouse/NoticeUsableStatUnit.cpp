#include "NoticeUsableStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace warehouse {

namespace {

// The export right is the stock distribution window's own code.
const SizeStatParams kNoticeUsableStat = {
    {"NoticeUsableStat", "商品通知可用数统计", "206-002-002", "206-007-003", "日期不能为空，请选择！", true},
    "EXEC st_NoticeUsableStatKzReport '",
    "商品通知可用数统计",
    {"商品通知可用数统计_明细", "商品通知可用数统计_明细_颜色", "商品通知可用数统计_汇总",
     "商品通知可用数统计_汇总_颜色"},
};

} // namespace

TNoticeUsableStat::TNoticeUsableStat() : TStorageSizeStatBase(kNoticeUsableStat) {}

TNoticeUsableStat::~TNoticeUsableStat() = default;

KV_REGISTER_CLASS(TNoticeUsableStat)

} // namespace warehouse

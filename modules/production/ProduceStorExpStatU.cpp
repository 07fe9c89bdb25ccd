/*
 * Supplies the values that make the size-spread statistics window cover production receipts and
 * returns, and registers its class with the class registry.
 */
#include "ProduceStorExpStatU.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

ProduceStatValues storExpStatValues()
{
    ProduceStatValues v;
    v.formName = QStringLiteral("ProduceStorExpStat");
    v.caption = QStringLiteral("生产入库扩展统计");
    v.exportRight = QStringLiteral("208-004-001");
    v.costRight = QStringLiteral("208-004-002");
    v.stateCaption = QStringLiteral("确       认");
    v.states = {QStringLiteral("全部"), QStringLiteral("未确认（验收、发出）"), QStringLiteral("已确认（验收、发出）")};
    // isnull lets a row whose flag is NULL count as not confirmed. The pieces belong to the second
    // and third states, so "全部" adds none.
    v.statePieces = {QStringLiteral(" and isnull(Acception,0)<>1 "), QStringLiteral(" and isnull(Acception,0)=1 ")};
    v.stopPieces = {QStringLiteral(" and isnull(Stop,0)<>1 "), QStringLiteral(" and isnull(Stop,0)=1 ")};
    v.documents = {QStringLiteral("全部"), QStringLiteral("生产入库单"), QStringLiteral("生产退货单")};
    // One view for each entry of documents, in the same order, so the two lists must change
    // together.
    v.views = {QStringLiteral("VWP_ProduceInOutStorExp"), QStringLiteral(" VWP_ProduceInStorageExp "),
               QStringLiteral(" VWP_ProduceRetListExp ")};
    v.headerFields = {QStringLiteral("AccTime 确认时间")};
    v.stateTitle = QStringLiteral("验收：");
    v.sheetTitle = QStringLiteral("生产入库单扩展统计");
    return v;
}

} // namespace

TProduceStorExpStat::TProduceStorExpStat() : TProduceSizeStat(storExpStatValues()) {}

KV_REGISTER_CLASS(TProduceStorExpStat)

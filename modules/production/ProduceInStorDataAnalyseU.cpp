/*
 * Sets up the production receipt and return analysis by describing its rights, filters and views
 * to TProduceAnalyse, and registers the window's class.
 */
#include "ProduceInStorDataAnalyseU.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

ProduceStatValues inStorDataAnalyseValues()
{
    ProduceStatValues v;
    v.formName = QStringLiteral("ProduceInStorDataAnalyse");
    v.caption = QStringLiteral("生产入库数据分析");
    v.exportRight = QStringLiteral("014-802-001");
    v.costRight = QStringLiteral("014-802-002");
    v.stateCaption = QStringLiteral("确       认");
    v.states = {QStringLiteral("全部"), QStringLiteral("已确认"), QStringLiteral("未确认")};
    // One piece fewer than the captions in states, since the first, "全部", needs no condition. A
    // null Acception counts as not confirmed.
    v.statePieces = {QStringLiteral(" and isnull(Acception,0)=1 "), QStringLiteral(" and isnull(Acception,0)<>1 ")};
    v.stopPieces = {QStringLiteral(" and isnull(Stop,0)<>1 "), QStringLiteral(" and isnull(Stop,0)=1 ")};
    v.documents = {QStringLiteral("全部"), QStringLiteral("生产入库单"), QStringLiteral("生产退货单")};
    // In the same order as the captions in documents: both kinds together, receipts, returns. Keep
    // the two lists aligned.
    v.views = {QStringLiteral("VWP_ProduceInOutStor"), QStringLiteral(" VWP_ProduceInStorage "),
               QStringLiteral(" VWP_ProduceRetList ")};
    v.stateTitle = QStringLiteral("审核：");
    return v;
}

} // namespace

TProduceInStorDataAnalyse::TProduceInStorDataAnalyse() : TProduceAnalyse(inStorDataAnalyseValues()) {}

KV_REGISTER_CLASS(TProduceInStorDataAnalyse)

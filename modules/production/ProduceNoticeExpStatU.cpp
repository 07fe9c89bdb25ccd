/*
 * Supplies the captions, rights, views and SQL pieces of the notice statistics that spread sizes
 * over columns; the shared size class does the rest.
 */
#include "ProduceNoticeExpStatU.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

ProduceStatValues noticeExpStatValues()
{
    ProduceStatValues v;
    v.formName = QStringLiteral("ProduceNoticeExpStat");
    v.caption = QStringLiteral("生产入库通知扩展统计");
    v.exportRight = QStringLiteral("208-002-001");
    v.costRight = QStringLiteral("208-002-002");
    v.stateCaption = QStringLiteral("审       核");
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.statePieces = {QStringLiteral(" and isnull(Checked,0)<>1 "), QStringLiteral(" and isnull(Checked,0)=1 ")};
    v.stopPieces = {QStringLiteral(" and isnull(Stop,0)<>1 "), QStringLiteral(" and isnull(Stop,0)=1 ")};
    v.documents = {QStringLiteral("全部"), QStringLiteral("生产入库通知单"), QStringLiteral("生产退货通知单")};
    v.views = {QStringLiteral("VWP_ProduceNoticeListExp"), QStringLiteral(" VWP_ProduceStorNotListExp "),
               QStringLiteral(" VWP_ProduceRetNotListExp ")};
    // The size window takes no column from this entry. It tests whether the first entry begins
    // with CheckTime and, if so, declares the notice fields instead of the receipt fields, so the
    // entry must stay first.
    v.headerFields = {QStringLiteral("CheckTime 审核日期")};
    v.stateTitle = QStringLiteral("审核：");
    v.sheetTitle = QStringLiteral("生产入库通知单扩展统计");
    return v;
}

} // namespace

TProduceNoticeExpStat::TProduceNoticeExpStat() : TProduceSizeStat(noticeExpStatValues()) {}

KV_REGISTER_CLASS(TProduceNoticeExpStat)

/*
 * Supplies the captions, rights and SQL pieces of the level statistics over receipt notices and
 * return notices; the shared base class builds the window and runs the query from them.
 */
#include "ProduceInStorageNoticeStaU.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

ProduceStatValues inStorageNoticeStatValues()
{
    ProduceStatValues v;
    v.formName = QStringLiteral("ProduceInStorageNoticeSta");
    v.caption = QStringLiteral("生产入库通知统计");
    v.exportRight = QStringLiteral("208-001-001");
    v.costRight = QStringLiteral("208-001-002");
    v.stateCaption = QStringLiteral("审       核");
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    // The choice's index less one picks the piece: 全部 at 0 adds nothing, 未审核 at 1 takes the first
    // piece and 已审核 at 2 the second. Reorder these together with v.states.
    v.statePieces = {QStringLiteral(" and Checked<>1 "), QStringLiteral(" and Checked=1 ")};
    v.stopPieces = {QStringLiteral(" and Stop<>1 "), QStringLiteral(" and Stop=1 ")};
    v.documents = {QStringLiteral("全部"), QStringLiteral("生产入库通知单"), QStringLiteral("生产退货通知单")};
    v.views = {QStringLiteral("VWP_ProduceNotice"), QStringLiteral(" VWP_ProduceStorNotList "),
               QStringLiteral(" VWP_ProduceRetNotList ")};
    // Each text is split at its space into field and title, so a title must hold no space of its
    // own.
    v.headerFields = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                      QStringLiteral("YJWG 预计完工日"),    QStringLiteral("OrderID 关联入库"),
                      QStringLiteral("DJGL 关联计划"),      QStringLiteral("ZDR 制单人"),
                      QStringLiteral("ZDRQ 制单日期")};
    return v;
}

} // namespace

TProduceInStorageNoticeSta::TProduceInStorageNoticeSta() : TProduceLevelStat(inStorageNoticeStatValues()) {}

KV_REGISTER_CLASS(TProduceInStorageNoticeSta)

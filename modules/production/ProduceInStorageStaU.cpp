/*
 * Supplies the captions, rights and SQL pieces of the level statistics over production receipts
 * and returns, where the state is Acception; the shared base class does the querying and display.
 */
#include "ProduceInStorageStaU.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

ProduceStatValues inStorageStatValues()
{
    ProduceStatValues v;
    v.formName = QStringLiteral("ProduceInStorageSta");
    v.caption = QStringLiteral("生产入库统计");
    v.exportRight = QStringLiteral("208-003-001");
    v.costRight = QStringLiteral("208-003-002");
    v.stateCaption = QStringLiteral("确       认");
    v.states = {QStringLiteral("全部"), QStringLiteral("未确认（验收、发出）"), QStringLiteral("已确认（验收、发出）")};
    v.statePieces = {QStringLiteral(" and isnull(Acception,0)<>1 "), QStringLiteral(" and isnull(Acception,0)=1 ")};
    // The stop choice has fixed entries in the base, 未终止 before 已终止, so the piece for documents
    // not stopped must stay first.
    v.stopPieces = {QStringLiteral(" and isnull(Stop,0)<>1 "), QStringLiteral(" and isnull(Stop,0)=1 ")};
    v.documents = {QStringLiteral("全部"), QStringLiteral("生产入库单"), QStringLiteral("生产退货单")};
    // Picked by the index of the document choice: 生产退货单 is entry 2 in v.documents and reads the
    // third view. Both lists must keep the same length and order.
    v.views = {QStringLiteral("VWP_ProduceInOutStor"), QStringLiteral(" VWP_ProduceInStorage "),
               QStringLiteral(" VWP_ProduceRetList ")};
    v.headerFields = {QStringLiteral("AccTime 确认日期"), QStringLiteral("Accepter 确认人"),
                      QStringLiteral("YJWG 预计完工日"),  QStringLiteral("NoticeID 关联通知"),
                      QStringLiteral("DJGL 关联计划"),    QStringLiteral("ZDR 制单人"),
                      QStringLiteral("ZDRQ 制单日期")};
    return v;
}

} // namespace

TProduceInStorageSta::TProduceInStorageSta() : TProduceLevelStat(inStorageStatValues()) {}

KV_REGISTER_CLASS(TProduceInStorageSta)

/*
 * Supplies the captions, rights and SQL pieces of the data analysis over receipt notices and
 * return notices; the shared analysis class runs the query and fills its cube.
 */
#include "ProduceNoticeDataAnalyseU.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

ProduceStatValues noticeDataAnalyseValues()
{
    ProduceStatValues v;
    v.formName = QStringLiteral("ProduceNoticeDataAnalyse");
    v.caption = QStringLiteral("生产入库通知数据分析");
    v.exportRight = QStringLiteral("014-801-001");
    v.costRight = QStringLiteral("014-801-002");
    v.stateCaption = QStringLiteral("审       核");
    v.states = {QStringLiteral("全部"), QStringLiteral("已审核"), QStringLiteral("未审核")};
    // 已审核 comes first in this window's choice, so its piece comes first here too. The base also
    // looks for the word Checked in the first piece to decide that the lines are notices, which
    // gives them CheckTime, Checker and OrderID as fields.
    v.statePieces = {QStringLiteral(" and isnull(Checked,0)=1 "), QStringLiteral(" and isnull(Checked,0)<>1 ")};
    v.stopPieces = {QStringLiteral(" and isnull(Stop,0)<>1 "), QStringLiteral(" and isnull(Stop,0)=1 ")};
    v.documents = {QStringLiteral("全部"), QStringLiteral("生产入库通知单"), QStringLiteral("生产退货通知单")};
    v.views = {QStringLiteral("VWP_ProduceNotice"), QStringLiteral(" VWP_ProduceStorNotList "),
               QStringLiteral(" VWP_ProduceRetNotList ")};
    v.stateTitle = QStringLiteral("审核：");
    return v;
}

} // namespace

TProduceNoticeDataAnalyse::TProduceNoticeDataAnalyse() : TProduceAnalyse(noticeDataAnalyseValues()) {}

KV_REGISTER_CLASS(TProduceNoticeDataAnalyse)

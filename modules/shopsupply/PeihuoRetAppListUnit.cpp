/*
 * Turns the supply request form into the return application form. It supplies two sets of data,
 * the form values and the return road, and the inherited steps then save, delete, stop and execute
 * against the return tables and views.
 */
#include "PeihuoRetAppListUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TTerminalFormValues retAppValues()
{
    TTerminalFormValues v;
    v.formName = QStringLiteral("PeihuoRetAppList");
    v.caption = QStringLiteral("商店退货申请单");
    v.headerTable = QStringLiteral("PeihuoRetAppList");
    v.linesTable = QStringLiteral("PeihuoRetAppListMX");
    v.numberPrefix = QStringLiteral("PA");
    v.numberField = QStringLiteral("DM1");
    v.reportFile = QStringLiteral("商店退货申请单.rtm");
    v.exportTitle = QStringLiteral("终端退货申请单");
    v.searchTitle = QStringLiteral("商店退货申请单");
    v.menuItem = QStringLiteral("00504");
    v.deleteQuestion = QStringLiteral("当前终端退货申请单将被删除，请确认是否继续");
    v.historyCaption = QStringLiteral("历史退货");
    v.historyView = QStringLiteral("vw_PeihuoRetList");
    v.historyKind = QStringLiteral("PeiHuoListSumAll");
    v.returnTerms = true;
    // The brackets and quotes belong to the value, which is written as a complete SQL list.
    v.receiverNatures = QStringLiteral("('3','7')");
    v.rightsPrefix = QStringLiteral("007-004-");
    v.addRequestRights();
    return v;
}

// Replaces every default of the road, since those describe the request. With sl3Editable set, the
// inherited constructor leaves the SL3 column open to typing.
TRequestRoad returnRequestRoad()
{
    TRequestRoad road;
    road.noticeTable = QStringLiteral("PeihuoRetNotList");
    road.liveNoticeMessage = QStringLiteral("该单据已生成商店退货通知单，不能终止！");
    road.sourceView = QStringLiteral("vw_PeihuoRetAppList");
    road.targetView = QStringLiteral("vw_PeihuoRetNotList");
    road.executeMode = 2;
    road.sl3Caption = "退货执行数";
    road.sl2Caption = "完成数";
    road.sl3Editable = true;
    return road;
}

} // namespace

// The protected constructor has to be named here; the default one would build a supply request.
TPeihuoRetAppList::TPeihuoRetAppList() : TPeihuoAPPList(retAppValues(), returnRequestRoad()) {}

KV_REGISTER_CLASS(TPeihuoRetAppList)

/*
 * Describes the request statistics to the shared statistics window: orderStatValues fills the
 * value set, the constructor passes it to the base, and registration makes the class available by
 * name. No query or display logic is added here, so a change of columns, views or rights is made
 * in the values.
 */
#include "PeiHuoOrderStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentStatValues orderStatValues()
{
    DocumentStatValues v;
    v.formName = "PeiHuoOrderStat";
    v.caption = "配货订单统计";
    v.layoutTitle = "配货订单统计";
    v.head = "exec st_getQueryDataFromServer ";
    v.kindPrefix = "PeiHuo";
    v.documents = {QStringLiteral("终端配货订单"), QStringLiteral("终端退货订单")};
    // The first view stands before the per-document ones; the other two follow the order of
    // v.documents.
    v.views = {QStringLiteral("vw_PeiHuoOrder"), QStringLiteral(" vw_PeihuoAPPList "),
               QStringLiteral(" vw_PeihuoRetAppList ")};
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stopBox = "cxComboBox3";
    v.exportRight = "202-001-001";
    v.headerColumns = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("DJGL 单据关联"), QStringLiteral("ZDR 制单人"), QStringLiteral("ZDRQ 制单日期")};
    // An entry is a field name, a space and its caption.
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 通知数"), QStringLiteral("SL3 配货执行数"),
                    QStringLiteral("SL2 完成数")};
    v.classTotalsBZJE = false;
    v.plainMoneyLevels = {5};
    v.clear = DocumentStatClear::AllShown;
    v.menuNames = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N4")};
    // Same order as v.documents: the supply request first, then the return application.
    v.first = {"TPeihuoAPPList", "商店配货申请单", "PeihuoAPPList"};
    v.second = {"TPeihuoRetAppList", "商店退货申请单", "PeihuoRetAppList"};
    return v;
}

} // namespace

TPeiHuoOrderStat::TPeiHuoOrderStat() : TDocumentStatWindow(orderStatValues()) {}

KV_REGISTER_CLASS(TPeiHuoOrderStat)

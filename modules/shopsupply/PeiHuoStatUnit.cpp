/*
 * Describes the summed statistics of shop deliveries and returns and passes them to the shared
 * statistics window. Unlike the size-column windows it starts from an empty set of values, so a
 * change to the shared shop defaults does not reach it.
 */
#include "PeiHuoStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentStatValues supplyStatValues()
{
    DocumentStatValues v;
    v.formName = "PeiHuoStat";
    v.caption = "终端配货统计";
    v.layoutTitle = "商店配货统计";
    v.head = "exec st_getQueryDataFromServer ";
    v.kindPrefix = "PeiHuo";
    v.documents = {QStringLiteral("终端配货单"), QStringLiteral("终端退货单")};
    // The order differs from the size-column windows: the view without a document of its own comes
    // first here, then delivery, then return.
    v.views = {QStringLiteral("vw_peihuo"), QStringLiteral(" vw_PeihuoStoList "), QStringLiteral(" vw_PeihuoRetList ")};
    v.stateCaption = "验        收";
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    v.stateColumn = "Acception";
    v.stopBox = "cxComboBox4";
    v.sendBox = "cxComboBox3";
    v.dateKind = true;
    v.exportRight = "202-005-001";
    v.headerColumns = {
        QStringLiteral("SendTime 发出日期"), QStringLiteral("Sender 发出人"),  QStringLiteral("AccTime 验收日期"),
        QStringLiteral("Accepter 验收人"),   QStringLiteral("OrderID 订单号"), QStringLiteral("NoticeID 通知单号"),
        QStringLiteral("DJGL 单据关联"),     QStringLiteral("ZDR 制单人"),     QStringLiteral("ZDRQ 制单日期")};
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 通知数"), QStringLiteral("SL2 差异数"),
                    QStringLiteral("SL3 实际收货数")};
    v.classTotalsBZJE = false;
    v.plainMoneyLevels = {5, 9};
    v.clear = DocumentStatClear::AllKept;
    v.menuNames = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N4")};
    // Each triple gives a form's class, its title and its form name. The second must agree with
    // the class registered as TPeihuoRetList and its form name PeihuoRetList, so a rename there
    // has to be carried here.
    v.first = {"TTerminalConsignment", "商店配货单", "PeihuoStoList"};
    v.second = {"TPeihuoRetList", "商店退货单", "PeihuoRetList"};
    return v;
}

} // namespace

TPeiHuoStat::TPeiHuoStat() : TDocumentStatWindow(supplyStatValues()) {}

KV_REGISTER_CLASS(TPeiHuoStat)

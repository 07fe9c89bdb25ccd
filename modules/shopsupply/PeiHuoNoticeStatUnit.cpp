/*
 * Describes the notice statistics to the shared statistics window, which does the work:
 * noticeStatValues fills one value set, the constructor passes it to the base, and the class is
 * registered so that it can be created by name. The views, captions and columns are therefore the
 * place to change what the window offers.
 */
#include "PeiHuoNoticeStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentStatValues noticeStatValues()
{
    DocumentStatValues v;
    v.formName = "PeiHuoNoticeStat";
    v.caption = "配货通知单统计";
    v.layoutTitle = "配货通知单统计";
    v.head = "exec st_getQueryDataFromServer ";
    v.kindPrefix = "PeiHuo";
    v.documents = {QStringLiteral("终端配货通知单"), QStringLiteral("终端退货通知单")};
    // One entry more than the documents: after the first view, the second and third stand in the
    // order of v.documents.
    v.views = {QStringLiteral("vw_PeiHuoNotice"), QStringLiteral(" vw_PeihuoStoNotList "),
               QStringLiteral(" vw_PeihuoRetNotList ")};
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stopBox = "cxComboBox3";
    v.exportRight = "202-003-001";
    v.headerColumns = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("OrderID 订单号"),     QStringLiteral("DJGL 单据关联"),
                       QStringLiteral("ZDR 制单人"),         QStringLiteral("ZDRQ 制单日期")};
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL3 配货执行数"), QStringLiteral("SL2 配货完成数")};
    v.classTotalsBZJE = false;
    v.plainMoneyLevels = {4};
    v.clear = DocumentStatClear::AllShown;
    v.menuNames = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N4")};
    // The first and second document keep the order of v.documents too, supply before return.
    v.first = {"TPeihuoStoNotList", "商店配货通知单", "PeihuoStoNotList"};
    v.second = {"TPeihuoRetNotList", "商店退货通知单", "PeihuoRetNotList"};
    return v;
}

} // namespace

TPeiHuoNoticeStat::TPeiHuoNoticeStat() : TDocumentStatWindow(noticeStatValues()) {}

KV_REGISTER_CLASS(TPeiHuoNoticeStat)

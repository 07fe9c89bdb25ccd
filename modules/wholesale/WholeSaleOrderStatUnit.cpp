/*
 * Describes the order statistics window as data and hands it to the base window, which does the
 * work. It follows the same pattern as the notice statistics, with order views and forms in place
 * of the notice ones. The class adds only its registration, so the differences between the two
 * windows lie in the values.
 */
#include "WholeSaleOrderStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentStatValues wholeSaleOrderStatValues()
{
    DocumentStatValues v;
    v.formName = "WholeSaleOrderStat";
    v.caption = "批发销货订单统计";
    v.layoutTitle = "批发销货订单统计";
    v.head = " st_GetQueryDataFromServer ";
    v.kindPrefix = "WholeSaleOrder";
    v.documents = {QStringLiteral("批发销货订单"), QStringLiteral("批发退货订单")};
    // The joint view comes first, then the sales orders and the returns, the latter two in the
    // order of the document names above.
    v.views = {QStringLiteral("vw_WholeSaleOrder"), QStringLiteral(" vw_WholeSalePeihuoAppList "),
               QStringLiteral(" vw_WholeSalePeihuoRetAppList ")};
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stopBox = "cxComboBox3";
    v.party = DocumentStatParty::Wholesaler;
    v.exportRight = "204-001-001";
    v.headerColumns = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("DJGL 单据关联"), QStringLiteral("ZDR 制单人"), QStringLiteral("ZDRQ 制单日期")};
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 通知数"), QStringLiteral("SL3 销货数"),
                    QStringLiteral("SL2 完成数")};
    v.wholesaleTitles = true;
    v.gridMenus = true;
    v.extendedOption = true;
    // Set here but not in the notice statistics, which instead turn on exportTexts and list
    // OrderID among the header columns.
    v.firstLevelTitles = {QStringLiteral("SX1MC 颜色名称")};
    v.clear = DocumentStatClear::ActiveKept;
    v.menuNames = {QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N1")};
    v.first = {"TWholeSalePeihuoAppList", "批发销货订单", "WholeSalePeihuoAppList"};
    // The caption is that of the return application form, which differs from the wording in the
    // document filter above.
    v.second = {"TWholeSalePeihuoRetAppList", "批发退货申请单", "WholeSalePeihuoRetAppList"};
    return v;
}

} // namespace

TWholeSaleOrderStat::TWholeSaleOrderStat() : TDocumentStatWindow(wholeSaleOrderStatValues()) {}

KV_REGISTER_CLASS(TWholeSaleOrderStat)

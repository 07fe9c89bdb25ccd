/*
 * Describes the notice statistics window as data and hands it to the base window, which does the
 * work. The record names the views to read, the state filter, the columns and the two document
 * forms behind the figures. The class itself adds only its registration, so a change to this
 * window is normally a change to a value here.
 */
#include "WholeSaleNoticeStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentStatValues wholeSaleNoticeStatValues()
{
    DocumentStatValues v;
    // Unlike the extended statistics, this record starts from the defaults of DocumentStatValues,
    // so nothing is inherited from a shared wholesale record.
    v.formName = "WholeSaleNoticeStat";
    v.caption = "批发销货通知单统计";
    v.layoutTitle = "批发销货通知单统计";
    v.head = " st_GetQueryDataFromServer ";
    v.kindPrefix = "WholeSaleNotice";
    v.documents = {QStringLiteral("批发销货通知单"), QStringLiteral("批发退货通知单")};
    v.views = {QStringLiteral("vw_WholeSaleNotice"), QStringLiteral(" vw_WholeSalePeihuoNotList "),
               QStringLiteral(" vw_WholeSalePeihuoRetNotList ")};
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stopBox = "cxComboBox3";
    v.party = DocumentStatParty::Wholesaler;
    v.exportRight = "204-003-001";
    v.headerColumns = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("OrderID 订单号"),     QStringLiteral("DJGL 单据关联"),
                       QStringLiteral("ZDR 制单人"),         QStringLiteral("ZDRQ 制单日期")};
    // Entries pair a view column with its title, split by a space; the column must exist in the
    // views above.
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 通知数"), QStringLiteral("SL3 销货数"),
                    QStringLiteral("SL2 完成数")};
    v.wholesaleTitles = true;
    v.gridMenus = true;
    v.extendedOption = true;
    v.exportTexts = true;
    v.clear = DocumentStatClear::ActiveKept;
    v.menuNames = {QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N1")};
    // The first string is the class name under which the notice form registers itself, so renaming
    // that class means changing it here too.
    v.first = {"TWholeSalePeihuoNotList", "批发销货通知单", "WholeSalePeihuoNotList"};
    v.second = {"TWholeSalePeihuoRetNotList", "批发退货通知单", "WholeSalePeihuoRetNotList"};
    return v;
}

} // namespace

TWholeSaleNoticeStat::TWholeSaleNoticeStat() : TDocumentStatWindow(wholeSaleNoticeStatValues()) {}

KV_REGISTER_CLASS(TWholeSaleNoticeStat)

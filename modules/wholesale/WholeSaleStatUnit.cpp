/*
 * Configures the wholesale sales and return statistics and leaves querying, grid and menus to the
 * shared document statistics window. The values tie together the two documents, the views they are
 * read from, the filter boxes, and the bill forms the statistics refers to.
 */
#include "WholeSaleStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentStatValues wholeSaleStatValues()
{
    DocumentStatValues v;
    v.formName = "WholeSaleStat";
    v.caption = "批发销货统计";
    v.layoutTitle = "批发销货统计";
    v.head = " st_GetQueryDataFromServer ";
    v.kindPrefix = "WholeSaleList";
    v.documents = {QStringLiteral("批发销货单"), QStringLiteral("批发退货单")};
    // One view more than there are documents: the combined one leads, then sales and returns in
    // the order of documents. The blanks around the names are part of the texts.
    v.views = {QStringLiteral("vw_WholeSalePeihuo"), QStringLiteral(" vw_WholeSalePeihuoList "),
               QStringLiteral(" vw_WholeSalePeihuoRetList ")};
    v.stateCaption = "验收";
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    v.stateColumn = "Acception";
    // The filter boxes are given by control name, so these must match the names the window uses
    // for them.
    v.stopBox = "cxComboBox4";
    v.sendBox = "cxComboBox3";
    v.party = DocumentStatParty::Wholesaler;
    v.exportRight = "204-005-001";
    // Each entry is a field name, one blank and the column's title.
    v.headerColumns = {
        QStringLiteral("SendTime 发出日期"), QStringLiteral("Sender 发出人"),  QStringLiteral("AccTime 验收日期"),
        QStringLiteral("Accepter 验收人"),   QStringLiteral("OrderID 订单号"), QStringLiteral("NoticeID 通知单号"),
        QStringLiteral("DJGL 单据关联"),     QStringLiteral("ZDR 制单人"),     QStringLiteral("ZDRQ 制单日期")};
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 通知数"), QStringLiteral("SL3 销货数"),
                    QStringLiteral("SL2 差异数")};
    v.wholesaleTitles = true;
    v.gridMenus = true;
    v.extendedOption = true;
    v.clear = DocumentStatClear::ActiveKept;
    v.menuNames = {QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N1")};
    v.formMenu = true;
    // Form class, title and header table of each document. The second repeats the class and table
    // names used by the return bill's unit, so a change there has to be made here as well.
    v.first = {"TWholeSaleConsignment", "批发销货单", "WholeSalePeihuoList"};
    v.second = {"TWholeSaleRetList", "批发退货单", "WholeSalePeihuoRetList"};
    return v;
}

} // namespace

TWholeSaleStat::TWholeSaleStat() : TDocumentStatWindow(wholeSaleStatValues()) {}

KV_REGISTER_CLASS(TWholeSaleStat)

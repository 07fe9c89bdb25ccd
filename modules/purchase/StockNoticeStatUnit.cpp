/*
 * Configures the statistics of purchase notices, both receipt and return, through one
 * DocumentStatValues given to TDocumentStatWindow. Its layout matches the purchase statistics, but
 * the state is the audit mark Checked instead of Acception.
 */
#include "StockNoticeStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentStatValues stockNoticeStatValues()
{
    DocumentStatValues v;
    v.formName = "StockNoticeStat";
    v.caption = "商品采购通知统计";
    v.layoutTitle = "商品采购通知统计";
    v.head = "EXEC st_GetQueryDataFromServer ";
    v.kindPrefix = "StockNoticeList";
    v.documents = {QStringLiteral("采购入库通知单"), QStringLiteral("采购退货通知单")};
    // The combined view leads, then one view per entry of the documents list in the same order;
    // reordering one list means reordering the other.
    v.views = {QStringLiteral("vw_PurchaseNotice"), QStringLiteral(" vw_PurchaseStoNotList "),
               QStringLiteral(" vw_PurchaseRetNotList ")};
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stopBox = "cxComboBox3";
    v.party = DocumentStatParty::Purchase;
    v.exportRight = "201-003-001";
    v.priceRight = "201-003-002";
    v.headerColumns = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("YJWG 预计完工日"),    QStringLiteral("OrderID 订单号"),
                       QStringLiteral("DJGL 单据关联"),      QStringLiteral("ZDR 制单人"),
                       QStringLiteral("ZDRQ 制单日期")};
    // Each entry is a field and its caption parted by a space. SL1, shown in the receipt
    // statistics, is left out here.
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL3 执行采购数"), QStringLiteral("SL2 采购完成数")};
    v.clear = DocumentStatClear::ActiveShown;
    v.plainMoney = true;
    v.menuNames = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N4")};
    v.failureText = false;
    // These name the two notice classes with their captions and header tables, in the same order
    // as the documents; the class names must match the registered ones.
    v.first = {"TPurchaseStoNotList", "采购入库通知单", "PurchaseStoNotList"};
    v.second = {"TPurchaseRetNotList", "采购退货通知单", "PurchaseRetNotList"};
    return v;
}

} // namespace

TStockNoticeStat::TStockNoticeStat() : TDocumentStatWindow(stockNoticeStatValues()) {}

KV_REGISTER_CLASS(TStockNoticeStat)

/*
 * Configures the statistics of purchase receipts and returns by filling one DocumentStatValues and
 * passing it to TDocumentStatWindow, which does the querying and display. The class adds no
 * behaviour of its own, so the texts and names set here are what set this window apart.
 */
#include "PurchaseStoMxUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentStatValues purchaseStoMxValues()
{
    DocumentStatValues v;
    v.formName = "PurchaseStoMx";
    v.caption = "商品采购统计";
    v.layoutTitle = "商品采购统计";
    v.head = "EXEC st_GetQueryDataFromServer ";
    v.kindPrefix = "StockList";
    v.documents = {QStringLiteral("采购入库单"), QStringLiteral("采购退货单")};
    // The first view covers both kinds together; the other two follow the order of the documents
    // list, receipts before returns.
    v.views = {QStringLiteral("vw_purchase"), QStringLiteral(" vw_PurchaseStoList "),
               QStringLiteral(" vw_PurchaseRetList ")};
    v.stateCaption = "验       收";
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    v.stateColumn = "Acception";
    v.stopBox = "cxComboBox3";
    v.party = DocumentStatParty::Purchase;
    v.exportRight = "201-005-001";
    v.priceRight = "201-005-002";
    // Each entry is a field name, a space and its caption, so a field name cannot contain a space.
    v.headerColumns = {QStringLiteral("AccTime 验收日期"),  QStringLiteral("Accepter 验收人"),
                       QStringLiteral("YJWG 预计完工日"),   QStringLiteral("OrderID 订单号"),
                       QStringLiteral("NoticeID 通知单号"), QStringLiteral("DJGL 单据关联"),
                       QStringLiteral("ZDR 制单人"),        QStringLiteral("ZDRQ 制单日期")};
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 通知数"), QStringLiteral("SL2 差异数"),
                    QStringLiteral("SL3 实际收货数")};
    v.clear = DocumentStatClear::ActiveShown;
    v.plainMoney = true;
    v.keysIgnored = true;
    v.menuNames = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N4")};
    v.failureText = false;
    v.closesOtherSets = false;
    // The class names do not follow the table names: TPurchaseOrder goes with receipts in
    // PurchaseStoList, not with PurchaseOrder.
    v.first = {"TPurchaseOrder", "商品采购入库单", "PurchaseStoList"};
    v.second = {"TPurchaseMove", "商品采购退货单", "PurchaseRetList"};
    return v;
}

} // namespace

TPurchaseStoMx::TPurchaseStoMx() : TDocumentStatWindow(purchaseStoMxValues()) {}

KV_REGISTER_CLASS(TPurchaseStoMx)

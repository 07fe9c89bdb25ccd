/*
 * Configures the extended statistics of purchase orders and return applications, the documents
 * that come before the notices. It completes the shared purchase values and passes them to
 * TDocumentStatExpWindow, which does the rest.
 */
#include "StockOrderExpStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "StockExpStatValues.h"

namespace {

DocumentStatExpValues stockOrderExpStatValues()
{
    // Brings in the party, statement head, kinds and menu names. Anything assigned before this
    // line would be lost.
    DocumentStatExpValues v = StockExpStatValues();
    v.formName = "StockOrderExpStat";
    v.caption = "商品采购订单扩展统计";
    v.layoutWord = "商品采购订单扩展统计";
    v.exportTitle = "商品采购订单扩展统计";
    v.exportRight = "201-002-001";
    v.priceRight = "201-002-002";
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stateWord = "审核：";
    v.documents = {QStringLiteral("商品采购订单"), QStringLiteral("商品退货申请单")};
    v.views = {QStringLiteral(" VW_PurchaseOrderExp "), QStringLiteral(" VW_PurchaseRetAppListExp "),
               QStringLiteral("vw_PurchaseAppListExp")};
    // Unlike the receipt and notice windows, this one fills the third list too. It holds the same
    // fields as the second, with AccTime and Accepter in the opposite order, so a field added to
    // one probably belongs in both.
    v.fields = DocumentStatExpFields(
        QStringLiteral("DJRQ=单据日期,DJBH=单据编号,DM1=厂商代码,DM1MC=厂商名称,DM2=仓库代码,DM2MC=仓库名称,"
                       "CheckTime=审核日期,Checker=审核人,DJGL=单据关联,SPLB=商品类别,LBMC=类别名称,"
                       "ProductID=商品代码,Spmc=商品名称,SpProperty1=颜色代码,SX1MC=颜色名称"),
        QStringLiteral("ZDRQ=制单日期,ZDR=制单人,Expr5=备注,Accepter=验收人,AccTime=验收时间"),
        QStringLiteral("ZDRQ=制单日期,ZDR=制单人,Expr5=备注,AccTime=验收时间,Accepter=验收人"),
        StockExpSummaryColourFields(), StockExpSummaryFields());
    // The order's class is TStockOrderForm while its table is PurchaseOrder; TPurchaseOrder is the
    // name the other windows pair with receipts.
    v.first = {"TStockOrderForm", "商品采购订单", "PurchaseOrder"};
    v.second = {"TPurchaseRetAppList", "采购退货申请单", "PurchaseRetAppList"};
    return v;
}

} // namespace

TStockOrderExpStat::TStockOrderExpStat() : TDocumentStatExpWindow(stockOrderExpStatValues()) {}

KV_REGISTER_CLASS(TStockOrderExpStat)

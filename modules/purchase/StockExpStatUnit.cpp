/*
 * Configures the extended statistics of purchase receipts and returns, then leaves all the work to
 * TDocumentStatExpWindow. The values start from the set shared by the purchase windows and are
 * completed with this window's texts, rights, views and fields.
 */
#include "StockExpStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "StockExpStatValues.h"

namespace {

DocumentStatExpValues stockExpStatValues()
{
    // The shared function differs from this one only in its capital S; calling the lower-case name
    // here would recurse without end. It must come first, since it replaces the whole of v.
    DocumentStatExpValues v = StockExpStatValues();
    v.formName = "StockExpStat";
    v.caption = "商品采购扩展统计";
    v.layoutWord = "商品采购扩展统计";
    v.exportTitle = "商品采购扩展统计";
    v.exportRight = "201-006-001";
    v.priceRight = "201-006-002";
    v.stateCaption = "验       收";
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    v.stateColumn = "Acception";
    v.stateWord = "验收：";
    v.documents = {QStringLiteral("商品采购单"), QStringLiteral("商品退货单")};
    v.views = {QStringLiteral(" VW_PurchaseStoListExp "), QStringLiteral(" VW_PurchaseRetListExp "),
               QStringLiteral("VW_PurchaseExp")};
    v.waitText = "dd";
    // Fields are comma-separated pairs of name and caption, so neither part may contain a comma or
    // an equals sign. AccTime and Accepter are in the first list because these documents are
    // judged by acceptance.
    v.fields = DocumentStatExpFields(
        QStringLiteral("DJRQ=单据日期,DJBH=单据编号,DM1=厂商代码,DM1MC=厂商名称,DM2=仓库代码,DM2MC=仓库名称,"
                       "AccTime=验收时间,Accepter=验收人,OrderID=订单号,NoticeID=通知单号,SX1MC=颜色名称,"
                       "DJGL=单据关联,SPLB=商品类别,LBMC=类别名称,ProductID=商品代码,Spmc=商品名称,"
                       "SpProperty1=颜色代码"),
        QStringLiteral("ZDRQ=制单日期,ZDR=制单人,Expr5=备注,CheckTime=审核日期,Checker=审核人"), QString(),
        StockExpSummaryColourFields(), StockExpSummaryFields());
    v.first = {"TPurchaseOrder", "商品采购入库单", "PurchaseStoList"};
    v.second = {"TPurchaseMove", "商品采购退货单", "PurchaseRetList"};
    return v;
}

} // namespace

TStockExpStat::TStockExpStat() : TDocumentStatExpWindow(stockExpStatValues()) {}

KV_REGISTER_CLASS(TStockExpStat)

/*
 * Configures the extended statistics of receipt and return notices on top of the values shared by
 * the purchase windows. The finished set goes to TDocumentStatExpWindow, which runs the window;
 * this class only chooses what it shows.
 */
#include "StockNoticeExpStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "StockExpStatValues.h"

namespace {

DocumentStatExpValues stockNoticeExpStatValues()
{
    // Start from the shared set, as later assignments override single members; the capital S keeps
    // this from calling the function of the receipts window's kind.
    DocumentStatExpValues v = StockExpStatValues();
    v.formName = "StockNoticeExpStat";
    v.caption = "采购通知扩展统计";
    v.layoutWord = "采购通知扩展统计";
    v.exportTitle = "商品采购通知单扩展统计";
    v.exportRight = "201-004-001";
    v.priceRight = "201-004-002";
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stateWord = "审核：";
    v.documents = {QStringLiteral("商品采购通知单"), QStringLiteral("商品退货通知单")};
    // The two single-kind views follow the order of the documents list, and the combined view
    // comes last, unlike in the plain statistics where it is first.
    v.views = {QStringLiteral(" VW_PurchaseStoNotListExp "), QStringLiteral(" VW_PurchaseRetNotListExp "),
               QStringLiteral("vw_PurchaseNoticeListExp")};
    v.waitText = "ss";
    // Notices are filtered by Checked, so CheckTime and Checker stand in the first list and the
    // acceptance fields in the second, the reverse of the receipts window.
    v.fields = DocumentStatExpFields(
        QStringLiteral("DJRQ=单据日期,DJBH=单据编号,DM1=厂商代码,DM1MC=厂商名称,DM2=仓库代码,DM2MC=仓库名称,"
                       "CheckTime=审核日期,Checker=审核人,OrderID=订单号,DJGL=单据关联,SPLB=商品类别,LBMC=类别名称,"
                       "ProductID=商品代码,Spmc=商品名称,SpProperty1=颜色代码,SX1MC=颜色名称"),
        QStringLiteral("ZDRQ=制单日期,ZDR=制单人,Expr5=备注,AccTime=验收时间,Accepter=验收人"), QString(),
        StockExpSummaryColourFields(), StockExpSummaryFields());
    v.first = {"TPurchaseStoNotList", "采购入库通知单", "PurchaseStoNotList"};
    v.second = {"TPurchaseRetNotList", "采购退货通知单", "PurchaseRetNotList"};
    return v;
}

} // namespace

TStockNoticeExpStat::TStockNoticeExpStat() : TDocumentStatExpWindow(stockNoticeExpStatValues()) {}

KV_REGISTER_CLASS(TStockNoticeExpStat)

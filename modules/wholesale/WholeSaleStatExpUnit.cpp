/*
 * Configures the extended statistics of wholesale sales and return bills. It starts from the
 * values shared by the wholesale size-column windows, sets the names, state choice, views and
 * fields of this one, and passes the result to the statistics window, which does the work.
 */
#include "WholeSaleStatExpUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "WholeSaleStatExpValues.h"

namespace {

DocumentStatExpValues wholeSaleStatExpValues()
{
    // Has to come first, as it fills the whole structure: wholesaler party, statement head, kinds,
    // menu names and grid ways are kept from here.
    DocumentStatExpValues v = WholeSaleStatExpValues();
    v.formName = "WholeSaleStatExp";
    v.caption = "批发销货扩展统计";
    v.layoutWord = "批发销货扩展统计";
    v.exportTitle = "批发销货扩展统计";
    v.exportRight = "204-006-001";
    v.stateCaption = "验       收";
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    v.stateColumn = "Acception";
    v.stateWord = "验收：";
    v.documents = {QStringLiteral("批发销货单"), QStringLiteral("批发退货单")};
    // The first two views stand in the order of the two documents, and the third belongs to
    // neither alone. The plain wholesale statistics puts its extra view first, so the two lists
    // cannot be swapped.
    v.views = {QStringLiteral(" VW_WholeSalePeihuoListExp "), QStringLiteral(" VW_WholeSalePeihuoRetListExp "),
               QStringLiteral("VW_WholeSalePeihuoExp")};
    // Entries read field=caption, separated by commas. The two summary lists come from the shared
    // header, so a change there reaches the other windows that use them.
    v.fields = DocumentStatExpFields(
        QStringLiteral("DJRQ=单据日期,DJBH=单据编号,DM1=批发商代码,DM1MC=批发商名称,DM2=仓库代码,DM2MC=仓库名称,"
                       "AccTime=验收时间,Accepter=验收人,OrderID=订单号,NoticeID=通知单号,DJGL=单据关联,"
                       "SPLB=商品类别,LBMC=类别名称,ProductID=商品代码,SPMC=商品名称,SpProperty1=颜色代码,"
                       "SX1MC=颜色名称"),
        QStringLiteral("ZDRQ=制单日期,ZDR=制单人,Expr5=备注,CheckTime=审核日期,Checker=审核人"), QString(),
        WholeSaleSummaryColourFields(), WholeSaleSummaryFields(),
        {QStringLiteral("0:DM1MC=批发商名称  "), QStringLiteral("0:LBMC=类别名称  "),
         QStringLiteral("0:SPMC=商品名称  "), QStringLiteral("0:SX1MC=颜色名称  "), QStringLiteral("1:DM2MC=仓库名称 "),
         QStringLiteral("1:LBMC=类别名称  ")});
    return v;
}

} // namespace

TWholeSaleStatExp::TWholeSaleStatExp() : TDocumentStatExpWindow(wholeSaleStatExpValues()) {}

KV_REGISTER_CLASS(TWholeSaleStatExp)

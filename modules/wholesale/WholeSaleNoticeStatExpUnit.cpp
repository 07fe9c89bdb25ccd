/*
 * Sets up the extended statistics window for wholesale notices and return notices purely through a
 * values record. The constructor passes that record to the base window, and the class adds no
 * behaviour of its own. The record starts as the shared wholesale one, so a setting not assigned
 * here keeps its shared value.
 */
#include "WholeSaleNoticeStatExpUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "WholeSaleStatExpValues.h"

namespace {

DocumentStatExpValues wholeSaleNoticeStatExpValues()
{
    // The copy must come first, since the assignments below overwrite parts of it.
    DocumentStatExpValues v = WholeSaleStatExpValues();
    v.formName = "WholeSaleNoticeStatExp";
    v.caption = "批发销货通知扩展统计";
    v.layoutWord = "批发销货通知单扩展统计";
    v.exportTitle = "批发销货通知扩展统计";
    v.exportRight = "204-004-001";
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stateWord = "审核：";
    v.documents = {QStringLiteral("批发销货通知单"), QStringLiteral("批发退货通知单")};
    // The one-document views stand in the same order as the document names, with the joint view
    // last; the plain notice statistics list their joint view first, so the two lists can't be
    // swapped.
    v.views = {QStringLiteral(" VW_WholeSalePeihuoNotListExp "), QStringLiteral(" VW_WholeSalePeihuoRetNotListExp "),
               QStringLiteral(" VW_WholeSalePeihuoNoticeExp ")};
    v.fields = DocumentStatExpFields(
        QStringLiteral("DJRQ=单据日期,DJBH=单据编号,DM1=批发商代码,DM1MC=批发商名称,DM2=仓库代码,DM2MC=仓库名称,"
                       "CheckTime=审核时间,Checker=审核人,OrderID=订单号,DJGL=单据关联,SPLB=商品类别,LBMC=类别名称,"
                       "ProductID=商品代码,SPMC=商品名称,SpProperty1=颜色代码,SX1MC=颜色名称"),
        QStringLiteral("ZDRQ=制单日期,ZDR=制单人,Expr5=备注,AccTime=验收时间,Accepter=验收人"), QString(),
        WholeSaleSummaryColourFields(), WholeSaleSummaryFields(),
        {QStringLiteral("0:LBMC=类别名称 "), QStringLiteral("1:DM1MC=批发商名称 "), QStringLiteral("2:LBMC=类别名称  "),
         QStringLiteral("2:SX1MC=颜色名称 ")});
    return v;
}

} // namespace

TWholeSaleNoticeStatExp::TWholeSaleNoticeStatExp() : TDocumentStatExpWindow(wholeSaleNoticeStatExpValues()) {}

KV_REGISTER_CLASS(TWholeSaleNoticeStatExp)

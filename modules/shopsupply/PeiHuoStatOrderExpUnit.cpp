/*
 * Describes the size-column statistics of the supply and return applications, the documents that
 * notices are made from. As with its sibling windows, the values start from the shared shop set
 * and the constructor only hands them on.
 */
#include "PeiHuoStatOrderExpUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PeiHuoStatExpValues.h"

namespace {

DocumentStatExpValues orderExpValues()
{
    DocumentStatExpValues v = PeiHuoStatExpValues();
    v.formName = "PeiHuoStatOrderExp";
    v.caption = "终端配货订单扩展统计";
    v.layoutWord = "终端配货订单扩展统计";
    v.exportTitle = "商店配货订单扩展统计";
    v.exportRight = "202-002-001";
    v.stateCaption = "审        核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stateWord = "审核：";
    v.documents = {QStringLiteral("终端配货申请单"), QStringLiteral("终端退货申请单")};
    v.views = {QStringLiteral(" VW_PeihuoAPPListExp "), QStringLiteral(" VW_PeihuoRetAppListExp "),
               QStringLiteral("VW_PeihuoOrderExp")};
    // The delivery and notice windows leave these three settings at their defaults, so what they
    // change holds for this window alone among the three.
    v.busyKeepsOpen = true;
    v.grid.clearKeepsGrid = false;
    v.grid.clearHidesColumns = true;
    // The header list has neither OrderID nor NoticeID, since an application stands at the start
    // of the chain and refers to no earlier order. DJGL still shows the document it is related to.
    v.fields = DocumentStatExpFields(
        QStringLiteral("DJRQ=单据日期,DJBH=单据编号,DM1=终端代码,DM1MC=终端名称,DM2=仓库代码,DM2MC=  仓库名称,"
                       "CheckTime=审核时间,Checker=审核人,DJGL=单据关联,SPLB=商品类别,LBMC=  类别名称,"
                       "ProductID=商品代码,SPMC=  商品名称,SpProperty1=颜色代码,SX1MC=  颜色"),
        QStringLiteral("ZDRQ=制单日期,ZDR=制单人,Expr5=备注"), QString(),
        QStringLiteral("SPLB=类别代码,LBMC=  类别名称,ProductID=商品代码,SPMC=  商品名称,SpProperty1=颜色代码,"
                       "SX1MC=  颜色"),
        QStringLiteral("ProductID=商品代码,SPMC=  商品名称,SPLB=类别代码,LBMC=  类别名称"));
    return v;
}

} // namespace

TPeiHuoStatOrderExp::TPeiHuoStatOrderExp() : TDocumentStatExpWindow(orderExpValues()) {}

KV_REGISTER_CLASS(TPeiHuoStatOrderExp)

/*
 * Describes the size-column statistics of shop deliveries and returns as plain data. The values
 * function takes the shop supply defaults and overrides what is particular to these documents, and
 * the constructor passes the result to the shared window. The class adds no behaviour of its own,
 * so a change to this window is normally a change to a value.
 */
#include "PeiHuoStatExpUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PeiHuoStatExpValues.h"

namespace {

DocumentStatExpValues supplyExpValues()
{
    // The party, the four kinds, the statement head, the menu names and the reconnection come only
    // from here; a fresh structure would lose them.
    DocumentStatExpValues v = PeiHuoStatExpValues();
    v.formName = "PeiHuoStatExp";
    v.caption = "终端配货扩展统计";
    v.layoutWord = "终端配货扩展统计";
    v.exportTitle = "商店配货扩展统计";
    v.exportRight = "202-006-001";
    v.stateCaption = "验        收";
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    v.stateColumn = "Acception";
    v.stateWord = "验收：";
    v.documents = {QStringLiteral("终端配货单"), QStringLiteral("终端退货单")};
    // The first two views follow the order of the documents, delivery then return; the third has
    // no document beside it.
    v.views = {QStringLiteral(" VW_PeihuoStoListExp "), QStringLiteral(" VW_PeihuoRetListExp "),
               QStringLiteral("VW_PeihuoALLExp")};
    v.captions = {QStringLiteral("品        牌"), QStringLiteral("商        品"), QStringLiteral("终        止")};
    v.dateKind = true;
    v.summaryThroughQuery = true;
    v.grid.trimmedTitles = true;
    // Each list holds field=caption pairs parted by commas, so a caption cannot contain a comma.
    v.fields = DocumentStatExpFields(
        QStringLiteral("DJRQ=单据日期,DJBH=单据编号,DM1=终端代码,DM1MC=终端名称,DM2=仓库代码,DM2MC=  仓库名称,"
                       "SendTime=发出日期,Sender=发出人,AccTime=验收时间,Accepter=验收人,OrderID=订单号,"
                       "NoticeID=通知单号,DJGL=单据关联,SPLB=商品类别,LBMC=  类别名称,ProductID=商品代码,"
                       "SPMC=  商品名称,SpProperty1=颜色代码,SX1MC=  颜色"),
        QStringLiteral("ZDRQ=制单日期,ZDR=制单人,Expr5=备注"), QString(),
        QStringLiteral(
            "SPLB=类别代码,LBMC=  类别名称,ProductID=商品代码,SPMC=  商品名称,SpProperty1=颜色代码,SX1MC=颜色"),
        QStringLiteral("ProductID=商品代码,SPMC=  商品名称,SPLB=类别代码,LBMC=  类别名称"));
    return v;
}

} // namespace

TPeiHuoStatExp::TPeiHuoStatExp() : TDocumentStatExpWindow(supplyExpValues()) {}

KV_REGISTER_CLASS(TPeiHuoStatExp)

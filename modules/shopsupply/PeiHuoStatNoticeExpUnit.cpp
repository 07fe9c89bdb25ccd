/*
 * Describes the size-column statistics of the supply and return notices, again by overriding the
 * shared shop values and passing them to the common window. Notices are told apart by whether they
 * are checked, where the deliveries are told apart by acceptance.
 */
#include "PeiHuoStatNoticeExpUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PeiHuoStatExpValues.h"

namespace {

DocumentStatExpValues noticeExpValues()
{
    DocumentStatExpValues v = PeiHuoStatExpValues();
    v.formName = "PeiHuoStatNoticeExp";
    v.caption = "终端配货通知扩展统计";
    v.layoutWord = "终端配货通知扩展统计";
    v.exportTitle = "商店配货通知扩展统计";
    v.exportRight = "202-004-001";
    // Caption, choices, column and word speak of the same state and have to change together: a
    // choice such as 已审核 makes sense only against Checked.
    v.stateCaption = "审        核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stateWord = "审核：";
    v.documents = {QStringLiteral("终端配货通知单"), QStringLiteral("终端退货通知单")};
    v.views = {QStringLiteral(" VW_PeihuoStoNotListExp "), QStringLiteral(" VW_PeihuoRetNotListExp "),
               QStringLiteral("VW_PeihuoNoticeExp")};
    v.head = "exec st_getQueryDataFromServer";
    v.clearCaption = "清楚格式";
    // The header list shows CheckTime and Checker in place of the sending and acceptance fields.
    // It keeps OrderID, the link back to the application, but has no NoticeID, as the document is
    // itself the notice.
    v.fields = DocumentStatExpFields(
        QStringLiteral("DJRQ=单据日期,DJBH=单据编号,DM1=终端代码,DM1MC=终端名称,DM2=仓库代码,DM2MC=  仓库名称,"
                       "CheckTime=审核时间,Checker=审核人,OrderID=订单号,DJGL=单据关联,SPLB=商品类别,LBMC=  类别名称,"
                       "ProductID=商品代码,SPMC=  商品名称,SpProperty1=颜色代码,SX1MC=  颜色"),
        QStringLiteral("ZDRQ=制单日期,ZDR=制单人,Expr5=备注"), QString(),
        QStringLiteral("SPLB=类别代码,LBMC=  类别名称,ProductID=商品代码,SPMC=  商品名称,SpProperty1=颜色代码,"
                       "SX1MC=  颜色"),
        QStringLiteral("ProductID=商品代码,SPMC=  商品名称,SPLB=类别代码,LBMC=类别名称"));
    return v;
}

} // namespace

TPeiHuoStatNoticeExp::TPeiHuoStatNoticeExp() : TDocumentStatExpWindow(noticeExpValues()) {}

KV_REGISTER_CLASS(TPeiHuoStatNoticeExp)

/*
 * Describes the pivot analysis of supply and return notices. It changes only the names, the
 * documents, the views and the columns of the shared shop analysis values, so the state choices
 * and the other settings follow that set.
 */
#include "PeihuoNoticeDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "ShopAnalyseValues.h"

namespace {

DocumentAnalyseValues noticeAnalyseValues()
{
    DocumentAnalyseValues v = ShopAnalyseValues();
    v.formName = "PeihuoNoticeDataAnalyse";
    v.caption = "商店配货通知数据分析";
    v.documents = {QStringLiteral("终端配货通知单"), QStringLiteral("终端退货通知单")};
    v.views = {QStringLiteral(" vw_PeihuoStoNotList "), QStringLiteral(" vw_PeihuoRetNotList "),
               QStringLiteral("vw_PeiHuoNotice")};
    // CheckTime and Checker take the place of the delivery's acceptance columns, and NoticeID is
    // left out because DJBH is already the notice's number.
    v.columns = AnalyseColumns(
        ShopAnalyseCatalogue(),
        QStringLiteral("DJBH|DJRQ|CheckTime|Checker|YJWG|OrderID|DJGL|ZDR|ZDRQ|QDDM|QDMC|DM1|DM1MC|DM2|DM2MC|ProductID|"
                       "ProductName|SpProperty1|SX1MC|SpProperty2|SX2MC|SL|BZJ|DJ|ZK|JE|BZJE|Expr5|DLDM|DLMC|ppmc|ppdm|"
                       "jjmc|jjdm|nfmc|nfdm|SX5DM|SX5MC|SX6MC|SX6DM|SX7MC|SX7DM|JGMC|SX8DM|ABCCode|ABCName|Year|Month|"
                       "Week"));
    return v;
}

} // namespace

TPeihuoNoticeDataAnalyse::TPeihuoNoticeDataAnalyse() : TDocumentAnalyseWindow(noticeAnalyseValues()) {}

KV_REGISTER_CLASS(TPeihuoNoticeDataAnalyse)

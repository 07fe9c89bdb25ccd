/*
 * Describes the pivot analysis of supply orders and return orders. The shared shop analysis values
 * supply what is not set here, so a change to them also reaches this window.
 */
#include "PeihuoOrderDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "ShopAnalyseValues.h"

namespace {

DocumentAnalyseValues orderAnalyseValues()
{
    DocumentAnalyseValues v = ShopAnalyseValues();
    v.formName = "PeihuoOrderDataAnalyse";
    v.caption = "商店配货订单数据分析";
    v.documents = {QStringLiteral("终端配货订单"), QStringLiteral("终端退货订单")};
    v.views = {QStringLiteral(" vw_PeihuoAPPList "), QStringLiteral(" vw_PeihuoRetAppList "),
               QStringLiteral("vw_PeiHuoOrder")};
    // Most entries are bare field names, but SX1MC and DLDM carry text of their own after a blank,
    // so an entry must not be split at blanks when the list is edited. OrderID and NoticeID are
    // both absent.
    v.columns = AnalyseColumns(
        ShopAnalyseCatalogue(),
        QStringLiteral("DJBH|DJRQ|CheckTime|Checker|YJWG|DJGL|ZDR|ZDRQ|QDDM|QDMC|DM1|DM1MC|DM2|DM2MC|ProductID|"
                       "ProductName|SpProperty1|SX1MC 颜色名称|SpProperty2|SX2MC|SL|BZJ|DJ|ZK|JE|BZJE|Expr5|"
                       "DLDM 大类代码/6|DLMC|SX8DM|JGMC|SX7DM|SX7MC|SX6DM|SX6MC|SX5MC|SX5DM|nfdm|nfmc|jjdm|jjmc|ppdm|"
                       "ppmc|ABCCode|ABCName|Year|Month|Week"));
    return v;
}

} // namespace

TPeihuoOrderDataAnalyse::TPeihuoOrderDataAnalyse() : TDocumentAnalyseWindow(orderAnalyseValues()) {}

KV_REGISTER_CLASS(TPeihuoOrderDataAnalyse)

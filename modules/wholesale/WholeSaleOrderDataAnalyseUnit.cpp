/*
 * Configures the pivot analysis of wholesale orders and return orders, then leaves the work to the
 * shared analysis base form. Values not set here come from WholeSaleAnalyseValues.
 */
#include "WholeSaleOrderDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentAnalyseValues wholeSaleOrderDataAnalyseValues()
{
    DocumentAnalyseValues v = WholeSaleAnalyseValues();
    v.formName = "WholeSaleOrderDataAnalyse";
    v.caption = "批发销货订单数据分析";
    v.documents = {QStringLiteral("批发销货订单"), QStringLiteral("批发退货订单")};
    v.views = {QStringLiteral(" vw_WholeSalePeihuoAppList "), QStringLiteral(" vw_WholeSalePeihuoRetAppList "),
               QStringLiteral("vw_WholeSaleOrder")};
    v.exportRight = QStringLiteral("014-501-001");
    // The bar-separated names pick columns by key from the shared wholesale catalogue, so a new
    // column needs an entry there as well as its name here.
    v.columns = AnalyseColumns(
        WholeSaleAnalyseCatalogue(),
        QStringLiteral(
            "DJBH|DJRQ|CheckTime|Checker|YJWG|DJGL|ZDR|ZDRQ|QDDM|QDMC|DM1|DM1MC|DM2|DM2MC|ProductID|"
            "ProductName|SpProperty1|SX1MC|SpProperty2|SX2MC|SL|BZJ|DJ|ZK|JE|BZJE|Expr5|DLDM|DLMC|SX8DM|JGMC|"
            "SX7DM|SX7MC|SX6DM|SX6MC|SX5MC|SX5DM|nfdm|nfmc|jjdm|jjmc|ppdm|ppmc|Year|Month|Week"));
    return v;
}

} // namespace

TWholeSaleOrderDataAnalyse::TWholeSaleOrderDataAnalyse() : TWholeSaleAnalyseBaseFrm(wholeSaleOrderDataAnalyseValues())
{
}

KV_REGISTER_CLASS(TWholeSaleOrderDataAnalyse)

/*
 * Sets up the wholesale analysis form for notices and return notices, handing the base constructor
 * a complete set of values and registering the class.
 */
#include "WholeSaleNoticeDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentAnalyseValues wholeSaleNoticeDataAnalyseValues()
{
    // Starts from the common wholesale values, so whatever is not assigned below keeps the shared
    // setting.
    DocumentAnalyseValues v = WholeSaleAnalyseValues();
    v.formName = "WholeSaleNoticeDataAnalyse";
    v.caption = "批发销货通知数据分析";
    v.documents = {QStringLiteral("批发销货通知单"), QStringLiteral("批发退货通知单")};
    v.views = {QStringLiteral(" vw_WholeSalePeihuoNotList "), QStringLiteral(" vw_WholeSalePeihuoRetNotList "),
               QStringLiteral("vw_WholeSaleNotice")};
    v.exportRight = QStringLiteral("014-502-001");
    // Field names separated by bars, passed with the shared catalogue; a new name should have an
    // entry there.
    v.columns = AnalyseColumns(
        WholeSaleAnalyseCatalogue(),
        QStringLiteral(
            "DJBH|DJRQ|CheckTime|Checker|YJWG|OrderID|DJGL|ZDR|ZDRQ|QDDM|QDMC|DM1|DM1MC|DM2|DM2MC|ProductID|"
            "ProductName|SpProperty1|SX1MC|SpProperty2|SX2MC|SL|BZJ|DJ|ZK|JE|BZJE|Expr5|DLDM|DLMC|SX8DM|JGMC|"
            "SX7DM|SX7MC|SX6DM|SX6MC|SX5MC|SX5DM|nfdm|nfmc|jjdm|jjmc|ppdm|ppmc|Year|Month|Week"));
    return v;
}

} // namespace

TWholeSaleNoticeDataAnalyse::TWholeSaleNoticeDataAnalyse()
    : TWholeSaleAnalyseBaseFrm(wholeSaleNoticeDataAnalyseValues())
{
}

KV_REGISTER_CLASS(TWholeSaleNoticeDataAnalyse)

/*
 * Feeds the pivot analysis form with the values for wholesale bills and returns: it starts from
 * the shared wholesale defaults, replaces captions, states, views and columns, and hands the
 * result to the base constructor.
 */
#include "WholeSaleDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentAnalyseValues wholeSaleDataAnalyseValues()
{
    // The defaults come first, since each assignment below overwrites one of them.
    DocumentAnalyseValues v = WholeSaleAnalyseValues();
    v.formName = "WholeSaleDataAnalyse";
    v.caption = "批发销货数据分析";
    v.stateCaption = QStringLiteral("验收");
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    // Two pieces for three states: the first state, 全部, has no condition, so the pieces belong to
    // the second and third in that order.
    v.statePieces = {QStringLiteral(" and Acception<>1 "), QStringLiteral(" and Acception=1 ")};
    v.stateWord.clear();
    v.sendBox = QStringLiteral("cxComboBox3");
    v.sendCaption = QStringLiteral("发       出");
    v.stopBox = QStringLiteral("cxComboBox4");
    v.documents = {QStringLiteral("批发销货单"), QStringLiteral("批发退货单")};
    v.views = {QStringLiteral(" vw_WholeSalePeihuoList "), QStringLiteral(" vw_WholeSalePeihuoRetList "),
               QStringLiteral("vw_WholeSalePeihuo")};
    v.exportRight = QStringLiteral("014-503-001");
    v.columns = AnalyseColumns(
        WholeSaleAnalyseCatalogue(),
        QStringLiteral("DJBH|DJRQ|AccTime|Accepter|YJWG|OrderID|NoticeID|DJGL|ZDR|ZDRQ|QDDM|QDMC|DM1|DM1MC|DM2|DM2MC|"
                       "ProductID|ProductName|SpProperty1|SX1MC|SpProperty2|SX2MC|SL|BZJ|DJ|ZK|JE|BZJE|Expr5|DLDM|DLMC|"
                       "SX8DM|JGMC|SX7DM|SX7MC|SX6DM|SX6MC|SX5MC|SX5DM|nfdm|nfmc|jjdm|jjmc|ppdm|ppmc|Year|Month|Week"));
    return v;
}

} // namespace

TWholeSaleDataAnalyse::TWholeSaleDataAnalyse() : TWholeSaleAnalyseBaseFrm(wholeSaleDataAnalyseValues()) {}

KV_REGISTER_CLASS(TWholeSaleDataAnalyse)

/*
 * Describes the pivot analysis of shop deliveries and returns: the shared shop analysis values are
 * taken, then overridden with the acceptance state, the stop and send boxes, the price choices and
 * the columns. The constructor passes the finished set to the common analysis window, and the
 * class holds no logic itself.
 */
#include "PeihuoDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "ShopAnalyseValues.h"

namespace {

DocumentAnalyseValues supplyAnalyseValues()
{
    DocumentAnalyseValues v = ShopAnalyseValues();
    v.formName = "PeihuoDataAnalyse";
    v.caption = "商店配货数据分析";
    v.stateCaption = QStringLiteral("验收");
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    // There are two conditions for three states because 全部 needs none, so the conditions stand one
    // place before their states: 未验收 is second in the list and its condition first. Each one
    // brings its own leading "and" and surrounding blanks, ready to be appended to a query.
    v.statePieces = {QStringLiteral(" and Acception<>1 "), QStringLiteral(" and Acception=1 ")};
    v.stateWord = QStringLiteral("验收：");
    v.stopBox = QStringLiteral("cxComboBox4");
    v.stopCaption = QStringLiteral("终        止");
    v.sendBox = QStringLiteral("cxComboBox3");
    v.sendCaption = QStringLiteral("发出");
    v.documents = {QStringLiteral("终端配货单"), QStringLiteral("终端退货单")};
    v.views = {QStringLiteral(" vw_PeihuoStoList "), QStringLiteral(" vw_PeihuoRetList "), QStringLiteral("vw_peihuo")};
    v.brand = AnalyseBrandLine::Empty;
    v.exportRight = QStringLiteral("014-303-001");
    // The two price lists are told apart by position. Here the wider one, with CostPrice, comes
    // first; in the second right below the narrower comes first and CostPrice appears only in the
    // last list.
    v.priceBox = {QStringLiteral("cxComboBox5"), QStringLiteral("价格选择"), QStringLiteral("014-303-002"),
                  QStringLiteral(" and PriceName in ('OutPrice1','CostPrice')"),
                  QStringLiteral(" and PriceName in ('OutPrice1')")};
    v.secondPriceRight = {QStringLiteral("cxComboBox5"), QStringLiteral("014-303-003"),
                          QStringLiteral(" and PriceName in ('OutPrice1','OutPrice2')"),
                          QStringLiteral(" and PriceName in ('OutPrice1','OutPrice2','CostPrice')")};
    v.layoutAfterRun = true;
    v.refreshAfterFailure = false;
    // The names pick columns from the shared catalogue. The literals are joined without a
    // separator, so each piece but the last must end with a bar; otherwise DM2MC and ProductID
    // would become one unknown name.
    v.columns = AnalyseColumns(
        ShopAnalyseCatalogue(),
        QStringLiteral("DJBH|DJRQ|AccTime|Accepter|YJWG|OrderID|NoticeID|DJGL|ZDR|ZDRQ|QDDM|QDMC|DM1|DM1MC|DM2|DM2MC|"
                       "ProductID|ProductName|SpProperty1|SX1MC|SpProperty2|SX2MC|SL|BZJ|DJ|ZK|JE|BZJE|Expr5|DLDM|DLMC|"
                       "nfdm|nfmc|jjdm|jjmc|ppdm|ppmc|PRICE|CASEJE|SX5DM|SX5MC|SX6MC|SX6DM|SX7MC|SX7DM|JGMC|SX8DM|"
                       "ABCCode|ABCName|Year|Month|Week"));
    return v;
}

} // namespace

TPeihuoDataAnalyse::TPeihuoDataAnalyse() : TDocumentAnalyseWindow(supplyAnalyseValues()) {}

KV_REGISTER_CLASS(TPeihuoDataAnalyse)

/*
 * Supplies the fixed settings of one analysis window and registers its class. The class adds no
 * behaviour of its own to TDocumentAnalyseWindow, which receives these values once, from the
 * constructor.
 */
#include "PurchaseDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PurchaseAnalyseValues.h"

namespace {

DocumentAnalyseValues purchaseDataAnalyseValues()
{
    // The module's shared analysis values come first and the assignments below replace the ones
    // that differ here; a value not assigned keeps the shared setting.
    DocumentAnalyseValues v = PurchaseAnalyseValues();
    v.formName = "PurchaseDataAnalyse";
    v.caption = "商品采购数据分析";
    v.stateCaption = QStringLiteral("验       收");
    v.documents = {QStringLiteral("商品采购入库单"), QStringLiteral("商品采购退货单")};
    v.views = {QStringLiteral(" vw_PurchaseStoList "), QStringLiteral(" vw_PurchaseRetList "),
               QStringLiteral("vw_purchase")};
    v.exportRight = QStringLiteral("014-203-001");
    v.moneyRight = QStringLiteral("014-203-002");
    v.states = {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")};
    // Two pieces for three states: they go with 未验收 and 已验收, while 全部 has no condition to add.
    v.statePieces = {QStringLiteral(" and Acception<>1 "), QStringLiteral(" and Acception=1 ")};
    v.stateWord = QStringLiteral("验收：");
    v.fixedPriceBox = QStringLiteral("cxComboBox6");
    v.fixedPriceSql = QStringLiteral("Select * from PriceList where PriceID='0'");
    v.columns = AnalyseColumns(
        PurchaseAnalyseCatalogue(),
        QStringLiteral(
            "DJBH|DJRQ|AccTime|Accepter|YJWG|OrderID|NoticeID|DJGL|ZDR|ZDRQ|QDDM|qdmc|DM1|dm1mc|DM2|dm2mc|ProductID|productname|SpProperty1|sx1mc|SpProperty2|sx2mc|SL|BZJ|DJ|ZK|JE|BZJE|Expr5|dldm|dlmc|PRICE|CASEJE|SX8DM|JGMC|SX7DM|SX7MC|SX6DM|SX6MC|SX5MC|SX5DM|nfdm|nfmc|jjdm|jjmc|ppdm|ppmc|Year|Month|Week"));
    return v;
}

} // namespace

TPurchaseDataAnalyse::TPurchaseDataAnalyse() : TDocumentAnalyseWindow(purchaseDataAnalyseValues()) {}

KV_REGISTER_CLASS(TPurchaseDataAnalyse)

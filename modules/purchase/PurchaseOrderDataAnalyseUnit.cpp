/*
 * Configures the analysis window over purchase orders and return orders by copying the shared
 * purchase settings and overwriting some of them, so a setting not assigned here keeps its shared
 * value.
 */
#include "PurchaseOrderDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PurchaseAnalyseValues.h"

namespace {

DocumentAnalyseValues purchaseOrderDataAnalyseValues()
{
    DocumentAnalyseValues v = PurchaseAnalyseValues();
    v.formName = "PurchaseOrderDataAnalyse";
    v.caption = "商品采购订单数据分析";
    v.stateCaption = QStringLiteral("审        核");
    v.documents = {QStringLiteral("商品采购订单"), QStringLiteral("商品采购退货订单")};
    v.views = {QStringLiteral(" vw_PurchaseOrder "), QStringLiteral(" vw_PurchaseRetAppList "),
               QStringLiteral("vw_PurchaseAppList")};
    v.exportRight = QStringLiteral("014-201-001");
    v.moneyRight = QStringLiteral("014-201-002");
    // The catalogue supplies the columns and this bar-separated text names the ones taken;
    // OrderID, which the notice analysis lists, is absent here.
    v.columns = AnalyseColumns(
        PurchaseAnalyseCatalogue(),
        QStringLiteral(
            "DJBH|DJRQ|CheckTime|Checker|YJWG|DJGL|ZDR|ZDRQ|QDDM|qdmc|DM1|dm1mc|DM2|dm2mc|ProductID|productname|SpProperty1|sx1mc|SpProperty2|sx2mc 尺码名称|SL|BZJ|DJ|ZK|JE|BZJE|Expr5|dlmc|dldm|SX8DM|JGMC|SX7DM|SX7MC|SX6DM|SX6MC|SX5MC|SX5DM|nfdm|nfmc|jjdm|jjmc|ppdm|ppmc|Year|Month|Week"));
    return v;
}

} // namespace

TPurchaseOrderDataAnalyse::TPurchaseOrderDataAnalyse() : TDocumentAnalyseWindow(purchaseOrderDataAnalyseValues()) {}

KV_REGISTER_CLASS(TPurchaseOrderDataAnalyse)

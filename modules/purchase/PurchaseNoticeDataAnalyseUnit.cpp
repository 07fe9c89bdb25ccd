/*
 * Fills the settings record for the analysis window over purchase receipt and return notices: the
 * shared purchase settings come first, then this window's own values are written over them, and
 * the window class is registered.
 */
#include "PurchaseNoticeDataAnalyseUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PurchaseAnalyseValues.h"

namespace {

DocumentAnalyseValues purchaseNoticeDataAnalyseValues()
{
    DocumentAnalyseValues v = PurchaseAnalyseValues();
    v.formName = "PurchaseNoticeDataAnalyse";
    v.caption = "商品采购通知数据分析";
    v.stateCaption = QStringLiteral("审       核");
    v.documents = {QStringLiteral("商品采购进货通知单"), QStringLiteral("商品采购退货通知单")};
    // The first two views follow the order of the two titles above, so reorder both lists
    // together; the third has no title of its own.
    v.views = {QStringLiteral(" vw_PurchaseStoNotList "), QStringLiteral(" vw_PurchaseRetNotList "),
               QStringLiteral("vw_PurchaseNotice")};
    v.exportRight = QStringLiteral("014-202-001");
    v.moneyRight = QStringLiteral("014-202-002");
    v.columns = AnalyseColumns(
        PurchaseAnalyseCatalogue(),
        QStringLiteral(
            "DJBH|DJRQ|CheckTime|Checker|YJWG|OrderID|DJGL|ZDR|ZDRQ|QDDM|qdmc|DM1|dm1mc|DM2|dm2mc|ProductID|productname|SpProperty1|sx1mc|SpProperty2|sx2mc 尺码名称|SL|BZJ|DJ|ZK|JE|BZJE|Expr5|dldm|dlmc|SX8DM|JGMC|SX7DM|SX7MC|SX6DM|SX6MC|SX5MC|SX5DM|nfdm|nfmc|jjdm|jjmc|ppdm|ppmc|Year|Month|Week"));
    return v;
}

} // namespace

TPurchaseNoticeDataAnalyse::TPurchaseNoticeDataAnalyse() : TDocumentAnalyseWindow(purchaseNoticeDataAnalyseValues()) {}

KV_REGISTER_CLASS(TPurchaseNoticeDataAnalyse)

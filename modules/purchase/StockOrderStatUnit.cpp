/*
 * Describes the purchase order statistics as a set of values and leaves the work to the shared
 * statistics window, which receives them in its constructor. Changing the report therefore means
 * changing a value here.
 */
#include "StockOrderStatUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

DocumentStatValues stockOrderStatValues()
{
    DocumentStatValues v;
    v.formName = "StockOrderStat";
    v.caption = "商品采购订单统计";
    v.layoutTitle = "商品采购订单统计";
    v.head = "EXEC st_GetQueryDataFromServer ";
    v.kindPrefix = "StockAPPList";
    v.documents = {QStringLiteral("商品采购订单"), QStringLiteral("商品采购退货订单")};
    // There is one view more than there are documents: the first is the combined list, the other
    // two follow the documents in order, so both lists have to be extended together.
    v.views = {QStringLiteral("vw_PurchaseAppList"), QStringLiteral(" vw_PurchaseOrder "),
               QStringLiteral(" vw_PurchaseRetAppList ")};
    v.stateCaption = "审       核";
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    v.stateColumn = "Checked";
    v.stopBox = "cxComboBox3";
    v.party = DocumentStatParty::Purchase;
    v.exportRight = "201-001-001";
    v.priceRight = "201-001-002";
    v.headerColumns = {QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                       QStringLiteral("YJWG 预计完工日"),    QStringLiteral("DJGL 单据关联"),
                       QStringLiteral("ZDR 制单人"),         QStringLiteral("ZDRQ 制单日期")};
    v.quantities = {QStringLiteral("SL 数量"), QStringLiteral("SL1 执行通知数"), QStringLiteral("SL3 执行采购数"),
                    QStringLiteral("SL2 采购完成数")};
    v.clear = DocumentStatClear::ActiveShown;
    v.plainMoney = true;
    v.firstLevelTitles = {QStringLiteral("CheckTime 审核时间")};
    v.menuNames = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N4")};
    v.failureText = false;
    v.closesOtherSets = false;
    // The first text names a form class. TStockOrderForm is registered under that name in its own
    // unit, so renaming the class means changing this text too.
    v.first = {"TStockOrderForm", "商品采购订单", "PurchaseOrder"};
    v.second = {"TPurchaseRetAppList", "采购退货申请单", "PurchaseRetAppList"};
    return v;
}

} // namespace

TStockOrderStat::TStockOrderStat() : TDocumentStatWindow(stockOrderStatValues()) {}

KV_REGISTER_CLASS(TStockOrderStat)

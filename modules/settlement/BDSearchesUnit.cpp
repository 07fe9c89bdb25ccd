/*
 * Describes the purchase settlement search as data, naming the bill table, the supplier table and
 * the texts, and leaves the searching to TBalanceSearch.
 */
#include "BDSearchesUnit.h"

namespace {

TBalanceSearchKind purchaseSearch()
{
    TBalanceSearchKind k;
    k.formName = QStringLiteral("BDSearches");
    k.caption = QStringLiteral("采购结算单据检索");
    k.table = QStringLiteral("JinHuoJieSuanList");
    k.partyTable = QStringLiteral("SupplierList");
    k.partyLabel = QStringLiteral("厂商代码");
    k.supplier = true;
    return k;
}

} // namespace

TBDSearches::TBDSearches(QWidget* parent) : TBalanceSearch(purchaseSearch(), parent) {}

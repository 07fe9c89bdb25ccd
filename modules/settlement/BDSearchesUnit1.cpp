/*
 * Gives TBalanceSearch the sales bill table and the customer table, leaves the supplier flag at
 * its default, and registers the class with the class registry.
 */
#include "BDSearchesUnit1.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TBalanceSearchKind salesSearch()
{
    TBalanceSearchKind k;
    k.formName = QStringLiteral("BDSearches1");
    k.caption = QStringLiteral("销售结算单据检索");
    k.table = QStringLiteral("YeWuJieSuanList");
    k.partyTable = QStringLiteral("CustomerList");
    k.partyLabel = QStringLiteral("结算对象");
    return k;
}

} // namespace

TBDSearches1::TBDSearches1(QWidget* parent) : TBalanceSearch(salesSearch(), parent) {}

KV_REGISTER_CLASS(TBDSearches1)

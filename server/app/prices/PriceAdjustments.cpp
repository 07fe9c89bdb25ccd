// Applying adjustment documents: the price and cost documents to the product list SpList, the
// customer price document's passed lines to the customer's own list cutmerSpList. Every price is
// set to the line's absolute value (a line without a value keeps the product's), so applying a
// document twice changes nothing more.

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/tsql/Session.h"

namespace appbase {

namespace {

bool documentChecked(sqlite3* db, const char* sql, const QString& number)
{
    Statement st(db, sql);
    st.bindText(1, number.trimmed());
    return st.step();
}

// UpdatetProductPrice(number): false when no checked price document has that number.
kv::RemoteValue updateProductPrice(appsrv::MethodCall& call)
{
    WriteTransaction tx(call.db);
    if (!documentChecked(call.db, "SELECT 1 FROM PriceAdjustList WHERE DJBH = ?1 AND Checked = '1'", call.text(0)))
        return kv::RemoteValue::fromBool(false);
    Statement st(
        call.db,
        "UPDATE SpList SET "
        "InPrice1 = IFNULL(m.InPrice1, SpList.InPrice1), InPrice2 = IFNULL(m.InPrice2, SpList.InPrice2), "
        "InPrice3 = IFNULL(m.InPrice3, SpList.InPrice3), InPrice4 = IFNULL(m.InPrice4, SpList.InPrice4), "
        "OutPrice1 = IFNULL(m.OutPrice1, SpList.OutPrice1), OutPrice2 = IFNULL(m.OutPrice2, SpList.OutPrice2), "
        "OutPrice3 = IFNULL(m.OutPrice3, SpList.OutPrice3), OutPrice4 = IFNULL(m.OutPrice4, SpList.OutPrice4) "
        "FROM PriceAdjustListMX m WHERE m.DJBH = ?1 AND m.ProductID = SpList.ProductID");
    st.bindText(1, call.text(0).trimmed());
    st.execute();
    tx.commit();
    return kv::RemoteValue::fromBool(true);
}

// UpdatetProductCostPrice(number): false when no checked cost document has that number.
kv::RemoteValue updateProductCostPrice(appsrv::MethodCall& call)
{
    WriteTransaction tx(call.db);
    if (!documentChecked(call.db, "SELECT 1 FROM CostAdjustList WHERE DJBH = ?1 AND Checked = '1'", call.text(0)))
        return kv::RemoteValue::fromBool(false);
    Statement st(call.db, "UPDATE SpList SET CostPrice = IFNULL(m.CostPrice, SpList.CostPrice) "
                          "FROM CostAdjustListMX m WHERE m.DJBH = ?1 AND m.ProductID = SpList.ProductID");
    st.bindText(1, call.text(0).trimmed());
    st.execute();
    tx.commit();
    return kv::RemoteValue::fromBool(true);
}

// exec ST_CUSTOMER_SPLIST_PRICE_ADJUST number, customer, '0': the document's lines with isPass "1"
// become the customer's sales prices.
void customerPriceAdjust(tsql::ProcedureCall& call)
{
    Statement st(call.session.db(), "UPDATE cutmerSpList SET "
                                    "OutPrice1 = IFNULL(m.OutPrice1, cutmerSpList.OutPrice1), "
                                    "OutPrice2 = IFNULL(m.OutPrice2, cutmerSpList.OutPrice2), "
                                    "OutPrice3 = IFNULL(m.OutPrice3, cutmerSpList.OutPrice3), "
                                    "OutPrice4 = IFNULL(m.OutPrice4, cutmerSpList.OutPrice4) "
                                    "FROM CutmerSpListPriceAdjMx m WHERE m.DJBH = ?1 AND m.isPass = '1' "
                                    "AND m.ProductID = cutmerSpList.ProductID AND cutmerSpList.customerID = ?2");
    st.bindText(1, procedureArg(call, 0));
    st.bindText(2, procedureArg(call, 1));
    st.execute();
}

const appsrv::MethodRegistrar priceRegistrar("UpdatetProductPrice", updateProductPrice);
const appsrv::MethodRegistrar costRegistrar("UpdatetProductCostPrice", updateProductCostPrice);
const tsql::ProcedureRegistrar customerPriceRegistrar(QStringLiteral("ST_CUSTOMER_SPLIST_PRICE_ADJUST"),
                                                      tsql::ProcedureAccess::Writes, customerPriceAdjust);

} // namespace

} // namespace appbase

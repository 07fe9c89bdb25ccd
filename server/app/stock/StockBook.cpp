// The stock figures, read from the journal, its month-end snapshots and the pending view.

#include "kv/appstock/StockBook.h"

#include <sqlite3.h>

#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/StockRules.h"

namespace appstock {

namespace {

using appbase::Statement;

// Parameters ?1 warehouse, ?2 product, ?3 colour, ?4 size; the condition over a row source.
QString scopeCondition(const StockScope& scope, const char* warehouseColumn = "CKDM")
{
    // The parameter numbers are shared with bindScope, which must take the same branches. A
    // variant wins over a product, and with neither the condition covers the whole warehouse.
    QString c = QStringLiteral("%1 = ?1").arg(QLatin1String(warehouseColumn));
    if (scope.variant)
        c += QStringLiteral(" AND ProductID = ?2 AND SpProperty1 = ?3 AND SpProperty2 = ?4");
    else if (!scope.product.isEmpty())
        c += QStringLiteral(" AND ProductID = ?2");
    return c;
}

// Binds exactly the numbers scopeCondition wrote for this scope; callers put their own parameters
// at ?5 and above, which leaves ?2 to ?4 free for a scope without them.
void bindScope(Statement& st, const StockScope& scope)
{
    st.bindText(1, scope.warehouse);
    if (scope.variant) {
        st.bindText(2, scope.variant->productId);
        st.bindText(3, scope.variant->spProperty1);
        st.bindText(4, scope.variant->spProperty2);
    } else if (!scope.product.isEmpty()) {
        st.bindText(2, scope.product);
    }
}

// Runs a SELECT of ProductID, SpProperty1, SpProperty2, quantity into sums (factor applied).
void addSums(Statement& st, VariantSums& sums, double factor = 1)
{
    // Adds to what is already there, so a variant returned in two rows, or by two queries, ends as
    // one total. A factor of -1 turns the journal's negative OUT quantities positive: -4 becomes
    // 4.
    while (st.step()) {
        const double q = sqlite3_column_double(st.get(), 3) * factor;
        if (q != 0)
            sums[{st.textColumn(0), st.textColumn(1), st.textColumn(2)}] += q;
    }
}

// Drops variants whose parts cancelled out, such as 5 in and 5 out. Negative figures stay.
VariantSums withoutZeros(VariantSums sums)
{
    std::erase_if(sums, [](const auto& entry) { return entry.second == 0; });
    return sums;
}

const char* const kGroup = " GROUP BY ProductID, SpProperty1, SpProperty2";

} // namespace

QString serverDay(sqlite3* db)
{
    Statement st(db, "SELECT date('now', 'localtime')");
    st.step();
    return st.textColumn(0);
}

// The customer's default warehouse; a missing customer, or a NULL or blank DefStock, falls back to
// the customer's own code.
QString stockOf(sqlite3* db, const QString& customer)
{
    Statement st(db, "SELECT NULLIF(TRIM(DefStock), '') FROM CustomerList WHERE CustomerID = ?1");
    st.bindText(1, customer);
    if (st.step() && !st.nullColumn(0))
        return st.textColumn(0);
    return customer;
}

// A code listed as a warehouse stands for itself, even if a customer of the same code has a
// default warehouse.
QString warehouseOf(sqlite3* db, const QString& code)
{
    Statement st(db, "SELECT 1 FROM StorageList WHERE StorageID = ?1");
    st.bindText(1, code);
    return st.step() ? code : stockOf(db, code);
}

// Sums the journal from its beginning up to and including the day, by booking date (RQ) or
// document date (DJRQ).
VariantSums plainBook(sqlite3* db, const StockScope& scope, const QString& day, BookDate by)
{
    const QString sql =
        QStringLiteral("SELECT ProductID, SpProperty1, SpProperty2, SUM(SL) FROM CKJXCMX WHERE %1 AND "
                       "%2 <= ?5")
            .arg(scopeCondition(scope), by == BookDate::Booking ? QLatin1String("RQ") : QLatin1String("DJRQ"))
        + QLatin1String(kGroup);
    Statement st(db, sql.toUtf8().toStdString());
    bindScope(st, scope);
    st.bindText(5, day);
    VariantSums sums;
    addSums(st, sums);
    return withoutZeros(std::move(sums));
}

// Starts from the newest snapshot closed on or before the day and adds the journal after it: with
// a closing on 31 January, the stock of 10 February is that snapshot plus the rows of 1 to 10
// February. Snapshots are cut by RQ, so a query by document date has to sum the whole journal.
VariantSums book(sqlite3* db, const StockScope& scope, const QString& day, BookDate by)
{
    if (by == BookDate::Document)
        return plainBook(db, scope, day, by);
    Statement closing(db, "SELECT Year, Month, ClosingDate FROM StockClosing WHERE ClosingDate <= ?1 "
                          "ORDER BY ClosingDate DESC LIMIT 1");
    closing.bindText(1, day);
    if (!closing.step())
        return plainBook(db, scope, day, by);
    const QString cond = scopeCondition(scope);
    // The GROUP BY appended at the end belongs to the second SELECT alone. A variant can therefore
    // come once from the snapshot and once from the journal, and addSums joins the two.
    const QString sql =
        QStringLiteral("SELECT ProductID, SpProperty1, SpProperty2, SL FROM StockMonthEnd WHERE Year = ?6 AND "
                       "Month = ?7 AND %1 UNION ALL SELECT ProductID, SpProperty1, SpProperty2, SUM(SL) FROM CKJXCMX "
                       "WHERE %1 AND RQ > ?8 AND RQ <= ?5")
            .arg(cond)
        + QLatin1String(kGroup);
    Statement st(db, sql.toUtf8().toStdString());
    bindScope(st, scope);
    st.bindText(5, day);
    st.bindInt64(6, closing.intColumn(0));
    st.bindInt64(7, closing.intColumn(1));
    st.bindText(8, closing.textColumn(2));
    VariantSums sums;
    addSums(st, sums);
    return withoutZeros(std::move(sums));
}

// Goods sent to the warehouse (CKDM1) whose document line has no IN of the same Rev by that day.
// One received on the 12th still counts as in transit on the 10th.
VariantSums inTransit(sqlite3* db, const StockScope& scope, const QString& day)
{
    const QString sql =
        QStringLiteral("SELECT ProductID, SpProperty1, SpProperty2, SUM(SL) FROM CKJXCMX o WHERE %1 AND Event = 'OUT' "
                       "AND RQ <= ?5 AND NOT EXISTS (SELECT 1 FROM CKJXCMX i WHERE i.BillTable = o.BillTable AND "
                       "i.DJBH = o.DJBH AND i.MXBH = o.MXBH AND i.Rev = o.Rev AND i.Event = 'IN' AND i.RQ <= ?5)")
            .arg(scopeCondition(scope, "CKDM1"))
        + QLatin1String(kGroup);
    Statement st(db, sql.toUtf8().toStdString());
    bindScope(st, scope);
    st.bindText(5, day);
    VariantSums sums;
    addSums(st, sums, -1);
    return sums;
}

// The OUT quantities of the pending view, made positive. There is no date limit, so usable
// subtracts the same figure whatever day it is asked for.
VariantSums uncertain(sqlite3* db, const StockScope& scope)
{
    const QString sql = QStringLiteral("SELECT ProductID, SpProperty1, SpProperty2, SUM(SL) FROM VW_CKJXCMX_Pending "
                                       "WHERE %1 AND Event = 'OUT'")
                            .arg(scopeCondition(scope))
                        + QLatin1String(kGroup);
    Statement st(db, sql.toUtf8().toStdString());
    bindScope(st, scope);
    VariantSums sums;
    addSums(st, sums, -1);
    return sums;
}

namespace {

VariantSums reservedBy(sqlite3* db, const StockScope& scope, const QString& rows)
{
    if (rows.isEmpty())
        return {};
    // Both texts go in through one arg call, so a percent mark inside rows is not taken for a
    // placeholder.
    const QString sql = QStringLiteral("SELECT ProductID, SpProperty1, SpProperty2, SUM(SL) FROM (%1) WHERE %2")
                            .arg(rows, scopeCondition(scope))
                        + QLatin1String(kGroup);
    Statement st(db, sql.toUtf8().toStdString());
    bindScope(st, scope);
    VariantSums sums;
    addSums(st, sums);
    return sums;
}

} // namespace

VariantSums reserve(sqlite3* db, const StockScope& scope) { return reservedBy(db, scope, noticeReserveRows(db)); }

// Book less pending OUTs less reserve, plus goods in transit when asked: 10 - 2 - 3 = 5, and with
// 4 on the way 9. An empty day means today. The day applies to the book and the transit, not to
// the pending or reserved quantities. The result can be negative, when more is promised than the
// book holds.
VariantSums usable(sqlite3* db, const StockScope& scope, UsableRule rule, bool virtualToo, const QString& day)
{
    const QString at = day.isEmpty() ? serverDay(db) : day;
    VariantSums sums = book(db, scope, at);
    for (const auto& [v, q] : uncertain(db, scope))
        sums[v] -= q;
    for (const auto& [v, q] :
         rule == UsableRule::Channel ? reserve(db, scope) : reservedBy(db, scope, shopReserveRows(db)))
        sums[v] -= q;
    if (virtualToo) {
        for (const auto& [v, q] : inTransit(db, scope, at))
            sums[v] += q;
    }
    return withoutZeros(std::move(sums));
}

double sumOf(const VariantSums& sums)
{
    double total = 0;
    for (const auto& entry : sums)
        total += entry.second;
    return total;
}

} // namespace appstock

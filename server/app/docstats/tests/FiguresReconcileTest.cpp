// The statistics, size-column kinds and analyses of the document families against the document lines:
// on the demo with a document of two lines of one variant at two prices added to each family, every
// kind's sums of quantity and amount equal an independent sum over the line and header tables, and a
// summed row's prices are its amounts over its quantity. A failure names the kind and the view.

#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <QDate>

#include "DocStatsTestSupport.h"
#include "StockTestSupport.h"

using namespace stocktest;
using docstatstest::columnNames;
using docstatstest::kEndings;

namespace {

// The header tables whose documents each family's statistics read; each gets a document "<prefix>ZF01"
// of 6 pieces at 299 and 4 pieces at 100 (standard price 200, discount 0.5) of one variant.
const char* const kHeaders[] = {"PeihuoStoList",          "PeihuoRetList",        "PeihuoAPPList",
                                "PeihuoStoNotList",       "WholeSalePeihuoList",  "WholeSalePeihuoAppList",
                                "WholeSalePeihuoNotList", "PurchaseStoList",      "PurchaseOrder",
                                "PurchaseStoNotList",     "POSSellList",          "POSRetList",
                                "RoutePeihuoList",        "RoutePeihuoAppList",   "RoutePeihuoNotList",
                                "P_ProduceInStorage",     "P_ProduceStorNotList", "TransferManagement"};

// The function returns void because ASSERT_TRUE needs that. A failed insert leaves this function,
// not the test that called it.
void addDocuments(kv::RemoteConnection& c)
{
    // The number comes from the position in kHeaders: PeihuoStoList gets ZF01, WholeSalePeihuoList
    // ZF05, PurchaseStoList ZF08, POSSellList ZF11. The price test below looks documents up by
    // these numbers, so new headers belong at the end of the list.
    int n = 0;
    for (const char* header : kHeaders) {
        const QString table = QLatin1String(header);
        const QString number = QStringLiteral("ZF%1").arg(++n, 2, 10, QLatin1Char('0'));
        // Stop is written as '0', so the kinds that leave out stopped documents still count this
        // one. Today's date puts it inside the periods that reach up to the current day.
        ASSERT_TRUE(run(c, QStringLiteral("insert into %1 (DJBH, DJRQ, QDDM, DM1, DM2, Checked, Stop) values ('%2', "
                                          "'%3', '01', 'CK01', 'CK01', '0', '0')")
                               .arg(table, number, today())))
            << header;
        // The first line is 6 x 299 = 1,794 without discount, the second 4 x 100 = 400 against a
        // standard 4 x 200 = 800. Together that is 10 pieces, JE 2,194 and BZJE 2,594. Both lines
        // are the same variant, so a summing kind has to merge them, and the plain mean of the
        // prices, 199.50, differs from the right 219.40.
        ASSERT_TRUE(run(c, QStringLiteral("insert into %1MX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                                          "SL, DJ, ZK, JE, BZJ, BZJE) values ('%2', 1, 1, 'A26001', '01', 'M', 6, "
                                          "299, 1, 1794, 299, 1794), ('%2', 2, 2, 'A26001', '01', 'M', 4, 100, 0.5, "
                                          "400, 200, 800)")
                               .arg(table, number)))
            << header;
    }
}

// The line and header tables behind each view the kinds read: "Table" or "Table,-Table" for a union of
// documents less their returns.
const std::map<QString, QString>& viewTables()
{
    // Built once on first use. The keys are lower case, because the views are written with varying
    // capitals and lineSums lowers the name before it looks it up.
    static const std::map<QString, QString> tables = [] {
        std::map<QString, QString> m;
        // Registers three keys for a flow: the union and each of its two parts. The first call
        // maps vw_peihuo to "PeihuoStoList,-PeihuoRetList", vw_peihuostolist to PeihuoStoList and
        // vw_peihuoretlist to PeihuoRetList.
        const auto family = [&m](const char* all, const char* documents, const char* returns) {
            m[QString::fromLatin1(all).toLower()] =
                QString::fromLatin1(documents) + QStringLiteral(",-") + QString::fromLatin1(returns);
            m[QStringLiteral("vw_") + QString::fromLatin1(documents).toLower()] = QString::fromLatin1(documents);
            m[QStringLiteral("vw_") + QString::fromLatin1(returns).toLower()] = QString::fromLatin1(returns);
        };
        family("vw_peihuo", "PeihuoStoList", "PeihuoRetList");
        family("vw_PeiHuoOrder", "PeihuoAPPList", "PeihuoRetAppList");
        family("vw_PeiHuoNotice", "PeihuoStoNotList", "PeihuoRetNotList");
        family("vw_WholeSalePeihuo", "WholeSalePeihuoList", "WholeSalePeihuoRetList");
        family("vw_WholeSaleOrder", "WholeSalePeihuoAppList", "WholeSalePeihuoRetAppList");
        family("vw_WholeSaleNotice", "WholeSalePeihuoNotList", "WholeSalePeihuoRetNotList");
        family("vw_purchase", "PurchaseStoList", "PurchaseRetList");
        // Here the union view is vw_PurchaseAppList, while the documents lie in PurchaseOrder. The
        // part's key is therefore vw_purchaseorder, and vw_purchaseapplist stands for orders less
        // returned orders.
        family("vw_PurchaseAppList", "PurchaseOrder", "PurchaseRetAppList");
        family("vw_PurchaseNotice", "PurchaseStoNotList", "PurchaseRetNotList");
        family("vw_routePeihuo", "RoutePeihuoList", "RoutePeihuoRetList");
        family("vw_RouteOrder", "RoutePeihuoAppList", "RoutePeihuoRetAppList");
        family("vw_RouteNotice", "RoutePeihuoNotList", "RoutePeihuoRetNotList");
        // The bill views do not follow the naming the lambda relies on: the view is vw_possell but
        // the table POSSellList. They are entered by hand for that reason.
        m[QStringLiteral("vw_possell")] = QStringLiteral("POSSellList");
        m[QStringLiteral("vw_posretsell")] = QStringLiteral("POSRetList");
        m[QStringLiteral("vw_posall")] = QStringLiteral("POSSellList,-POSRetList");
        m[QStringLiteral("vw_transfermanagement")] = QStringLiteral("TransferManagement");
        // The order-fair cases name the table itself as their view, so this key has no view
        // prefix.
        m[QStringLiteral("ordersgoodlist")] = QStringLiteral("OrdersGoodList");
        // the size-column views read the same lines
        const std::pair<const char*, const char*> exp[] = {
            {"VW_POSSellExp", "vw_possell"},
            {"VW_POSRetSellExp", "vw_posretsell"},
            {"VW_POSALLExp", "vw_posall"},
            {"VW_PeihuoStoListExp", "vw_peihuostolist"},
            {"VW_PeihuoRetListExp", "vw_peihuoretlist"},
            {"VW_PeihuoALLExp", "vw_peihuo"},
            {"VW_PeihuoAPPListExp", "vw_peihuoapplist"},
            {"VW_PeihuoRetAppListExp", "vw_peihuoretapplist"},
            {"VW_PeihuoOrderExp", "vw_peihuoorder"},
            {"VW_PeihuoStoNotListExp", "vw_peihuostonotlist"},
            {"VW_PeihuoRetNotListExp", "vw_peihuoretnotlist"},
            {"VW_PeihuoNoticeExp", "vw_peihuonotice"},
            {"VW_RoutePeihuoExp", "vw_routepeihuo"},
            {"VW_RoutePeihuoListExp", "vw_routepeihuolist"},
            {"VW_RoutePeihuoRetListExp", "vw_routepeihuoretlist"},
            {"VW_RoutePeihuoOrderExp", "vw_routeorder"},
            {"VW_RoutePeihuoAppListExp", "vw_routepeihuoapplist"},
            {"VW_RoutePeihuoRetAppListExp", "vw_routepeihuoretapplist"},
            {"VW_RoutePeihuoNoticeExp", "vw_routenotice"},
            {"VW_RoutePeihuoNotListExp", "vw_routepeihuonotlist"},
            {"VW_RoutePeihuoRetNotListExp", "vw_routepeihuoretnotlist"},
            {"VW_WholeSalePeihuoListExp", "vw_wholesalepeihuolist"},
            {"VW_WholeSalePeihuoRetListExp", "vw_wholesalepeihuoretlist"},
            {"VW_WholeSalePeihuoExp", "vw_wholesalepeihuo"},
            {"VW_WholeSalePeihuoAppListExp", "vw_wholesalepeihuoapplist"},
            {"VW_WholeSalePeihuoRetAppListExp", "vw_wholesalepeihuoretapplist"},
            {"VW_WholeSalePeihuoOrderExp", "vw_wholesaleorder"},
            {"VW_WholeSalePeihuoNotListExp", "vw_wholesalepeihuonotlist"},
            {"VW_WholeSalePeihuoRetNotListExp", "vw_wholesalepeihuoretnotlist"},
            {"VW_WholeSalePeihuoNoticeExp", "vw_wholesalenotice"},
            {"VW_PurchaseStoListExp", "vw_purchasestolist"},
            {"VW_PurchaseRetListExp", "vw_purchaseretlist"},
            {"VW_PurchaseExp", "vw_purchase"},
            {"VW_PurchaseOrderExp", "vw_purchaseorder"},
            {"VW_PurchaseRetAppListExp", "vw_purchaseretapplist"},
            {"vw_PurchaseAppListExp", "vw_purchaseapplist"},
            {"VW_PurchaseStoNotListExp", "vw_purchasestonotlist"},
            {"VW_PurchaseRetNotListExp", "vw_purchaseretnotlist"},
            {"vw_PurchaseNoticeListExp", "vw_purchasenotice"},
        };
        // at() throws when the plain view has no entry, so a misspelt name fails at once instead
        // of mapping to nothing. This is also why the loop comes after the family calls.
        for (const auto& [view, same] : exp)
            m[QString::fromLatin1(view).toLower()] = m.at(QString::fromLatin1(same));
        // the production lines: notices and returns of notices, receipts and returns, each counted as it is
        m[QStringLiteral("vwp_producestornotlist")] = QStringLiteral("P_ProduceStorNotList");
        m[QStringLiteral("vwp_produceretnotlist")] = QStringLiteral("P_ProduceRetNotList");
        m[QStringLiteral("vwp_produceinstorage")] = QStringLiteral("P_ProduceInStorage");
        m[QStringLiteral("vwp_produceretlist")] = QStringLiteral("P_ProduceRetList");
        // There is no minus sign before the second table: the production unions count returns as
        // positive quantities, unlike the unions of the other flows.
        m[QStringLiteral("vwp_producenotice")] = QStringLiteral("P_ProduceStorNotList,P_ProduceRetNotList");
        m[QStringLiteral("vwp_produceinoutstor")] = QStringLiteral("P_ProduceInStorage,P_ProduceRetList");
        // The size-column views take over the tables of their plain views, so those entries have
        // to exist first. InOutStor, for example, copies vwp_produceinoutstor to
        // vwp_produceinoutstorexp.
        for (const char* v : {"StorNotList", "RetNotList", "InStorage", "RetList", "Notice", "InOutStor"})
            m[QStringLiteral("vwp_produce%1exp").arg(QString::fromLatin1(v).toLower())] =
                m.at(QStringLiteral("vwp_produce%1").arg(QString::fromLatin1(v).toLower()));
        // The notice union is also read through a size-column view with "List" in its name, which
        // the loop above does not produce.
        m[QStringLiteral("vwp_producenoticelistexp")] = m.at(QStringLiteral("vwp_producenotice"));
        return m;
    }();
    return tables;
}

// The independent sums of quantity and amount (JE, or BZJE for the size-column kinds) over the line and
// header tables behind the view.
std::pair<double, double> lineSums(kv::RemoteConnection& c, const QString& view, const char* amount,
                                   const QString& where = QString())
{
    // A case can put '-' before its view where the kind answers returns as negative. The recursion
    // sums the view as usual and turns both signs. The test comes before any trimming, so the
    // minus has to be the very first character.
    if (view.startsWith(QLatin1Char('-'))) { // counted negative
        const auto [sl, je] = lineSums(c, view.mid(1), amount, where);
        return {-sl, -je};
    }
    // The padding and capitals a case sends to the server are removed for the lookup alone; the
    // call itself keeps them.
    const auto it = viewTables().find(view.trimmed().toLower());
    if (it == viewTables().end()) {
        // ADD_FAILURE marks the test failed and carries on, which a function that returns a value
        // needs, since the fatal assertions work only in void functions.
        ADD_FAILURE() << "no tables for " << view.toStdString();
        return {0, 0};
    }
    double sl = 0;
    double je = 0;
    // The loop takes each name by value, because the leading minus is read as the sign and then
    // removed from it. "PeihuoStoList,-PeihuoRetList" adds the first table's sums and subtracts
    // the second's.
    for (QString table : it->second.split(QLatin1Char(','))) {
        const double sign = table.startsWith(QLatin1Char('-')) ? -1 : 1;
        table.remove(QLatin1Char('-'));
        // The query goes to the tables and not to the view, so an error in the view's own SQL
        // shows up as a difference. The join to the header lets the condition name h as well as l,
        // and isnull turns the null sum of no rows into 0. The condition is appended after 1=1, so
        // it has to start with "and".
        const kv::RecordSet rs =
            kvtest::query(c, QStringLiteral("select isnull(sum(l.SL), 0), isnull(sum(l.%2), 0) from %1MX l join %1 h "
                                            "on h.DJBH = l.DJBH where 1=1 %3")
                                 .arg(table, QLatin1String(amount), where));
        sl += sign * rs.doubleAt(0, 0);
        je += sign * rs.doubleAt(0, 1);
    }
    return {sl, je};
}

// One kind over one view: the call, the quantity and amount columns of its answer, the amount summed
// from the lines, and the prices of a summed row with the columns they are the ratio of.
struct Case {
    QString name;
    QString view;
    QString call;
    // The quantity and amount name columns of the answer, which differ between kinds: SL, SUMSL,
    // Quantity or xssl. They are looked up without regard to case.
    const char* quantity;
    // Null where the case compares quantities only. The line amount below must still name a real
    // column, because lineSums puts it into its query either way.
    const char* amount;
    // The column of the line table that the answer's amount is compared with: JE, or BZJE where
    // the kind's JE column holds the standard amount.
    const char* lineAmount;
    bool summed;              // the rows are sums: their prices are checked
    QString where = {};       // the lines' condition (over l and h) where the kind reads only some
    double discountScale = 1; // 100 where the discount is a percentage
};

// Gives -1 for a null name and for a column the answer does not have, so the caller can tell "not
// compared" from "missing" by looking at the name. With two columns of the same name the first one
// is used.
int columnOf(const kv::RecordSet& rs, const char* name)
{
    if (!name)
        return -1;
    const QStringList names = columnNames(rs);
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The kind's sums against the lines' and each summed row's prices; the failures name the kind.
void reconcile(kv::RemoteConnection& c, const Case& k)
{
    // The trace adds the kind and view to failures reported further down, including those raised
    // inside lineSums.
    SCOPED_TRACE((k.name + QLatin1Char(' ') + k.view.trimmed()).toStdString());
    const kv::RecordSet rs = kvtest::query(c, k.call);
    const int sl = columnOf(rs, k.quantity);
    const int je = columnOf(rs, k.amount);
    // A missing column ends this case, since the sums below would read at index -1. The fatal
    // assertion leaves this function alone, so the loop over the cases goes on with the next one.
    ASSERT_GE(sl, 0) << k.quantity;
    ASSERT_TRUE(!k.amount || je >= 0) << k.amount;
    double slSum = 0;
    double jeSum = 0;
    for (int r = 0; r < rs.rowCount(); ++r) {
        // Summing the rows makes the comparison independent of the grouping: a kind split by
        // colour and size and one without the split must reach the same total.
        slSum += rs.doubleAt(r, sl);
        jeSum += je >= 0 ? rs.doubleAt(r, je) : 0;
    }
    const auto [lineSl, lineJe] = lineSums(c, k.view, k.lineAmount, k.where);
    // A figure rounded to two decimals can be off by 0.005, so the tolerance grows with the number
    // of rows. An answer of 20 rows may differ by 0.101, a single row by 0.006.
    const double rounding = 0.005 * rs.rowCount() + 0.001;
    EXPECT_NEAR(slSum, lineSl, rounding) << "quantity of " << k.name.toStdString();
    if (k.amount) {
        EXPECT_NEAR(jeSum, lineJe, rounding) << "amount of " << k.name.toStdString();
    }
    // An unfiltered case must have lines behind it, because otherwise the comparison would pass as
    // zero against zero. A case with its own condition may find no lines and is exempt.
    if (k.where.isEmpty()) {
        EXPECT_NE(lineSl, 0) << "no lines behind " << k.name.toStdString();
    }
    // The rows of the other cases are not checked for prices; their columns need not follow the
    // ratios below.
    if (!k.summed)
        return;
    // price column, amount column, quantity column
    const struct {
        const char* price;
        const char* amount;
        // The divisor. For DJ and BZJ it is the kind's quantity column, but for ZK it is the
        // standard amount, so the discount is JE / BZJE: 2,194 / 2,594 = 0.85 for the added
        // documents.
        const char* quantity;
    } prices[] = {{"DJ", "JE", k.quantity}, {"BZJ", "BZJE", k.quantity}, {"ZK", "JE", "BZJE"}};
    int checked = 0;
    for (const auto& p : prices) {
        const bool sizeAmount = QLatin1String(k.lineAmount) == QLatin1String("BZJE");
        // the size-column kinds' JE is the standard amount: BZJ over it
        const int price = columnOf(rs, p.price);
        // In the size-column kinds compared with BZJE, the column called JE already holds the
        // standard amount, so BZJ is checked against it and no BZJE column is looked for.
        const int amount = sizeAmount && QLatin1String(p.price) == QLatin1String("BZJ") ? je : columnOf(rs, p.amount);
        const int quantity = columnOf(rs, p.quantity);
        // A price is skipped where the answer lacks one of its three columns. For the size-column
        // kinds on the standard amount, DJ and ZK are skipped too, since JE is not the sales
        // amount there.
        if (price < 0 || amount < 0 || quantity < 0 || (sizeAmount && QLatin1String(p.price) != QLatin1String("BZJ")))
            continue;
        ++checked;
        for (int r = 0; r < rs.rowCount(); ++r) {
            const double q = rs.doubleAt(r, quantity);
            // A row whose pieces and returns cancel out has no price to compare, and the division
            // would blow up.
            if (std::abs(q) < 0.001)
                continue;
            const double scale = QLatin1String(p.price) == QLatin1String("ZK") ? k.discountScale : 1;
            // The allowance covers the rounding of the price and of the amount. It is scaled
            // together with a percentage: a discount of 0.85 is answered as 85 and may then differ
            // by 1.1 instead of 0.011.
            EXPECT_NEAR(rs.doubleAt(r, price), scale * rs.doubleAt(r, amount) / q, 0.011 * scale)
                << p.price << " of row " << r << " of " << k.name.toStdString();
        }
    }
    // The loop above passes over missing columns silently, so a summed kind that lost its price
    // columns would go unnoticed without this count.
    EXPECT_GT(checked, 0) << "no price column in " << k.name.toStdString();
}

// The union view is sent bare and its two parts with a blank on each side, so the cases exercise
// both ways of writing a view name.
QStringList triple(const char* all, const char* documents, const char* returns)
{
    return {QLatin1String(all), QLatin1Char(' ') + QLatin1String(documents) + QLatin1Char(' '),
            QLatin1Char(' ') + QLatin1String(returns) + QLatin1Char(' ')};
}

// Every kind the statistics and analyses windows send, over every view they send it with.
std::vector<Case> cases(kv::RemoteConnection& c)
{
    // The connection is needed only to read which order fairs the data holds; the remaining cases
    // are fixed.
    std::vector<Case> out;
    // The condition is left empty, so these calls take in the whole view, and the comparison needs
    // no condition on the lines.
    const auto query = [](const QString& view, const QString& kind) {
        return QStringLiteral("exec st_GetQueryDataFromServer '%1','','%2'").arg(view, kind);
    };
    // the statistics levels of the shop supply, wholesale, purchase and channel request and notice kinds
    const struct {
        const char* prefix;
        // The kinds of one entry are sent over these views only. A prefix with several groups of
        // views, such as PeiHuo, is listed once for each group.
        QStringList views;
    } levels[] = {
        {"PeiHuo", triple("vw_peihuo", "vw_PeihuoStoList", "vw_PeihuoRetList")},
        {"PeiHuo", triple("vw_PeiHuoOrder", "vw_PeihuoAPPList", "vw_PeihuoRetAppList")},
        {"PeiHuo", triple("vw_PeiHuoNotice", "vw_PeihuoStoNotList", "vw_PeihuoRetNotList")},
        {"WholeSaleList", triple("vw_WholeSalePeihuo", "vw_WholeSalePeihuoList", "vw_WholeSalePeihuoRetList")},
        {"WholeSaleOrder", triple("vw_WholeSaleOrder", "vw_WholeSalePeihuoAppList", "vw_WholeSalePeihuoRetAppList")},
        {"WholeSaleNotice", triple("vw_WholeSaleNotice", "vw_WholeSalePeihuoNotList", "vw_WholeSalePeihuoRetNotList")},
        {"StockList", triple("vw_purchase", "vw_PurchaseStoList", "vw_PurchaseRetList")},
        {"StockAPPList", triple("vw_PurchaseAppList", "vw_PurchaseOrder", "vw_PurchaseRetAppList")},
        {"StockNoticeList", triple("vw_PurchaseNotice", "vw_PurchaseStoNotList", "vw_PurchaseRetNotList")},
        {"RouteOrder", triple("vw_RouteOrder", "vw_RoutePeihuoAppList", "vw_RoutePeihuoRetAppList")},
        {"RouteNotice", triple("vw_RouteNotice", "vw_RoutePeihuoNotList", "vw_RoutePeihuoRetNotList")},
    };
    // Eleven entries, three views and nine endings give 297 cases.
    for (const auto& l : levels)
        for (const QString& view : l.views)
            for (const char* ending : kEndings) {
                const QString kind = QLatin1String(l.prefix) + QLatin1String(ending);
                // The class kinds count as summed too: their rows carry DJ, BZJ and ZK, so the
                // ratios hold for them just as for a product row.
                out.push_back({kind, view, query(view, kind), "SL", "JE", "JE", true});
            }
    // the channel deliveries through st_RouteStat
    for (const QString& view : triple("vw_routePeihuo", "vw_RoutePeihuoList", "vw_RoutePeihuoRetList"))
        for (const char* ending : kEndings) {
            // The kind names are built like those above but go through another procedure, which
            // makes them cases of their own.
            const QString kind = QStringLiteral("RouteList") + QLatin1String(ending);
            out.push_back(
                {kind, view, QStringLiteral("exec st_RouteStat '%1','','%2'").arg(view, kind), "SL", "JE", "JE", true});
        }
    // the terminal bills through GetPosSellList1
    for (const char* view : {"VW_POSALL", "VW_POSSell", "VW_POSRetSell"})
        for (const char* ending : kEndings) {
            // These views are sent without blanks, and the kind stands in the fifth argument,
            // after three empty ones.
            const QString kind = QStringLiteral("POSList") + QLatin1String(ending);
            out.push_back({kind, QLatin1String(view),
                           QStringLiteral("EXEC GetPosSellList1 '%1','','','','%2'").arg(QLatin1String(view), kind),
                           "SL", "JE", "JE", true});
        }
    // the size-column kinds over their families' views
    const struct {
        // Each group pairs the kinds with the views they are answered over. The purchase views
        // take the names ending in _1 where the shop and channel views take PurchaseAppMXKZ and
        // PurchaseAppMXKZNG.
        QStringList kinds;
        QStringList views;
    } sizes[] = {
        {{"PurchaseAppMXKZ", "PurchaseAppMXKZNG", "PurchaseAppSUMKZ", "PurchaseAppSUMKZNG"},
         {"VW_POSSellExp",           "VW_POSRetSellExp",         "VW_POSALLExp",
          "VW_PeihuoStoListExp",     "VW_PeihuoRetListExp",      "VW_PeihuoALLExp",
          "VW_PeihuoAPPListExp",     "VW_PeihuoRetAppListExp",   "VW_PeihuoOrderExp",
          "VW_PeihuoStoNotListExp",  "VW_PeihuoRetNotListExp",   "VW_PeihuoNoticeExp",
          "VW_RoutePeihuoExp",       "VW_RoutePeihuoListExp",    "VW_RoutePeihuoRetListExp",
          "VW_RoutePeihuoOrderExp",  "VW_RoutePeihuoAppListExp", "VW_RoutePeihuoRetAppListExp",
          "VW_RoutePeihuoNoticeExp", "VW_RoutePeihuoNotListExp", "VW_RoutePeihuoRetNotListExp"}},
        {{"PurchaseAppSUMKZ", "PurchaseAppSUMKZNG", "PurchaseAppMXKZ_1", "PurchaseAppMXKZNG_1"},
         {"VW_PurchaseStoListExp", "VW_PurchaseRetListExp", "VW_PurchaseExp", "VW_PurchaseOrderExp",
          "VW_PurchaseRetAppListExp", "vw_PurchaseAppListExp", "VW_PurchaseStoNotListExp", "VW_PurchaseRetNotListExp",
          "vw_PurchaseNoticeListExp"}},
        {{"WholeSaleOrderMXKZ", "WholeSaleOrderMXKZNG", "WholeSaleOrderSUMKZ", "WholeSaleOrderSUMKZNG"},
         {"VW_WholeSalePeihuoListExp", "VW_WholeSalePeihuoRetListExp", "VW_WholeSalePeihuoExp",
          "VW_WholeSalePeihuoAppListExp", "VW_WholeSalePeihuoRetAppListExp", "VW_WholeSalePeihuoOrderExp",
          "VW_WholeSalePeihuoNotListExp", "VW_WholeSalePeihuoRetNotListExp", "VW_WholeSalePeihuoNoticeExp"}},
    };
    // The quantity is read from SUMSL, and JE is compared with the lines' BZJE, which makes
    // reconcile check BZJ alone. The three groups give 84, 36 and 36 cases.
    for (const auto& z : sizes)
        for (const QString& view : z.views)
            for (const QString& kind : z.kinds)
                out.push_back({kind, view, query(view, kind), "SUMSL", "JE", "BZJE", true});
    // the production statistics and their size-column kinds
    const std::pair<const char*, const char*> produceViews[] = {
        {"VWP_ProduceNotice", "VWP_ProduceNoticeListExp"},     {"VWP_ProduceStorNotList", "VWP_ProduceStorNotListExp"},
        {"VWP_ProduceRetNotList", "VWP_ProduceRetNotListExp"}, {"VWP_ProduceInOutStor", "VWP_ProduceInOutStorExp"},
        {"VWP_ProduceInStorage", "VWP_ProduceInStorageExp"},   {"VWP_ProduceRetList", "VWP_ProduceRetListExp"}};
    // Each pair is a plain view and its size-column view. The names are listed together because
    // the notice pair does not just add "Exp".
    for (const auto& [name, expName] : produceViews) {
        const QString view = QLatin1String(name);
        const QString exp = QLatin1String(expName);
        // The plain kinds read the first view of the pair. Delta and Sum kinds are both marked as
        // summed, so their prices are checked as ratios as well.
        for (const char* kind : {"Delta_InNoticeAll", "Delta_InNoticeGG1", "Delta_InNoticeGG2", "Delta_InNoticeNull",
                                 "Sum_InNoticeAll", "Sum_InNoticeAllGG1", "Sum_InNoticeAllGG2", "Sum_InNoticeAllNull"})
            out.push_back(
                {QLatin1String(kind), view,
                 QStringLiteral("EXEC Stm_GetQueryDataFromServer '%1','','%2','',''").arg(view, QLatin1String(kind)),
                 "SL", "JE", "JE", true});
        // These size-column kinds are compared with the lines' JE, unlike the PurchaseApp and
        // WholeSaleOrder ones. With that, reconcile also checks DJ and ZK wherever the answer has
        // their columns.
        for (const char* kind :
             {"Delta_InNoticeExpGG1", "Delta_InNoticeExpNull", "Sum_InNoticeExpGG1", "Sum_InNoticeExpNull"})
            out.push_back(
                {QLatin1String(kind), exp,
                 QStringLiteral("EXEC Stm_GetQueryDataFromServer '%1','','%2','',''").arg(exp, QLatin1String(kind)),
                 "SUMSL", "JE", "JE", true});
        // An analysis answers lines and not sums, so only the totals are compared.
        out.push_back({QStringLiteral("ProduceDataAnalyse"), view,
                       QStringLiteral("EXEC Stm_GetQueryDataFromServer '%1','','ProduceDataAnalyse','',''").arg(view),
                       "SL", "JE", "JE", false});
    }
    // The name is that of the purchase notices' class kind, but these two views are not in that
    // family's list. The cases therefore cover the answer registered for the production views.
    for (const char* view : {"VWP_ProduceNotice", "VWP_ProduceInOutStor"})
        out.push_back({QStringLiteral("StockNoticeListFLNull"), QLatin1String(view),
                       query(QLatin1String(view), QStringLiteral("StockNoticeListFLNull")), "SL", "JE", "JE", true});
    // the analyses: every line of the view
    const struct {
        // The totals of these procedures have to match the lines of each view they accept, 28
        // views in all. A join that doubled or dropped lines would show up in the quantity.
        const char* procedure;
        QStringList views;
    } analyses[] = {
        {"st_PeihuoDataAnalyse", triple("vw_peihuo", "vw_PeihuoStoList", "vw_PeihuoRetList")
                                     + triple("vw_PeiHuoOrder", "vw_PeihuoAPPList", "vw_PeihuoRetAppList")
                                     + triple("vw_PeiHuoNotice", "vw_PeihuoStoNotList", "vw_PeihuoRetNotList")},
        {"st_WholeSaleDataAnalyse",
         triple("vw_WholeSalePeihuo", "vw_WholeSalePeihuoList", "vw_WholeSalePeihuoRetList")
             + triple("vw_WholeSaleOrder", "vw_WholeSalePeihuoAppList", "vw_WholeSalePeihuoRetAppList")
             + triple("vw_WholeSaleNotice", "vw_WholeSalePeihuoNotList", "vw_WholeSalePeihuoRetNotList")},
        {"st_PurchaseDataAnalyse", triple("vw_purchase", "vw_PurchaseStoList", "vw_PurchaseRetList")
                                       + triple("vw_PurchaseAppList", "vw_PurchaseOrder", "vw_PurchaseRetAppList")
                                       + triple("vw_PurchaseNotice", "vw_PurchaseStoNotList", "vw_PurchaseRetNotList")},
        {"ST_SDDH_DataAnalyse", {"VW_TransferManagement"}},
    };
    for (const auto& a : analyses)
        for (const QString& view : a.views)
            out.push_back({QLatin1String(a.procedure), view,
                           QStringLiteral("exec %1 '%2','',''").arg(QLatin1String(a.procedure), view), "SL", "JE", "JE",
                           false});
    // The shop supply analysis is also asked for the channel's union view, which the table above
    // does not list for it.
    out.push_back({QStringLiteral("st_PeihuoDataAnalyse"), QStringLiteral("vw_routePeihuo"),
                   QStringLiteral("exec st_PeihuoDataAnalyse 'vw_routePeihuo','',''"), "SL", "JE", "JE", false});
    // the channel's size-column kinds through st_RouteStatExp
    for (const char* view : {"VW_RoutePeihuoExp", "VW_RoutePeihuoListExp", "VW_RoutePeihuoRetListExp"})
        for (const char* kind : {"PurchaseAppMXKZ", "PurchaseAppMXKZNG", "PurchaseAppSUMKZ", "PurchaseAppSUMKZNG"})
            out.push_back(
                {QLatin1String(kind), QLatin1String(view),
                 QStringLiteral("exec st_RouteStatExp '%1','','%2'").arg(QLatin1String(view), QLatin1String(kind)),
                 "SUMSL", "JE", "BZJE", true});
    // the shipment lists and statements: per dealer, wholesaler or document
    out.push_back({QStringLiteral("ST_FranchiserCheckList"), QStringLiteral("vw_routePeihuo"),
                   QStringLiteral("exec ST_FranchiserCheckList ''"), "SL", "SJJE", "JE", false});
    // One row stands for a group of lines under the names SUMSL and SUMJE. The amount is the sales
    // amount, so it is compared with JE and not with BZJE.
    out.push_back({QStringLiteral("FranchiserShipment"), QStringLiteral("vw_routePeihuo"),
                   query(QStringLiteral("vw_routePeihuo"), QStringLiteral("FranchiserShipment")), "SUMSL", "SUMJE",
                   "JE", false});
    // the returns negative
    for (const QString& view : triple("vw_routePeihuo", "vw_RoutePeihuoList", "vw_RoutePeihuoRetList"))
        out.push_back({QStringLiteral("AgentShipmentSum"),
                       view.contains(QLatin1String("Ret")) ? QStringLiteral("-") + view.trimmed() : view,
                       query(view, QStringLiteral("AgentShipmentSum")), "SL", "JE", "JE", false});
    // The wholesale counterpart of the shipment list, compared with deliveries less returns
    // because the union view stands behind it.
    out.push_back({QStringLiteral("WholeSaleShipment"), QStringLiteral("vw_WholeSalePeihuo"),
                   query(QStringLiteral("vw_WholeSalePeihuo"), QStringLiteral("WholeSaleShipment")), "SUMSL", "SUMJE",
                   "JE", false});
    // The statement names its amount SJJE, which still has to add up to the lines' JE.
    out.push_back({QStringLiteral("WholeSaleCheckList"), QStringLiteral("vw_WholeSalePeihuo"),
                   query(QStringLiteral("vw_WholeSalePeihuo"), QStringLiteral("WholeSaleCheckList")), "SL", "SJJE",
                   "JE", false});
    // the terminal's analyses of the bill lines
    for (const char* view : {"VW_POSALL", "VW_POSSell", "VW_POSRetSell"}) {
        // The rows are groups of bill lines, but the case is not marked as summed, so quantity and
        // amount are compared and the prices are left alone.
        out.push_back({QStringLiteral("SumMarketplaceSales"), QLatin1String(view),
                       query(QLatin1String(view), QStringLiteral("SumMarketplaceSales")), "SL", "JE", "JE", false});
        // The last argument asks for a price as well; the comparison stays on the quantity and the
        // amount of the lines.
        out.push_back({QStringLiteral("ST_ZDXS_SellDataAnalyse_New"), QLatin1String(view),
                       QStringLiteral("EXEC ST_ZDXS_SellDataAnalyse_New '%1','','','','TerminalSellDataAnalyse',"
                                      "'OutPrice1'")
                           .arg(QLatin1String(view)),
                       "SL", "JE", "JE", false});
    }
    // Kind 0 is compared with the sales alone and kind 1 with sales less returns, so the two must
    // differ by the returned pieces. The amount is null because only the quantity xssl is
    // compared.
    for (const auto& [kind, view] : {std::pair{"0", "VW_POSSell"}, std::pair{"1", "VW_POSALL"}})
        out.push_back({QStringLiteral("st_SellStoreComp %1").arg(QLatin1String(kind)), QLatin1String(view),
                       QStringLiteral("exec st_SellStoreComp '%1','2099-12-31','/x',''").arg(QLatin1String(kind)),
                       "xssl", nullptr, "JE", false});
    // the settlement report's tickets: the lines of a ticket
    for (const auto& [kind, view] :
         {std::pair{"ALL", "VW_POSALL"}, std::pair{"Sell ", "VW_POSSell"}, std::pair{"RetSell ", "VW_POSRetSell"}})
        out.push_back({QStringLiteral("ST_ZDXS_PosEachSellReport %1").arg(QLatin1String(kind).trimmed()),
                       QLatin1String(view),
                       QStringLiteral("exec ST_ZDXS_PosEachSellReport '','%1'").arg(QLatin1String(kind)), "SL", "JE",
                       "JE", false, QStringLiteral(" and isnull(l.Spare3, '') <> ''")});
    // the sales contrast: the period's sales
    out.push_back({QStringLiteral("st_TillSalesTQContrast"), QStringLiteral("VW_POSSell"),
                   QStringLiteral("exec st_TillSalesTQContrast '0','1=1/''all''',''"), "SL", "JE", "JE", true,
                   QString(), 100});
    // the mall sales discount over this month and the one before: the malls' sales not stopped
    {
        // The dates are taken at run time so that the window covers the added bills, which are
        // dated today.
        const QDate now = QDate::currentDate();
        const QDate first(now.year(), now.month(), 1);
        // addMonths crosses the year: from January it goes to December of the year before. That is
        // why the year of each month is passed to the procedure separately.
        const QDate before = first.addMonths(-1);
        // The procedure gets two months, while the lines are cut by dates with an open upper end.
        // On 15 March 2024 that is from 2024-02-01 up to but not including 2024-04-01, so the last
        // day counts whole. The condition on DM1 keeps the lines to the default warehouses of the
        // chosen customers.
        out.push_back({QStringLiteral("st_CustSaleDiscount"), QStringLiteral("VW_POSALL"),
                       QStringLiteral("exec st_CustSaleDiscount '%1','%2','%3','%4','/','','','0'")
                           .arg(first.year())
                           .arg(first.month())
                           .arg(before.year())
                           .arg(before.month()),
                       "sl", "je", "JE", false,
                       QStringLiteral(" and isnull(h.Stop, '0') <> '1' and h.DJRQ >= '%1' and h.DJRQ < '%2' and h.DM1 "
                                      "in (select DefStock from CustomerList where SXDM in ('3', '7', '8'))")
                           .arg(before.toString(Qt::ISODate), first.addMonths(1).toString(Qt::ISODate))});
    }
    // the product-class sell-through of the own shops: the bills not stopped
    out.push_back({QStringLiteral("st_TillSalesDataAnalyse"), QStringLiteral("VW_POSALL"),
                   QStringLiteral("exec st_TillSalesDataAnalyse '2000-01-01','%1','','','','2'")
                       .arg(QDate::currentDate().toString(Qt::ISODate)),
                   "POSSl", nullptr, "JE", false, QStringLiteral(" and isnull(h.Stop, '0') <> '1'")});
    // the mall average unit price comparison's first block: the malls' bills not stopped
    out.push_back({QStringLiteral("st_CustAvePriceComp"), QStringLiteral("VW_POSALL"),
                   QStringLiteral("exec st_CustAvePriceComp '/','','','','/','',''"), "sl", "je", "JE", false,
                   QStringLiteral(" and isnull(h.Stop, '0') <> '1' and h.DM1 in (select DefStock from CustomerList "
                                  "where SXDM in ('3', '7', '8'))")});
    // the order-fair analyses: the orders of each fair, and of every fair in the size-column report
    for (const QString& fair : rows(c, QStringLiteral("select distinct OrderGMBillType from OrdersGoodList"))) {
        // The leading "and" is needed because lineSums appends the text to its own condition.
        // Without this filter the lines of the other fairs would be counted against an answer
        // about one fair.
        const QString ofFair = QStringLiteral(" and h.OrderGMBillType = '%1'").arg(fair);
        // With an empty third argument the answer names its columns Quantity and Money; the modes
        // below answer SL and JE, so they need separate entries.
        out.push_back({QStringLiteral("st_JOrderKuanXingBoDuanAnalyze"), QStringLiteral("OrdersGoodList"),
                       QStringLiteral("EXEC st_JOrderKuanXingBoDuanAnalyze '%1','','',''").arg(fair), "Quantity",
                       "Money", "JE", false, ofFair});
        // Both modes are further views of the same orders and must reach the same totals as the
        // answer without a mode.
        for (const char* mode : {"1", "2"})
            out.push_back(
                {QStringLiteral("st_JOrderKuanXingBoDuanAnalyze %1").arg(QLatin1String(mode)),
                 QStringLiteral("OrdersGoodList"),
                 QStringLiteral("EXEC st_JOrderKuanXingBoDuanAnalyze '%1','','%2',''").arg(fair, QLatin1String(mode)),
                 "SL", "JE", "JE", false, ofFair});
        // the index statistics: the orders of the fair's participants in its classes
        out.push_back({QStringLiteral("ST_JOrderQualityList"), QStringLiteral("OrdersGoodList"),
                       QStringLiteral("EXEC ST_JOrderQualityList '%1','','',''").arg(fair), "DH_SL", "DH_JE", "JE",
                       false,
                       ofFair
                           + QStringLiteral(" and h.CustomerID in (select CustID from OrderClassGLJXS where LBDM = "
                                            "'%1') and (select SpProperty1 from SpList where ProductID = l.ProductID) "
                                            "in (select DLDM from OrderClassGLDL where LBDM = '%1')")
                                 .arg(fair)});
    }
    // No fair is passed and no condition is set, so the answer has to match the order lines of the
    // whole table.
    for (const char* kind : {"ALLGG1", "NOGG1"})
        out.push_back({QStringLiteral("ST_OrderGoodEXPList %1").arg(QLatin1String(kind)),
                       QStringLiteral("OrdersGoodList"),
                       QStringLiteral("EXEC ST_OrderGoodEXPList '','','%1'").arg(QLatin1String(kind)), "SUMSL", "JE",
                       "JE", false});
    // the terminal's monthly quantities per shop and day
    for (const char* view : {"VW_POSALL", "VW_POSSell", "VW_POSRetSell"})
        out.push_back({QStringLiteral("st_MonthSaleCount"), QLatin1String(view),
                       QStringLiteral("exec st_MonthSaleCount '%1',''").arg(QLatin1String(view)), "SL", "JE", "JE",
                       false});
    return out;
}

} // namespace

// Each kind's sums of quantity and amount are the lines', and a summed row's prices its amounts over its
// quantity; the failures name the kind.
TEST(FiguresReconcile, EveryKindAddsUpToTheLines)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // The documents have to be in place before the first kind is asked. They ensure that the
    // families hold a summed row with two different prices, where an averaged price would be
    // caught.
    addDocuments(c);
    // A non-fatal failure in one case does not stop the loop, so a single run lists the failing
    // kinds together with their views.
    for (const Case& k : cases(c))
        reconcile(c, k);
}

// The rows made for it: 6 pieces at 299 and 4 at 100 (standard 200) of one variant on one document
// sum to SL 10, JE 2,194: the unit price 219.40, the standard price 259.40, the discount 0.85.
TEST(FiguresReconcile, ASummedRowsPriceIsItsAmountOverItsQuantity)
{
    DemoServer demo;
    auto& c = *demo.connection;
    addDocuments(c);
    const struct {
        // The condition narrows the call to one added document, with its quotes doubled inside the
        // T-SQL string. The numbers come from addDocuments: ZF08 is the PurchaseStoList document,
        // ZF16 the P_ProduceInStorage one.
        const char* call;
        const char* prices; // the price columns read
    } calls[] = {
        {"exec st_GetQueryDataFromServer 'vw_PeihuoStoList','DJBH=''ZF01''','PeiHuoSumAll'", "SL,JE,DJ,BZJ,ZK"},
        {"exec st_GetQueryDataFromServer 'vw_WholeSalePeihuoList','DJBH=''ZF05''','WholeSaleListAll'",
         "SL,JE,DJ,BZJ,ZK"},
        {"exec st_GetQueryDataFromServer 'vw_PurchaseStoList','DJBH=''ZF08''','StockListSumNull'", "SL,JE,DJ,BZJ,ZK"},
        {"exec st_RouteStat 'vw_RoutePeihuoList','DJBH=''ZF13''','RouteListSumAll'", "SL,JE,DJ,BZJ,ZK"},
        {"EXEC GetPosSellList1 'VW_POSSell','DJBH=''ZF11''','','','POSListSumAll'", "SL,JE,DJ,BZJ,ZK"},
        {"exec st_GetQueryDataFromServer 'VW_PeihuoStoListExp','DJBH=''ZF01''','PurchaseAppSUMKZ'", "SUMSL,BZJ"},
        {"EXEC Stm_GetQueryDataFromServer 'VWP_ProduceInStorage','DJBH=''ZF16''','Sum_InNoticeAll','',''",
         "SL,JE,DJ,BZJ,ZK"},
        {"exec st_TillSalesTQContrast '0','DJBH=''ZF11''/''x''',''", "SL,JE,DJ,BZJ"},
    };
    // Worked out by hand from the two lines: 1,794 + 400 = 2,194; 2,194 / 10 = 219.4; 2,594 / 10 =
    // 259.4; and 2,194 / 2,594 = 0.8458, rounded to 0.85.
    const std::map<QString, QString> expected = {{"SL", "10"},    {"SUMSL", "10"},  {"JE", "2194"},
                                                 {"DJ", "219.4"}, {"BZJ", "259.4"}, {"ZK", "0.85"}};
    for (const auto& k : calls) {
        SCOPED_TRACE(k.call);
        const kv::RecordSet rs = kvtest::query(c, QLatin1String(k.call));
        // The two lines share the variant, so each of these kinds has to merge them into one row.
        // Two rows would mean that the kind split by price or by line.
        ASSERT_EQ(rs.rowCount(), 1);
        for (const QString& name : QString::fromLatin1(k.prices).split(QLatin1Char(','))) {
            const int at = columnOf(rs, name.toLatin1().constData());
            ASSERT_GE(at, 0) << name.toStdString();
            // QString::number writes at most six significant digits, which drops the binary
            // remainder of a value such as 219.4 and lets it be compared as text. A price column
            // without an expected value would make at() throw.
            EXPECT_EQ(QString::number(rs.doubleAt(0, at)), expected.at(name)) << name.toStdString();
        }
    }
}

namespace {

// Reads the first cell of the first row, so it suits a query that is sure to answer a row, as the
// isnull(sum(...)) queries here do.
double number(kv::RemoteConnection& c, const QString& sql) { return kvtest::query(c, sql).doubleAt(0, 0); }

} // namespace

// The analyses that read the stock journal add up to it for the mall warehouse SK01 this month: the daily
// movements to the journal's rows of the month, the month's opening stock and movements to each
// variant's current stock, the sold quantities to the till kinds' rows; the in/sales/stock contrast's
// closing less opening stock to the journal's rows of the period, its sales to the till columns; the
// sales against stock's stock to the book of the shop warehouses.
TEST(FiguresReconcile, TheStockAnalysesAddUpToTheJournal)
{
    DemoServer demo;
    auto& c = *demo.connection;
    const QDate end = QDate::currentDate();
    const QString to = end.toString(Qt::ISODate);
    // The period runs from the first of the month to today. The journal queries use the day after
    // as an open upper end, so a journal row of today counts whatever time it carries.
    const QString from = QDate(end.year(), end.month(), 1).toString(Qt::ISODate);
    const QString after = end.addDays(1).toString(Qt::ISODate);
    const QString shop = QStringLiteral(" and CKDM in ('SK01')");
    // Both steps have to succeed before the stock answer and temp_0911 are read below, hence the
    // fatal assertion.
    for (const char* kind : {"1/", "2/"})
        ASSERT_TRUE(boolean(c, QStringLiteral("CustAveryDayInOutStockSub"),
                            {QLatin1String(kind) + shop + QStringLiteral("\\0"), to}));
    // The condition is placed inside a quoted string here, so its quotes are doubled: ('SK01')
    // becomes (''SK01''). The copy is needed because replace changes the string in place and the
    // plain form is used again further down.
    const kv::RecordSet stock =
        kvtest::query(c, QStringLiteral("exec st_CustAveryDayInOutStock '%1',' and djrq>=''%2'' and djrq<=''%1'' %3'")
                             .arg(to, from, QString(shop).replace(QLatin1Char('\''), QStringLiteral("''"))));
    const kv::RecordSet moves = kvtest::query(c, QStringLiteral("select * from temp_0911"));
    // warehouse, product, colour and size at first, first + step, ...
    const auto key = [](const kv::RecordSet& rs, int r, int first, int step) {
        // The step skips the columns between the keys: temp_0911 has them at 0, 1, 2 and 3, the
        // stock answer at 0, 2, 4 and 6. Trimming keeps padded codes from giving two keys for one
        // variant.
        return QStringList{rs.textAt(r, first).trimmed(), rs.textAt(r, first + step).trimmed(),
                           rs.textAt(r, first + 2 * step).trimmed(), rs.textAt(r, first + 3 * step).trimmed()}
            .join(QLatin1Char('|'));
    };
    std::map<QString, double> moved;
    double net = 0;
    double sold = 0;
    for (int r = 0; r < moves.rowCount(); ++r) {
        // Column 5 counts as incoming, 6 as outgoing and 7 as sold, so 10 in, 3 out and 2 sold
        // move the stock by 5.
        const double m = moves.doubleAt(r, 5) - moves.doubleAt(r, 6) - moves.doubleAt(r, 7);
        // A variant can have several rows, so its movements are added up and not overwritten.
        moved[key(moves, r, 0, 1)] += m;
        net += m;
        sold += moves.doubleAt(r, 7);
    }
    // An empty table would let the sums below agree at zero without checking anything.
    EXPECT_GT(moves.rowCount(), 0);
    // The journal's SL carries its sign, so its plain sum is the net movement of the period.
    EXPECT_NEAR(net,
                number(c, QStringLiteral("select isnull(sum(SL), 0) from CKJXCMX where CKDM = 'SK01' and RQ >= '%1' "
                                         "and RQ < '%2'")
                              .arg(from, after)),
                0.01);
    // Sales stand in the journal as negative quantities and returned bills as positive ones, so
    // the sum is negated: -12 sold and +2 returned give 10.
    EXPECT_NEAR(sold,
                -number(c, QStringLiteral("select isnull(sum(SL), 0) from CKJXCMX where CKDM = 'SK01' and RQ >= '%1' "
                                          "and RQ < '%2' and Kind in ('PosSellList_Out', 'PosRetList_In')")
                               .arg(from, after)),
                0.01);
    double current = 0;
    for (int r = 0; r < stock.rowCount(); ++r) {
        const QString k = key(stock, r, 0, 2); // DM1, productid, SpProperty1, SpProperty2
        // The opening stock in column 9 plus the month's movements must give the current stock in
        // column 10, as in 40 + 5 = 45. A variant that did not move has no entry, and the map then
        // supplies 0.
        EXPECT_NEAR(stock.doubleAt(r, 9) + moved[k], stock.doubleAt(r, 10), 0.01) << k.toStdString();
        current += stock.doubleAt(r, 10);
    }
    // The current stock is what the journal adds up to since its beginning, so this query has no
    // lower date.
    EXPECT_NEAR(
        current,
        number(c,
               QStringLiteral("select isnull(sum(SL), 0) from CKJXCMX where CKDM = 'SK01' and RQ < '%1'").arg(after)),
        0.01);

    // The steps run in order: "00" first and without dates, then the three groups over the period.
    // The name PCFR marks this run's rows, and the query below selects by it, so it has to be the
    // same in each call.
    ASSERT_TRUE(boolean(c, QStringLiteral("ProductStockChangeCompList"),
                        {QStringLiteral("00"), QString(), QString(), QStringLiteral("PCFR"), shop}));
    for (const char* group : {"01", "02", "03"})
        ASSERT_TRUE(boolean(c, QStringLiteral("ProductStockChangeCompList"),
                            {QLatin1String(group), from, to, QStringLiteral("PCFR"), shop}));
    const kv::RecordSet contrast = kvtest::query(
        c, QStringLiteral("select isnull(sum(BeginStockSL), 0), isnull(sum(EndStockSL), 0), isnull(sum(POSSL), 0) "
                          "from ProductStockChangeComp where HOSTName = 'PCFR'"));
    // The contrast covers the same month and warehouse as the daily movements, so closing less
    // opening stock must equal the net movement found above.
    EXPECT_NEAR(contrast.doubleAt(0, 1) - contrast.doubleAt(0, 0), net, 0.01);
    // The sales rows are picked by SCol here and not by Kind as before, and the sum is again
    // negated because sales reduce the stock.
    EXPECT_NEAR(contrast.doubleAt(0, 2),
                -number(c, QStringLiteral("select isnull(sum(SL), 0) from CKJXCMX where CKDM = 'SK01' and RQ >= '%1' "
                                          "and RQ < '%2' and SCol in (11, 12)")
                               .arg(from, after)),
                0.01);

    double book = 0;
    // Today is passed as the date, so the stock in column 13 is compared with the journal up to
    // and including today. There is no lower date, since a stock is the sum of the movements
    // before it. The warehouses are chosen by XZDM and not by the SK01 condition of the earlier
    // checks.
    const kv::RecordSet sellStock = kvtest::query(c, QStringLiteral("exec st_SellStoreComp '1','%1','/x',''").arg(to));
    for (int r = 0; r < sellStock.rowCount(); ++r)
        book += sellStock.doubleAt(r, 13);
    EXPECT_NEAR(book,
                number(c, QStringLiteral("select isnull(sum(SL), 0) from CKJXCMX where RQ < '%1' and CKDM in (select "
                                         "StorageID from StorageList where XZDM = '8')")
                              .arg(after)),
                0.01);
}

// The receivable and payable reports: the summary per party adds up to the detail over all dates, amount by
// amount.
TEST(FiguresReconcile, TheSettlementSummaryAddsUpToItsDetail)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // The side completes the names of both procedures, so the receivables and the payables go
    // through the same checks.
    for (const char* side : {"SALE", "PURCHASE"}) {
        SCOPED_TRACE(side);
        // The detail takes a date range and the summary does not, so the range is made wide enough
        // to hold the documents of the data.
        const kv::RecordSet detail =
            kvtest::query(c, QStringLiteral("exec ST_GET_JIESUAN_MX_%1 '2000-01-01','2099-12-31',''").arg(side));
        const kv::RecordSet summary = kvtest::query(c, QStringLiteral("exec ST_GET_JIESUAN_HZ_%1 ''").arg(side));
        // Two empty answers would agree on each amount, so the detail must have rows.
        EXPECT_GT(detail.rowCount(), 0);
        // The amounts are compared one by one, because errors in two of them could cancel out in a
        // common total. columnSum looks a name up with its exact capitals, unlike columnOf.
        for (const char* amount : {"PREAMT", "SHOULDAMT", "HAVEAMT", "ACTUALAMT"})
            EXPECT_NEAR(docstatstest::columnSum(summary, QLatin1String(amount)),
                        docstatstest::columnSum(detail, QLatin1String(amount)), 0.01)
                << amount;
    }
}

// The difference between two fairs sums to the orders of the one less those of the other.
TEST(FiguresReconcile, TheTwoFairsDifferenceIsTheirOrders)
{
    DemoServer demo;
    auto& c = *demo.connection;
    // The fairs are sorted so that the first one, which the others are compared with, does not
    // depend on the order in which rows are stored.
    const QStringList fairs =
        rows(c, QStringLiteral("select distinct OrderGMBillType from OrdersGoodList order by OrderGMBillType"));
    // With a single fair the loop below would not run at all, and the test would pass without a
    // comparison.
    ASSERT_GE(fairs.size(), 2);
    // Sums the order lines of one fair straight from the tables; the minus is taken by the test
    // and not by the query.
    const auto ordered = [&](const QString& fair) {
        return lineSums(c, QStringLiteral("OrdersGoodList"), "JE",
                        QStringLiteral(" and h.OrderGMBillType = '%1'").arg(fair));
    };
    // The first fair is set against each of the later ones, so three fairs give two comparisons.
    for (int i = 1; i < fairs.size(); ++i) {
        SCOPED_TRACE(fairs.at(i).toStdString());
        const kv::RecordSet rs = kvtest::query(
            c, QStringLiteral("EXEC st_JTwoOrderProdDiff '%1','%2','','',''").arg(fairs.at(0), fairs.at(i)));
        const auto [sl0, je0] = ordered(fairs.at(0));
        const auto [sl1, je1] = ordered(fairs.at(i));
        // The difference keeps its sign: with 120 pieces ordered at the first fair and 150 at the
        // other, the answer has to sum to -30. Swapping the two arguments of the call would turn
        // the sign.
        EXPECT_NEAR(docstatstest::columnSum(rs, QStringLiteral("SL")), sl0 - sl1, 0.01);
        EXPECT_NEAR(docstatstest::columnSum(rs, QStringLiteral("JE")), je0 - je1, 0.01);
    }
}

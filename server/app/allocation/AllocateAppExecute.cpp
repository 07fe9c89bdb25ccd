// The allocation application's execution. St_TransferProductFenbuList(DJBH, DM1, DM2) lists, per
// applied product, colour and size, the shops that can supply it: the coordinator DM1's shops
// (SXDM 3, 7, 8 under it by SJJXS) and the applicant DM2 itself, each with its usable stock at its
// DefStock above 0; a variant nobody holds gets one row without a shop. ST_AllocateAppExecute(DJBH,
// list, operator) makes, per supplying shop of flag "0", one unchecked shop allocation TH from that
// shop to the applicant, then marks the application executed; items of flag "1" (the applicant's own
// stock) make none. Refused, making nothing, when the shops give more of a variant than was applied or
// the applicant has no transfer price column or discount (its allocations could not be executed).

#include <cmath>
#include <map>

#include <sqlite3.h>

#include "kv/appbase/DocumentNumbers.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/appstock/StockBook.h"
#include "kv/tsql/Session.h"

namespace appallocation {

namespace {

using appbase::procedureArg;
using appbase::Statement;
using appstock::Variant;

void run(sqlite3* db, const char* sql) { appbase::executeSql(db, sql); }

// One variant of the application: quantity is the sum over its lines, while price, discount and
// standard come from a single line's DJ, ZK and BZJ.
struct AppliedLine {
    Variant variant;
    double quantity = 0;
    double price = 0;
    double discount = 0;
    double standard = 0;
};

// The application's lines in SPXH order, one per variant (the first line of a variant holds its prices).
std::vector<AppliedLine> appliedLines(sqlite3* db, const QString& number)
{
    std::vector<AppliedLine> lines;
    // With one MIN in the query, SQLite takes the bare columns DJ, ZK and BZJ from the row with
    // the smallest SPXH. Without it the row that gives the prices would be arbitrary. Lines of 2
    // at 300 (SPXH 1001) and 3 at 280 (1002) give one line of 5 at 300.
    Statement st(db, "SELECT ProductID, SpProperty1, SpProperty2, IFNULL(SUM(SL), 0), IFNULL(DJ, 0), IFNULL(ZK, 0), "
                     "IFNULL(BZJ, 0), MIN(SPXH) FROM TransferManagementAppMX WHERE DJBH = ?1 "
                     "GROUP BY ProductID, SpProperty1, SpProperty2 ORDER BY MIN(SPXH), ProductID, SpProperty1, "
                     "SpProperty2");
    st.bindText(1, number);
    while (st.step()) {
        AppliedLine l;
        // The variant is a map key matched against the parsed items, whose parts are trimmed the
        // same way. An untrimmed code here would make a good item count as not applied.
        l.variant = {st.textColumn(0).trimmed(), st.textColumn(1).trimmed(), st.textColumn(2).trimmed()};
        l.quantity = sqlite3_column_double(st.get(), 3);
        l.price = sqlite3_column_double(st.get(), 4);
        l.discount = sqlite3_column_double(st.get(), 5);
        l.standard = sqlite3_column_double(st.get(), 6);
        lines.push_back(l);
    }
    return lines;
}

struct Shop {
    QString code;
    QString name;
    QString area;
    QString stock;
};

// The applicant comes in by its CustomerID whatever its SXDM, and the OR does not list it twice
// when it also stands under the coordinator. The left join keeps a shop without an Area row, with
// an empty area.
std::vector<Shop> supplyingShops(sqlite3* db, const QString& coordinator, const QString& applicant)
{
    std::vector<Shop> shops;
    Statement st(db, "SELECT c.CustomerID, IFNULL(c.CustomerName, ''), IFNULL(a.QYMC, ''), IFNULL(c.DefStock, '') "
                     "FROM CustomerList c LEFT JOIN Area a ON a.QYDM = c.QYDM "
                     "WHERE (c.SJJXS = ?1 AND c.SXDM IN ('3', '7', '8')) OR c.CustomerID = ?2 ORDER BY c.CustomerID");
    st.bindText(1, coordinator);
    st.bindText(2, applicant);
    while (st.step())
        shops.push_back({st.textColumn(0).trimmed(), st.textColumn(1).trimmed(), st.textColumn(2).trimmed(),
                         st.textColumn(3).trimmed()});
    return shops;
}

void transferProductFenbuList(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString number = procedureArg(call, 0);
    const std::vector<AppliedLine> lines = appliedLines(db, number);
    const std::vector<Shop> shops = supplyingShops(db, procedureArg(call, 1), procedureArg(call, 2));
    std::map<QString, appstock::VariantSums> usable;
    // Shops with the same DefStock share one entry, so its stock is worked out once. A shop
    // without a DefStock gets no entry, which the loop below takes as holding nothing.
    for (const Shop& shop : shops)
        if (!shop.stock.isEmpty() && !usable.count(shop.stock))
            usable[shop.stock] = appstock::usable(db, {shop.stock, {}, {}}, appstock::UsableRule::Channel);

    // A temp table lives as long as its connection, so one from an earlier call on it must go
    // before the CREATE.
    run(db, "DROP TABLE IF EXISTS temp.alloc_fenbu");
    // RowNo is left out of the INSERT, so SQLite numbers the rows as they come. The ORDER BY
    // f.RowNo below relies on this to keep the application's line order and, within a line, the
    // shops' order.
    run(db, "CREATE TEMP TABLE alloc_fenbu (RowNo INTEGER PRIMARY KEY, ProductID TEXT COLLATE KV, SpProperty1 TEXT "
            "COLLATE KV, SpProperty2 TEXT COLLATE KV, SL FLOAT, QYMC TEXT, CKDM TEXT COLLATE KV, CKMC TEXT, "
            "S_KYS FLOAT)");
    // Prepared only now because SQLite looks up the table when it prepares a statement.
    Statement insert(db, "INSERT INTO temp.alloc_fenbu (ProductID, SpProperty1, SpProperty2, SL, QYMC, CKDM, CKMC, "
                         "S_KYS) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    const auto add = [&insert](const AppliedLine& l, const Shop* shop, double quantity) {
        // SQLite takes no new bindings on a stepped statement until it is reset. The reset keeps
        // the old values, so each parameter is bound again, S_KYS as NULL when there is no shop.
        insert.reset();
        insert.bindText(1, l.variant.productId);
        insert.bindText(2, l.variant.spProperty1);
        insert.bindText(3, l.variant.spProperty2);
        sqlite3_bind_double(insert.get(), 4, l.quantity);
        insert.bindText(5, shop ? shop->area : QString());
        insert.bindText(6, shop ? shop->code : QString());
        insert.bindText(7, shop ? shop->name : QString());
        if (shop)
            sqlite3_bind_double(insert.get(), 8, quantity);
        else
            insert.bindNull(8);
        insert.execute();
    };
    for (const AppliedLine& l : lines) {
        bool held = false;
        for (const Shop& shop : shops) {
            const auto sums = usable.find(shop.stock);
            if (sums == usable.end())
                continue;
            // A stock of 0 or less is not held. If three shops have 19, 0 and -2 of a variant,
            // only the first gets a row.
            const auto q = sums->second.find(l.variant);
            if (q == sums->second.end() || q->second <= 0)
                continue;
            add(l, &shop, q->second);
            held = true;
        }
        if (!held)
            add(l, nullptr, 0);
    }
    // The left joins keep a row whose product, colour or size has no name on file and answer an
    // empty name for it.
    Statement answer(db, "SELECT f.ProductID, IFNULL(p.ProductName, '') AS ProductName, f.SpProperty1, "
                         "IFNULL(g1.GGMC, '') AS SX1MC, f.SpProperty2, IFNULL(g2.GGMC, '') AS SX2MC, f.SL, f.QYMC, "
                         "f.CKDM, f.CKMC, f.S_KYS FROM temp.alloc_fenbu f LEFT JOIN SpList p ON p.ProductID = "
                         "f.ProductID LEFT JOIN Guige1 g1 ON g1.GGDM = f.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM "
                         "= f.SpProperty2 ORDER BY f.RowNo");
    appbase::answerRows(call, answer);
}

// One item of the execution list: product_colour_size_quantity_shop_flag.
struct Item {
    Variant variant;
    qint64 quantity = 0;
    QString shop;
    bool own = false;
};

// Leaves by exception, so a refusal never reaches the commit in allocateAppExecute. Being
// noreturn, it needs no return after it in the callers.
[[noreturn]] void refuse(const QString& why)
{
    throw appbase::StatementRefused(QStringLiteral("ST_AllocateAppExecute: ") + why);
}

// A shop's transfer price column PREJGXZ and discount PREZK.
struct TransferPricing {
    QString column;
    double discount = 0;
};

// An unknown shop gives the same as one with nothing set, an empty column and discount 0, so one
// test in the caller covers both. A column of blanks is trimmed to empty.
TransferPricing transferPricing(sqlite3* db, const QString& shop)
{
    Statement st(db, "SELECT TRIM(IFNULL(PREJGXZ, '')), IFNULL(PREZK, 0) FROM CustomerList WHERE CustomerID = ?1");
    st.bindText(1, shop);
    if (!st.step())
        return {};
    return {st.textColumn(0), sqlite3_column_double(st.get(), 1)};
}

// Reads the whole list before anything is written, so a bad last item also stops the good ones
// before it. "H99801_01_M_3_S9981_0/H99801_01_M_1_S9982_1" gives 3 from S9981 and 1 from the
// applicant's own stock. A trailing slash adds no item.
std::vector<Item> parseItems(const QString& list)
{
    std::vector<Item> items;
    for (const QString& text : list.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Empty parts are kept here, unlike between the items, so "H99801__M_3_S9981_0" still has
        // six parts, with an empty colour.
        const QStringList parts = text.split(QLatin1Char('_'));
        if (parts.size() != 6)
            refuse(QStringLiteral("the item %1 does not split into six parts").arg(text));
        bool whole = false;
        // The conversion clears whole for texts such as "1.5", "x" or an empty one. 0 and -1 do
        // convert and fall to the second test.
        const qint64 quantity = parts[3].trimmed().toLongLong(&whole);
        if (!whole || quantity <= 0)
            refuse(QStringLiteral("the quantity of %1 is no whole number above 0").arg(text));
        const QString flag = parts[5].trimmed();
        if (flag != QLatin1String("0") && flag != QLatin1String("1"))
            refuse(QStringLiteral("the flag of %1 is neither 0 nor 1").arg(text));
        items.push_back({{parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed()},
                         quantity,
                         parts[4].trimmed(),
                         flag == QLatin1String("1")});
    }
    if (items.empty())
        refuse(QStringLiteral("no item"));
    return items;
}

// Rounds to two decimals, halves away from zero: 0.125 becomes 0.13.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// Works in a fixed order: the application's state, the list, the applied quantities, the
// applicant's pricing and the shops' stock are checked first. Only then are numbers drawn,
// allocations written and the application marked.
void allocateAppExecute(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString number = procedureArg(call, 0);
    const QString person = procedureArg(call, 2);
    // Begun before the state is read, so that the test of Executed and the update that sets it
    // belong to one transaction.
    appbase::WriteTransaction transaction(db);
    QString channel;
    QString applicant;
    QString type;
    {
        Statement st(db, "SELECT IFNULL(Checked, '0'), IFNULL(Executed, '0'), IFNULL(Stop, '0'), IFNULL(QDDM, ''), "
                         "IFNULL(DM2, ''), IFNULL(TransferType, '') FROM TransferManagementApp WHERE DJBH = ?1");
        st.bindText(1, number);
        if (!st.step())
            refuse(QStringLiteral("no application %1").arg(number));
        // Checked must be "1", while only "1" in Executed or Stop blocks. As NULL is read as "0",
        // a NULL in Checked refuses and a NULL in the other two passes.
        if (st.textColumn(0).trimmed() != QLatin1String("1") || st.textColumn(1).trimmed() == QLatin1String("1")
            || st.textColumn(2).trimmed() == QLatin1String("1"))
            refuse(QStringLiteral("%1 is unchecked, executed or stopped").arg(number));
        channel = st.textColumn(3).trimmed();
        applicant = st.textColumn(4).trimmed();
        type = st.textColumn(5).trimmed();
    }
    const std::vector<Item> items = parseItems(procedureArg(call, 1));
    std::map<Variant, AppliedLine> applied;
    for (const AppliedLine& l : appliedLines(db, number))
        applied.emplace(l.variant, l);
    // What each shop gives, checked against its usable stock.
    std::map<QString, std::map<Variant, qint64>> given;
    // The same items are summed twice: given by shop for the stock test, taken over the shops for
    // the applied quantity. Repeated items add up, so two of 10 from S9981 are tested as 20. Items
    // of flag "1" count in both sums.
    std::map<Variant, qint64> taken;
    for (const Item& item : items) {
        if (!applied.count(item.variant))
            refuse(QStringLiteral("%1 %2 %3 is not applied")
                       .arg(item.variant.productId, item.variant.spProperty1, item.variant.spProperty2));
        given[item.shop][item.variant] += item.quantity;
        taken[item.variant] += item.quantity;
    }
    // The lookup by at() cannot fail, since the loop above refused unknown variants. The 1e-9
    // absorbs rounding in a sum of floating quantities: 4 against 3.9999999999 passes, 5 against 4
    // is refused.
    for (const auto& [v, q] : taken)
        if (double(q) > applied.at(v).quantity + 1e-9)
            refuse(QStringLiteral("%1 of %2 %3 %4 are more than the %5 applied")
                       .arg(q)
                       .arg(v.productId, v.spProperty1, v.spProperty2)
                       .arg(applied.at(v).quantity));
    // The allocations are priced as a hand-made one: by the receiving shop's transfer price column and
    // the shops' transfer discounts.
    const TransferPricing receiving = transferPricing(db, applicant);
    if (receiving.column.isEmpty() || receiving.discount <= 0)
        refuse(QStringLiteral("the applicant %1 has no transfer price column or discount").arg(applicant));
    for (const auto& [shop, variants] : given) {
        // A variant missing from the shop's sums counts as no stock. This loop ends before the
        // next one starts, so no allocation is written while a shop is still untested.
        const appstock::VariantSums usable =
            appstock::usable(db, {appstock::stockOf(db, shop), {}, {}}, appstock::UsableRule::Channel);
        for (const auto& [v, q] : variants) {
            const auto held = usable.find(v);
            if (held == usable.end() || double(q) > held->second + 1e-9)
                refuse(QStringLiteral("%1 holds less than %2 of %3").arg(shop).arg(q).arg(v.productId));
        }
    }
    // One shop allocation per supplying shop but the applicant's own items.
    for (const auto& [shop, variants] : given) {
        // The map given holds only shops, variants and quantities, so the flag has to be looked up
        // in the items again.
        bool ownShop = false;
        for (const Item& item : items)
            if (item.shop == shop && item.own)
                ownShop = true;
        if (ownShop)
            continue;
        // Drawn after the checks and inside the transaction. The prefix carries the supplying
        // shop's code, as in THS998100006 for S9981.
        const QString allocation = appbase::drawNumber(db, QStringLiteral("TH") + shop, appbase::NumberDrawer{});
        double sl = 0;
        double je = 0;
        double bzje = 0;
        Statement line(db, "INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                           "SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, 0, 0, "
                           "?8, ?9, ?10, ?11, ?12)");
        // Counts the lines within one allocation: MXBH runs 1, 2, 3 and SPXH 1001, 1002, 1003, in
        // the order of the variant map.
        int row = 0;
        for (const auto& [v, q] : variants) {
            const AppliedLine& a = applied.at(v);
            ++row;
            line.reset();
            line.bindText(1, allocation);
            line.bindInt64(2, row);
            line.bindInt64(3, 1000 + row);
            line.bindText(4, v.productId);
            line.bindText(5, v.spProperty1);
            line.bindText(6, v.spProperty2);
            line.bindInt64(7, q);
            sqlite3_bind_double(line.get(), 8, a.price);
            sqlite3_bind_double(line.get(), 9, a.discount);
            // The discount is stored beside the price but not multiplied in: 3 at 300 give 900.
            // The rounded amounts are also what is summed below, so the header's JE and BZJE equal
            // the total of its lines.
            sqlite3_bind_double(line.get(), 10, round2(a.price * double(q)));
            sqlite3_bind_double(line.get(), 11, a.standard);
            sqlite3_bind_double(line.get(), 12, round2(a.standard * double(q)));
            line.execute();
            sl += double(q);
            je += round2(a.price * double(q));
            bzje += round2(a.standard * double(q));
        }
        // Written after the lines because SL, JE and BZJE are summed in the loop above. DJGL takes
        // the application's number, which ties the allocation to it.
        Statement head(db, "INSERT INTO TransferManagement (DJBH, DJRQ, DJGL, QDDM, TransferType, DM1, DM2, DM3, SL, "
                           "JE, BZJE, Checked, Spare1, Executed, Acception, Stop, ZDR, ZDRQ, DCZK, DRZK) VALUES (?1, "
                           "date('now', 'localtime') || ' 00:00:00', ?2, ?3, ?4, ?5, ?6, '', ?7, ?8, ?9, '0', '0', "
                           "'0', '0', '0', ?10, date('now', 'localtime') || ' 00:00:00', ?11, ?12)");
        head.bindText(1, allocation);
        head.bindText(2, number);
        head.bindText(3, channel);
        head.bindText(4, type);
        head.bindText(5, shop);
        head.bindText(6, applicant);
        sqlite3_bind_double(head.get(), 7, sl);
        sqlite3_bind_double(head.get(), 8, je);
        sqlite3_bind_double(head.get(), 9, bzje);
        head.bindText(10, person);
        // DCZK is the supplying shop's own PREZK, read anew for each shop, and DRZK the
        // applicant's, read once above.
        sqlite3_bind_double(head.get(), 11, transferPricing(db, shop).discount);
        sqlite3_bind_double(head.get(), 12, receiving.discount);
        head.execute();
    }
    // Runs even when no allocation was made, so a list of the applicant's own items alone still
    // marks the application and bars a second run.
    Statement done(db, "UPDATE TransferManagementApp SET Executed = '1', Executer = ?2, ExecuteTime = date('now', "
                       "'localtime') || ' 00:00:00' WHERE DJBH = ?1");
    done.bindText(1, number);
    done.bindText(2, person);
    done.execute();
    // The allocations, the drawn numbers and the mark become permanent together here.
    transaction.commit();
}

const tsql::ProcedureRegistrar fenbuRegistrar(QStringLiteral("St_TransferProductFenbuList"),
                                              tsql::ProcedureAccess::Reads, transferProductFenbuList);
const tsql::ProcedureRegistrar executeRegistrar(QStringLiteral("ST_AllocateAppExecute"), tsql::ProcedureAccess::Writes,
                                                allocateAppExecute);

} // namespace

} // namespace appallocation

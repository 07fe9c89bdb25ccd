// The stock-taking methods: the lines of a profit and loss sheet from its warehouse's checks, book and
// transit stock (StoragePLCreate), and the stock adjustment of a checked sheet (CreateAdjustData).

#include <map>
#include <set>

#include <sqlite3.h>

#include "kv/appbase/DocumentNumbers.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appstock/StockBook.h"
#include "kv/rtlcore/Exceptions.h"

namespace appwarehouse {

namespace {

using appbase::Statement;
using appstock::Variant;

// The price column of a price number "4" to "7": OutPrice1 to OutPrice4.
QString priceColumn(const QString& number)
{
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    // The name built below is put into SQL text with arg(), where it cannot be a bound parameter,
    // so this check limits it to four column names. Empty or non-numeric text leaves ok false and
    // is refused like a number out of range.
    if (!ok || n < 4 || n > 7)
        throw kv::Exception(QStringLiteral("No price column %1 (4 to 7)").arg(number));
    return QStringLiteral("OutPrice%1").arg(n - 3);
}

// The checked, live, uncollected stock checks of a warehouse and day that a sheet collects.
const char* const kCollectable = "FROM StorageInvList h WHERE IFNULL(h.DJGL, '') = '' AND date(h.DJRQ) = ?2 AND "
                                 "h.DM2 = ?1 AND h.Checked = '1' AND IFNULL(h.Stop, '0') <> '1' AND "
                                 "IFNULL(h.Notice, '0') <> '1'";

// One variant's quantities from the three sources. The zero defaults matter: a variant found by
// only one source still gets a complete line, with nothing counted, booked or in transit for the
// others.
struct Figures {
    double counted = 0;
    double book = 0;
    double transit = 0;
};

// Reads the whole price list once, so the line loop looks prices up in memory instead of querying
// per variant. Product codes are trimmed here as they are for the counted lines; otherwise padded
// codes would miss their price.
std::map<QString, double> prices(sqlite3* db, const QString& column)
{
    std::map<QString, double> result;
    Statement st(db, QStringLiteral("SELECT ProductID, IFNULL(%1, 0) FROM SpList").arg(column).toUtf8().toStdString());
    while (st.step())
        result[st.textColumn(0).trimmed()] = sqlite3_column_double(st.get(), 1);
    return result;
}

// StoragePLCreate(sheet, date, warehouse, "<price number>/<ALL|Part|SPLB>"): the sheet's lines, one
// per variant of the mode's scope, in one transaction; true when written.
kv::RemoteValue storagePLCreate(appsrv::MethodCall& call)
{
    const QString sheet = call.text(0).trimmed();
    const QString warehouse = call.text(2).trimmed();
    // The fourth argument splits at the first slash: "5/all" gives mode ALL and price column
    // OutPrice2. Text without a slash leaves the mode empty, which is refused below.
    const QString mode = call.text(3).section(u'/', 1).trimmed().toUpper();
    const QString column = priceColumn(call.text(3).section(u'/', 0, 0));
    if (mode != u"ALL" && mode != u"PART" && mode != u"SPLB")
        throw kv::Exception(QStringLiteral("StoragePLCreate: no mode %1").arg(call.text(3)));
    sqlite3* db = call.db;
    const QString day = appbase::dayOf(db, QStringLiteral("StoragePLCreate"), call.text(1));
    // Opened before the figures are read, so the reading, the removal of the sheet's old lines and
    // the writing of the new ones belong to one transaction.
    appbase::WriteTransaction tx(db);

    // The block numbering further down needs a product's variants to follow each other, so it
    // depends on this map's sort order.
    std::map<Variant, Figures> lines;
    // Adds up every collectable check of the day: one check with 3 pieces of a variant and another
    // with 4 give a counted quantity of 7. The spliced kCollectable text fixes the parameters, ?1
    // the warehouse and ?2 the day.
    Statement counted(db, QStringLiteral("SELECT l.ProductID, IFNULL(l.SpProperty1, ''), IFNULL(l.SpProperty2, ''), "
                                         "SUM(l.SL) FROM StorageInvListMX l WHERE l.DJBH IN (SELECT h.DJBH %1) "
                                         "GROUP BY l.ProductID, l.SpProperty1, l.SpProperty2")
                              .arg(QLatin1String(kCollectable))
                              .toUtf8()
                              .toStdString());
    counted.bindText(1, warehouse);
    counted.bindText(2, day);
    // The += is needed because SQL groups a NULL and an empty colour or size apart, while both
    // become the same key here.
    while (counted.step())
        lines[{counted.textColumn(0).trimmed(), counted.textColumn(1).trimmed(), counted.textColumn(2).trimmed()}]
            .counted += sqlite3_column_double(counted.get(), 3);
    const appstock::StockScope scope{warehouse, {}, {}};
    // Indexing the map also creates lines for variants nobody counted. With 5 in the book and no
    // count, the line's difference becomes -5, a full shortage.
    for (const auto& [v, q] : appstock::book(db, scope, day))
        lines[v].book += q;
    for (const auto& [v, q] : appstock::inTransit(db, scope, day))
        lines[v].transit += q;

    // PART and SPLB narrow the lines by product, not by variant: an uncounted colour of a counted
    // product stays and shows as a shortage. SPLB widens the set to products sharing SpProperty1
    // with a counted one. Without any collected check the set is empty and no line remains.
    if (mode != u"ALL") {
        // The products of the collected checks, or every product of their classes.
        std::set<QString> products;
        // Products without a class are of one class, the empty one.
        Statement st(db, QStringLiteral("SELECT DISTINCT s.ProductID FROM SpList s WHERE IFNULL(s.%1, '') IN (SELECT "
                                        "IFNULL(p.%1, '') FROM SpList p JOIN StorageInvListMX l ON l.ProductID = "
                                        "p.ProductID WHERE l.DJBH IN (SELECT h.DJBH %2))")
                             .arg(mode == u"PART" ? QStringLiteral("ProductID") : QStringLiteral("SpProperty1"),
                                  QLatin1String(kCollectable))
                             .toUtf8()
                             .toStdString());
        st.bindText(1, warehouse);
        st.bindText(2, day);
        while (st.step())
            products.insert(st.textColumn(0).trimmed());
        std::erase_if(lines, [&products](const auto& line) { return !products.contains(line.first.productId); });
    }

    const std::map<QString, double> price = prices(db, column);
    // Clearing the sheet first makes a second run replace its lines instead of adding to them.
    // When no variant remains, the sheet ends up without lines and the method still returns true.
    Statement clear(db, "DELETE FROM StoragePALListMX WHERE DJBH = ?1");
    clear.bindText(1, sheet);
    clear.execute();
    // Here JE, BZJ and BZJE hold the amounts of the counted, differing and transit quantities.
    // Counted 8, book 10, transit 3 at price 50 give SL 8, SL1 10, SL2 -2, SL3 3, JE 400, BZJ -100
    // and BZJE 150.
    Statement insert(db, "INSERT INTO StoragePALListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                         "SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
                         "1, round(?7 * ?11, 2), round(?9 * ?11, 2), round(?10 * ?11, 2))");
    int mxbh = 0;
    int block = 0;
    int spxh = 0;
    QString product;
    for (const auto& [v, f] : lines) {
        // Skipped before any numbering, so an all-zero variant uses up neither a line number nor a
        // block. A variant counted exactly as booked is kept with difference 0.
        if (f.counted == 0 && f.book == 0 && f.transit == 0)
            continue;
        // Each product's lines in a block of their own: 1001, 1002, ... then 2001, ...
        if (v.productId != product) {
            product = v.productId;
            block += 1000;
            spxh = block;
        }
        const auto found = price.find(v.productId);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset comes before the binds.
        insert.reset();
        insert.bindText(1, sheet);
        insert.bindInt64(2, ++mxbh);
        insert.bindInt64(3, ++spxh);
        insert.bindText(4, v.productId);
        insert.bindText(5, v.spProperty1);
        insert.bindText(6, v.spProperty2);
        // The order must match ?7 to ?11 of the insert. A product without a row in the price list
        // is written at price 0.
        const double values[] = {f.counted, f.book, f.counted - f.book, f.transit,
                                 found == price.end() ? 0.0 : found->second};
        for (int i = 0; i < 5; ++i)
            sqlite3_bind_double(insert.get(), 7 + i, values[i]);
        insert.execute();
    }
    tx.commit();
    return kv::RemoteValue::fromBool(true);
}

// CreateAdjustData(sheet, date, channel, maker, warehouse, price number): one unchecked stock adjustment
// of the sheet's differences, linked to the sheet by DJGL.
kv::RemoteValue createAdjustData(appsrv::MethodCall& call)
{
    sqlite3* db = call.db;
    const QString sheet = call.text(0).trimmed();
    const QString day = appbase::dayOf(db, QStringLiteral("CreateAdjustData"), call.text(1));
    // Checked before the transaction and the number draw, so a wrong price number stops the call
    // before a document number is taken.
    const QString column = priceColumn(call.text(5));
    appbase::WriteTransaction tx(db);
    const QString number =
        appbase::drawNumber(db, QStringLiteral("SA"), {call.operatorCode, call.workstation, call.sessionId});
    // The parameters do not follow the argument order: the warehouse, argument 4, is bound to ?5
    // and the maker, argument 3, to ?6.
    Statement header(db,
                     "INSERT INTO StorageAdjList (DJBH, DJRQ, DJGL, QDDM, DM2, ZDR, ZDRQ, Checked, Acception, "
                     "Stop) VALUES (?1, ?2 || ' 00:00:00', ?3, ?4, ?5, ?6, date('now', 'localtime') || ' 00:00:00', "
                     "'0', '0', '0')");
    header.bindText(1, number);
    header.bindText(2, day);
    header.bindText(3, sheet);
    header.bindText(4, call.text(2).trimmed());
    header.bindText(5, call.text(4).trimmed());
    header.bindText(6, call.text(3).trimmed());
    header.execute();
    Statement lines(db,
                    QStringLiteral("INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                   "SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) SELECT ?1, ROW_NUMBER() OVER (ORDER BY "
                                   "m.MXBH), m.SPXH, m.ProductID, m.SpProperty1, m.SpProperty2, m.SL2, "
                                   "IFNULL(s.%1, 0), 1, round(m.SL2 * IFNULL(s.%1, 0), 2), IFNULL(s.%1, 0), "
                                   "round(m.SL2 * IFNULL(s.%1, 0), 2) FROM StoragePALListMX m LEFT JOIN SpList s ON "
                                   "s.ProductID = m.ProductID WHERE m.DJBH = ?2 AND IFNULL(m.SL2, 0) <> 0")
                        .arg(column)
                        .toUtf8()
                        .toStdString());
    lines.bindText(1, number);
    lines.bindText(2, sheet);
    lines.execute();
    // Runs after the lines exist, because it sums them. IFNULL turns the empty sum of an
    // adjustment without lines into 0.
    Statement totals(db, "UPDATE StorageAdjList SET SL = (SELECT IFNULL(SUM(SL), 0) FROM StorageAdjListMX WHERE DJBH = "
                         "?1), JE = (SELECT IFNULL(SUM(JE), 0) FROM StorageAdjListMX WHERE DJBH = ?1), BZJE = (SELECT "
                         "IFNULL(SUM(BZJE), 0) FROM StorageAdjListMX WHERE DJBH = ?1) WHERE DJBH = ?1");
    totals.bindText(1, number);
    totals.execute();
    tx.commit();
    return kv::RemoteValue::fromBool(true);
}

const appsrv::MethodRegistrar plCreateRegistrar("StoragePLCreate", storagePLCreate);
const appsrv::MethodRegistrar adjustRegistrar("CreateAdjustData", createAdjustData);

} // namespace

} // namespace appwarehouse

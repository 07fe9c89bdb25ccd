/*
 * Works out the preferential and the standard price of a product for a dealer. ScanLinePrices is
 * the entry: it looks up the dealer's terms for the business way, may let FindSpecialPrice search
 * for a row that overrides them, and reads the list price through PriceByChoice from the product
 * column those terms name. The product is taken from its current row, so the caller has to
 * position that set first.
 */
#include "LinePricing.h"

#include <cmath>

#include <QStringList>

#include "kv/data/DataSet.h"

namespace {

// A discount text: "1" when blank.
double discountOf(const QString& text)
{
    // Only blank text means no discount; text that is not a number converts to 0.
    const QString t = text.trimmed();
    return t.isEmpty() ? 1.0 : t.toDouble();
}

// Gives exactly eight entries, SpProperty1 at index 0. A column the product set lacks counts as a
// blank property, so the positions stay in step with the patterns.
QStringList propertiesOf(kv::DataSet& product)
{
    QStringList values;
    for (int i = 1; i <= 8; ++i) {
        const kv::Field f = product.findField(QStringLiteral("SpProperty%1").arg(i));
        values << (f.isValid() ? f.asString().trimmed() : QString());
    }
    return values;
}

} // namespace

// Halves round away from zero: 16.9915 becomes 16.99, and -0.125 becomes -0.13.
double RoundMoney(double value) { return std::round(value * 100.0) / 100.0; }

bool SpecialPriceMatches(kv::DataSet& prices, int row, const QString& dealer, const QStringList& properties)
{
    const auto text = [&](const QString& field) {
        const kv::Field f = prices.findField(field);
        return f.isValid() ? prices.valueAt(row, f.index()).toString().trimmed() : QString();
    };
    for (int i = 0; i < 8; ++i) {
        const QString pattern = text(QStringLiteral("SpProperty%1").arg(i + 1));
        const QString value = properties.value(i);
        // This is a substring test: the value "red" passes the pattern "RED,BLUE". A blank pattern
        // is no wildcard, as it contains no value that has text.
        if (value.isEmpty() ? !pattern.isEmpty() : !pattern.contains(value, Qt::CaseInsensitive))
            return false;
    }
    return text(QStringLiteral("CustomerID")).compare(dealer.trimmed(), Qt::CaseInsensitive) == 0;
}

int FindSpecialPrice(kv::DataSet& prices, kv::DataSet& product, const QString& dealer)
{
    if (!prices.isActive())
        return -1;
    const QStringList properties = propertiesOf(product);
    // When several rows match, the order of the table decides, because the search stops at the
    // first.
    for (int row = 0; row < prices.recordCount(); ++row)
        if (SpecialPriceMatches(prices, row, dealer, properties))
            return row;
    return -1;
}

double PriceByChoice(kv::DataSet& product, const QString& column)
{
    const QString name = column.trimmed();
    return product.fieldByName(name.isEmpty() ? QStringLiteral("OutPrice1") : name).asFloat();
}

TLinePrices ScanLinePrices(const TLinePricingTables& tables, kv::DataSet& product, const QString& dealer,
                           const QString& businessWay)
{
    TLinePrices p;
    const QString customer = dealer.trimmed();
    kv::DataSet& terms = tables.customerListMX;
    // The lookup asks for a key field merely to learn whether the row exists; null means the
    // dealer has no terms for this business way.
    const QVariant termsRow = terms.isActive()
                                  ? terms.lookup(QStringLiteral("CustomerID;BusinessWayID"),
                                                 {customer, businessWay.trimmed()}, QStringLiteral("CustomerID"))
                                  : QVariant();
    if (termsRow.isNull()) {
        p.BZJ = product.fieldByName(u"OutPrice1").asFloat();
        p.ZK = 1;
    } else {
        const auto termsField = [&](const char* field) {
            return terms.lookup(QStringLiteral("CustomerID;BusinessWayID"), {customer, businessWay.trimmed()},
                                QString::fromLatin1(field));
        };
        const bool pri = termsField("PRI").toBool();
        // With PRI set the search is skipped, and the -1 leads to the same branch as a search
        // without a match.
        const int special = pri ? -1 : FindSpecialPrice(tables.customerDefineSpPrice, product, customer);
        if (special >= 0) {
            kv::DataSet& prices = tables.customerDefineSpPrice;
            p.BZJ = PriceByChoice(product, prices.valueAt(special, prices.fieldByName(u"JGXZ").index()).toString());
            p.ZK = discountOf(prices.valueAt(special, prices.fieldByName(u"ZK").index()).toString());
            p.special = true;
        } else {
            p.BZJ = PriceByChoice(product, termsField("JGXZ").toString());
            p.ZK = discountOf(termsField("ZK").toString());
        }
    }
    p.DJ = RoundMoney(p.BZJ * p.ZK);

    kv::DataSet& customers = tables.customerList;
    const QVariant found =
        customers.isActive() ? customers.lookup(QStringLiteral("CustomerID"), {customer}, QStringLiteral("CustomerID"))
                             : QVariant();
    const QVariant choice = found.isNull()
                                ? QVariant()
                                : customers.lookup(QStringLiteral("CustomerID"), {customer}, QStringLiteral("DPJGXZ"));
    // A null DPJGXZ copies the preferential set, but a blank one does not: it selects OutPrice1
    // with DPZK. With OutPrice1 100, a preferential discount of 0.8 and DPZK 0.9, null gives DFJ
    // 80 and blank gives 90.
    if (found.isNull() || choice.isNull()) {
        p.DFBZJ = p.BZJ;
        p.DFZK = p.ZK;
        p.DFJ = p.DJ;
    } else {
        p.DFBZJ = PriceByChoice(product, choice.toString());
        p.DFZK =
            discountOf(customers.lookup(QStringLiteral("CustomerID"), {customer}, QStringLiteral("DPZK")).toString());
        p.DFJ = RoundMoney(p.DFBZJ * p.DFZK);
    }
    return p;
}

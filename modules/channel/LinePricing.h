#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// The two price sets of a new line of a product for a dealer and a business way, as barcode entry
// (and the other ways of appending lines) prices it from the dealer's terms: the business-way row
// of CustomerListMX, the special prices of CustomerDefineSpPrice and the CustomerList row.
struct TLinePrices {
    double BZJ = 0; // list price
    double ZK = 1;  // discount
    double DJ = 0;  // BZJ * ZK, two decimals
    double DFBZJ = 0;
    double DFZK = 1;
    double DFJ = 0;
    bool special = false; // the preferential set came from a special price
};

// The tables a line is priced from; none is moved or filtered.
struct TLinePricingTables {
    kv::DataSet& customerListMX;
    kv::DataSet& customerDefineSpPrice;
    kv::DataSet& customerList;
};

// The special-price record test: the row of the dealer whose pattern for each of the eight
// properties contains the product's value (a blank product value only a blank pattern).
bool SpecialPriceMatches(kv::DataSet& prices, int row, const QString& dealer, const QStringList& properties);

// The first special-price row for the product (its current row) and dealer; -1 when none.
int FindSpecialPrice(kv::DataSet& prices, kv::DataSet& product, const QString& dealer);

// The product's price in the price column a JGXZ or DPJGXZ value names; OutPrice1 for a blank name.
// A name of no column of the product list throws.
double PriceByChoice(kv::DataSet& product, const QString& column);

// Both sets for the product's current row. Preferential: without a business-way row OutPrice1 and 1;
// with PRI set the row's JGXZ and ZK; else the first special price that applies, or the row's JGXZ
// and ZK. Standard: by the dealer's DPJGXZ and DPZK when DPJGXZ is not null, else the preferential set.
TLinePrices ScanLinePrices(const TLinePricingTables& tables, kv::DataSet& product, const QString& dealer,
                           const QString& businessWay);

// A price or amount held with two decimals.
double RoundMoney(double value);

#pragma once

#include <map>
#include <optional>
#include <tuple>

#include <QString>

struct sqlite3;

namespace appstock {

// A product variant: product, colour (SpProperty1) and size (SpProperty2).
struct Variant {
    QString productId;
    QString spProperty1;
    QString spProperty2;
    bool operator<(const Variant& o) const
    {
        return std::tie(productId, spProperty1, spProperty2) < std::tie(o.productId, o.spProperty1, o.spProperty2);
    }
    bool operator==(const Variant& o) const = default;
};
using VariantSums = std::map<Variant, double>;

// Which date a book figure counts by: the booking date RQ or the document date DJRQ.
enum class BookDate { Booking, Document };

// Filters of the readers: the variants of one product when product is set, one variant when variant is.
struct StockScope {
    QString warehouse;
    QString product;
    std::optional<Variant> variant;
};

// Book(W, variant, D): the sum of SL into W dated on or before the day D ("yyyy-mm-dd"), from the
// latest month-end snapshot on or before D plus the journal after it (by booking date).
VariantSums book(sqlite3* db, const StockScope& scope, const QString& day, BookDate by = BookDate::Booking);
// The same from the journal alone, without a snapshot.
VariantSums plainBook(sqlite3* db, const StockScope& scope, const QString& day, BookDate by = BookDate::Booking);
// Goods given to W by OUTs booked on or before D whose IN is not booked by D.
VariantSums inTransit(sqlite3* db, const StockScope& scope, const QString& day);
// What the pending OUTs of saved, live documents will take out of W.
VariantSums uncertain(sqlite3* db, const StockScope& scope);
// The open quantity of the checked, live, unfinished notices giving from W.
VariantSums reserve(sqlite3* db, const StockScope& scope);

// The usable stock: channel rule Book(D) - Uncertain - Reserve (virtualToo adds InTransit by D); shop
// rule Book(D) - Uncertain - the open requests or notices from W of Information.SDUsableCountMethod.
// D is the day given, today when none is.
enum class UsableRule { Channel, Shop };
VariantSums usable(sqlite3* db, const StockScope& scope, UsableRule rule, bool virtualToo = false,
                   const QString& day = {});

// The server's date, "yyyy-mm-dd".
QString serverDay(sqlite3* db);

// The warehouse a customer's stock is kept in: its DefStock, the code itself when blank.
QString stockOf(sqlite3* db, const QString& customer);
// The warehouse a party code names: the code when it is a StorageID, else the customer's stockOf.
QString warehouseOf(sqlite3* db, const QString& code);

double sumOf(const VariantSums& sums); // over all variants

} // namespace appstock

#pragma once

#include <QString>

struct sqlite3;

namespace apptransfer {

// The terminal sales less returns of a warehouse in a variant over the days from and to
// ("yyyy-mm-dd"), from the stock journal.
double netSales(sqlite3* db, const QString& store, const QString& product, const QString& colour, const QString& size,
                const QString& from, const QString& to);

} // namespace apptransfer

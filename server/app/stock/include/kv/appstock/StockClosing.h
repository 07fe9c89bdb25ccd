#pragma once

struct sqlite3;

namespace appstock {

// Closes a month's stock: refused (false) unless the month follows the newest closed one or none is
// closed. Writes the month's snapshot StockMonthEnd and its StockClosing row; the journal is then
// frozen on and before the closing day. Runs in the caller's transaction.
bool closeStockMonth(sqlite3* db, int year, int month);
// Reopens the newest closed month only (false for any other).
bool reopenStockMonth(sqlite3* db, int year, int month);

} // namespace appstock

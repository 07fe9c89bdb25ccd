#pragma once

#include <QString>

struct sqlite3;

namespace appbase {

// The number for a counter value: the key followed by the value zero-padded to five digits.
QString documentNumber(const QString& key, qint64 counter);

// Draws the next number under a BillList key (a new key starts at 1), in one write transaction.
QString drawNumber(sqlite3* db, const QString& key);

// Gives a number back: only when it is the last one drawn under its key is the counter lowered,
// so no number is ever issued twice. True when it was taken back.
bool takeBackNumber(sqlite3* db, const QString& key, const QString& number);

} // namespace appbase

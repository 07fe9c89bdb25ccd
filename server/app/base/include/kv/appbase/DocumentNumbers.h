#pragma once

#include <functional>

#include <QString>

struct sqlite3;

namespace appbase {

// The number for a counter value: the key followed by the value zero-padded to five digits.
QString documentNumber(const QString& key, qint64 counter);

// Who draws a number: the operator, the workstation and the connection.
struct NumberDrawer {
    QString operatorCode;
    QString workstation;
    QString sessionId;
};

// Draws the next number under a BillList key (a new key starts at 1), in one write transaction, and
// records who drew it.
QString drawNumber(sqlite3* db, const QString& key, const NumberDrawer& by);

// Gives a number back: only when it is the last one drawn under its key, by the same operator and
// workstation, from the same connection or from a later one once the drawing connection has gone
// (connected tells which are still there), is the counter lowered; the record of the draw goes
// with it, so a number is given back once and is never issued twice. True when it was taken back.
bool takeBackNumber(sqlite3* db, const QString& key, const QString& number, const NumberDrawer& by,
                    const std::function<bool(const QString& sessionId)>& connected);

} // namespace appbase

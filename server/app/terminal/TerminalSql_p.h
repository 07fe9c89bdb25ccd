#pragma once

#include <QString>

#include "kv/appbase/SqlHelpers.h"

struct sqlite3;

namespace appterminal {

// A client's T-SQL select (its condition fragments included) as the database's SQL, without a
// closing ";", ready to stand as a sub-select.
QString translatedSelect(const QString& tsqlText);

// Runs a statement of the database's SQL.
inline void run(sqlite3* db, const QString& sql) { appbase::executeSql(db, sql.toUtf8().toStdString()); }

// a over b, 0 when b is 0.
inline double ratio(double a, double b) { return b == 0 ? 0 : a / b; }

} // namespace appterminal

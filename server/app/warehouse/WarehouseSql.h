#pragma once

#include <QString>

#include "kv/appbase/SqlHelpers.h"

struct sqlite3;

namespace appwarehouse {

// What the warehouse procedures share in reading their arguments.

// The start of the day of a date text, "yyyy-mm-dd 00:00:00"; an empty text, or one that is no
// date, is refused in the procedure's name.
QString dayStart(sqlite3* db, const QString& procedure, const QString& text);

// The product price column a key names, as SpList spells it; a key that is no column of SpList is
// refused, so only a checked name reaches a statement.
QString productPriceColumn(sqlite3* db, const QString& procedure, const QString& key);

// A client's T-SQL condition text as the database's SQL, without a closing semicolon.
QString translatedSql(const QString& tsqlText);

// Runs a statement of the database's SQL.
inline void run(sqlite3* db, const QString& sql) { appbase::executeSql(db, sql.toUtf8().toStdString()); }

} // namespace appwarehouse

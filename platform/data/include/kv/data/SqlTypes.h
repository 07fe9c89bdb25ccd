#pragma once

#include <QString>

#include "kv/data/RecordSet.h"

namespace kv {

// The field type of a declared SQL column type, as the server's tables and the local tables write
// them: "VARCHAR(20)" String of 20, "NVARCHAR(MAX)" WideString, "INT" Int32, "INTEGER" and "BIGINT"
// Int64, "NUMERIC" Decimal(18,0), "DECIMAL(10,2)", "MONEY" Currency, "DATETIME", "BIT" ... Sets
// type, size, precision and scale of info; false (info's type untouched) for a name it does not know.
bool typeFromSqlDeclared(const QString& declared, ColumnInfo* info);

} // namespace kv

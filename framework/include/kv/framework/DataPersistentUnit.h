#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// Fills the set with the answer of the SQL as its whole data (GetDataFromServer). Always true;
// errors are raised, the set's bound controls resumed first.
bool GetBasalData(kv::DataSet& set, const QString& sql);
// As GetBasalData with "select " + fields + " from   " + table + " where " + condition.
bool GetBasalDataWhere(kv::DataSet& set, const QString& fields, const QString& table, const QString& condition);
// Closes the set and drops its data: no rows, no fields. Always true.
bool ClearCDSdata(kv::DataSet& set);
// Opens the set on " select * from   " + table + " where " + condition + "  order  by  " + orderBy
// through OpenServerQuery. Never raises: false and a closed set mean the list was not loaded.
// The last argument is ignored.
bool GetBasalADOData(kv::DataSet& set, const QString& table, const QString& orderBy, const QString& condition,
                     int ignored);

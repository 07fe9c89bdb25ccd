#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// Opens the set (closed first) on the cache file CacheData/<name>.dat of the program folder; a
// failure appends logText to error.log (a failing log is swallowed too) and answers false.
bool LoadCacheTable(kv::DataSet& set, const QString& name, const QString& logText);

#pragma once

#include <map>

#include <QString>
#include <QStringList>

#include "kv/data/RecordSet.h"

namespace kvtest {
class ProgramFolder;
}

namespace kvshelltest {

// The cache files of one operator as the download leaves them in CacheData, by file name: an
// administrator of shop S01 with two warehouses, one rights group, a product list and one function
// under one module group. Tests change, drop or add files before writing them.
struct OperatorCache {
    OperatorCache();

    // A UserList file with the download's columns (ULDM ... SJQD) and one row of these values.
    static kv::RecordSet userList(const QStringList& values);

    // Writes every file into the folder's CacheData (created when missing).
    void write(const kvtest::ProgramFolder& folder) const;

    std::map<QString, kv::RecordSet> files;
};

} // namespace kvshelltest

/*
 * Opens a data set from its .dat file under CacheData; any failure is logged with the caller's
 * text and reported as false, so no exception from the load reaches the caller.
 */
#include "kv/framework/CacheTableUnit.h"

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"

bool LoadCacheTable(kv::DataSet& set, const QString& name, const QString& logText)
{
    try {
        set.close();
        set.open(kv::loadRecordSet(kv::programFile(QStringLiteral("CacheData\\") + name + QStringLiteral(".dat"))));
        return true;
    } catch (...) {
        kv::guard([&] { WriteErrorLog(logText); });
        return false;
    }
}

// The archive rows of approved dealer and warehouse applications.

#include <sqlite3.h>

#include <QStringList>

#include "kv/appbase/ChangeApplier.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"

namespace appbase {

namespace {

// ApplyUpdateMaster(change packet, table, key field 1, key field 2, '', ''): the packet's pending
// rows applied to the named table by the named keys (by the whole primary key where that holds
// them), all or nothing.
kv::RemoteValue applyUpdateMaster(appsrv::MethodCall& call)
{
    const kv::RecordSet rs = kv::decodeRecordSet(call.args.at(0).bytes(), QStringLiteral("ApplyUpdateMaster"));
    applyChanges(call.db, rs, ApplyTarget{call.text(1), {call.text(2), call.text(3)}, true});
    return kv::RemoteValue::fromBool(true);
}

struct ArchiveOf {
    const char* suffix;      // of the key: "<code>_CustomerList"
    const char* application; // the application table
    const char* archive;     // the table the row goes to
    const char* key;         // their common key column
};

const ArchiveOf kArchives[] = {
    {"_CustomerList", "CustomerAppList", "CustomerList", "CustomerID"},
    {"_StorageList", "StorageAppList", "StorageList", "StorageID"},
};

// CreateStorageList("<code>_CustomerList" or "<code>_StorageList"): the archive row built from the
// application of that code, from the columns both tables have. False when there is no such
// application or the archive already holds the code.
kv::RemoteValue createStorageList(appsrv::MethodCall& call)
{
    const QString key = call.text(0);
    for (const ArchiveOf& a : kArchives) {
        const QString suffix = QLatin1String(a.suffix);
        if (!key.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        const QString code = key.left(key.size() - suffix.size()).trimmed();
        if (code.isEmpty())
            return kv::RemoteValue::fromBool(false);
        const QString application = tableName(call.db, QLatin1String(a.application));
        const QString archive = tableName(call.db, QLatin1String(a.archive));
        if (application.isEmpty() || archive.isEmpty())
            throw kv::Exception(QStringLiteral("CreateStorageList: no table %1 or %2")
                                    .arg(QLatin1String(a.application), QLatin1String(a.archive)));
        const auto archiveColumns = tableColumns(call.db, archive);
        QStringList columns;
        for (const auto& c : tableColumns(call.db, application)) {
            const QString target = findColumn(archiveColumns, c.name);
            if (!target.isEmpty())
                columns << quoteName(target);
        }
        const QString keyColumn = quoteName(QLatin1String(a.key));
        WriteTransaction tx(call.db);
        {
            Statement exists(call.db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1")
                                          .arg(quoteName(archive), keyColumn)
                                          .toUtf8()
                                          .toStdString());
            exists.bindText(1, code);
            if (exists.step())
                return kv::RemoteValue::fromBool(false);
        }
        const QString list = columns.join(QLatin1String(", "));
        Statement insert(call.db, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4 = ?1")
                                      .arg(quoteName(archive), list, quoteName(application), keyColumn)
                                      .toUtf8()
                                      .toStdString());
        insert.bindText(1, code);
        insert.execute();
        if (sqlite3_changes(call.db) != 1)
            return kv::RemoteValue::fromBool(false);
        tx.commit();
        return kv::RemoteValue::fromBool(true);
    }
    throw kv::Exception(QStringLiteral("CreateStorageList: unknown key %1").arg(key));
}

const appsrv::MethodRegistrar applyRegistrar("ApplyUpdateMaster", applyUpdateMaster);
const appsrv::MethodRegistrar createRegistrar("CreateStorageList", createStorageList);

} // namespace

} // namespace appbase

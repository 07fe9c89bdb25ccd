// NonBusinessDays(spare, "DM2/DM1"): true exactly when a route (StorageListMX) leads from the sending
// shop's DefStock (MoveCKDM) to the receiving shop's (StorageID); the shop allocation's check then
// re-checks the document at once.

#include <sqlite3.h>

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appstock/StockBook.h"

namespace appallocation {

namespace {

kv::RemoteValue nonBusinessDays(appsrv::MethodCall& call)
{
    sqlite3* db = call.db;
    const QString shops = call.text(1);
    const qsizetype at = shops.indexOf(QLatin1Char('/'));
    if (at < 0)
        return kv::RemoteValue::fromBool(false);
    const QString receiving = shops.left(at).trimmed();
    const QString sending = shops.mid(at + 1).trimmed();
    if (receiving.isEmpty() || sending.isEmpty())
        return kv::RemoteValue::fromBool(false);
    appbase::Statement st(db, "SELECT 1 FROM StorageListMX WHERE MoveCKDM = ?1 AND StorageID = ?2");
    st.bindText(1, appstock::stockOf(db, sending));
    st.bindText(2, appstock::stockOf(db, receiving));
    return kv::RemoteValue::fromBool(st.step());
}

const appsrv::MethodRegistrar nonBusinessDaysRegistrar("NonBusinessDays", nonBusinessDays);

} // namespace

} // namespace appallocation

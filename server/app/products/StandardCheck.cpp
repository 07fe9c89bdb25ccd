// CheckStandard(product, colour, size): whether the product carries that colour and that size.
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"

namespace {

// SQLite binds values but not table names, so table is joined into the text and must stay a
// literal given by checkStandard.
bool holds(sqlite3* db, const char* table, const QString& product, const QString& code)
{
    appbase::Statement st(db, std::string("SELECT 1 FROM ") + table + " WHERE SPDM = ?1 AND GGDM = ?2 LIMIT 1");
    st.bindText(1, product.trimmed());
    st.bindText(2, code.trimmed());
    return st.step();
}

kv::RemoteValue checkStandard(appsrv::MethodCall& call)
{
    const QString product = call.text(0);
    // Both lookups must find a row; when the colour is missing, && skips the size query.
    return kv::RemoteValue::fromBool(holds(call.db, "SpGuige1", product, call.text(1))
                                     && holds(call.db, "SpGuige2", product, call.text(2)));
}

const appsrv::MethodRegistrar checkStandardRegistrar("CheckStandard", checkStandard);

} // namespace

// Whether a base record may be deleted: CanDelbaseDoc(kind, code, two empty texts).

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"

namespace appbase {

namespace {

// Kind 0, a department: in use while a sub-department, an employee or an operator names it.
bool departmentFree(sqlite3* db, const QString& code)
{
    Statement st(db, "SELECT 1 FROM Department WHERE UP = ?1 "
                     "UNION ALL SELECT 1 FROM Employee WHERE DeptCode = ?1 "
                     "UNION ALL SELECT 1 FROM UserList WHERE SSBM = ?1 LIMIT 1");
    st.bindText(1, code);
    return !st.step();
}

kv::RemoteValue canDelbaseDoc(appsrv::MethodCall& call)
{
    const QString code = call.text(1).trimmed();
    switch (call.args.at(0).intValue()) {
    case 0: return kv::RemoteValue::fromBool(!code.isEmpty() && departmentFree(call.db, code));
    default: return kv::RemoteValue::fromBool(false); // a kind this server does not know is never deleted
    }
}

const appsrv::MethodRegistrar canDelbaseDocRegistrar("CanDelbaseDoc", canDelbaseDoc);

} // namespace

} // namespace appbase

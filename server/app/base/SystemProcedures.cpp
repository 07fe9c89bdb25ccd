// Procedures of the system parameter window.

#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appbase {

namespace {

constexpr size_t BaseNameCount = 11; // SpProperty1..9, GG1MC, GG2MC

// exec st_UpdateBaseBillName the nine property names, the two axis names: the reference server keeps
// these names only in Information, so there is nothing further to carry them into.
void updateBaseBillName(tsql::ProcedureCall& call)
{
    if (call.args.size() != BaseNameCount)
        throw kv::Exception(
            QStringLiteral("st_UpdateBaseBillName takes %1 names, not %2").arg(BaseNameCount).arg(call.args.size()));
}

const tsql::ProcedureRegistrar baseNameRegistrar(QStringLiteral("st_UpdateBaseBillName"), tsql::ProcedureAccess::Reads,
                                                 updateBaseBillName);

} // namespace

} // namespace appbase

// A test area whose procedure takes a name the base area has (in other letter case): a server
// linking it must refuse to start.
#include "kv/tsql/Session.h"

namespace {

const tsql::ProcedureRegistrar printTableAgain(QStringLiteral("ST_PRINTTABLE"), tsql::ProcedureAccess::Reads,
                                               [](tsql::ProcedureCall&) {});

} // namespace

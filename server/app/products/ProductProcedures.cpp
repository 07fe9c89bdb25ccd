// The procedure the product archive runs after each save. The reference server keeps no table
// derived from the product list, so it has nothing to bring up to date and answers nothing.
#include "kv/tsql/Session.h"

namespace {

void updateTableList(tsql::ProcedureCall&) {}

const tsql::ProcedureRegistrar updateTableListRegistrar(QStringLiteral("st_UpdateTableList"),
                                                        tsql::ProcedureAccess::Reads, updateTableList);

} // namespace

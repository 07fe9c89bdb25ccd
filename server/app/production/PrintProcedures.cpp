// The production documents' print data.

#include "kv/appbase/PrintPivot.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appproduction {

namespace {

// exec stp_PrintTable lineTable, number: st_PrintTable's size pivot of the lines with the reference
// price and amount BZJ, BZJE and the batch price and amount DJ, JE.
void producePrintTable(tsql::ProcedureCall& call)
{
    const QString table = appbase::tableName(call.session.db(), appbase::procedureArg(call, 0));
    if (table.isEmpty())
        throw kv::Exception(QStringLiteral("stp_PrintTable: no table %1").arg(appbase::procedureArg(call, 0)));
    appbase::answerPrintPivot(
        call, table, {QStringLiteral("BZJ"), QStringLiteral("BZJE"), QStringLiteral("DJ"), QStringLiteral("JE")});
}

const tsql::ProcedureRegistrar printRegistrar(QStringLiteral("stp_PrintTable"), tsql::ProcedureAccess::Reads,
                                              producePrintTable);

} // namespace

} // namespace appproduction

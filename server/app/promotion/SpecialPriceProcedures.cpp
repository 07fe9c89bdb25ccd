// The special-event price bill's execution: its lines put into force under its scheme.

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/tsql/Session.h"

namespace apppromotion {

namespace {

using appbase::procedureArg;
using appbase::Statement;
using appbase::StatementRefused;

// exec ST_LocalSDTMSPList bill, operator: a checked bill that is neither stopped nor executed
// writes its lines into LocalSDTMSPListHost under its scheme, replacing what the bill wrote there
// before, so that a run repeated before the bill is marked executed changes nothing. Any other
// bill is refused.
void localSpecialPrices(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("ST_LocalSDTMSPList");
    const QString number = procedureArg(call, 0);
    const QString person = procedureArg(call, 1);
    Statement state(db, "SELECT TRIM(COALESCE(SchemeID, '')), TRIM(COALESCE(Checked, '')), "
                        "TRIM(COALESCE(Stoped, '')), TRIM(COALESCE(Executed, '')) FROM SDTMSPList "
                        "WHERE RTRIM(TMBH) = ?1");
    state.bindText(1, number);
    if (!state.step())
        throw StatementRefused(QStringLiteral("%1: no bill %2").arg(procedure, number));
    const QString scheme = state.textColumn(0);
    if (scheme.isEmpty() || state.textColumn(1) != QLatin1String("1") || state.textColumn(2) == QLatin1String("1")
        || state.textColumn(3) == QLatin1String("1"))
        throw StatementRefused(
            QStringLiteral("%1: %2 is not a checked bill waiting for execution").arg(procedure, number));

    appbase::WriteTransaction transaction(db);
    Statement clear(db, "DELETE FROM LocalSDTMSPListHost WHERE TMBH = ?1");
    clear.bindText(1, number);
    clear.execute();
    Statement copy(db, "INSERT INTO LocalSDTMSPListHost (SchemeID, TMBH, ProductID, DJ, BZJ, ZK, ZSZ, IFPointExChange, "
                       "Executer, ExecuteTime) SELECT ?2, ?1, ProductID, DJ, BZJ, ZK, ZSZ, IFPointExChange, ?3, "
                       "datetime('now', 'localtime') FROM SDTMSPListMX WHERE RTRIM(TMBH) = ?1");
    copy.bindText(1, number);
    copy.bindText(2, scheme);
    copy.bindText(3, person);
    copy.execute();
    transaction.commit();
}

const tsql::ProcedureRegistrar localRegistrar(QStringLiteral("ST_LocalSDTMSPList"), tsql::ProcedureAccess::Writes,
                                              localSpecialPrices);

} // namespace

} // namespace apppromotion

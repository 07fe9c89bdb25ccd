// The state changes of the shop documents the client runs through UpDateTableSTR.

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/tsql/Session.h"

namespace appshopsupply {

namespace {

using appbase::procedureArg;
using appbase::Statement;

struct StateAction {
    const char* action; // as the client names it, any letter case
    const char* flag;
    const char* person;
    const char* date;
};

constexpr StateAction kActions[] = {
    {"Checked", "Checked", "Checker", "CheckTime"},
    {"stop", "Stop", "Stoper", "StopTime"},
};

// EXEC dbo.ST_SDPeihuo_ToRoutePeihuo number, kind, action, operator: sets the action's flag with the
// operator and the server date on the document. Kind PD, the supply request. Declines (changing
// nothing) a number it does not know, a flag already set and a stopped document.
void sdPeihuoToRoutePeihuo(tsql::ProcedureCall& call)
{
    const QString number = procedureArg(call, 0);
    const QString kind = procedureArg(call, 1);
    const QString actionName = procedureArg(call, 2);
    const QString person = procedureArg(call, 3);
    if (kind.compare(QLatin1String("PD"), Qt::CaseInsensitive) != 0)
        throw kv::Exception(QStringLiteral("ST_SDPeihuo_ToRoutePeihuo: no kind %1").arg(kind));
    const StateAction* action = nullptr;
    for (const StateAction& a : kActions)
        if (actionName.compare(QLatin1String(a.action), Qt::CaseInsensitive) == 0)
            action = &a;
    if (action == nullptr)
        throw kv::Exception(QStringLiteral("ST_SDPeihuo_ToRoutePeihuo: no action %1").arg(actionName));

    sqlite3* db = call.session.db();
    Statement state(db, QStringLiteral("SELECT IFNULL(TRIM(%1), '0'), IFNULL(TRIM(Stop), '0') FROM PeihuoAPPList "
                                       "WHERE DJBH = ?1")
                            .arg(QLatin1String(action->flag))
                            .toUtf8()
                            .toStdString());
    state.bindText(1, number);
    if (!state.step())
        throw appbase::StatementRefused(QStringLiteral("ST_SDPeihuo_ToRoutePeihuo: no document %1").arg(number));
    if (state.textColumn(0) == QLatin1String("1") || state.textColumn(1) == QLatin1String("1"))
        throw appbase::StatementRefused(QStringLiteral("ST_SDPeihuo_ToRoutePeihuo: %1 is %2 or stopped already")
                                            .arg(number, QLatin1String(action->flag)));
    Statement update(db,
                     QStringLiteral("UPDATE PeihuoAPPList SET %1 = '1', %2 = ?2, "
                                    "%3 = date('now', 'localtime') || ' 00:00:00' WHERE DJBH = ?1")
                         .arg(QLatin1String(action->flag), QLatin1String(action->person), QLatin1String(action->date))
                         .toUtf8()
                         .toStdString());
    update.bindText(1, number);
    update.bindText(2, person);
    update.execute();
}

const tsql::ProcedureRegistrar stateRegistrar(QStringLiteral("ST_SDPeihuo_ToRoutePeihuo"),
                                              tsql::ProcedureAccess::Writes, sdPeihuoToRoutePeihuo);

} // namespace

} // namespace appshopsupply

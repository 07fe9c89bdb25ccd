// The state changes of the shop documents the client runs through UpDateTableSTR.

#include "kv/appbase/DocumentStates.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/tsql/Session.h"

namespace appshopsupply {

namespace {

using appbase::procedureArg;

constexpr appbase::StateAction kActions[] = {
    {"Checked", "Checked", "Checker", "CheckTime"},
    {"stop", "Stop", "Stoper", "StopTime"},
};

constexpr appbase::StateAction kSending[] = {
    {"send", "Send", "Sender", "SendTime"},
    {"stop", "Stop", "Stoper", "StopTime"},
    {"Acception", "Acception", "Accepter", "AccTime"},
};

constexpr appbase::StateKind kKinds[] = {
    {"PD", "PeihuoAPPList", kActions},    {"PT", "PeihuoStoNotList", kActions}, {"PS", "PeihuoStoList", kSending, true},
    {"PA", "PeihuoRetAppList", kActions}, {"PN", "PeihuoRetNotList", kActions}, {"PR", "PeihuoRetList", kSending, true},
};

// EXEC dbo.ST_SDPeihuo_ToRoutePeihuo number, kind, action, operator: sets the action's flag with the
// operator and the server date on the document. Kinds PD (the supply request), PT (the notice), PA
// (the return application) and PN (the return notice): Checked and stop; PS (the delivery) and PR
// (the return bill): send, Acception and stop. Declines (changing nothing) a number
// it does not know, a flag already set, a stopped document, an acceptance of an unsent delivery and a
// stop of a sent one.
void sdPeihuoToRoutePeihuo(tsql::ProcedureCall& call)
{
    appbase::setDocumentState(call.session.db(), QStringLiteral("ST_SDPeihuo_ToRoutePeihuo"), kKinds,
                              procedureArg(call, 0), procedureArg(call, 1), procedureArg(call, 2),
                              procedureArg(call, 3));
}

const tsql::ProcedureRegistrar stateRegistrar(QStringLiteral("ST_SDPeihuo_ToRoutePeihuo"),
                                              tsql::ProcedureAccess::Writes, sdPeihuoToRoutePeihuo);

} // namespace

} // namespace appshopsupply

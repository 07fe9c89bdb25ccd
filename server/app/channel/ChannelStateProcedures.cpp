// The state changes of the channel documents the client runs through UpDateTableSTR.

#include "kv/appbase/DocumentStates.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/tsql/Session.h"

#include "SourceAmounts_p.h"

namespace appchannel {

namespace {

using appbase::procedureArg;
using appbase::sqlLiteral;
using appbase::StateAction;

constexpr StateAction kCheckStop[] = {
    {"Checked", "Checked", "Checker", "CheckTime"},
    {"stop", "Stop", "Stoper", "StopTime"},
};
// The notice's "Checked" is its re-check.
constexpr StateAction kNotice[] = {
    {"Checked", "Spare1", "Spare2", "Spare10"},
    {"stop", "Stop", "Stoper", "StopTime"},
};
constexpr StateAction kSending[] = {
    {"send", "Send", "Sender", "SendTime"},
    {"stop", "Stop", "Stoper", "StopTime"},
    {"acception", "Acception", "Accepter", "AccTime"},
};

constexpr appbase::StateKind kKinds[] = {
    {"QD", "RoutePeihuoAppList", kCheckStop},    {"QT", "RoutePeihuoNotList", kNotice},
    {"QS", "RoutePeihuoList", kSending, true},   {"QA", "RoutePeihuoRetAppList", kCheckStop},
    {"QN", "RoutePeihuoRetNotList", kCheckStop}, {"QR", "RoutePeihuoRetList", kSending, true},
};

// The notices' sources: a stopped notice no longer counts on its request or application.
struct NoticeSource {
    const char* header;
    const char* lines;
    const char* sourceHeader;
    const char* sourceLines;
};
constexpr NoticeSource kNoticeSources[] = {
    {"RoutePeihuoNotList", "RoutePeihuoNotListMX", "RoutePeihuoAppList", "RoutePeihuoAppListMX"},
    {"RoutePeihuoRetNotList", "RoutePeihuoRetNotListMX", "RoutePeihuoRetAppList", "RoutePeihuoRetAppListMX"},
};

// A stopped delivery no longer counts on its notice and request.
void recomputeDeliveryAfterStop(sqlite3* db, const QString& number, const QString& person)
{
    appbase::Statement sources(db, "SELECT TRIM(IFNULL(NoticeID, '')), TRIM(IFNULL(OrderID, '')) FROM RoutePeihuoList "
                                   "WHERE DJBH = ?1");
    sources.bindText(1, number);
    if (!sources.step() || sources.textColumn(0).isEmpty())
        return;
    const QString live = QStringLiteral("SELECT DJBH FROM RoutePeihuoList WHERE %1 = %2 AND IFNULL(Stop, '0') <> '1'");
    const QString notice = sqlLiteral(sources.textColumn(0));
    const QString order = sqlLiteral(sources.textColumn(1));
    DeliveryChain chain;
    chain.deliveryLines = QStringLiteral("RoutePeihuoListMX");
    chain.notice = {QStringLiteral("RoutePeihuoNotListMX"), QStringLiteral("RoutePeihuoNotList"),
                    live.arg(QStringLiteral("NoticeID"), notice), QStringLiteral("SELECT %1").arg(notice)};
    if (!sources.textColumn(1).isEmpty())
        chain.request = {QStringLiteral("RoutePeihuoAppListMX"), QStringLiteral("RoutePeihuoAppList"),
                         live.arg(QStringLiteral("OrderID"), order), QStringLiteral("SELECT %1").arg(order)};
    recomputeDeliverySources(db, chain, person);
}

void recomputeAfterStop(sqlite3* db, const char* header, const QString& number, const QString& person)
{
    if (qstrcmp(header, "RoutePeihuoList") == 0)
        recomputeDeliveryAfterStop(db, number, person);
    for (const NoticeSource& n : kNoticeSources) {
        if (qstrcmp(n.header, header) != 0)
            continue;
        appbase::Statement order(db, QStringLiteral("SELECT TRIM(IFNULL(OrderID, '')) FROM %1 WHERE DJBH = ?1")
                                         .arg(QLatin1String(header))
                                         .toUtf8()
                                         .toStdString());
        order.bindText(1, number);
        if (!order.step() || order.textColumn(0).isEmpty())
            return;
        const QString source = sqlLiteral(order.textColumn(0));
        SourceChain chain{QLatin1String(n.lines),
                          QLatin1String(n.header),
                          QLatin1String(n.sourceLines),
                          QLatin1String(n.sourceHeader),
                          {},
                          {}};
        chain.successors = QStringLiteral("SELECT DJBH FROM %1 WHERE OrderID = %2 AND IFNULL(Stop, '0') <> '1'")
                               .arg(chain.successorHeader, source);
        chain.sources = QStringLiteral("SELECT DJBH FROM %1 WHERE DJBH = %2").arg(chain.sourceLines, source);
        recomputeSource(db, chain, person);
    }
}

// EXEC dbo.st_RoutePeihuo_ToSDPeiHuo number, kind, action, operator: sets the action's flag with the
// operator and the server date on the channel document (QD, QT, QS, QA, QN, QR; the notice's
// "Checked" is its re-check). Declines (changing nothing) a number it does not know, a flag already
// set, a stopped document, a stop of a sent delivery or return and an acceptance of an unsent one. A
// notice's stop recomputes its request or application, a delivery's its notice and request.
void routePeihuoToSDPeiHuo(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString number = procedureArg(call, 0);
    const QString person = procedureArg(call, 3);
    const appbase::StateChange change =
        appbase::setDocumentState(db, QStringLiteral("st_RoutePeihuo_ToSDPeiHuo"), kKinds, number,
                                  procedureArg(call, 1), procedureArg(call, 2), person);
    if (qstrcmp(change.action->flag, "Stop") == 0)
        recomputeAfterStop(db, change.kind->header, number, person);
}

const tsql::ProcedureRegistrar stateRegistrar(QStringLiteral("st_RoutePeihuo_ToSDPeiHuo"),
                                              tsql::ProcedureAccess::Writes, routePeihuoToSDPeiHuo);

} // namespace

} // namespace appchannel

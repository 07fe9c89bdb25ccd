// The channel and shop supply analyses' rows: st_PeihuoDataAnalyse answers one row per line of a
// channel or shop supply line view under the client's condition (see appbase::answerLineAnalysis),
// with the area levels of the channel warehouse or the shop and, with a price, PRICE and CASEJE.

#include "kv/appbase/LineAnalyses.h"
#include "kv/tsql/Session.h"

namespace appchannel {

namespace {

// exec st_PeihuoDataAnalyse view or view + "/" + price name, condition, '' (the third argument unused).
void peihuoDataAnalyse(tsql::ProcedureCall& call)
{
    static const appbase::LineAnalysis analysis{
        QStringLiteral("st_PeihuoDataAnalyse"),
        {QStringLiteral("vw_routePeihuo"), QStringLiteral("vw_RoutePeihuoList"),
         QStringLiteral("vw_RoutePeihuoRetList"), QStringLiteral("vw_RouteOrder"),
         QStringLiteral("vw_RoutePeihuoAppList"), QStringLiteral("vw_RoutePeihuoRetAppList"),
         QStringLiteral("vw_RouteNotice"), QStringLiteral("vw_RoutePeihuoNotList"),
         QStringLiteral("vw_RoutePeihuoRetNotList"), QStringLiteral("vw_peihuo"), QStringLiteral("vw_PeihuoStoList"),
         QStringLiteral("vw_PeihuoRetList"), QStringLiteral("vw_PeiHuoOrder"), QStringLiteral("vw_PeihuoAPPList"),
         QStringLiteral("vw_PeihuoRetAppList"), QStringLiteral("vw_PeiHuoNotice"),
         QStringLiteral("vw_PeihuoStoNotList"), QStringLiteral("vw_PeihuoRetNotList")},
        {QStringLiteral("OutPrice1"), QStringLiteral("OutPrice2"), QStringLiteral("OutPrice3"),
         QStringLiteral("OutPrice4"), QStringLiteral("InPrice1"), QStringLiteral("InPrice2"),
         QStringLiteral("CostPrice")},
        appbase::documentLineColumns()};
    appbase::answerLineAnalysis(call, analysis);
}

const tsql::ProcedureRegistrar analyseRegistrar(QStringLiteral("st_PeihuoDataAnalyse"), tsql::ProcedureAccess::Reads,
                                                peihuoDataAnalyse);

} // namespace

} // namespace appchannel

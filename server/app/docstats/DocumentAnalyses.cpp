// The analyses of the wholesale, purchase and shop transfer lines (see appbase::answerLineAnalysis):
// st_WholeSaleDataAnalyse with the wholesaler's area levels, st_PurchaseDataAnalyse with a purchase
// price after "/", ST_SDDH_DataAnalyse over the shop transfer lines. The third argument is unused.

#include "kv/appbase/LineAnalyses.h"
#include "kv/tsql/Session.h"

namespace appdocstats {

namespace {

// Turns literal view and price names into a QStringList. The names go through QLatin1String, so
// they have to stay plain Latin-1 text.
QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* n : list)
        out << QLatin1String(n);
    return out;
}

void wholeSaleDataAnalyse(tsql::ProcedureCall& call)
{
    // Built on the first call and shared by later ones, so nothing that depends on the caller may
    // go into it. The empty list means no price name is accepted: the tests expect
    // 'vw_WholeSalePeihuo/OutPrice1' to be refused.
    static const appbase::LineAnalysis analysis{
        QStringLiteral("st_WholeSaleDataAnalyse"),
        names({"vw_WholeSalePeihuo", "vw_WholeSalePeihuoList", "vw_WholeSalePeihuoRetList", "vw_WholeSaleOrder",
               "vw_WholeSalePeihuoAppList", "vw_WholeSalePeihuoRetAppList", "vw_WholeSaleNotice",
               "vw_WholeSalePeihuoNotList", "vw_WholeSalePeihuoRetNotList"}),
        {},
        appbase::documentLineColumns()};
    appbase::answerLineAnalysis(call, analysis);
}

void purchaseDataAnalyse(tsql::ProcedureCall& call)
{
    // The four names are the prices that may follow "/" in the first argument, as in '
    // vw_PurchaseStoList /InPrice1'. The closing false, also given for the transfer lines, goes
    // with an answer without the QYMC area columns; the wholesale analysis leaves that member at
    // its default and has them.
    static const appbase::LineAnalysis analysis{
        QStringLiteral("st_PurchaseDataAnalyse"),
        names({"vw_purchase", "vw_PurchaseStoList", "vw_PurchaseRetList", "vw_PurchaseAppList", "vw_PurchaseOrder",
               "vw_PurchaseRetAppList", "vw_PurchaseNotice", "vw_PurchaseStoNotList", "vw_PurchaseRetNotList"}),
        names({"InPrice1", "InPrice2", "InPrice3", "InPrice4"}), appbase::documentLineColumns(), false};
    appbase::answerLineAnalysis(call, analysis);
}

void transferDataAnalyse(tsql::ProcedureCall& call)
{
    // The columns are written out here instead of coming from documentLineColumns(), because this
    // answer also carries DM3, DCZK, DRZK, SGDH and Remark. The aliases v and r are not defined
    // here, so the list depends on the query that answerLineAnalysis builds around it.
    static const appbase::LineAnalysis analysis{
        QStringLiteral("ST_SDDH_DataAnalyse"),
        names({"VW_TransferManagement"}),
        {},
        QStringLiteral(
            "v.DJBH, v.DJRQ, v.ZDR, v.ZDRQ, v.QDDM, r.QDMC, v.DM1, v.DM2, v.DM3, v.ProductID, v.SpProperty1, "
            "v.SpProperty2, v.SL, v.BZJ, v.DJ, v.ZK, v.JE, v.BZJE, v.Remark, v.Checker, v.CheckTime, "
            "v.DCZK, v.DRZK, v.SGDH, v.DM2MC, v.DM1MC, v.ProductName, v.SX1MC, v.SX2MC, v.DM3MC"),
        false};
    appbase::answerLineAnalysis(call, analysis);
}

// The registrars are namespace-scope constants, so the procedures are registered during static
// initialization, before main runs. The name is spelt both here and in the analysis, so a rename
// has to touch both.
const tsql::ProcedureRegistrar wholeSaleRegistrar(QStringLiteral("st_WholeSaleDataAnalyse"),
                                                  tsql::ProcedureAccess::Reads, wholeSaleDataAnalyse);
const tsql::ProcedureRegistrar purchaseRegistrar(QStringLiteral("st_PurchaseDataAnalyse"), tsql::ProcedureAccess::Reads,
                                                 purchaseDataAnalyse);
const tsql::ProcedureRegistrar transferRegistrar(QStringLiteral("ST_SDDH_DataAnalyse"), tsql::ProcedureAccess::Reads,
                                                 transferDataAnalyse);

} // namespace

} // namespace appdocstats

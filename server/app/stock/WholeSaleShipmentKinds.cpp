// The wholesale shipment list and the agent statement: the kinds WholeSaleShipment and WholeSaleCheckList of
// st_GetQueryDataFromServer, answered over vw_WholeSalePeihuo alone (the sales bills' lines and the return
// bills' lines, the returns negative). The condition is T-SQL over the view's columns.

#include <optional>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appstock {

namespace {

using appbase::procedureArg;
using appbase::Statement;

const QString kView = QStringLiteral("vw_WholeSalePeihuo");

QString rowsOf(const QString& kind, tsql::ProcedureCall& call)
{
    if (procedureArg(call, 0).trimmed().compare(kView, Qt::CaseInsensitive) != 0)
        throw kv::Exception(QStringLiteral("%1: no view %2").arg(kind, procedureArg(call, 0)));
    return appbase::filteredRows(kView, procedureArg(call, 1));
}

void answer(tsql::ProcedureCall& call, const QString& sql, const std::vector<std::optional<kv::FieldType>>& hints)
{
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

// Per wholesaler warehouse DM1: the pieces and amount of the sales bills (SL1, JE1), of the return bills
// (SL2, JE2, as positive numbers), the nets SUMSL and SUMJE and the net pieces at the product's CostPrice.
void wholeSaleShipment(tsql::ProcedureCall& call)
{
    const QString rows = rowsOf(QStringLiteral("WholeSaleShipment"), call);
    const QString sql =
        QStringLiteral("SELECT m.DM1 AS DM1, round(SUM(m.SL1), 2) AS SL1, round(SUM(m.JE1), 2) AS JE1, "
                       "round(SUM(m.SL2), 2) AS SL2, round(SUM(m.JE2), 2) AS JE2, "
                       "round(SUM(m.SL1) - SUM(m.SL2), 2) AS SUMSL, round(SUM(m.JE1) - SUM(m.JE2), 2) AS SUMJE, "
                       "round(SUM(m.CB), 2) AS CBJE FROM (SELECT v.DM1 AS DM1, "
                       "CASE WHEN r.DJBH IS NULL THEN COALESCE(v.SL, 0) ELSE 0 END AS SL1, "
                       "CASE WHEN r.DJBH IS NULL THEN COALESCE(v.JE, 0) ELSE 0 END AS JE1, "
                       "CASE WHEN r.DJBH IS NULL THEN 0 ELSE -COALESCE(v.SL, 0) END AS SL2, "
                       "CASE WHEN r.DJBH IS NULL THEN 0 ELSE -COALESCE(v.JE, 0) END AS JE2, "
                       "COALESCE(v.SL, 0) * COALESCE(p.CostPrice, 0) AS CB FROM %1 "
                       "LEFT JOIN WholeSalePeihuoRetList r ON r.DJBH = v.DJBH "
                       "LEFT JOIN SpList p ON p.ProductID = v.ProductID) m GROUP BY m.DM1 ORDER BY m.DM1")
            .arg(rows);
    std::vector<std::optional<kv::FieldType>> hints(1, kv::FieldType::String);
    hints.resize(8, kv::FieldType::Float);
    answer(call, sql, hints);
}

// One row per document: its number and date, the pieces, the standard amount BZJE, the discount JE / BZJE
// and the amount receivable SJJE (the lines' JE); a return's negative.
void wholeSaleCheckList(tsql::ProcedureCall& call)
{
    const QString rows = rowsOf(QStringLiteral("WholeSaleCheckList"), call);
    const QString sql =
        QStringLiteral("SELECT v.DJBH AS DJBH, MAX(v.DJRQ) AS DJRQ, round(SUM(COALESCE(v.SL, 0)), 2) AS SL, "
                       "round(SUM(COALESCE(v.BZJE, 0)), 2) AS BZJE, "
                       "CASE WHEN SUM(v.BZJE) <> 0 THEN round(SUM(v.JE) / SUM(v.BZJE), 4) ELSE 0 END AS ZK, "
                       "round(SUM(COALESCE(v.JE, 0)), 2) AS SJJE FROM %1 GROUP BY v.DJBH "
                       "ORDER BY MAX(v.DJRQ), v.DJBH")
            .arg(rows);
    answer(call, sql,
           {kv::FieldType::String, kv::FieldType::DateTime, kv::FieldType::Float, kv::FieldType::Float,
            kv::FieldType::Float, kv::FieldType::Float});
}

const QueryKindRegistrar shipmentKind(QStringLiteral("WholeSaleShipment"), wholeSaleShipment);
const QueryKindRegistrar checkListKind(QStringLiteral("WholeSaleCheckList"), wholeSaleCheckList);

} // namespace

} // namespace appstock

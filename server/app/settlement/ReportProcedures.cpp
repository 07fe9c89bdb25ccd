// The receivable and payable reports and the dealer price-adjustment statistics.
// ST_GET_JIESUAN_MX_SALE / _PURCHASE from, to, filter: one row per open booked document of the
// settlement's source views (SHOULDAMT its amount, HAVEAMT what settled bills took, BALAMT the rest)
// and per posted settlement bill its prepaid PREAMT, dated from..to; ACTUALAMT = BALAMT - PREAMT.
// ST_GET_JIESUAN_HZ_SALE / _PURCHASE filter: the same over all dates summed per party DM1. The filter
// is empty or T-SQL beginning with "and" over DM1.
// st_SpChangePrice view, condition, list: the rows of VW_CutmerSpListPriceAdj the condition lets through.

#include <optional>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appsettlement {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// The rows of one side before the dates and the filter: DM1, DJMC, DJBH, DJRQ and the four amounts.
QString sideRows(bool sales)
{
    // UNION ALL pairs columns by position, not by name, so SELECT * needs the three sales views to
    // list their columns in the same order.
    const QString documents =
        sales ? QStringLiteral("SELECT * FROM vw_routePeihuo_nofinish UNION ALL SELECT * FROM vw_peihuo_nofinish "
                               "UNION ALL SELECT * FROM vw_WholeSalePeihuo_nofinish")
              : QStringLiteral("SELECT * FROM vw_purchase_nofinish");
    // The posted bills come from the same side as the documents, so a sales answer sets sales
    // prepayments against sales documents.
    const QString bills = sales ? QStringLiteral("YewuJiesuanList") : QStringLiteral("JinhuoJiesuanList");
    const QString billName = sales ? QStringLiteral("销售结算单") : QStringLiteral("进货结算单");
    // Each row fills one half of the amounts and puts 0 in the other, so BALAMT - PREAMT holds for
    // both kinds and can be summed. A document of 500 with 200 paid and 300 open gives 300, a bill
    // with PREAMT 50 gives -50, and together they give 250. The first SELECT names the columns of
    // the union, so the bills' SELECT must keep its order.
    return QStringLiteral("SELECT dm1 AS DM1, DJMC, DJBH, DJRQ, 0 AS PREAMT, je AS SHOULDAMT, PAYJE AS HAVEAMT, "
                          "WEXEJE AS BALAMT FROM (%1) "
                          "UNION ALL SELECT DM1, '%2', DJBH, DJRQ, COALESCE(PREAMT, 0), 0, 0, 0 FROM %3 "
                          "WHERE JiZhang = '1' AND COALESCE(Stop, '0') <> '1' AND COALESCE(PREAMT, 0) <> 0")
        .arg(documents, billName, bills);
}

// The first texts columns go out as strings and the rest as floats. The hints are needed because
// SQLite has no declared type for an expression such as round(...).
void answer(tsql::ProcedureCall& call, const QString& sql, int texts)
{
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    std::vector<std::optional<kv::FieldType>> hints;
    for (int i = 0; i < sqlite3_column_count(st.get()); ++i)
        hints.emplace_back(i < texts ? kv::FieldType::String : kv::FieldType::Float);
    // A call without a sink gets no rows, but its SQL is still prepared above.
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

// Arguments 0 and 1 are the first and last day, argument 2 the filter.
void detail(tsql::ProcedureCall& call, bool sales)
{
    const QString procedure =
        sales ? QStringLiteral("ST_GET_JIESUAN_MX_SALE") : QStringLiteral("ST_GET_JIESUAN_MX_PURCHASE");
    sqlite3* db = call.session.db();
    const QString from = appbase::dayOf(db, procedure, procedureArg(call, 0));
    const QString to = appbase::dayOf(db, procedure, procedureArg(call, 1));
    // The parentheses turn the UNION into one row source, so the filter applies to documents and
    // bills alike. The statements here read the result under the alias v.
    const QString rows =
        appbase::filteredRows(QLatin1Char('(') + sideRows(sales) + QLatin1Char(')'), procedureArg(call, 2));
    // Only the day part of DJRQ is compared, which keeps both ends inclusive: as text, '2026-12-31
    // 15:00:00' is greater than '2026-12-31' and would drop out. ACTUALAMT is rounded from the raw
    // amounts, not from the rounded columns. The three texts go in with one arg call, so a percent
    // sign in the filter is not taken for a place marker.
    const QString sql = QStringLiteral("SELECT v.DM1, v.DJMC, v.DJBH, v.DJRQ, round(v.PREAMT, 2) AS PREAMT, "
                                       "round(v.SHOULDAMT, 2) AS SHOULDAMT, round(v.HAVEAMT, 2) AS HAVEAMT, "
                                       "round(v.BALAMT, 2) AS BALAMT, round(v.BALAMT - v.PREAMT, 2) AS ACTUALAMT "
                                       "FROM %1 WHERE substr(v.DJRQ, 1, 10) >= %2 AND substr(v.DJRQ, 1, 10) <= %3 "
                                       "ORDER BY v.DM1, v.DJRQ, v.DJBH")
                            .arg(rows, appbase::sqlLiteral(from), appbase::sqlLiteral(to));
    answer(call, sql, 4);
}

// The filter is argument 0 here, as there are no dates before it.
void summary(tsql::ProcedureCall& call, bool sales)
{
    const QString rows =
        appbase::filteredRows(QLatin1Char('(') + sideRows(sales) + QLatin1Char(')'), procedureArg(call, 0));
    // Amounts are rounded after summing, so rounding errors do not pile up per row. A party with
    // prepaid bills and no open document still gets a row, with a negative ACTUALAMT.
    const QString sql = QStringLiteral("SELECT v.DM1, round(SUM(v.PREAMT), 2) AS PREAMT, round(SUM(v.SHOULDAMT), 2) "
                                       "AS SHOULDAMT, round(SUM(v.HAVEAMT), 2) AS HAVEAMT, "
                                       "round(SUM(v.BALAMT - v.PREAMT), 2) AS ACTUALAMT FROM %1 GROUP BY v.DM1 "
                                       "ORDER BY v.DM1")
                            .arg(rows);
    answer(call, sql, 1);
}

void spChangePrice(tsql::ProcedureCall& call)
{
    const QString view = procedureArg(call, 0).trimmed();
    // The caller's view name is only compared; the SQL below uses the constant.
    if (view.compare(QLatin1String("VW_CutmerSpListPriceAdj"), Qt::CaseInsensitive) != 0)
        throw kv::Exception(QStringLiteral("st_SpChangePrice: no view %1").arg(procedureArg(call, 0)));
    const QString sql =
        QStringLiteral("SELECT v.DJBH, v.DJRQ, v.ZDR, v.ZDRQ, v.Checker, v.checkTime, v.ReChecker, v.ReCheckTime, "
                       "v.stoper, v.stopTime, v.executer, v.executTime, v.CustomerID, v.CustomerName, v.ProductID, "
                       "v.ProductName, v.OutPrice1, v.OutPrice2, v.OutPrice3, v.OutPrice4, v.isPass, v.remark "
                       "FROM %1 ORDER BY v.DJBH, v.ProductID")
            .arg(appbase::filteredRows(QStringLiteral("VW_CutmerSpListPriceAdj"), procedureArg(call, 1)));
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    // The hints follow the SELECT list by position: 22 columns, of which 16 to 19 are OutPrice1 to
    // OutPrice4. A column added or moved above has to be matched here.
    std::vector<std::optional<kv::FieldType>> hints(22, kv::FieldType::String);
    for (size_t i = 16; i < 20; ++i)
        hints[i] = kv::FieldType::Float;
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

// These objects register their procedures while the program initialises its statics, so nothing
// refers to them by name. Reads fits because the handlers run only SELECTs.
const tsql::ProcedureRegistrar mxSale(QStringLiteral("ST_GET_JIESUAN_MX_SALE"), tsql::ProcedureAccess::Reads,
                                      [](tsql::ProcedureCall& call) { detail(call, true); });
const tsql::ProcedureRegistrar mxPurchase(QStringLiteral("ST_GET_JIESUAN_MX_PURCHASE"), tsql::ProcedureAccess::Reads,
                                          [](tsql::ProcedureCall& call) { detail(call, false); });
const tsql::ProcedureRegistrar hzSale(QStringLiteral("ST_GET_JIESUAN_HZ_SALE"), tsql::ProcedureAccess::Reads,
                                      [](tsql::ProcedureCall& call) { summary(call, true); });
const tsql::ProcedureRegistrar hzPurchase(QStringLiteral("ST_GET_JIESUAN_HZ_PURCHASE"), tsql::ProcedureAccess::Reads,
                                          [](tsql::ProcedureCall& call) { summary(call, false); });
const tsql::ProcedureRegistrar spChange(QStringLiteral("st_SpChangePrice"), tsql::ProcedureAccess::Reads,
                                        spChangePrice);

} // namespace

} // namespace appsettlement

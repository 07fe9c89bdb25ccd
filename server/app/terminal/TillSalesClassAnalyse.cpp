// The product-class sell-through: st_TillSalesDataAnalyse answers per product class (and per shop in
// the own-shops mode) what was received and sold in the period, this month and last month, this week
// and last week. Receipts are the journal's IN rows (head office: purchases S1; own shops: channel
// and shop deliveries S3 and S7 into the shops); sales are the terminal bills not stopped (returns
// against them), head office adding the wholesale and channel deliveries out (S17, S4).
// This month runs from the first of the end's month to the end, last month over the same days of
// the month before; this week is the seven days to the end, last week the seven before.

#include <sqlite3.h>

#include <QDate>
#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "TerminalSql_p.h"

namespace appterminal {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// exec st_TillSalesDataAnalyse start, end, product condition (" and  ProductID ..."), shop condition
// (" and DM1 ..."), '' (not read), mode ("1" head office, "2" own shops).
void tillSalesDataAnalyse(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_TillSalesDataAnalyse");
    sqlite3* db = call.session.db();
    const QString mode = procedureArg(call, 5).trimmed();
    if (mode != u"1" && mode != u"2")
        throw kv::Exception(QStringLiteral("%1: no mode %2").arg(procedure, mode));
    const bool head = mode == u"1";
    const QDate start = QDate::fromString(appbase::dayOf(db, procedure, procedureArg(call, 0)), Qt::ISODate);
    const QDate end = QDate::fromString(appbase::dayOf(db, procedure, procedureArg(call, 1)), Qt::ISODate);
    const QString product = procedureArg(call, 2);
    const QString shop = procedureArg(call, 3);

    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.class_moves"));
    run(db, QStringLiteral("CREATE TEMP TABLE class_moves (Kind TEXT, DM1 TEXT COLLATE KV, ProductID TEXT COLLATE KV, "
                           "Day TEXT, SL FLOAT)"));
    run(db, QStringLiteral("INSERT INTO temp.class_moves SELECT 'R', CKDM, ProductID, date(RQ), SL FROM CKJXCMX "
                           "WHERE Event <> 'OUT' AND SCol IN (%1)")
                .arg(head ? QStringLiteral("1") : QStringLiteral("3, 7")));
    run(db, QStringLiteral("INSERT INTO temp.class_moves SELECT 'S', DM1, ProductID, DJRQ, SL FROM VW_POSALL "
                           "WHERE COALESCE(Stop, '0') <> '1'"));
    if (head)
        run(db, QStringLiteral("INSERT INTO temp.class_moves SELECT 'S', CKDM, ProductID, date(RQ), -SL FROM CKJXCMX "
                               "WHERE SCol IN (4, 17)"));
    // the shop condition holds for the shops' rows: the sales, and the receipts of the own shops
    QString kept = product;
    const QString shopRows = head ? QStringLiteral("Kind = 'S'") : QStringLiteral("1=1");
    if (!shop.trimmed().isEmpty())
        kept += QStringLiteral(" and (NOT (%1) OR (1=1 %2))").arg(shopRows, shop);
    const QString rows = appbase::filteredRows(QStringLiteral("class_moves"), kept);

    const auto day = [](const QDate& d) { return appbase::sqlLiteral(d.toString(Qt::ISODate)); };
    const QDate monthStart(end.year(), end.month(), 1);
    const auto sum = [&](const char* kind, const QDate& from, const QDate& to, const char* as) {
        return QStringLiteral("round(SUM(CASE WHEN v.Kind = '%1' AND v.Day BETWEEN %2 AND %3 THEN v.SL ELSE 0 END), "
                              "2) AS %4")
            .arg(QLatin1String(kind), day(from), day(to), QLatin1String(as));
    };
    const QStringList figures = {sum("R", start, end, "stockSL"),
                                 sum("S", start, end, "POSSl"),
                                 sum("S", end.addDays(-6), end, "ThisWKSL"),
                                 sum("S", end.addDays(-13), end.addDays(-7), "LastWKSL"),
                                 sum("S", monthStart, end, "ThisMtSL"),
                                 sum("S", monthStart.addMonths(-1), end.addMonths(-1), "LastMtSL"),
                                 sum("R", monthStart, end, "thisMtJhSL"),
                                 sum("R", monthStart.addMonths(-1), end.addMonths(-1), "LastMtJhSL")};
    const QString sql =
        QStringLiteral("SELECT %1p.SpProperty1 AS Lbdm, MAX(c.GGMC) AS Lbmc, %2 FROM %3 LEFT JOIN SpList p ON "
                       "p.ProductID = v.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1%4 GROUP BY %5"
                       "p.SpProperty1 ORDER BY %5p.SpProperty1")
            .arg(head ? QString() : QStringLiteral("MAX(s.StorageName) AS DM1MC, "), figures.join(QStringLiteral(", ")),
                 rows, head ? QString() : QStringLiteral(" LEFT JOIN StorageList s ON s.StorageID = v.DM1"),
                 head ? QString() : QStringLiteral("v.DM1, "));
    Statement st(db, sql.toUtf8().toStdString());
    appbase::answerRows(call, st);
}

const tsql::ProcedureRegistrar classAnalyseRegistrar(QStringLiteral("st_TillSalesDataAnalyse"),
                                                     tsql::ProcedureAccess::Reads, tillSalesDataAnalyse);

} // namespace

} // namespace appterminal

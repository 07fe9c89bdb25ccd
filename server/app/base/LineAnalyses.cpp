// The analyses' rows: one row per line of an accepted line view under the client's condition, with
// the product's property names, DM1's ABC class, the year, month and week of the document date, the
// area levels of DM1's warehouse and, with a price, PRICE and CASEJE.

#include "kv/appbase/LineAnalyses.h"

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appbase {

namespace {

// The week of the year: the first week ends on the first Saturday.
const char* const kWeek = "(CAST(strftime('%j', v.DJRQ) AS INTEGER) + CAST(strftime('%w', date(v.DJRQ, 'start of "
                          "year')) AS INTEGER) - 1) / 7 + 1";

// Answers the list's own spelling rather than the client's, so the name that reaches the SQL is
// one from the list. No match gives empty text, which the callers take as a refusal.
QString acceptedName(const QStringList& names, const QString& sent)
{
    const QString name = sent.trimmed();
    for (const QString& n : names)
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

} // namespace

// These names depend on the aliases answerLineAnalysis sets in its FROM: v for the filtered line
// view and r for Route.
QString documentLineColumns()
{
    return QStringLiteral(
        "v.DJBH, v.DJRQ, v.CheckTime, v.Checker, v.AccTime, v.Accepter, v.YJWG, v.OrderID, v.NoticeID, v.DJGL, "
        "v.ZDR, v.ZDRQ, v.QDDM, r.QDMC, v.DM1, v.DM1MC, v.DM2, v.DM2MC, v.ProductID, v.ProductName, v.SpProperty1, "
        "v.SX1MC, v.SpProperty2, v.SX2MC, v.SL, v.BZJ, v.DJ, v.ZK, v.JE, v.BZJE, v.Expr5");
}

// Argument 0 names the view, with a price after a slash where the analysis offers prices, and
// argument 1 is the condition. Both names are resolved first, and an unlisted one throws before
// the analysis statement is built.
void answerLineAnalysis(tsql::ProcedureCall& call, const LineAnalysis& analysis)
{
    sqlite3* db = call.session.db();
    const QString first = procedureArg(call, 0);
    // With prices offered, "V1/P1" splits into view V1 and price P1 at the last slash; otherwise
    // the whole argument is the view's name.
    const qsizetype slash = analysis.prices.isEmpty() ? -1 : first.lastIndexOf(QLatin1Char('/'));
    const QString sentView = slash < 0 ? first : first.left(slash);
    const QString view = acceptedName(analysis.views, sentView);
    if (view.isEmpty())
        throw kv::Exception(QStringLiteral("%1: no view %2").arg(analysis.procedure, sentView));
    const QString priceName = slash < 0 ? QString() : first.mid(slash + 1).trimmed();
    // Without a price the PRICE and CASEJE columns remain and hold NULL, so the row keeps its
    // shape.
    QString price = QStringLiteral("NULL");
    if (!priceName.isEmpty()) {
        // The price must be both a real column of SpList and on the analysis's list. It is rounded
        // before it is multiplied: 1.256 becomes 1.26, and ten pieces give 12.6, not 12.56.
        const QString column = findColumn(tableColumns(db, QStringLiteral("SpList")), priceName);
        if (column.isEmpty() || acceptedName(analysis.prices, column).isEmpty())
            throw kv::Exception(QStringLiteral("%1: no price %2").arg(analysis.procedure, priceName));
        price = QStringLiteral("round(COALESCE(p.%1, 0), 2)").arg(quoteName(column));
    }
    const QString rows = filteredRows(view, procedureArg(call, 1), QStringLiteral("v"));

    // The depth decides how many area columns are selected: 2 gives ar.QYMC1 and ar.QYMC2. Without
    // areas it stays 0, so no column refers to the ar join that is then left out.
    int deepest = 0;
    const QString areas = analysis.areas ? areaLevels(db, deepest) : QString();
    QString areaColumns;
    for (int i = 1; i <= deepest; ++i)
        areaColumns += QStringLiteral(", ar.QYMC%1").arg(i);
    const QString areaJoin =
        areas.isEmpty() ? QString() : QStringLiteral(" LEFT JOIN (%1) ar ON ar.StorageID = v.DM1").arg(areas);
    // The lookups are LEFT joins, so a line whose product, route or warehouse is unknown still
    // appears, with NULL names. The seven texts go in through a single arg call: a "%1" inside an
    // inserted text is not taken for a placeholder, as it could be with chained calls.
    const QString sql =
        QStringLiteral(
            "SELECT %6, "
            "p.SpProperty1 AS DLDM, c1.GGMC AS DLMC, p.SpProperty9 AS ppdm, c9.GGMC AS ppmc, p.SpProperty2 AS jjdm, "
            "c2.GGMC AS jjmc, p.SpProperty3 AS nfdm, c3.GGMC AS nfmc, p.SpProperty5 AS SX5DM, c5.GGMC AS SX5MC, "
            "p.SpProperty6 AS SX6DM, c6.GGMC AS SX6MC, p.SpProperty7 AS SX7DM, c7.GGMC AS SX7MC, "
            "p.SpProperty8 AS SX8DM, c8.GGMC AS JGMC, %1 AS PRICE, round(%1 * v.SL, 2) AS CASEJE, "
            "cu.ABCCode AS ABCCode, ab.ABCName AS ABCName, CAST(strftime('%Y', v.DJRQ) AS INTEGER) AS Year, "
            "CAST(strftime('%m', v.DJRQ) AS INTEGER) AS Month, %2 AS Week%3 "
            "FROM %4 LEFT JOIN Route r ON r.QDDM = v.QDDM LEFT JOIN SpList p ON p.ProductID = v.ProductID "
            "LEFT JOIN SpProperty1 c1 ON c1.GGDM = p.SpProperty1 LEFT JOIN SpProperty2 c2 ON c2.GGDM = p.SpProperty2 "
            "LEFT JOIN SpProperty3 c3 ON c3.GGDM = p.SpProperty3 LEFT JOIN SpProperty5 c5 ON c5.GGDM = p.SpProperty5 "
            "LEFT JOIN SpProperty6 c6 ON c6.GGDM = p.SpProperty6 LEFT JOIN SpProperty7 c7 ON c7.GGDM = p.SpProperty7 "
            "LEFT JOIN SpProperty8 c8 ON c8.GGDM = p.SpProperty8 LEFT JOIN SpProperty9 c9 ON c9.GGDM = p.SpProperty9 "
            "LEFT JOIN StorageList s ON s.StorageID = v.DM1 LEFT JOIN CustomerList cu ON cu.CustomerID = s.JXSDM "
            "LEFT JOIN CustomerABC ab ON ab.ABCCode = cu.ABCCode%5 "
            "ORDER BY %7")
            .arg(price, QLatin1String(kWeek), areaColumns, rows, areaJoin, analysis.columns, analysis.order);
    Statement st(db, sql.toUtf8().toStdString());
    answerRows(call, st);
}

} // namespace appbase

// The terminal sales pivot's rows: ST_ZDXS_SellDataAnalyse_New answers one row per line of a bill
// line view under the client's condition, with the product's property names, the shop dealer's ABC
// class, the year, month and week of the bill date, the price of the chosen list with its amount and
// the names of the shop's area levels.

#include <sqlite3.h>

#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appterminal {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// The week of the year: the first week ends on the first Saturday.
const char* const kWeek = "(CAST(strftime('%j', v.DJRQ) AS INTEGER) + CAST(strftime('%w', date(v.DJRQ, 'start of "
                          "year')) AS INTEGER) - 1) / 7 + 1";

QString soldView(const QString& procedure, const QString& sent)
{
    const QString name = sent.trimmed();
    for (const char* view : {"VW_POSSell", "VW_POSRetSell", "VW_POSALL"})
        if (name.compare(QLatin1String(view), Qt::CaseInsensitive) == 0)
            return QLatin1String(view);
    throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, sent));
}

// A price list of the product list by its PriceName; NULL when none is named.
QString priceColumn(sqlite3* db, const QString& procedure, const QString& priceName)
{
    if (priceName.isEmpty())
        return QStringLiteral("NULL");
    const QString column = appbase::findColumn(appbase::tableColumns(db, QStringLiteral("SpList")), priceName);
    static const QStringList prices = {QStringLiteral("OutPrice1"), QStringLiteral("OutPrice2"),
                                       QStringLiteral("OutPrice3"), QStringLiteral("OutPrice4"),
                                       QStringLiteral("CostPrice")};
    if (column.isEmpty() || !prices.contains(column, Qt::CaseInsensitive))
        throw kv::Exception(QStringLiteral("%1: no price %2").arg(procedure, priceName));
    return QStringLiteral("round(COALESCE(p.%1, 0), 2)").arg(appbase::quoteName(column));
}

// EXEC ST_ZDXS_SellDataAnalyse_New view, condition (with its leading " and"), shop condition ("in
// (...)" over DM1), product condition (over ProductID), 'TerminalSellDataAnalyse', price name.
void sellDataAnalyse(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("ST_ZDXS_SellDataAnalyse_New");
    sqlite3* db = call.session.db();
    const QString view = soldView(procedure, procedureArg(call, 0));
    const QString key = procedureArg(call, 4).trimmed();
    if (key.compare(QLatin1String("TerminalSellDataAnalyse"), Qt::CaseInsensitive) != 0)
        throw kv::Exception(QStringLiteral("%1: no key %2").arg(procedure, key));
    const QString price = priceColumn(db, procedure, procedureArg(call, 5).trimmed());
    QString condition = procedureArg(call, 1).trimmed();
    const QString shop = procedureArg(call, 2).trimmed();
    const QString product = procedureArg(call, 3).trimmed();
    if (!shop.isEmpty())
        condition += QStringLiteral(" and DM1 ") + shop;
    if (!product.isEmpty())
        condition += QStringLiteral(" and ProductID ") + product;
    const QString rows = appbase::filteredRows(view, condition);

    const appbase::AreaLevelJoin levels = appbase::areaLevelJoin(db, QStringLiteral("v.DM1"));
    const QString sql =
        QStringLiteral(
            "SELECT v.DJBH, v.DJRQ, v.AccTime, v.Accepter, v.DJGL, v.ZDR, v.ZDRQ, v.DM1, v.DM1MC, v.DM2, v.DM2MC, "
            "v.ProductID, v.ProductName, v.SL, abs(v.SL) AS SL_ABS, v.BZJ, abs(v.BZJE) AS BZJE_ABS, v.DJ, v.ZK, "
            "v.JE, v.BZJE, v.Expr5, v.SpProperty1, v.SX1MC AS GG1MC, v.SpProperty2, v.SX2MC AS GG2MC, "
            "strftime('%Y', v.DJRQ) AS Year, CAST(CAST(strftime('%m', v.DJRQ) AS INTEGER) AS TEXT) AS Month, "
            "CAST(%2 AS TEXT) AS Week, %1 AS PRICE, round(%1 * v.SL, 2) AS CASEJE, p.SpProperty1 AS DLDM, "
            "c1.GGMC AS DLMC, p.SpProperty3 AS nfdm, c3.GGMC AS nfmc, p.SpProperty2 AS jjdm, c2.GGMC AS jjmc, "
            "p.SpProperty9 AS ppdm, c9.GGMC AS ppmc, p.SpProperty5 AS SX5DM, c5.GGMC AS SX5MC, c6.GGMC AS SX6MC, "
            "p.SpProperty6 AS SX6DM, c7.GGMC AS SX7MC, p.SpProperty7 AS SX7DM, c8.GGMC AS JGMC, "
            "p.SpProperty8 AS SX8DM, cu.ABCCode AS ABCCode, ab.ABCName AS ABCName, x.VIP AS VIP, v.Spare3, "
            "round(v.JE, 2) AS AverageJE%3 "
            "FROM %4 LEFT JOIN SpList p ON p.ProductID = v.ProductID "
            "LEFT JOIN SpProperty1 c1 ON c1.GGDM = p.SpProperty1 LEFT JOIN SpProperty2 c2 ON c2.GGDM = p.SpProperty2 "
            "LEFT JOIN SpProperty3 c3 ON c3.GGDM = p.SpProperty3 LEFT JOIN SpProperty5 c5 ON c5.GGDM = p.SpProperty5 "
            "LEFT JOIN SpProperty6 c6 ON c6.GGDM = p.SpProperty6 LEFT JOIN SpProperty7 c7 ON c7.GGDM = p.SpProperty7 "
            "LEFT JOIN SpProperty8 c8 ON c8.GGDM = p.SpProperty8 LEFT JOIN SpProperty9 c9 ON c9.GGDM = p.SpProperty9 "
            "LEFT JOIN StorageList s ON s.StorageID = v.DM1 LEFT JOIN CustomerList cu ON cu.CustomerID = s.JXSDM "
            "LEFT JOIN CustomerABC ab ON ab.ABCCode = cu.ABCCode "
            "LEFT JOIN (SELECT DJBH, MXBH, VIP FROM POSSellListMX UNION ALL SELECT DJBH, MXBH, VIP FROM "
            "POSRetListMX) x ON x.DJBH = v.DJBH AND x.MXBH = v.MXBH%5 "
            "ORDER BY v.DJRQ, v.DJBH, v.MXBH")
            .arg(price, QLatin1String(kWeek), levels.columns, rows, levels.join);
    Statement st(db, sql.toUtf8().toStdString());
    appbase::answerRows(call, st);
}

const tsql::ProcedureRegistrar sellDataRegistrar(QStringLiteral("ST_ZDXS_SellDataAnalyse_New"),
                                                 tsql::ProcedureAccess::Reads, sellDataAnalyse);

} // namespace

} // namespace appterminal

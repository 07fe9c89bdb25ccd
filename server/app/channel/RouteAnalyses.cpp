// The channel analyses' rows: st_PeihuoDataAnalyse answers one row per line of a channel line view
// under the client's condition, with the names of warehouses, channel, product properties, the
// dealer's ABC class, the year, month and week of the document date, the area levels of the channel
// warehouse and, with a price, PRICE and CASEJE = PRICE × SL.

#include <string_view>

#include <sqlite3.h>

#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appchannel {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// The channel line views an analysis may name.
QString analysedView(const QString& procedure, const QString& sent)
{
    static const char* const views[] = {"vw_routePeihuo", "vw_RoutePeihuoList",    "vw_RoutePeihuoRetList",
                                        "vw_RouteOrder",  "vw_RoutePeihuoAppList", "vw_RoutePeihuoRetAppList",
                                        "vw_RouteNotice", "vw_RoutePeihuoNotList", "vw_RoutePeihuoRetNotList"};
    const QString name = sent.trimmed();
    for (const char* view : views)
        if (name.compare(QLatin1String(view), Qt::CaseInsensitive) == 0)
            return QLatin1String(view);
    throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, sent));
}

// The week of the year: the first week ends on the first Saturday.
const char* const kWeek = "(CAST(strftime('%j', v.DJRQ) AS INTEGER) + CAST(strftime('%w', date(v.DJRQ, 'start of "
                          "year')) AS INTEGER) - 1) / 7 + 1";

// exec st_PeihuoDataAnalyse view or view + "/" + price name, condition, '' (the third argument unused).
void peihuoDataAnalyse(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_PeihuoDataAnalyse");
    sqlite3* db = call.session.db();
    const QString first = procedureArg(call, 0);
    const qsizetype slash = first.lastIndexOf(QLatin1Char('/'));
    const QString view = analysedView(procedure, slash < 0 ? first : first.left(slash));
    const QString priceName = slash < 0 ? QString() : first.mid(slash + 1).trimmed();
    QString price = QStringLiteral("NULL");
    if (!priceName.isEmpty()) {
        const QString column = appbase::findColumn(appbase::tableColumns(db, QStringLiteral("SpList")), priceName);
        if (column.isEmpty()
            || !QStringList{QStringLiteral("OutPrice1"), QStringLiteral("OutPrice2"), QStringLiteral("OutPrice3"),
                            QStringLiteral("OutPrice4"), QStringLiteral("InPrice1"), QStringLiteral("InPrice2"),
                            QStringLiteral("CostPrice")}
                    .contains(column, Qt::CaseInsensitive))
            throw kv::Exception(QStringLiteral("%1: no price %2").arg(procedure, priceName));
        price = QStringLiteral("round(COALESCE(p.%1, 0), 2)").arg(appbase::quoteName(column));
    }
    QString condition = procedureArg(call, 1).trimmed();
    if (condition.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
        condition = condition.mid(4);
    QString rows = QStringLiteral("SELECT * FROM ") + view + QStringLiteral(" WHERE 1=1");
    if (!condition.isEmpty())
        rows += QStringLiteral(" and (") + condition + QLatin1Char(')');
    const QByteArray utf8 = rows.toUtf8();
    rows = tsql::translate(std::string_view(utf8.constData(), size_t(utf8.size()))).trimmed();
    while (rows.endsWith(QLatin1Char(';')))
        rows.chop(1);

    int deepest = 0;
    const QString areas = appbase::areaLevels(db, deepest);
    QString areaColumns;
    for (int i = 1; i <= deepest; ++i)
        areaColumns += QStringLiteral(", ar.QYMC%1").arg(i);
    const QString areaJoin =
        areas.isEmpty() ? QString() : QStringLiteral(" LEFT JOIN (%1) ar ON ar.StorageID = v.DM1").arg(areas);
    const QString sql =
        QStringLiteral(
            "SELECT v.DJBH, v.DJRQ, v.CheckTime, v.Checker, v.AccTime, v.Accepter, v.YJWG, v.OrderID, v.NoticeID, "
            "v.DJGL, v.ZDR, v.ZDRQ, v.QDDM, r.QDMC, v.DM1, v.DM1MC, v.DM2, v.DM2MC, v.ProductID, v.ProductName, "
            "v.SpProperty1, v.SX1MC, v.SpProperty2, v.SX2MC, v.SL, v.BZJ, v.DJ, v.ZK, v.JE, v.BZJE, v.Expr5, "
            "p.SpProperty1 AS DLDM, c1.GGMC AS DLMC, p.SpProperty9 AS ppdm, c9.GGMC AS ppmc, p.SpProperty2 AS jjdm, "
            "c2.GGMC AS jjmc, p.SpProperty3 AS nfdm, c3.GGMC AS nfmc, p.SpProperty5 AS SX5DM, c5.GGMC AS SX5MC, "
            "p.SpProperty6 AS SX6DM, c6.GGMC AS SX6MC, p.SpProperty7 AS SX7DM, c7.GGMC AS SX7MC, "
            "p.SpProperty8 AS SX8DM, c8.GGMC AS JGMC, %1 AS PRICE, round(%1 * v.SL, 2) AS CASEJE, "
            "cu.ABCCode AS ABCCode, ab.ABCName AS ABCName, CAST(strftime('%Y', v.DJRQ) AS INTEGER) AS Year, "
            "CAST(strftime('%m', v.DJRQ) AS INTEGER) AS Month, %2 AS Week%3 "
            "FROM (%4) v LEFT JOIN Route r ON r.QDDM = v.QDDM LEFT JOIN SpList p ON p.ProductID = v.ProductID "
            "LEFT JOIN SpProperty1 c1 ON c1.GGDM = p.SpProperty1 LEFT JOIN SpProperty2 c2 ON c2.GGDM = p.SpProperty2 "
            "LEFT JOIN SpProperty3 c3 ON c3.GGDM = p.SpProperty3 LEFT JOIN SpProperty5 c5 ON c5.GGDM = p.SpProperty5 "
            "LEFT JOIN SpProperty6 c6 ON c6.GGDM = p.SpProperty6 LEFT JOIN SpProperty7 c7 ON c7.GGDM = p.SpProperty7 "
            "LEFT JOIN SpProperty8 c8 ON c8.GGDM = p.SpProperty8 LEFT JOIN SpProperty9 c9 ON c9.GGDM = p.SpProperty9 "
            "LEFT JOIN StorageList s ON s.StorageID = v.DM1 LEFT JOIN CustomerList cu ON cu.CustomerID = s.JXSDM "
            "LEFT JOIN CustomerABC ab ON ab.ABCCode = cu.ABCCode%5 "
            "ORDER BY v.DJRQ, v.DJBH, v.MXBH")
            .arg(price, QLatin1String(kWeek), areaColumns, rows, areaJoin);
    Statement st(db, sql.toUtf8().toStdString());
    appbase::answerRows(call, st);
}

const tsql::ProcedureRegistrar analyseRegistrar(QStringLiteral("st_PeihuoDataAnalyse"), tsql::ProcedureAccess::Reads,
                                                peihuoDataAnalyse);

} // namespace

} // namespace appchannel

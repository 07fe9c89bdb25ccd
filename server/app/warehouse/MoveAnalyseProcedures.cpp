// The rows of the check, adjustment and move pivots: st_StorageCheckAnalyze over the check or the
// adjustment lines, and st_GetQueryDataFromServer's kind MoveStorageDataAnalyse over the warehouse
// moves, shop deliveries and shop returns. Both value each line at the chosen product price
// (PRICEXZ, CASEJE) under the client's where text.

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "WarehouseSql.h"

namespace appwarehouse {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// "<before>/<price key>": the part before the last "/" and the SpList column of the key.
struct PricedArgument {
    QString before;
    QString price;
};

PricedArgument pricedArgument(sqlite3* db, const QString& procedure, const QString& text)
{
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    const QString key = slash < 0 ? QString() : text.mid(slash + 1).trimmed();
    const QString column = appbase::findColumn(appbase::tableColumns(db, QStringLiteral("SpList")), key);
    if (key.isEmpty() || column.isEmpty())
        throw kv::Exception(QStringLiteral("%1: no price in %2").arg(procedure, text));
    return {text.left(slash).trimmed(), column};
}

// The view's rows under the client's T-SQL condition, as SQLite text.
QString rowsWhere(const QString& view, const QString& condition)
{
    return translatedSql(QStringLiteral("SELECT * FROM %1 WHERE 1=1 %2").arg(view, condition));
}

QString pricedJoin(const QString& column)
{
    return QStringLiteral(" LEFT JOIN (SELECT ProductID, COALESCE(\"%1\", 0) AS p FROM SpList) pr ON pr.ProductID = "
                          "v.ProductID")
        .arg(column);
}

void answer(tsql::ProcedureCall& call, const QString& sql)
{
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    appbase::answerRows(call, st);
}

// The week of the year as the original counts it: the first week ends on the first Saturday.
const char* const kWeek = "(CAST(strftime('%j', v.DJRQ) AS INTEGER) + CAST(strftime('%w', date(v.DJRQ, 'start of "
                          "year')) AS INTEGER) - 1) / 7 + 1";

// exec st_StorageCheckAnalyze ' vw_StorageInvList /<price>' (or vw_StorageAdjList), where text, ''.
void storageCheckAnalyze(tsql::ProcedureCall& call)
{
    static const QString procedure = QStringLiteral("st_StorageCheckAnalyze");
    sqlite3* db = call.session.db();
    const PricedArgument first = pricedArgument(db, procedure, procedureArg(call, 0));
    const bool checks = first.before.compare(QLatin1String("vw_StorageInvList"), Qt::CaseInsensitive) == 0;
    if (!checks && first.before.compare(QLatin1String("vw_StorageAdjList"), Qt::CaseInsensitive) != 0)
        throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, first.before));
    const QString where = procedureArg(call, 1);
    const QString rows = rowsWhere(checks ? QStringLiteral("vw_StorageInvList") : QStringLiteral("vw_StorageAdjList"),
                                   where.isEmpty() ? QString() : QStringLiteral("AND (%1)").arg(where));
    // The check lines also carry who checked and made them.
    const QString people = checks ? QStringLiteral("v.Checker, v.CheckTime, v.ZDR, v.ZDRQ, ") : QString();
    const appbase::AreaLevelJoin levels = appbase::areaLevelJoin(db, QStringLiteral("v.DM2"));
    const QString& areaColumns = levels.columns;
    const QString& areaJoin = levels.join;
    answer(call, QStringLiteral("SELECT v.DJBH, v.QDDM, v.qdmc, v.DM2, v.dm2mc, v.dlmc, v.dldm, v.ProductID, v.spmc, "
                                "v.SpProperty1, v.gg1mc, v.SpProperty2, v.gg2mc, v.SL, v.BZJ, v.DJ, v.ZK, v.JE, "
                                "v.BZJE, %1v.DJRQ, v.ppmc, v.nfmc, v.jjmc, pr.p AS PRICEXZ, v.SL * pr.p AS CASEJE, "
                                "v.SX8DM, v.JGMC, v.SX7DM, v.SX7MC, v.SX6DM, v.SX6MC, v.SX5MC, v.SX5DM, "
                                "CAST(strftime('%Y', v.DJRQ) AS INTEGER) AS Year, "
                                "CAST(strftime('%m', v.DJRQ) AS INTEGER) AS Month, %2 AS Week%3 "
                                "FROM (%4) v%5%6 ORDER BY v.DJRQ, v.DJBH, v.ProductID, v.SpProperty1, v.SpProperty2")
                     .arg(people, QLatin1String(kWeek), areaColumns, rows, pricedJoin(first.price), areaJoin));
}

// exec st_GetQueryDataFromServer '<number condition>/<price>', where text, 'MoveStorageDataAnalyse':
// the lines with their kind in brackets before the number ("[移仓]YC0001").
void moveStorageDataAnalyse(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const PricedArgument first = pricedArgument(db, QStringLiteral("MoveStorageDataAnalyse"), procedureArg(call, 0));
    const QString where = procedureArg(call, 1);
    QString condition = where.isEmpty() ? QString() : QStringLiteral("AND (%1)").arg(where);
    if (!first.before.isEmpty())
        condition += QLatin1Char(' ') + first.before;
    const QString rows = rowsWhere(QStringLiteral("vw_MoveStorageAnalyse"), condition);
    const QString party = QStringLiteral("LEFT JOIN StorageList s%1 ON s%1.StorageID = v.DM%1 LEFT JOIN CustomerList "
                                         "c%1 ON c%1.CustomerID = v.DM%1 ");
    answer(call, QStringLiteral("SELECT '[' || v.Kind || ']' || v.DJBH AS DJBH, v.DJRQ, v.AccTime, v.Accepter, v.YJWG, "
                                "v.OrderID, v.NoticeID, v.DJGL, v.ZDR, v.ZDRQ, v.QDDM, r.QDMC AS qdmc, v.DM1, "
                                "COALESCE(s1.StorageName, c1.CustomerName) AS dm1mc, v.DM2, "
                                "COALESCE(s2.StorageName, c2.CustomerName) AS dm2mc, v.Remark AS remark, v.ProductID, "
                                "n.spmc AS productname, v.SpProperty1, g1.GGMC AS sx1mc, v.SpProperty2, "
                                "g2.GGMC AS sx2mc, v.SL, v.BZJ, v.DJ, v.ZK, v.JE, v.BZJE, n.dlmc, "
                                "n.dldm, n.ppmc, n.nfmc, "
                                "n.jjmc, pr.p AS PRICEXZ, v.SL * pr.p AS CASEJE "
                                "FROM (%1) v LEFT JOIN Route r ON r.QDDM = v.QDDM %2%3"
                                "LEFT JOIN vw_AnalyseProductNames n ON n.ProductID = v.ProductID "
                                "LEFT JOIN Guige1 g1 ON g1.GGDM = v.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = "
                                "v.SpProperty2%4 "
                                "ORDER BY v.DJRQ, v.Kind, v.DJBH, v.ProductID, v.SpProperty1, v.SpProperty2")
                     .arg(rows, party.arg(1), party.arg(2), pricedJoin(first.price)));
}

const tsql::ProcedureRegistrar checkRegistrar(QStringLiteral("st_StorageCheckAnalyze"), tsql::ProcedureAccess::Reads,
                                              storageCheckAnalyze);
const appstock::QueryKindRegistrar moveKind(QStringLiteral("MoveStorageDataAnalyse"), moveStorageDataAnalyse);

} // namespace

} // namespace appwarehouse

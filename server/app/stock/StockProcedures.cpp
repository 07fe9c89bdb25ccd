// The stock procedures the client calls: the stock statistics query, the usable counts and the
// journal repair.

#include <string_view>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/AppSession.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appcore/RecordSetAnswer.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/appstock/StockBook.h"
#include "kv/appstock/StockRules.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appstock {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// The condition of a query as the reports send it, with or without a leading "and".
QString conditionText(QString condition)
{
    condition = condition.trimmed();
    if (condition.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
        condition = condition.mid(4).trimmed();
    return condition;
}

// exec st_GetQueryDataFromServer view, condition, kind. KCTJALL: the stock of the view's rows under the
// condition (the client's own SQL text) per product, colour and size, with names and standard amounts;
// PeiHuoListSumAll the same over a shop document view; RouteListSumAll: the lines' SL per product, colour and size;
// StockListSumAll: the quantity of the view's rows under the condition per product, colour and size.
void getQueryDataFromServer(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString kind = procedureArg(call, 2);
    // The kinds other areas answer, whose first argument is no view.
    if (const tsql::Procedure answer = findQueryKind(kind, procedureArg(call, 0))) {
        answer(call);
        return;
    }
    const QString view = appbase::tableName(db, procedureArg(call, 0), true);
    if (view.isEmpty())
        throw kv::Exception(QStringLiteral("st_GetQueryDataFromServer: no view %1").arg(procedureArg(call, 0)));
    // KCTJALL and PeiHuoListSumAll sum the view's quantities with names and standard amounts (stock, shop
    // deliveries or returns so far); RouteListSumAll and StockListSumAll sum the quantity per variant alone.
    static const QStringList namedKinds = {QStringLiteral("KCTJALL"), QStringLiteral("PeiHuoListSumAll")};
    const bool routeSum = kind.compare(QLatin1String("RouteListSumAll"), Qt::CaseInsensitive) == 0;
    const bool stockSum = kind.compare(QLatin1String("StockListSumAll"), Qt::CaseInsensitive) == 0;
    if (!namedKinds.contains(kind, Qt::CaseInsensitive) && !routeSum && !stockSum)
        throw kv::Exception(QStringLiteral("st_GetQueryDataFromServer: no query of kind %1").arg(kind));
    const QString condition = conditionText(procedureArg(call, 1));
    const QString rows =
        QStringLiteral("select * from %1%2")
            .arg(appbase::quoteName(view), condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition);
    if (stockSum) {
        const QByteArray sql =
            QStringLiteral("select a.ProductID, a.SpProperty1, a.SpProperty2, sum(a.SL) as SL from (%1) a "
                           "group by a.ProductID, a.SpProperty1, a.SpProperty2 "
                           "order by a.ProductID, a.SpProperty1, a.SpProperty2")
                .arg(rows)
                .toUtf8();
        call.session.run(std::string_view(sql.constData(), size_t(sql.size())), call.sink);
        return;
    }
    // RouteListSumAll: the quantity per variant of a channel document view's lines under the condition.
    const QByteArray sql =
        routeSum ? QStringLiteral("select a.ProductID, a.SpProperty1, a.SpProperty2, g2.GGMC as GG2MC, sum(a.sl) as SL "
                                  "from (%1) a left join Guige2 g2 on g2.GGDM = a.SpProperty2 "
                                  "group by a.ProductID, a.SpProperty1, a.SpProperty2, g2.GGMC having sum(a.sl) <> 0 "
                                  "order by a.ProductID, a.SpProperty1, a.SpProperty2")
                       .arg(rows)
                       .toUtf8()
                 : QStringLiteral(
                       "select a.ProductID, b.ProductName as productname, b.SpProperty1 as DLDM, p.GGMC as dlmc, "
                       "a.SpProperty1, g1.GGMC as sx1mc, a.SpProperty2, g2.GGMC as sx2mc, g2.GGMC as GG2MC, "
                       "sum(a.sl) as SL, max(b.OutPrice1) as BZJ, sum(a.sl) * max(b.OutPrice1) as BZJE "
                       "from (%1) a left join SpList b on b.ProductID = a.ProductID "
                       "left join SpProperty1 p on p.GGDM = b.SpProperty1 "
                       "left join Guige1 g1 on g1.GGDM = a.SpProperty1 left join Guige2 g2 on g2.GGDM = a.SpProperty2 "
                       "group by a.ProductID, b.ProductName, b.SpProperty1, p.GGMC, a.SpProperty1, g1.GGMC, "
                       "a.SpProperty2, g2.GGMC having sum(a.sl) <> 0 "
                       "order by a.ProductID, a.SpProperty1, a.SpProperty2")
                       .arg(rows)
                       .toUtf8();
    call.session.run(std::string_view(sql.constData(), size_t(sql.size())), call.sink);
}

// The usable stock of a scope into this connection's temporary table stk_usable.
void fillUsable(sqlite3* db, const StockScope& scope, UsableRule rule)
{
    appbase::executeSql(db, "CREATE TEMP TABLE IF NOT EXISTS stk_usable (ProductID TEXT COLLATE KV, "
                            "SpProperty1 TEXT COLLATE KV, SpProperty2 TEXT COLLATE KV, SL FLOAT)");
    appbase::executeSql(db, "DELETE FROM temp.stk_usable");
    Statement insert(db, "INSERT INTO temp.stk_usable VALUES (?1, ?2, ?3, ?4)");
    for (const auto& [v, q] : usable(db, scope, rule)) {
        insert.bindText(1, v.productId);
        insert.bindText(2, v.spProperty1);
        insert.bindText(3, v.spProperty2);
        sqlite3_bind_double(insert.get(), 4, q);
        insert.execute();
        insert.reset();
    }
}

// EXEC St_GetOrdExeUsableCount date, lines, number, warehouse, mode, product, ''. Modes 4 (channel
// rule) and 5 (shop rule): ProductID, SpProperty1, SpProperty2 and SL of the warehouse's usable
// variants, of one product when named; a party code that is no warehouse reads its stockOf. Modes 3 (channel rule) and
// 1 (shop rule): the lines of the numbered document of the line table with kys, the warehouse's usable quantity of each
// line's variant.
void getOrdExeUsableCount(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString mode = procedureArg(call, 4);
    StockScope scope{procedureArg(call, 3), {}, {}};
    if (mode == QLatin1String("4") || mode == QLatin1String("5"))
        scope.warehouse = warehouseOf(db, scope.warehouse);
    if (mode == QLatin1String("4") || mode == QLatin1String("5")) {
        scope.product = procedureArg(call, 5);
        fillUsable(db, scope, mode == QLatin1String("4") ? UsableRule::Channel : UsableRule::Shop);
        Statement st(db, "SELECT ProductID, SpProperty1, SpProperty2, SL FROM temp.stk_usable "
                         "ORDER BY ProductID, SpProperty1, SpProperty2");
        appbase::answerRows(call, st);
        return;
    }
    if (mode != QLatin1String("1") && mode != QLatin1String("3"))
        throw kv::Exception(QStringLiteral("St_GetOrdExeUsableCount: no mode %1").arg(mode));
    const QString lines = appbase::tableName(db, procedureArg(call, 1));
    if (lines.isEmpty())
        throw kv::Exception(QStringLiteral("St_GetOrdExeUsableCount: no line table %1").arg(procedureArg(call, 1)));
    fillUsable(db, scope, mode == QLatin1String("3") ? UsableRule::Channel : UsableRule::Shop);
    const QString sql = QStringLiteral("SELECT l.*, COALESCE(u.SL, 0) AS kys FROM %1 l LEFT JOIN temp.stk_usable u "
                                       "ON u.ProductID = l.ProductID AND u.SpProperty1 = COALESCE(l.SpProperty1, '') "
                                       "AND u.SpProperty2 = COALESCE(l.SpProperty2, '') WHERE l.DJBH = ?1 "
                                       "ORDER BY l.MXBH")
                            .arg(appbase::quoteName(lines));
    Statement st(db, sql.toUtf8().toStdString());
    st.bindText(1, procedureArg(call, 2));
    appbase::answerRows(call, st);
}

QString dayText(sqlite3* db, const QString& text)
{
    return appbase::dayOf(db, QStringLiteral("ST_CKJXCMXTOTABLE"), text) + QStringLiteral(" 00:00:00");
}

// What the journal should hold for a rule: its booked events and reversals, and the OUTs its IN rules
// book when missing.
QString expectedRows(const StockRule& rule)
{
    QStringList parts{ruleProjection(rule, Projection::Booked, {}),
                      ruleProjection(rule, Projection::Reversal, bookedCondition(stockRules(), rule))};
    for (const StockRule& in : stockRules()) {
        if (in.outKind && QString::fromUtf8(in.outKind) == QString::fromUtf8(rule.kind))
            parts << ruleProjection(rule, Projection::Unflagged,
                                    QStringLiteral("h.%1 = '1' AND COALESCE(h.%2, '0') <> '1'")
                                        .arg(QString::fromUtf8(in.flag), QString::fromUtf8(rule.flag)));
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

// One rule's journal rows dated in the open part of [start, end] re-derived from its documents. Rows
// that agree stay as they are.
void rebuildRule(sqlite3* db, const StockRule& rule, const QString& start, const QString& end)
{
    const QString columns = journalColumns();
    appbase::executeSql(db, "DROP TABLE IF EXISTS temp.stk_rebuild");
    appbase::executeSql(db, QStringLiteral("CREATE TEMP TABLE stk_rebuild (%1)").arg(columns).toUtf8().toStdString());
    const QString open = QStringLiteral("RQ >= ?1 AND RQ <= ?2 AND RQ > COALESCE((SELECT MAX(ClosingDate) FROM "
                                        "StockClosing), '')");
    {
        Statement fill(db, QStringLiteral("INSERT INTO temp.stk_rebuild (%1) SELECT * FROM (%2) WHERE %3")
                               .arg(columns, expectedRows(rule), open)
                               .toUtf8()
                               .toStdString());
        fill.bindText(1, start);
        fill.bindText(2, end);
        fill.execute();
    }
    QStringList same;
    for (const QString& c : columns.split(QStringLiteral(", "))) {
        if (c != QLatin1String("BookedAt"))
            same << QStringLiteral("n.%1 IS j.%1").arg(c);
    }
    Statement drop(db, QStringLiteral("DELETE FROM CKJXCMX AS j WHERE Kind = ?3 AND %1 AND NOT EXISTS (SELECT 1 FROM "
                                      "temp.stk_rebuild n WHERE %2)")
                           .arg(open, same.join(QStringLiteral(" AND ")))
                           .toUtf8()
                           .toStdString());
    drop.bindText(1, start);
    drop.bindText(2, end);
    drop.bindText(3, QString::fromUtf8(rule.kind));
    drop.execute();
    appbase::executeSql(db, QStringLiteral("INSERT OR IGNORE INTO CKJXCMX (%1) SELECT %1 FROM temp.stk_rebuild")
                                .arg(columns)
                                .toUtf8()
                                .toStdString());
    appbase::executeSql(db, "DROP TABLE temp.stk_rebuild");
}

// exec ST_CKJXCMXTOTABLE start, end, kind, '1': re-derives the journal rows of the kind's rule, and of
// the rules that join its repair, dated in the open part of the range.
void rebuildJournal(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString kind = procedureArg(call, 2);
    const std::vector<const StockRule*> rules = repairRules(kind);
    if (rules.empty()) {
        if (repairKinds().contains(kind, Qt::CaseInsensitive))
            return; // its documents book nothing yet
        throw kv::Exception(QStringLiteral("ST_CKJXCMXTOTABLE: no stock kind %1").arg(kind));
    }
    const QString start = dayText(db, procedureArg(call, 0));
    const QString end = dayText(db, procedureArg(call, 1));
    for (const StockRule* rule : rules)
        rebuildRule(db, *rule, start, end);
}

const tsql::ProcedureRegistrar queryRegistrar(QStringLiteral("st_GetQueryDataFromServer"), tsql::ProcedureAccess::Reads,
                                              getQueryDataFromServer);

// GetQueryDataFromServer(view, condition, kind): the answer of st_GetQueryDataFromServer as a data
// packet, the three texts sent as literals.
kv::RemoteValue queryDataMethod(appsrv::MethodCall& call)
{
    appsrv::RecordSetAnswer answer;
    const QByteArray sql =
        (QStringLiteral("exec st_GetQueryDataFromServer ") + appbase::sqlLiteral(call.text(0)) + QLatin1Char(',')
         + appbase::sqlLiteral(call.text(1)) + QLatin1Char(',') + appbase::sqlLiteral(call.text(2)))
            .toUtf8();
    call.session.run(std::string_view(sql.constData(), size_t(sql.size())), &answer);
    return kv::RemoteValue::fromRecordSet(answer.stream());
}

const appsrv::MethodRegistrar queryMethodRegistrar("GetQueryDataFromServer", queryDataMethod);
const tsql::ProcedureRegistrar usableRegistrar(QStringLiteral("St_GetOrdExeUsableCount"), tsql::ProcedureAccess::Reads,
                                               getOrdExeUsableCount);
const tsql::ProcedureRegistrar rebuildRegistrar(QStringLiteral("ST_CKJXCMXTOTABLE"), tsql::ProcedureAccess::Writes,
                                                rebuildJournal);

} // namespace

} // namespace appstock

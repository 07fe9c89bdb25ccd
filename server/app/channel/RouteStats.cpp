// The channel statistics and the agents' check list: st_RouteStat (kinds RouteList*) and the kinds RouteOrder* and
// RouteNotice* of st_GetQueryDataFromServer sum the lines of a channel line view by document, product or product class,
// split by colour and size. The view names arrive padded and are trimmed; a view or a kind not listed here is refused.
// The condition is T-SQL over the view's columns, without its leading "and".

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appchannel {

namespace {

using appbase::procedureArg;
using appbase::Statement;

enum class Family { Delivery, Request, Notice };

// The views of each family: the union first, then the documents and the returns.
QString familyView(Family family, const QString& procedure, const QString& sent)
{
    static const char* const views[][3] = {
        {"vw_routePeihuo", "vw_RoutePeihuoList", "vw_RoutePeihuoRetList"},
        {"vw_RouteOrder", "vw_RoutePeihuoAppList", "vw_RoutePeihuoRetAppList"},
        {"vw_RouteNotice", "vw_RoutePeihuoNotList", "vw_RoutePeihuoRetNotList"},
    };
    const QString name = sent.trimmed();
    for (const char* view : views[int(family)])
        if (name.compare(QLatin1String(view), Qt::CaseInsensitive) == 0)
            return QLatin1String(view);
    throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, sent));
}

// The rows of the view the condition lets through, as a sub-select of the database's SQL.
QString filteredRows(const QString& view, const QString& condition)
{
    QString text = QStringLiteral("SELECT * FROM ") + view + QStringLiteral(" WHERE 1=1");
    QString c = condition.trimmed();
    if (c.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
        c = c.mid(4);
    if (!c.isEmpty())
        text += QStringLiteral(" and (") + c + QLatin1Char(')');
    const QByteArray utf8 = text.toUtf8();
    QString sql = tsql::translate(std::string_view(utf8.constData(), size_t(utf8.size()))).trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return QLatin1Char('(') + sql + QStringLiteral(") v");
}

struct Column {
    QString expression;
    QString name;
    bool number = false;
};

// The columns over the rows, grouped and ordered by the group's columns.
void answerGrouped(tsql::ProcedureCall& call, const std::vector<Column>& columns, const QString& from,
                   const QStringList& group)
{
    QStringList select;
    std::vector<std::optional<kv::FieldType>> hints;
    for (const Column& c : columns) {
        select << c.expression + QStringLiteral(" AS ") + c.name;
        hints.emplace_back(c.number ? kv::FieldType::Float : kv::FieldType::String);
    }
    const QString groups = group.join(QStringLiteral(", "));
    const QString sql = QStringLiteral("SELECT %1 FROM %2 GROUP BY %3 ORDER BY %3")
                            .arg(select.join(QStringLiteral(", ")), from, groups);
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

struct ReportKind {
    const char* suffix;
    char shape; // 'D' detail, 'S' summary, 'C' class
    bool colour;
    bool size;
};

const ReportKind kReportKinds[] = {
    {"All", 'D', true, true},    {"G1", 'D', true, false},       {"G2", 'D', false, true},
    {"Null", 'D', false, false}, {"SumAll", 'S', true, true},    {"SumG1", 'S', true, false},
    {"SumG2", 'S', false, true}, {"SumNull", 'S', false, false}, {"FLNull", 'C', false, false}};

const char* const kPrefixes[] = {"RouteList", "RouteOrder", "RouteNotice"};

// The header columns of a detail row between DJRQ and DM1, and the shop columns.
QStringList headerColumns(Family family)
{
    if (family == Family::Delivery)
        return {QStringLiteral("SendTime"), QStringLiteral("Sender"),  QStringLiteral("AccTime"),
                QStringLiteral("Accepter"), QStringLiteral("OrderID"), QStringLiteral("NoticeID"),
                QStringLiteral("DJGL"),     QStringLiteral("ZDR"),     QStringLiteral("ZDRQ")};
    if (family == Family::Request)
        return {QStringLiteral("CheckTime"), QStringLiteral("Checker"), QStringLiteral("DJGL"), QStringLiteral("ZDR"),
                QStringLiteral("ZDRQ")};
    return {QStringLiteral("CheckTime"), QStringLiteral("Checker"), QStringLiteral("OrderID"),
            QStringLiteral("DJGL"),      QStringLiteral("ZDR"),     QStringLiteral("ZDRQ")};
}

void routeStat(tsql::ProcedureCall& call, Family family, const ReportKind& kind, const QString& procedure)
{
    const QString from = filteredRows(familyView(family, procedure, procedureArg(call, 0)), procedureArg(call, 1));
    std::vector<Column> columns;
    QStringList group;
    const auto byColumn = [&](const QString& name) {
        columns.push_back({QStringLiteral("v.") + name, name});
        group << QStringLiteral("v.") + name;
    };
    const auto shown = [&](const QString& name, const QString& as = QString()) {
        columns.push_back({QStringLiteral("MAX(v.") + name + QLatin1Char(')'), as.isEmpty() ? name : as});
    };
    if (kind.shape == 'C') {
        byColumn(QStringLiteral("SPLB"));
        shown(QStringLiteral("LBMC"));
    } else {
        if (kind.shape == 'D') {
            byColumn(QStringLiteral("DJBH"));
            shown(QStringLiteral("DJRQ"));
            for (const QString& name : headerColumns(family))
                shown(name);
            for (const char* name : {"DM1", "DM1MC", "DM2", "DM2MC"})
                shown(QLatin1String(name));
            if (family == Family::Delivery) {
                shown(QStringLiteral("DM3"));
                shown(QStringLiteral("DM3MC"));
            }
        }
        byColumn(QStringLiteral("ProductID"));
        shown(QStringLiteral("ProductName"));
        const bool summary = kind.shape == 'S';
        if (kind.colour) {
            byColumn(QStringLiteral("SpProperty1"));
            shown(QStringLiteral("SX1MC"), summary && !kind.size ? QStringLiteral("Spsx1") : QString());
        }
        if (kind.size) {
            byColumn(QStringLiteral("SpProperty2"));
            shown(QStringLiteral("SX2MC"), summary && !kind.colour ? QStringLiteral("spsx2") : QString());
        }
    }
    for (const char* name : {"SL", "SL1", "SL2", "SL3"})
        columns.push_back(
            {QStringLiteral("round(SUM(COALESCE(v.%1, 0)), 2)").arg(QLatin1String(name)), QLatin1String(name), true});
    for (const auto& [name, amount, quantity] : appbase::summedPrices())
        columns.push_back({appbase::summedPrice(amount, quantity, QStringLiteral("v.") + name), name, true});
    for (const char* name : {"JE", "BZJE"})
        columns.push_back(
            {QStringLiteral("round(SUM(COALESCE(v.%1, 0)), 2)").arg(QLatin1String(name)), QLatin1String(name), true});
    if (kind.shape == 'D')
        shown(QStringLiteral("Expr5"));

    answerGrouped(call, columns, from, group);
}

// exec st_RouteStat view, condition, kind: the kinds RouteList* only.
void routeListStat(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_RouteStat");
    const QString kind = procedureArg(call, 2).trimmed();
    for (const ReportKind& k : kReportKinds)
        if (kind.compare(QLatin1String(kPrefixes[0]) + QLatin1String(k.suffix), Qt::CaseInsensitive) == 0) {
            routeStat(call, Family::Delivery, k, procedure);
            return;
        }
    throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, kind));
}

// exec st_RouteStatExp view, condition, kind: the size kinds over the delivery family's size-column
// views, answered as st_GetQueryDataFromServer answers them.
void routeStatExp(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_RouteStatExp");
    const QString kind = procedureArg(call, 2).trimmed();
    bool listed = false;
    for (const char* k : {"PurchaseAppMXKZ", "PurchaseAppMXKZNG", "PurchaseAppSUMKZ", "PurchaseAppSUMKZNG"})
        listed = listed || kind.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
    if (!listed)
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, kind));
    const QString view = procedureArg(call, 0).trimmed();
    bool delivery = false;
    for (const char* v : {"VW_RoutePeihuoExp", "VW_RoutePeihuoListExp", "VW_RoutePeihuoRetListExp"})
        delivery = delivery || view.compare(QLatin1String(v), Qt::CaseInsensitive) == 0;
    if (!delivery)
        throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, procedureArg(call, 0)));
    appstock::findQueryKind(kind, view)(call);
}

const tsql::ProcedureRegistrar routeStatExpRegistrar(QStringLiteral("st_RouteStatExp"), tsql::ProcedureAccess::Reads,
                                                     routeStatExp);

// EXEC ST_FranchiserCheckList condition (with its leading " and", over the delivery and return line
// views): one row per channel delivery and return, the returns' quantity and amounts negative, with
// the dealer (the owner of the channel warehouse DM1) and the average discount JE / BZJE.
void franchiserCheckList(tsql::ProcedureCall& call)
{
    const QString condition = procedureArg(call, 0);
    QStringList parts;
    for (const auto& [view, code, type, sign] : {std::tuple{"vw_RoutePeihuoList", "PHDJ", "渠道配货单", ""},
                                                 std::tuple{"vw_RoutePeihuoRetList", "THDJ", "渠道退货单", "-"}}) {
        parts << QStringLiteral(
                     "SELECT '%1' AS DJLX, v.DJBH AS DJBH, MAX(v.DJRQ) AS DJRQ, MAX(v.DM1) AS DM, "
                     "%2round(SUM(COALESCE(v.BZJE, 0)), 2) AS BZJE, %2round(SUM(COALESCE(v.JE, 0)), 2) AS SJJE, "
                     "MAX(c.CustomerName) AS CustomerName, %2round(SUM(COALESCE(v.SL, 0)), 2) AS SL, "
                     "CASE WHEN SUM(v.BZJE) <> 0 THEN round(SUM(v.JE) / SUM(v.BZJE), 4) ELSE 0 END AS ZK, "
                     "'%3' AS DJLXDM FROM %4 LEFT JOIN StorageList s ON s.StorageID = v.DM1 "
                     "LEFT JOIN CustomerList c ON c.CustomerID = s.JXSDM GROUP BY v.DJBH")
                     .arg(QString::fromUtf8(type), QLatin1String(sign), QLatin1String(code),
                          filteredRows(QLatin1String(view), condition));
    }
    const QString sql = QStringLiteral("SELECT * FROM (%1) ORDER BY CustomerName, DJLX, DJBH")
                            .arg(parts.join(QStringLiteral(" UNION ALL ")));
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    std::vector<std::optional<kv::FieldType>> hints(10, kv::FieldType::String);
    for (const std::size_t i : {4, 5, 7, 8})
        hints[i] = kv::FieldType::Float;
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

const tsql::ProcedureRegistrar checkListRegistrar(QStringLiteral("ST_FranchiserCheckList"),
                                                  tsql::ProcedureAccess::Reads, franchiserCheckList);

// The shipments of the delivery family per dealer warehouse DM1: the lines of a view under the condition
// with the quantity, the amount and the cost amount (the pieces at the product's CostPrice), a return's
// negative when negate is set.
QString shipmentRows(const QString& view, const QString& condition, bool negate)
{
    const QString sign = negate ? QStringLiteral("-") : QString();
    return QStringLiteral("SELECT v.DM1 AS DM1, %1COALESCE(v.SL, 0) AS SL, %1COALESCE(v.JE, 0) AS JE, "
                          "%1COALESCE(v.SL, 0) * COALESCE(p.CostPrice, 0) AS CB FROM %2 LEFT JOIN SpList p ON "
                          "p.ProductID = v.ProductID")
        .arg(sign, filteredRows(view, condition));
}

void answerShipments(tsql::ProcedureCall& call, const QString& sql, int numbers)
{
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    std::vector<std::optional<kv::FieldType>> hints(1, kv::FieldType::String);
    hints.resize(size_t(1) + size_t(numbers), kv::FieldType::Float);
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

// vw_routePeihuo, condition, 'FranchiserShipment': per dealer warehouse the deliveries' pieces and
// amount (SL1, JE1), the returns' (SL2, JE2), the nets SUMSL and SUMJE and the net pieces' cost CBJE.
void franchiserShipment(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("FranchiserShipment");
    if (familyView(Family::Delivery, procedure, procedureArg(call, 0)) != u"vw_routePeihuo")
        throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, procedureArg(call, 0)));
    const QString condition = procedureArg(call, 1);
    const QString sql =
        QStringLiteral("SELECT m.DM1 AS DM1, round(SUM(m.SL1), 2) AS SL1, round(SUM(m.JE1), 2) AS JE1, "
                       "round(SUM(m.SL2), 2) AS SL2, round(SUM(m.JE2), 2) AS JE2, "
                       "round(SUM(m.SL1) - SUM(m.SL2), 2) AS SUMSL, round(SUM(m.JE1) - SUM(m.JE2), 2) AS SUMJE, "
                       "round(SUM(m.CB), 2) AS CBJE FROM (SELECT d.DM1, d.SL AS SL1, d.JE AS JE1, 0 AS SL2, 0 AS JE2, "
                       "d.CB FROM (%1) d UNION ALL SELECT r.DM1, 0, 0, r.SL, r.JE, -r.CB FROM (%2) r) m "
                       "GROUP BY m.DM1 ORDER BY m.DM1")
            .arg(shipmentRows(QStringLiteral("vw_RoutePeihuoList"), condition, false),
                 shipmentRows(QStringLiteral("vw_RoutePeihuoRetList"), condition, false));
    answerShipments(call, sql, 7);
}

// view, condition, 'AgentShipmentSum' over the delivery family's views: per dealer warehouse the
// pieces, the amount and the cost amount, the returns negative.
void agentShipmentSum(tsql::ProcedureCall& call)
{
    const QString view = familyView(Family::Delivery, QStringLiteral("AgentShipmentSum"), procedureArg(call, 0));
    const QString sql = QStringLiteral("SELECT m.DM1 AS DM1, round(SUM(m.SL), 2) AS SL, round(SUM(m.JE), 2) AS JE, "
                                       "round(SUM(m.CB), 2) AS CBJE FROM (%1) m GROUP BY m.DM1 ORDER BY m.DM1")
                            .arg(shipmentRows(view, procedureArg(call, 1), view == u"vw_RoutePeihuoRetList"));
    answerShipments(call, sql, 3);
}

const appstock::QueryKindRegistrar shipmentKind(QStringLiteral("FranchiserShipment"), franchiserShipment);
const appstock::QueryKindRegistrar agentSumKind(QStringLiteral("AgentShipmentSum"), agentShipmentSum);

// The request and notice kinds join the one kind list of st_GetQueryDataFromServer (which answers the
// size kinds over the channel's size-column views too).
struct Registrars {
    std::vector<appstock::QueryKindRegistrar> kinds;
    Registrars()
    {
        for (const Family family : {Family::Request, Family::Notice})
            for (const ReportKind& k : kReportKinds) {
                const QString name = QLatin1String(kPrefixes[int(family)]) + QLatin1String(k.suffix);
                kinds.emplace_back(name, [family, &k](tsql::ProcedureCall& call) {
                    routeStat(call, family, k, QStringLiteral("st_GetQueryDataFromServer"));
                });
            }
    }
};

const Registrars registrars;

const tsql::ProcedureRegistrar routeStatRegistrar(QStringLiteral("st_RouteStat"), tsql::ProcedureAccess::Reads,
                                                  routeListStat);

} // namespace

} // namespace appchannel

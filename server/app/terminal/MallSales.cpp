// The malls' till sales: the kind "SumMarketplaceSales" of st_GetQueryDataFromServer (per shop warehouse
// the pieces, the amount and the cost), st_CustAvePriceComp (per mall the average prices of two periods,
// of all goods and of a product choice) and st_CustSaleDiscount (the sales lines of two months by mall,
// season and day, with the standard amounts). Sales only, from the terminal bills: VW_POSALL with the
// stopped bills left out. The malls are the brand's own shops (SXDM 3, 7, 8) with a warehouse; a
// client's "CustomerID" fragment names the mall's warehouse, as the customer picker hands its choice.

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include <sqlite3.h>

#include <QDate>
#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "MallSales_p.h"
#include "TerminalSql_p.h"

namespace appterminal {

using appbase::procedureArg;
using appbase::Statement;

QString mallRows(const QString& mallFilter, const QString& scope, bool warehouseDm1)
{
    const QString malls =
        QStringLiteral("SELECT * FROM (SELECT vw_CustomerList.CustomerID AS MallID, vw_CustomerList.DefStock AS "
                       "CustomerID, vw_CustomerList.%3 AS Dm1, vw_CustomerList.QYDM, vw_CustomerList.LBDM, "
                       "vw_CustomerList.ABCName, vw_CustomerList.EmpCode, vw_CustomerList.SXDM FROM vw_CustomerList "
                       "WHERE vw_CustomerList.SXDM IN ('3','7','8') AND isnull(vw_CustomerList.DefStock,'')<>'' %1) m "
                       "WHERE 1=1 %2")
            .arg(scope, mallFilter, warehouseDm1 ? QStringLiteral("DefStock") : QStringLiteral("CustomerID"));
    return QStringLiteral(
               "SELECT m.MallID, m.CustomerID AS Warehouse, TRIM(IFNULL(m.QYDM, '')) AS QYDM, "
               "IFNULL(a.QYMC, '') AS QYMC, TRIM(IFNULL(m.LBDM, '')) AS LBDM, IFNULL(m.ABCName, '') AS "
               "ABCName, COALESCE(e.EmpName, u.ULMC, '') AS EmpName, IFNULL(c.CustomerName, '') AS "
               "CustomerName, TRIM(IFNULL(m.SXDM, '')) AS SXDM, IFNULL(m.EmpCode, '') AS EmpCode FROM (%1) m "
               "JOIN CustomerList c ON c.CustomerID = m.MallID LEFT JOIN Area a ON a.QYDM = m.QYDM "
               "LEFT JOIN Employee e ON e.EmpCode = m.EmpCode LEFT JOIN UserList u ON u.ULDM = m.EmpCode")
        .arg(translatedSelect(malls));
}

std::vector<MallRow> malls(sqlite3* db, const QString& mallFilter, const QString& scope, bool warehouseDm1)
{
    std::vector<MallRow> rows;
    Statement st(db, mallRows(mallFilter, scope, warehouseDm1).toUtf8().toStdString());
    while (st.step()) {
        MallRow m;
        m.mall = st.textColumn(0);
        m.warehouse = st.textColumn(1);
        m.area = st.textColumn(2);
        m.areaName = st.textColumn(3);
        m.kind = st.textColumn(4);
        m.abc = st.textColumn(5);
        m.salesman = st.textColumn(6);
        m.name = st.textColumn(7);
        m.nature = st.textColumn(8);
        rows.push_back(m);
    }
    return rows;
}

QString mallSales(const QString& condition)
{
    return translatedSelect(QStringLiteral("SELECT * FROM VW_POSALL WHERE isnull(Stop,'0')<>'1' ") + condition);
}

namespace {

// ---- SumMarketplaceSales

// view, condition (without its leading " and"), 'SumMarketplaceSales': per shop warehouse DM1 its name,
// the pieces, the amount and the cost (the pieces at the product's CostPrice); VW_POSALL counts the
// returns against the sales.
void sumMarketplaceSales(tsql::ProcedureCall& call)
{
    const QString kind = QStringLiteral("SumMarketplaceSales");
    const QString sent = procedureArg(call, 0).trimmed();
    QString view;
    for (const char* v : {"VW_POSSell", "VW_POSRetSell", "VW_POSALL"})
        if (sent.compare(QLatin1String(v), Qt::CaseInsensitive) == 0)
            view = QLatin1String(v);
    if (view.isEmpty())
        throw kv::Exception(QStringLiteral("%1: no view %2").arg(kind, sent));
    const QString sql =
        QStringLiteral("SELECT v.DM1 AS DM1, MAX(IFNULL(v.DM1MC, '')) AS DM1MC, round(SUM(IFNULL(v.SL, 0)), 2) AS SL, "
                       "round(SUM(IFNULL(v.JE, 0)), 2) AS JE, round(SUM(IFNULL(v.SL, 0) * IFNULL(p.CostPrice, 0)), 2) "
                       "AS CBJE FROM %1 LEFT JOIN SpList p ON p.ProductID = v.ProductID GROUP BY v.DM1 ORDER BY v.DM1")
            .arg(appbase::filteredRows(view, procedureArg(call, 1)));
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    std::vector<std::optional<kv::FieldType>> hints{kv::FieldType::String, kv::FieldType::String, kv::FieldType::Float,
                                                    kv::FieldType::Float, kv::FieldType::Float};
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

const appstock::QueryKindRegistrar sumKind(QStringLiteral("SumMarketplaceSales"), sumMarketplaceSales);

// ---- st_CustAvePriceComp

struct Block {
    double sl = 0;
    double je = 0;
    double bzje = 0;
};

// Pieces, amount and standard amount per warehouse of the sales the condition lets through.
std::map<QString, Block> blockSums(sqlite3* db, const QString& condition)
{
    const QString sql =
        QStringLiteral("SELECT DM1, SUM(SL), SUM(JE), SUM(BZJE) FROM (%1) GROUP BY DM1").arg(mallSales(condition));
    Statement st(db, sql.toUtf8().toStdString());
    std::map<QString, Block> sums;
    while (st.step())
        sums[st.textColumn(0)] = {sqlite3_column_double(st.get(), 1), sqlite3_column_double(st.get(), 2),
                                  sqlite3_column_double(st.get(), 3)};
    return sums;
}

// exec st_CustAvePriceComp period 1 + "/" + area list, product 1 + period 1, period 2, product 2 +
// period 2, mode + "/" + malls, mall scope, party scope: per mall four blocks (period 1 all goods and
// product choice 1, period 2 all goods and product choice 2) of pieces, amount, average price,
// standard amount, average standard price and their ratio, then the rise of the ratio from period 2
// to period 1 for all goods and for the two choices; malls that sold nothing in any block are left
// out; by area name and ABC class. Mode "2" names the list's areas "主区域" and the others "非主区域".
void custAvePriceComp(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString first = procedureArg(call, 0);
    const qsizetype slash = first.lastIndexOf(QLatin1Char('/'));
    const QString period1 = slash < 0 ? first : first.left(slash);
    const QString areaList = slash < 0 ? QString() : first.mid(slash + 1).trimmed();
    const QString fifth = procedureArg(call, 4);
    const qsizetype split = fifth.indexOf(QLatin1Char('/'));
    const bool mainAreas = fifth.left(split < 0 ? 0 : split).trimmed() == u"2";
    const QString mallFilter = split < 0 ? fifth : fifth.mid(split + 1);

    std::map<QString, bool> listed;
    if (mainAreas && !areaList.isEmpty()) {
        Statement st(db,
                     translatedSelect(QStringLiteral("SELECT QYDM FROM Area WHERE rtrim(QYDM) IN (%1)").arg(areaList))
                         .toUtf8()
                         .toStdString());
        while (st.step())
            listed[st.textColumn(0).trimmed()] = true;
    }
    // the party scope names the salesman (empCode) or the mall (Dm1)
    std::vector<MallRow> rows = malls(db, mallFilter + procedureArg(call, 6), procedureArg(call, 5));
    for (MallRow& m : rows)
        if (mainAreas)
            m.areaName = listed.count(m.area) ? QStringLiteral("主区域") : QStringLiteral("非主区域");
    std::stable_sort(rows.begin(), rows.end(), [](const MallRow& a, const MallRow& b) {
        return std::tie(a.areaName, a.abc) < std::tie(b.areaName, b.abc);
    });
    const std::map<QString, Block> sums[4] = {blockSums(db, period1), blockSums(db, procedureArg(call, 1)),
                                              blockSums(db, procedureArg(call, 2)),
                                              blockSums(db, procedureArg(call, 3))};

    kv::RecordSet rs;
    const auto column = [&rs](const QString& name, kv::FieldType type) {
        kv::ColumnInfo info;
        info.name = name;
        info.type = type;
        rs.addColumn(info);
    };
    for (const char* t : {"qymc", "ABCName", "customername", "empName"})
        column(QLatin1String(t), kv::FieldType::String);
    for (int b = 0; b < 4; ++b) {
        const QString n = b == 0 ? QString() : QString::number(b);
        for (const char* f : {"sl", "je", "avepri", "bzje", "avebzj", "zk"})
            column(QLatin1String(f) + n, kv::FieldType::Float);
    }
    column(QStringLiteral("rote"), kv::FieldType::Float);
    column(QStringLiteral("rote1"), kv::FieldType::Float);
    const auto rounded = [](double v) { return std::round(v * 10000) / 10000; };
    for (const MallRow& m : rows) {
        Block blocks[4];
        bool any = false;
        for (int b = 0; b < 4; ++b)
            if (const auto it = sums[b].find(m.warehouse); it != sums[b].end()) {
                blocks[b] = it->second;
                any = any || blocks[b].sl != 0 || blocks[b].je != 0;
            }
        if (!any)
            continue;
        const int row = rs.appendRow();
        const QString texts[] = {m.areaName, m.abc, m.name, m.salesman};
        for (int c = 0; c < 4; ++c)
            rs.setText(row, c, texts[c]);
        double zk[4];
        for (int b = 0; b < 4; ++b) {
            const Block& k = blocks[b];
            zk[b] = ratio(k.je, k.bzje);
            const double values[] = {k.sl, k.je, ratio(k.je, k.sl), k.bzje, ratio(k.bzje, k.sl), zk[b]};
            for (int f = 0; f < 6; ++f)
                rs.setDouble(row, 4 + b * 6 + f, rounded(values[f]));
        }
        rs.setDouble(row, 28, zk[2] == 0 ? 0 : rounded((zk[0] - zk[2]) / zk[2]));
        rs.setDouble(row, 29, zk[3] == 0 ? 0 : rounded((zk[1] - zk[3]) / zk[3]));
    }
    if (call.sink)
        call.sink->recordSetRows(rs);
}

const tsql::ProcedureRegistrar avePriceRegistrar(QStringLiteral("st_CustAvePriceComp"), tsql::ProcedureAccess::Reads,
                                                 custAvePriceComp);

// ---- st_CustSaleDiscount

// exec st_CustSaleDiscount year 1, month 1, year 2, month 2, shops + "/" + products, second year
// clause, scope, flag: the sales of the two months summed by shop nature, ABC class, mall, salesman,
// season, month ("yyyy-mm"), week of the month and day, with the pieces, the standard amount and the
// amount. The shops apply to both months; the products too unless the flag is "1": then the part
// after "/" (the first month's product year) holds for the first month and the second year clause for
// the second. The scope names the mall's salesman (empCode) or its warehouse (Dm1).
void custSaleDiscount(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("st_CustSaleDiscount");
    QString from[2];
    QString to[2];
    for (int k = 0; k < 2; ++k) {
        bool yearOk = false;
        bool monthOk = false;
        const int year = procedureArg(call, k * 2).trimmed().toInt(&yearOk);
        const int month = procedureArg(call, k * 2 + 1).trimmed().toInt(&monthOk);
        if (!yearOk || !monthOk || month < 1 || month > 12 || year < 1000 || year > 9999)
            throw kv::Exception(QStringLiteral("%1: no month %2-%3")
                                    .arg(procedure, procedureArg(call, k * 2), procedureArg(call, k * 2 + 1)));
        const QDate day(year, month, 1);
        from[k] = day.toString(Qt::ISODate);
        to[k] = day.addMonths(1).addDays(-1).toString(Qt::ISODate);
    }
    const QString condition = procedureArg(call, 4);
    const qsizetype slash = condition.indexOf(QLatin1Char('/'));
    const QString shops = slash < 0 ? condition : condition.left(slash);
    const QString products = slash < 0 ? QString() : condition.mid(slash + 1);
    const bool byYear = procedureArg(call, 7).trimmed() == u"1";
    const QString productPart[2] = {products, byYear ? procedureArg(call, 5) : products};

    QStringList parts;
    for (int k = 0; k < 2; ++k)
        parts << translatedSelect(
            QStringLiteral(
                "SELECT * FROM (SELECT s.DJBH, s.MXBH, s.DM1, s.DJRQ, s.SL, s.JE, s.BZJE, s.ProductID, isnull(y.GGMC, '') "
                "AS nfmc, isnull(j.GGMC, '') AS jjmc FROM VW_POSALL s LEFT JOIN SpList p ON p.ProductID = "
                "s.ProductID LEFT JOIN SpProperty3 y ON y.GGDM = p.SpProperty3 LEFT JOIN SpProperty2 j ON "
                "j.GGDM = p.SpProperty2 WHERE isnull(s.Stop,'0')<>'1' AND s.DJRQ >= %1 AND s.DJRQ <= %2) l "
                "WHERE 1=1 ")
                .arg(appbase::sqlLiteral(from[k]), appbase::sqlLiteral(to[k]))
            + shops + productPart[k]);
    // the scope names the mall's salesman (empCode) or its warehouse (Dm1)
    std::map<QString, MallRow> byWarehouse;
    for (MallRow& m : malls(db, procedureArg(call, 6), QString(), true))
        byWarehouse.emplace(m.warehouse.trimmed(), m);

    kv::RecordSet rs;
    const auto column = [&rs](const char* name, kv::FieldType type) {
        kv::ColumnInfo info;
        info.name = QLatin1String(name);
        info.type = type;
        rs.addColumn(info);
    };
    for (const char* t : {"sxdm", "ABCName", "customername", "empname", "nj", "ym", "wk", "dd"})
        column(t, kv::FieldType::String);
    for (const char* n : {"sl", "bzje", "je"})
        column(n, kv::FieldType::Float);
    // a line in both months (the same month twice) counts once
    const QString sql = QStringLiteral("SELECT l.DM1, l.jjmc, substr(l.DJRQ, 1, 10), round(SUM(l.SL), 2), "
                                       "round(SUM(l.BZJE), 2), round(SUM(l.JE), 2) FROM (%1 UNION %2) l GROUP BY "
                                       "l.DM1, l.jjmc, substr(l.DJRQ, 1, 10) ORDER BY 1, 2, 3")
                            .arg(parts.at(0), parts.at(1));
    Statement st(db, sql.toUtf8().toStdString());
    while (st.step()) {
        const auto it = byWarehouse.find(st.textColumn(0).trimmed());
        if (it == byWarehouse.end())
            continue;
        const MallRow& m = it->second;
        const QString day = st.textColumn(2);
        const int row = rs.appendRow();
        const QString texts[] = {m.nature,
                                 m.abc,
                                 m.name,
                                 m.salesman,
                                 st.textColumn(1),
                                 day.left(7),
                                 QStringLiteral("第%1周").arg((day.mid(8, 2).toInt() + 6) / 7),
                                 day.mid(8, 2)};
        for (int c = 0; c < 8; ++c)
            rs.setText(row, c, texts[c]);
        for (int c = 0; c < 3; ++c)
            rs.setDouble(row, 8 + c, sqlite3_column_double(st.get(), 3 + c));
    }
    if (call.sink)
        call.sink->recordSetRows(rs);
}

const tsql::ProcedureRegistrar discountRegistrar(QStringLiteral("st_CustSaleDiscount"), tsql::ProcedureAccess::Reads,
                                                 custSaleDiscount);

} // namespace

} // namespace appterminal

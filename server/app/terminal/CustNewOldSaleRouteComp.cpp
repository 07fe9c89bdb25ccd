// st_CustNewOldSaleRouteComp sales 1, sales 2, stock products, malls, areas, end day, mode, price,
// spare, scope: per mall of the brand's own shops (SXDM 3, 7, 8) the operator's scope lets through,
// that sold or holds anything, the till sales of two product sets (VW_POSALL under the two conditions, stopped bills
// left out) and the stock of all goods and of a third set at the mall's warehouse (Book at the end day), valued at the
// named sale price, with the shares as fractions; sorted by area and ABC class. Mode "2" names the areas of the list
// "主区域" and the others "非主区域". The conditions are T-SQL: sales over VW_POSALL, stock products over ProductID,
// malls over CustomerID (the mall's warehouse, as the customer picker hands its choice), the scope over
// vw_CustomerList.

#include <cmath>
#include <map>
#include <set>

#include <sqlite3.h>

#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/StockBook.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "TerminalSql_p.h"

namespace appterminal {

namespace {

using appbase::procedureArg;
using appbase::Statement;

const char kCustNewOldSaleRouteComp[] = "st_CustNewOldSaleRouteComp";

struct Mall {
    QString area;
    QString abc;
    QString salesman;
    QString name;
    QString warehouse;
    double sl[3] = {0, 0, 0}; // set 1, set 2, stock of all goods
    double je[3] = {0, 0, 0};
    double sl3 = 0; // stock of set 3
    double je3 = 0;
};

// Quantity and amount per warehouse of the lines the condition lets through.
std::map<QString, std::pair<double, double>> sales(sqlite3* db, const QString& condition)
{
    const QString sql =
        QStringLiteral("SELECT DM1, SUM(SL), SUM(JE) FROM (%1) GROUP BY DM1")
            .arg(translatedSelect(QStringLiteral("SELECT * FROM VW_POSALL WHERE isnull(Stop,'0')<>'1' ") + condition));
    Statement st(db, sql.toUtf8().toStdString());
    std::map<QString, std::pair<double, double>> sums;
    while (st.step())
        sums[st.textColumn(0)] = {sqlite3_column_double(st.get(), 1), sqlite3_column_double(st.get(), 2)};
    return sums;
}

void custNewOldSaleRouteComp(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QLatin1String(kCustNewOldSaleRouteComp);
    const QString end = appbase::dayOf(db, procedure, procedureArg(call, 5));
    const bool split = procedureArg(call, 6) == u"2";
    QString price;
    for (const char* p : {"OutPrice1", "OutPrice2", "OutPrice3", "OutPrice4"})
        if (procedureArg(call, 7).compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
            price = QLatin1String(p);
    if (price.isEmpty())
        throw kv::Exception(QStringLiteral("%1: no price %2").arg(procedure, procedureArg(call, 7)));

    // The areas of the list, as the codes it quotes.
    std::set<QString> mainAreas;
    if (!procedureArg(call, 4).isEmpty()) {
        Statement st(db,
                     translatedSelect(
                         QStringLiteral("SELECT QYDM FROM Area WHERE rtrim(QYDM) IN (%1)").arg(procedureArg(call, 4)))
                         .toUtf8()
                         .toStdString());
        while (st.step())
            mainAreas.insert(st.textColumn(0).trimmed());
    }
    const QString malls =
        QStringLiteral("SELECT * FROM (SELECT vw_CustomerList.CustomerID AS MallID, vw_CustomerList.DefStock AS "
                       "CustomerID, vw_CustomerList.QYDM, vw_CustomerList.ABCName, vw_CustomerList.EmpCode "
                       "FROM vw_CustomerList WHERE vw_CustomerList.SXDM IN ('3','7','8') "
                       "AND isnull(vw_CustomerList.DefStock,'')<>'' %1) m WHERE 1=1 %2")
            .arg(procedureArg(call, 9), procedureArg(call, 3));
    const QString sql =
        QStringLiteral("SELECT IFNULL(a.QYMC, ''), TRIM(IFNULL(m.QYDM, '')), IFNULL(m.ABCName, ''), "
                       "COALESCE(e.EmpName, u.ULMC, ''), IFNULL(c.CustomerName, ''), m.CustomerID FROM (%1) m "
                       "JOIN CustomerList c ON c.CustomerID = m.MallID LEFT JOIN Area a ON a.QYDM = m.QYDM "
                       "LEFT JOIN Employee e ON e.EmpCode = m.EmpCode LEFT JOIN UserList u ON u.ULDM = m.EmpCode")
            .arg(translatedSelect(malls));
    std::vector<Mall> rows;
    {
        Statement st(db, sql.toUtf8().toStdString());
        while (st.step()) {
            Mall m;
            m.area = split ? (mainAreas.count(st.textColumn(1)) ? QStringLiteral("主区域") : QStringLiteral("非主区域"))
                           : st.textColumn(0);
            m.abc = st.textColumn(2);
            m.salesman = st.textColumn(3);
            m.name = st.textColumn(4);
            m.warehouse = st.textColumn(5);
            rows.push_back(m);
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Mall& a, const Mall& b) { return std::tie(a.area, a.abc) < std::tie(b.area, b.abc); });

    const auto set1 = sales(db, procedureArg(call, 0));
    const auto set2 = sales(db, procedureArg(call, 1));
    // The prices, and the products of set 3 (all when no condition).
    std::map<QString, double> prices;
    {
        Statement st(db,
                     QStringLiteral("SELECT ProductID, IFNULL(%1, 0) FROM SpList").arg(price).toUtf8().toStdString());
        while (st.step())
            prices[st.textColumn(0)] = sqlite3_column_double(st.get(), 1);
    }
    const QString set3Condition = procedureArg(call, 2);
    std::set<QString> set3;
    if (!set3Condition.isEmpty()) {
        Statement st(db, translatedSelect(QStringLiteral("SELECT ProductID FROM SpList WHERE 1=1 ") + set3Condition)
                             .toUtf8()
                             .toStdString());
        while (st.step())
            set3.insert(st.textColumn(0));
    }
    for (Mall& m : rows) {
        if (const auto it = set1.find(m.warehouse); it != set1.end()) {
            m.sl[0] = it->second.first;
            m.je[0] = it->second.second;
        }
        if (const auto it = set2.find(m.warehouse); it != set2.end()) {
            m.sl[1] = it->second.first;
            m.je[1] = it->second.second;
        }
        for (const auto& [v, q] : appstock::book(db, appstock::StockScope{m.warehouse, {}, {}}, end)) {
            const double amount = q * prices[v.productId];
            m.sl[2] += q;
            m.je[2] += amount;
            if (set3Condition.isEmpty() || set3.count(v.productId)) {
                m.sl3 += q;
                m.je3 += amount;
            }
        }
    }

    static const char* const kTexts[] = {"qymc", "ABCName", "EmpName", "customername"};
    static const char* const kNumbers[] = {"s_sl",   "s_je",     "sl",      "je",        "sl1",     "je1",
                                           "s_rote", "s_rote_1", "j_rote",  "j_rote_1",  "sl2",     "je2",
                                           "sl3",    "je3",      "s1_rote", "s1_rote_1", "j1_rote", "j1_rote_1"};
    kv::RecordSet rs;
    const auto column = [&rs](const char* name, kv::FieldType type) {
        kv::ColumnInfo info;
        info.name = QLatin1String(name);
        info.type = type;
        rs.addColumn(info);
    };
    for (const char* t : kTexts)
        column(t, kv::FieldType::String);
    for (const char* n : kNumbers)
        column(n, kv::FieldType::Float);
    rs.reserveRows(static_cast<int>(rows.size()));
    for (const Mall& m : rows) {
        if (m.sl[0] == 0 && m.sl[1] == 0 && m.sl[2] == 0 && m.je[0] == 0 && m.je[1] == 0 && m.je[2] == 0)
            continue; // nothing sold, nothing in stock: nothing to compare
        const double ssl = m.sl[0] + m.sl[1];
        const double sje = m.je[0] + m.je[1];
        const double s1 = ratio(m.sl3, m.sl[2]);
        const double j1 = ratio(m.je3, m.je[2]);
        const double numbers[] = {ssl,
                                  sje,
                                  m.sl[0],
                                  m.je[0],
                                  m.sl[1],
                                  m.je[1],
                                  ratio(m.sl[0], ssl),
                                  ratio(m.sl[1], ssl),
                                  ratio(m.je[0], sje),
                                  ratio(m.je[1], sje),
                                  m.sl[2],
                                  m.je[2],
                                  m.sl3,
                                  m.je3,
                                  s1,
                                  m.sl[2] == 0 ? 0 : 1 - s1,
                                  j1,
                                  m.je[2] == 0 ? 0 : 1 - j1};
        const int row = rs.appendRow();
        const QString texts[] = {m.area, m.abc, m.salesman, m.name};
        for (int c = 0; c < 4; ++c)
            rs.setText(row, c, texts[c]);
        for (int c = 0; c < 18; ++c)
            rs.setDouble(row, 4 + c, std::round(numbers[c] * 10000) / 10000);
    }
    if (call.sink)
        call.sink->recordSetRows(rs);
}

const tsql::ProcedureRegistrar custNewOldSaleRouteCompRegistrar(QLatin1String(kCustNewOldSaleRouteComp),
                                                                tsql::ProcedureAccess::Reads, custNewOldSaleRouteComp);

} // namespace

} // namespace appterminal

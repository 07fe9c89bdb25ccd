// st_saleRoteComp state, start, end, step, area, other areas, warehouses, products, spare: the
// in/sales/stock comparison per product and colour, built in Temp_jxc001, a table of the caller's
// own connection (so two operators never see each other's rows), in four calls: step 'a' makes the
// rows with their stock, 'b' adds purchases and distributions, 'c' the sales, and the price number
// ('1' to '4') the names, the amounts at SpList.OutPrice<n> and the ratios. State "0" counts the
// pending rows of saved documents too. The fragments are T-SQL: the two area ones over qydm, the
// warehouse one over CKDM, the product one over ProductID.

#include <array>
#include <map>
#include <set>
#include <utility>

#include <sqlite3.h>

#include <QDate>
#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/StockBook.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "TerminalSql_p.h"

namespace appterminal {

namespace {

using appbase::procedureArg;
using appbase::Statement;

const char kSaleRoteComp[] = "st_saleRoteComp";

// The warehouse groups a movement or a stock figure counts in.
enum Group { MainArea = 1, OtherArea = 2, MainWarehouse = 4, Direct = 8 };

QStringList codes(sqlite3* db, const QString& tsqlSelect)
{
    Statement st(db, translatedSelect(tsqlSelect).toUtf8().toStdString());
    QStringList list;
    while (st.step())
        list << st.textColumn(0);
    return list;
}

// The warehouses of the three fragments, and those of the directly run shops (kind 3: direct sales).
void groupWarehouses(sqlite3* db, const QString& area, const QString& otherArea, const QString& warehouses)
{
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.jxc_wh"));
    run(db, QStringLiteral("CREATE TEMP TABLE jxc_wh (CKDM TEXT COLLATE KV PRIMARY KEY, grp INTEGER NOT NULL)"));
    const QString all = QStringLiteral("SELECT CKDM FROM (SELECT StorageID AS CKDM, QYDM AS qydm FROM StorageList) s "
                                       "WHERE 1=1 ");
    std::map<QString, int> groups;
    for (const QString& w : codes(db, all))
        groups[w] = 0;
    if (!area.trimmed().isEmpty())
        for (const QString& w : codes(db, all + area))
            groups[w] |= MainArea;
    if (!otherArea.trimmed().isEmpty())
        for (const QString& w : codes(db, all + otherArea))
            groups[w] |= OtherArea;
    if (!warehouses.trimmed().isEmpty())
        for (const QString& w : codes(db, all + warehouses))
            groups[w] |= MainWarehouse;
    Statement own(db, "SELECT DISTINCT c.DefStock FROM CustomerList c WHERE c.SXDM = '3' AND "
                      "IFNULL(c.DefStock, '') <> ''");
    while (own.step()) {
        const auto it = groups.find(own.textColumn(0));
        if (it != groups.end())
            it->second |= Direct;
    }
    Statement insert(db, "INSERT INTO temp.jxc_wh (CKDM, grp) VALUES (?1, ?2)");
    for (const auto& [w, g] : groups) {
        insert.bindText(1, w);
        insert.bindInt64(2, g);
        insert.execute();
        sqlite3_reset(insert.get());
    }
}

// The products the fragment lets through, as a temp table; false when there is no fragment.
bool chooseProducts(sqlite3* db, const QString& products)
{
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.jxc_sp"));
    if (products.trimmed().isEmpty())
        return false;
    run(db, QStringLiteral("CREATE TEMP TABLE jxc_sp (ProductID TEXT COLLATE KV PRIMARY KEY)"));
    run(db, QStringLiteral("INSERT OR IGNORE INTO temp.jxc_sp %1")
                .arg(translatedSelect(QStringLiteral("SELECT ProductID FROM SpList WHERE 1=1 ") + products)));
    return true;
}

QString productCondition(bool chosen, const char* column)
{
    return chosen ? QStringLiteral(" AND %1 IN (SELECT ProductID FROM temp.jxc_sp)").arg(QLatin1String(column))
                  : QString();
}

// The journal's movements by day, with the pending ones under state "0".
QString movements(bool pending)
{
    QString sql =
        QStringLiteral("SELECT CKDM, ProductID, SpProperty1, SCol, SL, substr(RQ, 1, 10) AS day FROM CKJXCMX");
    if (pending)
        sql += QStringLiteral(" UNION ALL SELECT CKDM, ProductID, SpProperty1, SCol, SL, substr(DJRQ, 1, 10) FROM "
                              "VW_CKJXCMX_Pending");
    return QLatin1Char('(') + sql + QLatin1Char(')');
}

const char* const kNumbers[] = {
    "bzj", "sl",  "je",  "hj_kc", "kc_r",   "sl1",     "je1",      "sl_2",     "je_2",   "r2",   "sl2",
    "je2", "sl3", "je3", "r1",    "zqy_kc", "zqykc_r", "sl4",      "je4",      "sl_5",   "je_5", "r4",
    "sl5", "je5", "sl6", "je6",   "r3",     "fzqy_kc", "fzqykc_r", "zck_kc",   "zck_r",  "sl7",  "je7",
    "sl8", "je8", "sl9", "xs_r",  "rj_xs",  "DX_SL",   "DX_JE",    "TrueX_SL", "TrueX_R"};

void createTable(sqlite3* db)
{
    QString sql = QStringLiteral("CREATE TEMP TABLE Temp_jxc001 (lbmc TEXT, jjmc TEXT, jgmc TEXT, productid TEXT "
                                 "COLLATE KV NOT NULL, productname TEXT, GG1DM TEXT COLLATE KV NOT NULL, GG1MC TEXT, "
                                 "rq_star TEXT, rq_end TEXT");
    for (const char* n : kNumbers)
        sql += QStringLiteral(", %1 REAL").arg(QLatin1String(n));
    sql += QStringLiteral(", PRIMARY KEY (productid, GG1DM))");
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.Temp_jxc001"));
    run(db, sql);
}

void requireTable(sqlite3* db)
{
    Statement st(db, "SELECT 1 FROM sqlite_temp_master WHERE name = 'Temp_jxc001' COLLATE NOCASE");
    if (!st.step())
        throw kv::Exception(QStringLiteral("%1: step 'a' has not run").arg(QLatin1String(kSaleRoteComp)));
}

// Step 'a': a row per product and colour in stock anywhere at the end day, with its stock over all
// warehouses, the main and the other areas' and the main warehouses'.
void stockStep(sqlite3* db, const QString& end, bool chosen)
{
    createTable(db);
    std::map<std::pair<QString, QString>, std::array<double, 4>> stock;
    std::set<QString> products;
    if (chosen) {
        Statement st(db, "SELECT ProductID FROM temp.jxc_sp");
        while (st.step())
            products.insert(st.textColumn(0));
    }
    Statement warehouses(db, "SELECT CKDM, grp FROM temp.jxc_wh");
    while (warehouses.step()) {
        const QString w = warehouses.textColumn(0);
        const qint64 g = warehouses.intColumn(1);
        for (const auto& [v, q] : appstock::book(db, appstock::StockScope{w, {}, {}}, end)) {
            if (chosen && !products.count(v.productId))
                continue;
            std::array<double, 4>& s = stock[{v.productId, v.spProperty1}];
            s[0] += q;
            s[1] += (g & MainArea) ? q : 0;
            s[2] += (g & OtherArea) ? q : 0;
            s[3] += (g & MainWarehouse) ? q : 0;
        }
    }
    Statement insert(db, "INSERT INTO Temp_jxc001 (productid, GG1DM, hj_kc, zqy_kc, fzqy_kc, zck_kc) VALUES (?1, ?2, "
                         "NULLIF(?3, 0), NULLIF(?4, 0), NULLIF(?5, 0), NULLIF(?6, 0))");
    for (const auto& [key, s] : stock) {
        if (s[0] == 0 && s[1] == 0 && s[2] == 0 && s[3] == 0)
            continue;
        insert.bindText(1, key.first);
        insert.bindText(2, key.second);
        for (int i = 0; i < 4; ++i)
            sqlite3_bind_double(insert.get(), 3 + i, s[i]);
        insert.execute();
        sqlite3_reset(insert.get());
    }
}

// Sums of the movements into temp.jxc_sum (p, c and the named columns), then onto the rows (a
// product and colour without a row gets one).
void addSums(sqlite3* db, const QStringList& columns, const QString& select, const QString& start, const QString& end)
{
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.jxc_sum"));
    Statement make(db, (QStringLiteral("CREATE TEMP TABLE jxc_sum AS ") + select).toUtf8().toStdString());
    make.bindText(1, start);
    make.bindText(2, end);
    make.execute();
    run(db, QStringLiteral("INSERT OR IGNORE INTO Temp_jxc001 (productid, GG1DM) SELECT p, c FROM temp.jxc_sum"));
    QStringList set;
    for (const QString& c : columns)
        set << QStringLiteral("%1 = NULLIF(s.%1, 0)").arg(c);
    run(db, QStringLiteral("UPDATE Temp_jxc001 AS t SET %1 FROM temp.jxc_sum s WHERE s.p = t.productid AND s.c = "
                           "t.GG1DM")
                .arg(set.join(QStringLiteral(", "))));
}

// Step 'b': purchases (S1) and distributions (the S3 and S7 IN rows) in the period; the first day a
// distribution reached a shop's warehouse is the product's day on shelf.
void movementStep(sqlite3* db, const QString& start, const QString& end, bool pending, bool chosen)
{
    const QString select =
        QStringLiteral("SELECT m.ProductID AS p, m.SpProperty1 AS c, "
                       "SUM(CASE WHEN m.SCol = 1 AND m.day >= ?1 THEN m.SL END) AS sl, "
                       "SUM(CASE WHEN m.SCol IN (3, 7) AND m.day >= ?1 AND (w.grp & 1) THEN m.SL END) AS sl1, "
                       "SUM(CASE WHEN m.SCol IN (3, 7) AND m.day >= ?1 AND (w.grp & 2) THEN m.SL END) AS sl4 "
                       "FROM %1 m LEFT JOIN temp.jxc_wh w ON w.CKDM = m.CKDM "
                       "WHERE m.SCol IN (1, 3, 7) AND m.day <= ?2%2 GROUP BY m.ProductID, m.SpProperty1 "
                       "HAVING sl IS NOT NULL OR sl1 IS NOT NULL OR sl4 IS NOT NULL")
            .arg(movements(pending), productCondition(chosen, "m.ProductID"));
    addSums(db, {QStringLiteral("sl"), QStringLiteral("sl1"), QStringLiteral("sl4")}, select, start, end);
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.jxc_rq"));
    run(db,
        QStringLiteral("CREATE TEMP TABLE jxc_rq AS SELECT ProductID AS p, SpProperty1 AS c, MIN(substr(RQ, 1, 10)) "
                       "AS d FROM CKJXCMX WHERE SCol IN (3, 7) GROUP BY ProductID, SpProperty1"));
    run(db, QStringLiteral("UPDATE Temp_jxc001 AS t SET rq_star = r.d FROM temp.jxc_rq r WHERE r.p = t.productid AND "
                           "r.c = t.GG1DM"));
}

// Step 'c': sales (S12 less S11) of the main and the other areas in the period and in the two
// weeks (the seven days to the end day and the seven before), direct sales at the directly run
// shops (kind 3), agent sales at the others, agents' pick-ups (S17 less S16).
void salesStep(sqlite3* db, const QString& start, const QString& end, bool pending, bool chosen)
{
    const QDate last = QDate::fromString(end, Qt::ISODate);
    const QDate first = QDate::fromString(start, Qt::ISODate);
    const QString weekStart = last.addDays(-6).toString(Qt::ISODate);
    const QString lastWeekStart = last.addDays(-13).toString(Qt::ISODate);
    const QString from = std::min(first, last.addDays(-13)).toString(Qt::ISODate);
    const QString period = QStringLiteral("m.day BETWEEN '%1' AND '%2'").arg(start, end);
    const QString week = QStringLiteral("m.day BETWEEN '%1' AND '%2'").arg(weekStart, end);
    const QString lastWeek =
        QStringLiteral("m.day BETWEEN '%1' AND '%2'").arg(lastWeekStart, last.addDays(-7).toString(Qt::ISODate));
    const struct {
        const QString& when;
        const char* group; // the warehouses' group test
        const char* name;
    } sums[] = {{period, "(w.grp & 1)", "sl_2"},  {lastWeek, "(w.grp & 1)", "sl2"},
                {week, "(w.grp & 1)", "sl3"},     {period, "(w.grp & 2)", "sl_5"},
                {lastWeek, "(w.grp & 2)", "sl5"}, {week, "(w.grp & 2)", "sl6"},
                {period, "(w.grp & 8)", "sl7"},   {period, "NOT (IFNULL(w.grp, 0) & 8)", "DX_SL"}};
    QStringList parts;
    QStringList columns;
    for (const auto& sum : sums) {
        parts << QStringLiteral("SUM(CASE WHEN m.SCol IN (11, 12) AND %1 AND %2 THEN -m.SL END) AS %3")
                     .arg(sum.when, QLatin1String(sum.group), QLatin1String(sum.name));
        columns << QLatin1String(sum.name);
    }
    parts << QStringLiteral("SUM(CASE WHEN m.SCol IN (16, 17) AND %1 THEN -m.SL END) AS sl8").arg(period);
    columns << QStringLiteral("sl8");
    const QString select =
        QStringLiteral("SELECT m.ProductID AS p, m.SpProperty1 AS c, %1 FROM %2 m LEFT JOIN "
                       "temp.jxc_wh w ON w.CKDM = m.CKDM WHERE m.SCol IN (11, 12, 16, 17) AND "
                       "m.day BETWEEN '%3' AND ?2%4 AND ?1 = ?1 GROUP BY m.ProductID, m.SpProperty1")
            .arg(parts.join(QStringLiteral(", ")), movements(pending), from, productCondition(chosen, "m.ProductID"));
    addSums(db, columns, select, start, end);
    const qint64 days = std::max<qint64>(1, first.daysTo(last) + 1);
    run(db, QStringLiteral("UPDATE Temp_jxc001 SET sl9 = NULLIF(IFNULL(sl7, 0) + IFNULL(sl8, 0), 0), "
                           "TrueX_SL = NULLIF(IFNULL(sl7, 0) + IFNULL(DX_SL, 0), 0)"));
    run(db, QStringLiteral("UPDATE Temp_jxc001 SET rj_xs = round(sl9 * 1.0 / %1, 2)").arg(days));
}

// The last call: names, the list price and amounts at OutPrice<n>, the ratios as fractions.
void priceStep(sqlite3* db, const QString& number, const QString& end)
{
    const QString price = QStringLiteral("OutPrice") + number;
    QStringList set = {QStringLiteral("bzj = IFNULL(p.%1, 0)").arg(price)};
    const char* const pairs[][2] = {{"je", "sl"},   {"je1", "sl1"}, {"je_2", "sl_2"}, {"je2", "sl2"},
                                    {"je3", "sl3"}, {"je4", "sl4"}, {"je_5", "sl_5"}, {"je5", "sl5"},
                                    {"je6", "sl6"}, {"je7", "sl7"}, {"je8", "sl8"},   {"DX_JE", "DX_SL"}};
    for (const auto& pair : pairs)
        set << QStringLiteral("%1 = round(t.%2 * IFNULL(p.%3, 0), 2)")
                   .arg(QLatin1String(pair[0]), QLatin1String(pair[1]), price);
    run(db, QStringLiteral("UPDATE Temp_jxc001 AS t SET %1 FROM SpList p WHERE p.ProductID = t.productid")
                .arg(set.join(QStringLiteral(", "))));
    Statement names(db, "UPDATE Temp_jxc001 AS t SET lbmc = IFNULL(lb.GGMC, ''), jjmc = IFNULL(jj.GGMC, ''), "
                        "jgmc = IFNULL(jg.GGMC, ''), productname = IFNULL(p.ProductName, ''), GG1MC = "
                        "IFNULL(g1.GGMC, ''), rq_star = IFNULL(t.rq_star, ''), rq_end = ?1 "
                        "FROM Temp_jxc001 k LEFT JOIN SpList p ON p.ProductID = k.productid "
                        "LEFT JOIN SpProperty1 lb ON lb.GGDM = p.SpProperty1 "
                        "LEFT JOIN SpProperty2 jj ON jj.GGDM = p.SpProperty2 "
                        "LEFT JOIN SpProperty8 jg ON jg.GGDM = p.SpProperty8 "
                        "LEFT JOIN Guige1 g1 ON g1.GGDM = k.GG1DM "
                        "WHERE k.productid = t.productid AND k.GG1DM = t.GG1DM");
    names.bindText(1, end);
    names.execute();
    const char* const ratios[][4] = {
        {"kc_r", "hj_kc", "sl", ""},          {"r2", "sl_2", "sl1", ""},        {"r1", "sl3", "sl2", " - 1"},
        {"zqykc_r", "zqy_kc", "hj_kc", ""},   {"r4", "sl_5", "sl4", " - 1"},    {"r3", "sl6", "sl5", " - 1"},
        {"fzqykc_r", "fzqy_kc", "hj_kc", ""}, {"zck_r", "zck_kc", "hj_kc", ""}, {"xs_r", "sl9", "sl", ""},
        {"TrueX_R", "TrueX_SL", "sl", ""}};
    QStringList r;
    for (const auto& ratio : ratios)
        r << QStringLiteral("%1 = NULLIF(round(IFNULL(%2, 0) * 1.0 / NULLIF(%3, 0)%4, 4), 0)")
                 .arg(QLatin1String(ratio[0]), QLatin1String(ratio[1]), QLatin1String(ratio[2]),
                      QLatin1String(ratio[3]));
    run(db, QStringLiteral("UPDATE Temp_jxc001 SET %1").arg(r.join(QStringLiteral(", "))));
}

void saleRoteComp(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QLatin1String(kSaleRoteComp);
    const bool pending = procedureArg(call, 0) == u"0";
    QString start = appbase::dayOf(db, procedure, procedureArg(call, 1));
    QString end = appbase::dayOf(db, procedure, procedureArg(call, 2));
    if (start > end)
        std::swap(start, end);
    const QString step = procedureArg(call, 3);
    if (step == u"a") {
        groupWarehouses(db, procedureArg(call, 4), procedureArg(call, 5), procedureArg(call, 6));
        stockStep(db, end, chooseProducts(db, procedureArg(call, 7)));
        return;
    }
    requireTable(db);
    if (step == u"b" || step == u"c") {
        const bool chosen = chooseProducts(db, procedureArg(call, 7));
        if (step == u"b")
            movementStep(db, start, end, pending, chosen);
        else
            salesStep(db, start, end, pending, chosen);
        return;
    }
    if (step.size() == 1 && step.at(0) >= u'1' && step.at(0) <= u'4') {
        priceStep(db, step, end);
        return;
    }
    throw kv::Exception(QStringLiteral("%1: no step %2").arg(procedure, step));
}

const tsql::ProcedureRegistrar saleRoteCompRegistrar(QLatin1String(kSaleRoteComp), tsql::ProcedureAccess::Reads,
                                                     saleRoteComp);

} // namespace

} // namespace appterminal

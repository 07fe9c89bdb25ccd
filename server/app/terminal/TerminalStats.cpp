// The terminal bills' statistics: GetPosSellList1 (the bill lines of a view summed by bill, product,
// class, colour and size), st_MonthSaleCount (per shop and day, with running totals) and
// ST_ZDXS_PosEachSellReport (per ticket with its payments by mode). The view
// names arrive padded and are trimmed; a view or a key not listed here is refused. The client's
// condition texts are T-SQL over the view's columns.

#include <optional>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/appstock/StockBook.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "TerminalSql_p.h"

namespace appterminal {

QString translatedSelect(const QString& tsqlText)
{
    const QByteArray utf8 = tsqlText.toUtf8();
    QString sql = tsql::translate(std::string_view(utf8.constData(), size_t(utf8.size()))).trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

namespace {

using appbase::procedureArg;
using appbase::Statement;

// The highest size position with a quantity column of its own.
constexpr int kSizePositions = 25;

// The bill line views a statistics call may name, of the plain or the size-column family.
QString lineView(const QString& procedure, const QString& sent, bool sizeColumns = false)
{
    for (const char* view : {"VW_POSSell", "VW_POSRetSell", "VW_POSALL"}) {
        const QString name = QLatin1String(view) + (sizeColumns ? QStringLiteral("Exp") : QString());
        if (sent.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    }
    throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, sent));
}

// The rows of the view the conditions let through, as a sub-select of the database's SQL.
QString filteredRows(const QString& view, const QStringList& conditions, const QString& alias = QStringLiteral("v"))
{
    QString text = QStringLiteral("SELECT * FROM ") + view + QStringLiteral(" WHERE 1=1");
    for (const QString& c : conditions)
        if (!c.trimmed().isEmpty())
            text += QStringLiteral(" and ") + c;
    return QLatin1Char('(') + translatedSelect(text) + QStringLiteral(") ") + alias;
}

// A condition text sent without its leading " and": the condition as it is; with it: without it.
QString withoutLeadingAnd(const QString& condition)
{
    const QString t = condition.trimmed();
    return t.startsWith(QLatin1String("and "), Qt::CaseInsensitive) ? t.mid(4) : t;
}

struct Column {
    QString expression;
    QString name;
    bool number = false;
};

void answer(tsql::ProcedureCall& call, const std::vector<Column>& columns, const QString& from, const QString& group,
            const QString& order)
{
    QStringList select;
    std::vector<std::optional<kv::FieldType>> hints;
    for (const Column& c : columns) {
        select << c.expression + QStringLiteral(" AS ") + c.name;
        hints.emplace_back(c.number ? kv::FieldType::Float : kv::FieldType::String);
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(select.join(QStringLiteral(", ")), from);
    if (!group.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + group;
    sql += QStringLiteral(" ORDER BY ") + order;
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

std::vector<Column> amounts()
{
    return {{QStringLiteral("round(SUM(v.SL), 2)"), QStringLiteral("SL"), true},
            {QStringLiteral("round(AVG(v.BZJ), 2)"), QStringLiteral("BZJ"), true},
            {QStringLiteral("round(AVG(v.DJ), 2)"), QStringLiteral("DJ"), true},
            {QStringLiteral("round(AVG(v.ZK), 2)"), QStringLiteral("ZK"), true},
            {QStringLiteral("round(SUM(v.JE), 2)"), QStringLiteral("JE"), true},
            {QStringLiteral("round(SUM(v.BZJE), 2)"), QStringLiteral("BZJE"), true},
            {QStringLiteral("round(SUM(COALESCE(v.BCJE, 0)), 2)"), QStringLiteral("BCJE"), true},
            {QStringLiteral("round(SUM(COALESCE(v.LQJE, 0)), 2)"), QStringLiteral("LQJE"), true}};
}

// EXEC GetPosSellList1 view, condition, shop condition ("in (...)" over DM1), product condition
// (over ProductID), key: POSList<split> the lines by bill, POSListSum<split> by product,
// POSListFLNull by product class; the split All by colour and size, G1 by colour, G2 by size, Null none.
void posSellList(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("GetPosSellList1");
    const QString view = lineView(procedure, procedureArg(call, 0));
    const QString shop = procedureArg(call, 2);
    const QString product = procedureArg(call, 3);
    const QString key = procedureArg(call, 4);
    struct Kind {
        const char* key;
        char shape; // 'D' detail, 'S' summary, 'C' class
        bool colour;
        bool size;
    };
    static const Kind kinds[] = {{"POSListAll", 'D', true, true},     {"POSListG1", 'D', true, false},
                                 {"POSListG2", 'D', false, true},     {"POSListNull", 'D', false, false},
                                 {"POSListSumAll", 'S', true, true},  {"POSListSumG1", 'S', true, false},
                                 {"POSListSumG2", 'S', false, true},  {"POSListSumNull", 'S', false, false},
                                 {"POSListFLNull", 'C', false, false}};
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
        if (key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0)
            kind = &k;
    if (!kind)
        throw kv::Exception(QStringLiteral("%1: no key %2").arg(procedure, key));
    const QString from =
        filteredRows(view, {procedureArg(call, 1), shop.isEmpty() ? QString() : QStringLiteral("DM1 ") + shop,
                            product.isEmpty() ? QString() : QStringLiteral("ProductID ") + product});

    std::vector<Column> columns;
    QStringList group;
    const auto byColumn = [&](const char* name) {
        columns.push_back({QStringLiteral("v.") + QLatin1String(name), QLatin1String(name)});
        group << QStringLiteral("v.") + QLatin1String(name);
    };
    const auto shown = [&](const char* name) {
        columns.push_back({QStringLiteral("MAX(v.") + QLatin1String(name) + QLatin1Char(')'), QLatin1String(name)});
    };
    if (kind->shape == 'C') {
        byColumn("SPLB");
        shown("LBMC");
    } else {
        if (kind->shape == 'D') {
            byColumn("DJBH");
            byColumn("Spare3");
            for (const char* name :
                 {"DJRQ", "AccTime", "Accepter", "DJGL", "ZDR", "ZDRQ", "DM1", "DM1MC", "DM2", "DM2MC"})
                shown(name);
        }
        byColumn("ProductID");
        shown("ProductName");
        if (kind->colour) {
            byColumn("SpProperty1");
            shown("SX1MC");
        }
        if (kind->size) {
            byColumn("SpProperty2");
            shown("SX2MC");
        }
    }
    for (const Column& c : amounts())
        columns.push_back(c);
    if (kind->shape == 'D')
        shown("Expr5");
    answer(call, columns, from, group.join(QStringLiteral(", ")), group.join(QStringLiteral(", ")));
}

// EXEC st_MonthSaleCount view, condition (with its leading " and"): per shop and day the quantity
// and the amount, and their running totals per shop.
void monthSaleCount(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_MonthSaleCount");
    const QString view = lineView(procedure, procedureArg(call, 0));
    const QString days =
        QStringLiteral("(SELECT v.DM1, MAX(v.DM1MC) AS DM1MC, v.DJRQ, SUM(v.SL) AS SL, SUM(v.JE) AS JE "
                       "FROM %1 GROUP BY v.DM1, v.DJRQ) d")
            .arg(filteredRows(view, {withoutLeadingAnd(procedureArg(call, 1))}));
    const std::vector<Column> columns = {
        {QStringLiteral("d.DM1"), QStringLiteral("DM1")},
        {QStringLiteral("d.DM1MC"), QStringLiteral("DM1MC")},
        {QStringLiteral("d.DJRQ"), QStringLiteral("DJRQ")},
        {QStringLiteral("round(d.SL, 2)"), QStringLiteral("SL"), true},
        {QStringLiteral("round(d.JE, 2)"), QStringLiteral("JE"), true},
        {QStringLiteral("round(SUM(d.SL) OVER (PARTITION BY d.DM1 ORDER BY d.DJRQ), 2)"), QStringLiteral("SumSL"),
         true},
        {QStringLiteral("round(SUM(d.JE) OVER (PARTITION BY d.DM1 ORDER BY d.DJRQ), 2)"), QStringLiteral("SumAMT"),
         true}};
    answer(call, columns, days, QString(), QStringLiteral("d.DM1, d.DJRQ"));
}

// exec st_GetQueryDataFromServer view, condition, kind over the size-column views: the quantity of
// the sizes at each position WZ1..WZ25, their total, the standard price and amount. PurchaseAppMXKZ
// by bill, product and colour, ...NG without the colour; PurchaseAppSUMKZ by product and colour,
// ...NG by product.
void sizeColumnList(tsql::ProcedureCall& call, bool detail, bool colour)
{
    const QString kind = procedureArg(call, 2);
    const QString view = lineView(kind, procedureArg(call, 0), true);
    const QString from = filteredRows(view, {procedureArg(call, 1)});
    std::vector<Column> columns;
    QStringList group;
    const auto byColumn = [&](const char* name, const char* as = nullptr) {
        columns.push_back({QStringLiteral("v.") + QLatin1String(name), QLatin1String(as ? as : name)});
        group << QStringLiteral("v.") + QLatin1String(name);
    };
    const auto shown = [&](const char* name, const char* as = nullptr) {
        columns.push_back(
            {QStringLiteral("MAX(v.") + QLatin1String(name) + QLatin1Char(')'), QLatin1String(as ? as : name)});
    };
    if (detail) {
        shown("DJRQ");
        byColumn("DJBH");
        for (const char* name : {"DM1", "DM1MC", "DM2", "DM2MC", "SendTime", "Sender", "AccTime", "Accepter", "OrderID",
                                 "NoticeID", "DJGL", "SPLB", "LBMC"})
            shown(name);
        byColumn("ProductID");
        shown("ProductName", "SPMC");
    } else if (colour) {
        shown("SPLB");
        shown("LBMC");
        byColumn("ProductID");
        shown("ProductName", "SPMC");
    } else {
        byColumn("ProductID");
        shown("ProductName", "SPMC");
        shown("SPLB");
        shown("LBMC");
    }
    if (colour) {
        byColumn("SpProperty1");
        shown("SX1MC");
    }
    for (int h = 1; h <= kSizePositions; ++h)
        columns.push_back({QStringLiteral("SUM(CASE WHEN v.GGWZ2 = %1 THEN v.SL ELSE 0 END)").arg(h),
                           QStringLiteral("WZ%1").arg(h), true});
    columns.push_back({QStringLiteral("round(SUM(v.SL), 2)"), QStringLiteral("SUMSL"), true});
    columns.push_back(
        {QStringLiteral("round(AVG(v.BZJ), 2)"), detail ? QStringLiteral("bzj") : QStringLiteral("BZJ"), true});
    columns.push_back({QStringLiteral("round(SUM(v.BZJE), 2)"), QStringLiteral("JE"), true});
    if (detail) {
        shown("ZDRQ");
        shown("ZDR");
        shown("Expr5");
    }
    answer(call, columns, from, group.join(QStringLiteral(", ")), group.join(QStringLiteral(", ")));
}

const appstock::QueryKindRegistrar detailColourKind(QStringLiteral("PurchaseAppMXKZ"), [](tsql::ProcedureCall& call) {
    sizeColumnList(call, true, true);
});
const appstock::QueryKindRegistrar detailKind(QStringLiteral("PurchaseAppMXKZNG"),
                                              [](tsql::ProcedureCall& call) { sizeColumnList(call, true, false); });
const appstock::QueryKindRegistrar sumColourKind(QStringLiteral("PurchaseAppSUMKZ"),
                                                 [](tsql::ProcedureCall& call) { sizeColumnList(call, false, true); });
const appstock::QueryKindRegistrar sumKind(QStringLiteral("PurchaseAppSUMKZNG"),
                                           [](tsql::ProcedureCall& call) { sizeColumnList(call, false, false); });

void run(sqlite3* db, const QString& sql) { appbase::executeSql(db, sql.toUtf8().toStdString()); }

// exec st_SellStoreComp kind, end day, condition + "/" + run key, restriction: per shop warehouse and
// variant the quantity sold in the condition's period (xssl; kind 1 with the returns against it) and
// the book of the warehouse at the end day (kcsl). The restriction (" and CKDM in (...) and  ProductID
// ...") keeps the rows it names; the run key is not needed here.
void sellStoreComp(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_SellStoreComp");
    sqlite3* db = call.session.db();
    const QString kind = procedureArg(call, 0);
    if (kind != u"0" && kind != u"1")
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, kind));
    const QString day = appbase::dayOf(db, procedure, procedureArg(call, 1));
    QString condition = procedureArg(call, 2);
    const qsizetype slash = condition.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        condition.truncate(slash);
    const QString restriction = withoutLeadingAnd(procedureArg(call, 3));

    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.sell_comp"));
    run(db, QStringLiteral("CREATE TEMP TABLE sell_comp (RowNo INTEGER PRIMARY KEY, CKDM TEXT COLLATE KV, ProductID "
                           "TEXT COLLATE KV, SpProperty1 TEXT COLLATE KV, SpProperty2 TEXT COLLATE KV, xssl FLOAT, "
                           "kcsl FLOAT)"));
    run(db, QStringLiteral("INSERT INTO temp.sell_comp (CKDM, ProductID, SpProperty1, SpProperty2, xssl, kcsl) "
                           "SELECT v.DM1, v.ProductID, v.SpProperty1, v.SpProperty2, SUM(v.SL), 0 FROM %1 "
                           "GROUP BY v.DM1, v.ProductID, v.SpProperty1, v.SpProperty2")
                .arg(filteredRows(kind == u"1" ? QStringLiteral("VW_POSALL") : QStringLiteral("VW_POSSell"),
                                  {withoutLeadingAnd(condition)})));
    QStringList warehouses;
    {
        Statement st(db, "SELECT StorageID FROM StorageList WHERE XZDM = '8' ORDER BY StorageID");
        while (st.step())
            warehouses << st.textColumn(0).trimmed();
    }
    Statement insert(db, "INSERT INTO temp.sell_comp (CKDM, ProductID, SpProperty1, SpProperty2, xssl, kcsl) "
                         "VALUES (?1, ?2, ?3, ?4, 0, ?5)");
    for (const QString& warehouse : warehouses)
        for (const auto& [v, q] : appstock::book(db, appstock::StockScope{warehouse, {}, {}}, day)) {
            insert.reset();
            insert.bindText(1, warehouse);
            insert.bindText(2, v.productId);
            insert.bindText(3, v.spProperty1);
            insert.bindText(4, v.spProperty2);
            sqlite3_bind_double(insert.get(), 5, q);
            insert.execute();
        }
    const QString kept = filteredRows(QStringLiteral("sell_comp"), {restriction});
    const std::vector<Column> columns = {
        {QStringLiteral("MAX(p.SpProperty1)"), QStringLiteral("dldm")},
        {QStringLiteral("MAX(d.GGMC)"), QStringLiteral("dlmc")},
        {QStringLiteral("MAX(p.SpProperty2)"), QStringLiteral("ABCCode")},
        {QStringLiteral("MAX(a.GGMC)"), QStringLiteral("ABCName")},
        {QStringLiteral("v.ProductID"), QStringLiteral("productid")},
        {QStringLiteral("MAX(p.ProductName)"), QStringLiteral("ProductName")},
        {QStringLiteral("v.SpProperty1"), QStringLiteral("SPproperty1")},
        {QStringLiteral("MAX(g1.GGMC)"), QStringLiteral("GG1MC")},
        {QStringLiteral("MAX(g2.GGMC)"), QStringLiteral("GG2MC")},
        {QStringLiteral("round(MAX(p.OutPrice1), 2)"), QStringLiteral("outprice1"), true},
        {QStringLiteral("v.CKDM"), QStringLiteral("ckdm")},
        {QStringLiteral("MAX(s.StorageName)"), QStringLiteral("ckmc")},
        {QStringLiteral("round(SUM(v.xssl), 2)"), QStringLiteral("xssl"), true},
        {QStringLiteral("round(SUM(v.kcsl), 2)"), QStringLiteral("kcsl"), true}};
    const QString from = kept
                         + QStringLiteral(" LEFT JOIN SpList p ON p.ProductID = v.ProductID LEFT JOIN SpProperty1 d "
                                          "ON d.GGDM = p.SpProperty1 LEFT JOIN SpProperty2 a ON a.GGDM = "
                                          "p.SpProperty2 LEFT JOIN Guige1 g1 ON g1.GGDM = v.SpProperty1 LEFT JOIN "
                                          "Guige2 g2 ON g2.GGDM = v.SpProperty2 LEFT JOIN StorageList s ON "
                                          "s.StorageID = v.CKDM");
    const QString group = QStringLiteral("v.CKDM, v.ProductID, v.SpProperty1, v.SpProperty2");
    answer(call, columns, from, group, group);
}

// exec ST_ZDXS_PosEachSellReport condition (over the line views, with its leading " and"), kind
// ("Sell ", "RetSell " or "ALL"): one row per ticket (a bill's line ticket number Spare3, or a
// payment row's XPH) of the bills the condition lets through, with its lines' quantity and amounts,
// the member card and the amount paid in each payment mode of AccountCloseMode, a column named by
// its CloseID. In ALL the returns count against the sales.
void posEachSellReport(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("ST_ZDXS_PosEachSellReport");
    sqlite3* db = call.session.db();
    const QString condition = withoutLeadingAnd(procedureArg(call, 0));
    const QString kind = procedureArg(call, 1).trimmed();
    struct Family {
        const char* view;
        const char* lines;
        const char* payments;
        const char* caption;
        bool taken;
        int sign;
    };
    const bool all = kind.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0;
    const bool sales = kind.compare(QLatin1String("Sell"), Qt::CaseInsensitive) == 0;
    const bool returns = kind.compare(QLatin1String("RetSell"), Qt::CaseInsensitive) == 0;
    if (!all && !sales && !returns)
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, kind));
    const Family families[] = {
        {"VW_POSSell", "POSSellListMX", "POSEachSellList", "销售", all || sales, 1},
        {"VW_POSRetSell", "POSRetListMX", "POSEachRetList", "退货", all || returns, all ? -1 : 1},
    };
    QStringList modes;
    {
        Statement st(db, "SELECT CloseID FROM AccountCloseMode ORDER BY rowid");
        while (st.step())
            modes << st.textColumn(0);
    }
    QStringList parts;
    for (const Family& f : families) {
        if (!f.taken)
            continue;
        const QString rows = filteredRows(QLatin1String(f.view), {condition});
        const QString payments = QLatin1String(f.payments);
        const QString lines = QLatin1String(f.lines);
        const QString sign = QString::number(f.sign);
        QString select =
            QStringLiteral("SELECT t.DJBH AS DJBH, b.DJRQ AS DJRQ, '%1' AS DJLX, t.Xulh AS Xulh, b.CKDM AS CKDM, "
                           "(SELECT MAX(m.VIP) FROM %2 m WHERE m.DJBH = t.DJBH AND m.Spare3 = t.Xulh) AS VipCardID, "
                           "%3 * round(COALESCE(SUM(l.SL), 0), 2) AS SL, %3 * round(COALESCE(SUM(l.JE), 0), 2) AS JE, "
                           "%3 * round(COALESCE(SUM(l.BZJE), 0), 2) AS BZJE")
                .arg(QString::fromUtf8(f.caption), lines, sign);
        for (int i = 0; i < modes.size(); ++i)
            select += QStringLiteral(", %1 * round(COALESCE((SELECT SUM(p.JE) FROM %2 p WHERE p.DJBH = t.DJBH AND "
                                     "p.XPH = t.Xulh AND p.CloseID = ?%3), 0), 2) AS \"%4\"")
                          .arg(sign, payments)
                          .arg(i + 1)
                          .arg(QString(modes.at(i)).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
        // the bills the condition lets through, their tickets from the lines and the payments
        select +=
            QStringLiteral(" FROM (SELECT v.DJBH, MAX(v.DJRQ) AS DJRQ, MAX(v.DM1) AS CKDM FROM %1 GROUP BY v.DJBH) b "
                           "JOIN (SELECT DISTINCT v.DJBH, v.Spare3 AS Xulh FROM %1 WHERE COALESCE(v.Spare3, '') <> '' "
                           "UNION SELECT p.DJBH, p.XPH FROM %2 p) t ON t.DJBH = b.DJBH "
                           "LEFT JOIN %3 ON l.DJBH = t.DJBH AND l.Spare3 = t.Xulh GROUP BY t.DJBH, t.Xulh")
                .arg(rows, payments, filteredRows(QLatin1String(f.view), {condition}, QStringLiteral("l")));
        parts << select;
    }
    const QString sql =
        QStringLiteral("SELECT * FROM (%1) ORDER BY DJRQ, DJBH, Xulh").arg(parts.join(QStringLiteral(" UNION ALL ")));
    Statement st(db, sql.toUtf8().toStdString());
    for (int i = 0; i < modes.size(); ++i)
        st.bindText(i + 1, modes.at(i));
    std::vector<std::optional<kv::FieldType>> hints(9, kv::FieldType::String);
    for (int i = 6; i < 9; ++i)
        hints[std::size_t(i)] = kv::FieldType::Float;
    hints.resize(std::size_t(9 + modes.size()), kv::FieldType::Float);
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

const tsql::ProcedureRegistrar eachSellRegistrar(QStringLiteral("ST_ZDXS_PosEachSellReport"),
                                                 tsql::ProcedureAccess::Reads, posEachSellReport);

const tsql::ProcedureRegistrar sellStoreRegistrar(QStringLiteral("st_SellStoreComp"), tsql::ProcedureAccess::Reads,
                                                  sellStoreComp);

const tsql::ProcedureRegistrar listRegistrar(QStringLiteral("GetPosSellList1"), tsql::ProcedureAccess::Reads,
                                             posSellList);
const tsql::ProcedureRegistrar monthRegistrar(QStringLiteral("st_MonthSaleCount"), tsql::ProcedureAccess::Reads,
                                              monthSaleCount);

} // namespace

} // namespace appterminal

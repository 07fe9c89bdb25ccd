// The order fairs' procedures the client runs through UpDateTableSTR: the imports from a related fair
// and the hand-over of checked orders to the supply requests.

#include <QRandomGenerator>
#include <QSet>

#include "kv/appbase/DocumentNumbers.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/tsql/Session.h"

namespace apporderfair {

namespace {

using appbase::procedureArg;
using appbase::Statement;
using appbase::StatementRefused;

constexpr const char* kToday = "date('now', 'localtime') || ' 00:00:00'";

using appbase::utf8;

// The fair's flag, or nullopt when there is no such fair.
std::optional<bool> fairFlag(sqlite3* db, const QString& fair, const char* flag)
{
    Statement st(
        db,
        utf8(QStringLiteral("SELECT TRIM(IFNULL(%1, '0')) FROM OrderClass WHERE LBDM = ?1").arg(QLatin1String(flag))));
    st.bindText(1, fair);
    if (!st.step())
        return std::nullopt;
    return st.textColumn(0) == QLatin1String("1");
}

void requireFair(sqlite3* db, const QString& procedure, const QString& fair, const char* unsetFlag)
{
    const std::optional<bool> set = fairFlag(db, fair, unsetFlag);
    if (!set)
        throw StatementRefused(QStringLiteral("%1: no order fair %2").arg(procedure, fair));
    if (*set)
        throw StatementRefused(
            QStringLiteral("%1: %2 of %3 is set already").arg(procedure, QLatin1String(unsetFlag), fair));
}

void run(sqlite3* db, const QString& sql, const QString& first, const QString& second = {})
{
    Statement st(db, utf8(sql));
    st.bindText(1, first);
    if (!second.isNull())
        st.bindText(2, second);
    st.execute();
}

// EXEC st_OrderGoodInitBaseInfo fair, related: the related fair's classes, products, colours and
// participants join the fair (rows it has already stay), and the fair's Init is set. Declines an
// unknown fair or related fair and a fair imported already.
void orderGoodInitBaseInfo(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("st_OrderGoodInitBaseInfo");
    const QString fair = procedureArg(call, 0);
    const QString related = procedureArg(call, 1);
    requireFair(db, procedure, fair, "Init");
    if (related.isEmpty() || !fairFlag(db, related, "Init"))
        throw StatementRefused(QStringLiteral("%1: no related fair %2").arg(procedure, related));
    run(db,
        "INSERT OR IGNORE INTO OrderClassGLDL (LBDM, DLDM, SizeInNumb, FrameRate) "
        "SELECT ?1, DLDM, SizeInNumb, FrameRate FROM OrderClassGLDL WHERE LBDM = ?2",
        fair, related);
    run(db,
        "INSERT OR IGNORE INTO OrderClassGLSP (LBDM, ProductID, DLDM, SPSingleCode, KXDM, PDDM) "
        "SELECT ?1, ProductID, DLDM, SPSingleCode, KXDM, PDDM FROM OrderClassGLSP WHERE LBDM = ?2",
        fair, related);
    run(db,
        "INSERT OR IGNORE INTO OrderClassGLGG1 (LBDM, ProductID, GGDM) "
        "SELECT ?1, ProductID, GGDM FROM OrderClassGLGG1 WHERE LBDM = ?2",
        fair, related);
    run(db,
        "INSERT OR IGNORE INTO OrderClassGLJXS (LBDM, CustID, CustomerID, DLSD, SXDM, MinCompRote, MaxCompRote) "
        "SELECT ?1, CustID, CustomerID, DLSD, SXDM, MinCompRote, MaxCompRote FROM OrderClassGLJXS WHERE LBDM = ?2",
        fair, related);
    run(db, "UPDATE OrderClass SET Init = '1' WHERE LBDM = ?1", fair);
}

// EXEC st_InsertOrdersGood related, fair: every order of the related fair is copied into the fair,
// unchecked, unexecuted and unstopped, under new numbers drawn for its party ("DH", and "QD" or "PD"
// for the linked number), with its lines. Declines an unknown fair and one whose orders came in
// already (Executed).
void insertOrdersGood(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("st_InsertOrdersGood");
    const QString related = procedureArg(call, 0);
    const QString fair = procedureArg(call, 1);
    requireFair(db, procedure, fair, "Executed");
    if (related.isEmpty() || !fairFlag(db, related, "Executed"))
        throw StatementRefused(QStringLiteral("%1: no related fair %2").arg(procedure, related));
    struct Order {
        QString number, party;
        bool channel;
    };
    std::vector<Order> orders;
    {
        Statement st(db, "SELECT DJBH, TRIM(IFNULL(CustomerID, DM1)), IFNULL(IsChannels, 0) IN (1, '1') "
                         "FROM OrdersGoodList WHERE OrderGMBillType = ?1 ORDER BY DJBH");
        st.bindText(1, related);
        while (st.step())
            orders.push_back({st.textColumn(0), st.textColumn(1), st.intColumn(2) != 0});
    }
    const appbase::NumberDrawer by{procedureArg(call, 2), {}, {}};
    for (const Order& o : orders) {
        const QString number = appbase::drawNumber(db, QStringLiteral("DH") + o.party, by);
        const QString linked =
            appbase::drawNumber(db, (o.channel ? QStringLiteral("QD") : QStringLiteral("PD")) + o.party, by);
        Statement header(
            db,
            utf8(QStringLiteral(
                     "INSERT INTO OrdersGoodList (DJBH, DJRQ, DJGL, OrderGMBillType, BusinessWayID, JGXZ, ZK, QDDM, "
                     "DM1, DM2, CustomerID, IsChannels, SL, JE, BZJE, Manager, Remark, ZDR, ZDRQ, Checked, Executed, "
                     "Stop) SELECT ?1, %1, ?2, ?3, BusinessWayID, JGXZ, ZK, QDDM, DM1, DM2, CustomerID, IsChannels, "
                     "SL, JE, BZJE, Manager, Remark, ZDR, %1, '0', '0', '0' FROM OrdersGoodList WHERE DJBH = ?4")
                     .arg(QLatin1String(kToday))));
        header.bindText(1, number);
        header.bindText(2, linked);
        header.bindText(3, fair);
        header.bindText(4, o.number);
        header.execute();
        run(db,
            "INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, "
            "BZJE, DFZK, DFJ, DFJE, DFBZJ, DFBZJE, CostPrice, BusinessWayID, Remark) "
            "SELECT ?1, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFZK, DFJ, DFJE, "
            "DFBZJ, DFBZJE, CostPrice, BusinessWayID, Remark FROM OrdersGoodListMX WHERE DJBH = ?2",
            number, o.number);
    }
}

// The orders a hand-over takes: checked, neither executed nor stopped, by a condition on the order
// header "h" whose one parameter ?1 names them.
const QString kReady = QStringLiteral("TRIM(IFNULL(h.Checked, '0')) = '1' AND TRIM(IFNULL(h.Executed, '0')) <> '1' "
                                      "AND TRIM(IFNULL(h.Stop, '0')) <> '1'");

// Each ready order becomes an unchecked request numbered by its DJGL, a channel order in the
// channel's requests and a shop order in the shop's, with its lines; then the orders are marked
// executed. Answers how many orders were handed over.
int handOver(sqlite3* db, const QString& which, const QString& key, const QString& person)
{
    const QString ready = QStringLiteral("FROM OrdersGoodList h WHERE %1 = ?1 AND %2").arg(which, kReady);
    Statement count(db, utf8(QStringLiteral("SELECT COUNT(*), SUM(TRIM(IFNULL(h.DJGL, '')) = '') ") + ready));
    count.bindText(1, key);
    count.step();
    const int orders = static_cast<int>(count.intColumn(0));
    if (orders > 0 && count.intColumn(1) > 0)
        throw StatementRefused(QStringLiteral("St_ImportMeetsOrdersToAppList: an order has no linked number"));
    const struct {
        const char* header;
        const char* lines;
        const char* channel;
        const char* extraLineColumns;
    } targets[] = {
        {"RoutePeihuoAppList", "RoutePeihuoAppListMX", "IN (1, '1')",
         ", BusinessWayID, DFJ, DFJE, DFBZJE, DFBZJ, DFZK"},
        {"PeihuoAPPList", "PeihuoAPPListMX", "NOT IN (1, '1')", ""},
    };
    for (const auto& t : targets) {
        const QString channel = QStringLiteral(" AND IFNULL(h.IsChannels, 0) ") + QLatin1String(t.channel);
        run(db,
            QStringLiteral("INSERT INTO %1 (DJBH, DJRQ, DJGL, JGXZ, QDDM, DM1, DM2, SL, JE, BZJE, Remark, ZDR, ZDRQ, "
                           "Checked, Executed, Stop) SELECT TRIM(h.DJGL), %2, h.DJBH, h.JGXZ, h.QDDM, h.DM1, h.DM2, "
                           "h.SL, h.JE, h.BZJE, h.Remark, ?2, %2, '0', '0', '0' ")
                    .arg(QLatin1String(t.header), QLatin1String(kToday))
                + ready + channel,
            key, person);
        const QString extra = QLatin1String(t.extraLineColumns);
        QString lineValues = extra;
        lineValues.replace(QStringLiteral(", "), QStringLiteral(", l."));
        run(db,
            QStringLiteral(
                "INSERT INTO %1 (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, "
                "BZJE, REMARK%2) SELECT TRIM(h.DJGL), l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, "
                "l.SpProperty2, l.SL, l.DJ, l.ZK, l.JE, l.BZJ, l.BZJE, l.Remark%3 FROM OrdersGoodList h "
                "JOIN OrdersGoodListMX l ON l.DJBH = h.DJBH WHERE %4 = ?1 AND %5")
                    .arg(QLatin1String(t.lines), extra, lineValues, which, kReady)
                + channel,
            key);
    }
    run(db,
        QStringLiteral("UPDATE OrdersGoodList SET Executed = '1', Executer = ?2, ExecuteTime = %1 WHERE DJBH IN "
                       "(SELECT h.DJBH ")
                .arg(QLatin1String(kToday))
            + ready + QStringLiteral(")"),
        key, person);
    return orders;
}

// exec St_ImportMeetsOrdersToAppList key, mode, operator, '': 'SINGLE' hands over the order numbered
// key, declining (changing nothing) one that is not checked, executed already or stopped; 'MULTI'
// hands over every ready order of the fair key and records the fair's completion, declining a fair
// completed already.
void importMeetsOrdersToAppList(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("St_ImportMeetsOrdersToAppList");
    const QString key = procedureArg(call, 0);
    const QString mode = procedureArg(call, 1).toUpper();
    const QString person = procedureArg(call, 2);
    if (mode == QLatin1String("SINGLE")) {
        if (handOver(db, QStringLiteral("h.DJBH"), key, person) == 0)
            throw StatementRefused(QStringLiteral("%1: order %2 is not ready").arg(procedure, key));
        return;
    }
    if (mode != QLatin1String("MULTI"))
        throw kv::Exception(QStringLiteral("%1: no mode %2").arg(procedure, mode));
    requireFair(db, procedure, key, "NoticeEnd");
    handOver(db, QStringLiteral("h.OrderGMBillType"), key, person);
    run(db,
        QStringLiteral("UPDATE OrderClass SET NoticeEnd = '1', Noticer = ?2, NoticeTime = %1 WHERE LBDM = ?1")
            .arg(QLatin1String(kToday)),
        key, person);
}

// A text of length characters drawn from the system's secure source.
QString randomText(int length, QStringView alphabet)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet.at(static_cast<qsizetype>(QRandomGenerator::system()->bounded(alphabet.size())));
    return text;
}

// EXEC ST_JOrderGoodJXSOperatorSet fair: every participant of the fair gets a new user name of six
// characters, unique at the fair, and a code of four. Declines an unknown fair.
void orderGoodJXSOperatorSet(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("ST_JOrderGoodJXSOperatorSet");
    const QString fair = procedureArg(call, 0);
    if (!fairFlag(db, fair, "Stop"))
        throw StatementRefused(QStringLiteral("%1: no order fair %2").arg(procedure, fair));
    QStringList participants;
    {
        Statement st(db, "SELECT CustID FROM OrderClassGLJXS WHERE LBDM = ?1");
        st.bindText(1, fair);
        while (st.step())
            participants << st.textColumn(0);
    }
    constexpr QStringView letters = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    constexpr QStringView digits = u"0123456789";
    QSet<QString> names;
    for (const QString& participant : participants) {
        QString name;
        do
            name = randomText(6, letters);
        while (names.contains(name));
        names.insert(name);
        Statement st(db, "UPDATE OrderClassGLJXS SET Operator = ?2, Code = ?3 WHERE LBDM = ?1 AND CustID = ?4");
        st.bindText(1, fair);
        st.bindText(2, name);
        st.bindText(3, randomText(4, digits));
        st.bindText(4, participant);
        st.execute();
    }
}

// The big area's order lines of the fair with the product's class.
constexpr const char* kAreaLines =
    "FROM OrdersGoodListMX l JOIN OrdersGoodList h ON h.DJBH = l.DJBH LEFT JOIN SpList s ON s.ProductID = "
    "l.ProductID LEFT JOIN SpProperty1 p ON p.GGDM = s.SpProperty1 WHERE h.OrderGMBillType = ?1 AND h.CustomerID = ?2";

// EXEC st_JOrderDQABCShop fair, area, '', '', mode. Mode '1': the area's product colours with class,
// standard price, style direction, wave, size count, quantity, amount and the number of shops that
// ordered the colour (OrderShopInf). Mode '2': per product colour and class of the area's
// order-sharing shops the class's share of the quantity (by its number of shops), the class's shops
// that ordered the colour and the share per such shop.
void orderDQABCShop(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_JOrderDQABCShop");
    const QString mode = procedureArg(call, 4);
    QString sql;
    if (mode == QLatin1String("1")) {
        sql =
            QStringLiteral("WITH ordered AS MATERIALIZED (SELECT ProductID, SpProperty1, COUNT(DISTINCT ShopID) AS n "
                           "FROM OrderShopInf WHERE OrderID = ?1 AND AreaID = ?2 GROUP BY ProductID, SpProperty1) "
                           "SELECT c.dlmc, c.ProductID, c.ColID, c.bzj, kx.KXMC AS kxmc, pd.PDMC AS pdmc, "
                           "dl.SizeInNumb, c.sl, c.je, IFNULL(o.n, 0) AS OrdShopNumb FROM (SELECT s.SpProperty1 AS "
                           "dldm, p.GGMC AS dlmc, l.ProductID, l.SpProperty1 AS ColID, MAX(l.BZJ) AS bzj, SUM(l.SL) "
                           "AS sl, SUM(l.JE) AS je %1 GROUP BY s.SpProperty1, l.ProductID, l.SpProperty1) c LEFT JOIN "
                           "ordered o ON o.ProductID = c.ProductID AND o.SpProperty1 = c.ColID LEFT JOIN "
                           "OrderClassGLSP g ON g.LBDM = ?1 AND g.ProductID = c.ProductID LEFT JOIN OrderKuanXiang kx "
                           "ON kx.KXDM = g.KXDM LEFT JOIN OrderPoDuan pd ON pd.PDDM = g.PDDM LEFT JOIN OrderClassGLDL "
                           "dl ON dl.LBDM = ?1 AND dl.DLDM = c.dldm ORDER BY c.dldm, c.ProductID, c.ColID")
                .arg(QLatin1String(kAreaLines));
    } else if (mode == QLatin1String("2")) {
        sql =
            QStringLiteral(
                "WITH shops AS MATERIALIZED (SELECT CustomerID, ABCName FROM vw_CustomerList WHERE "
                "TRIM(IFNULL(IsOrderShare, '0')) = '1' AND sjjxs = ?2), kinds AS MATERIALIZED (SELECT ABCName, "
                "COUNT(*) AS n FROM shops GROUP BY ABCName), ordered AS MATERIALIZED (SELECT o.ProductID, "
                "o.SpProperty1 AS ColID, s.ABCName, COUNT(DISTINCT o.ShopID) AS n FROM OrderShopInf o JOIN shops s ON "
                "s.CustomerID = o.ShopID WHERE o.OrderID = ?1 AND o.AreaID = ?2 GROUP BY o.ProductID, o.SpProperty1, "
                "s.ABCName), c0 AS (SELECT l.ProductID, l.SpProperty1 AS ColID, SUM(l.SL) AS sl %1 GROUP BY "
                "l.ProductID, l.SpProperty1), shares AS (SELECT c.ProductID, c.ColID, k.ABCName, ROUND(c.sl * k.n * "
                "1.0 / (SELECT COUNT(*) FROM shops), 0) AS ABCP_FTSL, IFNULL(o.n, 0) AS ShopNo FROM c0 c CROSS JOIN "
                "kinds k LEFT JOIN ordered o ON o.ProductID = c.ProductID AND o.ColID = c.ColID AND o.ABCName = "
                "k.ABCName) SELECT ProductID, ColID, ABCName, ABCP_FTSL, ShopNo, CASE WHEN ShopNo > 0 THEN "
                "ROUND(ABCP_FTSL * 1.0 / ShopNo, 2) ELSE 0 END AS SgShopSL FROM shares ORDER BY ProductID, ColID, "
                "ABCName DESC")
                .arg(QLatin1String(kAreaLines));
    } else {
        throw kv::Exception(QStringLiteral("%1: no mode %2").arg(procedure, mode));
    }
    Statement st(call.session.db(), utf8(sql));
    st.bindText(1, procedureArg(call, 0));
    st.bindText(2, procedureArg(call, 1));
    appbase::answerRows(call, st);
}

const tsql::ProcedureRegistrar initRegistrar(QStringLiteral("st_OrderGoodInitBaseInfo"), tsql::ProcedureAccess::Writes,
                                             orderGoodInitBaseInfo);
const tsql::ProcedureRegistrar insertRegistrar(QStringLiteral("st_InsertOrdersGood"), tsql::ProcedureAccess::Writes,
                                               insertOrdersGood);
const tsql::ProcedureRegistrar importRegistrar(QStringLiteral("St_ImportMeetsOrdersToAppList"),
                                               tsql::ProcedureAccess::Writes, importMeetsOrdersToAppList);
const tsql::ProcedureRegistrar areaShopRegistrar(QStringLiteral("st_JOrderDQABCShop"), tsql::ProcedureAccess::Reads,
                                                 orderDQABCShop);
const tsql::ProcedureRegistrar operatorRegistrar(QStringLiteral("ST_JOrderGoodJXSOperatorSet"),
                                                 tsql::ProcedureAccess::Writes, orderGoodJXSOperatorSet);

} // namespace

} // namespace apporderfair

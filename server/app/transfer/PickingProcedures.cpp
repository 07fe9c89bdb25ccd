// The batch picking's procedures: st_GetDeltaSub (the picking list's variants and the lines per
// receiving warehouse) and ST_FrmBatchPick (the planned quantities allotted to the order fair's orders,
// by their ordered quantities or by each warehouse's terminal sales).

#include <algorithm>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/ClientCondition.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/tsql/Session.h"

#include "TransferSales.h"

namespace apptransfer {

namespace {

using appbase::procedureArg;
using appbase::Statement;
using appbase::StatementRefused;
using appbase::utf8;

// EXEC st_GetDeltaSub number, '', '', mode: '3' the picking list's variants with their plan SL, the
// picked Psl (the sum of the document's lines of the variant) and ispick; '1' and '2' the lines summed
// per receiving warehouse and variant.
void getDeltaSub(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString number = procedureArg(call, 0);
    const QString mode = procedureArg(call, 3);
    if (mode == QLatin1String("3")) {
        Statement st(db, "SELECT p.ProductID AS ProductID, s.ProductName AS ProductName, p.SpProperty1 AS SpProperty1, "
                         "g1.GGMC AS GG1MC, p.SpProperty2 AS SpProperty2, g2.GGMC AS GG2MC, p.SL AS SL, "
                         "IFNULL((SELECT SUM(l.SL) FROM WholeMixNotListMX l WHERE l.DJBH = p.djbh AND "
                         "l.ProductID = p.ProductID AND l.SpProperty1 = p.SpProperty1 AND l.SpProperty2 = "
                         "p.SpProperty2), 0) AS Psl, p.ispick AS ispick FROM PH_PeihuoProductlist p "
                         "LEFT JOIN SpList s ON s.ProductID = p.ProductID LEFT JOIN Guige1 g1 ON g1.GGDM = "
                         "p.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = p.SpProperty2 WHERE p.djbh = ?1 "
                         "ORDER BY p.ProductID, p.SpProperty1, p.SpProperty2");
        st.bindText(1, number);
        appbase::answerRows(call, st);
        return;
    }
    if (mode != QLatin1String("1") && mode != QLatin1String("2"))
        throw StatementRefused(QStringLiteral("st_GetDeltaSub: no mode %1").arg(mode));
    Statement st(db, "SELECT l.InStoreCode AS InStoreCode, w.StorageName AS InStorename, l.ProductID AS Productid, "
                     "l.SpProperty1 AS spproperty1, g1.GGMC AS gg1mc, l.SpProperty2 AS spproperty2, g2.GGMC AS gg2mc, "
                     "SUM(IFNULL(l.SL, 0)) AS sl, SUM(IFNULL(l.SL1, 0)) AS sl1, s.ProductName AS ProductName "
                     "FROM WholeMixNotListMX l LEFT JOIN StorageList w ON w.StorageID = l.InStoreCode "
                     "LEFT JOIN SpList s ON s.ProductID = l.ProductID LEFT JOIN Guige1 g1 ON g1.GGDM = "
                     "l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2 WHERE l.DJBH = ?1 "
                     "GROUP BY l.InStoreCode, l.ProductID, l.SpProperty1, l.SpProperty2 "
                     "ORDER BY l.InStoreCode, l.ProductID, l.SpProperty1, l.SpProperty2");
    st.bindText(1, number);
    appbase::answerRows(call, st);
}

struct OrderLine {
    QString order;
    QString store;
    double ordered = 0;
    double dj = 0, zk = 1, bzj = 0;
};

// EXEC ST_FrmBatchPick '', start, end, mode, condition, number: over the checked, live orders the
// condition names, each unpicked variant of the document's picking list is allotted to the orders
// holding it, by order number: mode '1' up to each order's quantity, mode '2' up to the smaller of it
// and the receiving warehouse's terminal sales less returns in the period. The lines (GLDH the order,
// SL allotted, SL1 ordered, the order's prices) replace the variant's earlier ones; the variant is
// marked picked. One transaction: a refusal changes nothing.
void frmBatchPick(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("ST_FrmBatchPick");
    const QString mode = procedureArg(call, 3);
    const QString condition = call.args.size() > 4 && call.args[4] ? *call.args[4] : QString();
    const QString number = procedureArg(call, 5);
    if (mode != QLatin1String("1") && mode != QLatin1String("2"))
        throw StatementRefused(QStringLiteral("%1: no mode %2").arg(procedure, mode));
    QString from;
    QString to;
    if (mode == QLatin1String("2")) {
        from = appbase::dayOf(db, procedure, procedureArg(call, 1));
        to = appbase::dayOf(db, procedure, procedureArg(call, 2));
        if (to < from)
            throw StatementRefused(QStringLiteral("%1: the period ends before it starts").arg(procedure));
    }
    if (!appbase::staysInWhere(condition))
        throw StatementRefused(QStringLiteral("%1: the order condition is refused").arg(procedure));
    // A new order's header may not be saved yet: its picking list is what counts.
    if (number.isEmpty())
        throw StatementRefused(QStringLiteral("%1: no order number").arg(procedure));
    appbase::WriteTransaction transaction(db);
    appbase::TextRows orders;
    call.session.run(utf8(QStringLiteral("select DJBH, DM1 from OrdersGoodList where isnull(Checked,0)=1 and "
                                         "isnull(Stop,0)<>1 ")
                          + condition + QStringLiteral(" order by DJBH")),
                     &orders);
    struct Plan {
        QString product, colour, size;
        double sl = 0;
    };
    std::vector<Plan> plans;
    {
        Statement st(db, "SELECT TRIM(ProductID), TRIM(SpProperty1), TRIM(SpProperty2), IFNULL(SL, 0) FROM "
                         "PH_PeihuoProductlist WHERE djbh = ?1 AND IFNULL(ispick, '0') <> '1' ORDER BY 1, 2, 3");
        st.bindText(1, number);
        while (st.step())
            plans.push_back({st.textColumn(0), st.textColumn(1), st.textColumn(2), st.textColumn(3).toDouble()});
    }
    for (const Plan& p : plans) {
        std::vector<OrderLine> lines;
        for (const QStringList& o : orders.rows) {
            Statement st(db,
                         "SELECT SUM(IFNULL(SL, 0)), MIN(DJ), MIN(ZK), MIN(BZJ) FROM OrdersGoodListMX WHERE DJBH = ?1 "
                         "AND ProductID = ?2 AND SpProperty1 = ?3 AND SpProperty2 = ?4");
            st.bindText(1, o.value(0));
            st.bindText(2, p.product);
            st.bindText(3, p.colour);
            st.bindText(4, p.size);
            if (!st.step() || st.nullColumn(0) || st.textColumn(0).toDouble() <= 0)
                continue;
            lines.push_back({o.value(0), o.value(1), st.textColumn(0).toDouble(), st.textColumn(1).toDouble(),
                             st.nullColumn(2) ? 1.0 : st.textColumn(2).toDouble(), st.textColumn(3).toDouble()});
        }
        Statement clear(db, "DELETE FROM WholeMixNotListMX WHERE DJBH = ?1 AND ProductID = ?2 AND SpProperty1 = ?3 AND "
                            "SpProperty2 = ?4");
        clear.bindText(1, number);
        clear.bindText(2, p.product);
        clear.bindText(3, p.colour);
        clear.bindText(4, p.size);
        clear.execute();
        double left = p.sl;
        for (const OrderLine& l : lines) {
            double cap = l.ordered;
            if (mode == QLatin1String("2"))
                cap = std::min(cap, std::max(0.0, netSales(db, l.store, p.product, p.colour, p.size, from, to)));
            const double sl = std::max(0.0, std::min(left, cap));
            left -= sl;
            Statement insert(db,
                             "INSERT INTO WholeMixNotListMX (DJBH, InStoreCode, ProductID, SpProperty1, SpProperty2, "
                             "SL, DJ, ZK, JE, BZJ, BZJE, GLDH, SL1) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
                             "ROUND(?6 * ?7, 2), ?9, ROUND(?6 * ?9, 2), ?10, ?11)");
            insert.bindText(1, number);
            insert.bindText(2, l.store);
            insert.bindText(3, p.product);
            insert.bindText(4, p.colour);
            insert.bindText(5, p.size);
            insert.bindText(6, QString::number(sl));
            insert.bindText(7, QString::number(l.dj));
            insert.bindText(8, QString::number(l.zk));
            insert.bindText(9, QString::number(l.bzj));
            insert.bindText(10, l.order);
            insert.bindText(11, QString::number(l.ordered));
            insert.execute();
        }
        Statement mark(db, "UPDATE PH_PeihuoProductlist SET ispick = '1' WHERE djbh = ?1 AND ProductID = ?2 AND "
                           "SpProperty1 = ?3 AND SpProperty2 = ?4");
        mark.bindText(1, number);
        mark.bindText(2, p.product);
        mark.bindText(3, p.colour);
        mark.bindText(4, p.size);
        mark.execute();
    }
    transaction.commit();
    Statement answer(db, "SELECT COUNT(*) AS LineCount FROM WholeMixNotListMX WHERE DJBH = ?1");
    answer.bindText(1, number);
    appbase::answerRows(call, answer);
}

const tsql::ProcedureRegistrar deltaSubRegistrar(QStringLiteral("st_GetDeltaSub"), tsql::ProcedureAccess::Reads,
                                                 getDeltaSub);
const tsql::ProcedureRegistrar batchPickRegistrar(QStringLiteral("ST_FrmBatchPick"), tsql::ProcedureAccess::Writes,
                                                  frmBatchPick);

} // namespace

} // namespace apptransfer

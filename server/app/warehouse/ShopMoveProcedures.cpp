// The shop move's server side: the move written from the giving party's stock, and its execution.

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/appstock/StockBook.h"
#include "kv/tsql/Session.h"

namespace appwarehouse {

namespace {

using appbase::dayOf;
using appbase::procedureArg;
using appbase::Statement;
using appbase::StatementRefused;

// exec st_GenerateShopMove number, receiving DM1, giving DM2, date, operator, '0': writes the move
// with one line per product, colour and size the giving party holds on the date, priced at the
// product's first sales price. Refused when the number exists or nothing is in stock.
void generateShopMove(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("st_GenerateShopMove");
    const QString number = procedureArg(call, 0);
    const QString receiving = procedureArg(call, 1);
    const QString giving = procedureArg(call, 2);
    const QString day = dayOf(db, procedure, procedureArg(call, 3));
    const QString person = procedureArg(call, 4);
    if (number.isEmpty() || receiving.isEmpty() || giving.isEmpty())
        throw StatementRefused(QStringLiteral("%1: number and both parties are needed").arg(procedure));
    {
        Statement exists(db, "SELECT 1 FROM ShopMoveList WHERE DJBH = ?1 UNION ALL "
                             "SELECT 1 FROM ShopMoveListMX WHERE DJBH = ?1");
        exists.bindText(1, number);
        if (exists.step())
            throw StatementRefused(QStringLiteral("%1: %2 exists").arg(procedure, number));
    }
    appstock::VariantSums stock = appstock::book(db, appstock::StockScope{appstock::stockOf(db, giving), {}, {}}, day);
    std::erase_if(stock, [](const auto& entry) { return entry.second <= 0; });
    if (stock.empty())
        throw StatementRefused(QStringLiteral("%1: %2 holds no stock on %3").arg(procedure, giving, day));

    appbase::WriteTransaction transaction(db);
    Statement line(db, "INSERT INTO ShopMoveListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE) SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, p, 1, ?7 * p, p, ?7 * p FROM "
                       "(SELECT COALESCE((SELECT OutPrice1 FROM SpList WHERE ProductID = ?4), 0) AS p)");
    int mxbh = 0;
    int spxh = 0;
    QString product;
    for (const auto& [variant, sl] : stock) {
        // A product's first line opens the next thousand; its further lines follow it.
        spxh = variant.productId == product ? spxh + 1 : (spxh / 100) * 100 + 1000 + 1;
        product = variant.productId;
        line.bindText(1, number);
        line.bindInt64(2, ++mxbh);
        line.bindInt64(3, spxh);
        line.bindText(4, variant.productId);
        line.bindText(5, variant.spProperty1);
        line.bindText(6, variant.spProperty2);
        sqlite3_bind_double(line.get(), 7, sl);
        line.execute();
        line.reset();
    }
    Statement header(db,
                     "INSERT INTO ShopMoveList (DJBH, MoveRQ, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, Checked, Executed, "
                     "Stop, ZDR, ZDRQ, Spare8) SELECT ?1, ?2, ?2, (SELECT QDDM FROM CustomerList WHERE CustomerID "
                     "= ?4), ?3, ?4, SUM(SL), SUM(JE), SUM(BZJE), '0', '0', '0', ?5, date('now', 'localtime') || "
                     "' 00:00:00', 0 FROM ShopMoveListMX WHERE DJBH = ?1");
    header.bindText(1, number);
    header.bindText(2, day + QStringLiteral(" 00:00:00"));
    header.bindText(3, receiving);
    header.bindText(4, giving);
    header.bindText(5, person);
    header.execute();
    transaction.commit();
}

// exec st_CKGL_ShopMoveExecuted number, DM1, DM2, operator, date: sets the move executed by the
// operator on the date given, which books it. Refused for an unknown, executed or stopped move.
void executeShopMove(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("st_CKGL_ShopMoveExecuted");
    const QString number = procedureArg(call, 0);
    const QString day = dayOf(db, procedure, procedureArg(call, 4));
    Statement state(db, "SELECT COALESCE(Executed, '0'), COALESCE(Stop, '0') FROM ShopMoveList WHERE DJBH = ?1");
    state.bindText(1, number);
    if (!state.step())
        throw StatementRefused(QStringLiteral("%1: no move %2").arg(procedure, number));
    if (state.textColumn(0).trimmed() == QLatin1String("1") || state.textColumn(1).trimmed() == QLatin1String("1"))
        throw StatementRefused(QStringLiteral("%1: %2 is executed or stopped").arg(procedure, number));
    appbase::WriteTransaction transaction(db);
    Statement update(db, "UPDATE ShopMoveList SET Executed = '1', Executer = ?2, ExecuteTime = ?3 WHERE DJBH = ?1");
    update.bindText(1, number);
    update.bindText(2, procedureArg(call, 3));
    update.bindText(3, day + QStringLiteral(" 00:00:00"));
    update.execute();
    transaction.commit();
}

const tsql::ProcedureRegistrar generateRegistrar(QStringLiteral("st_GenerateShopMove"), tsql::ProcedureAccess::Writes,
                                                 generateShopMove);
const tsql::ProcedureRegistrar executeRegistrar(QStringLiteral("st_CKGL_ShopMoveExecuted"),
                                                tsql::ProcedureAccess::Writes, executeShopMove);

} // namespace

} // namespace appwarehouse

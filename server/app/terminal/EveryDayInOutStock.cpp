// The daily in/sales/stock of the malls: the remote method CustAveryDayInOutStockSub keeps a stock
// level of the chosen warehouses per variant in a TEMP table of the caller's connection ("1/": the
// book at the end day, dqkc; "2/": the book on the day before the first of the end's month, yckc);
// st_CustAveryDayInOutStock answers those levels with their amount at the chosen sale price and
// leaves the month's movements per day in temp_0911, also of the connection: xs the terminal sales
// (less returns), js and cs the other rows into and out of the warehouse, as positive quantities.

#include <sqlite3.h>

#include <QDate>
#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appstock/StockBook.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "TerminalSql_p.h"

namespace appterminal {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// Both entry points call this first, so the procedure can also run before any level was kept and
// then reads an empty table. Kind holds "1" or "2", which lets the two levels lie side by side,
// and Price repeats the price choice on each row.
void makeLevels(sqlite3* db)
{
    run(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS day_stock_levels (Kind TEXT, CKDM TEXT COLLATE KV, "
                           "ProductID TEXT COLLATE KV, SpProperty1 TEXT COLLATE KV, SpProperty2 TEXT COLLATE KV, "
                           "SL FLOAT, Price INT)"));
}

// CustAveryDayInOutStockSub(kind "/" condition "\" price, end day).
kv::RemoteValue custAveryDayInOutStockSub(appsrv::MethodCall& call)
{
    sqlite3* db = call.db;
    const QString text = call.text(0);
    const QString kind = text.left(1);
    // Refused before any temp table is touched, so levels kept earlier stay as they were.
    if ((kind != u"1" && kind != u"2") || text.mid(1, 1) != u"/")
        return kv::RemoteValue::fromBool(false);
    // The last backslash separates the price, so the condition may itself contain backslashes. For
    // "1/ and ckdm='A'\2" it stands at index 15: the condition is the 13 characters from index 2,
    // and the price choice is 2. Without a backslash the whole rest is the condition.
    const qsizetype backslash = text.lastIndexOf(QLatin1Char('\\'));
    const QString condition = text.mid(2, backslash < 0 ? -1 : backslash - 2);
    bool priceRead = false;
    const int price = backslash < 0 ? -1 : text.mid(backslash + 1).trimmed().toInt(&priceRead);
    const QDate end =
        QDate::fromString(appbase::dayOf(db, QStringLiteral("CustAveryDayInOutStockSub"), call.text(1)), Qt::ISODate);
    // For kind "2" an end day of 2024-03-15 gives 2024-03-01 less one day, 2024-02-29, the closing
    // stock of the previous month.
    const QString day = (kind == u"1" ? end : QDate(end.year(), end.month(), 1).addDays(-1)).toString(Qt::ISODate);

    makeLevels(db);
    // The stage outlives a call on the same connection, so it is rebuilt to keep out rows of the
    // previous call.
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.day_stock_stage"));
    run(db, QStringLiteral("CREATE TEMP TABLE day_stock_stage (CKDM TEXT COLLATE KV, ProductID TEXT COLLATE KV, "
                           "SpProperty1 TEXT COLLATE KV, SpProperty2 TEXT COLLATE KV, SL FLOAT)"));
    // Only warehouses with at least one journal row that meets the condition are booked. The names
    // are collected first, which closes this query before the books are read.
    QStringList warehouses;
    {
        Statement st(db, QStringLiteral("SELECT DISTINCT v.ckdm FROM %1 ORDER BY v.ckdm")
                             .arg(appbase::filteredRows(QStringLiteral("vw_ckjxcmx"), condition))
                             .toUtf8()
                             .toStdString());
        while (st.step())
            warehouses << st.textColumn(0);
    }
    Statement stage(db, "INSERT INTO temp.day_stock_stage VALUES (?1, ?2, ?3, ?4, ?5)");
    // The book is taken for the whole warehouse, with no product limit; the condition narrows the
    // variants only when the stage is copied into the levels.
    for (const QString& w : warehouses)
        for (const auto& [v, q] : appstock::book(db, appstock::StockScope{w, {}, {}}, day)) {
            // A statement that has been stepped refuses new bindings until it is reset.
            stage.reset();
            stage.bindText(1, w);
            stage.bindText(2, v.productId);
            stage.bindText(3, v.spProperty1);
            stage.bindText(4, v.spProperty2);
            sqlite3_bind_double(stage.get(), 5, q);
            stage.execute();
        }
    // Removes this kind only, so a "2/" call leaves the "1/" levels in place and a repeated call
    // replaces its rows instead of doubling them. When no warehouse matches, the old rows still go
    // and the answer is true.
    Statement del(db, "DELETE FROM temp.day_stock_levels WHERE Kind = ?1");
    del.bindText(1, kind);
    del.execute();
    // Applies the condition a second time, now to the staged stock, so it has to be valid over the
    // stage as well as over the journal.
    Statement keep(db, QStringLiteral("INSERT INTO temp.day_stock_levels SELECT ?1, v.CKDM, v.ProductID, "
                                      "v.SpProperty1, v.SpProperty2, v.SL, ?2 FROM %1")
                           .arg(appbase::filteredRows(QStringLiteral("day_stock_stage"), condition))
                           .toUtf8()
                           .toStdString());
    keep.bindText(1, kind);
    // -1 marks a missing or unreadable price; it matches none of the choices 0 to 3, and the
    // procedure then answers a NULL price.
    keep.bindInt64(2, priceRead ? price : -1);
    keep.execute();
    return kv::RemoteValue::fromBool(true);
}

const appsrv::MethodRegistrar dayStockRegistrar("CustAveryDayInOutStockSub", custAveryDayInOutStockSub);

// exec st_CustAveryDayInOutStock end day, condition over the journal (" and djrq>='...' and
// djrq<='...' " and the warehouse and product conditions).
void custAveryDayInOutStock(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    appbase::dayOf(db, QStringLiteral("st_CustAveryDayInOutStock"), procedureArg(call, 0));
    makeLevels(db);
    // the journal by booking day, for the client's day bounds
    run(db, QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS day_journal AS SELECT ckdm, date(djrq) AS djrq, Kind, "
                           "ProductID, SpProperty1, SpProperty2, sl FROM vw_ckjxcmx"));
    // Rebuilt on each call, so days of an earlier call cannot mix in. It is left behind on purpose
    // of the answer's second half: the caller reads it afterwards on the same connection.
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.temp_0911"));
    run(db, QStringLiteral("CREATE TEMP TABLE temp_0911 (dm1 VARCHAR(20), productid VARCHAR(20), spproperty1 "
                           "VARCHAR(6), spproperty2 VARCHAR(6), d VARCHAR(2), js DECIMAL(10,2), cs DECIMAL(10,2), "
                           "xs DECIMAL(10,2), rs DECIMAL(10,2))"));
    // Journal quantities are signed, outgoing ones negative. Till rows of -3 and +1 give xs 2;
    // other rows of +10 and -4 give js 10 and cs 4. The view has cut the time off djrq, so a row
    // booked at 10:00 on the last day still meets the upper bound. Only the day of the month is
    // kept, so the condition must stay within one month or equal days would be added together.
    run(db, QStringLiteral("INSERT INTO temp.temp_0911 SELECT v.ckdm, v.ProductID, v.SpProperty1, v.SpProperty2, "
                           "strftime('%d', v.djrq), "
                           "round(SUM(CASE WHEN v.Kind NOT IN ('PosSellList_Out', 'PosRetList_In') AND v.sl > 0 "
                           "THEN v.sl ELSE 0 END), 2), "
                           "round(-SUM(CASE WHEN v.Kind NOT IN ('PosSellList_Out', 'PosRetList_In') AND v.sl < 0 "
                           "THEN v.sl ELSE 0 END), 2), "
                           "round(-SUM(CASE WHEN v.Kind IN ('PosSellList_Out', 'PosRetList_In') THEN v.sl ELSE 0 "
                           "END), 2), 0 FROM %1 GROUP BY v.ckdm, v.ProductID, v.SpProperty1, v.SpProperty2, "
                           "strftime('%d', v.djrq)")
                .arg(appbase::filteredRows(QStringLiteral("day_journal"), procedureArg(call, 1))));
    // Nests one CASE per price choice around NULL: 0 takes OutPrice1, 3 takes OutPrice4, and
    // anything else falls through to NULL.
    QString prices = QStringLiteral("NULL");
    for (int i = 0; i < 4; ++i)
        prices = QStringLiteral("CASE WHEN k.Price = %1 THEN p.OutPrice%2 ELSE %3 END").arg(i).arg(i + 1).arg(prices);
    // The union adds the variants of temp_0911 with a NULL Kind, so goods that moved but have no
    // kept level still get a row; they borrow the price choice from the levels. Grouping folds
    // both kinds into one row, where a missing level stays NULL while the amount becomes 0. With
    // levels of 8 for "2" and 5 for "1" at price 20, yckc is 8, dqkc 5 and dqje 100.
    const QString sql =
        QStringLiteral(
            "SELECT k.CKDM AS DM1, MAX(s.StorageName) AS dm1mc, k.ProductID AS productid, MAX(p.ProductName) AS "
            "productname, k.SpProperty1 AS SpProperty1, MAX(g1.GGMC) AS spp1name, k.SpProperty2 AS SpProperty2, "
            "MAX(g2.GGMC) AS spp2name, round(MAX(%1), 2) AS Price, "
            "round(MAX(CASE WHEN k.Kind = '2' THEN k.SL END), 2) AS yckc, "
            "round(MAX(CASE WHEN k.Kind = '1' THEN k.SL END), 2) AS dqkc, "
            "round(COALESCE(MAX(CASE WHEN k.Kind = '1' THEN k.SL END), 0) * COALESCE(MAX(%1), 0), 2) AS dqje "
            "FROM (SELECT Kind, CKDM, ProductID, SpProperty1, SpProperty2, SL, Price FROM temp.day_stock_levels "
            "UNION ALL SELECT DISTINCT NULL, dm1, productid, spproperty1, spproperty2, NULL, "
            "(SELECT MAX(Price) FROM temp.day_stock_levels) FROM temp.temp_0911) k "
            "LEFT JOIN SpList p ON p.ProductID = k.ProductID "
            "LEFT JOIN StorageList s ON s.StorageID = k.CKDM LEFT JOIN Guige1 g1 ON g1.GGDM = k.SpProperty1 "
            "LEFT JOIN Guige2 g2 ON g2.GGDM = k.SpProperty2 "
            "GROUP BY k.CKDM, k.ProductID, k.SpProperty1, k.SpProperty2 "
            "ORDER BY k.CKDM, k.ProductID, k.SpProperty1, k.SpProperty2")
            .arg(prices);
    // Needs temp_0911 filled by now, because the query draws variants from it.
    Statement st(db, sql.toUtf8().toStdString());
    appbase::answerRows(call, st);
}

// Registered as reading: the tables it writes are temporary ones of the caller's connection.
const tsql::ProcedureRegistrar dayStockProcedure(QStringLiteral("st_CustAveryDayInOutStock"),
                                                 tsql::ProcedureAccess::Reads, custAveryDayInOutStock);

} // namespace

} // namespace appterminal

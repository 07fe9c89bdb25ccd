// St_StorageDataAnalyse: the warehouse ledgers from the stock journal, by kind. The running ledgers
// (14 to 17) give one row per journal row of the period with the balance before and after it; the
// detail statistics (18 to 21) one row per warehouse and product with the opening and each ledger
// column's quantity and amount. "A" before the kind adds the pending documents. The levels of the
// kinds: 15 and 18 by product, 16 and 19 by colour, 17 and 20 by size, 14 and 21 by both.

#include <algorithm>
#include <iterator>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "StoragePivots.h"
#include "TransferSenders.h"
#include "WarehouseSql.h"

namespace appwarehouse {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// Must stay above the registrar at the end: objects of one source file are initialised in the
// order of their definition, and the registrar takes this name.
const QString kProcedure = QStringLiteral("St_StorageDataAnalyse");

// The ledger columns the detail statistics' client subtracts from the opening; their quantities are
// sent positive for an issue.
bool subtracted(int column)
{
    // The numbers are SCol values. An issue of 5 stands in the journal as -5; in a listed column
    // it is sent as 5, in the others the journal's sign is kept.
    static const int columns[] = {2, 4, 6, 8, 10, 12, 15, 17, 18, 19, 20, 21};
    return std::find(std::begin(columns), std::end(columns), column) != std::end(columns);
}

// What a kind number decides. Warehouse and product are part of the grouping in every case; colour
// adds SpProperty1 and size adds SpProperty2.
struct LedgerKind {
    bool running = false;
    bool pending = false;
    bool colour = false;
    bool size = false;
};

// Takes an optional leading "A" in either case, then a number from 14 to 21. "A16" gives a running
// ledger by colour with the pending documents; "21" gives detail statistics by colour and size.
LedgerKind parseKind(const QString& text)
{
    LedgerKind kind;
    QString code = text.trimmed();
    if (code.startsWith(QLatin1Char('A'), Qt::CaseInsensitive)) {
        kind.pending = true;
        code = code.mid(1);
    }
    bool ok = false;
    const int n = code.toInt(&ok);
    if (!ok || n < 14 || n > 21)
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(kProcedure, text));
    kind.running = n <= 17;
    // 0 product, 1 colour, 2 size, 3 both.
    const int byLevel = kind.running ? (n == 14 ? 3 : n - 15) : n - 18;
    kind.colour = byLevel == 1 || byLevel == 3;
    kind.size = byLevel == 2 || byLevel == 3;
    return kind;
}

// The journal rows (and the pending ones) up to the end under the client's condition, into
// temp.stk_ledger.
void collectRows(sqlite3* db, const QString& end, const QString& condition, bool pending)
{
    // A temp table lives as long as the connection, so one left by an earlier call has to go
    // first.
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.stk_ledger"));
    // SQLite fills RowNo by itself on insert. It identifies rows for the condition below and
    // settles the order of rows that are otherwise equal.
    run(db, QStringLiteral("CREATE TEMP TABLE stk_ledger (RowNo INTEGER PRIMARY KEY, ckdm TEXT COLLATE KV, ProductID "
                           "TEXT COLLATE KV, SpProperty1 TEXT COLLATE KV, SpProperty2 TEXT COLLATE KV, SL FLOAT, BZJE "
                           "FLOAT, SCol INT, RQ TEXT, DJBH TEXT, LXMC TEXT, Ord INT)"));
    // There is no lower date bound, because the rows before the start make up the opening balance.
    QString rows = QStringLiteral("SELECT CKDM, ProductID, COALESCE(SpProperty1, ''), COALESCE(SpProperty2, ''), SL, "
                                  "BZJE, SCol, RQ, DJBH, LXMC, JID FROM CKJXCMX WHERE RQ <= ?1");
    // Pending rows carry no journal number, so Ord is NULL. The running ledger sorts on "Ord IS
    // NULL" first within a date, which puts them after the booked rows of that date.
    if (pending)
        rows += QStringLiteral(" UNION ALL SELECT CKDM, ProductID, COALESCE(SpProperty1, ''), COALESCE(SpProperty2, "
                               "''), SL, BZJE, SCol, DJRQ, DJBH, LXMC, NULL FROM VW_CKJXCMX_Pending WHERE DJRQ <= ?1");
    {
        Statement fill(db, QStringLiteral("INSERT INTO temp.stk_ledger (ckdm, ProductID, SpProperty1, SpProperty2, SL, "
                                          "BZJE, SCol, RQ, DJBH, LXMC, Ord) %1")
                               .arg(rows)
                               .toUtf8()
                               .toStdString());
        fill.bindText(1, end);
        fill.execute();
    }
    // The condition is appended to "WHERE 1=1", so it has to bring its own leading AND and name
    // columns of this table. It removes rows before anything is summed, so the opening balance
    // follows the condition as well as the period.
    if (!condition.trimmed().isEmpty())
        run(db, QStringLiteral("DELETE FROM temp.stk_ledger WHERE RowNo NOT IN (%1)")
                    .arg(translatedSql(QStringLiteral("SELECT RowNo FROM stk_ledger WHERE 1=1 ") + condition)));
}

struct Keys {
    QStringList columns; // of the rows r
    QString select;      // the key columns as the client names them
    QString joins;       // the names' lookups
};

// The row alias must be a single letter: the callers cut the first two characters, as in "m.ckdm"
// to "ckdm", to get bare column names. The select part leaves out the warehouse, which the callers
// select themselves through the join s.
Keys keysOf(const LedgerKind& kind, const char* row)
{
    const QString r = QLatin1String(row);
    Keys k;
    k.columns = {r + QStringLiteral(".ckdm"), r + QStringLiteral(".ProductID")};
    QString names = QStringLiteral("%1.ProductID AS ProductID, p.ProductName AS ProductName").arg(r);
    if (kind.colour) {
        k.columns << r + QStringLiteral(".SpProperty1");
        names += QStringLiteral(", %1.SpProperty1 AS Spproperty1, g1.GGMC AS SX1MC").arg(r);
        k.joins += QStringLiteral(" LEFT JOIN Guige1 g1 ON g1.GGDM = %1.SpProperty1").arg(r);
    }
    if (kind.size) {
        k.columns << r + QStringLiteral(".SpProperty2");
        names += QStringLiteral(", %1.SpProperty2 AS Spproperty2, g2.GGMC AS SX2MC").arg(r);
        k.joins += QStringLiteral(" LEFT JOIN Guige2 g2 ON g2.GGDM = %1.SpProperty2").arg(r);
    }
    k.select = names;
    k.joins = QStringLiteral(" LEFT JOIN StorageList s ON s.StorageID = %1.ckdm LEFT JOIN SpList p ON p.ProductID = "
                             "%1.ProductID")
                  .arg(r)
              + k.joins;
    return k;
}

// Builds the query in two parts: o sums the rows before the start per key, m adds a running sum
// over the rows from the start on. Both group by the same key columns, so the balance runs
// separately for each warehouse, product and chosen colour or size.
QString runningLedger(const LedgerKind& kind, const QString& price)
{
    const Keys k = keysOf(kind, "m");
    QStringList bare;
    QStringList same;
    for (const QString& c : k.columns) {
        const QString column = c.mid(2);
        bare << column;
        // IS also matches NULL with NULL, where = would lose the opening of a key with an empty
        // part.
        same << QStringLiteral("o.%1 IS m.%1").arg(column);
    }
    const QString key = bare.join(QStringLiteral(", "));
    // The running sum already contains the row itself, so its quantity is taken off for the
    // balance before it. With opening 10 and rows +5 and -3, the balances before are 10 and 15,
    // those after 15 and 12. A key without earlier rows opens at 0.
    const QString before = QStringLiteral("(COALESCE(o.s, 0) + m.run - m.SL)");
    const QString after = QStringLiteral("(COALESCE(o.s, 0) + m.run)");
    const QString add = QStringLiteral("(CASE WHEN m.SL > 0 THEN m.SL ELSE 0 END)");
    const QString del = QStringLiteral("(CASE WHEN m.SL < 0 THEN -m.SL ELSE 0 END)");
    // The window's order and the final ORDER BY must stay the same, or each row's opening would no
    // longer be the previous row's closing. ROWS makes the sum advance row by row even where sort
    // values tie.
    return QStringLiteral(
               "WITH o AS (SELECT %1, SUM(SL) AS s FROM temp.stk_ledger WHERE RQ < ?1 GROUP BY %1), "
               "m AS (SELECT *, SUM(SL) OVER (PARTITION BY %1 ORDER BY RQ, Ord IS NULL, Ord, RowNo ROWS UNBOUNDED "
               "PRECEDING) AS run FROM temp.stk_ledger WHERE RQ >= ?1) "
               "SELECT m.ckdm AS Ckdm, s.StorageName AS Ckmc, m.DJBH AS djbh, m.RQ AS djrq, m.LXMC AS djlx, %2, "
               "%3 AS StarSL, %3 * pr.p AS StarJE, %4 AS AddSL, %4 * pr.p AS AddJE, "
               "CASE WHEN m.SL > 0 THEN ABS(COALESCE(m.BZJE, 0)) ELSE 0 END AS AddBZJE, "
               "%5 AS DelSL, %5 * pr.p AS DelJE, CASE WHEN m.SL < 0 THEN ABS(COALESCE(m.BZJE, 0)) ELSE 0 END AS "
               "DelBzje, %6 AS EndSL, %6 * pr.p AS EndJE "
               "FROM m LEFT JOIN o ON %7%8 "
               "LEFT JOIN (SELECT ProductID, COALESCE(\"%9\", 0) AS p FROM SpList) pr ON pr.ProductID = m.ProductID "
               "ORDER BY m.RQ, m.Ord IS NULL, m.Ord, m.RowNo")
        .arg(key, k.select, before, add, del, after, same.join(QStringLiteral(" AND ")), k.joins, price);
}

// Needs one pass over the collected rows: those before the start go into StarSL, those from the
// start on into c1 to c25 by their SCol. Amounts are quantities times the chosen price, not the
// journal's own amounts.
QString detailStatistics(const LedgerKind& kind, const QString& price)
{
    const Keys k = keysOf(kind, "g");
    QStringList bare;
    for (const QString& c : k.columns)
        bare << c.mid(2);
    const QString key = bare.join(QStringLiteral(", "));
    QStringList sums;
    QStringList figures;
    for (int c = 1; c <= 25; ++c) {
        sums << QStringLiteral("SUM(CASE WHEN RQ >= ?1 AND SCol = %1 THEN SL ELSE 0 END) AS c%1").arg(c);
        const QString s = QStringLiteral("%1g.c%2").arg(subtracted(c) ? QStringLiteral("-") : QString()).arg(c);
        // Column 23 goes out as s23 with a small letter, unlike its neighbours S22 and S24.
        const QString name = c == 23 ? QStringLiteral("s23") : QStringLiteral("S%1").arg(c);
        // The parentheses keep a leading minus with the quantity when it is multiplied by the
        // price.
        figures << QStringLiteral("%1 AS %2, (%1) * pr.p AS J%3").arg(s, name).arg(c);
    }
    // The moves count keeps a product whose period movements cancel out, such as +5 and -5 from an
    // opening of 0. A product with opening 0 and no movement in the period is left out.
    return QStringLiteral("WITH g AS (SELECT %1, SUM(CASE WHEN RQ < ?1 THEN SL ELSE 0 END) AS StarSL, %2, "
                          "SUM(CASE WHEN RQ >= ?1 THEN 1 ELSE 0 END) AS moves FROM temp.stk_ledger GROUP BY %1) "
                          "SELECT g.ckdm AS Ckdm, s.StorageName AS Ckmc, %3, g.StarSL AS StarSL, g.StarSL * pr.p AS "
                          "StarJE, %4, pr.p AS SelPrice FROM g%5 "
                          "LEFT JOIN (SELECT ProductID, COALESCE(\"%6\", 0) AS p FROM SpList) pr ON pr.ProductID = "
                          "g.ProductID WHERE g.StarSL <> 0 OR g.moves > 0 ORDER BY %7")
        .arg(key, sums.join(QStringLiteral(", ")), k.select, figures.join(QStringLiteral(", ")), k.joins, price,
             k.columns.join(QStringLiteral(", ")));
}

// EXEC St_StorageDataAnalyse start, 'end/condition', price key, '', '', kind.
void storageDataAnalyse(tsql::ProcedureCall& call)
{
    // These kinds must be sent on before parseKind, which refuses numbers below 14.
    if (isPivotKind(procedureArg(call, 5))) {
        storagePivotAnalyse(call);
        return;
    }
    if (procedureArg(call, 5).trimmed() == QLatin1String("3")) {
        transferSenders(call);
        return;
    }
    sqlite3* db = call.session.db();
    const LedgerKind kind = parseKind(procedureArg(call, 5));
    const QString start = dayStart(db, kProcedure, procedureArg(call, 0));
    const QString second = procedureArg(call, 1);
    // Only the first slash separates the end date from the condition, so the condition may contain
    // further slashes. Without a slash the whole argument is the date and no condition applies.
    const qsizetype slash = second.indexOf(QLatin1Char('/'));
    const QString end = dayStart(db, kProcedure, slash < 0 ? second : second.left(slash));
    const QString condition = slash < 0 ? QString() : second.mid(slash + 1);
    const QString price = productPriceColumn(db, kProcedure, procedureArg(call, 2));
    collectRows(db, end, condition, kind.pending);
    const QString sql = kind.running ? runningLedger(kind, price) : detailStatistics(kind, price);
    // Both query builders use the start as their only parameter, ?1. The end was already applied
    // by collectRows, which has to run first because the queries read its temp table.
    Statement st(db, sql.toUtf8().toStdString());
    st.bindText(1, start);
    appbase::answerRows(call, st);
}

const tsql::ProcedureRegistrar analyseRegistrar(kProcedure, tsql::ProcedureAccess::Reads, storageDataAnalyse);

} // namespace

} // namespace appwarehouse

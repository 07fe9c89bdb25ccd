// The warehouse pivots' figures, from the stock readers: St_StorageDataAnalyse kinds "1" (Book at a
// date by booking or document date, priced by two named columns) and "2" (Book, Uncertain, InTransit
// and both usable figures), and ST_GetStorageJXCAnalyseNew, which fills the work table
// StorageJXCList<key> with the opening (kind 1), the movements by kind (2) and the closing (3) of a
// period and reads it back (4) with the amount at the price whose caption follows the "/".

#include "StoragePivots.h"

#include <map>

#include <sqlite3.h>

#include <QRegularExpression>
#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/StockBook.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "WarehouseSql.h"

namespace appwarehouse {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// Leaves the calendar to SQLite, which steps correctly over month and year ends. The opening of a
// period is the book at the end of this day.
QString previousDay(sqlite3* db, const QString& day)
{
    Statement st(db, "SELECT date(?1, '-1 day')");
    st.bindText(1, day);
    st.step();
    return st.textColumn(0);
}

// The journal view a pivot names, and the date its Book counts by.
appstock::BookDate bookDateOf(const QString& procedure, const QString& view, QString* name = nullptr)
{
    // An empty view counts as the booking view, and names are matched without regard to case. The
    // name handed back is one of the two literals here, not the caller's text, because
    // movementRows puts it into SQL. Callers that need only the date rule leave the pointer null.
    const QString v = view.trimmed();
    if (v.compare(QLatin1String("VW_CKJXCMX"), Qt::CaseInsensitive) == 0 || v.isEmpty()) {
        if (name)
            *name = QStringLiteral("vw_ckjxcmx");
        return appstock::BookDate::Booking;
    }
    if (v.compare(QLatin1String("VM_CKJXCMXByDJRQ"), Qt::CaseInsensitive) == 0) {
        if (name)
            *name = QStringLiteral("VM_CKJXCMXByDJRQ");
        return appstock::BookDate::Document;
    }
    throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, view));
}

// The SpList column of a price key, quoted.
QString priceColumn(sqlite3* db, const QString& procedure, const QString& key)
{
    // The key is looked up among the actual columns of SpList, and an empty key is refused by
    // itself whatever the lookup returns. As the result comes back quoted, the queries write p.%1
    // without quotes of their own.
    const QString column = appbase::findColumn(appbase::tableColumns(db, QStringLiteral("SpList")), key.trimmed());
    if (key.trimmed().isEmpty() || column.isEmpty())
        throw kv::Exception(QStringLiteral("%1: no price %2").arg(procedure, key));
    return appbase::quoteName(column);
}

// Collects the codes completely before returning, so the list query is finished when the callers
// start reading stock for each warehouse.
QStringList warehouses(sqlite3* db)
{
    QStringList codes;
    Statement st(db, "SELECT StorageID FROM StorageList ORDER BY StorageID");
    while (st.step())
        codes.append(st.textColumn(0));
    return codes;
}

// Deletes the rows of a temp table the client's condition (T-SQL text on its columns) leaves out.
void keepMatching(sqlite3* db, const QString& table, const QString& condition)
{
    // An empty condition keeps every row. Any other text follows "WHERE 1=1" and so needs its own
    // leading AND. Only the inner select passes through the T-SQL translation; the DELETE around
    // it is already SQLite's own.
    if (condition.trimmed().isEmpty())
        return;
    const QString select = translatedSql(QStringLiteral("SELECT rowid FROM %1 WHERE 1=1 ").arg(table) + condition);
    run(db, QStringLiteral("DELETE FROM temp.%1 WHERE rowid NOT IN (%2)").arg(table, select));
}

// The rows of a figure set per warehouse and variant, before the client's condition.
using PivotFigures = std::map<std::pair<QString, appstock::Variant>, std::vector<double>>;

// Merges one stock reader's result into one column of the rows, creating rows as needed. A variant
// found only in transit, column 2 of 5, becomes 0, 0, q, 0, 0. All calls for one map must pass the
// same column count, and column must be below it.
void addFigure(PivotFigures& rows, const QString& warehouse, const appstock::VariantSums& sums, size_t column,
               size_t columns)
{
    for (const auto& [variant, q] : sums) {
        std::vector<double>& row = rows[{warehouse, variant}];
        // Fills a new row with zeros and leaves a row of full length as it is, so the index below
        // is valid and earlier figures survive.
        row.resize(columns);
        row[column] += q;
    }
}

// temp.stk_pivot: the figure rows (F1..Fn) under the client's condition on CKDM and ProductID.
void stageFigures(sqlite3* db, const PivotFigures& rows, size_t columns, const QString& condition)
{
    // The table's width depends on the caller, with 1, 2 or 5 figures, so it is dropped and
    // created anew rather than emptied.
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.stk_pivot"));
    QStringList figures;
    QStringList marks;
    for (size_t c = 1; c <= columns; ++c) {
        figures << QStringLiteral("F%1 FLOAT").arg(c);
        // Parameters 1 to 4 hold the warehouse and the variant, so F1 is ?5 and F5 is ?9. The
        // binding loop below counts from 0 and therefore adds 5 instead of 4.
        marks << QStringLiteral("?%1").arg(c + 4);
    }
    run(db, QStringLiteral("CREATE TEMP TABLE stk_pivot (CKDM TEXT COLLATE KV, ProductID TEXT COLLATE KV, SpProperty1 "
                           "TEXT COLLATE KV, SpProperty2 TEXT COLLATE KV, %1)")
                .arg(figures.join(QStringLiteral(", "))));
    Statement insert(db, QStringLiteral("INSERT INTO temp.stk_pivot VALUES (?1, ?2, ?3, ?4, %1)")
                             .arg(marks.join(QStringLiteral(", ")))
                             .toUtf8()
                             .toStdString());
    for (const auto& [key, values] : rows) {
        insert.bindText(1, key.first);
        insert.bindText(2, key.second.productId);
        insert.bindText(3, key.second.spProperty1);
        insert.bindText(4, key.second.spProperty2);
        for (size_t c = 0; c < columns; ++c)
            sqlite3_bind_double(insert.get(), int(c) + 5, c < values.size() ? values[c] : 0);
        insert.execute();
        insert.reset();
    }
    // The condition is SQL text on column names, so it can be applied only once the figures stand
    // in a table. The stock of every warehouse has been read by then, whatever the condition
    // leaves.
    keepMatching(db, QStringLiteral("stk_pivot"), condition);
}

// temp.stk_area: QYMC1..QYMCn of each warehouse, n the deepest area level; returns n.
int stageAreas(sqlite3* db)
{
    // Set by areaLevels through the reference, so the call has to come before the column list is
    // built.
    int deepest = 0;
    const QString levels = appbase::areaLevels(db, deepest);
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.stk_area"));
    QString columns;
    for (int i = 1; i <= deepest; ++i)
        columns += QStringLiteral(", QYMC%1 TEXT").arg(i);
    // With no area levels the table has just CKDM and stays empty. It is created all the same,
    // because namesJoin always joins it.
    run(db, QStringLiteral("CREATE TEMP TABLE stk_area (CKDM TEXT COLLATE KV PRIMARY KEY%1)").arg(columns));
    // The insert goes by position: the level query must deliver the warehouse first and then its
    // levels in the order of QYMC1 to QYMCn.
    if (deepest > 0)
        run(db, QStringLiteral("INSERT INTO temp.stk_area SELECT * FROM (%1)").arg(levels));
    return deepest;
}

// Each column starts with a comma, so the text can follow another select column directly and is
// empty when there are no levels. For 2 levels it adds a.QYMC1 and a.QYMC2.
QString areaColumns(int deepest)
{
    QString columns;
    for (int i = 1; i <= deepest; ++i)
        columns += QStringLiteral(", a.QYMC%1 AS QYMC%1").arg(i);
    return columns;
}

// The names of a row r of CKDM, ProductID, SpProperty1 and SpProperty2.
QString namesJoin(const char* row)
{
    // The caller must have run stageAreas first, since temp.stk_area is joined here, and its row
    // alias must not be one of those used below, such as r or s. The row's SpProperty1 and
    // SpProperty2 are the variant's colour and size, while those of p are attributes of the
    // product. Left joins keep a row whose names are missing; a key repeated in a lookup table
    // would multiply it.
    return QStringLiteral(" LEFT JOIN StorageList s ON s.StorageID = %1.CKDM LEFT JOIN Route r ON r.QDDM = s.QDDM"
                          " LEFT JOIN SpList p ON p.ProductID = %1.ProductID"
                          " LEFT JOIN SpProperty1 lb ON lb.GGDM = p.SpProperty1"
                          " LEFT JOIN SpProperty2 jj ON jj.GGDM = p.SpProperty2"
                          " LEFT JOIN SpProperty3 nf ON nf.GGDM = p.SpProperty3"
                          " LEFT JOIN SpProperty5 x5 ON x5.GGDM = p.SpProperty5"
                          " LEFT JOIN SpProperty6 x6 ON x6.GGDM = p.SpProperty6"
                          " LEFT JOIN SpProperty7 x7 ON x7.GGDM = p.SpProperty7"
                          " LEFT JOIN SpProperty8 x8 ON x8.GGDM = p.SpProperty8"
                          " LEFT JOIN SpProperty9 pp ON pp.GGDM = p.SpProperty9"
                          " LEFT JOIN Guige1 g1 ON g1.GGDM = %1.SpProperty1"
                          " LEFT JOIN Guige2 g2 ON g2.GGDM = %1.SpProperty2"
                          " LEFT JOIN temp.stk_area a ON a.CKDM = %1.CKDM")
        .arg(QLatin1String(row));
}

// Relies on the aliases of namesJoin, so it can stand only in a query that uses that join. The two
// ABC columns are sent as NULL to keep their place in the result.
const char* const kProductNames =
    "p.SpProperty1 AS splb, lb.GGMC AS lbmc, jj.GGMC AS jjmc, nf.GGMC AS nfmc, pp.GGMC AS "
    "ppmc, x5.GGMC AS SX5MC, x6.GGMC AS SX6MC, x7.GGMC AS SX7MC, x8.GGMC AS JGMC, NULL AS "
    "ABCCode, NULL AS ABCName";

// Kind "1": Book at the date; SL, the unit price DJ and JE, the standard price BZJ and BZJE, the
// discount, the cost price and cost amount.
void stockAtDate(tsql::ProcedureCall& call, const QString& procedure)
{
    // Arguments are the date, the condition, the unit price key, the standard price key and the
    // view. They are resolved before any stock is read, so a wrong price or view ends the call
    // early.
    sqlite3* db = call.session.db();
    const QString day = appbase::dayOf(db, procedure, procedureArg(call, 0));
    const QString unit = priceColumn(db, procedure, procedureArg(call, 2));
    const QString standard = priceColumn(db, procedure, procedureArg(call, 3));
    const appstock::BookDate by = bookDateOf(procedure, procedureArg(call, 4));
    PivotFigures rows;
    // Book is read warehouse by warehouse because a stock scope names one warehouse.
    for (const QString& w : warehouses(db))
        addFigure(rows, w, appstock::book(db, appstock::StockScope{w, {}, {}}, day, by), 0, 1);
    stageFigures(db, rows, 1, procedureArg(call, 1));
    const int deepest = stageAreas(db);
    // With 3 pieces, unit price 80 and standard price 100, JE is 240, BZJE 300 and ZK 80, a
    // percentage. A standard price of 0 gives ZK 0, where the plain division would give NULL. The
    // factor 100.0 keeps the division from being done in whole numbers.
    const QString sql =
        QStringLiteral(
            "SELECT s.QDDM AS QDDM, r.QDMC AS qdmc, t.CKDM AS CKDM, s.StorageName AS ckmc, %1, t.ProductID AS ProductID, "
            "p.ProductName AS productname, t.SpProperty1 AS SpProperty1, g1.GGMC AS sx1mc, t.SpProperty2 AS "
            "SpProperty2, g2.GGMC AS sx2mc, t.F1 AS SL, COALESCE(p.%2, 0) AS BZJ, COALESCE(p.%3, 0) AS DJ, "
            "CASE WHEN COALESCE(p.%2, 0) <> 0 THEN COALESCE(p.%3, 0) * 100.0 / p.%2 ELSE 0 END AS ZK, "
            "t.F1 * COALESCE(p.%3, 0) AS JE, t.F1 * COALESCE(p.%2, 0) AS BZJE, COALESCE(p.CostPrice, 0) AS Costprice, "
            "t.F1 * COALESCE(p.CostPrice, 0) AS CostJe%4 FROM temp.stk_pivot t%5 ORDER BY t.CKDM, t.ProductID, "
            "t.SpProperty1, t.SpProperty2")
            .arg(QLatin1String(kProductNames), standard, unit, areaColumns(deepest), namesJoin("t"));
    Statement st(db, sql.toUtf8().toStdString());
    appbase::answerRows(call, st);
}

// Kind "2": the on-hand Book at the date, the uncertain and in-transit quantities and the usable
// figures (real and virtual), each with its amount at the reference price.
void usableAtDate(tsql::ProcedureCall& call, const QString& procedure)
{
    // Only the book and the goods in transit are read for the given day; the uncertain and usable
    // readers are called without a date.
    sqlite3* db = call.session.db();
    const QString day = appbase::dayOf(db, procedure, procedureArg(call, 0));
    const QString price = priceColumn(db, procedure, procedureArg(call, 2));
    PivotFigures rows;
    for (const QString& w : warehouses(db)) {
        const appstock::StockScope scope{w, {}, {}};
        // The column numbers 0 to 4 become F1 to F5 and must agree with the select below: F1 feeds
        // xcl, F2 bqd, F3 zt, F4 s_kys and F5 x_kyS.
        addFigure(rows, w, appstock::book(db, scope, day), 0, 5);
        addFigure(rows, w, appstock::uncertain(db, scope), 1, 5);
        addFigure(rows, w, appstock::inTransit(db, scope, day), 2, 5);
        addFigure(rows, w, appstock::usable(db, scope, appstock::UsableRule::Channel), 3, 5);
        // Differs from the line above only in the last flag, which gives the virtual figure in
        // place of the real one.
        addFigure(rows, w, appstock::usable(db, scope, appstock::UsableRule::Channel, true), 4, 5);
    }
    stageFigures(db, rows, 5, procedureArg(call, 1));
    const int deepest = stageAreas(db);
    // One price serves all five amounts, unlike kind "1" with its unit and standard price. A
    // product without a price, or missing in SpList, gets amounts of 0 rather than NULL.
    const QString sql =
        QStringLiteral(
            "SELECT s.QDDM AS QDDM, r.QDMC AS qdmc, t.CKDM AS CKDM, s.StorageName AS ckmc, p.SpProperty1 AS splb, "
            "lb.GGMC AS lbmc, t.ProductID AS ProductID, p.ProductName AS productname, t.SpProperty1 AS SpProperty1, "
            "g1.GGMC AS sx1mc, t.SpProperty2 AS SpProperty2, g2.GGMC AS sx2mc, COALESCE(p.%1, 0) AS str_bzj, "
            "t.F1 AS xcl_SL, t.F1 * COALESCE(p.%1, 0) AS xcl_je, t.F2 AS bqd_SL, t.F2 * COALESCE(p.%1, 0) AS bqd_je, "
            "t.F3 AS zt_SL, t.F3 * COALESCE(p.%1, 0) AS zt_JE, t.F4 AS s_kys, t.F4 * COALESCE(p.%1, 0) AS skys_JE, "
            "t.F5 AS x_kyS, t.F5 * COALESCE(p.%1, 0) AS xkys_JE, pp.GGMC AS ppmc, nf.GGMC AS nfmc, jj.GGMC AS jjmc, "
            "x5.GGMC AS SX5MC, x6.GGMC AS SX6MC, x7.GGMC AS SX7MC, x8.GGMC AS JGMC, NULL AS ABCCode, NULL AS "
            "ABCName%2 FROM temp.stk_pivot t%3 ORDER BY t.CKDM, t.ProductID, t.SpProperty1, t.SpProperty2")
            .arg(price, areaColumns(deepest), namesJoin("t"));
    Statement st(db, sql.toUtf8().toStdString());
    appbase::answerRows(call, st);
}

const QString kJxcProcedure = QStringLiteral("ST_GetStorageJXCAnalyseNew");

// The work table of a run: its key is twelve hexadecimal digits and nothing else.
QString workTable(const QString& key)
{
    // A table name cannot be bound as a parameter, so the key becomes part of the SQL text and its
    // form is checked first. Writing it in capitals gives one table name for the same key in
    // either case.
    static const QRegularExpression twelveHex(QStringLiteral("^[0-9A-Fa-f]{12}$"));
    if (!twelveHex.match(key).hasMatch())
        throw kv::Exception(QStringLiteral("%1: %2 is no work table key").arg(kJxcProcedure, key));
    return QStringLiteral("StorageJXCList") + key.toUpper();
}

// Shared by the work table and temp.stk_moves, because movementRows copies between them with
// SELECT *. The inserts name no columns, so a change of order here has to be followed in bookRows
// and movementRows.
const char* const kWorkColumns = "LXMC TEXT, jzlx TEXT, CKDM TEXT COLLATE KV, CKDM1 TEXT COLLATE KV, ProductID TEXT "
                                 "COLLATE KV, SpProperty1 TEXT COLLATE KV, SpProperty2 TEXT COLLATE KV, SL FLOAT, "
                                 "zt_sl FLOAT, JE FLOAT, BZJE FLOAT";

// Opening or closing: Book at the day (and the goods in transit to the warehouse at a closing).
void bookRows(sqlite3* db, const QString& table, const QString& day, appstock::BookDate by, bool transit,
              const QString& condition, const QString& standard, const QString& unit, const char* kindName)
{
    // The two figures are the book, F1, and the transit, F2. Without the transit flag F2 stays 0,
    // since addFigure creates each row at full width.
    PivotFigures rows;
    for (const QString& w : warehouses(db)) {
        const appstock::StockScope scope{w, {}, {}};
        addFigure(rows, w, appstock::book(db, scope, day, by), 0, 2);
        if (transit)
            addFigure(rows, w, appstock::inTransit(db, scope, day), 1, 2);
    }
    stageFigures(db, rows, 2, condition);
    // The kind's name fills both LXMC and jzlx, and there is no other warehouse. JE is at the unit
    // price and BZJE at the standard price: 4 pieces at 80 and 100 give 320 and 400.
    run(db, QStringLiteral("INSERT INTO %1 SELECT '%2', '%2', t.CKDM, NULL, t.ProductID, t.SpProperty1, t.SpProperty2, "
                           "t.F1, t.F2, t.F1 * COALESCE(p.%3, 0), t.F1 * COALESCE(p.%4, 0) FROM temp.stk_pivot t "
                           "LEFT JOIN SpList p ON p.ProductID = t.ProductID")
                .arg(table, QString::fromUtf8(kindName), unit, standard));
}

// The movements of the period from the view, summed by kind (and by the other warehouse).
void movementRows(sqlite3* db, const QString& table, const QString& view, const QString& from, const QString& to,
                  bool byOther, const QString& condition)
{
    // Without the group flag the other warehouse is NULL in both the select and the grouping.
    // Transfers of 3 pieces to one warehouse and 4 to another are then one row of 7 instead of two
    // rows.
    const QString other = byOther ? QStringLiteral("CKDM1") : QStringLiteral("NULL");
    // The movements are staged in a temp table so that the condition deletes only among them.
    // Applied to the work table itself, it would also reach the opening rows already there.
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.stk_moves"));
    run(db, QStringLiteral("CREATE TEMP TABLE stk_moves (%1)").arg(QLatin1String(kWorkColumns)));
    // date() drops the time of day, so movements at any hour of the last day count, and BETWEEN
    // includes both ends. The amounts are the view's own JE and BZJE, not quantity times today's
    // price as in the opening and closing rows.
    Statement fill(db, QStringLiteral("INSERT INTO temp.stk_moves SELECT LXMC, '发生', ckdm, %1, ProductID, "
                                      "COALESCE(SpProperty1, ''), COALESCE(SpProperty2, ''), SUM(sl), 0, SUM(JE), "
                                      "SUM(BZJE) FROM %2 WHERE date(djrq) BETWEEN ?1 AND ?2 GROUP BY LXMC, ckdm, %1, "
                                      "ProductID, COALESCE(SpProperty1, ''), COALESCE(SpProperty2, '')")
                           .arg(other, view)
                           .toUtf8()
                           .toStdString());
    fill.bindText(1, from);
    fill.bindText(2, to);
    fill.execute();
    // The client's condition is the same text that bookRows applies to stk_pivot, so it can use
    // only columns both tables have: CKDM, ProductID, SpProperty1 and SpProperty2.
    keepMatching(db, QStringLiteral("stk_moves"), condition);
    run(db, QStringLiteral("INSERT INTO %1 SELECT * FROM temp.stk_moves").arg(table));
}

// The price whose caption the last argument carries after the "/".
QString casePrice(sqlite3* db, const QString& caption)
{
    // Turns the caption shown to the user into a price name, which priceColumn then checks against
    // SpList. An unknown caption is refused here, before the work table is read.
    Statement st(db, "SELECT PriceName FROM VW_PriceList WHERE Caption = ?1");
    st.bindText(1, caption.trimmed());
    if (!st.step())
        throw kv::Exception(QStringLiteral("%1: no price %2").arg(kJxcProcedure, caption));
    return priceColumn(db, kJxcProcedure, st.textColumn(0));
}

// Adds names and prices to the stored rows without changing them. JE and BZJE come from the table
// as written, while CASEJE is worked out now as quantity times the chosen price.
void readWorkTable(tsql::ProcedureCall& call, const QString& table, const QString& standard, const QString& unit,
                   const QString& chosen)
{
    sqlite3* db = call.session.db();
    const int deepest = stageAreas(db);
    // ZK is the row's own ratio, so amounts of 240 and 300 give 80, and a zero or missing BZJE
    // gives 0. The CASE in the ordering puts opening, movements and closing in the order of time,
    // which their text would not. The join o names the other warehouse and stays NULL where CKDM1
    // is.
    const QString sql =
        QStringLiteral(
            "SELECT t.LXMC AS LXMC, s.QDDM AS QDDM, r.QDMC AS qdmc, t.CKDM AS CKDM, s.StorageName AS ckmc, "
            "p.SpProperty1 AS SPLB, lb.GGMC AS lbmc, t.ProductID AS ProductID, p.ProductName AS spmc, "
            "t.SpProperty1 AS SpProperty1, g1.GGMC AS gg1mc, t.SpProperty2 AS SpProperty2, g2.GGMC AS gg2mc, "
            "t.SL AS SL, t.zt_sl AS zt_sl, COALESCE(p.%1, 0) AS BZJ, t.BZJE AS BZJE, COALESCE(p.%2, 0) AS DJ, "
            "t.JE AS JE, CASE WHEN COALESCE(t.BZJE, 0) <> 0 THEN t.JE * 100.0 / t.BZJE ELSE 0 END AS ZK, "
            "t.jzlx AS jzlx, t.CKDM1 AS ckdm1, o.StorageName AS ckmc1, NULL AS ABCCode, NULL AS ABCName, "
            "pp.GGMC AS ppmc, nf.GGMC AS nfmc, jj.GGMC AS jjmc, t.SL * COALESCE(p.%3, 0) AS CASEJE%4 "
            "FROM %5 t%6 LEFT JOIN StorageList o ON o.StorageID = t.CKDM1 "
            "ORDER BY CASE t.jzlx WHEN '期初' THEN 0 WHEN '发生' THEN 1 ELSE 2 END, t.CKDM, t.ProductID, "
            "t.SpProperty1, t.SpProperty2, t.LXMC")
            .arg(standard, unit, chosen, areaColumns(deepest), table, namesJoin("t"));
    Statement st(db, sql.toUtf8().toStdString());
    appbase::answerRows(call, st);
}

// EXEC ST_GetStorageJXCAnalyseNew in-transit flag, group flag, from, to, condition, standard price,
// unit price, key, kind, view (kind 4: view/caption of the chosen price).
void storageJxcAnalyse(tsql::ProcedureCall& call)
{
    // One report takes several calls with the same key: kind 1 creates the table, 2 and 3 append
    // to it and 4 reads it. Kind 1 therefore comes first, and repeating 2 or 3 without it would
    // add the same rows twice. The table remains after reading, until the next kind 1 with its
    // key.
    sqlite3* db = call.session.db();
    const bool transit = procedureArg(call, 0) == u"1";
    const bool byOther = procedureArg(call, 1) == u"1";
    const QString from = appbase::dayOf(db, kJxcProcedure, procedureArg(call, 2));
    const QString to = appbase::dayOf(db, kJxcProcedure, procedureArg(call, 3));
    const QString condition = procedureArg(call, 4);
    // Dates, prices, key and view are checked for every kind, so each call must send valid ones
    // even where its kind makes no use of them.
    const QString standard = priceColumn(db, kJxcProcedure, procedureArg(call, 5));
    const QString unit = priceColumn(db, kJxcProcedure, procedureArg(call, 6));
    const QString table = workTable(procedureArg(call, 7));
    const QString kind = procedureArg(call, 8);
    QString last = procedureArg(call, 9);
    QString chosen;
    // Kind 4 sends the view and the caption in one argument, as in "VW_CKJXCMX/caption". The
    // caption is cut off before bookDateOf, which would refuse the combined text as an unknown
    // view.
    if (kind == u"4") {
        const qsizetype slash = last.indexOf(QLatin1Char('/'));
        if (slash < 0)
            throw kv::Exception(QStringLiteral("%1: no chosen price in %2").arg(kJxcProcedure, last));
        chosen = casePrice(db, last.mid(slash + 1));
        last = last.left(slash);
    }
    QString view;
    const appstock::BookDate by = bookDateOf(kJxcProcedure, last, &view);
    if (kind == u"1") {
        // Dropping first lets a key be used again: a new run starts with an empty table instead of
        // adding to the old one.
        run(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
        run(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(table, QLatin1String(kWorkColumns)));
        // The opening is the book of the day before the period. Taken at the first day itself, it
        // would already contain that day's movements, which kind 2 adds as rows of their own.
        bookRows(db, table, previousDay(db, from), by, false, condition, standard, unit, "期初");
    } else if (kind == u"2") {
        movementRows(db, table, view, from, to, byOther, condition);
    } else if (kind == u"3") {
        // Only the closing can include goods in transit, and only with the flag set; the opening
        // passes false.
        bookRows(db, table, to, by, transit, condition, standard, unit, "期末");
    } else if (kind == u"4") {
        readWorkTable(call, table, standard, unit, chosen);
    } else {
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(kJxcProcedure, kind));
    }
}

// Registered as writing because the work table is an ordinary table that outlasts the call, unlike
// the temp tables used on the way.
const tsql::ProcedureRegistrar jxcRegistrar(kJxcProcedure, tsql::ProcedureAccess::Writes, storageJxcAnalyse);

} // namespace

// storageDataAnalyse asks this first, so these two kinds never reach its own parser, which knows
// only 14 to 21.
bool isPivotKind(const QString& kind) { return kind.trimmed() == u"1" || kind.trimmed() == u"2"; }

void storagePivotAnalyse(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("St_StorageDataAnalyse");
    if (procedureArg(call, 5) == u"1")
        stockAtDate(call, procedure);
    else
        usableAtDate(call, procedure);
}

} // namespace appwarehouse

// The in/sales/stock contrast's figures: the remote method ProductStockChangeCompList computes one
// figure group of a date range per product into ProductStockChangeComp under the computer's name,
// and st_GetQueryDataFromServer of kind "ProductStockChangeComp" reads them back. Stock figures are
// the journal's Book; the movements are its ledger columns in the range.

#include <map>

#include <sqlite3.h>

#include <QDate>
#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/appstock/StockBook.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "TerminalSql_p.h"

namespace appterminal {

namespace {

using appbase::procedureArg;
using appbase::Statement;

const char* const kMethod = "ProductStockChangeCompList";
// Stands in for an empty end day in the closing stock, because bookByProduct takes an empty day to
// mean no stock at all.
const char* const kNoEnd = "9999-12-31";

// A day sent as "yyyy-mm-dd", empty for no bound; a text that is no date fails.
QString boundDay(sqlite3* db, const QString& text)
{
    // A text of blanks counts as no bound too; the callers test for it with isEmpty.
    return text.trimmed().isEmpty() ? QString() : appbase::dayOf(db, QString::fromLatin1(kMethod), text);
}

// Turns 2024-03-01 into 2024.03.01, which leaves "-" free to part the two days of a range label.
// An empty day stays empty.
QString label(const QString& day) { return QString(day).replace(QLatin1Char('-'), QLatin1Char('.')); }

// Per product the book of the warehouses and products the condition keeps, at the day.
std::map<QString, double> bookByProduct(sqlite3* db, const QString& condition, const QString& day)
{
    // Group "01" calls this twice on one connection, so the table is built anew each time;
    // otherwise the opening rows would be added into the closing stock.
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.stock_change_book"));
    // The client's condition runs against this table here and against CKJXCMX in columnSums, so it
    // can use only column names that both have.
    run(db, QStringLiteral("CREATE TEMP TABLE stock_change_book (CKDM TEXT COLLATE KV, ProductID TEXT COLLATE KV, "
                           "SL FLOAT)"));
    std::map<QString, double> out;
    if (day.isEmpty())
        return out; // before no bound: nothing
    QStringList warehouses;
    {
        // Warehouses are taken from the journal, so one without a journal row is never visited.
        Statement st(db, "SELECT DISTINCT CKDM FROM CKJXCMX ORDER BY CKDM");
        while (st.step())
            warehouses << st.textColumn(0);
    }
    Statement insert(db, "INSERT INTO temp.stock_change_book VALUES (?1, ?2, ?3)");
    for (const QString& w : warehouses) {
        std::map<QString, double> sums;
        // Book entries that share a product are added up: 2 and 3 of one product become a single
        // row of 5 for the warehouse.
        for (const auto& [v, q] : appstock::book(db, appstock::StockScope{w, {}, {}}, day))
            sums[v.productId] += q;
        for (const auto& [product, q] : sums) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            insert.reset();
            insert.bindText(1, w);
            insert.bindText(2, product);
            sqlite3_bind_double(insert.get(), 3, q);
            insert.execute();
        }
    }
    // The condition is applied only now, after the book of every warehouse is stored, since it may
    // filter by warehouse as well as by product. SQLite looks up an unqualified table name in the
    // temp schema first.
    Statement kept(db, QStringLiteral("SELECT v.ProductID, SUM(v.SL) FROM %1 GROUP BY v.ProductID")
                           .arg(appbase::filteredRows(QStringLiteral("stock_change_book"), condition))
                           .toUtf8()
                           .toStdString());
    while (kept.step())
        out[kept.textColumn(0)] = sqlite3_column_double(kept.get(), 1);
    return out;
}

// Per product the sum of SL of the journal rows of the ledger columns in the range, times sign.
std::map<QString, double> columnSums(sqlite3* db, const QString& condition, const QString& from, const QString& to,
                                     const char* columns, double sign)
{
    std::map<QString, double> out;
    // The column list is spliced in as text, so it has to stay a literal written by the callers
    // below.
    QString range = QStringLiteral("SCol IN (%1)").arg(QLatin1String(columns));
    // Both ends are inclusive, and date() drops the time of day: a row of 2024-03-31 18:30 still
    // counts for the end 2024-03-31. An empty bound leaves its side open.
    if (!from.isEmpty())
        range += QStringLiteral(" AND date(RQ) >= ") + appbase::sqlLiteral(from);
    if (!to.isEmpty())
        range += QStringLiteral(" AND date(RQ) <= ") + appbase::sqlLiteral(to);
    Statement st(db, QStringLiteral("SELECT v.ProductID, SUM(v.SL) FROM %1 WHERE %2 GROUP BY v.ProductID")
                         .arg(appbase::filteredRows(QStringLiteral("CKJXCMX"), condition), range)
                         .toUtf8()
                         .toStdString());
    // A product without a journal row in the range gets no entry here; it becomes 0 at the insert
    // if another figure of the group has it.
    while (st.step())
        out[st.textColumn(0)] = sign * sqlite3_column_double(st.get(), 1);
    return out;
}

// ProductStockChangeCompList(group, start, end, computer, condition): "00" deletes the computer's
// rows; "01" the opening and closing stock, "02" adjustments and purchases, "03" shop and channel
// deliveries and the terminal sales, each product's row under the computer with the range's label.
kv::RemoteValue productStockChangeCompList(appsrv::MethodCall& call)
{
    sqlite3* db = call.db;
    const QString group = call.text(0).trimmed();
    const QString host = call.text(3);
    const QString condition = call.text(4);
    // Clearing covers all ranges of the computer and returns before the dates are read, so they
    // may be anything.
    if (group == u"00") {
        Statement del(db, "DELETE FROM ProductStockChangeComp WHERE HOSTName = ?1");
        del.bindText(1, host);
        del.execute();
        return kv::RemoteValue::fromBool(true);
    }
    // Both days are checked before any figure is computed or row replaced, so a bad date leaves
    // the stored rows as they were.
    const QString from = boundDay(db, call.text(1));
    const QString to = boundDay(db, call.text(2));
    // The order of this list matters: column names, placeholders and bindings below all go by
    // position, and the first entry marks the group when old rows are deleted.
    std::vector<std::pair<const char*, std::map<QString, double>>> figures;
    if (group == u"01") {
        // The opening stock is the book of the day before the start: 2024-03-01 asks for
        // 2024-02-29. Without a start it stays empty, which yields no opening stock.
        const QString before =
            from.isEmpty() ? QString() : QDate::fromString(from, Qt::ISODate).addDays(-1).toString(Qt::ISODate);
        figures.emplace_back("BeginStockSL", bookByProduct(db, condition, before));
        figures.emplace_back("EndStockSL", bookByProduct(db, condition, to.isEmpty() ? QLatin1String(kNoEnd) : to));
    } else if (group == u"02") {
        figures.emplace_back("AdjectSL", columnSums(db, condition, from, to, "13", 1));
        figures.emplace_back("PurchaseSL", columnSums(db, condition, from, to, "1, 2", 1));
    } else if (group == u"03") {
        figures.emplace_back("PeihuoSL", columnSums(db, condition, from, to, "7, 10", 1));
        figures.emplace_back("RoutePeihuoSL", columnSums(db, condition, from, to, "3, 6", 1));
        // The sign turns the journal's sum round, so -40 is stored as 40.
        figures.emplace_back("POSSL", columnSums(db, condition, from, to, "11, 12", -1));
    } else {
        // An unknown group ends here with nothing written, so figures is never empty from here on
        // and front() below is valid.
        return kv::RemoteValue::fromBool(false);
    }
    // Turned round by product, so a product found in only one of the group's figures still gets
    // its row.
    std::map<QString, std::map<QString, double>> rows; // product -> column -> figure
    for (const auto& [column, sums] : figures)
        for (const auto& [product, q] : sums)
            rows[product][QLatin1String(column)] = q;
    // Part of the key that the delete uses, such as 2024.03.01-2024.03.31; an open start gives
    // -2024.03.31.
    const QString area = label(from) + QLatin1Char('-') + label(to);
    // The figures are computed before this point, so only the delete and the inserts run inside
    // the transaction.
    appbase::WriteTransaction tx(db);
    // a range computed again (a period compared with itself) replaces the group's rows of that range
    Statement replaced(db, QStringLiteral("DELETE FROM ProductStockChangeComp WHERE HOSTName = ?1 AND QueryRQArea = ?2 "
                                          "AND %1 IS NOT NULL")
                               .arg(QLatin1String(figures.front().first))
                               .toUtf8()
                               .toStdString());
    replaced.bindText(1, host);
    replaced.bindText(2, area);
    replaced.execute();
    QString columns;
    QString places;
    for (int i = 0; i < int(figures.size()); ++i) {
        columns += QStringLiteral(", ") + QLatin1String(figures.at(size_t(i)).first);
        // Numbers ?1 to ?3 are the computer, range and product, so figures start at ?4; group "03"
        // uses ?4 to ?6.
        places += QStringLiteral(", ?%1").arg(i + 4);
    }
    QString properties;
    QString names;
    QString joins;
    // Codes and names are copied into the row, so reading back needs no joins, and a later change
    // in SpList shows only after computing again.
    for (int i = 1; i <= 7; ++i) {
        properties += QStringLiteral(", SpProperty%1, SpProperty%1MC").arg(i);
        names += QStringLiteral(", p.SpProperty%1, c%1.GGMC").arg(i);
        joins += QStringLiteral(" LEFT JOIN SpProperty%1 c%1 ON c%1.GGDM = p.SpProperty%1").arg(i);
    }
    // The one-row sub-select keeps a product that SpList lacks: its row is stored with NULL
    // properties. Each spliced list brings its own leading comma.
    Statement insert(db, QStringLiteral("INSERT INTO ProductStockChangeComp (HOSTName, QueryRQArea, ProductID%1%2) "
                                        "SELECT ?1, ?2, ?3%3%4 FROM (SELECT ?3 AS ProductID) x LEFT JOIN SpList p "
                                        "ON p.ProductID = x.ProductID%5")
                             .arg(properties, columns, names, places, joins)
                             .toUtf8()
                             .toStdString());
    for (const auto& [product, values] : rows) {
        insert.reset();
        insert.bindText(1, host);
        insert.bindText(2, area);
        insert.bindText(3, product);
        for (int i = 0; i < int(figures.size()); ++i) {
            const auto it = values.find(QLatin1String(figures.at(size_t(i)).first));
            // A missing figure is stored as 0, not NULL. The delete above recognises a group's
            // rows by its first column being filled, while other groups' columns are left out of
            // the insert.
            sqlite3_bind_double(insert.get(), i + 4, it == values.end() ? 0.0 : it->second);
        }
        insert.execute();
    }
    tx.commit();
    // True also when no product had a figure; the range's former rows of the group are then simply
    // gone.
    return kv::RemoteValue::fromBool(true);
}

const appsrv::MethodRegistrar changeCompRegistrar("ProductStockChangeCompList", productStockChangeCompList);

// st_GetQueryDataFromServer '', condition over ProductStockChangeComp ("HOSTName='...'"), kind.
void stockChangeComp(tsql::ProcedureCall& call)
{
    // Groups are not merged: a product computed under "01", "02" and "03" for one range comes back
    // as three rows, each showing 0 in the other groups' columns.
    QString columns = QStringLiteral("v.ProductID, v.QueryRQArea");
    for (const char* f : {"BeginStockSL", "AdjectSL", "PurchaseSL", "PeihuoSL", "RoutePeihuoSL", "POSSL", "EndStockSL"})
        columns += QStringLiteral(", round(COALESCE(v.%1, 0), 2) AS %1").arg(QLatin1String(f));
    for (int i = 1; i <= 7; ++i)
        columns += QStringLiteral(", v.SpProperty%1, v.SpProperty%1MC").arg(i);
    // The computer is not added here, so the condition has to name it. Ranges sort as label text.
    Statement st(call.session.db(), QStringLiteral("SELECT %1 FROM %2 ORDER BY v.QueryRQArea, v.ProductID")
                                        .arg(columns, appbase::filteredRows(QStringLiteral("ProductStockChangeComp"),
                                                                            procedureArg(call, 1)))
                                        .toUtf8()
                                        .toStdString());
    appbase::answerRows(call, st);
}

const appstock::QueryKindRegistrar changeCompKind(QStringLiteral("ProductStockChangeComp"), stockChangeComp);

} // namespace

} // namespace appterminal

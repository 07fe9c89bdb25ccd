// StoreClosingProductSign(year, month, '', 'CLOSING' | 'RCLOSING'): closes a month's stock into a
// snapshot, or reopens the newest closed month.

#include "kv/appstock/StockClosing.h"

#include <sqlite3.h>

#include <QDate>

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"

namespace appstock {

namespace {

using appbase::Statement;

struct Month {
    int year = 0;
    int month = 0;
};

// The latest closed month, or nothing when no month has been closed; closing and reopening both
// take their permission from it.
std::optional<Month> newestClosed(sqlite3* db)
{
    Statement st(db, "SELECT Year, Month FROM StockClosing ORDER BY Year DESC, Month DESC LIMIT 1");
    if (!st.step())
        return std::nullopt;
    return Month{int(st.intColumn(0)), int(st.intColumn(1))};
}

// The closing day of a month by the month-end mode: the calendar month's end, or day MonthEndToDay.
QString closingDate(sqlite3* db, const Month& m)
{
    const QDate first(m.year, m.month, 1);
    int day = first.daysInMonth();
    // The settings table may be absent, and a SELECT on it would then fail, so its existence is
    // checked first.
    if (!appbase::tableName(db, QStringLiteral("AccountMonthEndMode")).isEmpty()) {
        Statement st(db, "SELECT MonthEndMode, MonthEndToDay FROM AccountMonthEndMode LIMIT 1");
        // Mode 0 with a day of at least 1 sets a fixed closing day, held within the month: day 31
        // gives 28 February in 2023. In other cases the calendar month's end stands.
        if (st.step() && !st.nullColumn(0) && st.intColumn(0) == 0 && st.intColumn(1) >= 1)
            day = std::min(int(st.intColumn(1)), day);
    }
    return QDate(m.year, m.month, day).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// The snapshot of the month: the previous snapshot plus the journal after it, up to the closing day.
bool closeMonth(sqlite3* db, const Month& m)
{
    // The first closing may be of any month. After that, just the month following the newest is
    // accepted, as each snapshot builds on the one before: after December 2023 comes January 2024.
    const auto newest = newestClosed(db);
    QString previousDate;
    if (newest) {
        const QDate next = QDate(newest->year, newest->month, 1).addMonths(1);
        if (next.year() != m.year || next.month() != m.month)
            return false;
        Statement st(db, "SELECT ClosingDate FROM StockClosing WHERE Year = ?1 AND Month = ?2");
        st.bindInt64(1, newest->year);
        st.bindInt64(2, newest->month);
        st.step();
        previousDate = st.textColumn(0);
    }
    const QString date = closingDate(db, m);
    // The journal part begins after the previous closing date and includes the new one, so a row
    // dated on a closing day is counted in one snapshot and not in two. Variants that sum to zero
    // get no row.
    Statement snapshot(db, "INSERT INTO StockMonthEnd (Year, Month, CKDM, ProductID, SpProperty1, SpProperty2, SL) "
                           "SELECT ?1, ?2, CKDM, ProductID, SpProperty1, SpProperty2, SUM(SL) FROM ("
                           " SELECT CKDM, ProductID, SpProperty1, SpProperty2, SL FROM StockMonthEnd"
                           "  WHERE Year = ?3 AND Month = ?4"
                           " UNION ALL SELECT CKDM, ProductID, SpProperty1, SpProperty2, SL FROM CKJXCMX"
                           "  WHERE RQ > ?5 AND RQ <= ?6)"
                           " GROUP BY CKDM, ProductID, SpProperty1, SpProperty2 HAVING SUM(SL) <> 0");
    snapshot.bindInt64(1, m.year);
    snapshot.bindInt64(2, m.month);
    snapshot.bindInt64(3, newest ? newest->year : 0);
    snapshot.bindInt64(4, newest ? newest->month : 0);
    snapshot.bindText(5, previousDate);
    snapshot.bindText(6, date);
    snapshot.execute();
    // This record is what makes the snapshot count: book finds the month through StockClosing.
    // Both inserts must therefore be committed together.
    Statement closed(db, "INSERT INTO StockClosing (Year, Month, ClosingDate) VALUES (?1, ?2, ?3)");
    closed.bindInt64(1, m.year);
    closed.bindInt64(2, m.month);
    closed.bindText(3, date);
    closed.execute();
    return true;
}

// Just the newest closed month can be reopened, because a later snapshot would already contain its
// figures. With snapshot and closing record gone, stock is again read from the previous snapshot
// plus the journal.
bool reopenMonth(sqlite3* db, const Month& m)
{
    const auto newest = newestClosed(db);
    if (!newest || newest->year != m.year || newest->month != m.month)
        return false;
    for (const char* sql : {"DELETE FROM StockMonthEnd WHERE Year = ?1 AND Month = ?2",
                            "DELETE FROM StockClosing WHERE Year = ?1 AND Month = ?2"}) {
        Statement st(db, sql);
        st.bindInt64(1, m.year);
        st.bindInt64(2, m.month);
        st.execute();
    }
    return true;
}

} // namespace

// Opens no transaction itself; the caller holds one around it and commits when the answer is true.
bool closeStockMonth(sqlite3* db, int year, int month) { return closeMonth(db, {year, month}); }

bool reopenStockMonth(sqlite3* db, int year, int month) { return reopenMonth(db, {year, month}); }

namespace {

kv::RemoteValue storeClosingProductSign(appsrv::MethodCall& call)
{
    bool yearOk = false;
    bool monthOk = false;
    const Month m{call.text(0).trimmed().toInt(&yearOk), call.text(1).trimmed().toInt(&monthOk)};
    // Checked before a QDate is built from the numbers; a text that is no number is refused here
    // as well.
    if (!yearOk || !monthOk || m.month < 1 || m.month > 12 || m.year < 1900 || m.year > 9999)
        return kv::RemoteValue::fromBool(false);
    const QString action = call.text(3).trimmed().toUpper();
    // Opened before the newest closed month is read, so that the check and the writes that rely on
    // it belong to one transaction.
    appbase::WriteTransaction tx(call.db);
    bool done = false;
    if (action == QLatin1String("CLOSING"))
        done = closeStockMonth(call.db, m.year, m.month);
    else if (action == QLatin1String("RCLOSING"))
        done = reopenStockMonth(call.db, m.year, m.month);
    // Committed just when a month was closed or reopened; an unknown action or a month out of turn
    // leaves done false and answers false.
    if (done)
        tx.commit();
    return kv::RemoteValue::fromBool(done);
}

const appsrv::MethodRegistrar closingRegistrar("StoreClosingProductSign", storeClosingProductSign);

} // namespace

} // namespace appstock

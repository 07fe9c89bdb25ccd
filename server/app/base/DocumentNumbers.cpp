/*
 * Gives out consecutive document numbers per key and takes the latest one back. BillList holds the
 * counter of a key and BillDraw who drew which value. drawNumber writes both in one transaction;
 * takeBackNumber joins them and lowers the counter only for the number it stands at now.
 */
#include "kv/appbase/DocumentNumbers.h"

#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"

namespace appbase {

QString documentNumber(const QString& key, qint64 counter)
{
    // Five digits are a minimum: key AB with 42 gives AB00042, with 123456 it gives AB123456.
    return key + QStringLiteral("%1").arg(counter, 5, 10, QLatin1Char('0'));
}

namespace {

// Draws older than this many numbers under their key are forgotten: only the last number of a key
// is ever given back.
constexpr qint64 KeptDraws = 1000;

} // namespace

QString drawNumber(sqlite3* db, const QString& key, const NumberDrawer& by)
{
    const QString k = key.trimmed();
    if (k.isEmpty())
        throw kv::Exception(QStringLiteral("GetOutNumber: empty key"));
    WriteTransaction tx(db);
    // The first draw of a key inserts 1 and later ones add 1, with a NULL count taken as 0.
    // RETURNING hands back the new value, so no second read is needed.
    Statement st(db, "INSERT INTO BillList (BillID, BillName, BillCount) VALUES (?1, '', 1) "
                     "ON CONFLICT (BillID) DO UPDATE SET BillCount = IFNULL(BillCount, 0) + 1 "
                     "RETURNING BillCount");
    st.bindText(1, k);
    if (!st.step())
        throw kv::Exception(QStringLiteral("GetOutNumber: no counter for %1").arg(k));
    const qint64 counter = st.intColumn(0);
    st.execute();
    // A counter set back by hand may meet the record of an earlier draw of the same value.
    Statement record(db, "INSERT OR REPLACE INTO BillDraw (BillID, BillCount, ULDM, Workstation, SessionID) "
                         "VALUES (?1, ?2, ?3, ?4, ?5)");
    record.bindText(1, k);
    record.bindInt64(2, counter);
    record.bindText(3, by.operatorCode);
    record.bindText(4, by.workstation);
    record.bindText(5, by.sessionId);
    record.execute();
    // At counter 1500 the draws up to 500 go; up to counter 1000 the bound is not above zero, so
    // draws numbered from 1 stay.
    Statement forget(db, "DELETE FROM BillDraw WHERE BillID = ?1 AND BillCount <= ?2");
    forget.bindText(1, k);
    forget.bindInt64(2, counter - KeptDraws);
    forget.execute();
    tx.commit();
    return documentNumber(k, counter);
}

bool takeBackNumber(sqlite3* db, const QString& key, const QString& number, const NumberDrawer& by,
                    const std::function<bool(const QString& sessionId)>& connected)
{
    const QString k = key.trimmed();
    if (k.isEmpty())
        return false;
    WriteTransaction tx(db);
    Statement read(db, "SELECT b.BillCount, d.ULDM, d.Workstation, d.SessionID FROM BillList b "
                       "LEFT JOIN BillDraw d ON d.BillID = b.BillID AND d.BillCount = b.BillCount "
                       "WHERE b.BillID = ?1");
    read.bindText(1, k);
    // Column 1 is NULL when the join finds no draw for the current count; nobody can then be shown
    // to have drawn it.
    if (!read.step() || read.nullColumn(0) || read.nullColumn(1))
        return false;
    const qint64 counter = read.intColumn(0);
    if (counter <= 0 || documentNumber(k, counter).compare(number.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    const QString drawnBy = read.textColumn(1);
    const QString drawnAt = read.textColumn(2);
    const QString drawnIn = read.textColumn(3);
    if (drawnBy.compare(by.operatorCode, Qt::CaseInsensitive) != 0 || drawnAt != by.workstation)
        return false;
    // The same operator at the same workstation may return a number from an earlier session, but
    // not while that session is still connected.
    if (drawnIn != by.sessionId && connected && connected(drawnIn))
        return false;
    // Returning AB00042 leaves the counter at 41, so the next draw gives 42 again. The draw's
    // record goes in the same transaction.
    Statement lower(db, "UPDATE BillList SET BillCount = BillCount - 1 WHERE BillID = ?1 AND BillCount = ?2");
    lower.bindText(1, k);
    lower.bindInt64(2, counter);
    lower.execute();
    Statement forget(db, "DELETE FROM BillDraw WHERE BillID = ?1 AND BillCount = ?2");
    forget.bindText(1, k);
    forget.bindInt64(2, counter);
    forget.execute();
    tx.commit();
    return true;
}

} // namespace appbase

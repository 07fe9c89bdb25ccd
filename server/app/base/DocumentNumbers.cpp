#include "kv/appbase/DocumentNumbers.h"

#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"

namespace appbase {

QString documentNumber(const QString& key, qint64 counter)
{
    return key + QStringLiteral("%1").arg(counter, 5, 10, QLatin1Char('0'));
}

QString drawNumber(sqlite3* db, const QString& key)
{
    const QString k = key.trimmed();
    if (k.isEmpty())
        throw kv::Exception(QStringLiteral("GetOutNumber: empty key"));
    WriteTransaction tx(db);
    Statement st(db, "INSERT INTO BillList (BillID, BillName, BillCount) VALUES (?1, '', 1) "
                     "ON CONFLICT (BillID) DO UPDATE SET BillCount = IFNULL(BillCount, 0) + 1 "
                     "RETURNING BillCount");
    st.bindText(1, k);
    if (!st.step())
        throw kv::Exception(QStringLiteral("GetOutNumber: no counter for %1").arg(k));
    const qint64 counter = st.intColumn(0);
    st.execute();
    tx.commit();
    return documentNumber(k, counter);
}

bool takeBackNumber(sqlite3* db, const QString& key, const QString& number)
{
    const QString k = key.trimmed();
    if (k.isEmpty())
        return false;
    WriteTransaction tx(db);
    Statement read(db, "SELECT BillCount FROM BillList WHERE BillID = ?1");
    read.bindText(1, k);
    if (!read.step() || read.nullColumn(0))
        return false;
    const qint64 counter = read.intColumn(0);
    if (counter <= 0 || documentNumber(k, counter).compare(number.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    Statement lower(db, "UPDATE BillList SET BillCount = BillCount - 1 WHERE BillID = ?1 AND BillCount = ?2");
    lower.bindText(1, k);
    lower.bindInt64(2, counter);
    lower.execute();
    tx.commit();
    return true;
}

} // namespace appbase

/*
 * Checks an operator's login against UserList and reads group lists. passwordDigest makes the hex
 * MD5 text that checkOperator compares with PWD; groupCodes and isAdministrator work on the text
 * of a GroupID list.
 */
#include "kv/appbase/Operators.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringEncoder>

#include "kv/appbase/SqlHelpers.h"

namespace appbase {

QString passwordDigest(const QString& password)
{
    QStringEncoder gbk("GBK");
    const QByteArray bytes = gbk.isValid() ? QByteArray(gbk.encode(password)) : password.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

std::optional<OperatorRow> checkOperator(sqlite3* db, const QString& code, const QString& digest)
{
    const QString c = code.trimmed();
    const QString d = digest.trimmed();
    if (c.isEmpty() || d.isEmpty())
        return std::nullopt;
    // A row whose SYZT is NULL is refused like one with '0', since the comparison is then not
    // true.
    Statement st(db, "SELECT ULDM, ULMC, GroupID, Dept FROM UserList "
                     "WHERE ULDM = ?1 AND PWD = ?2 AND SYZT <> '0'");
    st.bindText(1, c);
    st.bindText(2, d);
    if (!st.step())
        return std::nullopt;
    return OperatorRow{st.textColumn(0).trimmed(), st.textColumn(1).trimmed(), st.textColumn(2).trimmed(),
                       st.textColumn(3).trimmed()};
}

QStringList groupCodes(const QString& groupList)
{
    // "'001', 002,'001'" gives 001 and 002: quotes come off and repeats are dropped.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QStringList out;
    for (QString item : groupList.split(separators, Qt::SkipEmptyParts)) {
        if (item.size() >= 2 && item.startsWith(QLatin1Char('\'')) && item.endsWith(QLatin1Char('\'')))
            item = item.mid(1, item.size() - 2);
        item = item.trimmed();
        if (!item.isEmpty() && !out.contains(item, Qt::CaseInsensitive))
            out << item;
    }
    return out;
}

bool isAdministrator(const QString& groupList)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList items = groupList.split(separators, Qt::SkipEmptyParts);
    // The items keep their quotes here, so '000' matches and a bare 000 does not.
    return items.contains(QStringLiteral("'000'"));
}

} // namespace appbase

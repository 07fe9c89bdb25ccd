/*
 * Turns the texts a warehouse procedure receives into parts for its SQL: a day's start, a checked
 * column name, a translated condition. The first two refuse bad input with a kv::Exception that
 * begins with the procedure's name.
 */
#include "WarehouseSql.h"

#include <string_view>

#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appwarehouse {

namespace {

kv::Exception noDate(const QString& procedure, const QString& text)
{
    return kv::Exception(QStringLiteral("%1: %2 is no date").arg(procedure, text));
}

} // namespace

QString dayStart(sqlite3* db, const QString& procedure, const QString& text)
{
    if (text.isEmpty())
        throw noDate(procedure, text);
    return appbase::dayOf(db, procedure, text) + QStringLiteral(" 00:00:00");
}

QString productPriceColumn(sqlite3* db, const QString& procedure, const QString& key)
{
    const QString column = appbase::findColumn(appbase::tableColumns(db, QStringLiteral("SpList")), key);
    if (key.isEmpty() || column.isEmpty())
        throw kv::Exception(QStringLiteral("%1: no price %2").arg(procedure, key));
    return column;
}

QString translatedSql(const QString& tsqlText)
{
    const QByteArray text = tsqlText.toUtf8();
    QString sql = tsql::translate(std::string_view(text.constData(), size_t(text.size()))).trimmed();
    // Takes one semicolon per pass, so a translation ending in ";;" loses both. The trim came
    // earlier, so a blank in front of them stays.
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

} // namespace appwarehouse

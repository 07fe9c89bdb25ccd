/*
 * Tells whether two comma-separated code lists share a code, comparing trimmed items with letter
 * case.
 */
#include "kv/framework/PropertyListsUnit.h"

#include <QStringList>

namespace {

QStringList items(const QString& list)
{
    QStringList out;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString code = item.trimmed();
        if (!code.isEmpty())
            out << code;
    }
    return out;
}

} // namespace

bool ListsOverlap(const QString& newList, const QString& rowList)
{
    const QStringList fresh = items(newList);
    const QStringList row = items(rowList);
    // A list without codes sets no limit, so " , " against "A1" counts as an overlap.
    if (fresh.isEmpty() || row.isEmpty())
        return true;
    for (const QString& code : fresh) {
        if (row.contains(code))
            return true;
    }
    return false;
}

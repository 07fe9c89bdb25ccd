/*
 * Keeps two process-wide tables of query answers, one by kind and one by kind and view, which the
 * registrars fill and the findQueryKind overloads read. An answer registered for the view wins
 * over the kind's general one.
 */
#include "kv/appstock/QueryKinds.h"

#include <QHash>

namespace appstock {

namespace {

// Created on first use, so that static registrars in other source files can fill it whatever the
// order of initialisation.
QHash<QString, tsql::Procedure>& kinds()
{
    static QHash<QString, tsql::Procedure> registered;
    return registered;
}

// kind + '|' + view, lower case
QHash<QString, tsql::Procedure>& viewKinds()
{
    static QHash<QString, tsql::Procedure> registered;
    return registered;
}

QString viewKey(const QString& kind, const QString& view)
{
    return kind.trimmed().toLower() + QLatin1Char('|') + view.trimmed().toLower();
}

} // namespace

QueryKindRegistrar::QueryKindRegistrar(const QString& kind, tsql::Procedure answer)
{
    kinds()[kind.toLower()] = std::move(answer);
}

QueryKindRegistrar::QueryKindRegistrar(const QString& kind, const QStringList& views, const tsql::Procedure& answer)
{
    for (const QString& view : views)
        viewKinds()[viewKey(kind, view)] = answer;
}

tsql::Procedure findQueryKind(const QString& kind) { return kinds().value(kind.trimmed().toLower()); }

tsql::Procedure findQueryKind(const QString& kind, const QString& view)
{
    if (tsql::Procedure answer = viewKinds().value(viewKey(kind, view)))
        return answer;
    return findQueryKind(kind);
}

} // namespace appstock

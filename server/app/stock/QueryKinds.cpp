#include "kv/appstock/QueryKinds.h"

#include <QHash>

namespace appstock {

namespace {

QHash<QString, tsql::Procedure>& kinds()
{
    static QHash<QString, tsql::Procedure> registered;
    return registered;
}

} // namespace

QueryKindRegistrar::QueryKindRegistrar(const QString& kind, tsql::Procedure answer)
{
    kinds()[kind.toLower()] = std::move(answer);
}

tsql::Procedure findQueryKind(const QString& kind) { return kinds().value(kind.trimmed().toLower()); }

} // namespace appstock

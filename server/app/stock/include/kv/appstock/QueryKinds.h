#pragma once

#include <QString>
#include <QStringList>

#include "kv/tsql/Session.h"

namespace appstock {

// Further kinds of st_GetQueryDataFromServer answered by another area: the kind (the third argument,
// compared without regard to case) names the function that answers the whole call.
struct QueryKindRegistrar {
    QueryKindRegistrar(const QString& kind, tsql::Procedure answer);
    // Only over the listed views (the first argument trimmed, compared without regard to case); over
    // any other view the kind is answered as before.
    QueryKindRegistrar(const QString& kind, const QStringList& views, const tsql::Procedure& answer);
};

// The registered answer of a kind; empty when none.
tsql::Procedure findQueryKind(const QString& kind);
// The same, with the answers registered for the call's view first.
tsql::Procedure findQueryKind(const QString& kind, const QString& view);

} // namespace appstock

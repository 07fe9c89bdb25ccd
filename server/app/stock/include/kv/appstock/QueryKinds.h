#pragma once

#include <QString>
#include <QStringList>

#include "kv/tsql/Session.h"

namespace appstock {

// Further kinds of st_GetQueryDataFromServer answered by another area: the kind (the third argument,
// compared without regard to case) names the function that answers the whole call.
struct QueryKindRegistrar {
    QueryKindRegistrar(const QString& kind, tsql::Procedure answer);
    // The kind over these views alone (the first argument, trimmed, compared without regard to case);
    // the kind over any other view keeps its plain answer.
    QueryKindRegistrar(const QString& kind, const QStringList& views, tsql::Procedure answer);
};

// The registered answer of a kind; empty when none.
tsql::Procedure findQueryKind(const QString& kind);
// The answer of a kind over a view: the one registered for that view, else the kind's plain one.
tsql::Procedure findQueryKind(const QString& kind, const QString& view);

} // namespace appstock

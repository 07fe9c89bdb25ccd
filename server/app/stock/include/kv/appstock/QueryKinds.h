#pragma once

#include <QString>

#include "kv/tsql/Session.h"

namespace appstock {

// Further kinds of st_GetQueryDataFromServer answered by another area: the kind (the third argument,
// compared without regard to case) names the function that answers the whole call.
struct QueryKindRegistrar {
    QueryKindRegistrar(const QString& kind, tsql::Procedure answer);
};

// The registered answer of a kind; empty when none.
tsql::Procedure findQueryKind(const QString& kind);

} // namespace appstock

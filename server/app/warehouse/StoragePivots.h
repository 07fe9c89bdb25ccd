#pragma once

#include <QString>

namespace tsql {
struct ProcedureCall;
}

namespace appwarehouse {

// Whether St_StorageDataAnalyse's kind is one of the pivots' ("1" stock at a date, "2" usable).
bool isPivotKind(const QString& kind);
// EXEC St_StorageDataAnalyse date, condition, price, price or flag, view, kind ("1" or "2").
void storagePivotAnalyse(tsql::ProcedureCall& call);

} // namespace appwarehouse

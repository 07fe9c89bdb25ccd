#pragma once

#include <QString>
#include <QStringList>

namespace tsql {
struct ProcedureCall;
}

namespace appbase {

// The size pivot of a document's lines (the number is the call's second argument): DJBH, ProductID,
// SpProperty1, WZ1-WZ25 and SL per product and colour, then each of amounts, a price ("DJ") as the
// lowest of the lines' and an amount ("JE", a name ending in JE) summed.
void answerPrintPivot(tsql::ProcedureCall& call, const QString& lineTable, const QStringList& amounts);

} // namespace appbase

#pragma once

#include <cstddef>

#include <QString>

namespace tsql {
struct ProcedureCall;
}

namespace appbase {

class Statement;

// Argument i of a procedure call, trimmed; empty when absent or NULL.
QString procedureArg(const tsql::ProcedureCall& call, size_t i);

// Hands a prepared, bound statement to the caller's sink as the procedure's answer.
void answerRows(tsql::ProcedureCall& call, Statement& st);

} // namespace appbase

/*
 * Reads a procedure's arguments as trimmed text and passes a statement's rows to the call's sink.
 */
#include "kv/appbase/ProcedureAnswer.h"

#include <sqlite3.h>

#include "kv/appbase/SqlHelpers.h"
#include "kv/tsql/Session.h"

namespace appbase {

QString procedureArg(const tsql::ProcedureCall& call, size_t i)
{
    // A missing argument and a NULL one both read as empty text.
    if (i >= call.args.size() || !call.args[i])
        return {};
    return call.args[i]->trimmed();
}

void answerRows(tsql::ProcedureCall& call, Statement& st)
{
    if (!call.sink)
        return;
    const std::vector<std::optional<kv::FieldType>> hints(size_t(sqlite3_column_count(st.get())));
    call.sink->statementRows(st.get(), hints);
}

} // namespace appbase

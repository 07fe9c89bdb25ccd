#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "kv/data/RecordSet.h"

namespace tsql {

using TypeHints = std::vector<std::optional<kv::FieldType>>;

// One translated statement of a client text.
struct Step {
    enum class Kind { Sql, Exec, If };
    Kind kind = Kind::Sql;
    std::string sql;         // Sql: the SQLite statement; If: a query answering 1 (then) or 0 (else)
    bool yieldsRows = false; // Sql: a SELECT whose rows answer the text
    bool writes = false;
    TypeHints hints;   // yieldsRows: known types of the leading result columns
    QString procedure; // Exec
    std::vector<std::optional<QString>> args;
    std::vector<Step> thenSteps;
    std::vector<Step> elseSteps;
};

struct Script {
    std::vector<Step> steps;
    bool writes = false; // some step may change data
};

// While one lives on a thread, the translations and the waits for the write turn on that thread ask
// stop now and then and give up with a kv::Exception when it answers true, so a call's time limit
// and stop cover them too.
class CallStopScope {
public:
    explicit CallStopScope(std::function<bool()> stop);
    ~CallStopScope();
    CallStopScope(const CallStopScope&) = delete;
    CallStopScope& operator=(const CallStopScope&) = delete;

private:
    std::function<bool()> m_previous;
};
// Whether the thread's CallStopScope says to stop (false without one).
bool callStopped();

// Parses and translates every statement of a client text; throws TranslateError naming the first
// construct it cannot translate.
Script translateScript(std::string_view text);

// A readable rendering of a script: its SQLite statements, EXEC and IF steps in order.
QString renderScript(const Script& script);

// 'text' with inner single quotes doubled: a value as a string literal of a statement's text.
std::string quoteString(std::string_view text);

} // namespace tsql

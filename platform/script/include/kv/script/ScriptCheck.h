#pragma once

#include <QString>

namespace kv {

// The header line the rule scripts are checked under: the script is the body of this function.
inline constexpr const char* kRuleFunctionHeader = "function GetResult:string;";

// Outcome of a syntax check: where the first error stands (offset into the text) and what it is.
struct ScriptCheck {
    bool ok = false;
    int position = -1;
    QString reason;
};

// Checks a module of one function in the rule dialect: "function Name : Type ;" followed by a
// Begin/End block of assignments to Result and if/then/else, ending with "End;". Expressions hold
// quoted texts, numbers, Result, parentheses, the arithmetic and comparison operators and AND/OR;
// comparisons bind tighter than AND and OR. Any other name is an undeclared identifier and fails.
ScriptCheck checkScriptModule(const QString& text);

// The rule script as the check compiles it: the header line, then the script.
ScriptCheck checkRuleScript(const QString& script);

} // namespace kv

#pragma once

#include <span>

#include <QString>

struct sqlite3;

namespace appbase {

// A state action of a document kind: the word the client sends (any letter case) and the flag, person
// and date columns it sets.
struct StateAction {
    const char* action;
    const char* flag;
    const char* person;
    const char* date;
};

// A document kind of a state procedure: its code, header table and actions. A sending kind refuses
// a stop once sent and an acceptance before it is sent.
struct StateKind {
    const char* code;
    const char* header;
    std::span<const StateAction> actions;
    bool sends = false;
};

// The kind and action a state procedure found for its arguments.
struct StateChange {
    const StateKind* kind = nullptr;
    const StateAction* action = nullptr;
};

// Sets the action's flag with the person and the server date on the numbered document of the kind.
// Raises kv::Exception for an unknown kind or action; declines (StatementRefused, nothing changed)
// an unknown number, a flag already set, a stopped document and the sending kinds' refusals.
StateChange setDocumentState(sqlite3* db, const QString& procedure, std::span<const StateKind> kinds,
                             const QString& number, const QString& kind, const QString& action, const QString& person);

} // namespace appbase

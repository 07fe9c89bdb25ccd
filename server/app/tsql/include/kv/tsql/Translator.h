#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "kv/data/RecordSet.h"

namespace tsql {

// A value's type as the original would have it: declared by the schema, written as a literal or
// worked out of an expression.
struct TypeHint {
    kv::FieldType type = kv::FieldType::String;
    int size = 0;      // text: its length (0 = unbounded)
    int precision = 0; // Decimal
    int scale = 0;     // Decimal; Currency 4
    TypeHint() = default;
    TypeHint(kv::FieldType t, int length = 0, int digits = 0, int places = 0) // NOLINT(google-explicit-constructor)
        : type(t), size(length), precision(digits), scale(places)
    {
    }
    friend bool operator==(const TypeHint& h, kv::FieldType t) { return h.type == t; }
    bool integral() const
    {
        return type == kv::FieldType::Int16 || type == kv::FieldType::Int32 || type == kv::FieldType::Int64
               || type == kv::FieldType::Boolean;
    }
    bool text() const
    {
        return type == kv::FieldType::String || type == kv::FieldType::WideString || type == kv::FieldType::Memo;
    }
};

using TypeHints = std::vector<std::optional<TypeHint>>;

// One column of a table or view as the schema declares it.
struct CatalogColumn {
    std::string name;
    std::optional<TypeHint> type;
};

// The tables and views a translation may read the declared types of.
class Catalog {
public:
    virtual ~Catalog();
    // The columns of a table or view (names without regard to case), or null when there is none.
    virtual const std::vector<CatalogColumn>* columns(std::string_view table) = 0;
};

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
// construct it cannot translate. With a catalog the columns' declared types decide the arithmetic,
// ISNULL, the lengths written and the answer's types.
Script translateScript(std::string_view text, Catalog* catalog = nullptr);

// The result columns' types of a view's query (SQLite text of the schema, "CREATE VIEW ... AS ..."),
// as far as they are known; empty when the text does not parse.
TypeHints viewColumnTypes(std::string_view createViewSql, Catalog* catalog);

// A readable rendering of a script: its SQLite statements, EXEC and IF steps in order.
QString renderScript(const Script& script);

// 'text' with inner single quotes doubled: a value as a string literal of a statement's text.
std::string quoteString(std::string_view text);

} // namespace tsql

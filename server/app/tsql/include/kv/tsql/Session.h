#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Translator.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tsql {

// A statement the adapter cannot translate; names the construct. Never run changed.
class TranslateError : public kv::Exception {
public:
    using kv::Exception::Exception;
    ~TranslateError() override;
};

// Registers the functions, the text collation "KV" (kv::compareText) and the rest of what translated
// SQL needs on a connection. Every connection of the server calls it right after opening.
void registerFunctions(sqlite3* db);

// The SQLite text of one client text (all statements), for tests and the corpus check.
QString translate(std::string_view tsqlText);

// Receives the first row-yielding result of a text.
class ResultSink {
public:
    virtual ~ResultSink();
    // A prepared statement ready to step. hints[i] is the type of column i where the adapter knows it
    // from a translated function (CONVERT, DATEDIFF, LEN ...); nullopt where it does not.
    virtual void statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>& hints) = 0;
    // The same with the lengths and decimals the adapter knows (declared types and literals); by
    // default passed on as statementRows with the types alone.
    virtual void statementRowsTyped(sqlite3_stmt* stmt, const std::vector<std::optional<TypeHint>>& hints);
    // The answer of a stored procedure implemented in C++.
    virtual void recordSetRows(const kv::RecordSet& rs) = 0;
};

class Session;

// EXEC of a registered procedure. Arguments as texts (quotes removed); a NULL argument is nullopt.
struct ProcedureCall {
    Session& session;
    std::vector<std::optional<QString>> args;
    ResultSink* sink; // where an answering procedure puts its rows; may be null
};
using Procedure = std::function<void(ProcedureCall&)>; // throws kv::Exception to fail

// Whether a procedure changes data. A text whose procedures all read runs in a read transaction, which
// never waits for a writer; a procedure registered as reading that writes fails when another
// connection writes meanwhile.
enum class ProcedureAccess { Reads, Writes };

// Where a registration is made: the file and line of the call that registers (std::source_location
// is not there with every compiler the tree is built with).
struct RegistrationPlace {
    const char* file;
    int line;
    static constexpr RegistrationPlace current(const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return {file, line};
    }
    QString text() const; // "file:line"
};

// Process-wide registry of stored procedures; names without regard to case. Never raises (it runs
// from static initialisers): a name that is taken is refused, the first registration stays and the
// refusal is recorded with both places (procedureClashes), for the server to refuse to start.
bool registerProcedure(const QString& name, ProcedureAccess access, Procedure proc,
                       RegistrationPlace where = RegistrationPlace::current()) noexcept;
const Procedure* findProcedure(QStringView name);
// An unknown name answers Writes: the text fails on it anyway.
ProcedureAccess procedureAccess(QStringView name);
// One line for each refused registration, naming both.
QStringList procedureClashes();

// For a static object in an area's source file: registers at load time.
struct ProcedureRegistrar {
    ProcedureRegistrar(const QString& name, ProcedureAccess access, Procedure proc,
                       RegistrationPlace where = RegistrationPlace::current()) noexcept
    {
        registerProcedure(name, access, std::move(proc), where);
    }
};

// One client connection's SQL session (its temporary tables are its own).
class Session {
public:
    explicit Session(sqlite3* db);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    sqlite3* db() const;

    // Runs every statement of the text in order, in one transaction (rolled back on any failure, then
    // rethrown): a write transaction when a statement or a procedure of the text writes, else a read one. The first
    // statement that yields rows goes to sink when one is given. Inside a procedure it runs in the caller's
    // transaction.
    void run(std::string_view tsqlText, ResultSink* sink = nullptr);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tsql

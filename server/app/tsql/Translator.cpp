/*
 * Translates a T-SQL text into a Script of steps holding SQL for SQLite; nothing is executed here.
 * translateScript() builds a Parser, whose script() calls statement() until the End token, and
 * each statement method consumes tokens at m_pos and assembles SQL text from names, expressions
 * and queries. IF becomes a step with nested step lists, so both the parser and render() recurse.
 * A construct with no translation raises TranslateError, so no partial script is returned. Column
 * types from the catalog decide how written values are wrapped by fitted(). The stop callback is
 * kept per thread and is installed by CallStopScope.
 */
#include "kv/tsql/Translator.h"

#include <algorithm>
#include <cctype>

#include <sqlite3.h>

#include "kv/tsql/Session.h"

#include "Translator_p.h"

namespace tsql::detail {

// Never returns, which is why statement() can end in a call to it without a return value.
[[noreturn]] void refuse(const std::string& construct)
{
    throw TranslateError(QStringLiteral("cannot translate %1").arg(QString::fromStdString(construct)));
}

std::string upper(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool oneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return equalsNoCase(word, w); });
}

// Words that end an expression or a name and are never taken as an alias.
bool isReserved(std::string_view w)
{
    // Without this list the LEFT in "FROM t LEFT JOIN u" would be read as an alias of t. Quoted
    // names are not held against it, so [left] still works as an alias.
    return oneOf(w, {"select", "from",     "where", "group",    "order",   "having", "union",  "except",   "intersect",
                     "into",   "on",       "join",  "inner",    "left",    "right",  "full",   "cross",    "outer",
                     "and",    "or",       "not",   "as",       "insert",  "update", "delete", "exec",     "execute",
                     "if",     "else",     "begin", "end",      "set",     "values", "when",   "then",     "case",
                     "is",     "null",     "like",  "in",       "between", "drop",   "create", "truncate", "with",
                     "asc",    "desc",     "by",    "distinct", "top",     "all",    "exists", "escape",   "declare",
                     "commit", "rollback", "print", "return",   "go"});
}

// Words that begin a statement, so a text may run statements together without separators.
bool startsStatement(const Token& t)
{
    // Some words here, such as ALTER and USE, have no translation. Listing them keeps script()
    // from taking them for a procedure name, so statement() refuses them by name.
    return t.kind == Kind::Word
           && oneOf(t.text, {"select",   "insert", "update", "delete", "exec",     "execute", "if",  "else",
                             "begin",    "end",    "drop",   "create", "truncate", "declare", "set", "commit",
                             "rollback", "print",  "return", "go",     "alter",    "use"});
}

// A name as SQLite reads it: bare when it is a plain identifier and no keyword, else double-quoted.
std::string quoteName(std::string_view name)
{
    // A name such as #t or one starting with a digit fails this test and gets quoted.
    bool plain = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            plain = false;
    }
    // The check takes a length, so the view need not end in a zero byte. An unquoted keyword would
    // be a syntax error or change the meaning in SQLite.
    if (plain && !sqlite3_keyword_check(name.data(), static_cast<int>(name.size())))
        return std::string(name);
    std::string out = "\"";
    for (char c : name) {
        out += c;
        // An inner quote is doubled: a"b becomes "a""b".
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

// Accepts outer spaces, one sign and digits with at most one dot. " -12.5 " and "5." pass; "",
// ".", "- 5" and "1e5" do not.
bool looksNumeric(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    bool digits = false;
    bool dot = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            digits = true;
        } else if (s[i] == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    return digits && i == s.size();
}

std::string fromSql(const std::vector<FromItem>& items)
{
    std::string s;
    // No separator is added, so each item's sql() has to bring its own comma or join words.
    for (const auto& i : items)
        s += i.sql();
    return s;
}

Script Parser::script()
{
    Script s;
    while (!at().is(Kind::End)) {
        if (at().isSymbol(";")) {
            ++m_pos;
            continue;
        }
        // As on the original, a text may begin with a procedure's name alone.
        const Token& t = at();
        // Only the first step can be a bare call: "myproc 1" goes to execStatement(), but after
        // another statement the same words reach statement() and are refused. Leading semicolons
        // add no step and so do not matter. A following "(" also rules the call out.
        const bool bareCall = s.steps.empty() && (t.is(Kind::Word) || t.is(Kind::QuotedName)) && !startsStatement(t)
                              && !isReserved(t.text) && !symbol("(", 1);
        s.steps.push_back(bareCall ? execStatement(false) : statement());
    }
    // One writing step marks the whole script. Nested steps need no visit, since ifStatement() has
    // already raised their flag to the IF step.
    for (const auto& step : s.steps)
        s.writes = s.writes || step.writes;
    return s;
}

TypeHints Parser::viewQuery()
{
    // CREATE VIEW name [(columns)] AS query
    while (!at().is(Kind::End) && !word("as"))
        ++m_pos;
    // The name and column list were skipped unread. A text with no AS stops at the End token and
    // fails here.
    expectWord("as");
    Query q = query(false);
    return q.hints;
}

// ---------------------------------------------------------------- statements

Step Parser::statement()
{
    // The keyword is only looked at, not consumed; the method chosen here expects it again as its
    // first token.
    const Token& t = at();
    if (t.isSymbol("(") && atQuery())
        return selectStatement();
    if (t.kind != Kind::Word)
        unexpected("a statement");
    if (t.isWord("select"))
        return selectStatement();
    if (t.isWord("insert"))
        return insertStatement();
    if (t.isWord("update"))
        return updateStatement();
    if (t.isWord("delete"))
        return deleteStatement();
    if (t.isWord("exec") || t.isWord("execute"))
        return execStatement();
    if (t.isWord("if"))
        return ifStatement();
    if (t.isWord("drop"))
        return dropStatement();
    if (t.isWord("truncate"))
        return truncateStatement();
    // Only a BEGIN block gets this message. BEGIN TRAN goes on to the general refusal below, and a
    // block under IF is consumed by branch() before it could arrive here.
    if (t.isWord("begin") && !word("tran", 1) && !word("transaction", 1))
        refuse("BEGIN ... END block outside IF");
    refuse("statement " + upper(t.text));
}

Step Parser::selectStatement()
{
    Query q = query(true);
    Step s;
    // SELECT ... INTO has no SQLite form, so it becomes CREATE TABLE ... AS. That step writes and
    // yields no rows, hence yieldsRows and hints are set only for a plain SELECT.
    if (!q.into.empty()) {
        s.sql = std::string("CREATE ") + (q.intoTemp ? "TEMP " : "") + "TABLE " + q.into + " AS " + q.sql;
        s.writes = true;
    } else {
        s.sql = q.sql;
        s.yieldsRows = true;
        s.hints = std::move(q.hints);
    }
    return s;
}

Step Parser::insertStatement()
{
    expectWord("insert");
    acceptWord("into");
    // tableName() returns the name quoted for SQLite. The start position is kept so lastNamePart()
    // can reread the tokens for the raw name the catalog lookup needs.
    const std::size_t targetPos = m_pos;
    std::string sql = "INSERT INTO " + tableName();
    const Source target = tableSourceNamed(lastNamePart(targetPos), "");
    // The declared types of the columns written, in order; texts longer than theirs are refused.
    std::vector<Hint> written;
    bool columnsKnown = target.known;
    std::string columnList;
    // A parenthesis may open a column list or a query: "INSERT t (a, b)" against "INSERT t (SELECT
    // ...)". atQuery() tells them apart before anything is consumed.
    if (symbol("(") && !atQuery()) {
        ++m_pos;
        columnList = " (";
        for (bool first = true; !acceptSymbol(")"); first = false) {
            if (!first)
                expectSymbol(",");
            std::string bare;
            columnList += (first ? "" : ", ") + columnName(bare);
            Hint type;
            for (const CatalogColumn& c : target.list()) {
                if (equalsNoCase(c.name, bare))
                    type = c.type;
            }
            // Pushed even when the catalog has no such column, with a default Hint, so written[k]
            // keeps matching the k-th column listed.
            written.push_back(type);
        }
        columnList += ")";
    } else if (columnsKnown) {
        // With no column list, values go to the table's columns in catalog order. For an unknown
        // table written stays empty and values pass unchanged.
        for (const CatalogColumn& c : target.list())
            written.push_back(c.type);
    }
    // Probes fitted() with a dummy expression: if no column type would change it, the query can be
    // inserted directly without the wrapping below.
    const bool anyFitted = columnsKnown && std::any_of(written.begin(), written.end(), [](const Hint& h) {
                               return fitted("x", h) != "x";
                           });
    sql += columnList;
    if (acceptWord("values")) {
        sql += " VALUES ";
        for (bool firstRow = true; firstRow || acceptSymbol(","); firstRow = false) {
            expectSymbol("(");
            sql += (firstRow ? "(" : ", (");
            std::size_t k = 0;
            for (bool first = true; !acceptSymbol(")"); first = false, ++k) {
                if (!first)
                    expectSymbol(",");
                const std::string value = expression().sql;
                // k restarts for each row, pairing a value with the column at its position; a
                // value beyond the known columns is passed on as is.
                sql += (first ? "" : ", ") + (k < written.size() ? fitted(value, written[k]) : value);
            }
            sql += ")";
        }
    } else if (atQuery()) {
        Query q = query(false);
        if (anyFitted) {
            // The rows selected are fitted to the columns on their way in.
            std::string names;
            std::string values;
            // fitted() works on one expression, so the query's columns are given names to wrap.
            // Two columns give WITH tsql_rows(c1, c2) AS (query) INSERT INTO t SELECT followed by
            // c1 and c2, each fitted. SQLite refuses the statement if the query yields another
            // number of columns.
            for (std::size_t k = 0; k < written.size(); ++k) {
                const std::string c = "c" + std::to_string(k + 1);
                names += (k ? ", " : "") + c;
                values += (k ? ", " : "") + fitted(c, written[k]);
            }
            sql = "WITH tsql_rows(" + names + ") AS (" + q.sql + ") " + sql + " SELECT " + values + " FROM tsql_rows";
        } else {
            sql += " " + q.sql;
        }
    } else if (word("exec") || word("execute")) {
        refuse("INSERT ... EXEC");
    } else if (word("default")) {
        ++m_pos;
        expectWord("values");
        sql += " DEFAULT VALUES";
    } else {
        unexpected("VALUES or SELECT");
    }
    Step s;
    s.sql = sql;
    s.writes = true;
    return s;
}

Step Parser::updateStatement()
{
    expectWord("update");
    const std::size_t targetPos = m_pos;
    std::string target = tableName();
    std::string targetBare = lastNamePart(targetPos);
    expectWord("set");
    // The SET values read the sources of FROM and the target.
    std::vector<Source> sources = sourcesAhead();
    const Source* named = nullptr;
    for (const Source& s : sources) {
        // A source with an alias is matched by that alias alone, as the alias hides the table
        // name.
        if (s.alias.empty() ? equalsNoCase(s.table, targetBare) : equalsNoCase(s.alias, targetBare))
            named = &s;
    }
    // In "UPDATE o SET ... FROM orders o" the target word is only an alias, and the types must
    // come from orders. named points into sources, so it is read before the vector is handed to
    // the scope.
    const Source updated = tableSourceNamed(named ? named->table : targetBare, named ? named->alias : "");
    if (!named)
        sources.push_back(updated);
    // Lives to the end of the method, so SET, FROM and WHERE are all parsed with these sources in
    // view.
    const Scope scope(*this, std::move(sources));
    std::string sets;
    for (bool first = true; first || acceptSymbol(","); first = false) {
        if (at().is(Kind::Variable))
            refuse("SET of a variable");
        std::string bare;
        std::string col = columnName(bare); // a qualifier (alias.col) is dropped
        expectSymbol("=");
        Hint type;
        for (const CatalogColumn& c : updated.list()) {
            if (equalsNoCase(c.name, bare))
                type = c.type;
        }
        sets += (first ? "" : ", ") + col + " = " + fitted(expression().sql, type);
    }
    std::vector<FromItem> from;
    if (acceptWord("from"))
        from = fromList();
    std::string where;
    if (acceptWord("where"))
        where = expression().sql;

    std::vector<std::string> conditions;
    std::string targetSql = target;
    if (!from.empty()) {
        // The target named again in FROM (often by alias) becomes the updated table itself.
        auto it = std::find_if(from.begin(), from.end(), [&](const FromItem& f) {
            return equalsNoCase(f.alias, targetBare) || (f.alias.empty() && equalsNoCase(f.table, targetBare));
        });
        // SQLite updates the target apart from its FROM list, so the target is taken out of the
        // list and its join condition goes to WHERE. "UPDATE o SET x = 1 FROM orders o JOIN items
        // i ON i.oid = o.id" becomes UPDATE orders AS o SET x = 1 FROM items i WHERE (i.oid =
        // o.id).
        if (it != from.end()) {
            if (it->table.empty())
                refuse("UPDATE of a derived table");
            // Moving ON into WHERE keeps the meaning for inner joins only; with an outer join it
            // would drop the unmatched rows.
            if (!it->inner)
                refuse("UPDATE ... FROM with an outer join on the target");
            targetSql = it->source + (it->alias.empty() ? "" : " AS " + quoteName(it->alias));
            if (!it->on.empty())
                conditions.push_back(it->on);
            // Noted before the erase, which invalidates the iterator.
            const bool wasFirst = it == from.begin();
            it = from.erase(it);
            // With the target gone, the next item opens the FROM list and can have neither join
            // words nor ON. Its condition moves to WHERE too, so it must also be an inner join.
            if (wasFirst && it != from.end()) {
                if (!it->inner)
                    refuse("UPDATE ... FROM with an outer join on the target");
                if (!it->on.empty())
                    conditions.push_back(it->on);
                it->on.clear();
                it->join.clear();
            }
        }
    }
    if (!where.empty())
        conditions.push_back(where);
    std::string sql = "UPDATE " + targetSql + " SET " + sets;
    if (!from.empty())
        sql += " FROM " + fromSql(from);
    if (!conditions.empty()) {
        sql += " WHERE ";
        // Each condition gets its own parentheses, or an OR inside one would bind wrongly: "a OR
        // b" and "c" give (a OR b) AND (c).
        for (std::size_t i = 0; i < conditions.size(); ++i)
            sql += (i ? " AND (" : "(") + conditions[i] + ")";
    }
    Step s;
    s.sql = sql;
    s.writes = true;
    return s;
}

Step Parser::deleteStatement()
{
    expectWord("delete");
    acceptWord("from");
    std::string sql = "DELETE FROM " + tableName();
    // SQLite's DELETE takes no further sources, so a joined delete is refused rather than run
    // without its join.
    if (word("from"))
        refuse("DELETE with a second FROM");
    if (acceptWord("where"))
        sql += " WHERE " + expression().sql;
    Step s;
    s.sql = sql;
    s.writes = true;
    return s;
}

Step Parser::truncateStatement()
{
    expectWord("truncate");
    expectWord("table");
    Step s;
    // SQLite has no TRUNCATE; a DELETE without WHERE empties the table.
    s.sql = "DELETE FROM " + tableName();
    s.writes = true;
    return s;
}

Step Parser::dropStatement()
{
    expectWord("drop");
    if (!acceptWord("table"))
        refuse("DROP " + upper(at().text));
    bool ifExists = false;
    if (word("if") && word("exists", 1)) {
        m_pos += 2;
        ifExists = true;
    }
    std::string sql;
    for (bool first = true; first || acceptSymbol(","); first = false)
        sql += std::string(first ? "" : "; ") + "DROP TABLE " + (ifExists ? "IF EXISTS " : "") + tableName();
    if (sql.find(';') != std::string::npos)
        refuse("DROP TABLE of several tables");
    Step s;
    s.sql = sql;
    s.writes = true;
    return s;
}

Step Parser::ifStatement()
{
    expectWord("if");
    Ex cond = expression();
    Step s;
    s.kind = Step::Kind::If;
    // The condition becomes a query giving one row with 1 or 0. A NULL condition falls to ELSE and
    // gives 0, as T-SQL treats an unknown condition.
    s.sql = "SELECT CASE WHEN " + cond.sql + " THEN 1 ELSE 0 END";
    s.thenSteps = branch();
    // In "IF ... SELECT 1; ELSE SELECT 2" the semicolon must go before ELSE is looked for;
    // otherwise script() would meet ELSE as a statement and refuse it.
    while (acceptSymbol(";")) {
    }
    if (acceptWord("else"))
        s.elseSteps = branch();
    // Which branch runs is not known yet, so a write in either one marks the step.
    for (const auto* list : {&s.thenSteps, &s.elseSteps}) {
        for (const auto& step : *list)
            s.writes = s.writes || step.writes;
    }
    return s;
}

std::vector<Step> Parser::branch()
{
    // Held for the whole branch, so it spans the recursion through statement() and ifStatement()
    // back into this method.
    Nested guard(*this);
    std::vector<Step> steps;
    // Without a block, exactly one statement belongs to the branch. BEGIN TRAN is no block and is
    // left to statement(), which refuses it.
    if (word("begin") && !word("tran", 1) && !word("transaction", 1)) {
        ++m_pos;
        while (!acceptWord("end")) {
            // Tested before statement(), so an unclosed block is reported as a missing END.
            if (at().is(Kind::End))
                unexpected("END");
            if (acceptSymbol(";"))
                continue;
            steps.push_back(statement());
        }
    } else {
        steps.push_back(statement());
    }
    return steps;
}

// ---------------------------------------------------------------- names

// Parts of a dotted name with database and dbo schema parts dropped.
std::vector<std::string> Parser::nameParts()
{
    std::vector<std::string> parts;
    for (;;) {
        const Token& t = at();
        if (!t.is(Kind::Word) && !t.is(Kind::QuotedName))
            unexpected("a name");
        parts.push_back(t.text);
        ++m_pos;
        // Stops before ".*", leaving the dot and the star for the caller.
        if (!symbol(".") || symbol("*", 1))
            break;
        while (symbol(".")) // tempdb..#t has an empty schema part
            ++m_pos;
    }
    // Qualifiers other than dbo and tempdb are kept, and the last part stays whatever it is
    // called. tempdb..#t gives #t, dbo.orders.id gives orders and id.
    if (parts.size() > 1) {
        std::vector<std::string> kept;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            if (!equalsNoCase(parts[i], "dbo") && !equalsNoCase(parts[i], "tempdb"))
                kept.push_back(parts[i]);
        }
        kept.push_back(parts.back());
        parts = std::move(kept);
    }
    return parts;
}

// Gives the name as the client wrote it, without quotes or qualifiers, for comparison with aliases
// and catalog names. Valid only once the name has been consumed, as it reads the tokens up to
// m_pos.
std::string Parser::lastNamePart(std::size_t from) const
{
    std::string last;
    for (std::size_t i = from; i < m_pos; ++i) {
        if (m_tokens[i].is(Kind::Word) || m_tokens[i].is(Kind::QuotedName))
            last = m_tokens[i].text;
    }
    return last;
}

std::string Parser::tableName()
{
    std::vector<std::string> parts = nameParts();
    // A qualifier that survived nameParts() names some other schema or database, and dropping it
    // could reach the wrong table.
    if (parts.size() > 1)
        refuse("table name " + parts.front() + "." + parts.back());
    return quoteName(parts.back());
}

std::string Parser::columnName()
{
    std::string bare;
    return columnName(bare);
}

// Returns the name ready for SQL and puts the unquoted one in bare, since a quoted name would not
// match the catalog's.
std::string Parser::columnName(std::string& bare)
{
    std::vector<std::string> parts = nameParts();
    bare = parts.back();
    return quoteName(parts.back());
}

std::string Parser::joinedName(const std::vector<std::string>& parts)
{
    std::string s;
    for (std::size_t i = 0; i < parts.size(); ++i)
        // append, not "." + name: GCC 12 warns falsely on that (-Wrestrict)
        s.append(i ? "." : "").append(quoteName(parts[i]));
    // Parts are quoted one by one, so the dots stay separators: o and order give o."order".
    return s;
}

std::optional<std::string> Parser::alias(bool allowString)
{
    if (acceptWord("as")) {
        const Token& t = at();
        // After AS even a reserved word is accepted, because nothing else can stand there.
        if (t.is(Kind::Word) || t.is(Kind::QuotedName) || (allowString && t.is(Kind::String))) {
            ++m_pos;
            return t.text;
        }
        unexpected("an alias");
    }
    const Token& t = at();
    // Without AS a bare word may just as well be the next clause or statement, so those words are
    // left unread and the result is empty.
    if ((t.is(Kind::Word) && !isReserved(t.text) && !startsStatement(t)) || t.is(Kind::QuotedName)
        || (allowString && t.is(Kind::String))) {
        ++m_pos;
        return t.text;
    }
    return std::nullopt;
}

} // namespace tsql::detail

namespace tsql {

namespace {

// One callback per thread, so stopping one thread's work leaves the others alone. An empty
// function means no stop is ever reported.
thread_local std::function<bool()> callStop;

} // namespace

bool callStopped() { return callStop && callStop(); }

namespace detail {

// Turns the polled callback into an exception, which unwinds out of nested parsing at whatever
// depth it is called.
void checkTranslateStop()
{
    if (callStopped())
        throw kv::Exception(QStringLiteral("the translation was stopped"));
}

} // namespace detail

// The callback in force is kept and put back by the destructor, so scopes may nest. They must end
// in reverse order, on the thread that made them.
CallStopScope::CallStopScope(std::function<bool()> stop) : m_previous(std::move(callStop))
{
    callStop = std::move(stop);
}

CallStopScope::~CallStopScope() { callStop = std::move(m_previous); }

namespace {

void render(const std::vector<Step>& steps, QString& out, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    for (const auto& s : steps) {
        switch (s.kind) {
        case Step::Kind::Sql: out += indent + QString::fromStdString(s.sql) + QStringLiteral(";\n"); break;
        case Step::Kind::Exec: {
            QStringList args;
            // Arguments are printed as string literals whatever they hold, so 5 appears as '5'; an
            // absent value prints as NULL without quotes.
            for (const auto& a : s.args)
                args << (a ? QString::fromStdString(quoteString(a->toStdString())) : QStringLiteral("NULL"));
            out += indent + QStringLiteral("EXEC ") + s.procedure;
            if (!args.isEmpty())
                out += QLatin1Char(' ') + args.join(QStringLiteral(", "));
            out += QStringLiteral(";\n");
            break;
        }
        case Step::Kind::If:
            // For an IF step, sql is the SELECT CASE query built by ifStatement(), so that appears
            // here instead of the client's condition.
            out += indent + QStringLiteral("IF (") + QString::fromStdString(s.sql) + QStringLiteral(")\n");
            render(s.thenSteps, out, depth + 1);
            if (!s.elseSteps.empty()) {
                out += indent + QStringLiteral("ELSE\n");
                render(s.elseSteps, out, depth + 1);
            }
            break;
        }
    }
}

} // namespace

Catalog::~Catalog() = default;

Script translateScript(std::string_view text, Catalog* catalog)
{
    detail::Parser parser(text, catalog);
    return parser.script();
}

TypeHints viewColumnTypes(std::string_view createViewSql, Catalog* catalog)
{
    try {
        detail::Parser parser(createViewSql, catalog, true);
        return parser.viewQuery();
    } catch (const kv::Exception&) {
        // A view that cannot be parsed counts as having no known types instead of failing the
        // caller. A stop raised as kv::Exception during the parse ends here as well.
        return {};
    }
}

QString renderScript(const Script& script)
{
    QString out;
    render(script.steps, out, 0);
    return out;
}

std::string quoteString(std::string_view text)
{
    std::string out = "'";
    // Only the single quote needs doubling in an SQLite literal: O'Brien becomes 'O''Brien', and a
    // backslash stays as it is.
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    out += '\'';
    return out;
}

} // namespace tsql

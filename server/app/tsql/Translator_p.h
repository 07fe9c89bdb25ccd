#pragma once

// The T-SQL parser, shared by its units: Translator.cpp (helpers, statements, names and the entry
// points), TranslatorQueries.cpp, TranslatorExpressions.cpp and TranslatorCalls.cpp. Not for other users.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "kv/tsql/Translator.h"

#include "Tokenizer_p.h"

namespace tsql::detail {

// Raises kv::Exception when the thread's CallStopScope says to stop.
void checkTranslateStop();

using Kind = Token::Kind;
using kv::FieldType;
using Hint = std::optional<TypeHint>;

// The type of a number written in the text: 7 an INT, 7.0 a DECIMAL(2,1), 7e0 a FLOAT.
Hint literalHint(std::string_view number);
// The type of a + b, a * b and the like by the original's type precedence; none when either is unknown.
Hint arithmeticHint(const Hint& a, const Hint& b, char op);
// The type of the branches of a CASE or the terms of a UNION: their common type when all are known.
Hint commonHint(const Hint& a, const Hint& b);

[[noreturn]] void refuse(const std::string& construct);
std::string upper(std::string_view s);
bool oneOf(std::string_view word, std::initializer_list<std::string_view> words);
// Words that end an expression or a name and are never taken as an alias.
bool isReserved(std::string_view w);
// Words that begin a statement, so a text may run statements together without separators.
bool startsStatement(const Token& t);
// A name as SQLite reads it: bare when it is a plain identifier and no keyword, else double-quoted.
std::string quoteName(std::string_view name);
bool looksNumeric(std::string_view s);

// A translated expression with what the comparison rules need to know about it.
struct Ex {
    std::string sql;
    enum class Lit { None, Number, Text } lit = Lit::None;
    std::string litValue;
    std::string numericIsNullArgs; // set for ISNULL(x, numeric literal): "x, lit"
    std::string emptyIsNullArgs;   // set for ISNULL(x, ''): "x, ''"
    Hint hint;
    bool column = false; // a bare column name
    std::string name;    // a column's own name (its last part)

    bool isNumericLiteral() const { return lit == Lit::Number || (lit == Lit::Text && looksNumeric(litValue)); }
};

struct FromItem {
    std::string join;   // "" for the first item, ", " or " LEFT JOIN " and so on
    std::string source; // table name or parenthesised query
    std::string table;  // bare table name; empty for a query
    std::string alias;
    std::string on;
    bool inner = true; // comma, INNER or CROSS join

    std::string sql() const
    {
        std::string s = join + source;
        if (!alias.empty())
            s += " AS " + quoteName(alias);
        if (!on.empty())
            s += " ON " + on;
        return s;
    }
};

std::string fromSql(const std::vector<FromItem>& items);

struct Query {
    std::string sql;
    TypeHints hints;
    std::vector<std::string> names; // of the result columns, "" where SQLite names it by the expression
    bool complete = true;           // hints and names cover every result column
    bool single = false;            // answers one row at most: TOP 1, or aggregates without GROUP BY
    std::string into;               // SELECT ... INTO target (quoted name)
    bool intoTemp = false;
};

// A table, view or derived table a query reads, with the columns the catalog or the query gives.
struct Source {
    std::string alias;
    std::string table; // bare name; empty for a derived table
    const std::vector<CatalogColumn>* columns = nullptr;
    std::vector<CatalogColumn> derived;
    bool known = false; // its columns are known
    const std::vector<CatalogColumn>& list() const { return columns ? *columns : derived; }
};

struct TypeName {
    std::string name; // lower case
    int length = 0;   // 0 = none given, -1 = max
    int scale = 0;
    bool hasScale = false;
    std::string text; // as written, for messages
};

class Parser {
public:
    explicit Parser(std::string_view text, Catalog* catalog = nullptr, bool schemaText = false)
        : m_tokens(tokenize(text)), m_catalog(catalog), m_schemaText(schemaText)
    {
    }

    Script script();
    // The result types of the view text's query (after its AS).
    TypeHints viewQuery();

private:
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;
    unsigned m_nodes = 0; // parsed so far, for the stop check
    Catalog* m_catalog = nullptr;
    bool m_schemaText = false;                 // a view of the schema, SQLite's own text: its functions typed loosely
    std::vector<std::vector<Source>> m_scopes; // the sources of the queries being parsed, innermost last
    struct Derived {
        Query query;
        std::size_t end = 0; // the token after its ")"
    };
    std::map<std::size_t, Derived> m_derived; // derived tables parsed ahead, by the position of "("
    unsigned m_aggregates = 0;                // aggregate calls of the query being parsed
    bool m_scalarAlias = false;               // the next select list's first item is named tsql_v
    bool m_scalarNamed = false;               // and it was
    bool m_coreSingle = false;                // the last select core answers one row at most
    bool m_namesWanted = false;               // the result columns' names are wanted: a derived table

    class Scope {
    public:
        Scope(Parser& p, std::vector<Source> sources) : m_parser(p) { p.m_scopes.push_back(std::move(sources)); }
        ~Scope() { m_parser.m_scopes.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Parser& m_parser;
    };

    // Bounds the recursion of nested expressions and queries, so no text can exhaust the stack.
    class Nested {
    public:
        explicit Nested(Parser& p) : m_parser(p)
        {
            if (++m_parser.m_depth > 200)
                refuse("nesting deeper than 200 levels");
            if ((++m_parser.m_nodes & 1023U) == 0)
                checkTranslateStop();
        }
        ~Nested() { --m_parser.m_depth; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& m_parser;
    };

    const Token& at(std::size_t ahead = 0) const { return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)]; }
    bool word(std::string_view w, std::size_t ahead = 0) const { return at(ahead).isWord(w); }
    bool symbol(std::string_view s, std::size_t ahead = 0) const { return at(ahead).isSymbol(s); }
    bool acceptWord(std::string_view w)
    {
        if (!word(w))
            return false;
        ++m_pos;
        return true;
    }
    bool acceptSymbol(std::string_view s)
    {
        if (!symbol(s))
            return false;
        ++m_pos;
        return true;
    }
    [[noreturn]] void unexpected(const char* wanted) const
    {
        const Token& t = at();
        std::string got = t.is(Kind::End) ? std::string("end of text") : "'" + t.text + "'";
        refuse(std::string("text: expected ") + wanted + ", found " + got + " at offset " + std::to_string(t.offset));
    }
    void expectWord(std::string_view w)
    {
        if (!acceptWord(w))
            unexpected(std::string(w).c_str());
    }
    void expectSymbol(std::string_view s)
    {
        if (!acceptSymbol(s))
            unexpected(std::string("'").append(s).append("'").c_str()); // append: see joinedName
    }
    bool atQuery() const
    {
        std::size_t i = 0;
        while (at(i).isSymbol("("))
            ++i;
        return at(i).isWord("select");
    }

    // ---- statements (Translator.cpp)

    Step statement();
    Step selectStatement();
    Step insertStatement();
    Step updateStatement();
    Step deleteStatement();
    Step truncateStatement();
    Step dropStatement();
    Step ifStatement();
    std::vector<Step> branch();

    // ---- names (Translator.cpp)

    std::vector<std::string> nameParts();
    std::string lastNamePart(std::size_t from) const;
    std::string tableName();
    std::string columnName();
    std::string columnName(std::string& bare);
    std::string joinedName(const std::vector<std::string>& parts);
    std::optional<std::string> alias(bool allowString);

    // ---- queries (TranslatorQueries.cpp)

    Query query(bool topLevel);
    // What ORDER BY needs of a select-list item: its alias as quoteName gives it, in upper case, and
    // whether it is an expression rather than a bare column.
    struct SelectItem {
        std::string alias;
        bool expression = false;
        std::string name; // the result column's name as written, "" for an unnamed expression
    };
    std::string selectCore(Query* into, std::string& top, Query* shape, std::vector<SelectItem>* items);
    std::string selectItem(Hint& hint, bool& starSeen, SelectItem& item, Query* shape);
    std::string orderTerm(const std::vector<SelectItem>& items);
    std::vector<FromItem> fromList();
    FromItem tableSource();
    void tableHints();
    // The sources of the FROM clause ahead (up to its WHERE), read before the select list is parsed;
    // derived tables among them are parsed once, here.
    std::vector<Source> sourcesAhead();
    Source tableSourceNamed(const std::string& table, const std::string& alias) const;
    Hint columnHint(const std::vector<std::string>& parts) const;
    const Source* findSource(const std::string& qualifier) const;
    // value as written into a column of the declared length: longer texts refused as on the original.
    static std::string fitted(const std::string& value, const Hint& column);

    // ---- expressions (TranslatorExpressions.cpp)

    Ex expression();
    Ex orExpr();
    Ex andExpr();
    Ex notExpr();
    static Ex plain(std::string sql, Hint hint = std::nullopt);
    static bool applyNumericIsNull(Ex& side, const Ex& other);
    static std::string comparison(const Ex& left, std::string op, const Ex& right);
    static std::string likeSql(const Ex& value, const Ex& pattern, const std::optional<Ex>& escape, bool negated);
    static std::string literalText(const Ex& e);
    static std::string compared(const Ex& e);
    Ex predicate();
    Ex additive();
    Ex multiplicative();
    Ex unary();
    Ex primary();
    Ex caseExpr();

    // ---- function calls, CAST and CONVERT, EXEC (TranslatorCalls.cpp)

    Step execStatement(bool keyword = true);
    std::optional<QString> procedureArgument();
    std::vector<Ex> arguments();
    static void arity(const std::string& name, const std::vector<Ex>& args, std::size_t low, std::size_t high);
    std::string datePart(const std::string& function);
    static int smallNumber(const std::string& digits);
    TypeName typeName();
    static Ex conversion(const TypeName& type, const Ex& value, const std::string& style);
    Ex call(const std::string& nameAsWritten);
    Ex objectId();
};

} // namespace tsql::detail

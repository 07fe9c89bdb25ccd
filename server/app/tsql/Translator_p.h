#pragma once

// The T-SQL parser, shared by its units: Translator.cpp (helpers, statements, names and the entry
// points), TranslatorQueries.cpp, TranslatorExpressions.cpp and TranslatorCalls.cpp. Not for other users.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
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
    std::optional<FieldType> hint;
    bool column = false; // a bare column name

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
    std::string into; // SELECT ... INTO target (quoted name)
    bool intoTemp = false;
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
    explicit Parser(std::string_view text) : m_tokens(tokenize(text)) {}

    Script script();

private:
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;
    unsigned m_nodes = 0; // parsed so far, for the stop check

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
    std::string joinedName(const std::vector<std::string>& parts);
    std::optional<std::string> alias(bool allowString);

    // ---- queries (TranslatorQueries.cpp)

    Query query(bool topLevel);
    // What ORDER BY needs of a select-list item: its alias as quoteName gives it, in upper case, and
    // whether it is an expression rather than a bare column.
    struct SelectItem {
        std::string alias;
        bool expression = false;
    };
    std::string selectCore(Query* into, std::string& top, TypeHints* hints, std::vector<SelectItem>* items);
    std::string selectItem(std::optional<FieldType>& hint, bool& starSeen, SelectItem& item);
    std::string orderTerm(const std::vector<SelectItem>& items);
    std::vector<FromItem> fromList();
    FromItem tableSource();
    void tableHints();

    // ---- expressions (TranslatorExpressions.cpp)

    Ex expression();
    Ex orExpr();
    Ex andExpr();
    Ex notExpr();
    static Ex plain(std::string sql, std::optional<FieldType> hint = std::nullopt);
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

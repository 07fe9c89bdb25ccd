#include "kv/tsql/Translator.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include <sqlite3.h>

#include "kv/tsql/Session.h"
#include "Tokenizer_p.h"

namespace tsql {

namespace {

using Kind = Token::Kind;
using kv::FieldType;

[[noreturn]] void refuse(const std::string& construct)
{
    throw TranslateError(QStringLiteral("cannot translate %1").arg(QString::fromStdString(construct)));
}

std::string lower(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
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
    return oneOf(w, {"select", "from", "where", "group", "order", "having", "union", "except", "intersect",
                     "into", "on", "join", "inner", "left", "right", "full", "cross", "outer", "and", "or",
                     "not", "as", "insert", "update", "delete", "exec", "execute", "if", "else", "begin",
                     "end", "set", "values", "when", "then", "case", "is", "null", "like", "in", "between",
                     "drop", "create", "truncate", "with", "asc", "desc", "by", "distinct", "top", "all",
                     "exists", "escape", "declare", "commit", "rollback", "print", "return", "go"});
}

// Words that begin a statement, so a text may run statements together without separators.
bool startsStatement(const Token& t)
{
    return t.kind == Kind::Word
           && oneOf(t.text, {"select", "insert", "update", "delete", "exec", "execute", "if", "else", "begin",
                             "end", "drop", "create", "truncate", "declare", "set", "commit", "rollback",
                             "print", "return", "go", "alter", "use"});
}

std::string quoteString(std::string_view v)
{
    std::string out = "'";
    for (char c : v) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    out += '\'';
    return out;
}

// A name as SQLite reads it: bare when it is a plain identifier and no keyword, else double-quoted.
std::string quoteName(std::string_view name)
{
    bool plain = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            plain = false;
    }
    if (plain && !sqlite3_keyword_check(name.data(), static_cast<int>(name.size())))
        return std::string(name);
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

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

// A translated expression with what the comparison rules need to know about it.
struct Ex {
    std::string sql;
    enum class Lit { None, Number, Text } lit = Lit::None;
    std::string litValue;
    std::string numericIsNullArgs; // set for ISNULL(x, numeric literal): "x, lit"
    std::string emptyIsNullArgs;   // set for ISNULL(x, ''): "x, ''"
    std::optional<FieldType> hint;

    bool isNumericLiteral() const
    {
        return lit == Lit::Number || (lit == Lit::Text && looksNumeric(litValue));
    }
};

struct FromItem {
    std::string join;   // "" for the first item, ", " or " LEFT JOIN " and so on
    std::string source; // table name or parenthesised query
    std::string table;  // bare table name; empty for a query
    std::string alias;
    std::string on;
    bool inner = true;  // comma, INNER or CROSS join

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

std::string fromSql(const std::vector<FromItem>& items)
{
    std::string s;
    for (const auto& i : items)
        s += i.sql();
    return s;
}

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

    Script script()
    {
        Script s;
        while (!at().is(Kind::End)) {
            if (at().isSymbol(";")) {
                ++m_pos;
                continue;
            }
            s.steps.push_back(statement());
        }
        for (const auto& step : s.steps)
            s.writes = s.writes || step.writes;
        return s;
    }

private:
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;

    // Bounds the recursion of nested expressions and queries, so no text can exhaust the stack.
    class Nested {
    public:
        explicit Nested(Parser& p) : m_parser(p)
        {
            if (++m_parser.m_depth > 200)
                refuse("nesting deeper than 200 levels");
        }
        ~Nested() { --m_parser.m_depth; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& m_parser;
    };

    const Token& at(std::size_t ahead = 0) const
    {
        return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)];
    }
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
            unexpected(("'" + std::string(s) + "'").c_str());
    }
    bool atQuery() const
    {
        std::size_t i = 0;
        while (at(i).isSymbol("("))
            ++i;
        return at(i).isWord("select");
    }

    // ---------------------------------------------------------------- statements

    Step statement()
    {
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
        if (t.isWord("begin") && !word("tran", 1) && !word("transaction", 1))
            refuse("BEGIN ... END block outside IF");
        refuse("statement " + upper(t.text));
    }

    Step selectStatement()
    {
        Query q = query(true);
        Step s;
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

    Step insertStatement()
    {
        expectWord("insert");
        acceptWord("into");
        std::string sql = "INSERT INTO " + tableName();
        if (symbol("(") && !atQuery()) {
            ++m_pos;
            sql += " (";
            for (bool first = true; !acceptSymbol(")"); first = false) {
                if (!first)
                    expectSymbol(",");
                sql += (first ? "" : ", ") + columnName();
            }
            sql += ")";
        }
        if (acceptWord("values")) {
            sql += " VALUES ";
            for (bool firstRow = true; firstRow || acceptSymbol(","); firstRow = false) {
                expectSymbol("(");
                sql += (firstRow ? "(" : ", (");
                for (bool first = true; !acceptSymbol(")"); first = false) {
                    if (!first)
                        expectSymbol(",");
                    sql += (first ? "" : ", ") + expression().sql;
                }
                sql += ")";
            }
        } else if (atQuery()) {
            Query q = query(false);
            sql += " " + q.sql;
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

    Step updateStatement()
    {
        expectWord("update");
        const std::size_t targetPos = m_pos;
        std::string target = tableName();
        std::string targetBare = lastNamePart(targetPos);
        expectWord("set");
        std::string sets;
        for (bool first = true; first || acceptSymbol(","); first = false) {
            if (at().is(Kind::Variable))
                refuse("SET of a variable");
            std::string col = columnName(); // a qualifier (alias.col) is dropped
            expectSymbol("=");
            sets += (first ? "" : ", ") + col + " = " + expression().sql;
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
            if (it != from.end()) {
                if (it->table.empty())
                    refuse("UPDATE of a derived table");
                if (!it->inner)
                    refuse("UPDATE ... FROM with an outer join on the target");
                targetSql = it->source + (it->alias.empty() ? "" : " AS " + quoteName(it->alias));
                if (!it->on.empty())
                    conditions.push_back(it->on);
                const bool wasFirst = it == from.begin();
                it = from.erase(it);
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
            for (std::size_t i = 0; i < conditions.size(); ++i)
                sql += (i ? " AND (" : "(") + conditions[i] + ")";
        }
        Step s;
        s.sql = sql;
        s.writes = true;
        return s;
    }

    Step deleteStatement()
    {
        expectWord("delete");
        acceptWord("from");
        std::string sql = "DELETE FROM " + tableName();
        if (word("from"))
            refuse("DELETE with a second FROM");
        if (acceptWord("where"))
            sql += " WHERE " + expression().sql;
        Step s;
        s.sql = sql;
        s.writes = true;
        return s;
    }

    Step truncateStatement()
    {
        expectWord("truncate");
        expectWord("table");
        Step s;
        s.sql = "DELETE FROM " + tableName();
        s.writes = true;
        return s;
    }

    Step dropStatement()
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

    Step execStatement()
    {
        ++m_pos; // EXEC or EXECUTE
        if (symbol("("))
            refuse("EXEC of a text");
        if (at().is(Kind::Variable))
            refuse("EXEC with a return variable");
        Step s;
        s.kind = Step::Kind::Exec;
        s.writes = true; // procedures carry the workflow; assume they write
        std::vector<std::string> parts = nameParts();
        s.procedure = QString::fromStdString(parts.back());
        const Token& t = at();
        if (t.is(Kind::End) || t.isSymbol(";") || startsStatement(t))
            return s;
        for (bool first = true; first || acceptSymbol(","); first = false)
            s.args.push_back(procedureArgument());
        return s;
    }

    std::optional<QString> procedureArgument()
    {
        const Token& t = at();
        if (t.is(Kind::Variable))
            refuse("EXEC with a variable or named argument");
        if (t.isWord("null")) {
            ++m_pos;
            return std::nullopt;
        }
        if (t.is(Kind::String) || t.is(Kind::Number) || t.is(Kind::Word) || t.is(Kind::QuotedName)) {
            ++m_pos;
            return QString::fromStdString(t.text);
        }
        if ((t.isSymbol("-") || t.isSymbol("+")) && at(1).is(Kind::Number)) {
            const std::string number = (t.text == "-" ? "-" : "") + at(1).text;
            m_pos += 2;
            return QString::fromStdString(number);
        }
        unexpected("a procedure argument");
    }

    Step ifStatement()
    {
        expectWord("if");
        Ex cond = expression();
        Step s;
        s.kind = Step::Kind::If;
        s.sql = "SELECT CASE WHEN " + cond.sql + " THEN 1 ELSE 0 END";
        s.thenSteps = branch();
        while (acceptSymbol(";")) {
        }
        if (acceptWord("else"))
            s.elseSteps = branch();
        for (const auto* list : {&s.thenSteps, &s.elseSteps}) {
            for (const auto& step : *list)
                s.writes = s.writes || step.writes;
        }
        return s;
    }

    std::vector<Step> branch()
    {
        Nested guard(*this);
        std::vector<Step> steps;
        if (word("begin") && !word("tran", 1) && !word("transaction", 1)) {
            ++m_pos;
            while (!acceptWord("end")) {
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
    std::vector<std::string> nameParts()
    {
        std::vector<std::string> parts;
        for (;;) {
            const Token& t = at();
            if (!t.is(Kind::Word) && !t.is(Kind::QuotedName))
                unexpected("a name");
            parts.push_back(t.text);
            ++m_pos;
            if (!symbol(".") || symbol("*", 1))
                break;
            while (symbol(".")) // tempdb..#t has an empty schema part
                ++m_pos;
        }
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

    std::string lastNamePart(std::size_t from) const
    {
        std::string last;
        for (std::size_t i = from; i < m_pos; ++i) {
            if (m_tokens[i].is(Kind::Word) || m_tokens[i].is(Kind::QuotedName))
                last = m_tokens[i].text;
        }
        return last;
    }

    std::string tableName()
    {
        std::vector<std::string> parts = nameParts();
        if (parts.size() > 1)
            refuse("table name " + parts.front() + "." + parts.back());
        return quoteName(parts.back());
    }

    std::string columnName()
    {
        std::vector<std::string> parts = nameParts();
        return quoteName(parts.back());
    }

    std::string joinedName(const std::vector<std::string>& parts)
    {
        std::string s;
        for (std::size_t i = 0; i < parts.size(); ++i)
            s += (i ? "." : "") + quoteName(parts[i]);
        return s;
    }

    std::optional<std::string> alias(bool allowString)
    {
        if (acceptWord("as")) {
            const Token& t = at();
            if (t.is(Kind::Word) || t.is(Kind::QuotedName) || (allowString && t.is(Kind::String))) {
                ++m_pos;
                return t.text;
            }
            unexpected("an alias");
        }
        const Token& t = at();
        if ((t.is(Kind::Word) && !isReserved(t.text) && !startsStatement(t)) || t.is(Kind::QuotedName)
            || (allowString && t.is(Kind::String))) {
            ++m_pos;
            return t.text;
        }
        return std::nullopt;
    }

    // ---------------------------------------------------------------- queries

    Query query(bool topLevel)
    {
        Nested guard(*this);
        struct Term {
            std::string sql;
            std::string top;
            bool wrapped = false;
        };
        std::vector<Term> terms;
        std::vector<std::string> ops;
        Query q;
        for (;;) {
            Term term;
            if (acceptSymbol("(")) {
                Query inner = query(false);
                expectSymbol(")");
                term.sql = inner.sql;
                term.wrapped = true;
                if (terms.empty())
                    q.hints = inner.hints;
            } else {
                term.sql = selectCore(terms.empty() && topLevel ? &q : nullptr, term.top,
                                      terms.empty() ? &q.hints : nullptr);
            }
            terms.push_back(std::move(term));
            if (word("union")) {
                ++m_pos;
                ops.push_back(acceptWord("all") ? " UNION ALL " : " UNION ");
            } else if (word("except") || word("intersect")) {
                ops.push_back(" " + upper(at().text) + " ");
                ++m_pos;
            } else {
                break;
            }
        }
        std::string order;
        if (word("order") && word("by", 1)) {
            m_pos += 2;
            order = " ORDER BY ";
            for (bool first = true; first || acceptSymbol(","); first = false) {
                order += (first ? "" : ", ") + expression().sql;
                if (acceptWord("asc"))
                    order += " ASC";
                else if (acceptWord("desc"))
                    order += " DESC";
            }
        }
        if (terms.size() == 1) {
            q.sql = terms[0].wrapped ? "SELECT * FROM (" + terms[0].sql + ")" : terms[0].sql;
            q.sql += order;
            if (!terms[0].top.empty())
                q.sql += " LIMIT " + terms[0].top;
        } else {
            for (std::size_t i = 0; i < terms.size(); ++i) {
                const Term& t = terms[i];
                if (i)
                    q.sql += ops[i - 1];
                if (!t.top.empty())
                    q.sql.append("SELECT * FROM (").append(t.sql).append(" LIMIT ").append(t.top).append(")");
                else if (t.wrapped)
                    q.sql.append("SELECT * FROM (").append(t.sql).append(")");
                else
                    q.sql += t.sql;
            }
            q.sql += order;
        }
        return q;
    }

    // One SELECT without ORDER BY; TOP goes to top. into receives SELECT ... INTO where allowed.
    std::string selectCore(Query* into, std::string& top, TypeHints* hints)
    {
        expectWord("select");
        std::string sql = "SELECT ";
        if (acceptWord("distinct"))
            sql += "DISTINCT ";
        else
            acceptWord("all");
        if (acceptWord("top")) {
            const bool paren = acceptSymbol("(");
            if (!at().is(Kind::Number))
                unexpected("a number after TOP");
            top = at().text;
            ++m_pos;
            if (paren)
                expectSymbol(")");
            if (word("percent"))
                refuse("TOP ... PERCENT");
            if (word("with") && word("ties", 1))
                refuse("TOP ... WITH TIES");
        }
        bool starSeen = false;
        for (bool first = true; first || acceptSymbol(","); first = false) {
            std::optional<FieldType> hint;
            sql += (first ? "" : ", ") + selectItem(hint, starSeen);
            if (hints && !starSeen)
                hints->push_back(hint);
        }
        if (acceptWord("into")) {
            if (!into)
                refuse("SELECT ... INTO inside a query");
            const std::size_t namePos = m_pos;
            into->into = tableName();
            into->intoTemp = lastNamePart(namePos).starts_with('#');
        }
        if (acceptWord("from"))
            sql += " FROM " + fromSql(fromList());
        if (acceptWord("where"))
            sql += " WHERE " + expression().sql;
        if (word("group") && word("by", 1)) {
            m_pos += 2;
            sql += " GROUP BY ";
            for (bool first = true; first || acceptSymbol(","); first = false)
                sql += (first ? "" : ", ") + expression().sql;
        }
        if (acceptWord("having"))
            sql += " HAVING " + expression().sql;
        return sql;
    }

    std::string selectItem(std::optional<FieldType>& hint, bool& starSeen)
    {
        if (acceptSymbol("*")) {
            starSeen = true;
            return "*";
        }
        // alias = expression
        if ((at().is(Kind::Word) || at().is(Kind::QuotedName) || at().is(Kind::String)) && symbol("=", 1)
            && !(at().is(Kind::Word) && isReserved(at().text))) {
            std::string name = at().text;
            m_pos += 2;
            Ex e = expression();
            hint = e.hint;
            return e.sql + " AS " + quoteName(name);
        }
        // t.* and dbo.t.*
        std::size_t n = 0;
        while ((at(n).is(Kind::Word) || at(n).is(Kind::QuotedName)) && symbol(".", n + 1)) {
            if (symbol("*", n + 2)) {
                std::vector<std::string> parts = nameParts();
                m_pos += 2;
                starSeen = true;
                return quoteName(parts.back()) + ".*";
            }
            n += 2;
        }
        Ex e = expression();
        hint = e.hint;
        if (auto a = alias(true))
            return e.sql + " AS " + quoteName(*a);
        return e.sql;
    }

    std::vector<FromItem> fromList()
    {
        std::vector<FromItem> items;
        items.push_back(tableSource());
        for (;;) {
            std::string join;
            bool inner = true;
            bool needsOn = true;
            if (acceptSymbol(",")) {
                join = ", ";
                needsOn = false;
            } else if (word("join") || (word("inner") && word("join", 1))) {
                acceptWord("inner");
                ++m_pos;
                join = " JOIN ";
            } else if (word("left") || word("right") || word("full")) {
                std::string kind = upper(at().text);
                ++m_pos;
                acceptWord("outer");
                expectWord("join");
                join = " " + kind + " JOIN ";
                inner = false;
            } else if (word("cross") && word("join", 1)) {
                m_pos += 2;
                join = " CROSS JOIN ";
                needsOn = false;
            } else if ((word("cross") || word("outer")) && word("apply", 1)) {
                refuse("APPLY");
            } else {
                break;
            }
            FromItem item = tableSource();
            item.join = join;
            item.inner = inner;
            if (needsOn) {
                expectWord("on");
                item.on = expression().sql;
            }
            items.push_back(std::move(item));
        }
        return items;
    }

    FromItem tableSource()
    {
        FromItem item;
        if (symbol("(")) {
            if (!atQuery())
                refuse("parenthesised join");
            ++m_pos;
            Query q = query(false);
            expectSymbol(")");
            item.source = "(" + q.sql + ")";
        } else {
            if (at().is(Kind::Word) && symbol("(", 1))
                refuse("table function " + at().text);
            const std::size_t namePos = m_pos;
            item.source = tableName();
            item.table = lastNamePart(namePos);
        }
        if (auto a = alias(false))
            item.alias = *a;
        tableHints();
        return item;
    }

    // WITH (NOLOCK) and the like mean nothing to SQLite.
    void tableHints()
    {
        if (word("with") && symbol("(", 1)) {
            ++m_pos;
        } else if (!(symbol("(") && at(1).isWord("nolock"))) {
            return;
        }
        expectSymbol("(");
        while (!acceptSymbol(")")) {
            if (at().is(Kind::End))
                unexpected("')'");
            ++m_pos;
        }
    }

    // ---------------------------------------------------------------- expressions

    Ex expression()
    {
        Nested guard(*this);
        return orExpr();
    }

    Ex orExpr()
    {
        Ex e = andExpr();
        while (acceptWord("or")) {
            Ex r = andExpr();
            e = plain(e.sql + " OR " + r.sql);
        }
        return e;
    }

    Ex andExpr()
    {
        Ex e = notExpr();
        while (acceptWord("and")) {
            Ex r = notExpr();
            e = plain(e.sql + " AND " + r.sql);
        }
        return e;
    }

    Ex notExpr()
    {
        Nested guard(*this);
        if (acceptWord("not"))
            return plain("NOT " + notExpr().sql);
        return predicate();
    }

    static Ex plain(std::string sql, std::optional<FieldType> hint = std::nullopt)
    {
        Ex e;
        e.sql = std::move(sql);
        e.hint = hint;
        return e;
    }

    // ISNULL(x, numeric literal) compared with a numeric literal compares as a number, as flags
    // stored as text do on the original.
    // ISNULL(x, '') compared with an unquoted number compares as a number too, as the original
    // converts the text to the number's type ('' to 0).
    static void applyNumericIsNull(Ex& side, const Ex& other)
    {
        if (!side.numericIsNullArgs.empty() && other.isNumericLiteral())
            side.sql = "CAST(IFNULL(" + side.numericIsNullArgs + ") AS NUMERIC)";
        else if (!side.emptyIsNullArgs.empty() && other.lit == Ex::Lit::Number)
            side.sql = "CAST(IFNULL(" + side.emptyIsNullArgs + ") AS NUMERIC)";
    }

    // A text literal compared with anything uses the collation KV, as every text compared on the
    // original; so date-only texts meet date-times as midnight in any column.
    static std::string compared(const Ex& e)
    {
        return e.lit == Ex::Lit::Text ? e.sql + " COLLATE KV" : e.sql;
    }

    Ex predicate()
    {
        if (word("exists")) {
            ++m_pos;
            expectSymbol("(");
            Query q = query(false);
            expectSymbol(")");
            return plain("EXISTS (" + q.sql + ")");
        }
        Ex left = additive();
        const Token& t = at();
        static constexpr std::string_view comparisons[] = {"=", "<>", "!=", "<", ">", "<=", ">=", "!<", "!>"};
        if (t.kind == Kind::Symbol
            && std::find(std::begin(comparisons), std::end(comparisons), t.text) != std::end(comparisons)) {
            std::string op = t.text;
            ++m_pos;
            if (word("any") || word("all") || word("some"))
                refuse("comparison with " + upper(at().text));
            Ex right = additive();
            applyNumericIsNull(left, right);
            applyNumericIsNull(right, left);
            if (op == "!=")
                op = "<>";
            else if (op == "!<")
                op = ">=";
            else if (op == "!>")
                op = "<=";
            return plain(compared(left) + " " + op + " " + compared(right));
        }
        bool negated = false;
        if (word("not") && (word("in", 1) || word("like", 1) || word("between", 1))) {
            negated = true;
            ++m_pos;
        }
        const std::string no = negated ? "NOT " : "";
        if (acceptWord("in")) {
            expectSymbol("(");
            std::string list;
            bool textLiteral = false;
            if (atQuery()) {
                list = query(false).sql;
            } else {
                for (bool first = true; first || acceptSymbol(","); first = false) {
                    const Ex item = expression();
                    textLiteral = textLiteral || item.lit == Ex::Lit::Text;
                    list += (first ? "" : ", ") + item.sql;
                }
            }
            expectSymbol(")");
            // A list's own collations are ignored: text literals meet the left side under KV as with =.
            std::string tested = left.sql;
            if (textLiteral)
                tested = (tested.find(' ') == std::string::npos ? tested : "(" + tested + ")") + " COLLATE KV";
            return plain(tested + " " + no + "IN (" + list + ")");
        }
        if (acceptWord("like")) {
            std::string sql = left.sql + " " + no + "LIKE " + additive().sql;
            if (acceptWord("escape"))
                sql += " ESCAPE " + additive().sql;
            return plain(sql);
        }
        if (acceptWord("between")) {
            Ex low = additive();
            expectWord("and");
            Ex high = additive();
            return plain(compared(left) + " " + no + "BETWEEN " + compared(low) + " AND " + compared(high));
        }
        if (acceptWord("is")) {
            const bool isNot = acceptWord("not");
            expectWord("null");
            return plain(left.sql + (isNot ? " IS NOT NULL" : " IS NULL"));
        }
        return left;
    }

    Ex additive()
    {
        Ex e = multiplicative();
        for (;;) {
            if (symbol("+") || symbol("-")) {
                // A date-time plus or minus a number of days, as GETDATE()-7.
                const bool plus = symbol("+");
                if (e.hint == FieldType::DateTime && (at(1).is(Kind::Number) || at(1).isSymbol("("))) {
                    ++m_pos;
                    Ex r = multiplicative();
                    e = plain("tsql_dateadd('day', " + std::string(plus ? "" : "-") + "(" + r.sql + "), " + e.sql + ")",
                              FieldType::DateTime);
                    continue;
                }
            }
            if (acceptSymbol("+")) {
                Ex r = multiplicative();
                e = plain("tsql_add(" + e.sql + ", " + r.sql + ")");
            } else if (symbol("-") || symbol("&") || symbol("|") || symbol("^")) {
                std::string op = at().text;
                ++m_pos;
                Ex r = multiplicative();
                e = plain(e.sql + " " + op + " " + r.sql);
            } else {
                return e;
            }
        }
    }

    Ex multiplicative()
    {
        Ex e = unary();
        while (symbol("*") || symbol("/") || symbol("%")) {
            std::string op = at().text;
            ++m_pos;
            Ex r = unary();
            // Decimal columns hold whole values as integers here, so plain "/" would cut
            // amount / quantity to a whole number.
            if (op == "/")
                e = plain("tsql_div(" + e.sql + ", " + r.sql + ")");
            else
                e = plain(e.sql + " " + op + " " + r.sql);
        }
        return e;
    }

    Ex unary()
    {
        Nested guard(*this);
        if (symbol("-") || symbol("+") || symbol("~")) {
            std::string op = at().text;
            ++m_pos;
            Ex inner = unary();
            Ex e = plain(op + inner.sql, inner.hint);
            if (inner.lit == Ex::Lit::Number && op != "~") {
                e.lit = Ex::Lit::Number;
                e.litValue = op + inner.litValue;
            }
            return e;
        }
        return primary();
    }

    Ex primary()
    {
        const Token& t = at();
        switch (t.kind) {
        case Kind::Number: {
            ++m_pos;
            Ex e = plain(t.text);
            e.lit = Ex::Lit::Number;
            e.litValue = t.text;
            return e;
        }
        case Kind::String: {
            ++m_pos;
            Ex e = plain(quoteString(t.text));
            e.lit = Ex::Lit::Text;
            e.litValue = t.text;
            return e;
        }
        case Kind::Variable:
            refuse("variable " + t.text);
        case Kind::Symbol:
            if (t.text == "(") {
                if (atQuery()) {
                    ++m_pos;
                    Query q = query(false);
                    expectSymbol(")");
                    return plain("(" + q.sql + ")", q.hints.size() == 1 ? q.hints[0] : std::nullopt);
                }
                ++m_pos;
                Ex inner = expression();
                expectSymbol(")");
                inner.sql = "(" + inner.sql + ")";
                return inner;
            }
            if (t.text == "*") { // COUNT(*)
                ++m_pos;
                return plain("*");
            }
            unexpected("an expression");
        case Kind::End:
            unexpected("an expression");
        case Kind::Word:
            if (t.isWord("null")) {
                ++m_pos;
                return plain("NULL");
            }
            if (t.isWord("case"))
                return caseExpr();
            if (isReserved(t.text) && !symbol("(", 1))
                unexpected("an expression");
            break;
        case Kind::QuotedName:
            break;
        }
        std::vector<std::string> parts = nameParts();
        if (symbol("(")) {
            if (parts.size() > 1)
                refuse("function " + joinedName(parts));
            return call(parts.back());
        }
        return plain(joinedName(parts));
    }

    Ex caseExpr()
    {
        expectWord("case");
        std::string sql = "CASE";
        if (!word("when"))
            sql += " " + expression().sql;
        while (acceptWord("when")) {
            sql += " WHEN " + expression().sql;
            expectWord("then");
            sql += " THEN " + expression().sql;
        }
        if (acceptWord("else"))
            sql += " ELSE " + expression().sql;
        expectWord("end");
        return plain(sql + " END");
    }

    std::vector<Ex> arguments()
    {
        expectSymbol("(");
        std::vector<Ex> args;
        if (acceptSymbol(")"))
            return args;
        for (bool first = true; first || acceptSymbol(","); first = false)
            args.push_back(expression());
        expectSymbol(")");
        return args;
    }

    static void arity(const std::string& name, const std::vector<Ex>& args, std::size_t low, std::size_t high)
    {
        if (args.size() < low || args.size() > high)
            refuse(upper(name) + " with " + std::to_string(args.size()) + " arguments");
    }

    // day, month or year (and the time parts) of DATEDIFF, DATEADD and DATEPART.
    std::string datePart(const std::string& function)
    {
        const Token& t = at();
        if (t.kind != Kind::Word && t.kind != Kind::String)
            unexpected("a date part");
        const std::string w = lower(t.text);
        ++m_pos;
        if (w == "day" || w == "dd" || w == "d" || w == "dy" || w == "dayofyear")
            return w == "dy" || w == "dayofyear" ? "dayofyear" : "day";
        if (w == "month" || w == "mm" || w == "m")
            return "month";
        if (w == "year" || w == "yy" || w == "yyyy")
            return "year";
        if (w == "hour" || w == "hh")
            return "hour";
        if (w == "minute" || w == "mi" || w == "n")
            return "minute";
        if (w == "second" || w == "ss" || w == "s")
            return "second";
        refuse(upper(function) + "(" + t.text + ")");
    }

    static int smallNumber(const std::string& digits)
    {
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
            refuse("type size " + digits);
        return std::stoi(digits);
    }

    TypeName typeName()
    {
        TypeName t;
        if (at().kind != Kind::Word)
            unexpected("a type name");
        t.name = lower(at().text);
        t.text = at().text;
        ++m_pos;
        if (acceptSymbol("(")) {
            if (acceptWord("max")) {
                t.length = -1;
            } else if (at().is(Kind::Number)) {
                t.length = smallNumber(at().text);
                ++m_pos;
                if (acceptSymbol(",")) {
                    if (!at().is(Kind::Number))
                        unexpected("a scale");
                    t.scale = smallNumber(at().text);
                    t.hasScale = true;
                    ++m_pos;
                }
            } else {
                unexpected("a type length");
            }
            expectSymbol(")");
        }
        return t;
    }

    // CONVERT and CAST: the value as the original's type would hold it.
    static Ex conversion(const TypeName& type, const Ex& value, const std::string& style)
    {
        const std::string& n = type.name;
        if (n == "varchar" || n == "nvarchar" || n == "char" || n == "nchar" || n == "text" || n == "ntext"
            || n == "sysname") {
            // Without a length the original's CONVERT gives 30 characters.
            int length = type.length == 0 ? (n == "text" || n == "ntext" ? -1 : 30) : type.length;
            if (n == "char" || n == "nchar") {
                if (type.length == 0)
                    length = 1;
                // char(n) pads with blanks; the collation ignores them, so padding is left out.
            }
            return plain("tsql_varchar(" + value.sql + ", " + std::to_string(length) + ", " + style + ")",
                         n.front() == 'n' ? FieldType::WideString : FieldType::String);
        }
        const bool dateType = n == "datetime" || n == "smalldatetime" || n == "datetime2" || n == "date";
        // Reading a date-time text accepts every style's form, so a style only matters for text.
        if (!dateType && !style.empty() && style != "NULL")
            refuse("CONVERT to " + upper(type.text) + " with a style");
        if (n == "int" || n == "integer" || n == "smallint" || n == "tinyint" || n == "bigint") {
            const FieldType t = n == "bigint" ? FieldType::Int64 : n == "smallint" || n == "tinyint"
                                                                       ? FieldType::Int16
                                                                       : FieldType::Int32;
            return plain("tsql_int(" + value.sql + ")", t);
        }
        if (n == "bit")
            return plain("(tsql_int(" + value.sql + ") <> 0)", FieldType::Boolean);
        if (n == "numeric" || n == "decimal") {
            const int scale = type.hasScale ? type.scale : 0;
            return plain("tsql_numeric(" + value.sql + ", " + std::to_string(scale) + ")", FieldType::Decimal);
        }
        if (n == "money" || n == "smallmoney")
            return plain("tsql_numeric(" + value.sql + ", 4)", FieldType::Currency);
        if (n == "float" || n == "real")
            return plain("tsql_float(" + value.sql + ")", FieldType::Float);
        if (n == "datetime" || n == "smalldatetime" || n == "datetime2")
            return plain("tsql_datetime(" + value.sql + ")", FieldType::DateTime);
        if (n == "date")
            return plain("tsql_date(" + value.sql + ")", FieldType::DateTime);
        refuse("conversion to " + upper(type.text));
    }

    Ex call(const std::string& nameAsWritten)
    {
        const std::string name = lower(nameAsWritten);
        if (name == "convert") {
            expectSymbol("(");
            TypeName type = typeName();
            expectSymbol(",");
            Ex value = expression();
            std::string style = "NULL";
            if (acceptSymbol(",")) {
                if (!at().is(Kind::Number))
                    unexpected("a CONVERT style");
                style = at().text;
                ++m_pos;
                static constexpr std::string_view known[] = {"0", "20", "120", "23", "112", "102", "111", "108", "121"};
                if (std::find(std::begin(known), std::end(known), style) == std::end(known))
                    refuse("CONVERT style " + style);
            }
            expectSymbol(")");
            return conversion(type, value, style);
        }
        if (name == "cast") {
            expectSymbol("(");
            Ex value = expression();
            expectWord("as");
            TypeName type = typeName();
            expectSymbol(")");
            return conversion(type, value, "NULL");
        }
        if (name == "datediff" || name == "dateadd" || name == "datepart") {
            expectSymbol("(");
            std::string part = datePart(name);
            std::vector<Ex> rest;
            while (acceptSymbol(","))
                rest.push_back(expression());
            expectSymbol(")");
            arity(name, rest, name == "datepart" ? 1 : 2, name == "datepart" ? 1 : 2);
            std::string sql = "tsql_" + name + "('" + part + "'";
            for (const auto& a : rest)
                sql += ", " + a.sql;
            return plain(sql + ")", name == "dateadd" ? FieldType::DateTime : FieldType::Int32);
        }
        if (name == "object_id")
            return objectId();

        std::vector<Ex> args;
        bool distinct = false;
        if (oneOf(name, {"count", "sum", "avg", "min", "max"})) {
            expectSymbol("(");
            distinct = acceptWord("distinct");
            if (!distinct)
                acceptWord("all");
            if (!acceptSymbol(")")) {
                for (bool first = true; first || acceptSymbol(","); first = false)
                    args.push_back(expression());
                expectSymbol(")");
            }
        } else {
            args = arguments();
        }
        auto joined = [&](std::size_t from = 0) {
            std::string s;
            for (std::size_t i = from; i < args.size(); ++i)
                s += (i > from ? ", " : "") + args[i].sql;
            return s;
        };
        if (name == "isnull") {
            arity(name, args, 2, 2);
            Ex e = plain("IFNULL(" + joined() + ")", args[0].hint);
            if (args[1].isNumericLiteral())
                e.numericIsNullArgs = joined();
            else if (args[1].lit == Ex::Lit::Text && args[1].litValue.empty())
                e.emptyIsNullArgs = joined();
            return e;
        }
        if (name == "getdate") {
            arity(name, args, 0, 0);
            return plain("datetime('now', 'localtime')", FieldType::DateTime);
        }
        if (name == "len") {
            arity(name, args, 1, 1);
            return plain("length(rtrim(" + args[0].sql + "))", FieldType::Int32);
        }
        if (name == "datalength") {
            arity(name, args, 1, 1);
            return plain("length(CAST(" + args[0].sql + " AS BLOB))", FieldType::Int32);
        }
        if (name == "replace") {
            arity(name, args, 3, 3);
            return plain("tsql_replace(" + joined() + ")", FieldType::String);
        }
        if (name == "substring") {
            arity(name, args, 3, 3);
            return plain("tsql_substring(" + joined() + ")", FieldType::String);
        }
        if (name == "charindex") {
            arity(name, args, 2, 3);
            return plain("tsql_charindex(" + joined() + ")", FieldType::Int32);
        }
        if (name == "left" || name == "right") {
            arity(name, args, 2, 2);
            return plain("tsql_" + name + "(" + joined() + ")", FieldType::String);
        }
        if (name == "year" || name == "month" || name == "day") {
            arity(name, args, 1, 1);
            return plain("tsql_datepart('" + name + "', " + args[0].sql + ")", FieldType::Int32);
        }
        if (name == "str") {
            arity(name, args, 1, 3);
            return plain("tsql_str(" + args[0].sql + ", " + (args.size() > 1 ? args[1].sql : "10") + ", "
                             + (args.size() > 2 ? args[2].sql : "0") + ")",
                         FieldType::String);
        }
        if (name == "replicate") {
            arity(name, args, 2, 2);
            return plain("tsql_replicate(" + joined() + ")", FieldType::String);
        }
        if (name == "char" || name == "nchar") {
            arity(name, args, 1, 1);
            return plain("char(" + args[0].sql + ")", FieldType::String);
        }
        if (name == "ascii" || name == "unicode") {
            arity(name, args, 1, 1);
            return plain("unicode(" + args[0].sql + ")", FieldType::Int32);
        }
        if (name == "upper" || name == "lower" || name == "ltrim" || name == "rtrim") {
            arity(name, args, 1, 1);
            return plain(name + "(" + args[0].sql + ")", args[0].hint);
        }
        if (name == "abs") {
            arity(name, args, 1, 1);
            return plain("abs(" + args[0].sql + ")", args[0].hint);
        }
        if (name == "round") {
            arity(name, args, 2, 2);
            return plain("round(" + joined() + ")");
        }
        if (name == "coalesce" || name == "nullif") {
            arity(name, args, 2, name == "nullif" ? 2 : 64);
            return plain(name + "(" + joined() + ")", args[0].hint);
        }
        if (name == "count") {
            if (args.empty())
                refuse("COUNT()");
            return plain(std::string("count(") + (distinct ? "DISTINCT " : "") + joined() + ")", FieldType::Int32);
        }
        if (name == "sum" || name == "avg" || name == "min" || name == "max") {
            arity(name, args, 1, 1);
            return plain(name + "(" + (distinct ? "DISTINCT " : "") + args[0].sql + ")",
                         name == "min" || name == "max" ? args[0].hint : std::nullopt);
        }
        refuse("function " + upper(nameAsWritten));
    }

    // OBJECT_ID('name'): 1 when the table or view exists (temporary ones included), else NULL.
    Ex objectId()
    {
        std::vector<Ex> args = arguments();
        if (args.empty() || args.size() > 2 || args[0].lit != Ex::Lit::Text)
            refuse("OBJECT_ID of an expression");
        std::string name = args[0].litValue;
        const auto dot = name.find_last_of('.');
        if (dot != std::string::npos)
            name = name.substr(dot + 1);
        if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
            name = name.substr(1, name.size() - 2);
        const std::string lit = quoteString(name);
        return plain("(SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = " + lit
                         + " COLLATE NOCASE UNION ALL SELECT 1 FROM sqlite_temp_master WHERE type IN ('table', 'view')"
                           " AND name = "
                         + lit + " COLLATE NOCASE LIMIT 1)",
                     FieldType::Int32);
    }
};

void render(const std::vector<Step>& steps, QString& out, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    for (const auto& s : steps) {
        switch (s.kind) {
        case Step::Kind::Sql:
            out += indent + QString::fromStdString(s.sql) + QStringLiteral(";\n");
            break;
        case Step::Kind::Exec: {
            QStringList args;
            for (const auto& a : s.args)
                args << (a ? QStringLiteral("'%1'").arg(QString(*a).replace(QLatin1Char('\''), QStringLiteral("''")))
                           : QStringLiteral("NULL"));
            out += indent + QStringLiteral("EXEC ") + s.procedure;
            if (!args.isEmpty())
                out += QLatin1Char(' ') + args.join(QStringLiteral(", "));
            out += QStringLiteral(";\n");
            break;
        }
        case Step::Kind::If:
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

Script translateScript(std::string_view text)
{
    Parser parser(text);
    return parser.script();
}

QString renderScript(const Script& script)
{
    QString out;
    render(script.steps, out, 0);
    return out;
}

} // namespace tsql

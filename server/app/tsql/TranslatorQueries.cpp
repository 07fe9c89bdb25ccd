#include <cstdlib>

#include "Translator_p.h"

// SELECT: unions and ORDER BY, the select list, FROM with its joins and table sources.

namespace tsql::detail {

Query Parser::query(bool topLevel)
{
    Nested guard(*this);
    struct Term {
        std::string sql;
        std::string top;
        bool wrapped = false;
    };
    std::vector<Term> terms;
    std::vector<std::string> ops;
    std::vector<SelectItem> items; // of the first SELECT, whose names and positions ORDER BY takes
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
                                  terms.empty() ? &q.hints : nullptr, terms.empty() ? &items : nullptr);
        }
        terms.push_back(std::move(term));
        if (word("union")) {
            ++m_pos;
            ops.push_back(acceptWord("all") ? " UNION ALL " : " UNION ");
        } else if (word("except") || word("intersect")) {
            std::string op = upper(at().text); // built in place: gcc 12 warns falsely on " " + text + " "
            op.insert(0, 1, ' ').push_back(' ');
            ops.push_back(std::move(op));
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
            order += (first ? "" : ", ") + orderTerm(items);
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

// One ORDER BY term. An expression orders as the collation of its column would, not by its bytes,
// and so does a name or position of an expression in the select list; a column keeps its own.
std::string Parser::orderTerm(const std::vector<SelectItem>& items)
{
    const Ex term = expression();
    bool expression = !term.column && term.lit != Ex::Lit::Number;
    if (term.column) {
        const std::string name = upper(term.sql);
        expression = std::any_of(items.begin(), items.end(),
                                 [&name](const SelectItem& i) { return i.expression && i.alias == name; });
    } else if (term.lit == Ex::Lit::Number && term.litValue.find_first_not_of("0123456789") == std::string::npos) {
        const std::size_t position = std::strtoul(term.litValue.c_str(), nullptr, 10);
        expression = position >= 1 && position <= items.size() && items[position - 1].expression;
    }
    if (!expression)
        return term.sql;
    return (term.sql.find(' ') == std::string::npos ? term.sql : "(" + term.sql + ")") + " COLLATE KV";
}

// One SELECT without ORDER BY; TOP goes to top. into receives SELECT ... INTO where allowed, items
// the select list up to its first star.
std::string Parser::selectCore(Query* into, std::string& top, TypeHints* hints, std::vector<SelectItem>* items)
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
        SelectItem item;
        sql += (first ? "" : ", ") + selectItem(hint, starSeen, item);
        if (hints && !starSeen)
            hints->push_back(hint);
        if (items && !starSeen)
            items->push_back(item);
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

std::string Parser::selectItem(std::optional<FieldType>& hint, bool& starSeen, SelectItem& item)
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
        item = {upper(quoteName(name)), !e.column};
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
    item.expression = !e.column;
    if (auto a = alias(true)) {
        item.alias = upper(quoteName(*a));
        return e.sql + " AS " + quoteName(*a);
    }
    return e.sql;
}

std::vector<FromItem> Parser::fromList()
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

FromItem Parser::tableSource()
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
void Parser::tableHints()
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

} // namespace tsql::detail

/*
 * Turns T-SQL queries into SQLite text in one forward pass over the tokens, with result column
 * types and names gathered on the way. A query is split into SELECT cores joined by set operators,
 * and row limits and ordering are put back where SQLite accepts them. Before a select list is
 * parsed, the FROM clause behind it is scanned, because the types of the named columns come from
 * its sources. That scan parses derived tables and caches them by token position, and the later
 * FROM parse takes them from the cache. Parser members carry state between nested queries, so code
 * that starts a nested query has to save or clear the flags that must not reach it.
 */
#include <cstdlib>
#include <utility>

#include "Translator_p.h"

// SELECT: unions and ORDER BY, the select list, FROM with its joins and table sources.

namespace tsql::detail {

// Collects the terms and the operators between them first and writes the SQL only at the end,
// because the placement of LIMIT and the wrapping depend on whether there is one term or several.
// With n terms, ops holds n - 1 entries, and ops[i - 1] stands before term i.
Query Parser::query(bool topLevel)
{
    Nested guard(*this);
    // The aggregates of queries inside are theirs.
    struct KeepAggregates {
        unsigned& count;
        unsigned saved;
        // Runs on every way out, exceptions included, so a subquery such as (SELECT MAX(b) FROM u)
        // leaves the count of the enclosing select list as it was.
        ~KeepAggregates() { count = saved; }
    } keepAggregates{m_aggregates, m_aggregates};
    struct Term {
        std::string sql;
        std::string top;
        bool wrapped = false;
        bool single = false;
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
            term.single = inner.single;
            // A compound query takes its column names and types from its first term; later terms
            // add only their SQL.
            if (terms.empty()) {
                q.hints = inner.hints;
                q.names = inner.names;
                q.complete = inner.complete;
            }
        } else {
            term.sql = selectCore(terms.empty() && topLevel ? &q : nullptr, term.top, terms.empty() ? &q : nullptr,
                                  terms.empty() ? &items : nullptr);
            // The limit is compared as text, so TOP 1 and TOP (1) count as one row.
            term.single = m_coreSingle || term.top == "1";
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
    // A union of two one-row terms can give two rows, so only a lone term can be single.
    q.single = terms.size() == 1 && terms[0].single;
    if (terms.size() == 1) {
        // SQLite takes no parenthesised SELECT as a statement or as a term of a compound, hence
        // the SELECT * FROM around it.
        q.sql = terms[0].wrapped ? "SELECT * FROM (" + terms[0].sql + ")" : terms[0].sql;
        q.sql += order;
        // LIMIT has to follow ORDER BY: SELECT TOP 5 a FROM t ORDER BY a becomes SELECT a FROM t
        // ORDER BY a LIMIT 5.
        if (!terms[0].top.empty())
            q.sql += " LIMIT " + terms[0].top;
    } else {
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const Term& t = terms[i];
            if (i)
                q.sql += ops[i - 1];
            // In SQLite a LIMIT at the end of a compound cuts the whole result. A term with its
            // own TOP is therefore closed in a subquery: SELECT TOP 1 a FROM t UNION SELECT b FROM
            // u becomes SELECT * FROM (SELECT a FROM t LIMIT 1) UNION SELECT b FROM u.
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
        // Aliases are stored as quoteName gives them, in upper case, so the term's SQL is folded
        // the same way before comparing. A name that matches no alias of an expression counts as a
        // plain column.
        const std::string name = upper(term.sql);
        expression = std::any_of(items.begin(), items.end(),
                                 [&name](const SelectItem& i) { return i.expression && i.alias == name; });
    } else if (term.lit == Ex::Lit::Number && term.litValue.find_first_not_of("0123456789") == std::string::npos) {
        // Positions count from 1. With SELECT a, b + 1, position 2 is an expression and becomes 2
        // COLLATE KV, while position 1 stays bare. Zero, a number past the list and one too large
        // for strtoul all fail the range check below.
        const std::size_t position = std::strtoul(term.litValue.c_str(), nullptr, 10);
        expression = position >= 1 && position <= items.size() && items[position - 1].expression;
    }
    if (!expression)
        return term.sql;
    // COLLATE binds tighter than the other binary operators: a + b COLLATE KV would apply to b
    // alone. Text with a space in it is therefore parenthesised first.
    return (term.sql.find(' ') == std::string::npos ? term.sql : "(" + term.sql + ")") + " COLLATE KV";
}

// One SELECT without ORDER BY; TOP goes to top. into receives SELECT ... INTO where allowed, items
// the select list up to its first star.
std::string Parser::selectCore(Query* into, std::string& top, Query* shape, std::vector<SelectItem>* items)
{
    expectWord("select");
    std::string sql = "SELECT ";
    if (acceptWord("distinct"))
        sql += "DISTINCT ";
    else
        acceptWord("all");
    if (acceptWord("top")) {
        const bool paren = acceptSymbol("(");
        // Only a number token is taken, since its text is copied as it stands into the LIMIT.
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
    // The columns the select list names are typed by the sources its FROM clause reads.
    const Scope scope(*this, sourcesAhead());
    // The count is compared before and after the select list, so an aggregate that appears only in
    // HAVING does not mark the query as aggregated.
    const unsigned aggregatesBefore = m_aggregates;
    bool starSeen = false;
    for (bool first = true; first || acceptSymbol(","); first = false) {
        Hint hint;
        SelectItem item;
        const bool star = starSeen;
        sql += (first ? "" : ", ") + selectItem(hint, starSeen, item, shape);
        if (shape && shape->complete && starSeen == star) {
            shape->hints.push_back(hint);
            if (m_namesWanted)
                shape->names.push_back(item.name);
        }
        // Past a star the position of an item is no longer its index in this list, so collecting
        // stops there.
        if (items && !starSeen)
            items->push_back(item);
    }
    const bool aggregated = m_aggregates != aggregatesBefore;
    if (acceptWord("into")) {
        // The caller passes into only for the first SELECT of a top-level query; a subquery or a
        // later union term gets null and is refused here.
        if (!into)
            refuse("SELECT ... INTO inside a query");
        // tableName moves past the name and returns it quoted, so the start is kept to read the
        // bare last part again and test it for the leading #.
        const std::size_t namePos = m_pos;
        into->into = tableName();
        into->intoTemp = lastNamePart(namePos).starts_with('#');
    }
    if (acceptWord("from"))
        sql += " FROM " + fromSql(fromList());
    if (acceptWord("where"))
        sql += " WHERE " + expression().sql;
    bool grouped = false;
    if (word("group") && word("by", 1)) {
        m_pos += 2;
        grouped = true;
        sql += " GROUP BY ";
        for (bool first = true; first || acceptSymbol(","); first = false)
            sql += (first ? "" : ", ") + expression().sql;
    }
    if (acceptWord("having"))
        sql += " HAVING " + expression().sql;
    // Set at the very end, because subqueries parsed in the clauses above write the same member.
    // SELECT COUNT(*) FROM t gives true; with GROUP BY a it gives false, since each group has its
    // row.
    m_coreSingle = aggregated && !grouped;
    return sql;
}

// Tries the forms in an order that matters: a lone star, alias = expression, a qualified star, and
// last an expression with an optional alias. The first three are recognised by looking ahead, so
// nothing is consumed until the form is certain. The m_scalarAlias flag is taken and cleared at
// once, so neither later items nor subqueries inside this one see it.
std::string Parser::selectItem(Hint& hint, bool& starSeen, SelectItem& item, Query* shape)
{
    // The first item of a query whose value an expression takes is named, for the row count check.
    const bool scalar = std::exchange(m_scalarAlias, false);
    auto named = [&](std::string sql) {
        if (!scalar)
            return sql;
        // Tells the code that set m_scalarAlias that the name tsql_v really is in the SQL; a star
        // item never gets it.
        m_scalarNamed = true;
        return sql + " AS tsql_v";
    };
    // Each source's columns in order, as SQLite expands the star.
    auto expand = [&](const Source* only) {
        starSeen = true;
        if (!shape || !shape->complete)
            return;
        for (const Source& source : m_scopes.back()) {
            if (only && only != &source)
                continue;
            // One source with unknown columns makes the whole shape incomplete. Hints already
            // added stay in the list, so complete has to be checked before hints or names are
            // relied on.
            if (!source.known) {
                shape->complete = false;
                return;
            }
            for (const CatalogColumn& c : source.list()) {
                shape->hints.push_back(c.type);
                if (m_namesWanted)
                    shape->names.push_back(c.name);
            }
        }
        // A bare star with no sources found says nothing about its columns.
        if (only == nullptr && m_scopes.back().empty())
            shape->complete = false;
    };
    if (acceptSymbol("*")) {
        expand(nullptr);
        return "*";
    }
    // alias = expression
    if ((at().is(Kind::Word) || at().is(Kind::QuotedName) || at().is(Kind::String)) && symbol("=", 1)
        && !(at().is(Kind::Word) && isReserved(at().text))) {
        // An equals sign after the first token of an item names the column here and is not a
        // comparison: total = a + b becomes a + b AS total.
        std::string name = at().text;
        m_pos += 2;
        Ex e = expression();
        hint = e.hint;
        item = {upper(quoteName(name)), !e.column, name};
        // When the scalar name is wanted it replaces the written alias, in the SQL only; item
        // keeps the alias as written.
        return scalar ? named(e.sql) : e.sql + " AS " + quoteName(name);
    }
    // t.* and dbo.t.*
    std::size_t n = 0;
    // Steps over pairs of name and dot without moving m_pos. For dbo.t.* the first round sees t
    // after the dot and goes on, the second sees the star. If no star turns up, the item is parsed
    // as an expression from its start.
    while ((at(n).is(Kind::Word) || at(n).is(Kind::QuotedName)) && symbol(".", n + 1)) {
        if (symbol("*", n + 2)) {
            std::vector<std::string> parts = nameParts();
            m_pos += 2;
            const Source* source = findSource(parts.back());
            if (source)
                expand(source);
            else {
                starSeen = true;
                if (shape)
                    shape->complete = false;
            }
            // Only the last qualifier is kept, so dbo.t.* becomes t.*.
            return quoteName(parts.back()) + ".*";
        }
        n += 2;
    }
    Ex e = expression();
    hint = e.hint;
    item.expression = !e.column;
    item.name = e.name;
    if (auto a = alias(true)) {
        item.alias = upper(quoteName(*a));
        item.name = *a;
        return scalar ? named(e.sql) : e.sql + " AS " + quoteName(*a);
    }
    return named(e.sql);
}

// Reads the sources left to right. Each item after the first carries the join text that links it
// to those before it, and inner stays true for comma, INNER and CROSS joins.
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
            // INNER is optional; the increment below then passes JOIN in both cases.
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
        // sourcesAhead has usually parsed this derived table already. Parsing it again would
        // double the work at each level of nesting, so its SQL is reused and m_pos jumps to the
        // token after its closing parenthesis.
        if (auto ahead = m_derived.find(m_pos); ahead != m_derived.end()) {
            item.source = "(" + ahead->second.query.sql + ")";
            m_pos = ahead->second.end;
        } else {
            ++m_pos;
            Query q = query(false);
            expectSymbol(")");
            item.source = "(" + q.sql + ")";
        }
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
        // at() keeps returning the last token once the text runs out, so without this check an
        // unclosed hint list would loop forever.
        if (at().is(Kind::End))
            unexpected("')'");
        ++m_pos;
    }
}

} // namespace tsql::detail

namespace tsql::detail {

namespace {

// Words are tested only on tokens of kind Word, so a quoted name such as [order] does not end the
// item.
bool endsFromItem(const Token& t)
{
    return t.is(Kind::End) || t.isSymbol(";") || t.isSymbol(",")
           || (t.is(Kind::Word)
               && oneOf(t.text,
                        {"where", "group",   "having", "order", "union", "except",   "intersect", "join",   "inner",
                         "left",  "right",   "full",   "cross", "outer", "select",   "insert",    "update", "delete",
                         "exec",  "execute", "if",     "else",  "drop",  "truncate", "declare",   "option"}));
}

} // namespace

// Without a catalog, or when the catalog gives no columns, known stays false and the source yields
// no types. The column list is borrowed from the catalog, not copied, so it must stay valid as
// long as the source is in use.
Source Parser::tableSourceNamed(const std::string& table, const std::string& alias) const
{
    Source s;
    s.table = table;
    s.alias = alias;
    if (m_catalog) {
        s.columns = m_catalog->columns(table);
        s.known = s.columns != nullptr;
    }
    return s;
}

// Leaves m_pos where it was when it returns. On a form it cannot follow it returns the sources
// found so far instead of refusing, and leaves the proper parse of the clause to fromList. A
// column of a source left out may then have no type.
std::vector<Source> Parser::sourcesAhead()
{
    std::vector<Source> sources;
    std::size_t i = m_pos;
    auto tok = [&](std::size_t k) -> const Token& { return m_tokens[std::min(k, m_tokens.size() - 1)]; };
    // FROM of this query: the first at its own depth.
    for (int depth = 0;; ++i) {
        const Token& t = tok(i);
        if (t.is(Kind::End) || (depth == 0 && t.isSymbol(";")))
            return sources;
        // Counting depth hides the FROM of a subquery: in SELECT (SELECT MAX(b) FROM u) FROM t the
        // scan stops at FROM t. Falling below zero means that the parenthesis around this very
        // query has closed, so it has no FROM.
        if (t.isSymbol("(")) {
            ++depth;
        } else if (t.isSymbol(")")) {
            if (--depth < 0)
                return sources;
        } else if (depth == 0 && t.is(Kind::Word)) {
            if (t.isWord("from"))
                break;
            // Statements may follow each other without a separator, so these words end the search;
            // otherwise a SELECT without FROM would take the sources of the next statement.
            if (oneOf(t.text, {"where", "group", "having", "order", "union", "except", "intersect", "select", "insert",
                               "update", "delete", "exec", "execute", "if", "else", "drop", "truncate", "declare"}))
                return sources;
        }
    }
    ++i;
    for (;;) {
        Source s;
        const Token& t = tok(i);
        if (t.isSymbol("(")) {
            auto ahead = m_derived.find(i);
            if (ahead == m_derived.end()) {
                const std::size_t saved = m_pos;
                // The derived table's own first item would otherwise take the tsql_v name meant
                // for the outer select list.
                const bool scalar = std::exchange(m_scalarAlias, false);
                m_pos = i + 1;
                if (!atQuery()) {
                    m_pos = saved;
                    m_scalarAlias = scalar;
                    return sources;
                }
                Derived d;
                const bool names = std::exchange(m_namesWanted, true);
                // The scope of the outer query is not pushed yet, so names inside the derived
                // table are looked up in its own sources and in the queries further out, not in
                // its neighbours.
                d.query = query(false);
                m_namesWanted = names;
                expectSymbol(")");
                d.end = m_pos;
                m_pos = saved;
                m_scalarAlias = scalar;
                ahead = m_derived.emplace(i, std::move(d)).first;
            }
            const Query& q = ahead->second.query;
            // Incomplete shapes give no columns at all, since a partial list could lead to a wrong
            // match.
            s.known = q.complete;
            for (std::size_t k = 0; s.known && k < q.hints.size(); ++k)
                s.derived.push_back({k < q.names.size() ? q.names[k] : std::string(), q.hints[k]});
            i = ahead->second.end;
        } else if (t.is(Kind::Word) || t.is(Kind::QuotedName)) {
            std::string name = t.text;
            ++i;
            // Keeps the last part of the name only. Consecutive dots are passed together, so db..t
            // gives t.
            while (tok(i).isSymbol(".")) {
                while (tok(i).isSymbol("."))
                    ++i;
                if (!tok(i).is(Kind::Word) && !tok(i).is(Kind::QuotedName))
                    return sources;
                name = tok(i).text;
                ++i;
            }
            if (tok(i).isSymbol("(") && !tok(i + 1).isWord("nolock"))
                return sources; // a table function
            s = tableSourceNamed(name, "");
        } else {
            return sources;
        }
        if (tok(i).isWord("as")) {
            s.alias = tok(i + 1).text;
            // i + 2 passes AS and the alias; reading beyond the end is harmless because tok clamps
            // to the last token.
            i += 2;
        } else if ((tok(i).is(Kind::Word) && !isReserved(tok(i).text) && !startsStatement(tok(i)))
                   || tok(i).is(Kind::QuotedName)) {
            s.alias = tok(i).text;
            ++i;
        }
        sources.push_back(std::move(s));
        // Table hints, the ON condition: passed over up to the next source.
        for (int depth = 0;; ++i) {
            const Token& n = tok(i);
            if (n.is(Kind::End))
                return sources;
            if (n.isSymbol("(")) {
                ++depth;
                continue;
            }
            if (n.isSymbol(")")) {
                if (--depth < 0)
                    return sources;
                continue;
            }
            // Commas and words inside parentheses belong to a hint list, a call or a subquery, so
            // only those at depth zero can lead to the next source.
            if (depth > 0 || !endsFromItem(n))
                continue;
            if (n.isSymbol(",")) {
                ++i;
                break;
            }
            if (n.is(Kind::Word) && oneOf(n.text, {"join", "inner", "left", "right", "full", "cross", "outer"})) {
                while (tok(i).is(Kind::Word)
                       && oneOf(tok(i).text, {"inner", "left", "right", "full", "cross", "outer"}))
                    ++i;
                // CROSS APPLY and OUTER APPLY end the scan here; fromList refuses them later.
                if (!tok(i).isWord("join"))
                    return sources;
                ++i;
                break;
            }
            return sources;
        }
    }
}

// Searches the innermost query first, so an inner source hides an outer one of the same name. An
// alias replaces the table name: after FROM orders AS o, the qualifier o matches and orders does
// not. The pointer leads into m_scopes and must not be kept once that query's Scope ends.
const Source* Parser::findSource(const std::string& qualifier) const
{
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        for (const Source& s : *scope) {
            if (s.alias.empty() ? equalsNoCase(s.table, qualifier) : equalsNoCase(s.alias, qualifier))
                return &s;
        }
    }
    return nullptr;
}

// An empty result means that the type is unknown, not that the column is wrong. parts must hold at
// least one name, and the part before the last is taken as the qualifier, so dbo.t.c looks up t.
Hint Parser::columnHint(const std::vector<std::string>& parts) const
{
    if (m_scopes.empty())
        return std::nullopt;
    const std::string& column = parts.back();
    auto typeIn = [&column](const Source& s) -> const CatalogColumn* {
        for (const CatalogColumn& c : s.list()) {
            if (equalsNoCase(c.name, column))
                return &c;
        }
        return nullptr;
    };
    if (parts.size() > 1) {
        const Source* s = findSource(parts[parts.size() - 2]);
        const CatalogColumn* c = s && s->known ? typeIn(*s) : nullptr;
        return c ? c->type : std::nullopt;
    }
    // A bare name: the one source of the innermost query that has it, else of the queries around it.
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        const CatalogColumn* found = nullptr;
        bool unknown = false;
        for (const Source& s : *scope) {
            if (!s.known) {
                unknown = true;
                continue;
            }
            if (const CatalogColumn* c = typeIn(s)) {
                // Two sources of one query have the name, so neither type can be chosen.
                if (found)
                    return std::nullopt;
                found = c;
            }
        }
        if (found)
            return found->type;
        // The name may belong to the source whose columns are unknown. Searching further out could
        // then give the type of an unrelated outer column.
        if (unknown)
            return std::nullopt;
    }
    return std::nullopt;
}

// Wraps the value in a call that gets the declared length: 'abc' for a text column of size 10
// becomes tsql_fit('abc', 10). Columns that are unknown, not text or without a positive size are
// left alone, as is a literal NULL.
std::string Parser::fitted(const std::string& value, const Hint& column)
{
    if (!column || !column->text() || column->size <= 0 || value == "NULL")
        return value;
    return "tsql_fit(" + value + ", " + std::to_string(column->size) + ")";
}

} // namespace tsql::detail

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "kv/data/DateTimeText.h"

#include "Like_p.h"
#include "Translator_p.h"

// Expressions: logic, comparisons (with the original's text and ISNULL rules), arithmetic and
// the primaries.

namespace tsql::detail {

Ex Parser::expression()
{
    Nested guard(*this);
    return orExpr();
}

Ex Parser::orExpr()
{
    Ex e = andExpr();
    while (acceptWord("or")) {
        Ex r = andExpr();
        e = plain(e.sql + " OR " + r.sql);
    }
    return e;
}

Ex Parser::andExpr()
{
    Ex e = notExpr();
    while (acceptWord("and")) {
        Ex r = notExpr();
        e = plain(e.sql + " AND " + r.sql);
    }
    return e;
}

Ex Parser::notExpr()
{
    Nested guard(*this);
    if (acceptWord("not"))
        return plain("NOT " + notExpr().sql);
    return predicate();
}

Ex Parser::plain(std::string sql, Hint hint)
{
    Ex e;
    e.sql = std::move(sql);
    e.hint = hint;
    return e;
}

// By the original's type precedence a number on either side of a comparison converts the text side
// ('' to 0), and two texts compare as texts. ISNULL(x, number) and ISNULL(x, '') compared with an
// unquoted number compare as a number; CAST gives the value numeric affinity.
bool Parser::applyNumericIsNull(Ex& side, const Ex& other)
{
    if (other.lit != Ex::Lit::Number)
        return false;
    const std::string& args = !side.numericIsNullArgs.empty() ? side.numericIsNullArgs : side.emptyIsNullArgs;
    if (args.empty())
        return false;
    side.sql = "CAST(IFNULL(" + args + ") AS NUMERIC)";
    return true;
}

// A date written yyyymmdd is written yyyy-mm-dd: SQLite would take the digits for a number before a
// DATETIME column, and the collation meets both forms as one date.
std::string Parser::literalText(const Ex& e)
{
    const std::string& v = e.litValue;
    if (e.lit == Ex::Lit::Text && v.size() == 8 && v.find_first_not_of("0123456789") == std::string::npos
        && (v.starts_with("19") || v.starts_with("20"))) {
        if (const auto ms = kv::parseDateTimeText(v))
            return quoteString(kv::formatDateTimeText(*ms, kv::DateTextForm::DateOnly).toStdString());
    }
    return e.sql;
}

// A text literal compared with anything uses the collation KV, as every text compared on the
// original; so date-only texts meet date-times as midnight in any column.
std::string Parser::compared(const Ex& e) { return e.lit == Ex::Lit::Text ? literalText(e) + " COLLATE KV" : e.sql; }

std::string Parser::comparison(const Ex& leftIn, std::string op, const Ex& rightIn)
{
    Ex left = leftIn;
    Ex right = rightIn;
    const bool cast = applyNumericIsNull(left, right) || applyNumericIsNull(right, left);
    std::string sql = compared(left) + " " + op + " " + compared(right);
    // A text column meets a number: SQLite compares the number's text, so a blank sorts below every
    // number, where the original reads it as 0. Where the answers differ, a blank's is 0 op number.
    const Ex* col = left.column ? &left : right.column ? &right : nullptr;
    const Ex* number = col == &left ? &right : &left;
    if (cast || !col || number->lit != Ex::Lit::Number)
        return sql;
    if (col == &right) // as column op number
        op = op == "<" ? ">" : op == ">" ? "<" : op == "<=" ? ">=" : op == ">=" ? "<=" : op;
    const double n = std::strtod(number->litValue.c_str(), nullptr);
    const bool zero = op == "="    ? 0 == n
                      : op == "<>" ? 0 != n
                      : op == "<"  ? 0 < n
                      : op == ">"  ? 0 > n
                      : op == "<=" ? 0 <= n
                                   : 0 >= n;
    const bool belowEvery = op == "<>" || op == "<" || op == "<=";
    if (zero == belowEvery)
        return sql;
    return zero ? "(" + sql + " OR " + col->sql + " = '')" : "(" + sql + " AND " + col->sql + " <> '')";
}

// LIKE as tsql_like, the original's pattern rules; a plain prefix pattern on a column also as a range
// of the collation KV, which an index of the column serves.
std::string Parser::likeSql(const Ex& value, const Ex& pattern, const std::optional<Ex>& escape, bool negated)
{
    std::string sql = "tsql_like(" + value.sql + ", " + pattern.sql + (escape ? ", " + escape->sql : "") + ")";
    if (negated)
        return "NOT " + sql;
    if (value.column && pattern.lit == Ex::Lit::Text && !escape) {
        if (const auto range = likePrefixRange(pattern.litValue))
            return "(" + value.sql + " >= " + quoteString(range->low) + " COLLATE KV AND " + value.sql + " < "
                   + quoteString(range->high) + " COLLATE KV AND " + sql + ")";
    }
    return sql;
}

Ex Parser::predicate()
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
        if (op == "!=")
            op = "<>";
        else if (op == "!<")
            op = ">=";
        else if (op == "!>")
            op = "<=";
        return plain(comparison(left, op, right));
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
                list += (first ? "" : ", ") + literalText(item);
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
        const Ex pattern = additive();
        std::optional<Ex> escape;
        if (acceptWord("escape"))
            escape = additive();
        return plain(likeSql(left, pattern, escape, negated));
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

Hint literalHint(std::string_view number)
{
    if (number.find_first_of("eE") != std::string_view::npos)
        return TypeHint(FieldType::Float);
    const auto dot = number.find('.');
    const int digits =
        static_cast<int>(std::count_if(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }));
    if (dot == std::string_view::npos)
        return TypeHint(digits > 9 ? FieldType::Int64 : FieldType::Int32);
    const int scale = static_cast<int>(number.size() - dot - 1);
    return TypeHint(FieldType::Decimal, 0, std::max(digits, 1), scale);
}

namespace {

bool numeric(const TypeHint& h)
{
    return h.integral() || h.type == FieldType::Decimal || h.type == FieldType::Currency || h.type == FieldType::Float;
}

// An integer as the decimal it converts to: INT as DECIMAL(10,0).
TypeHint asDecimal(const TypeHint& h)
{
    if (h.integral())
        return TypeHint(FieldType::Decimal, 0, h.type == FieldType::Int64 ? 19 : 10, 0);
    return h;
}

} // namespace

Hint arithmeticHint(const Hint& a, const Hint& b, char op)
{
    if (!a || !b)
        return std::nullopt;
    if (a->text() && b->text())
        return op == '+' ? Hint(TypeHint(a->type == FieldType::WideString || b->type == FieldType::WideString
                                             ? FieldType::WideString
                                             : FieldType::String,
                                         a->size && b->size ? a->size + b->size : 0))
                         : std::nullopt;
    // A text meets a number as the number's type.
    const TypeHint x = a->text() ? *b : *a;
    const TypeHint y = b->text() ? *a : *b;
    if (!numeric(x) || !numeric(y))
        return std::nullopt;
    if (x.integral() && y.integral())
        return TypeHint(x.type == FieldType::Int64 || y.type == FieldType::Int64 ? FieldType::Int64 : FieldType::Int32);
    if (x.type == FieldType::Float || y.type == FieldType::Float)
        return TypeHint(FieldType::Float);
    if ((x.type == FieldType::Currency || y.type == FieldType::Currency) && op != '/')
        return TypeHint(FieldType::Currency, 0, 19, 4);
    const TypeHint dx = asDecimal(x);
    const TypeHint dy = asDecimal(y);
    int scale = std::max(dx.scale, dy.scale);
    if (op == '*')
        scale = dx.scale + dy.scale;
    else if (op == '/')
        scale = std::max(6, dx.scale);
    scale = std::min(scale, 18);
    return TypeHint(FieldType::Decimal, 0, 38, scale);
}

Hint commonHint(const Hint& a, const Hint& b)
{
    if (!a || !b)
        return std::nullopt;
    if (a->type == b->type) {
        TypeHint h = *a;
        h.size = a->size && b->size ? std::max(a->size, b->size) : 0;
        h.scale = std::max(a->scale, b->scale);
        h.precision = std::max(a->precision, b->precision);
        return h;
    }
    if (a->text() && b->text())
        return TypeHint(FieldType::String);
    if (numeric(*a) && numeric(*b) && !a->text() && !b->text())
        return arithmeticHint(a, b, '-');
    return std::nullopt;
}

namespace {

// An operator chain built in one pass: each operator that wraps the expression so far in a function
// adds its opening to the front (kept in order, joined once at the end) and its rest to the back, so
// no step copies what came before.
class Chain {
public:
    explicit Chain(Ex first) : m_first(std::move(first)), m_hint(m_first.hint) {}
    const Hint& hint() const { return m_hint; }
    // fn( <so far> rest
    void wrap(std::string opening, const std::string& rest, Hint hint)
    {
        start();
        m_openings.push_back(std::move(opening));
        m_body += rest;
        m_hint = hint;
    }
    void append(const std::string& rest, Hint hint)
    {
        start();
        m_body += rest;
        m_hint = hint;
    }
    Ex take()
    {
        if (!m_joined)
            return std::move(m_first);
        std::string sql;
        std::size_t size = m_body.size();
        for (const std::string& o : m_openings)
            size += o.size();
        sql.reserve(size);
        for (auto it = m_openings.rbegin(); it != m_openings.rend(); ++it)
            sql += *it;
        sql += m_body;
        Ex e;
        e.sql = std::move(sql);
        e.hint = m_hint;
        return e;
    }

private:
    void start()
    {
        if (m_joined)
            return;
        m_joined = true;
        m_body = std::move(m_first.sql);
    }
    Ex m_first;
    bool m_joined = false;
    std::vector<std::string> m_openings;
    std::string m_body;
    Hint m_hint;
};

// A function's arguments up to this many in one call; a longer run of "+" goes on in a call around it.
constexpr std::size_t AddTermsPerCall = 100;

} // namespace

// A run of "+" is one tsql_add call over all its terms (a nested call per term would overflow the
// parser of SQLite at a few dozen); "-" and the bitwise operators close the run.
Ex Parser::additive()
{
    Chain chain(multiplicative());
    std::size_t runTerms = 0; // terms of the open tsql_add call, the expression before it counted
    auto closeRun = [&] {
        if (runTerms > 0)
            chain.append(")", chain.hint());
        runTerms = 0;
    };
    for (;;) {
        if (symbol("+") || symbol("-")) {
            // A date-time plus or minus a number of days, as GETDATE()-7.
            const bool plus = symbol("+");
            if (runTerms == 0 && chain.hint() == FieldType::DateTime
                && (at(1).is(Kind::Number) || at(1).isSymbol("("))) {
                ++m_pos;
                Ex r = multiplicative();
                chain.wrap("tsql_dateadd('day', " + std::string(plus ? "" : "-") + "(" + r.sql + "), ", ")",
                           TypeHint(FieldType::DateTime));
                continue;
            }
        }
        if (acceptSymbol("+")) {
            Ex r = multiplicative();
            const Hint hint = arithmeticHint(chain.hint(), r.hint, '+');
            if (runTerms == AddTermsPerCall)
                closeRun();
            if (runTerms == 0) {
                chain.wrap("tsql_add(", ", " + r.sql, hint);
                runTerms = 2;
            } else {
                chain.append(", " + r.sql, hint);
                ++runTerms;
            }
        } else if (m_schemaText && symbol("||")) {
            closeRun();
            ++m_pos;
            Ex r = multiplicative();
            chain.append(" || " + r.sql, TypeHint(FieldType::String));
        } else if (symbol("-") || symbol("&") || symbol("|") || symbol("^")) {
            closeRun();
            std::string op = at().text;
            ++m_pos;
            Ex r = multiplicative();
            chain.append(" " + op + " " + r.sql, op == "-" ? arithmeticHint(chain.hint(), r.hint, '-') : Hint());
        } else {
            closeRun();
            return chain.take();
        }
    }
}

Ex Parser::multiplicative()
{
    Chain chain(unary());
    while (symbol("*") || symbol("/") || symbol("%")) {
        std::string op = at().text;
        ++m_pos;
        Ex r = unary();
        const Hint hint = arithmeticHint(chain.hint(), r.hint, op[0]);
        // Decimal columns hold whole values as integers here, so plain "/" would cut
        // amount / quantity to a whole number; two integers divide as integers.
        if (op == "/")
            chain.wrap(hint && hint->integral() ? "tsql_idiv(" : "tsql_div(", ", " + r.sql + ")", hint);
        else
            chain.append(" " + op + " " + r.sql, hint);
    }
    return chain.take();
}

Ex Parser::unary()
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

Ex Parser::primary()
{
    const Token& t = at();
    switch (t.kind) {
    case Kind::Number: {
        ++m_pos;
        Ex e = plain(t.text, literalHint(t.text));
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
    case Kind::Variable: refuse("variable " + t.text);
    case Kind::Symbol:
        if (t.text == "(") {
            if (atQuery()) {
                // A value of a query: more than one row fails as on the original.
                ++m_pos;
                const bool outerNamed = std::exchange(m_scalarNamed, false);
                m_scalarAlias = true;
                Query q = query(false);
                m_scalarAlias = false;
                const bool named = std::exchange(m_scalarNamed, outerNamed);
                expectSymbol(")");
                const Hint hint = q.hints.empty() ? std::nullopt : q.hints[0];
                if (q.single || !named)
                    return plain("(" + q.sql + ")", hint);
                return plain("(SELECT tsql_scalar(tsql_v) FROM (" + q.sql + "))", hint);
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
    case Kind::End: unexpected("an expression");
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
    case Kind::QuotedName: break;
    }
    std::vector<std::string> parts = nameParts();
    if (symbol("(")) {
        if (parts.size() > 1)
            refuse("function " + joinedName(parts));
        return call(parts.back());
    }
    Ex e = plain(joinedName(parts), columnHint(parts));
    e.column = true;
    e.name = parts.back();
    return e;
}

Ex Parser::caseExpr()
{
    expectWord("case");
    std::string sql = "CASE";
    if (!word("when"))
        sql += " " + expression().sql;
    Hint hint;
    bool first = true;
    auto result = [&](const Ex& e) {
        if (e.sql != "NULL") {
            hint = first ? e.hint : commonHint(hint, e.hint);
            first = false;
        }
        return e.sql;
    };
    while (acceptWord("when")) {
        sql += " WHEN " + expression().sql;
        expectWord("then");
        sql += " THEN " + result(expression());
    }
    if (acceptWord("else"))
        sql += " ELSE " + result(expression());
    expectWord("end");
    return plain(sql + " END", hint);
}

} // namespace tsql::detail

#include <algorithm>
#include <iterator>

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

Ex Parser::plain(std::string sql, std::optional<FieldType> hint)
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
void Parser::applyNumericIsNull(Ex& side, const Ex& other)
{
    if (!side.numericIsNullArgs.empty() && other.isNumericLiteral())
        side.sql = "CAST(IFNULL(" + side.numericIsNullArgs + ") AS NUMERIC)";
    else if (!side.emptyIsNullArgs.empty() && other.lit == Ex::Lit::Number)
        side.sql = "CAST(IFNULL(" + side.emptyIsNullArgs + ") AS NUMERIC)";
}

// A text literal compared with anything uses the collation KV, as every text compared on the
// original; so date-only texts meet date-times as midnight in any column.
std::string Parser::compared(const Ex& e) { return e.lit == Ex::Lit::Text ? e.sql + " COLLATE KV" : e.sql; }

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

Ex Parser::additive()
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

Ex Parser::multiplicative()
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
    case Kind::Variable: refuse("variable " + t.text);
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
    return plain(joinedName(parts));
}

Ex Parser::caseExpr()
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

} // namespace tsql::detail

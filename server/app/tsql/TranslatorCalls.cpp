/*
 * Turns T-SQL function calls into SQLite expressions and reads an EXEC statement into a Step with
 * a procedure name and its arguments. call() picks the branch by lower-cased name; CONVERT, CAST
 * and the date functions read their own argument forms, since a type name or date part is not an
 * expression, and most other names go through arguments(). The branches share the parser's
 * position m_pos, so each must consume exactly its own tokens. A result carries both SQL text and
 * a type hint, which later arithmetic, comparisons and ISNULL depend on. What has no translation
 * ends in refuse() or unexpected(), neither of which may return.
 */
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

#include "Translator_p.h"

// Calls: the built-in functions, CAST and CONVERT, and EXEC of a stored procedure.

namespace tsql::detail {

namespace {

// Keywords, types and function names are matched in this lower-case form; messages use the
// spelling as written.
std::string lower(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a byte above 127 has where char is signed.
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

// keyword false: a procedure named without EXEC as the first statement of a text.
Step Parser::execStatement(bool keyword)
{
    // Without the keyword the position already stands on the procedure's name, so nothing is
    // skipped.
    if (keyword)
        ++m_pos; // EXEC or EXECUTE
    if (symbol("("))
        refuse("EXEC of a text");
    if (at().is(Kind::Variable))
        refuse("EXEC with a return variable");
    Step s;
    s.kind = Step::Kind::Exec;
    s.writes = true; // procedures carry the workflow; assume they write
    // Only the last part of a qualified name is kept: dbo.p runs as p.
    std::vector<std::string> parts = nameParts();
    s.procedure = QString::fromStdString(parts.back());
    const Token& t = at();
    // A call without arguments has to be recognised here: procedureArgument() takes a bare word as
    // a text, so the first word of a following statement would otherwise become an argument.
    if (t.is(Kind::End) || t.isSymbol(";") || startsStatement(t))
        return s;
    // The first round runs without a comma and each later one needs it, so a trailing comma leads
    // into procedureArgument() and fails there. The same loop form reads the other lists below.
    for (bool first = true; first || acceptSymbol(","); first = false)
        s.args.push_back(procedureArgument());
    return s;
}

// Yields the argument as text, with numbers in their written form, and nullopt for NULL. Only
// constants are accepted; nothing is evaluated.
std::optional<QString> Parser::procedureArgument()
{
    const Token& t = at();
    if (t.is(Kind::Variable))
        refuse("EXEC with a variable or named argument");
    // This has to come before the test for words, which would pass NULL on as the text "null".
    if (t.isWord("null")) {
        ++m_pos;
        return std::nullopt;
    }
    // A bare word counts as a text, so EXEC p abc and EXEC p 'abc' pass the same value. The
    // reference t was taken before the position moves and still names the consumed token.
    if (t.is(Kind::String) || t.is(Kind::Number) || t.is(Kind::Word) || t.is(Kind::QuotedName)) {
        ++m_pos;
        return QString::fromStdString(t.text);
    }
    // The sign is a token of its own, so two tokens are consumed: -5 becomes "-5" and +5 becomes
    // "5".
    if ((t.isSymbol("-") || t.isSymbol("+")) && at(1).is(Kind::Number)) {
        const std::string number = (t.text == "-" ? "-" : "") + at(1).text;
        m_pos += 2;
        return QString::fromStdString(number);
    }
    unexpected("a procedure argument");
}

// Reads a parenthesised list including both parentheses. The empty list is tested first, because
// expression() cannot start at a closing parenthesis.
std::vector<Ex> Parser::arguments()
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

// Both bounds are inclusive. Callers index args without further checks, so this call must come
// before the first access.
void Parser::arity(const std::string& name, const std::vector<Ex>& args, std::size_t low, std::size_t high)
{
    if (args.size() < low || args.size() > high)
        refuse(upper(name) + " with " + std::to_string(args.size()) + " arguments");
}

// day, month or year (and the time parts) of DATEDIFF, DATEADD and DATEPART.
std::string Parser::datePart(const std::string& function)
{
    // The part may be written as a word or as a quoted text. The result is one canonical name for
    // all its short forms, so the tsql_ date functions see only "day" for dd, d and day.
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
    // Weekday and week are accepted for DATEPART alone; DATEDIFF(wk, ...) falls through to the
    // refusal at the end.
    if (function == "datepart" && (w == "weekday" || w == "dw"))
        return "weekday";
    if (function == "datepart" && (w == "week" || w == "wk" || w == "ww"))
        return "week";
    if (w == "minute" || w == "mi" || w == "n")
        return "minute";
    if (w == "second" || w == "ss" || w == "s")
        return "second";
    refuse(upper(function) + "(" + t.text + ")");
}

int Parser::smallNumber(const std::string& digits)
{
    // At most six digits pass, so the largest value is 999999 and std::stoi cannot overflow or
    // throw.
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
        refuse("type size " + digits);
    return std::stoi(digits);
}

// Reads a type with its optional size. A length of -1 stands for max, and conversion() takes 0 as
// no length given. For numeric(10,2) length holds the precision 10 and scale holds 2; hasScale is
// set only when a scale was written.
TypeName Parser::typeName()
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
Ex Parser::conversion(const TypeName& type, const Ex& value, const std::string& style)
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
        // The hint's size is 0 where no limit is known, so the -1 of max is raised to 0 there
        // while the SQL keeps -1. CAST(x AS nvarchar(20)) gives tsql_varchar(x, 20, NULL) with a
        // wide text hint of size 20.
        return plain("tsql_varchar(" + value.sql + ", " + std::to_string(length) + ", " + style + ")",
                     TypeHint(n.front() == 'n' ? FieldType::WideString : FieldType::String, std::max(length, 0)));
    }
    // For a date target the style is dropped after call() has checked it against its list.
    const bool dateType = n == "datetime" || n == "smalldatetime" || n == "datetime2" || n == "date";
    // Reading a date-time text accepts every style's form, so a style only matters for text.
    if (!dateType && !style.empty() && style != "NULL")
        refuse("CONVERT to " + upper(type.text) + " with a style");
    if (n == "int" || n == "integer" || n == "smallint" || n == "tinyint" || n == "bigint") {
        const FieldType t = n == "bigint"                       ? FieldType::Int64
                            : n == "smallint" || n == "tinyint" ? FieldType::Int16
                                                                : FieldType::Int32;
        return plain("tsql_int(" + value.sql + ")", t);
    }
    if (n == "bit")
        return plain("(tsql_int(" + value.sql + ") <> 0)", FieldType::Boolean);
    if (n == "numeric" || n == "decimal") {
        // numeric(12) has scale 0 and precision 12; a bare numeric is taken as precision 18 and
        // scale 0.
        const int scale = type.hasScale ? type.scale : 0;
        return plain("tsql_numeric(" + value.sql + ", " + std::to_string(scale) + ")",
                     TypeHint(FieldType::Decimal, 0, type.length > 0 ? type.length : 18, scale));
    }
    if (n == "money" || n == "smallmoney")
        return plain("tsql_numeric(" + value.sql + ", 4)", TypeHint(FieldType::Currency, 0, 19, 4));
    if (n == "float" || n == "real")
        return plain("tsql_float(" + value.sql + ")", FieldType::Float);
    if (n == "datetime" || n == "smalldatetime" || n == "datetime2")
        return plain("tsql_datetime(" + value.sql + ")", FieldType::DateTime);
    if (n == "date")
        return plain("tsql_date(" + value.sql + ")", FieldType::DateTime);
    refuse("conversion to " + upper(type.text));
}

Ex Parser::call(const std::string& nameAsWritten)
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
            // The style goes into the SQL as a bare number, so it must be one of these.
            // CONVERT(varchar(10), d, 120) becomes tsql_varchar(d, 10, 120).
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
        // The date part is already consumed and not counted: DATEPART(year, d) has one argument
        // here, DATEDIFF(day, a, b) two.
        arity(name, rest, name == "datepart" ? 1 : 2, name == "datepart" ? 1 : 2);
        std::string sql = "tsql_" + name + "(" + quoteString(part);
        for (const auto& a : rest)
            sql += ", " + a.sql;
        // DATEADD(dd, 7, d) becomes tsql_dateadd('day', 7, d). Its date-time hint lets additive()
        // read a following + 1 as one more day.
        return plain(sql + ")", TypeHint(name == "dateadd" ? FieldType::DateTime : FieldType::Int32));
    }
    if (name == "object_id")
        return objectId();

    std::vector<Ex> args;
    bool distinct = false;
    // Aggregates need their own reading because DISTINCT or ALL may stand before the argument. ALL
    // is the default and is dropped. The * of COUNT(*) comes back from expression() as an ordinary
    // argument.
    if (oneOf(name, {"count", "sum", "avg", "min", "max"})) {
        ++m_aggregates;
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
    if (name == "isnull" || (m_schemaText && name == "ifnull")) {
        arity(name, args, 2, 2);
        // The result has the first argument's type: a text cut to its length.
        std::string second = args[1].sql;
        const Hint& type = args[0].hint;
        // With a first argument of varchar(3), the literal 'abcdef' is cut to 'abc' right here,
        // while a text expression of unknown or greater length is cut at run time by
        // tsql_varchar(..., 3, NULL). A text known to fit, a numeric literal and NULL stay as they
        // are.
        if (type && type->text() && type->size > 0 && !args[1].isNumericLiteral() && second != "NULL") {
            if (args[1].lit == Ex::Lit::Text) {
                // The cut goes through QString so that it counts characters in UTF-16 units and
                // does not split a UTF-8 sequence between bytes.
                const QString text = QString::fromStdString(args[1].litValue);
                if (text.size() > type->size)
                    second = quoteString(text.left(type->size).toStdString());
            } else if (!(args[1].hint && args[1].hint->text() && args[1].hint->size > 0
                         && args[1].hint->size <= type->size)) {
                second = "tsql_varchar(" + second + ", " + std::to_string(type->size) + ", NULL)";
            }
        }
        // A number's ISNULL with a text that is no number fails on the original: its type is left unknown.
        Hint hint = type ? type : args[1].hint;
        if (type && !type->text() && args[1].lit == Ex::Lit::Text && !args[1].isNumericLiteral())
            hint.reset();
        Ex e = plain("IFNULL(" + args[0].sql + ", " + second + ")", hint);
        // The uncut argument list is kept for applyNumericIsNull(), which replaces the SQL when
        // the other side of a comparison is a number: ISNULL(x, 0) = 5 becomes CAST(IFNULL(x, 0)
        // AS NUMERIC) = 5.
        if (args[1].isNumericLiteral())
            e.numericIsNullArgs = joined();
        else if (args[1].lit == Ex::Lit::Text && args[1].litValue.empty())
            e.emptyIsNullArgs = joined();
        return e;
    }
    if (name == "getdate") {
        arity(name, args, 0, 0);
        return plain("datetime('now', 'localtime')", TypeHint(FieldType::DateTime));
    }
    if (name == "len") {
        arity(name, args, 1, 1);
        // LEN leaves trailing blanks out, so 'ab  ' has length 2; leading blanks count.
        return plain("length(rtrim(" + args[0].sql + "))", FieldType::Int32);
    }
    if (name == "datalength") {
        arity(name, args, 1, 1);
        // SQLite's length() counts characters of a text but bytes of a BLOB, hence the cast.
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
        return plain("tsql_datepart(" + quoteString(name) + ", " + args[0].sql + ")", FieldType::Int32);
    }
    if (name == "str") {
        arity(name, args, 1, 3);
        // Omitted arguments are filled in, so STR(x) becomes tsql_str(x, 10, 0).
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
        return plain("tsql_round(" + joined() + ")", args[0].hint);
    }
    if (name == "coalesce" || name == "nullif") {
        arity(name, args, 2, name == "nullif" ? 2 : 64);
        return plain(name + "(" + joined() + ")", args[0].hint);
    }
    if (name == "count") {
        if (args.empty())
            refuse("COUNT()");
        return plain(std::string("count(") + (distinct ? "DISTINCT " : "") + joined() + ")",
                     TypeHint(FieldType::Int32));
    }
    if (name == "sum" || name == "avg" || name == "min" || name == "max") {
        arity(name, args, 1, 1);
        std::string sql = name + "(" + (distinct ? "DISTINCT " : "") + args[0].sql + ")";
        const Hint& of = args[0].hint;
        if (!of || (of->type == FieldType::Boolean && (name == "min" || name == "max")))
            return plain(sql); // the original takes no MIN or MAX of a bit
        if (name == "min" || name == "max")
            return plain(sql, of);
        // SUM and AVG of an integer are integers (the average cut toward zero; a sum as a 64-bit one, so
        // a large one still answers), of a decimal decimals.
        if (of->integral()) {
            // SQLite's avg() gives a floating-point value, so AVG over the INT values 1 and 2 is
            // 1.5 and the cast makes it 1. A sum is hinted Int64 even for INT input.
            const TypeHint whole(of->type == FieldType::Int64 || name == "sum" ? FieldType::Int64 : FieldType::Int32);
            return plain(name == "avg" ? "CAST(" + sql + " AS INTEGER)" : sql, whole);
        }
        // Over a DECIMAL(10,2) column SUM keeps scale 2 and AVG gets scale 6; an input scale above
        // 6 is kept for AVG too.
        if (of->type == FieldType::Decimal)
            return plain(sql, TypeHint(FieldType::Decimal, 0, 38, name == "avg" ? std::max(of->scale, 6) : of->scale));
        if (of->type == FieldType::Currency || of->type == FieldType::Float)
            return plain(sql, of);
        return plain(sql);
    }
    // This stands after all the translated names, so even in a view's text a name such as replace
    // gets the translation above.
    if (m_schemaText) // a view's own SQLite function: typed as unknown
        return plain(name + "(" + joined() + ")");
    refuse("function " + upper(nameAsWritten));
}

// OBJECT_ID('name'): 1 when the table or view exists (temporary ones included), else NULL.
Ex Parser::objectId()
{
    std::vector<Ex> args = arguments();
    // The name is needed while translating, as it is taken apart below, so only a text literal
    // will do.
    if (args.empty() || args.size() > 2 || args[0].lit != Ex::Lit::Text)
        refuse("OBJECT_ID of an expression");
    std::string name = args[0].litValue;
    // The qualifier goes first and the brackets after it: 'dbo.[Orders]' becomes [Orders], then
    // Orders.
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name = name.substr(dot + 1);
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    const std::string lit = quoteString(name);
    // Temporary objects are listed in a catalog of their own, so both are searched. LIMIT 1 covers
    // the whole union, and a scalar subquery without a row is NULL, which is the answer for a
    // missing object.
    return plain("(SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = " + lit
                     + " COLLATE NOCASE UNION ALL SELECT 1 FROM sqlite_temp_master WHERE type IN ('table', 'view')"
                       " AND name = "
                     + lit + " COLLATE NOCASE LIMIT 1)",
                 FieldType::Int32);
}

} // namespace tsql::detail

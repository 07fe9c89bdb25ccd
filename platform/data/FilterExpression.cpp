/*
 * Compiles a filter text into a tree of nodes once and then tests rows against it. tokenize cuts
 * the text into tokens, and Parser builds the tree by recursive descent, resolving field names to
 * indexes and reading literals as numbers and dates on the way, so that syntax errors and missing
 * fields surface on construction. For a row, the nodes read their operands through FilterRow, and
 * compareValues decides whether two sides meet as numbers, dates or texts. A NULL side is settled
 * in the node before any such comparison.
 */
#include <utility>
#include <vector>

#include <QDateTime>

#include "kv/data/DateTimeText.h"
#include "kv/data/TextCompare.h"
#include "kv/rtlcore/Exceptions.h"

#include "FilterExpression_p.h"
#include "TextKey_p.h"

namespace kv {

FilterRow::~FilterRow() = default;

namespace {

enum class Tok { End, LParen, RParen, Op, Ident, String, Number, And, Or, Not, Like, Is, Null };

// pos is the zero-based start in the filter text, used for error positions; text is the unquoted
// content of a String and the bare name of an Ident.
struct Token {
    Tok kind = Tok::End;
    QString text;
    qsizetype pos = 0;
};

bool isOperatorChar(QChar c) { return c == u'=' || c == u'<' || c == u'>' || c == u'!'; }

// Plus and minus are not among the ends, so 1e-5 stays one number and order-no one name.
bool endsIdent(QChar c)
{
    return c.isSpace() || c == u'(' || c == u')' || c == u'\'' || c == u'"' || c == u',' || isOperatorChar(c);
}

QString syntaxError(const QString& text, qsizetype pos)
{
    // The filter text goes in last, so a sequence such as %1 in a LIKE pattern is not taken for a
    // placeholder of arg.
    return QStringLiteral("Invalid filter expression at position %1: %2").arg(pos + 1).arg(text);
}

std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        if (c == u'(' || c == u')') {
            t.kind = c == u'(' ? Tok::LParen : Tok::RParen;
            ++i;
        } else if (isOperatorChar(c)) {
            qsizetype j = i + 1;
            // A '=' may follow each operator character, a '>' only '<'. "=<" therefore becomes two
            // tokens, which the parser rejects.
            if (j < n && (s[j] == u'=' || (c == u'<' && s[j] == u'>')))
                ++j;
            t.kind = Tok::Op;
            t.text = s.mid(i, j - i);
            if (t.text == u"!")
                throw EDatabaseError(syntaxError(s, i));
            i = j;
        } else if (c == u'\'' || c == u'"' || c == u'#') {
            // Quoted text; the quote doubled stands for itself.
            const QChar q = c;
            qsizetype j = i + 1;
            QString v;
            for (;;) {
                if (j >= n)
                    throw EDatabaseError(syntaxError(s, i));
                if (s[j] == q) {
                    // 'O''Brien' reads as O'Brien: the pair adds one quote and the scan goes on.
                    // Between # marks there is no doubling, so ## is an empty text.
                    if (q != u'#' && j + 1 < n && s[j + 1] == q) {
                        v += q;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                v += s[j++];
            }
            t.kind = Tok::String;
            t.text = v;
            i = j;
        } else if (c == u'[') {
            // Brackets turn off the keyword lookup, so [null] and [order date] are field names;
            // the name ends at the first ']'.
            const qsizetype j = s.indexOf(u']', i + 1);
            if (j < 0)
                throw EDatabaseError(syntaxError(s, i));
            t.kind = Tok::Ident;
            t.text = s.mid(i + 1, j - i - 1).trimmed();
            i = j + 1;
        } else {
            qsizetype j = i;
            if (c == u'-' || c == u'+')
                ++j;
            while (j < n && !endsIdent(s[j]))
                ++j;
            t.text = s.mid(i, j - i);
            i = j;
            bool isNum = false;
            t.text.toDouble(&isNum);
            if (isNum && (t.text[0].isDigit() || t.text[0] == u'.' || t.text[0] == u'-' || t.text[0] == u'+')) {
                t.kind = Tok::Number;
            } else if (t.text.compare(u"and", Qt::CaseInsensitive) == 0) {
                t.kind = Tok::And;
            } else if (t.text.compare(u"or", Qt::CaseInsensitive) == 0) {
                t.kind = Tok::Or;
            } else if (t.text.compare(u"not", Qt::CaseInsensitive) == 0) {
                t.kind = Tok::Not;
            } else if (t.text.compare(u"like", Qt::CaseInsensitive) == 0) {
                t.kind = Tok::Like;
            } else if (t.text.compare(u"is", Qt::CaseInsensitive) == 0) {
                t.kind = Tok::Is;
            } else if (t.text.compare(u"null", Qt::CaseInsensitive) == 0) {
                t.kind = Tok::Null;
            } else if (t.text.compare(u"true", Qt::CaseInsensitive) == 0
                       || t.text.compare(u"false", Qt::CaseInsensitive) == 0) {
                // Boolean literals compare as 1 and 0.
                t.kind = Tok::Number;
                t.text = t.text.compare(u"true", Qt::CaseInsensitive) == 0 ? QStringLiteral("1") : QStringLiteral("0");
            } else {
                t.kind = Tok::Ident;
            }
        }
        out.push_back(std::move(t));
    }
    // The End token lets the parser peek after the last word, and its position puts errors about a
    // text that stops short just past the end.
    Token end;
    end.pos = n;
    out.push_back(end);
    return out;
}

enum class Cmp { Eq, Ne, Lt, Le, Gt, Ge };

// One side of a condition after parsing. field counts only for Kind::Field; the number and date
// readings of a quoted literal are made once here rather than per row.
struct Operand {
    enum class Kind { Field, Text, Number, Null } kind = Kind::Null;
    int field = -1;
    QString text;      // literal as written
    double number = 0; // Number literals; Text literals that read as a number
    bool textIsNumber = false;
    qint64 dateMs = 0; // Text literals that read as a date and time
    bool textIsDate = false;
};

bool parseNumber(QStringView s, double* out)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (ok)
        *out = v;
    return ok;
}

bool parseDate(const QString& s, qint64* ms)
{
    const auto v = parseDateTimeText(QStringView(s));
    if (v)
        *ms = *v;
    return v.has_value();
}

// Booleans compare as 0 and 1 in filter texts.
bool comparesAsNumber(FieldType t) { return isNumericType(t) || t == FieldType::Boolean; }

// One side of a comparison as read from a row.
struct Value {
    bool null = true;
    bool numeric = false; // a number by nature: numeric field or number literal
    bool date = false;    // a DateTime field
    bool boolean = false; // a Boolean field
    double number = 0;    // numeric or date (ms)
    const Operand* op = nullptr;
    const FilterRow* row = nullptr;

    QString text() const
    {
        if (op->kind == Operand::Kind::Field)
            return row->text(op->field);
        // A number literal gives its text as written, so 001 meets a text as "001".
        return op->text;
    }
    // Reads a text side as a number; fields are parsed, literals were parsed once.
    bool textAsNumber(double* out) const
    {
        if (op->kind == Operand::Kind::Text) {
            if (op->textIsNumber) {
                *out = op->number;
                return true;
            }
            return false;
        }
        // compareValues asks this only of a side that is neither number nor date by nature.
        const std::string_view u = row->utf8(op->field);
        return parseNumber(QString::fromUtf8(u.data(), qsizetype(u.size())), out);
    }
    bool textAsDate(qint64* ms) const
    {
        if (op->kind == Operand::Kind::Text) {
            *ms = op->dateMs;
            return op->textIsDate;
        }
        return parseDate(text(), ms);
    }
    bool textAsBool(double* out) const
    {
        const QString t = text().trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0) {
            *out = 1;
            return true;
        }
        if (t.compare(u"false", Qt::CaseInsensitive) == 0) {
            *out = 0;
            return true;
        }
        return textAsNumber(out);
    }
};

Value readValue(const Operand& op, const FilterRow& row)
{
    Value v;
    v.op = &op;
    v.row = &row;
    switch (op.kind) {
    case Operand::Kind::Null: break;
    case Operand::Kind::Number:
        v.null = false;
        v.numeric = true;
        v.number = op.number;
        break;
    case Operand::Kind::Text: v.null = false; break;
    case Operand::Kind::Field: {
        // A null field leaves with null still true, before its type and number are read.
        if (row.isNull(op.field))
            break;
        v.null = false;
        const FieldType t = row.type(op.field);
        if (comparesAsNumber(t)) {
            v.numeric = true;
            v.boolean = t == FieldType::Boolean;
            v.number = row.number(op.field);
        } else if (t == FieldType::DateTime) {
            // Not marked numeric, so a date against a bare number is compared as text, not as
            // milliseconds.
            v.date = true;
            v.number = row.number(op.field);
        }
        break;
    }
    }
    return v;
}

int cmpNumbers(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

int compareTexts(const Value& a, const Value& b)
{
    // With a text field on the left, its UTF-8 bytes are compared without building a QString from
    // them. The converted texts below are named locals because the views passed to compareText do
    // not own their characters.
    const bool af = a.op->kind == Operand::Kind::Field && isTextType(a.row->type(a.op->field));
    const bool bf = b.op->kind == Operand::Kind::Field && isTextType(b.row->type(b.op->field));
    if (af && bf)
        return compareText(a.row->utf8(a.op->field), b.row->utf8(b.op->field));
    if (af) {
        const QByteArray bt = b.text().toUtf8();
        return compareText(a.row->utf8(a.op->field), std::string_view(bt.constData(), size_t(bt.size())));
    }
    const QString at = a.text();
    const QString bt = b.text();
    return compareText(QStringView(at), QStringView(bt));
}

// Order of two non-null sides, by the rules in the header.
int compareValues(const Value& a, const Value& b)
{
    if (a.numeric && b.numeric)
        return cmpNumbers(a.number, b.number);
    if (a.date && b.date)
        return cmpNumbers(a.number, b.number);
    if (a.date || b.date) {
        const Value& d = a.date ? a : b;
        const Value& o = a.date ? b : a;
        qint64 ms = 0;
        if (!o.numeric && o.textAsDate(&ms)) {
            // The date side came first in this comparison, so the result is turned round when it
            // stands on the right: for '2024-03-05' < D with D a day later, r is 1 and the answer
            // -1.
            const int r = cmpNumbers(d.number, double(ms));
            return a.date ? r : -r;
        }
        return compareTexts(a, b);
    }
    if (a.numeric || b.numeric) {
        const Value& n = a.numeric ? a : b;
        const Value& o = a.numeric ? b : a;
        double x = 0;
        // '001' against the number 1 reads as 1 and is equal; 'abc' does not read as a number, so
        // the two sides are compared as texts.
        if (n.boolean ? o.textAsBool(&x) : o.textAsNumber(&x)) {
            const int r = cmpNumbers(n.number, x);
            return a.numeric ? r : -r;
        }
        return compareTexts(a, b);
    }
    return compareTexts(a, b);
}

} // namespace

// Which members count depends on kind: Or and And use both children, Not only left, IsNull only a,
// Compare and Like both a and b. negate serves IsNull and Like, cmp serves Compare.
struct FilterExpression::Node {
    enum class Kind { Or, And, Not, Compare, IsNull, Like } kind = Kind::Compare;
    std::unique_ptr<Node> left, right;
    Operand a, b;
    Cmp cmp = Cmp::Eq;
    bool negate = false;

    bool eval(const FilterRow& row) const
    {
        switch (kind) {
        case Kind::Or: return left->eval(row) || right->eval(row);
        case Kind::And: return left->eval(row) && right->eval(row);
        // Logic is two-valued: for a NULL F, F = 1 is false, so NOT (F = 1) is true, while F <> 1
        // is false.
        case Kind::Not: return !left->eval(row);
        case Kind::IsNull: {
            const bool null = a.kind == Operand::Kind::Null || (a.kind == Operand::Kind::Field && row.isNull(a.field));
            return null != negate;
        }
        case Kind::Like: {
            const Value va = readValue(a, row);
            const Value vb = readValue(b, row);
            // Comes before negate, so a NULL side fails NOT LIKE as well as LIKE.
            if (va.null || vb.null)
                return false;
            return likeMatch(va.text(), vb.text()) != negate;
        }
        case Kind::Compare: {
            const Value va = readValue(a, row);
            const Value vb = readValue(b, row);
            if (va.null || vb.null)
                return false;
            const int r = compareValues(va, vb);
            switch (cmp) {
            case Cmp::Eq: return r == 0;
            case Cmp::Ne: return r != 0;
            case Cmp::Lt: return r < 0;
            case Cmp::Le: return r <= 0;
            case Cmp::Gt: return r > 0;
            case Cmp::Ge: return r >= 0;
            }
        }
        }
        return false;
    }
};

namespace {

// Recursive descent with one token of lookahead: each level calls the next tighter one, from OR
// through AND and NOT down to a single condition. It keeps references to its constructor arguments
// and must not outlive them.
class Parser {
public:
    Parser(const QString& text, const FilterExpression::Resolver& resolve)
        : m_text(text), m_tokens(tokenize(text)), m_resolve(resolve)
    {
    }

    std::unique_ptr<FilterExpression::Node> parse()
    {
        auto n = parseOr();
        if (peek().kind != Tok::End)
            fail();
        return n;
    }

private:
    using NodePtr = std::unique_ptr<FilterExpression::Node>;
    using Kind = FilterExpression::Node::Kind;

    const Token& peek() const { return m_tokens[m_pos]; }
    // Taking End moves m_pos past the last token, so a caller that rejects what it took steps back
    // before fail, which peeks; the error then also points at the rejected token.
    const Token& take() { return m_tokens[m_pos++]; }
    [[noreturn]] void fail() const { throw EDatabaseError(syntaxError(m_text, peek().pos)); }

    NodePtr binary(Kind k, NodePtr l, NodePtr r)
    {
        auto n = std::make_unique<FilterExpression::Node>();
        n->kind = k;
        n->left = std::move(l);
        n->right = std::move(r);
        return n;
    }

    NodePtr parseOr()
    {
        NodePtr l = parseAnd();
        while (peek().kind == Tok::Or) {
            take();
            l = binary(Kind::Or, std::move(l), parseAnd());
        }
        return l;
    }

    // Binds tighter than OR: "a=1 or b=2 and c=3" is a=1 or (b=2 and c=3).
    NodePtr parseAnd()
    {
        NodePtr l = parseNot();
        while (peek().kind == Tok::And) {
            take();
            l = binary(Kind::And, std::move(l), parseNot());
        }
        return l;
    }

    NodePtr parseNot()
    {
        if (peek().kind == Tok::Not) {
            take();
            // NOT takes one condition: "not a=1 and b=2" is (not a=1) and b=2. The recursion
            // allows a repeated NOT.
            return binary(Kind::Not, parseNot(), nullptr);
        }
        return parsePrimary();
    }

    // "(" may open a nested condition; an operand never begins with one.
    NodePtr parsePrimary()
    {
        if (peek().kind == Tok::LParen) {
            take();
            NodePtr n = parseOr();
            if (take().kind != Tok::RParen) {
                --m_pos;
                fail();
            }
            return n;
        }
        auto n = std::make_unique<FilterExpression::Node>();
        n->a = parseOperand();
        // t keeps naming this token while take moves on, as m_tokens does not change after
        // construction.
        const Token& t = peek();
        if (t.kind == Tok::Is) {
            take();
            n->kind = Kind::IsNull;
            if (peek().kind == Tok::Not) {
                take();
                n->negate = true;
            }
            if (take().kind != Tok::Null) {
                --m_pos;
                fail();
            }
            return n;
        }
        if (t.kind == Tok::Not || t.kind == Tok::Like) {
            if (t.kind == Tok::Not) {
                take();
                n->negate = true;
                if (peek().kind != Tok::Like)
                    fail();
            }
            // Takes LIKE in both cases; in NOT LIKE the NOT is already gone.
            take();
            n->kind = Kind::Like;
            n->b = parseOperand();
            return n;
        }
        if (t.kind != Tok::Op)
            fail();
        const QString op = take().text;
        n->kind = Kind::Compare;
        if (op == u"=" || op == u"==")
            n->cmp = Cmp::Eq;
        else if (op == u"<>" || op == u"!=")
            n->cmp = Cmp::Ne;
        else if (op == u"<")
            n->cmp = Cmp::Lt;
        else if (op == u"<=")
            n->cmp = Cmp::Le;
        else if (op == u">")
            n->cmp = Cmp::Gt;
        else if (op == u">=")
            n->cmp = Cmp::Ge;
        else {
            --m_pos;
            fail();
        }
        n->b = parseOperand();
        // "F = NULL" asks whether F is NULL ("(sl=0) or (sl=null)"), "F <> NULL" the opposite.
        if ((n->cmp == Cmp::Eq || n->cmp == Cmp::Ne)
            && (n->a.kind == Operand::Kind::Null || n->b.kind == Operand::Kind::Null)) {
            // IsNull looks only at a, so for "NULL = F" the field is moved there. Operators such
            // as < with NULL stay Compare and are false for any row.
            if (n->a.kind == Operand::Kind::Null)
                std::swap(n->a, n->b);
            n->kind = Kind::IsNull;
            n->negate = n->cmp == Cmp::Ne;
        }
        return n;
    }

    Operand parseOperand()
    {
        const Token& t = take();
        Operand o;
        switch (t.kind) {
        case Tok::Ident: {
            o.kind = Operand::Kind::Field;
            // Names are resolved once, so the finished tree holds only for the field layout the
            // resolver answered for.
            o.field = m_resolve(t.text);
            if (o.field < 0)
                throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(t.text));
            break;
        }
        case Tok::String:
            o.kind = Operand::Kind::Text;
            o.text = t.text;
            o.textIsNumber = parseNumber(o.text, &o.number);
            o.textIsDate = parseDate(o.text, &o.dateMs);
            break;
        case Tok::Number:
            o.kind = Operand::Kind::Number;
            o.text = t.text;
            o.number = t.text.toDouble();
            break;
        case Tok::Null: o.kind = Operand::Kind::Null; break;
        default: --m_pos; fail();
        }
        return o;
    }

    const QString& m_text;
    std::vector<Token> m_tokens;
    const FilterExpression::Resolver& m_resolve;
    size_t m_pos = 0;
};

bool likeAt(QStringView v, qsizetype i, QStringView p, qsizetype j)
{
    while (j < p.size()) {
        const QChar pc = p[j];
        if (pc == u'%' || pc == u'*') {
            // A run of wildcards counts as one; if the pattern ends with it, the rest of the value
            // matches without a look at it.
            while (j < p.size() && (p[j] == u'%' || p[j] == u'*'))
                ++j;
            if (j == p.size())
                return true;
            // Tries each length for the run, the empty one first. For 'abcb' against '%b', k = 1
            // matches the b but leaves "cb" over, and k = 3 reaches the end.
            for (qsizetype k = i; k <= v.size(); ++k) {
                if (likeAt(v, k, p, j))
                    return true;
            }
            return false;
        }
        if (i >= v.size())
            return false;
        if (textCharKey(v[i].unicode()) != textCharKey(pc.unicode()))
            return false;
        ++i;
        ++j;
    }
    // The pattern is used up, so the value must be as well: 'abc' is not LIKE 'ab'.
    return i == v.size();
}

} // namespace

bool likeMatch(QStringView value, QStringView pattern)
{
    // Trailing spaces do not count on either side; only the local views shrink, so the caller's
    // text stays as it is.
    while (!value.isEmpty() && value.back() == u' ')
        value.chop(1);
    while (!pattern.isEmpty() && pattern.back() == u' ')
        pattern.chop(1);
    return likeAt(value, 0, pattern, 0);
}

FilterExpression::FilterExpression() = default;

FilterExpression::FilterExpression(const QString& text, const Resolver& resolve)
{
    if (text.trimmed().isEmpty())
        return;
    Parser p(text, resolve);
    // The tree holds field indexes and its own literals, so it needs neither text nor resolver
    // afterwards.
    m_root = p.parse();
}

// Move and destructor are defined where Node is complete, as unique_ptr needs that to delete it. A
// moved-from expression has no root and so accepts all rows.
FilterExpression::FilterExpression(FilterExpression&&) noexcept = default;
FilterExpression& FilterExpression::operator=(FilterExpression&&) noexcept = default;
FilterExpression::~FilterExpression() = default;

bool FilterExpression::isEmpty() const { return !m_root; }

bool FilterExpression::matches(const FilterRow& row) const { return !m_root || m_root->eval(row); }

} // namespace kv

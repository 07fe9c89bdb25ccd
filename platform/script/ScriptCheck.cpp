/*
 * Checks the syntax of a small Pascal-like script without running it or looking at the types of
 * its values. tokenize turns the text into a token list that ends in End or, at the first
 * unreadable spot, in Bad. Parser walks that list with one method for each grammar level, all
 * sharing the index at_ and the depth counter. The first error throws a Failure, which
 * checkScriptModule turns into a result with position and reason. checkRuleScript puts the
 * function header in front and shifts the position back to the bare script.
 */
#include "kv/script/ScriptCheck.h"

#include <QList>

namespace kv {

namespace {

enum class Tok {
    End,
    Name,
    Number,
    Text,
    Assign,
    Colon,
    Semicolon,
    LParen,
    RParen,
    Plus,
    Minus,
    Star,
    Slash,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    // Carries a lexical error to the parser, which reports it only when it gets that far; an
    // earlier syntax error wins.
    Bad,
};

struct Token {
    Tok kind = Tok::End;
    // For Bad this holds the reason instead; numbers and quoted texts leave it empty, since only
    // their kind matters to the grammar.
    QString text; // names in upper case
    int position = 0;
};

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }

bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

struct Failure {
    int position;
    QString reason;
};

QList<Token> tokenize(const QString& s)
{
    QList<Token> out;
    int i = 0;
    const int n = static_cast<int>(s.size());
    auto push = [&out](Tok kind, int at, QString text = {}) { out.append(Token{kind, std::move(text), at}); };
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const int at = i;
        if (isNameStart(c)) {
            while (i < n && isNamePart(s.at(i)))
                ++i;
            push(Tok::Name, at, s.mid(at, i - at).toUpper());
            continue;
        }
        if (c.isDigit()) {
            while (i < n && s.at(i).isDigit())
                ++i;
            // The point belongs to the number only if a digit follows: 12.5 is one token, while in
            // "12." the point is left over and becomes an unexpected character.
            if (i + 1 < n && s.at(i) == u'.' && s.at(i + 1).isDigit()) {
                ++i;
                while (i < n && s.at(i).isDigit())
                    ++i;
            }
            // Without this test 12abc would split into a number and a name, and the error would
            // point at the name instead of the start.
            if (i < n && isNameStart(s.at(i))) {
                push(Tok::Bad, at, QStringLiteral("malformed number"));
                return out;
            }
            push(Tok::Number, at);
            continue;
        }
        if (c == u'\'') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (s.at(i) == u'\'') {
                    // A doubled quote stands for one quote inside the text: in 'it''s' the pair is
                    // skipped and the text closes at the last quote.
                    if (i + 1 < n && s.at(i + 1) == u'\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                // A text may not run over a line break, so a forgotten quote is reported at its
                // own opening quote.
                if (s.at(i) == u'\n' || s.at(i) == u'\r')
                    break;
                ++i;
            }
            if (!closed) {
                push(Tok::Bad, at, QStringLiteral("unterminated text"));
                return out;
            }
            push(Tok::Text, at);
            continue;
        }
        // At the end of the input this is a null character, which matches no second half of an
        // operator.
        const QChar next = i + 1 < n ? s.at(i + 1) : QChar();
        auto two = [&](Tok kind) {
            push(kind, at);
            i += 2;
        };
        auto one = [&](Tok kind) {
            push(kind, at);
            ++i;
        };
        switch (c.unicode()) {
        case u':': next == u'=' ? two(Tok::Assign) : one(Tok::Colon); break;
        case u';': one(Tok::Semicolon); break;
        case u'(': one(Tok::LParen); break;
        case u')': one(Tok::RParen); break;
        case u'+': one(Tok::Plus); break;
        case u'-': one(Tok::Minus); break;
        case u'*': one(Tok::Star); break;
        case u'/': one(Tok::Slash); break;
        case u'=': one(Tok::Equal); break;
        case u'<':
            if (next == u'>')
                two(Tok::NotEqual);
            else
                next == u'=' ? two(Tok::LessEqual) : one(Tok::Less);
            break;
        case u'>': next == u'=' ? two(Tok::GreaterEqual) : one(Tok::Greater); break;
        default: push(Tok::Bad, at, QStringLiteral("unexpected character '%1'").arg(c)); return out;
        }
    }
    // End sits one past the last character, so an error about something missing at the end points
    // there.
    push(Tok::End, n);
    return out;
}

// RESULT is not in the list; statement and factor test for it themselves. The argument must
// already be in upper case, as tokenize delivers names.
bool isKeyword(const QString& upper)
{
    static const QStringList keywords = {QStringLiteral("BEGIN"), QStringLiteral("END"),     QStringLiteral("IF"),
                                         QStringLiteral("THEN"),  QStringLiteral("ELSE"),    QStringLiteral("AND"),
                                         QStringLiteral("OR"),    QStringLiteral("FUNCTION")};
    return keywords.contains(upper);
}

// Recursive descent over the token list; the first error throws a Failure.
class Parser {
public:
    explicit Parser(QList<Token> tokens) : tokens_(std::move(tokens)) {}

    void module()
    {
        expectWord("FUNCTION");
        const Token& name = peek();
        if (name.kind != Tok::Name || isKeyword(name.text))
            fail(QStringLiteral("function name expected"));
        ++at_;
        expect(Tok::Colon, "':' expected");
        if (peek().kind != Tok::Name || isKeyword(peek().text))
            fail(QStringLiteral("result type expected"));
        ++at_;
        expect(Tok::Semicolon, "';' expected");
        compound();
        expect(Tok::Semicolon, "';' expected after End");
        if (peek().kind != Tok::End)
            fail(QStringLiteral("text after the function's End"));
    }

private:
    // Nesting beyond this fails rather than running the stack out.
    static constexpr int MaxDepth = 256;

    struct Nest {
        explicit Nest(Parser& p) : parser(p)
        {
            // When the limit is passed the constructor throws, so the destructor does not run and
            // depth_ stays raised. That does no harm, because the Failure ends the whole parse.
            if (++parser.depth_ > MaxDepth)
                parser.fail(QStringLiteral("nested too deeply"));
        }
        ~Nest() { --parser.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;
        Parser& parser;
    };

    // The index stays in range because at_ moves only past a token whose kind was matched, and
    // neither End nor Bad is ever stepped over.
    const Token& peek() const { return tokens_.at(at_); }

    [[noreturn]] void fail(const QString& reason) const
    {
        const Token& t = peek();
        // A Bad token's own text replaces the caller's reason, so an unclosed quote after := reads
        // "unterminated text" rather than "expression expected".
        throw Failure{t.position, t.kind == Tok::Bad ? t.text : reason};
    }

    bool word(const char* upper) const { return peek().kind == Tok::Name && peek().text == QLatin1String(upper); }

    void expectWord(const char* upper)
    {
        if (!word(upper))
            fail(QStringLiteral("'%1' expected").arg(QLatin1String(upper)));
        ++at_;
    }

    void expect(Tok kind, const char* reason)
    {
        if (peek().kind != kind)
            fail(QString::fromLatin1(reason));
        ++at_;
    }

    void compound()
    {
        expectWord("BEGIN");
        statement();
        // Semicolons separate statements rather than end them; one before End passes because the
        // statement after it may be empty.
        while (peek().kind == Tok::Semicolon) {
            ++at_;
            statement();
        }
        expectWord("END");
    }

    // An empty statement is allowed, as before End and between semicolons.
    void statement()
    {
        const Nest nest(*this);
        if (word("BEGIN")) {
            compound();
        } else if (word("IF")) {
            ++at_;
            expression();
            expectWord("THEN");
            statement();
            // The inner statement has already taken any ELSE that follows it, so an ELSE belongs
            // to the nearest IF. After a semicolon the IF is over, and a following ELSE fails in
            // compound, which wants END.
            if (word("ELSE")) {
                ++at_;
                statement();
            }
        } else if (word("RESULT")) {
            ++at_;
            expect(Tok::Assign, "':=' expected");
            expression();
        } else if (peek().kind == Tok::Name && !isKeyword(peek().text)) {
            fail(QStringLiteral("undeclared identifier %1").arg(peek().text));
        } else if (peek().kind == Tok::Bad) {
            // The empty reason is never shown, since fail uses the Bad token's text. Other tokens
            // fall through as an empty statement and are left for the caller to reject.
            fail({});
        }
    }

    void expression()
    {
        conjunction();
        while (word("OR")) {
            ++at_;
            conjunction();
        }
    }

    // Sitting between expression and comparison makes AND bind tighter than OR: a OR b AND c
    // groups as a OR (b AND c).
    void conjunction()
    {
        comparison();
        while (word("AND")) {
            ++at_;
            comparison();
        }
    }

    void comparison()
    {
        sum();
        // A switch and not a loop, so one comparison at most: in 1 < 2 < 3 the second < is left
        // over and the IF fails for want of THEN.
        switch (peek().kind) {
        case Tok::Equal:
        case Tok::NotEqual:
        case Tok::Less:
        case Tok::LessEqual:
        case Tok::Greater:
        case Tok::GreaterEqual:
            ++at_;
            sum();
            break;
        default: break;
        }
    }

    void sum()
    {
        product();
        while (peek().kind == Tok::Plus || peek().kind == Tok::Minus) {
            ++at_;
            product();
        }
    }

    void product()
    {
        factor();
        while (peek().kind == Tok::Star || peek().kind == Tok::Slash) {
            ++at_;
            factor();
        }
    }

    void factor()
    {
        // Counts parentheses and also signs, because each leading + or - calls factor again. In 4
        // - -1 the first minus is taken by sum and the second here.
        const Nest nest(*this);
        const Token& t = peek();
        switch (t.kind) {
        case Tok::Plus:
        case Tok::Minus:
            ++at_;
            factor();
            return;
        case Tok::Number:
        case Tok::Text: ++at_; return;
        case Tok::LParen:
            ++at_;
            expression();
            expect(Tok::RParen, "')' expected");
            return;
        case Tok::Name:
            if (t.text == QLatin1String("RESULT")) {
                ++at_;
                return;
            }
            if (isKeyword(t.text))
                fail(QStringLiteral("expression expected before %1").arg(t.text));
            fail(QStringLiteral("undeclared identifier %1").arg(t.text));
        default: fail(QStringLiteral("expression expected"));
        }
    }

    QList<Token> tokens_;
    int at_ = 0;
    int depth_ = 0;
};

} // namespace

ScriptCheck checkScriptModule(const QString& text)
{
    try {
        Parser parser(tokenize(text));
        parser.module();
        return ScriptCheck{true, -1, {}};
    } catch (const Failure& f) {
        return ScriptCheck{false, f.position, f.reason};
    }
}

ScriptCheck checkRuleScript(const QString& script)
{
    ScriptCheck check = checkScriptModule(QLatin1String(kRuleFunctionHeader) + QLatin1Char('\n') + script);
    // The header has 26 characters and the line break adds one, so offset 27 in the joined text
    // becomes 0 in the script. A successful check keeps its -1.
    if (check.position >= 0)
        check.position -= static_cast<int>(qstrlen(kRuleFunctionHeader)) + 1;
    return check;
}

} // namespace kv

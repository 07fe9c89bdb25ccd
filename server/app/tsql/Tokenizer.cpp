/*
 * Cuts SQL text into tokens in one left-to-right pass over its bytes. The first branch in
 * tokenize() that fits the current byte consumes the whole piece, so the order of the branches
 * decides how a byte is read. Quotes are removed and undoubled here, which leaves the token's kind
 * as the only way to tell the name [select] from the keyword. Malformed input leaves through
 * fail(), so a caller gets either the full list or an exception.
 */
#include <cctype>

#include "kv/tsql/Session.h"

#include "Tokenizer_p.h"

namespace tsql {

bool equalsNoCase(std::string_view a, std::string_view b)
{
    // Equal lengths are settled first, so the loop may index b by a's size.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower() is undefined for a negative char, which UTF-8 bytes can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool Token::isWord(std::string_view w) const { return kind == Kind::Word && equalsNoCase(text, w); }

namespace {

bool isWordStart(unsigned char c)
{
    // Bytes >= 0x80 belong to UTF-8 letters, which the client's names may hold.
    return std::isalpha(c) || c == '_' || c == '#' || c >= 0x80;
}

bool isWordPart(unsigned char c) { return std::isalnum(c) || c == '_' || c == '#' || c == '$' || c >= 0x80; }

[[noreturn]] void fail(const char* what, std::size_t at)
{
    throw TranslateError(QStringLiteral("%1 at offset %2").arg(QString::fromLatin1(what)).arg(at));
}

} // namespace

std::vector<Token> tokenize(std::string_view s)
{
    std::vector<Token> out;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const unsigned char c = s[i];
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        // The newline itself is left for the blank test above. Tried later, "--" would come out as
        // two minus symbols.
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            // Block comments nest: "/* /* */ x */" is one comment, and an unclosed inner one leaves
            // the rest of the text inside.
            const std::size_t start = i;
            int depth = 0;
            while (i < n) {
                if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') {
                    ++depth;
                    i += 2;
                } else if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') {
                    i += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++i;
                }
            }
            // The error points at the outermost comment, not at the inner one left open.
            if (depth > 0)
                fail("unterminated comment", start);
            continue;
        }
        Token t;
        // Taken before a prefix or quote is skipped, so N'abc' is placed at its N.
        t.offset = i;
        // Must precede the word branch, which would take the N as a word of its own. The prefix is
        // dropped: N'abc' and 'abc' differ only in offset.
        if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')) {
            if (c != '\'')
                ++i;
            ++i;
            t.kind = Token::Kind::String;
            for (;;) {
                if (i >= n)
                    fail("unterminated string literal", t.offset);
                if (s[i] == '\'') {
                    // A doubled quote stands for one and does not end the literal: 'it''s' gives
                    // it's.
                    if (i + 1 < n && s[i + 1] == '\'') {
                        t.text += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t.text += s[i++];
            }
        } else if (c == '[' || c == '"') {
            const char close = c == '[' ? ']' : '"';
            ++i;
            t.kind = Token::Kind::QuotedName;
            for (;;) {
                if (i >= n)
                    fail("unterminated quoted name", t.offset);
                if (s[i] == close) {
                    // Only the closing character is doubled inside a name: [a]]b] gives a]b, while
                    // a '[' inside is plain text.
                    if (i + 1 < n && s[i + 1] == close) {
                        t.text += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t.text += s[i++];
            }
        } else if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            t.kind = Token::Kind::Number;
            while (i < n && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'))
                t.text += s[i++];
            if (i < n && (s[i] == 'e' || s[i] == 'E')) {
                // j looks ahead so that the e is taken only when digits follow. "1e-5" is one
                // number, but "1else" gives the number 1 and the word else.
                std::size_t j = i + 1;
                if (j < n && (s[j] == '+' || s[j] == '-'))
                    ++j;
                if (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) {
                    while (i < j)
                        t.text += s[i++];
                    while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
                        t.text += s[i++];
                }
            }
        } else if (c == '@') {
            t.kind = Token::Kind::Variable;
            // The at signs stay in the text, so @@name is a single token distinct from @name.
            while (i < n && (s[i] == '@' || isWordPart(static_cast<unsigned char>(s[i]))))
                t.text += s[i++];
        } else if (isWordStart(c)) {
            t.kind = Token::Kind::Word;
            while (i < n && isWordPart(static_cast<unsigned char>(s[i])))
                t.text += s[i++];
        } else {
            t.kind = Token::Kind::Symbol;
            // Pairs are tried before single characters, or "<=" would split into "<" and "=".
            static constexpr std::string_view twoChar[] = {"<>", "<=", ">=", "!=", "!<", "!>", "||"};
            bool two = false;
            if (i + 1 < n) {
                for (auto op : twoChar) {
                    if (s.substr(i, 2) == op) {
                        t.text = std::string(op);
                        i += 2;
                        two = true;
                        break;
                    }
                }
            }
            if (!two) {
                static constexpr std::string_view single = "(),.;=<>+-*/%&|^~!";
                if (single.find(static_cast<char>(c)) == std::string_view::npos)
                    fail("unexpected character", i);
                t.text = std::string(1, static_cast<char>(c));
                ++i;
            }
        }
        out.push_back(std::move(t));
    }
    // The closing token keeps the default kind End, so even an empty text yields one token and the
    // parser's loops have something to stop at.
    Token end;
    end.offset = n;
    out.push_back(end);
    return out;
}

} // namespace tsql

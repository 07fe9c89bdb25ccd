#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tsql {

struct Token {
    enum class Kind { Word, QuotedName, Number, String, Symbol, Variable, End };
    Kind kind = Kind::End;
    std::string text; // Word/Number/Symbol as written; QuotedName and String without their quotes
    std::size_t offset = 0;

    bool is(Kind k) const { return kind == k; }
    bool isWord(std::string_view w) const; // a bare word, letter case ignored
    bool isSymbol(std::string_view s) const { return kind == Kind::Symbol && text == s; }
};

// Splits a client text into tokens; comments and blanks dropped. Throws TranslateError on an
// unterminated literal, name or comment.
std::vector<Token> tokenize(std::string_view text);

bool equalsNoCase(std::string_view a, std::string_view b);

} // namespace tsql

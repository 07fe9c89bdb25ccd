#pragma once

#include <string>

#include "kv/jytools/JYTypes.h"

namespace jyTools {

// The bytes of the character at i: a GBK lead byte and its trail are one character, so a trail
// byte that happens to be "@" or a letter never counts as one.
inline size_t charLength(const std::string& text, size_t i)
{
    return isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// The text with every single quote doubled, as a quoted SQL literal holds it.
inline std::string doubledQuotes(const std::string& text)
{
    std::string r;
    r.reserve(text.size());
    for (char c : text) {
        r += c;
        if (c == '\'')
            r += '\'';
    }
    return r;
}

inline bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The parameter names of an SQL text in order: "@" starts a name (dropping one in progress),
// letters follow, digits and "_" too once a letter stands after the "@"; another character ends
// it. Quoted literals are skipped (a quote switches the quote state), so 'x@mail' holds none.
template <typename OnName>
void scanParamNames(const std::string& text, OnName&& onName)
{
    std::string name;
    bool quoted = false;
    auto end = [&] {
        if (name.size() > 1)
            onName(name);
        name.clear();
    };
    for (size_t i = 0; i < text.size();) {
        const size_t length = charLength(text, i);
        const char c = text[i];
        i += length;
        if (quoted) {
            if (c == '\'')
                quoted = false;
            continue;
        }
        if (c == '\'') {
            end();
            quoted = true;
            continue;
        }
        if (c == '@') {
            name.assign(1, '@');
            continue;
        }
        if (name.empty())
            continue;
        if (length == 1 && isLetter(c))
            name += c;
        else if (length == 1 && (isDigit(c) || c == '_')) {
            if (name != "@")
                name += c;
        } else if (name != "@")
            end();
    }
    end();
}

} // namespace jyTools

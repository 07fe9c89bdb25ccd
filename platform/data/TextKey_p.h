#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <QStringView>

namespace kv {

// The order keys behind compareText, for code that must agree with it (hash indexes).
// ASCII keeps its byte with letters folded to lower case; a character of GBK gets its two-byte code
// (lead byte high, so it sorts after every single byte, as the bytes would); anything GBK cannot
// hold sorts after all of them by code point.
inline std::uint32_t asciiTextKey(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
std::uint16_t gbkCode(char16_t c); // 0 when GBK has no code for it
inline std::uint32_t textCharKey(char32_t cp)
{
    if (cp < 0x80)
        return asciiTextKey(static_cast<unsigned char>(cp));
    if (cp < 0x10000) {
        if (const std::uint16_t g = gbkCode(char16_t(cp)))
            return g;
    }
    return 0x10000 + cp;
}

// Next code point of UTF-8 text at i, advancing i; a malformed byte stands for itself beyond every
// code point.
char32_t nextUtf8Char(std::string_view s, size_t& i);

// Hashes equal for texts that compareText finds equal.
size_t hashText(std::string_view utf8);
size_t hashText(QStringView text);

} // namespace kv

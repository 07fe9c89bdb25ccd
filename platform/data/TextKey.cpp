/*
 * Turns characters into comparison keys and hashes whole texts by those keys. A table from UTF-16
 * unit to GBK code is built on first use; gbkCode reads it, and textCharKey goes through gbkCode
 * for characters from 0x80 to 0xFFFF. Both hashText overloads drop trailing spaces, split the text
 * into code points and feed the keys to the same hash, so a well-formed text gives one hash
 * whether it arrives as UTF-8 or UTF-16.
 */
#include <array>

#include <QString>
#include <QStringEncoder>

#include "TextKey_p.h"

namespace kv {

namespace {

struct GbkTable {
    std::array<std::uint16_t, 0x10000> code{}; // 0 = not in GBK

    GbkTable()
    {
        QString all;
        all.reserve(0x10000);
        for (char32_t c = 0x80; c < 0x10000; ++c) {
            // Halves of surrogate pairs are no characters by themselves, so their entries stay 0.
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            all.append(QChar(char16_t(c)));
        }
        QStringEncoder enc("GBK");
        const QByteArray bytes = enc.encode(all);
        // Characters GBK cannot hold come out as one '?'; walk both sides in step.
        qsizetype pos = 0;
        bool aligned = true;
        for (QChar ch : all) {
            if (pos >= bytes.size()) {
                aligned = false;
                break;
            }
            const auto b = static_cast<unsigned char>(bytes[pos]);
            // A lead byte takes the next byte with it: 中 encodes as D6 D0 and is stored as 0xD6D0.
            // A '?' falls to the other branch and leaves the entry 0.
            if (b >= 0x81 && pos + 1 < bytes.size()) {
                code[ch.unicode()] = std::uint16_t(b << 8 | static_cast<unsigned char>(bytes[pos + 1]));
                pos += 2;
            } else {
                if (b == 0x80)
                    code[ch.unicode()] = 0x80;
                pos += 1;
            }
        }
        // Both sides must run out together; otherwise some codes may have landed on the wrong
        // characters, and the whole table is filled again.
        if (aligned && pos == bytes.size())
            return;
        // The encoder did not answer one code per character: ask for each one.
        code.fill(0);
        for (QChar ch : all) {
            QStringEncoder one("GBK");
            const QByteArray b = one.encode(QStringView(&ch, 1));
            if (b.size() == 2 && static_cast<unsigned char>(b[0]) >= 0x81)
                code[ch.unicode()] =
                    std::uint16_t(static_cast<unsigned char>(b[0]) << 8 | static_cast<unsigned char>(b[1]));
            else if (b.size() == 1 && static_cast<unsigned char>(b[0]) == 0x80)
                code[ch.unicode()] = 0x80;
        }
    }
};

const GbkTable& gbkTable()
{
    static const GbkTable table;
    return table;
}

// FNV-1a over the keys.
struct KeyHash {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint32_t k)
    {
        // Low byte first and at least one round, so a key of 0 still changes the hash.
        do {
            h ^= k & 0xFF;
            h *= 1099511628211ull;
            k >>= 8;
        } while (k);
    }
};

} // namespace

std::uint16_t gbkCode(char16_t c) { return gbkTable().code[c]; }

// i must lie below s.size(), as the first byte is read unchecked.
char32_t nextUtf8Char(std::string_view s, size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    auto at = [&](size_t k) { return char32_t(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
        const char32_t cp = char32_t(b0 & 0x1F) << 6 | at(1);
        i += 2;
        return cp;
    }
    if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
        const char32_t cp = char32_t(b0 & 0x0F) << 12 | at(1) << 6 | at(2);
        if (cp >= 0x800) {
            i += 3;
            return cp;
        }
    }
    if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
        const char32_t cp = char32_t(b0 & 0x07) << 18 | at(1) << 12 | at(2) << 6 | at(3);
        if (cp >= 0x10000 && cp < 0x110000) {
            i += 4;
            return cp;
        }
    }
    // Only the bad byte is consumed, so decoding resumes at the very next one; 0xFF comes back as
    // 0x1100FF.
    i += 1;
    return 0x110000 + b0;
}

size_t hashText(std::string_view s)
{
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    KeyHash h;
    for (size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            h.add(asciiTextKey(c));
            ++i;
        } else {
            h.add(textCharKey(nextUtf8Char(s.substr(0, n), i)));
        }
    }
    return size_t(h.h);
}

size_t hashText(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    KeyHash h;
    for (qsizetype i = 0; i < n;) {
        const char16_t c = s[i].unicode();
        // An unpaired half goes through as its own unit, with a key of 0x10000 plus its value.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode())) {
            h.add(textCharKey(QChar::surrogateToUcs4(c, s[i + 1].unicode())));
            i += 2;
        } else {
            h.add(textCharKey(c));
            ++i;
        }
    }
    return size_t(h.h);
}

} // namespace kv

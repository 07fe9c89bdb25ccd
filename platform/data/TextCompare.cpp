/*
 * Orders two texts, in UTF-8 or UTF-16, by per-character keys, ignoring trailing spaces.
 * compareText walks both texts a character at a time and lets the first pair with different keys
 * decide; if there is none, the text that ends first is the smaller. compareTextCased runs
 * compareText first and settles its ties by the exact characters. Results are -1, 0 or 1.
 */
#include "kv/data/TextCompare.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <QString>

#include "TextKey_p.h"

namespace kv {

namespace {

inline int cmpKeys(std::uint32_t a, std::uint32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

template <typename Ch>
size_t trimmedLength(const Ch* p, size_t n)
{
    while (n > 0 && p[n - 1] == Ch(' '))
        --n;
    return n;
}

} // namespace

int compareText(std::string_view a, std::string_view b)
{
    a = a.substr(0, trimmedLength(a.data(), a.size()));
    b = b.substr(0, trimmedLength(b.data(), b.size()));
    // Equal ASCII bytes compare equal: step over a common prefix of them eight at a time.
    const size_t common = std::min(a.size(), b.size());
    // Only whole blocks of ASCII are skipped, so i stays on a character boundary. With 20 common
    // bytes at most 16 are skipped here, and the loop below takes the rest.
    size_t i = 0;
    while (i + 8 <= common) {
        std::uint64_t wa = 0, wb = 0;
        std::memcpy(&wa, a.data() + i, 8);
        std::memcpy(&wb, b.data() + i, 8);
        // The words are equal once the first test passes, so checking the high bits of wa covers
        // wb too.
        if (wa != wb || (wa & 0x8080808080808080ULL) != 0)
            break;
        i += 8;
    }
    // Separate positions from here on, since characters with equal keys may differ in byte length.
    size_t j = i;
    while (i < a.size() && j < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if ((ca | cb) < 0x80) {
            if (ca != cb) {
                // Different characters can share a key; the walk then goes on.
                if (const int r = cmpKeys(asciiTextKey(ca), asciiTextKey(cb)))
                    return r;
            }
            ++i;
            ++j;
            continue;
        }
        const char32_t pa = ca < 0x80 ? char32_t(a[i++]) : nextUtf8Char(a, i);
        const char32_t pb = cb < 0x80 ? char32_t(b[j++]) : nextUtf8Char(b, j);
        if (pa != pb) {
            if (const int r = cmpKeys(textCharKey(pa), textCharKey(pb)))
                return r;
        }
    }
    // The flags compare as 0 and 1: for "ab" against "abc" only b has text left, giving -1.
    return cmpKeys(i < a.size(), j < b.size());
}

int compareText(QStringView a, QStringView b)
{
    a = a.first(qsizetype(trimmedLength(a.utf16(), size_t(a.size()))));
    b = b.first(qsizetype(trimmedLength(b.utf16(), size_t(b.size()))));
    qsizetype i = 0, j = 0;
    // Reads one code point and moves k past it. An unpaired surrogate comes back as itself, so
    // each call advances by at least one unit.
    auto next = [](QStringView s, qsizetype& k) -> char32_t {
        const char16_t c = s[k].unicode();
        if (QChar::isHighSurrogate(c) && k + 1 < s.size() && QChar::isLowSurrogate(s[k + 1].unicode())) {
            const char32_t cp = QChar::surrogateToUcs4(c, s[k + 1].unicode());
            k += 2;
            return cp;
        }
        ++k;
        return c;
    };
    while (i < a.size() && j < b.size()) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[j].unicode();
        if ((ca | cb) < 0x80) {
            if (ca != cb) {
                if (const int r = cmpKeys(asciiTextKey(static_cast<unsigned char>(ca)),
                                          asciiTextKey(static_cast<unsigned char>(cb))))
                    return r;
            }
            ++i;
            ++j;
            continue;
        }
        const char32_t pa = next(a, i);
        const char32_t pb = next(b, j);
        if (pa != pb) {
            if (const int r = cmpKeys(textCharKey(pa), textCharKey(pb)))
                return r;
        }
    }
    return cmpKeys(i < a.size(), j < b.size());
}

int compareTextCased(std::string_view a, std::string_view b)
{
    if (const int r = compareText(a, b))
        return r;
    // Trimmed again because compareText cut only its own copies; otherwise "a" and "a " would
    // differ here.
    a = a.substr(0, trimmedLength(a.data(), a.size()));
    b = b.substr(0, trimmedLength(b.data(), b.size()));
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int compareTextCased(QStringView a, QStringView b)
{
    if (const int r = compareText(a, b))
        return r;
    a = a.first(qsizetype(trimmedLength(a.utf16(), size_t(a.size()))));
    b = b.first(qsizetype(trimmedLength(b.utf16(), size_t(b.size()))));
    // Reached only when all keys tie, so 0 means the trimmed texts are identical.
    const int r = a.compare(b, Qt::CaseSensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

} // namespace kv

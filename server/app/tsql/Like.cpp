/*
 * Decides LIKE for SQLite and derives key bounds for plain prefix patterns. A pattern is compiled
 * into a list of items, with its text in lower case, and the matcher walks that list over the
 * value, returning to the latest % on a mismatch. The compiled form is kept as auxiliary data of
 * the pattern argument, together with the source and escape it was built from, so a later row can
 * tell whether it still applies. Trailing blanks are cut from both pattern and value before they
 * meet. The prefix bounds are worked out from the raw pattern, without compiling it.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "kv/data/TextCompare.h"

#include "Like_p.h"

namespace tsql::detail {

namespace {

// Folds ASCII letters only; bytes from 0x80 up pass unchanged, so UTF-8 sequences survive
// byte-wise folding.
inline unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// Bytes of the UTF-8 character that starts at s[i] (1 for a malformed byte).
std::size_t charLength(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    // A stray continuation byte (0x80 to 0xBF) falls under the first test and counts as one byte.
    // The caller must pass i below s.size().
    std::size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text is taken one byte at a time, so a step cannot run
    // past the end.
    if (i + n > s.size())
        n = 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    }
    return n;
}

// Cuts spaces only, not tabs or line breaks; a text of nothing but spaces becomes empty.
std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

struct Item {
    enum class Kind { Text, One, Any, Class } kind = Kind::Text;
    std::string text;     // Text: letters folded to lower case
    bool letters = false; // Text: holds an ASCII letter
    struct Range {
        std::string low, high; // one character each
    };
    std::vector<Range> ranges; // Class
    bool negated = false;
};

Item wildcard(Item::Kind kind)
{
    Item item;
    item.kind = kind;
    return item;
}

struct Pattern {
    // Owned copies of the untrimmed arguments, because the views they come from belong to SQLite
    // and the pattern outlives the call.
    std::string source;
    std::string escape;
    std::vector<Item> items;
};

void appendText(std::vector<Item>& items, std::string_view ch)
{
    // Neighbouring literal characters grow one Text item, so a Text item is never empty and can be
    // searched for as a whole.
    if (items.empty() || items.back().kind != Item::Kind::Text)
        items.push_back({});
    for (char c : ch)
        items.back().text += static_cast<char>(fold(static_cast<unsigned char>(c)));
}

// A class at p[i] == '['; false (nothing taken) when it is not closed or empty, so '[' stands for itself.
bool parseClass(std::string_view p, std::size_t& i, std::vector<Item>& items)
{
    std::size_t j = i + 1;
    Item item;
    item.kind = Item::Kind::Class;
    // The ^ negates only when a member follows it: [^a] is negated, while [^] is a class holding ^
    // itself.
    if (j < p.size() && p[j] == '^' && j + 1 < p.size() && p[j + 1] != ']') {
        item.negated = true;
        ++j;
    }
    while (j < p.size() && p[j] != ']') {
        const std::size_t n = charLength(p, j);
        std::string low(p.substr(j, n));
        j += n;
        std::string high = low;
        // A dash directly before the closing bracket is a member: [a-c] gives one range from a to
        // c, [a-] gives the two members a and -.
        if (j + 1 < p.size() && p[j] == '-' && p[j + 1] != ']') {
            ++j;
            const std::size_t m = charLength(p, j);
            high = std::string(p.substr(j, m));
            j += m;
        }
        item.ranges.push_back({std::move(low), std::move(high)});
    }
    if (j >= p.size() || item.ranges.empty())
        return false;
    // Both outputs change only here, on success, so after a refusal compile() can still take the
    // bracket as text from the same position.
    items.push_back(std::move(item));
    i = j + 1;
    return true;
}

Pattern compile(std::string_view source, std::string_view escape)
{
    Pattern pat;
    pat.source = std::string(source);
    pat.escape = std::string(escape);
    const std::string_view p = trimBlanks(source);
    for (std::size_t i = 0; i < p.size();) {
        const std::size_t n = charLength(p, i);
        const std::string_view ch = p.substr(i, n);
        // Tested before the wildcards, so an escaped one becomes text: with escape !, 10!%
        // compiles to the single text 10%. An escape character at the very end has nothing to
        // escape and is handled by the branches below.
        if (!escape.empty() && ch == escape && i + n < p.size()) {
            const std::size_t m = charLength(p, i + n);
            appendText(pat.items, p.substr(i + n, m));
            i += n + m;
        } else if (ch == "%") {
            // A run of % collapses into one item, as a%%b matches the same values as a%b.
            if (pat.items.empty() || pat.items.back().kind != Item::Kind::Any)
                pat.items.push_back(wildcard(Item::Kind::Any));
            ++i;
        } else if (ch == "_") {
            pat.items.push_back(wildcard(Item::Kind::One));
            ++i;
        } else if (ch == "[" && parseClass(p, i, pat.items)) {
        } else {
            appendText(pat.items, ch);
            i += n;
        }
    }
    // Done once the text runs are complete; they are already folded, so testing a to z is enough.
    for (auto& item : pat.items)
        item.letters = std::any_of(item.text.begin(), item.text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return pat;
}

bool inClass(const Item& item, std::string_view ch)
{
    bool found = false;
    for (const auto& r : item.ranges) {
        // Single bytes are compared by folded value, so [A-C] takes b. As soon as the character or
        // either bound is longer, the order of kv::compareText decides.
        if (ch.size() == 1 && r.low.size() == 1 && r.high.size() == 1) {
            const unsigned char c = fold(static_cast<unsigned char>(ch[0]));
            found = fold(static_cast<unsigned char>(r.low[0])) <= c && c <= fold(static_cast<unsigned char>(r.high[0]));
        } else {
            found = kv::compareText(r.low, ch) <= 0 && kv::compareText(ch, r.high) <= 0;
        }
        if (found)
            break;
    }
    // For [^a-c], b is found and so refused, while d is not found and so accepted.
    return found != item.negated;
}

bool textAt(const std::string& text, std::string_view s, std::size_t p)
{
    // Needs p <= s.size(), or the unsigned subtraction would wrap; matches() keeps to this by
    // advancing only over bytes it has checked.
    if (s.size() - p < text.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (fold(static_cast<unsigned char>(s[p + k])) != static_cast<unsigned char>(text[k]))
            return false;
    }
    return true;
}

// The next position from `from` where text may start: the whole text where it holds no letter, else
// its first byte in either letter case.
std::size_t nextStart(const Item& item, std::string_view s, std::size_t from)
{
    const std::string& text = item.text;
    if (!item.letters) {
        const void* hit = memmem(s.data() + from, s.size() - from, text.data(), text.size());
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) : s.size();
    }
    const auto first = static_cast<unsigned char>(text[0]);
    const char* from0 = s.data() + from;
    const std::size_t rest = s.size() - from;
    const void* lower = std::memchr(from0, first, rest);
    std::size_t at = lower ? static_cast<std::size_t>(static_cast<const char*>(lower) - from0) : rest;
    if (first >= 'a' && first <= 'z') {
        // Searches only the bytes before the lower-case hit, so the earlier of the two wins: for
        // text b in aBcb, the lower case is at 3, then B is found at 1.
        if (const void* upper = std::memchr(from0, first - ('a' - 'A'), at))
            at = static_cast<std::size_t>(static_cast<const char*>(upper) - from0);
    }
    // Without a hit this equals s.size(), which callers read as no further start.
    return from + at;
}

// Matching with a return to the last % on a mismatch; each item but % takes a fixed run.
bool matches(const std::vector<Item>& items, std::string_view s)
{
    constexpr std::size_t None = std::size_t(-1);
    // star is the index of the item after the latest %, and starPos the place in the value where
    // that item was last tried.
    std::size_t i = 0, p = 0, star = None, starPos = 0;
    for (;;) {
        bool ok = false;
        // With the items used up but value left over, the code falls through to the retry below,
        // where an earlier % may take more.
        if (i == items.size()) {
            if (p == s.size())
                return true;
        } else {
            const Item& item = items[i];
            switch (item.kind) {
            case Item::Kind::Any:
                // A % at the end of the pattern accepts whatever remains, even nothing.
                if (++i == items.size())
                    return true;
                star = i;
                starPos = p;
                if (items[i].kind == Item::Kind::Text) {
                    p = starPos = nextStart(items[i], s, p);
                    if (p == s.size())
                        return false;
                }
                continue;
            case Item::Kind::Text:
                ok = textAt(item.text, s, p);
                if (ok)
                    p += item.text.size();
                break;
            case Item::Kind::One:
                ok = p < s.size();
                if (ok)
                    p += charLength(s, p);
                break;
            case Item::Kind::Class:
                if (p < s.size()) {
                    const std::size_t n = charLength(s, p);
                    ok = inClass(item, s.substr(p, n));
                    if (ok)
                        p += n;
                }
                break;
            }
            if (ok) {
                ++i;
                continue;
            }
        }
        if (star == None || starPos >= s.size())
            return false;
        // Lets the % take one more character and tries again. For %ab on aab, the try at 0 fails
        // on the second a, the next start is 1, and the match ends at 3.
        starPos += charLength(s, starPos);
        if (items[star].kind == Item::Kind::Text) {
            starPos = nextStart(items[star], s, starPos);
            if (starPos == s.size())
                return false;
        }
        i = star;
        p = starPos;
    }
}

std::string_view textOf(sqlite3_value* v)
{
    // The text is requested before the byte count, since this call may convert the value and the
    // count must be that of the UTF-8 form. The view borrows SQLite's memory.
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

} // namespace

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // NULL in any argument gives NULL, ahead of the check of the escape.
    for (int k = 0; k < argc; ++k) {
        if (sqlite3_value_type(argv[k]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    const std::string_view escape = argc > 2 ? textOf(argv[2]) : std::string_view();
    // The escape must be exactly one UTF-8 character, which may span several bytes; the empty test
    // comes first because charLength reads s[0].
    if (argc > 2 && (escape.empty() || charLength(escape, 0) != escape.size())) {
        sqlite3_result_error(ctx, "The invalid escape character was specified in a LIKE predicate.", -1);
        return;
    }
    // The compiled pattern stays with a constant pattern argument from row to row.
    auto* pat = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 1));
    const std::string_view source = textOf(argv[1]);
    // The auxiliary data hangs on the pattern argument alone, so the escape has to be compared
    // too.
    if (!pat || pat->source != source || pat->escape != escape) {
        auto fresh = std::make_unique<Pattern>(compile(source, escape));
        pat = fresh.get();
        // Ownership passes to SQLite here, and the callback deletes the pattern when SQLite
        // discards it.
        sqlite3_set_auxdata(ctx, 1, fresh.release(), [](void* p) { delete static_cast<Pattern*>(p); });
        // SQLite may drop it at once (and has then deleted it): look again.
        pat = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 1));
        // SQLite kept nothing, so this row is matched with a pattern that lives only for the call.
        if (!pat) {
            const Pattern local = compile(source, escape);
            sqlite3_result_int(ctx, matches(local.items, trimBlanks(textOf(argv[0]))));
            return;
        }
    }
    sqlite3_result_int(ctx, matches(pat->items, trimBlanks(textOf(argv[0]))));
}

std::optional<PrefixRange> likePrefixRange(std::string_view pattern)
{
    // A lone % has no prefix to bound. The pattern is not trimmed here, so one with blanks after
    // the % yields no range.
    if (pattern.size() < 2 || pattern.back() != '%')
        return std::nullopt;
    const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
    if (prefix.find_first_of("%_[") != std::string_view::npos || prefix.back() == ' '
        || std::string_view("0123456789+-. ").find(prefix.front()) != std::string_view::npos)
        return std::nullopt;
    // The last character raised: the next ASCII key, or for any other character the highest code point.
    std::size_t last = prefix.size() - 1;
    // Steps back over continuation bytes to the lead byte, so that a whole character is replaced
    // rather than its last byte.
    while (last > 0 && (static_cast<unsigned char>(prefix[last]) & 0xC0) == 0x80)
        --last;
    PrefixRange r{std::string(prefix), std::string(prefix.substr(0, last))};
    const auto c = static_cast<unsigned char>(prefix[last]);
    // Folded before it is raised: abC% gives low abC and high abd. 0x7F is left to the next
    // branch, as one more would no longer be ASCII.
    if (c < 0x7F)
        r.high += static_cast<char>(fold(c) + 1);
    else if (prefix.substr(last) != "\xF4\x8F\xBF\xBF")
        r.high += "\xF4\x8F\xBF\xBF";
    else
        return std::nullopt;
    return r;
}

} // namespace tsql::detail

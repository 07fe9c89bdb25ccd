#pragma once

// LIKE with the original's pattern rules under the collation KV. Not for other users.

#include <optional>
#include <string>
#include <string_view>

struct sqlite3_context;
struct sqlite3_value;

namespace tsql::detail {

// tsql_like(value, pattern[, escape]): % any run, _ one character, [abc] [a-c] [^x] classes ([[]
// [%] [_] escape), letter case and trailing blanks ignored as the collation ignores them.
void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);

// For a plain prefix pattern ("abc%": no other wildcard, no class), bounds low and high such that
// every text that matches compares >= low and < high under KV; nullopt for any other pattern, or a
// prefix that a number's text could start with (an index range would miss numbers).
struct PrefixRange {
    std::string low;
    std::string high;
};
std::optional<PrefixRange> likePrefixRange(std::string_view pattern);

} // namespace tsql::detail

/*
 * Runs tsql_like, with and without an escape character, inside an in-memory SQLite database. The
 * connection and prepared statement are built on the first input and reused; later inputs only
 * rebind, step and reset.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <sqlite3.h>

#include "kv/tsql/Session.h"

// LIKE on any pattern and value (the pattern up to the first line break): an answer, never a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        if (sqlite3_open(":memory:", &d) != SQLITE_OK)
            std::abort();
        // Has to come before the prepare below, which looks tsql_like up by name and aborts when
        // it is unknown.
        tsql::registerFunctions(d);
        return d;
    }();
    static sqlite3_stmt* stmt = [] {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT tsql_like(?2, ?1), tsql_like(?2, ?1, '!')", -1, &s, nullptr) != SQLITE_OK)
            std::abort();
        return s;
    }();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a line break find gives npos, so min makes the whole input the pattern and the value
    // is empty. With a%, a line break and abc, cut is 2 and the value starts at 3.
    const std::size_t cut = std::min(input.find('\n'), input.size());
    const std::string_view pattern = input.substr(0, cut);
    const std::string_view value = input.substr(std::min(cut + 1, input.size()));
    sqlite3_bind_text(stmt, 1, pattern.data(), static_cast<int>(pattern.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt);
    return 0;
}

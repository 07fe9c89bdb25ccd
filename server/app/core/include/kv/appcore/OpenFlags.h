#pragma once

#include <sqlite3.h>

namespace appsrv {

// The flags the server opens its SQLite connections with: each connection is used by one thread at a
// time, so without SQLite's own mutex. What is measured against the server opens SQLite the same way.
constexpr int connectionOpenFlags(int access) { return access | SQLITE_OPEN_NOMUTEX; }

} // namespace appsrv

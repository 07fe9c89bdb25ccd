#pragma once

// Time units of the data library's date-time values (wall-clock milliseconds since 1970-01-01).
// Not for other users.

#include <QtGlobal>

namespace kv::detail {

inline constexpr qint64 MsPerDay = 86400000;

} // namespace kv::detail

#pragma once

namespace apptransfer {

// Today at midnight as the database's date-time text, for the SQL of the transfers' methods.
inline constexpr const char* kToday = "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime')";

} // namespace apptransfer

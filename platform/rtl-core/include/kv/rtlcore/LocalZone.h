#pragma once

namespace kv {

// Names the system's default zone file in TZ when TZ is unset. The C library reads the zone file
// again on every local-time conversion (each QDateTime in local time) while TZ is unset; named, it
// keeps the same zone and reads the file once. A TZ the environment sets is left alone.
void readLocalZoneOnce();

} // namespace kv

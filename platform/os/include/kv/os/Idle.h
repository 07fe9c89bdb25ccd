#pragma once

#include <QtGlobal>

namespace kv {

// Milliseconds since the last keyboard, mouse, touch or tablet input this application received, in
// unsigned 32-bit arithmetic so the answer stays right across a wrap of the tick counter. Counts from
// the creation of the application object when there has been no input yet; 0 without one. One watch
// per process: an application-wide event filter installed when the application object is created.
quint32 idleMilliseconds();

// The 32-bit millisecond tick idle time is measured with; it wraps like the system's tick count.
quint32 idleTick();

// Test seam: sets the tick counter to a value, from which it runs on. Input stamps the new counter.
void setIdleTick(quint32 now);

} // namespace kv

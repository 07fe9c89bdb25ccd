#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QtGlobal>

namespace kv {

// Milliseconds since the last input on the operator's desktop: the desktop's own measure where one
// answers (desktopIdleMilliseconds), otherwise since the last keyboard, mouse, touch or tablet input
// this application received, in unsigned 32-bit arithmetic so the answer stays right across a wrap of
// the tick counter. The application's measure counts from the creation of the application object when
// there has been no input yet; 0 without one. One watch per process: an application-wide event filter
// installed when the application object is created.
quint32 idleMilliseconds();

// Milliseconds since the last input to any program on the desktop: on X11 (a GUI application on the
// "xcb" platform) the X server's screen-saver extension, asked on a connection of its own; nullopt
// elsewhere and where no X server answers. Main thread only.
std::optional<quint32> desktopIdleMilliseconds();

// The X server's idle time of a display (empty: the environment's DISPLAY) from its screen-saver
// extension; nullopt when no X server answers, it lacks the extension or the X libraries (libX11,
// libXss) are not installed. The libraries are loaded at run time.
std::optional<quint32> x11IdleMilliseconds(const QString& display);

// Test seam: answers desktopIdleMilliseconds in place of the desktop (an empty function: the desktop
// again).
using DesktopIdleSource = std::function<std::optional<quint32>()>;
void setDesktopIdleSource(DesktopIdleSource source);

// The 32-bit millisecond tick idle time is measured with; it wraps like the system's tick count.
quint32 idleTick();

// Test seam: sets the tick counter to a value, from which it runs on. Input stamps the new counter.
void setIdleTick(quint32 now);

} // namespace kv

#pragma once

#include <functional>

#include <QString>

namespace kv::excel {

// Opens a file with the desktop's default program (xdg-open) without waiting for it. False when
// nothing took it: no opener on this machine, or opening switched off. The environment variable
// KV_NO_DESKTOP_OPEN (any value) switches it off for the process; the test mains set it, so tests
// never start a program.
bool openWithDesktop(const QString& path);
// Whether openWithDesktop may start anything (a test's opener counts).
bool desktopOpenEnabled();

// Test seam: the opener used instead of the desktop's (empty: the desktop's). Answers the one it
// replaces.
using DesktopOpener = std::function<bool(const QString& path)>;
DesktopOpener setDesktopOpener(DesktopOpener opener);

} // namespace kv::excel

#pragma once

#include <optional>

#include <QtGlobal>

namespace kv {

// x11IdleMilliseconds (kv/os/Idle.h) for the process's own connection to the environment's X server, opened at the
// first call and kept; once it could not be opened, nullopt without asking again. Main thread only.
std::optional<quint32> sessionX11IdleMilliseconds();

} // namespace kv

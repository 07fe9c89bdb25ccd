#pragma once

#include <optional>

#include <QtGlobal>

// True when a network interface other than loopback is up and running, whatever the server's address.
// Sends nothing to the server.
bool IsNetworkConnected();

// Milliseconds since the last keyboard or mouse input on the operator's desktop (kv::idleMilliseconds:
// on X11 input to any program, elsewhere to this application), in unsigned 32-bit arithmetic so the
// answer stays right across a wrap of the tick counter.
quint32 GetIdleMilliseconds();

// Closes and reopens the data module's connection with its saved address and port and presents
// the operator's login on it (PresentOperatorLogin) when one is held. With the
// network down it shows the network message and returns, the connection untouched. Raises
// "远程服务器连接错误！" when the server cannot be reached or refuses the login; the connection is
// then closed.
void ReconnectServer();

// Test seams: force the network test's answer (nullopt: ask the system again); set the tick counter
// that idle time is measured with to a value, from which it runs on.
void setNetworkConnectedOverride(std::optional<bool> connected);
void setIdleTick(quint32 now);

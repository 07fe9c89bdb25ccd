#pragma once

#include <optional>

namespace kv {

// True when a network interface other than loopback is up and running, or when a test forced the
// answer (setNetworkOverride). Sends nothing.
bool networkInterfaceUp();

// Test seam: forces the network state's answer for the whole process (nullopt: ask the system again).
void setNetworkOverride(std::optional<bool> connected);
std::optional<bool> networkOverride();

} // namespace kv

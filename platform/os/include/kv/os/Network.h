#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QNetworkInterface>

namespace kv {

// True when a network interface other than loopback is up and running, or when a test forced the
// answer (setNetworkOverride). Sends nothing.
bool networkInterfaceUp();

// Test seam: forces the network state's answer for the whole process (nullopt: ask the system again).
void setNetworkOverride(std::optional<bool> connected);
std::optional<bool> networkOverride();

// Test seam: the flags of the interfaces the system reports, one entry per interface (empty
// function: ask the system again).
using NetworkInterfacesSource = std::function<QList<QNetworkInterface::InterfaceFlags>()>;
void setNetworkInterfacesSource(NetworkInterfacesSource source);

// The six address bytes of the first adapter in the system's order that is not loopback and has a
// six-byte hardware address; empty when there is none.
QByteArray firstAdapterAddress();

// Test seam: answers firstAdapterAddress in place of the system (nullopt: ask the system again).
void setAdapterAddressOverride(std::optional<QByteArray> bytes);

} // namespace kv

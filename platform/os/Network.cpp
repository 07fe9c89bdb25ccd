#include "kv/os/Network.h"

#include <atomic>
#include <mutex>

namespace kv {

namespace {
// -1: ask the system; 0 or 1: the forced answer.
std::atomic<int> g_override{-1};

std::mutex g_sourceMutex;
NetworkInterfacesSource g_source;    // empty: the system's interfaces
std::optional<QByteArray> g_address; // forced adapter address

QList<QNetworkInterface::InterfaceFlags> systemInterfaces()
{
    QList<QNetworkInterface::InterfaceFlags> flags;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : interfaces)
        flags << nic.flags();
    return flags;
}
} // namespace

bool networkInterfaceUp()
{
    if (const int forced = g_override.load(); forced >= 0)
        return forced == 1;
    NetworkInterfacesSource source;
    {
        const std::lock_guard lock(g_sourceMutex);
        source = g_source;
    }
    const QList<QNetworkInterface::InterfaceFlags> interfaces = source ? source() : systemInterfaces();
    for (const QNetworkInterface::InterfaceFlags flags : interfaces) {
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

void setNetworkInterfacesSource(NetworkInterfacesSource source)
{
    const std::lock_guard lock(g_sourceMutex);
    g_source = std::move(source);
}

void setNetworkOverride(std::optional<bool> connected) { g_override.store(connected ? int(*connected) : -1); }

std::optional<bool> networkOverride()
{
    const int forced = g_override.load();
    if (forced < 0)
        return std::nullopt;
    return forced == 1;
}

QByteArray firstAdapterAddress()
{
    {
        const std::lock_guard lock(g_sourceMutex);
        if (g_address)
            return *g_address;
    }
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : interfaces) {
        if (nic.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QByteArray bytes = QByteArray::fromHex(nic.hardwareAddress().remove(u':').toLatin1());
        if (bytes.size() == 6)
            return bytes;
    }
    return {};
}

void setAdapterAddressOverride(std::optional<QByteArray> bytes)
{
    const std::lock_guard lock(g_sourceMutex);
    g_address = std::move(bytes);
}

} // namespace kv

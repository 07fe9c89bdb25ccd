#include "kv/os/Network.h"

#include <atomic>

#include <QNetworkInterface>

namespace kv {

namespace {
// -1: ask the system; 0 or 1: the forced answer.
std::atomic<int> g_override{-1};
} // namespace

bool networkInterfaceUp()
{
    if (const int forced = g_override.load(); forced >= 0)
        return forced == 1;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : interfaces) {
        const auto flags = nic.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

void setNetworkOverride(std::optional<bool> connected) { g_override.store(connected ? int(*connected) : -1); }

std::optional<bool> networkOverride()
{
    const int forced = g_override.load();
    if (forced < 0)
        return std::nullopt;
    return forced == 1;
}

} // namespace kv

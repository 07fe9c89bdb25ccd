#include "kv/appcore/LoginThrottle.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>

namespace appsrv {

namespace {

struct Address {
    int wrong = 0;
    qint64 lastWrong = 0;
    qint64 next = 0; // the earliest moment of its next login
};

} // namespace

struct LoginThrottle::Private {
    std::mutex mutex;
    std::map<QString, Address> addresses;
    std::function<qint64()> clock;

    // Drops the forgotten addresses, and the oldest while there are too many.
    void prune(qint64 now)
    {
        for (auto it = addresses.begin(); it != addresses.end();)
            it = now - it->second.lastWrong >= ForgetMs ? addresses.erase(it) : std::next(it);
        while (addresses.size() > std::size_t(MaxAddresses)) {
            const auto oldest = std::min_element(addresses.begin(), addresses.end(), [](const auto& a, const auto& b) {
                return a.second.lastWrong < b.second.lastWrong;
            });
            addresses.erase(oldest);
        }
    }
};

LoginThrottle::LoginThrottle() : d(std::make_unique<Private>()) {}
LoginThrottle::~LoginThrottle() = default;

LoginThrottle& LoginThrottle::instance()
{
    static LoginThrottle throttle;
    return throttle;
}

qint64 LoginThrottle::delayAfter(int wrong)
{
    if (wrong <= 0)
        return 0;
    qint64 delay = FirstDelayMs;
    for (int i = 1; i < wrong && delay < MaxDelayMs; ++i)
        delay *= 2;
    return std::min(delay, MaxDelayMs);
}

qint64 LoginThrottle::reserve(const QString& address, qint64 connectionNextMs)
{
    std::lock_guard lock(d->mutex);
    const qint64 now = this->now();
    qint64 at = std::max(now, connectionNextMs);
    auto it = d->addresses.find(address);
    if (it != d->addresses.end() && now - it->second.lastWrong >= ForgetMs) {
        d->addresses.erase(it);
        it = d->addresses.end();
    }
    if (it != d->addresses.end()) {
        at = std::max(at, it->second.next);
        it->second.next = at + delayAfter(it->second.wrong);
    }
    return at;
}

int LoginThrottle::wrongLogin(const QString& address)
{
    std::lock_guard lock(d->mutex);
    const qint64 now = this->now();
    Address& a = d->addresses[address];
    if (a.wrong > 0 && now - a.lastWrong >= ForgetMs)
        a = Address{};
    ++a.wrong;
    a.lastWrong = now;
    a.next = std::max(a.next, now + delayAfter(a.wrong));
    const int wrong = a.wrong;
    d->prune(now);
    return wrong;
}

void LoginThrottle::setClock(std::function<qint64()> msNow)
{
    std::lock_guard lock(d->mutex);
    d->clock = std::move(msNow);
}

qint64 LoginThrottle::now() const
{
    if (d->clock)
        return d->clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace appsrv

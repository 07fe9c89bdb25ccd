#include "kv/appcore/LoginThrottle.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>

namespace appsrv {

namespace {

// The wrong logins of an address or of an operator code.
struct Guesses {
    int wrong = 0;
    qint64 lastWrong = 0;
    qint64 next = 0; // the earliest moment of its next login
};

using Table = std::map<QString, Guesses>;

// The entry of key, nullptr when it has none or it is forgotten (then it is dropped).
Guesses* find(Table& table, const QString& key, qint64 now)
{
    const auto it = table.find(key);
    if (it == table.end())
        return nullptr;
    if (now - it->second.lastWrong >= LoginThrottle::ForgetMs) {
        table.erase(it);
        return nullptr;
    }
    return &it->second;
}

Guesses& count(Table& table, const QString& key, qint64 now)
{
    Guesses& g = table[key];
    if (g.wrong > 0 && now - g.lastWrong >= LoginThrottle::ForgetMs)
        g = Guesses{};
    ++g.wrong;
    g.lastWrong = now;
    g.next = std::max(g.next, now + LoginThrottle::delayAfter(g.wrong));
    return g;
}

// Drops the forgotten entries, and the oldest while there are too many.
void prune(Table& table, qint64 now)
{
    if (table.size() <= std::size_t(LoginThrottle::MaxEntries))
        return;
    for (auto it = table.begin(); it != table.end();)
        it = now - it->second.lastWrong >= LoginThrottle::ForgetMs ? table.erase(it) : std::next(it);
    while (table.size() > std::size_t(LoginThrottle::MaxEntries)) {
        const auto oldest = std::min_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
            return a.second.lastWrong < b.second.lastWrong;
        });
        table.erase(oldest);
    }
}

// Codes are told apart as the login compares them: trimmed, without regard to case.
QString codeKey(const QString& code) { return code.trimmed().left(40).toCaseFolded(); }

} // namespace

struct LoginThrottle::Private {
    std::mutex mutex;
    Table addresses;
    Table codes;
    std::function<qint64()> clock;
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

qint64 LoginThrottle::waitBefore(const QString& address, const QString& code, qint64 connectionNextMs)
{
    std::lock_guard lock(d->mutex);
    const qint64 now = this->now();
    Guesses* a = find(d->addresses, address, now);
    Guesses* c = find(d->codes, codeKey(code), now);
    qint64 at = std::max(now, connectionNextMs);
    if (a) {
        at = std::max(at, a->next);
        // Guesses of the code from any address that has guessed wait for the code's turn.
        if (c)
            at = std::max(at, c->next);
    }
    if (at > now)
        return at - now;
    if (a)
        a->next = now + delayAfter(a->wrong);
    if (c)
        c->next = std::max(c->next, now + delayAfter(c->wrong));
    return 0;
}

int LoginThrottle::wrongLogin(const QString& address, const QString& code)
{
    std::lock_guard lock(d->mutex);
    const qint64 now = this->now();
    const int wrong = count(d->addresses, address, now).wrong;
    count(d->codes, codeKey(code), now);
    prune(d->addresses, now);
    prune(d->codes, now);
    return wrong;
}

void LoginThrottle::setClock(std::function<qint64()> msNow)
{
    std::lock_guard lock(d->mutex);
    d->clock = std::move(msNow);
    // The moments noted belong to the other clock.
    d->addresses.clear();
    d->codes.clear();
}

qint64 LoginThrottle::now() const
{
    if (d->clock)
        return d->clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace appsrv

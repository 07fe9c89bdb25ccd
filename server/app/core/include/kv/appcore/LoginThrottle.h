#pragma once

#include <functional>
#include <memory>

#include <QString>

namespace appsrv {

// Slows down wrong logins: after each wrong login of a connection, and of any connection from the
// same address, the next login of that connection or address waits longer (doubling up to MaxDelayMs),
// and logins from an address that guesses are spaced by its delay however many connections it opens.
// An address is forgotten ForgetMs after its last wrong login. Thread-safe.
class LoginThrottle {
public:
    static constexpr qint64 FirstDelayMs = 100;
    static constexpr qint64 MaxDelayMs = 5'000;
    static constexpr qint64 ForgetMs = qint64(15) * 60 * 1000;
    static constexpr int MaxAddresses = 4096; // the oldest is forgotten first

    LoginThrottle();
    ~LoginThrottle();
    LoginThrottle(const LoginThrottle&) = delete;
    LoginThrottle& operator=(const LoginThrottle&) = delete;

    static LoginThrottle& instance(); // the server's

    // The delay after n wrong logins.
    static qint64 delayAfter(int wrong);
    // When a login of a connection from address, which may log in again at connectionNextMs, may run
    // (ms of the clock); takes that moment for the address, so the next login from it waits its delay.
    qint64 reserve(const QString& address, qint64 connectionNextMs);
    // Counts a wrong login of the address; answers the address's wrong logins so far.
    int wrongLogin(const QString& address);

    // Test seam: the monotonic clock in ms.
    void setClock(std::function<qint64()> msNow);
    qint64 now() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace appsrv

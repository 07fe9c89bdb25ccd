#pragma once

#include <functional>
#include <memory>

#include <QString>

namespace appsrv {

// Slows down wrong logins. After each wrong login of a connection, of its address and of the operator
// code it tried, the next login of that connection, of that address and of that code (from an address
// that has guessed) waits longer, doubling up to MaxDelayMs: logins from one address are spaced by its
// delay however many connections it opens, and guesses of one code by the code's delay however many
// addresses guess it. An address that never logged in wrongly is never delayed by another's guesses. A
// login that does not run (its connection left while it waited) holds nothing. An address or a code is
// forgotten ForgetMs after its last wrong login. Thread-safe.
class LoginThrottle {
public:
    static constexpr qint64 FirstDelayMs = 100;
    static constexpr qint64 MaxDelayMs = 5'000;
    static constexpr qint64 ForgetMs = qint64(15) * 60 * 1000;
    static constexpr int MaxEntries = 65'536; // addresses and codes each; the oldest is forgotten first

    LoginThrottle();
    ~LoginThrottle();
    LoginThrottle(const LoginThrottle&) = delete;
    LoginThrottle& operator=(const LoginThrottle&) = delete;

    static LoginThrottle& instance(); // the server's

    // The delay after n wrong logins.
    static qint64 delayAfter(int wrong);
    // 0 when a login of code from a connection of address, which may log in again at connectionNextMs
    // (ms of the clock), may run now: it then takes the moment, so the next login of the address and
    // of the code waits its delay. Otherwise how long to wait before asking again.
    qint64 waitBefore(const QString& address, const QString& code, qint64 connectionNextMs);
    // Counts a wrong login of the address for code; answers the address's wrong logins so far.
    int wrongLogin(const QString& address, const QString& code);

    // Test seam: the monotonic clock in ms; forgets every address and code.
    void setClock(std::function<qint64()> msNow);
    qint64 now() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace appsrv

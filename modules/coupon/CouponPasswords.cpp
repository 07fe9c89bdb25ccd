#include "CouponPasswords.h"

#include <cerrno>
#include <vector>

#include <QRandomGenerator>

#ifdef Q_OS_LINUX
#include <sys/random.h>
#endif

namespace {

// The largest multiple of 10 a 32-bit draw reaches: draws at or above it are drawn again, so every
// digit is equally likely.
constexpr quint32 DigitLimit = 4294967290U;

// Fills the draws from the operating system's secure source: the kernel's getrandom where there is
// one, else the system generator of Qt.
void fillSecure(std::vector<quint32>& draws)
{
#ifdef Q_OS_LINUX
    auto* bytes = reinterpret_cast<char*>(draws.data());
    std::size_t left = draws.size() * sizeof(quint32);
    while (left > 0) {
        const ssize_t got = getrandom(bytes, left, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        bytes += got;
        left -= std::size_t(got);
    }
    if (left == 0)
        return;
#endif
    QRandomGenerator::system()->fillRange(draws.data(), qsizetype(draws.size()));
}

quint32 secureDraw()
{
    std::vector<quint32> one(1);
    fillSecure(one);
    return one.front();
}

} // namespace

QStringList GeneratePasswords(int digits, int count, bool& ok)
{
    ok = false;
    if (count >= 99999 || count < 0 || digits < 0)
        return {};
    // The draws of every digit in one call of the source.
    std::vector<quint32> draws(std::size_t(digits) * std::size_t(count));
    fillSecure(draws);
    QStringList passwords;
    passwords.reserve(count);
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        QString password(digits, u'0');
        for (int d = 0; d < digits; ++d) {
            quint32 draw = draws[next++];
            while (draw >= DigitLimit)
                draw = secureDraw();
            password[d] = QChar(char16_t(u'0' + draw % 10));
        }
        passwords << password;
    }
    ok = true;
    return passwords;
}

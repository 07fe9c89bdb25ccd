/*
 * Turns the limit options into numbers and hands them to a RemoteServer. parseLimits checks the
 * three option texts, fitConnections matches a connection count to the descriptors the process may
 * open, and applyLimits sets the finished values. A bad option comes back as a text for the caller
 * to report, while a lowered count is only announced on stderr.
 */
#include "kv/server/ServerLimits.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <sys/resource.h>

#include <QCommandLineParser>

#include "kv/remote/RemoteServer.h"

namespace kvserver {

namespace {

// Kept apart from the connections: standard streams, the listeners, the call log, the database
// connections of the server's own, refused connections waiting to close, the rest of the process.
constexpr int ReservedDescriptors = 96;

} // namespace

LimitOptions::LimitOptions()
    : maxConnections(QStringLiteral("max-connections"),
                     QStringLiteral("Connections served at a time; more are refused (0: no limit)."),
                     QStringLiteral("N"), QStringLiteral("512")),
      idleTimeout(QStringLiteral("idle-timeout"),
                  QStringLiteral("Seconds a session may go without a call before it is closed (0: none)."),
                  QStringLiteral("SECONDS"), QStringLiteral("1800")),
      frameTimeout(QStringLiteral("frame-timeout"),
                   QStringLiteral("Seconds within which a call begun must have arrived whole."),
                   QStringLiteral("SECONDS"), QStringLiteral("60"))
{
}

QString parseLimits(const QCommandLineParser& parser, const LimitOptions& options, Limits* limits)
{
    bool ok = false;
    const int count = parser.value(options.maxConnections).toInt(&ok);
    if (!ok || count < 0)
        return QStringLiteral("invalid connection count %1").arg(parser.value(options.maxConnections));
    // Times in seconds, fractions allowed.
    const auto millis = [&](const QCommandLineOption& o, qint64* ms) {
        bool good = false;
        // Read as a double and cut to whole milliseconds below: "1.5" gives 1500.
        const double seconds = parser.value(o).toDouble(&good);
        if (!good || seconds < 0 || seconds > 1e9)
            return false;
        *ms = qint64(seconds * 1000);
        return true;
    };
    qint64 idleMs = 0;
    qint64 frameMs = 0;
    if (!millis(options.idleTimeout, &idleMs))
        return QStringLiteral("invalid idle time %1").arg(parser.value(options.idleTimeout));
    // The frame time is kept in an int, so its ceiling is just under 25 days, far lower than the
    // 1e9 seconds the idle time may have.
    if (!millis(options.frameTimeout, &frameMs) || frameMs > std::numeric_limits<int>::max())
        return QStringLiteral("invalid frame time %1").arg(parser.value(options.frameTimeout));
    // Stored only after the last check, so a refused option leaves *limits as it was.
    limits->maxConnections = count;
    limits->idleMs = idleMs;
    limits->frameMs = int(frameMs);
    return {};
}

int fitConnections(const QString& program, int requested, int descriptorsPerConnection)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return requested;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        // limit takes the raised value only when the call succeeds; otherwise the count is fitted
        // to the old soft limit.
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY)
        return requested;
    // rlim_t is unsigned, so subtracting from a smaller limit would wrap to a huge number; such a
    // limit gives 0 instead. With a limit of 1024, 928 remain, and at 2 per connection 464
    // connections fit.
    const rlim_t usable = limit.rlim_cur > rlim_t(ReservedDescriptors) ? limit.rlim_cur - ReservedDescriptors : 0;
    // The inner max keeps a count of 0 per connection from dividing by zero, and the min keeps the
    // quotient within int.
    const int fits = int(std::min<rlim_t>(usable / rlim_t(std::max(1, descriptorsPerConnection)),
                                          rlim_t(std::numeric_limits<int>::max())));
    // A request of 0 fails the first test and goes on to get the fitted count.
    if (requested > 0 && requested <= fits)
        return requested;
    // At least 1, because 0 stands for no limit in this count.
    const int fitted = std::max(1, fits);
    std::fprintf(stderr,
                 "%s: --max-connections %s lowered to %d: the process may open %llu descriptors, and a "
                 "connection takes %d\n",
                 qPrintable(program), requested > 0 ? qPrintable(QString::number(requested)) : "0 (no limit)", fitted,
                 static_cast<unsigned long long>(limit.rlim_cur), descriptorsPerConnection);
    return fitted;
}

void applyLimits(kv::RemoteServer& server, const Limits& limits)
{
    server.setMaxConnections(limits.maxConnections);
    server.setIdleTimeoutMs(limits.idleMs);
    server.setStallTimeoutMs(limits.frameMs);
}

} // namespace kvserver

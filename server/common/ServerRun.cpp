/*
 * Reads the listening options and runs a server inside the Qt event loop until SIGINT or SIGTERM.
 * The two signals are blocked instead of handled, so they stay pending until serve reads them from
 * a signalfd, and the quitting code runs as ordinary code in the loop. serve needs an existing
 * QCoreApplication, as it uses its instance and its loop.
 */
#include "kv/server/ServerRun.h"

#include <csignal>
#include <cstdio>

#include <sys/signalfd.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSocketNotifier>

#include "kv/remote/RemoteServer.h"

namespace kvserver {

namespace {

sigset_t quitSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

void holdQuitSignals()
{
    const sigset_t set = quitSignals();
    // SIG_BLOCK adds to the thread's mask, so the second call, made by serve, does no harm after
    // an earlier one in main.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

ListenOptions::ListenOptions()
    : port(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."), QStringLiteral("N")),
      bind(QStringLiteral("bind"), QStringLiteral("Address to listen on."), QStringLiteral("ADDR"),
           QStringLiteral("127.0.0.1")),
      logCalls(QStringLiteral("log-calls"), QStringLiteral("Write one line per call to FILE."), QStringLiteral("FILE"))
{
}

QString parseListen(const QCommandLineParser& parser, const ListenOptions& options, QHostAddress* bind, quint16* port)
{
    bool ok = false;
    const int n = parser.value(options.port).toInt(&ok);
    // Checked as an int before the cast below, which would cut 70000 to 4464.
    if (!ok || n < 0 || n > 65535)
        return QStringLiteral("invalid port %1").arg(parser.value(options.port));
    if (!bind->setAddress(parser.value(options.bind)))
        return QStringLiteral("invalid address %1").arg(parser.value(options.bind));
    *port = quint16(n);
    return {};
}

int fail(const QString& program, const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(message));
    return 1;
}

int serve(kv::RemoteServer& server, const QString& program, const QHostAddress& bind, quint16 port,
          const QString& nonLoopbackWarning, const std::function<void()>& stopping)
{
    if (!bind.isLoopback())
        std::fprintf(stderr, "%s: --bind %s is not a loopback address: %s\n", qPrintable(program),
                     qPrintable(bind.toString()), qPrintable(nonLoopbackWarning));
    if (!server.listen(bind, port))
        return fail(program, QStringLiteral("cannot listen on %1:%2: %3")
                                 .arg(bind.toString(), QString::number(port), server.errorString()));
    // A peer that reads the line below may signal at once: the signals are held from here on (the
    // caller held them before its threads started) and wait in the descriptor until the loop runs.
    holdQuitSignals();
    const sigset_t set = quitSignals();
    const int quitFd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (quitFd < 0)
        return fail(program, QStringLiteral("cannot watch for SIGINT and SIGTERM"));
    // Declared before the notifier, so it is destroyed after it: the descriptor is closed only
    // once nothing watches it.
    const auto closeQuitFd = qScopeGuard([quitFd] { ::close(quitFd); });
    // serverPort() and not port, since for port 0 the system has picked the number.
    std::printf("%s listening on %s:%d\n", qPrintable(program), qPrintable(bind.toString()), int(server.serverPort()));
    // Output to a pipe is buffered, so without the flush a parent process waiting for this line
    // would not see it.
    std::fflush(stdout);

    QSocketNotifier quit(quitFd, QSocketNotifier::Read);
    QObject::connect(&quit, &QSocketNotifier::activated, QCoreApplication::instance(), [quitFd] {
        signalfd_siginfo info;
        // Empties the descriptor, as the notifier would fire again for a signal left unread. The
        // loop ends because the descriptor is non-blocking: with no signal left, read fails
        // instead of waiting.
        while (::read(quitFd, &info, sizeof info) == ssize_t(sizeof info)) {
        }
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    // Calling an empty std::function, which is the default, would throw std::bad_function_call.
    if (stopping)
        stopping();
    server.close();
    return 0;
}

} // namespace kvserver

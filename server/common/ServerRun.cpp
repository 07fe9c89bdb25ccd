#include "kv/server/ServerRun.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include "kv/remote/RemoteServer.h"

namespace kvserver {

namespace {

std::atomic<bool> quitRequested{false};

extern "C" void onQuitSignal(int) { quitRequested = true; }

} // namespace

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
    // A peer that reads the line below may signal at once: the handlers come first.
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
    std::printf("%s listening on %s:%d\n", qPrintable(program), qPrintable(bind.toString()), int(server.serverPort()));
    std::fflush(stdout);

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, QCoreApplication::instance(), [] {
        if (quitRequested)
            QCoreApplication::quit();
    });
    poll.start(100);
    QCoreApplication::exec();
    if (stopping)
        stopping();
    server.close();
    return 0;
}

} // namespace kvserver

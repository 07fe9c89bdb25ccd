#pragma once

#include <functional>

#include <QCommandLineOption>
#include <QHostAddress>
#include <QString>

class QCommandLineParser;

namespace kv {
class RemoteServer;
}

namespace kvserver {

// The options every reference server takes: --port N (0: a free one), --bind ADDR (default the
// loopback address) and --log-calls FILE.
struct ListenOptions {
    QCommandLineOption port;
    QCommandLineOption bind;
    QCommandLineOption logCalls;
    ListenOptions();
};

// The address and port of parsed options; an empty text, or what is wrong with them.
QString parseListen(const QCommandLineParser& parser, const ListenOptions& options, QHostAddress* bind, quint16* port);

// "<program>: <message>" on stderr; answers the exit code 1.
int fail(const QString& program, const QString& message);

// Blocks SIGINT and SIGTERM in the calling thread and so in every thread started after it; call it
// first in main, before anything starts a thread. serve() then takes them from a descriptor in the
// main thread alone, so no other thread is interrupted by them.
void holdQuitSignals();

// Listens on bind:port (saying nonLoopbackWarning first when bind is not a loopback address),
// prints "<program> listening on ADDR:PORT" and serves until SIGINT or SIGTERM; then runs stopping
// and closes the server. Answers the process exit code.
int serve(kv::RemoteServer& server, const QString& program, const QHostAddress& bind, quint16 port,
          const QString& nonLoopbackWarning, const std::function<void()>& stopping = {});

} // namespace kvserver

// updateserver --port N [--bind ADDR] [--release VERSION] [--log-calls FILE]
// Listens (loopback unless told otherwise), prints "updateserver listening on ADDR:PORT" and answers
// CheckUpdateStatus from the release until SIGINT or SIGTERM; without --release no update is due.
#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "kv/remote/RemoteServer.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/server/CallLog.h"
#include "kv/server/ServerRun.h"

#include "UpdateSession_p.h"

int main(int argc, char** argv)
{
    kvserver::holdQuitSignals();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("updateserver"));
    const QString program = QStringLiteral("updateserver");

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Reference update server"));
    p.addHelpOption();
    const kvserver::ListenOptions listenOpts;
    const QCommandLineOption releaseOpt(
        QStringLiteral("release"),
        QStringLiteral("The released version (dotted numbers); without it no update is due."),
        QStringLiteral("VERSION"));
    p.addOptions({listenOpts.port, listenOpts.bind, listenOpts.logCalls, releaseOpt});
    p.process(app);

    if (!p.isSet(listenOpts.port))
        return kvserver::fail(program, QStringLiteral("--port N is required"));
    QHostAddress bind;
    quint16 port = 0;
    if (const QString wrong = kvserver::parseListen(p, listenOpts, &bind, &port); !wrong.isEmpty())
        return kvserver::fail(program, wrong);
    const QString release = p.value(releaseOpt).trimmed();
    if (p.isSet(releaseOpt) && !updsrv::isDottedVersion(release))
        return kvserver::fail(program, QStringLiteral("invalid release %1 (dotted numbers)").arg(p.value(releaseOpt)));

    std::shared_ptr<kvserver::CallLog> log;
    if (p.isSet(listenOpts.logCalls)) {
        try {
            log = std::make_shared<kvserver::CallLog>(p.value(listenOpts.logCalls));
        } catch (const kv::Exception& e) {
            return kvserver::fail(program, e.message());
        }
    }

    kv::RemoteServer server(
        [release, log](const QString& peer) { return std::make_unique<updsrv::UpdateSession>(release, peer, log); });
    server.setAcceptedIdentities(updsrv::acceptedIdentities());
    server.setServerInfo(program);
    server.setLogger([](const QString& line) { std::fprintf(stderr, "updateserver: %s\n", qPrintable(line)); });
    return kvserver::serve(server, program, bind, port,
                           QStringLiteral("every peer that presents the update server's identity is answered; the "
                                          "server belongs on a trusted network"));
}

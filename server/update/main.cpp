// updateserver --port N [--bind ADDR] [--release VERSION] [--releases FILE] [--files FOLDER [--http-port N]
//              [--http-switches FILE]] [--log-calls FILE] [--max-connections N] [--idle-timeout SECONDS]
//              [--frame-timeout SECONDS]
// Listens (loopback unless told otherwise), prints "updateserver files on http://ADDR:PORT/" when it hosts
// files, then "updateserver listening on ADDR:PORT", and answers CheckUpdateStatus and GetVInfo from the
// releases until SIGINT or SIGTERM; without a release no update is due.
#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include "kv/remote/RemoteServer.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/server/CallLog.h"
#include "kv/server/ServerLimits.h"
#include "kv/server/ServerRun.h"

#include "FileHost_p.h"
#include "UpdateSession_p.h"

// Checks all options first, then fills the site, starts the file host and last the RPC server. The
// order matters: sessions read the releases and the host's address from the site, so both must be
// final before a peer is answered. Each early return reports through kvserver::fail.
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
        QStringLiteral("The version released to CustomerID 0, SoftTypeCode 0 (dotted numbers), without a list."),
        QStringLiteral("VERSION"));
    const QCommandLineOption releasesOpt(
        QStringLiteral("releases"),
        QStringLiteral("The release file: \"CustomerID SoftTypeCode Version [list]\" a line."), QStringLiteral("FILE"));
    const QCommandLineOption filesOpt(QStringLiteral("files"),
                                      QStringLiteral("The folder the HTTP host serves (the lists and their files)."),
                                      QStringLiteral("FOLDER"));
    const QCommandLineOption httpPortOpt(QStringLiteral("http-port"),
                                         QStringLiteral("The HTTP host's port (default 0: a free one)."),
                                         QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption switchesOpt(QStringLiteral("http-switches"),
                                         QStringLiteral("Files the host misbehaves for (test switches)."),
                                         QStringLiteral("FILE"));
    const kvserver::LimitOptions limitOpts;
    p.addOptions({listenOpts.port, listenOpts.bind, listenOpts.logCalls, releaseOpt, releasesOpt, filesOpt, httpPortOpt,
                  switchesOpt, limitOpts.maxConnections, limitOpts.idleTimeout, limitOpts.frameTimeout});
    // Prints the help or a parse error and exits the process by itself, so the code below sees
    // only known options.
    p.process(app);

    // Port 0 is a valid choice that asks for a free port, so the option must be given rather than
    // fall back to it unnoticed.
    if (!p.isSet(listenOpts.port))
        return kvserver::fail(program, QStringLiteral("--port N is required"));
    QHostAddress bind;
    quint16 port = 0;
    if (const QString wrong = kvserver::parseListen(p, listenOpts, &bind, &port); !wrong.isEmpty())
        return kvserver::fail(program, wrong);
    // The host copies these limits when it is constructed, so they must have their final values,
    // the fitted connection count included, before that.
    kvserver::Limits limits;
    if (const QString wrong = kvserver::parseLimits(p, limitOpts, &limits); !wrong.isEmpty())
        return kvserver::fail(program, wrong);
    // Each port serves up to the count: an RPC connection takes its socket, an HTTP one its socket and file.
    limits.maxConnections = kvserver::fitConnections(program, limits.maxConnections, 3);
    const QString release = p.value(releaseOpt).trimmed();
    // Stops "1.x" and "1..2" at the start; isNewer would otherwise treat such a release as never
    // newer and give no hint why.
    if (p.isSet(releaseOpt) && !updsrv::isDottedVersion(release))
        return kvserver::fail(program, QStringLiteral("invalid release %1 (dotted numbers)").arg(p.value(releaseOpt)));
    bool httpPortOk = false;
    const uint httpPort = p.value(httpPortOpt).toUInt(&httpPortOk);
    // toUInt already refuses text and negative numbers. The upper bound keeps the later cast to
    // quint16 from cutting the value: 65536 would become 0.
    if (!httpPortOk || httpPort > 65535)
        return kvserver::fail(program, QStringLiteral("invalid --http-port %1").arg(p.value(httpPortOpt)));

    auto site = std::make_shared<updsrv::UpdateSite>();
    std::shared_ptr<kvserver::CallLog> log;
    // readReleaseFile raises for an unreadable file as well as for a bad line, and either ends the
    // program before any port is open.
    try {
        if (p.isSet(releasesOpt))
            site->releases = updsrv::readReleaseFile(p.value(releasesOpt));
        if (p.isSet(listenOpts.logCalls))
            log = std::make_shared<kvserver::CallLog>(p.value(listenOpts.logCalls));
    } catch (const kv::Exception& e) {
        return kvserver::fail(program, e.message());
    }
    // The release file wins: --release is added only when the file has no entry for "0" and "0".
    // With --release 2.0 and a file line "0 0 3", clients are compared with 3.
    if (p.isSet(releaseOpt) && !site->find(QStringLiteral("0"), QStringLiteral("0")))
        site->releases.append({QStringLiteral("0"), QStringLiteral("0"), release, QString()});

    std::unique_ptr<updsrv::FileHost> host;
    if (p.isSet(filesOpt)) {
        // Made absolute so that the host and the sessions, which both open files under it, do not
        // depend on the working directory.
        site->filesFolder = QDir(p.value(filesOpt)).absolutePath();
        if (!QDir(site->filesFolder).exists())
            return kvserver::fail(program, QStringLiteral("no folder %1").arg(p.value(filesOpt)));
        // The switches file is used here only, so without --files it has no effect. When it is not
        // given its name is empty and the host applies no switches.
        host = std::make_unique<updsrv::FileHost>(site->filesFolder, p.value(switchesOpt), limits);
        if (!host->listen(bind, quint16(httpPort)))
            return kvserver::fail(program, QStringLiteral("cannot listen on %1:%2: %3")
                                               .arg(bind.toString(), QString::number(httpPort), host->errorString()));
        const QString hostText = bind.protocol() == QAbstractSocket::IPv6Protocol
                                     ? QStringLiteral("[%1]").arg(bind.toString())
                                     : bind.toString();
        // Asks the host for its port because --http-port 0 lets the system choose one, known only
        // after listen. Sessions append the list's path directly, so the address must end in a
        // slash.
        site->filesUrl = QStringLiteral("http://%1:%2/").arg(hostText).arg(host->serverPort());
        std::printf("%s files on %s\n", qPrintable(program), qPrintable(site->filesUrl));
        // Output to a pipe is held in a buffer, and a parent process waiting for this line would
        // not see it without the flush.
        std::fflush(stdout);
    }

    // Each peer gets its own session, while site and log are shared. The lambda holds them by
    // shared_ptr, so they live as long as the server may create sessions.
    kv::RemoteServer server(
        [site, log](const QString& peer) { return std::make_unique<updsrv::UpdateSession>(site, peer, log); });
    server.setAcceptedIdentities(updsrv::acceptedIdentities());
    server.setServerInfo(program);
    kvserver::applyLimits(server, limits);
    // Log lines go to stderr, which leaves stdout to the address lines that a starting process
    // reads.
    server.setLogger([](const QString& line) { std::fprintf(stderr, "updateserver: %s\n", qPrintable(line)); });
    return kvserver::serve(server, program, bind, port,
                           QStringLiteral("every peer that presents the update server's identity is answered; the "
                                          "server belongs on a trusted network"));
}

#include "kv/appcore/ServerMain.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <malloc.h>
#include <sqlite3.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "kv/appcore/AppSession.h"
#include "kv/appcore/DataMethods.h"
#include "kv/appcore/Database.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appcore/QuietCheckpoint.h"
#include "kv/remote/RemoteServer.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/LocalZone.h"
#include "kv/server/CallLog.h"
#include "kv/server/ServerLimits.h"
#include "kv/server/ServerRun.h"

namespace appsrv {

namespace {

// A folder of the source tree's server/: beside the executable when installed, else where the
// build was configured from.
QString defaultFolder(const QString& name)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo(beside).isDir())
        return beside;
    return QStringLiteral(KV_SOURCE_DIR "/server/") + name;
}

int fail(const QString& message) { return kvserver::fail(QStringLiteral("appserver"), message); }

constexpr int MallocArenas = 4;

// Makes the heaps now, while there is memory, with threads that each allocate once at the same time:
// a heap made later under pressure would fail on every allocation of its thread.
void makeHeaps()
{
    std::mutex mutex;
    std::condition_variable all;
    int started = 0;
    std::vector<std::thread> threads;
    for (int i = 1; i < MallocArenas; ++i)
        threads.emplace_back([&] {
            std::unique_lock lock(mutex);
            std::free(std::malloc(64));
            ++started;
            all.notify_all();
            all.wait(lock, [&] { return started == MallocArenas - 1; });
        });
    for (std::thread& t : threads)
        t.join();
}

// Descriptors of a logged-in connection: its socket, and its database connection's file and WAL.
constexpr int DescriptorsPerConnection = 3;

} // namespace

int serverMain(int argc, char** argv)
{
    kvserver::holdQuitSignals();
    // A few heaps shared by all connection threads. With one per thread (the C library's default),
    // every allocation of a thread whose heap cannot be made under memory pressure tries to make it
    // again, and a refusal takes a second instead of a moment.
    mallopt(M_ARENA_MAX, MallocArenas);
    makeHeaps();
    // Every connection has its own thread and SQLite connection: no global lock around each
    // allocation for memory statistics nobody reads. Only possible before SQLite starts.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    kv::readLocalZoneOnce();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("appserver"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Reference application server"));
    p.addHelpOption();
    const QCommandLineOption dbOpt(QStringLiteral("db"), QStringLiteral("Database file (created when missing)."),
                                   QStringLiteral("FILE"));
    const kvserver::ListenOptions listenOpts;
    const QCommandLineOption schemaOpt(QStringLiteral("schema"),
                                       QStringLiteral("Folder of *.sql files for a new database (the area files in the "
                                                      "areas' order, others by name); may be repeated."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption demoOpt(QStringLiteral("demo"), QStringLiteral("Add the demo company to a new database."));
    const QCommandLineOption callLimitOpt(
        QStringLiteral("call-limit"),
        QStringLiteral("Seconds a call may run before its statements are stopped; 0 = no limit (default 1800)."),
        QStringLiteral("SECONDS"), QString::number(AppSession::DefaultCallLimitMs / 1000));
    const kvserver::LimitOptions limitOpts;
    const QCommandLineOption releaseOpt(
        QStringLiteral("release-after"),
        QStringLiteral("Seconds without a call after which a session gives back its database connection's memory "
                       "(its next call opens it again; 0: never). Default 10."),
        QStringLiteral("SECONDS"), QStringLiteral("10"));
    const QCommandLineOption budgetOpt(QStringLiteral("receive-budget"),
                                       QStringLiteral("MiB of calls being received on all connections together."),
                                       QStringLiteral("MIB"), QStringLiteral("1024"));
    const QCommandLineOption syncOpt(
        QStringLiteral("synchronous"),
        QStringLiteral("full (default): a commit is on disk before its answer; normal: faster, but a power loss or an "
                       "OS crash may lose the last commits."),
        QStringLiteral("MODE"), QStringLiteral("full"));
    p.addOptions({dbOpt, listenOpts.port, listenOpts.bind, schemaOpt, demoOpt, listenOpts.logCalls,
                  limitOpts.maxConnections, limitOpts.idleTimeout, limitOpts.frameTimeout, releaseOpt, budgetOpt,
                  callLimitOpt, syncOpt});
    p.process(app);

    // Two registrations of one method or procedure name: which one a client reaches would depend
    // on the link order, so the server does not start.
    registerCoreMethods();
    if (const QStringList clashes = registrationClashes(); !clashes.isEmpty()) {
        for (const QString& clash : clashes)
            std::fprintf(stderr, "appserver: %s\n", qPrintable(clash));
        return fail(QStringLiteral("refusing to start: a name is registered twice"));
    }

    if (!p.isSet(dbOpt) || !p.isSet(listenOpts.port))
        return fail(QStringLiteral("--db FILE and --port N are required"));
    QHostAddress bind;
    quint16 port = 0;
    if (const QString wrong = kvserver::parseListen(p, listenOpts, &bind, &port); !wrong.isEmpty())
        return fail(wrong);
    kvserver::Limits limits;
    if (const QString wrong = kvserver::parseLimits(p, limitOpts, &limits); !wrong.isEmpty())
        return fail(wrong);
    bool ok = false;
    const double releaseSeconds = p.value(releaseOpt).toDouble(&ok);
    if (!ok || releaseSeconds < 0 || releaseSeconds > 1e9)
        return fail(QStringLiteral("invalid release time %1").arg(p.value(releaseOpt)));
    const qint64 budgetMiB = p.value(budgetOpt).toLongLong(&ok);
    if (!ok || budgetMiB < 0 || budgetMiB > (qint64(1) << 40))
        return fail(QStringLiteral("invalid receive budget %1").arg(p.value(budgetOpt)));
    const QString dbPath = QFileInfo(p.value(dbOpt)).absoluteFilePath();
    const double callLimitSeconds = p.value(callLimitOpt).toDouble(&ok);
    if (!ok || callLimitSeconds < 0 || callLimitSeconds > 86'400 * 365)
        return fail(QStringLiteral("invalid call limit %1").arg(p.value(callLimitOpt)));
    const int callLimitMs = int(callLimitSeconds * 1000);
    if (const QString mode = p.value(syncOpt).toLower(); mode == QLatin1String("full"))
        setSynchronous(Synchronous::Full);
    else if (mode == QLatin1String("normal"))
        setSynchronous(Synchronous::Normal);
    else
        return fail(QStringLiteral("invalid synchronous mode %1 (full or normal)").arg(p.value(syncOpt)));

    try {
        if (!QFileInfo::exists(dbPath)) {
            QStringList folders = p.values(schemaOpt);
            if (folders.isEmpty())
                folders << defaultFolder(QStringLiteral("schema"));
            if (p.isSet(demoOpt))
                folders << defaultFolder(QStringLiteral("demo"));
            createDatabase(dbPath, folders);
        } else if (p.isSet(demoOpt)) {
            std::fprintf(stderr, "appserver: %s exists; --demo applies only to a new database\n", qPrintable(dbPath));
        }
        // Checks the file opens before any client comes.
        closeConnection(openConnection(dbPath));
    } catch (const kv::Exception& e) {
        return fail(e.message());
    }

    std::shared_ptr<kvserver::CallLog> log;
    if (p.isSet(listenOpts.logCalls)) {
        try {
            log = std::make_shared<kvserver::CallLog>(p.value(listenOpts.logCalls));
        } catch (const kv::Exception& e) {
            return fail(e.message());
        }
    }

    const QuietCheckpoint checkpoint(dbPath);

    kv::RemoteServer server([dbPath, log, callLimitMs](const QString& peer) {
        return std::make_unique<AppSession>(dbPath, peer, log, callLimitMs);
    });
    server.setAcceptedIdentities(acceptedIdentities());
    server.setServerInfo(QStringLiteral("appserver"));
    limits.maxConnections =
        kvserver::fitConnections(QStringLiteral("appserver"), limits.maxConnections, DescriptorsPerConnection);
    kvserver::applyLimits(server, limits);
    server.setQuietTimeoutMs(qint64(releaseSeconds * 1000));
    server.setReceiveBudgetBytes(budgetMiB * 1024 * 1024);
    server.setLogger([](const QString& line) { std::fprintf(stderr, "appserver: %s\n", qPrintable(line)); });
    // Running statements stop (their transactions roll back, committed ones stay), so closing does
    // not wait for a long call.
    return kvserver::serve(server, QStringLiteral("appserver"), bind, port,
                           QStringLiteral("every logged-in operator may run any SQL text on this database (the "
                                          "protocol is SQL text by design); the server belongs on a trusted network"),
                           [] { interruptAllSessions(); });
}

} // namespace appsrv

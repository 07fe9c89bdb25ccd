#include "kv/appcore/ServerMain.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>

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
#include "kv/server/CallLog.h"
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
// Kept apart from the connections: standard streams, the listener, the call log, the login and
// checkpoint connections, refused connections waiting to close, the rest of the process.
constexpr int ReservedDescriptors = 96;

// Raises the soft descriptor limit to the hard one and fits the connection count to it, saying so,
// so that a connection past the count is refused with the reason rather than left without a
// descriptor. 0 asks for no limit: as many as the descriptors allow.
int fitConnections(int requested)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return requested;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY)
        return requested;
    const rlim_t usable = limit.rlim_cur > rlim_t(ReservedDescriptors) ? limit.rlim_cur - ReservedDescriptors : 0;
    const int fits = int(std::min<rlim_t>(usable / DescriptorsPerConnection, rlim_t(std::numeric_limits<int>::max())));
    if (requested > 0 && requested <= fits)
        return requested;
    const int fitted = std::max(1, fits);
    std::fprintf(stderr,
                 "appserver: --max-connections %s lowered to %d: the process may open %llu descriptors, and a "
                 "connection takes %d\n",
                 requested > 0 ? qPrintable(QString::number(requested)) : "0 (no limit)", fitted,
                 static_cast<unsigned long long>(limit.rlim_cur), DescriptorsPerConnection);
    return fitted;
}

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
    const QCommandLineOption maxConnOpt(QStringLiteral("max-connections"),
                                        QStringLiteral("Connections served at a time; more are refused (0: no limit)."),
                                        QStringLiteral("N"), QStringLiteral("512"));
    const QCommandLineOption idleOpt(
        QStringLiteral("idle-timeout"),
        QStringLiteral("Seconds a session may go without a call before it is closed (0: none)."),
        QStringLiteral("SECONDS"), QStringLiteral("1800"));
    const QCommandLineOption frameTimeOpt(QStringLiteral("frame-timeout"),
                                          QStringLiteral("Seconds within which a call begun must have arrived whole."),
                                          QStringLiteral("SECONDS"), QStringLiteral("60"));
    const QCommandLineOption budgetOpt(QStringLiteral("receive-budget"),
                                       QStringLiteral("MiB of calls being received on all connections together."),
                                       QStringLiteral("MIB"), QStringLiteral("1024"));
    const QCommandLineOption syncOpt(
        QStringLiteral("synchronous"),
        QStringLiteral("full (default): a commit is on disk before its answer; normal: faster, but a power loss or an "
                       "OS crash may lose the last commits."),
        QStringLiteral("MODE"), QStringLiteral("full"));
    p.addOptions({dbOpt, listenOpts.port, listenOpts.bind, schemaOpt, demoOpt, listenOpts.logCalls, maxConnOpt, idleOpt,
                  frameTimeOpt, budgetOpt, callLimitOpt, syncOpt});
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
    bool ok = false;
    const int maxConnections = p.value(maxConnOpt).toInt(&ok);
    if (!ok || maxConnections < 0)
        return fail(QStringLiteral("invalid connection count %1").arg(p.value(maxConnOpt)));
    // Times in seconds, fractions allowed.
    const auto millis = [&](const QCommandLineOption& o, qint64* ms) {
        bool good = false;
        const double seconds = p.value(o).toDouble(&good);
        if (!good || seconds < 0 || seconds > 1e9)
            return false;
        *ms = qint64(seconds * 1000);
        return true;
    };
    qint64 idleMs = 0;
    qint64 frameMs = 0;
    if (!millis(idleOpt, &idleMs))
        return fail(QStringLiteral("invalid idle time %1").arg(p.value(idleOpt)));
    if (!millis(frameTimeOpt, &frameMs) || frameMs > std::numeric_limits<int>::max())
        return fail(QStringLiteral("invalid frame time %1").arg(p.value(frameTimeOpt)));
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
    server.setMaxConnections(fitConnections(maxConnections));
    server.setIdleTimeoutMs(idleMs);
    server.setStallTimeoutMs(int(frameMs));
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

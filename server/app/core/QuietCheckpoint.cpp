#include "kv/appcore/QuietCheckpoint.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <malloc.h>
#include <sqlite3.h>

#include "kv/appcore/AppSession.h"
#include "kv/appcore/Database.h"

namespace appsrv {

namespace {

constexpr auto LookInterval = std::chrono::milliseconds(100);

} // namespace

struct QuietCheckpoint::Private {
    QString path;
    int quietMs = 0;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    std::thread thread;

    // On a connection of its own for the moment, so none is held while the server is quiet. Busy (a
    // call began): tried again at the next quiet moment.
    bool checkpoint()
    {
        sqlite3* db = nullptr;
        try {
            db = openConnection(path);
        } catch (const std::exception&) {
            return false;
        }
        sqlite3_busy_timeout(db, 0);
        const bool done =
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
        closeConnection(db);
        return done;
    }

    void run()
    {
        quint64 done = 0;
        quint64 trimmed = 0;
        std::unique_lock lock(mutex);
        while (!stop) {
            wake.wait_for(lock, LookInterval);
            if (stop)
                break;
            quint64 commits = 0;
            if (!callsQuiet(quietMs, &commits))
                continue;
            // The page caches idle sessions gave back go back to the system.
            if (const quint64 given = cacheGivenBack(); given != trimmed) {
                malloc_trim(0);
                trimmed = given;
            }
            if (commits != done && checkpoint())
                done = commits;
        }
    }
};

QuietCheckpoint::QuietCheckpoint(const QString& dbPath, int quietMs) : d(std::make_unique<Private>())
{
    d->path = dbPath;
    d->quietMs = quietMs;
    d->thread = std::thread([this] { d->run(); });
}

QuietCheckpoint::~QuietCheckpoint()
{
    {
        std::lock_guard lock(d->mutex);
        d->stop = true;
    }
    d->wake.notify_all();
    d->thread.join();
}

} // namespace appsrv

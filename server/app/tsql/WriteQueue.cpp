#include "kv/tsql/WriteQueue.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

#include <QString>

#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Translator.h"

namespace tsql {

namespace {

// How often a waiting writer asks whether its call is to stop.
constexpr auto StopLookInterval = std::chrono::milliseconds(20);
// As long as a statement waits for another connection's lock (appsrv::LockWaitMs).
constexpr int TurnWaitMs = 10'000;

} // namespace

struct WriteQueue::Private {
    mutable std::mutex mutex;
    std::condition_variable turn;
    quint64 next = 0;         // the ticket of the next writer to come
    quint64 serving = 0;      // the ticket whose turn it is
    std::set<quint64> gaveUp; // tickets of writers that left the queue before their turn
    int waiting = 0;

    // The turn passes to the next ticket whose writer still waits.
    void advance()
    {
        ++serving;
        while (gaveUp.erase(serving) > 0)
            ++serving;
    }
};

WriteQueue::WriteQueue() : d(std::make_unique<Private>()) {}
WriteQueue::~WriteQueue() = default;

WriteQueue& WriteQueue::instance()
{
    static WriteQueue queue;
    return queue;
}

bool WriteQueue::enter(int waitMs, const std::function<bool()>& stop)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    std::unique_lock lock(d->mutex);
    const quint64 ticket = d->next++;
    ++d->waiting;
    while (d->serving != ticket) {
        const auto now = std::chrono::steady_clock::now();
        bool giveUp = now >= until;
        if (!giveUp && stop) {
            // Asked without the lock: it may look at the queue.
            lock.unlock();
            giveUp = stop();
            lock.lock();
            if (d->serving == ticket)
                break;
        }
        if (giveUp) {
            --d->waiting;
            d->gaveUp.insert(ticket);
            return false;
        }
        d->turn.wait_for(lock, std::min<std::chrono::steady_clock::duration>(StopLookInterval, until - now));
    }
    --d->waiting;
    return true;
}

void WriteQueue::leave()
{
    {
        std::lock_guard lock(d->mutex);
        d->advance();
    }
    d->turn.notify_all();
}

int WriteQueue::waiting() const
{
    std::lock_guard lock(d->mutex);
    return d->waiting;
}

WriteTurn::WriteTurn(bool take)
{
    if (!take)
        return;
    if (!WriteQueue::instance().enter(TurnWaitMs, [] { return callStopped(); }))
        throw kv::Exception(
            callStopped() ? QStringLiteral("the call was stopped while waiting to write")
                          : QStringLiteral("database is locked: no turn to write within %1 s").arg(TurnWaitMs / 1000));
    m_held = true;
}

WriteTurn::~WriteTurn() { release(); }

void WriteTurn::release()
{
    if (m_held)
        WriteQueue::instance().leave();
    m_held = false;
}

} // namespace tsql

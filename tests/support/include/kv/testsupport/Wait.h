#pragma once

#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace kvtest {

// Waits until done() holds or timeoutMs pass, handling this thread's events meanwhile; answers
// whether it holds. For conditions another thread or process makes true; a test never sleeps a
// fixed time for them.
template <typename Done>
bool waitUntil(Done done, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace kvtest

#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QWidget>

#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/TestServer.h"

#include "BenchSteps.h"

namespace productionbench {

// The server's own time for the logged calls [from, to).
inline int serverMs(const kvtest::TestServer& server, qsizetype from, qsizetype to)
{
    int ms = 0;
    const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(server);
    for (qsizetype i = from; i < to && i < calls.size(); ++i)
        ms += calls[i].ms;
    return ms;
}

// One render of the window.
inline double renderMs(QWidget& window)
{
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(window.grab().size());
    return kvbench::msSince(t);
}

} // namespace productionbench

#pragma once

// What the client benchmarks share: times in milliseconds, medians, and the reference server's own
// session on its database file for the server's time of a statement.

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QString>

#include "kv/appcore/AppSession.h"
#include "kv/remote/RemoteValue.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/TestServer.h"

namespace kvbench {

inline double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median of runs calls of once, after one warm-up call; once answers its time in ms.
template <class Once>
double medianAfterWarmUp(int runs, Once&& once)
{
    once();
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(once());
    return median(times);
}

// The server's own time the log holds for the calls from the index on; with a method, its calls only.
inline int loggedMsSince(const kvtest::TestServer& server, qsizetype from, QStringView method = {})
{
    int ms = 0;
    const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(server);
    for (qsizetype i = from; i < calls.size(); ++i)
        if (method.isEmpty() || calls[i].method == method)
            ms += calls[i].ms;
    return ms;
}

// A press timed once per run, the first run a warm-up: the span, the server's own time and one render.
struct PressSeries {
    struct Medians {
        double span;
        double server;
        double render;
        double ratio() const { return server + render > 0 ? span / (server + render) : 0.0; }
    };

    std::vector<double> spans, own, renders;

    void add(int run, double span, double serverMs, double renderMs)
    {
        if (run == 0)
            return; // warm-up
        spans.push_back(span);
        own.push_back(serverMs);
        renders.push_back(renderMs);
    }

    // The medians, also set as the bench's counters.
    Medians report(benchmark::State& state) const
    {
        const Medians m{median(spans), median(own), median(renders)};
        state.counters["span_ms"] = m.span;
        state.counters["server_ms"] = m.server;
        state.counters["render_ms"] = m.render;
        return m;
    }
};

// The server's own session on its database file, logged in as the operator: each text is answered
// through the server's GetDataFromSrvRdt into the encoded record set, as a connection's call is.
class InProcessServer {
public:
    InProcessServer(const QString& dbPath, const QString& code, const QString& password)
        : m_session(dbPath, QStringLiteral("bench"), nullptr, 0)
    {
        call(kvtest::loginText(code, password));
    }
    // The time of one call, in ms.
    double call(const QString& sql)
    {
        const auto text = [](const QString& s) { return kv::RemoteValue::fromText(s); };
        const kv::RemoteArgs args{text(sql), text({}), text({}), text({})};
        QElapsedTimer t;
        t.start();
        const kv::RemoteValue answer = m_session.call(QStringLiteral("GetDataFromSrvRdt"), args);
        const double ms = msSince(t);
        benchmark::DoNotOptimize(answer.bytes().size());
        return ms;
    }
    // The time of the logged calls made again in order, each with its method and its arguments as
    // sent, in ms.
    double replay(const QList<kvtest::LoggedCall>& calls)
    {
        double ms = 0;
        for (const kvtest::LoggedCall& c : calls) {
            kv::RemoteArgs args;
            for (const QString& a : c.args)
                args.push_back(kv::RemoteValue::fromText(kvtest::sentText(a)));
            QElapsedTimer t;
            t.start();
            const kv::RemoteValue answer = m_session.call(c.method, args);
            ms += msSince(t);
            benchmark::DoNotOptimize(answer.bytes().size());
        }
        return ms;
    }
    // The median time of runs calls after a warm-up, in ms.
    double medianCall(const QString& sql, int runs)
    {
        return medianAfterWarmUp(runs, [&] { return call(sql); });
    }

private:
    appsrv::AppSession m_session;
};

} // namespace kvbench

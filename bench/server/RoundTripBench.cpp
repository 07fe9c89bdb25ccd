// The cost of one small remote call over loopback, as the forms make them through the client's
// connection: GetDataFromSrvRdt of a shape query ("select Top 0 * from SpList", whole and in parts)
// and the document number draw GetOutNumber; against the same calls dispatched in-process by the
// server's own session (no transport) and the shape query prepared and stepped by SQLite opened as
// the server opens it. A warm-up first, then the median of several runs of a batch of calls; prints
// the cost of one call of each. The server logs its calls, as it does under the form benchmarks.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>

#include "kv/appcore/AppSession.h"
#include "kv/appcore/OpenFlags.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"
#include "kv/tsql/Session.h"

namespace {

constexpr int kCalls = 200; // per run
constexpr int kRuns = 7;

const QString kShapeQuery = QStringLiteral("select Top 0 * from SpList");
const QByteArray kShapeSqlite = "select * from SpList limit 0";

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

kv::RemoteValue text(const QString& s) { return kv::RemoteValue::fromText(s); }

struct Server {
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
    std::unique_ptr<appsrv::AppSession> inProcess;
    sqlite3* local = nullptr;

    Server()
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        options.logCalls = true;
        server.start(options);
        connection = server.connect();
        inProcess = std::make_unique<appsrv::AppSession>(server.databasePath(), QStringLiteral("127.0.0.1:1"), nullptr);
        inProcess->call(QStringLiteral("GetDataFromSrvRdt"),
                        {text(kvtest::loginText(QString::fromUtf16(kvtest::DemoOperator),
                                                QString::fromUtf16(kvtest::DemoPassword))),
                         text({}), text({}), text({})});
        sqlite3_open_v2(server.databasePath().toUtf8().constData(), &local,
                        appsrv::connectionOpenFlags(SQLITE_OPEN_READONLY), nullptr);
        tsql::registerFunctions(local);
    }
    ~Server() { sqlite3_close(local); }
};

Server& server()
{
    static Server s;
    return s;
}

// The microseconds of one call: the median over the runs of a batch's time over its calls.
template <class Call>
double perCallUs(Call&& call)
{
    for (int i = 0; i < kCalls; ++i)
        call();
    std::vector<double> runs;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kCalls; ++i)
            call();
        runs.push_back(double(t.nsecsElapsed()) / 1e3 / kCalls);
    }
    return median(runs);
}

void stepShape(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kShapeSqlite.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        ++columns;
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(columns);
}

void BM_RoundTrip(benchmark::State& state)
{
    Server& s = server();
    kv::RemoteConnection& c = *s.connection;
    const kv::RemoteArgs shape{text(kShapeQuery), text({}), text({}), text({})};
    const kv::RemoteArgs number{text(QStringLiteral("CNBENCH"))};
    const QString getData = QStringLiteral("GetDataFromSrvRdt");
    const QString getNumber = QStringLiteral("GetOutNumber");
    for (auto _ : state) {
        const double whole = perCallUs([&] { benchmark::DoNotOptimize(c.invoke(getData, shape)); });
        const double inParts = perCallUs([&] {
            qint64 bytes = 0;
            const kv::RemoteValue last =
                c.invoke(getData, shape, [&](const QByteArray& part) { bytes += part.size(); });
            benchmark::DoNotOptimize(bytes + last.bytes().size());
        });
        const double drawn = perCallUs([&] { benchmark::DoNotOptimize(c.invoke(getNumber, number)); });
        const double serverShape = perCallUs([&] { benchmark::DoNotOptimize(s.inProcess->call(getData, shape)); });
        const double serverNumber = perCallUs([&] { benchmark::DoNotOptimize(s.inProcess->call(getNumber, number)); });
        const double sqlite = perCallUs([&] { stepShape(s.local); });
        state.counters["shape_us"] = whole;
        state.counters["shape_parts_us"] = inParts;
        state.counters["number_us"] = drawn;
        state.counters["server_shape_us"] = serverShape;
        state.counters["server_number_us"] = serverNumber;
        state.counters["sqlite_shape_us"] = sqlite;
        std::printf("one call over loopback (median of %d runs of %d calls after a warm-up): "
                    "GetDataFromSrvRdt \"%s\" %.1f us, in parts %.1f us; GetOutNumber %.1f us\n",
                    kRuns, kCalls, qPrintable(kShapeQuery), whole, inParts, drawn);
        std::printf("the same in the server's session, no transport: GetDataFromSrvRdt %.1f us; GetOutNumber "
                    "%.1f us; sqlite3 prepare and step of \"%s\" %.1f us\n",
                    serverShape, serverNumber, kShapeSqlite.constData(), sqlite);
        std::printf("transport and wake-ups per call: GetDataFromSrvRdt %.1f us, GetOutNumber %.1f us\n",
                    whole - serverShape, drawn - serverNumber);
    }
}

BENCHMARK(BM_RoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// GetDataFromSrvRdt of 100,000 product rows over loopback against the same query stepped by sqlite3
// in-process (prepare, step, every column read), in one run; prints both and their ratio.

#include <cstdio>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/ProductFixture.h"
#include "kv/testsupport/TestServer.h"
#include "kv/tsql/Session.h"

namespace {

constexpr int kRows = 100000;
const char* const kQuery = "select * from SpList";

// Reads every column of every row, as a consumer of the answer would.
qint64 stepInProcess(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kQuery, -1, &st, nullptr);
    qint64 sink = 0;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: sink += sqlite3_column_int64(st, c); break;
            case SQLITE_FLOAT: sink += qint64(sqlite3_column_double(st, c)); break;
            case SQLITE_TEXT: sink += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) != nullptr); break;
            default: break;
            }
        }
    }
    sqlite3_finalize(st);
    return sink;
}

void BM_GetDataFromSrvRdt100k(benchmark::State& state)
{
    kvtest::TestServerOptions options;
    options.demo = true;
    options.fixtureSql << kvtest::productFixtureSql(kRows);
    kvtest::TestServer server;
    server.start(options);
    auto connection = server.connect();
    connection->setMaxFrameBytes(qint64(1) << 30);
    connection->setCallTimeoutMs(0);
    kv::RemoteArgs args{kv::RemoteValue::fromText(QString::fromLatin1(kQuery)), kv::RemoteValue::fromText(QString()),
                        kv::RemoteValue::fromText(QString()), kv::RemoteValue::fromText(QString())};

    double remoteMs = 0;
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const kv::RemoteValue answer = connection->invoke(QStringLiteral("GetDataFromSrvRdt"), args);
        remoteMs = double(t.nsecsElapsed()) / 1e6;
        rows = kv::decodeRecordSet(answer.bytes()).rowCount();
        benchmark::DoNotOptimize(rows);
    }

    sqlite3* local = nullptr;
    sqlite3_open_v2(server.databasePath().toUtf8().constData(), &local, SQLITE_OPEN_READONLY, nullptr);
    tsql::registerFunctions(local);
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(stepInProcess(local));
    const double localMs = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(local);

    state.counters["rows"] = rows;
    state.counters["remote_ms"] = remoteMs;
    state.counters["sqlite_ms"] = localMs;
    state.counters["ratio"] = remoteMs / localMs;
    std::printf(
        "GetDataFromSrvRdt of %d rows over loopback: %.1f ms; sqlite3 in-process: %.1f ms; ratio %.2f (target at most 2)\n",
        rows, remoteMs, localMs, remoteMs / localMs);
}

BENCHMARK(BM_GetDataFromSrvRdt100k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

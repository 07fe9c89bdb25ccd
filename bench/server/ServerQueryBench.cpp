// GetDataFromSrvRdt over loopback, the whole road (call, transfer, decode into the data set a form
// reads), against the same query stepped by SQLite in-process, opened as the server opens it, in one
// run: 10,000, 100,000 and 1,000,000 rows, wide (select * of SpList's 38 columns) and narrow (3
// columns). The answer comes in parts as the server steps the statement, each decoded on arrival. A warm-up run first,
// then the median of several; prints each part, the memory the answer takes on both sides and a "read/sqlite ratio R"
// line per size.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QElapsedTimer>

#include "kv/appcore/OpenFlags.h"
#include "kv/appcore/RecordSetAnswer.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSetParts.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/ProductFixture.h"
#include "kv/testsupport/TestServer.h"
#include "kv/tsql/Session.h"

namespace {

constexpr int kFixtureRows = 1000000;

struct Shape {
    const char* name;
    const char* columns;
};
constexpr Shape kWide{"wide", "*"};
constexpr Shape kNarrow{"narrow", "ProductID, ProductName, OutPrice1"};

// The client's text, and the same query in SQLite's own dialect.
QString queryText(const Shape& shape, int rows)
{
    return QStringLiteral("select top %1 %2 from SpList").arg(rows).arg(QLatin1String(shape.columns));
}

QByteArray sqliteText(const Shape& shape, int rows)
{
    return QStringLiteral("select %1 from SpList limit %2").arg(QLatin1String(shape.columns)).arg(rows).toUtf8();
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A line of /proc/<pid>/status in KB ("VmRSS", "VmHWM").
long statusKb(const std::string& pid, const char* key)
{
    std::ifstream status("/proc/" + pid + "/status");
    const std::string prefix = std::string(key) + ":";
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return 0;
}

// Starts the peak of a process's resident memory again from what it holds now.
void resetPeak(const std::string& pid) { std::ofstream("/proc/" + pid + "/clear_refs") << "5"; }

struct Server {
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
    sqlite3* local = nullptr;

    Server()
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        options.fixtureSql << kvtest::productFixtureSql(kFixtureRows);
        server.start(options);
        connect();
        sqlite3_open_v2(server.databasePath().toUtf8().constData(), &local,
                        appsrv::connectionOpenFlags(SQLITE_OPEN_READONLY), nullptr);
        tsql::registerFunctions(local);
    }
    ~Server() { sqlite3_close(local); }
    void connect()
    {
        connection = server.connect();
        connection->setMaxFrameBytes(qint64(1) << 30);
        connection->setCallTimeoutMs(0);
    }
};

Server& server()
{
    static Server s;
    return s;
}

// One read of the answer into a data set, in parts as the server sends them, by stages.
struct Road {
    double totalMs = 0;
    double firstPartMs = 0; // the call until the first bytes of rows are in
    double waitMs = 0;      // waiting for the server and the transfer, beside the decode
    double decodeMs = 0;    // the parts into a record set, each as it arrives
    double openMs = 0;      // the record set into the data set
    int rows = 0;
    int parts = 0;
    qint64 streamBytes = 0;   // the parts together
    std::size_t setBytes = 0; // the record set they make
};

Road readIntoDataSet(kv::RemoteConnection& connection, const QString& sql, kv::DataSet& set)
{
    const auto t = [](const QString& s) { return kv::RemoteValue::fromText(s); };
    Road road;
    kv::RecordSetParts parts;
    QElapsedTimer total;
    total.start();
    const auto decode = [&](const QByteArray& part) {
        if (road.parts++ == 0)
            road.firstPartMs = msSince(total);
        road.streamBytes += part.size();
        QElapsedTimer d;
        d.start();
        parts.add(part);
        road.decodeMs += msSince(d);
    };
    const kv::RemoteValue last =
        connection.invoke(QStringLiteral("GetDataFromSrvRdt"), {t(sql), t({}), t({}), t({})}, decode);
    decode(last.bytes());
    QElapsedTimer part;
    part.start();
    kv::RecordSet rows = parts.take();
    road.setBytes = kv::recordSetMemoryBytes(rows);
    set.close();
    set.open(std::move(rows));
    road.openMs = msSince(part);
    road.totalMs = msSince(total);
    road.waitMs = road.totalMs - road.decodeMs - road.openMs;
    road.rows = set.recordCount();
    return road;
}

// Reads every column of every row, as a consumer of the answer would.
qint64 stepInProcess(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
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

void BM_GetDataFromSrvRdt(benchmark::State& state, const Shape& shape)
{
    Server& s = server();
    const int rows = int(state.range(0));
    const int runs = rows >= 1000000 ? 3 : rows >= 100000 ? 5 : 9;
    const QString sql = queryText(shape, rows);
    const QByteArray sqlUtf8 = sqliteText(shape, rows);

    // Memory, before the timed runs: the peak of a freshly started server above its idle resident size,
    // and the client's peak above what it held before, for one read.
    s.server.restart();
    s.connect();
    const std::string serverPid = std::to_string(s.server.processId());
    const std::string self = "self";
    malloc_trim(0);
    const long serverIdleKb = statusKb(serverPid, "VmRSS");
    const long clientBeforeKb = statusKb(self, "VmRSS");
    resetPeak(serverPid);
    resetPeak(self);
    std::size_t setBytes = 0;
    {
        kv::DataSet set;
        setBytes = readIntoDataSet(*s.connection, sql, set).setBytes;
    }
    const long serverAboveKb = statusKb(serverPid, "VmHWM") - serverIdleKb;
    const long clientAboveKb = statusKb(self, "VmHWM") - clientBeforeKb;

    Road last;
    std::vector<double> total, first, wait, decode, open, local;
    for (auto _ : state) {
        {
            kv::DataSet warm;
            readIntoDataSet(*s.connection, sql, warm);
            benchmark::DoNotOptimize(stepInProcess(s.local, sqlUtf8));
        }
        for (int i = 0; i < runs; ++i) {
            kv::DataSet set;
            last = readIntoDataSet(*s.connection, sql, set);
            total.push_back(last.totalMs);
            first.push_back(last.firstPartMs);
            wait.push_back(last.waitMs);
            decode.push_back(last.decodeMs);
            open.push_back(last.openMs);
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(stepInProcess(s.local, sqlUtf8));
            local.push_back(msSince(t));
        }
    }

    const double read = median(total);
    const double sqlite = median(local);
    const double streamMb = double(last.streamBytes) / (1024.0 * 1024.0);
    state.counters["rows"] = last.rows;
    state.counters["read_ms"] = read;
    state.counters["sqlite_ms"] = sqlite;
    state.counters["ratio"] = read / sqlite;
    state.counters["server_above_idle_MB"] = serverAboveKb / 1024.0;
    state.counters["client_peak_MB"] = clientAboveKb / 1024.0;
    state.counters["stream_MB"] = streamMb;
    std::printf("GetDataFromSrvRdt %s, %d rows (median of %d after a warm-up): read into the data set %.1f ms "
                "(first rows in after %.1f; waiting for the server and the transfer %.1f, decoding %d parts %.1f, "
                "data set open %.1f); sqlite3 in-process %.1f ms\n",
                shape.name, last.rows, runs, read, median(first), median(wait), last.parts, median(decode),
                median(open), sqlite);
    const double setMb = double(setBytes) / (1024.0 * 1024.0);
    std::printf("GetDataFromSrvRdt %s, %d rows: stream %.1f MB; server %.1f MB above idle; client %.1f MB "
                "(%.2f x the stream; the record set itself, by capacity, %.1f MB, %.2f x)\n",
                shape.name, last.rows, streamMb, serverAboveKb / 1024.0, clientAboveKb / 1024.0,
                streamMb > 0 ? clientAboveKb / 1024.0 / streamMb : 0.0, setMb, streamMb > 0 ? setMb / streamMb : 0.0);
    std::printf("read/sqlite ratio %.3f (%s, %d rows)\n", read / sqlite, shape.name, last.rows);
}

// The server's side alone, in process: the statement stepped into the answer's parts (sent nowhere)
// against the same statement stepped and read by SQLite alone.
void BM_AnswerWriting(benchmark::State& state, const Shape& shape)
{
    Server& s = server();
    const int rows = int(state.range(0));
    const QByteArray sqlUtf8 = sqliteText(shape, rows);
    const auto answer = [&] {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(s.local, sqlUtf8.constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(s.local));
        qint64 bytes = 0;
        appsrv::RecordSetAnswer a([&](const QByteArray& part) { bytes += part.size(); });
        a.statementRows(st, {});
        sqlite3_finalize(st);
        return bytes + a.stream().size();
    };
    std::vector<double> written, stepped;
    for (auto _ : state) {
        benchmark::DoNotOptimize(answer());
        benchmark::DoNotOptimize(stepInProcess(s.local, sqlUtf8));
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(answer());
            written.push_back(msSince(t));
            t.restart();
            benchmark::DoNotOptimize(stepInProcess(s.local, sqlUtf8));
            stepped.push_back(msSince(t));
        }
    }
    std::printf("answer writing %s, %d rows (median of 5): %.1f ms; sqlite3 stepping alone %.1f ms; ratio %.3f\n",
                shape.name, rows, median(written), median(stepped), median(written) / median(stepped));
}

BENCHMARK_CAPTURE(BM_AnswerWriting, wide, kWide)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnswerWriting, narrow, kNarrow)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_GetDataFromSrvRdt, wide, kWide)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GetDataFromSrvRdt, narrow, kNarrow)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

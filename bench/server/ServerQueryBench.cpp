// GetDataFromSrvRdt of 100,000 product rows over loopback against the same query stepped by sqlite3
// in-process (prepare, step, every column read), in one run; prints both and their ratio.

#include <cstdio>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "RecordSetStream.h"
#include "RemoteConnection.h"
#include "ServerProcess.h"
#include "TestDatabase.h"

namespace {

constexpr int kRows = 100000;
const char* const kQuery = "select * from SpList";

void fillProducts(sqlite3* db)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, "
        "InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, BarCode, Stop, CreateUser, "
        "CreateDate, Remark, Spare8) VALUES (?1, ?2, '件', '01', '02', '2026', 'M', 40, 42, ?3, 99, 79, 129, 45, ?1, '0', "
        "'系统管理员', '2026-01-01 08:00:00', '演示商品', 0)",
        -1, &st, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const QByteArray code = QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0')).toUtf8();
        const QByteArray name = QStringLiteral("演示商品%1号").arg(i).toUtf8();
        sqlite3_bind_text(st, 1, code.constData(), code.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, name.constData(), name.size(), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 3, 100 + i % 500);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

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
            case SQLITE_INTEGER:
                sink += sqlite3_column_int64(st, c);
                break;
            case SQLITE_FLOAT:
                sink += qint64(sqlite3_column_double(st, c));
                break;
            case SQLITE_TEXT:
                sink += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) != nullptr);
                break;
            default:
                break;
            }
        }
    }
    sqlite3_finalize(st);
    return sink;
}

void BM_GetDataFromSrvRdt100k(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db"));
    {
        appbase::test::TestDatabase db(file);
        fillProducts(db.db());
    }
    appbase::test::ServerProcess server(file);
    auto connection = server.connect();
    connection->setMaxFrameBytes(0);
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

    sqlite3* local = appbase::test::TestDatabase::openFile(file);
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(stepInProcess(local));
    const double localMs = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(local);

    state.counters["rows"] = rows;
    state.counters["remote_ms"] = remoteMs;
    state.counters["sqlite_ms"] = localMs;
    state.counters["ratio"] = remoteMs / localMs;
    std::printf("GetDataFromSrvRdt of %d rows over loopback: %.1f ms; sqlite3 in-process: %.1f ms; ratio %.2f (target at most 2)\n",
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

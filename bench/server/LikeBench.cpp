// LIKE over 100,000 product names: the adapter's translation (its own LIKE under the collation KV, an
// index range for a plain prefix) against SQLite's own LIKE on the same rows, on a connection opened
// as the server opens one. Warm-up, then the median of several runs of each; prints the ratios.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "kv/appcore/Database.h"
#include "kv/tsql/Session.h"

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 15;

// Names such as "kbc演示商品1234号": three letters spread over every combination, then Chinese text.
const char* const kFixture =
    "CREATE TABLE BenchNames (ProductID CHAR(20) COLLATE KV NOT NULL PRIMARY KEY, ProductName VARCHAR(30) COLLATE KV);"
    "CREATE INDEX BenchNames_Name ON BenchNames (ProductName);"
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 100000) "
    "INSERT INTO BenchNames SELECT printf('P%08d', i), char(97 + i % 26, 65 + (i / 26) % 26, 97 + (i / 676) % 26) "
    "|| '演示商品' || i || '号' FROM n;";

qint64 countOf(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
        std::exit(1);
    }
    qint64 n = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        n += sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

// Median milliseconds of kRuns after one warm-up run; the count of the last run in count.
double medianMs(sqlite3* db, const std::string& sql, qint64& count)
{
    count = countOf(db, sql);
    std::vector<double> ms;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer t;
        t.start();
        count = countOf(db, sql);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void compare(benchmark::State& state, const char* pattern)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("like.db"));
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    tsql::registerFunctions(db);
    if (sqlite3_exec(db, kFixture, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "fixture: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    sqlite3_close(db);
    db = appsrv::openConnection(path);
    const std::string where = std::string(" from BenchNames where ProductName like '") + pattern + "'";
    const std::string ours = tsql::translate("select count(*)" + where).chopped(2).toStdString(); // ";\n"
    const std::string own = "select count(*)" + where;
    double oursMs = 0, ownMs = 0;
    qint64 oursCount = 0, ownCount = 0;
    for (auto _ : state) {
        oursMs = medianMs(db, ours, oursCount);
        ownMs = medianMs(db, own, ownCount);
    }
    appsrv::closeConnection(db);
    state.counters["rows"] = double(oursCount);
    state.counters["ours_ms"] = oursMs;
    state.counters["sqlite_ms"] = ownMs;
    state.counters["ratio"] = oursMs / ownMs;
    std::printf("LIKE '%s' over %d names: ours %.3f ms (%lld rows), SQLite's LIKE %.3f ms (%lld rows); ratio %.3f "
                "(target at most 2)\n",
                pattern, kRows, oursMs, static_cast<long long>(oursCount), ownMs, static_cast<long long>(ownCount),
                oursMs / ownMs);
}

void BM_LikeLeadingWildcard(benchmark::State& state) { compare(state, "%商品12%"); }
void BM_LikeLeadingWildcardLetters(benchmark::State& state) { compare(state, "%bC%"); }
void BM_LikePrefix(benchmark::State& state) { compare(state, "abc%"); }

BENCHMARK(BM_LikeLeadingWildcard)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LikeLeadingWildcardLetters)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LikePrefix)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The cube of many rows: 1,000,000 fed rows aggregated into a 200 x 50 view, against a plain hash
// aggregation (std::unordered_map keyed by row and column) of the same rows in the same run.
// Prints the medians of several runs after a warm-up and the line "cube/hash ratio R".

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "kv/olap/Cube.h"

namespace {

// Draws random records once, then in each run feeds them to the cube and adds them into a hash
// map, timing the feed, the cube's aggregation and the hash separately. The cube gets its rows
// from a handler on its fetchData signal, so a run clears it, emits the signal and only then
// recalculates. The sums of the last run are compared leaf by leaf before anything is reported,
// and a mismatch skips the benchmark.
constexpr int kRecords = 1000000;
constexpr int kRows = 200;
constexpr int kColumns = 50;
constexpr int kRuns = 7;

// The three vectors run in parallel, one entry per record, and hold indexes into the text lists. A
// column count above 256 would no longer fit uint8_t.
struct Rows {
    std::vector<uint16_t> row;
    std::vector<uint8_t> column;
    std::vector<double> value;
    QStringList rowTexts;
    QStringList columnTexts;
};

Rows makeRows()
{
    Rows rows;
    rows.row.resize(kRecords);
    rows.column.resize(kRecords);
    rows.value.resize(kRecords);
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < kRecords; ++i) {
        rows.row[i] = uint16_t(next() % kRows);
        rows.column[i] = uint8_t(next() % kColumns);
        rows.value[i] = double(next() % 10000) / 100.0;
    }
    // Zero-padding to four digits, as in SP0007, makes the texts sort in index order; the final
    // check relies on this when it uses r and c as positions in the view.
    for (int r = 0; r < kRows; ++r)
        rows.rowTexts.append(QStringLiteral("SP%1").arg(r, 4, 10, QLatin1Char('0')));
    for (int c = 0; c < kColumns; ++c)
        rows.columnTexts.append(QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')));
    return rows;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // With seven runs this is v[3], the middle one; an empty vector must not be passed.
    return v[v.size() / 2];
}

void cubeVersusHash(benchmark::State& state)
{
    const Rows rows = makeRows();
    kv::Cube cube;
    cube.setAutoDataRefresh(false);
    cube.setConnectType(kv::Cube::UnboundConnect);
    cube.addField(QStringLiteral("ProductID"), QStringLiteral("ProductID"), kv::CubeOrientation::Row);
    cube.addField(QStringLiteral("GG1DM"), QStringLiteral("GG1DM"), kv::CubeOrientation::Column);
    cube.addField(QStringLiteral("JE"), QStringLiteral("JE"), kv::CubeOrientation::Data);
    QObject::connect(&cube, &kv::Cube::fetchData, &cube, [&] {
        QVariantList feed{QString(), QString(), 0.0}; // one feed row, refilled per record
        for (int i = 0; i < kRecords; ++i) {
            feed[0] = rows.rowTexts[rows.row[i]];
            feed[1] = rows.columnTexts[rows.column[i]];
            feed[2] = rows.value[i];
            cube.addRow(feed);
        }
    });

    std::vector<double> feedMs;
    std::vector<double> cubeMs;
    std::vector<double> hashMs;
    std::unordered_map<uint64_t, std::pair<double, uint32_t>> hash;
    for (auto _ : state) {
        for (int run = 0; run <= kRuns; ++run) { // run 0 warms up
            QElapsedTimer t;
            t.start();
            cube.clearRows();
            // The slot runs inside this emit, as sender and receiver are one object on one thread,
            // so the records are all fed before the feed time is read.
            emit cube.fetchData();
            const double feed = t.nsecsElapsed() / 1e6;
            t.restart();
            cube.recalculate();
            const double aggregate = t.nsecsElapsed() / 1e6;

            t.restart();
            hash.clear();
            for (int i = 0; i < kRecords; ++i) {
                // Row and column share one key without collisions because the column stays below
                // 50: row 3, column 7 gives 157.
                auto& cell = hash[uint64_t(rows.row[i]) * kColumns + rows.column[i]];
                cell.first += rows.value[i];
                cell.second += 1;
            }
            const double hashed = t.nsecsElapsed() / 1e6;
            benchmark::DoNotOptimize(hash.size());
            if (run > 0) {
                feedMs.push_back(feed);
                cubeMs.push_back(aggregate);
                hashMs.push_back(hashed);
            }
        }
    }
    // the same sums as the hash, leaf by leaf (rows and columns sort as the texts do)
    if (cube.rowCount() != kRows + 1 || cube.columnCount() != kColumns + 1) {
        state.SkipWithError("the view is not 200 x 50 with its totals");
        return;
    }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // The map is cleared before each hash pass, so it holds one run's sums; a cell that
            // got no record reads as 0.
            const double want = hash[uint64_t(r) * kColumns + c].first;
            // The tolerance is relative, with a floor of 1e-6 for small sums, because additions
            // made in another order may round differently.
            if (std::fabs(cube.cellValue(r, c) - want) > 1e-6 * std::max(1.0, std::fabs(want))) {
                state.SkipWithError("the cube's sums differ from the hash aggregation");
                return;
            }
        }
    const double feed = median(feedMs);
    const double aggregate = median(cubeMs);
    const double hashed = median(hashMs);
    state.counters["records"] = kRecords;
    state.counters["feed_ms"] = feed;
    state.counters["cube_ms"] = aggregate;
    state.counters["hash_ms"] = hashed;
    state.counters["ratio"] = aggregate / hashed;
    std::printf("cube of %d fed rows into a %d x %d view, median of %d runs after a warm-up:\n", kRecords, kRows,
                kColumns, kRuns);
    std::printf("  feed %.1f ms, cube aggregation %.1f ms (target under 1000 ms), hash aggregation %.1f ms\n", feed,
                aggregate, hashed);
    std::printf("cube/hash ratio %.2f (target at most 3)\n", aggregate / hashed);
}
BENCHMARK(cubeVersusHash)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The grid of many rows: a 100,000-row data set opened in the data grid, then the jump to its
// last row, with the heap bytes the grid adds (it reads rows as it paints them, so it should add
// little beyond the rows themselves). Heap in use, not resident memory, which grows only on the
// first run and stays put when later runs reuse freed pages.

#include <algorithm>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/widgets/DataGrid.h"

#include "GridRows.h"

namespace {

constexpr int kRows = 100000;

// Bytes the program holds on the heap now (small blocks and mapped large ones).
long long heapBytes()
{
    const struct mallinfo2 m = mallinfo2();
    const std::size_t bytes = m.uordblks + m.hblkhd;
    return static_cast<long long>(bytes);
}

std::shared_ptr<kv::RecordSet> makeRows(int count) { return kvbench::gridRows(count); }

void openGridAndJumpToLast(benchmark::State& state)
{
    auto rows = makeRows(kRows);
    {
        // Qt's one-time costs (style, fonts and glyphs, the first window) are not the grid's.
        kv::DataSet warm;
        warm.open(makeRows(100));
        kv::DataGrid grid;
        grid.setDataSet(&warm);
        grid.resize(1000, 600);
        grid.show();
        QApplication::processEvents();
    }
    long long addedBytes = 0;
    double footerMs = 0;
    for (auto _ : state) {
        kv::DataSet set(QStringLiteral("CDS_delta"));
        set.open(rows);
        // The data set's own row order and sums are its memory, not the grid's: build them first.
        set.last();
        set.first();
        benchmark::DoNotOptimize(set.sum(u"SL") + set.sum(u"JE"));
        const long long before = heapBytes();
        kv::DataGrid grid(QStringLiteral("DBGridEh2"), nullptr);
        grid.setDataSet(&set);
        grid.setFooter(grid.columnOfField(QStringLiteral("SL")), kv::FooterKind::Sum, QStringLiteral("0"));
        grid.setFooter(grid.columnOfField(QStringLiteral("JE")), kv::FooterKind::Sum, QStringLiteral("0.00"));
        grid.resize(1000, 600);
        grid.show();
        QApplication::processEvents();
        set.last();
        QApplication::processEvents();
        if (grid.currentRow() != kRows - 1)
            state.SkipWithError("the grid did not follow the cursor to the last row");
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(grid.footerText(grid.columnOfField(QStringLiteral("JE"))));
        footerMs = t.nsecsElapsed() / 1e6;
        addedBytes = std::max(addedBytes, heapBytes() - before);
    }
    state.counters["rows"] = kRows;
    state.counters["grid_heap_added_KB"] = double(addedBytes) / 1024.0;
    state.counters["footer_ms"] = footerMs;
    std::printf("grid of %d rows: heap added by opening and showing the grid %.0f KB (%.1f bytes per row)\n", kRows,
                double(addedBytes) / 1024.0, double(addedBytes) / kRows);
}
BENCHMARK(openGridAndJumpToLast)->Unit(benchmark::kMillisecond)->Iterations(3);

// Grouping the same rows by product (5,000 groups) with two group sums, as an operator does from a
// title's menu.
void groupByProduct(benchmark::State& state)
{
    auto rows = makeRows(kRows);
    kv::DataSet set(QStringLiteral("CDS_delta"));
    set.open(rows);
    kv::DataGrid grid(QStringLiteral("DBGridEh2"), nullptr);
    grid.setDataSet(&set);
    grid.setGroupSummary(grid.columnOfField(QStringLiteral("SL")), QStringLiteral("数量：0"));
    grid.setGroupSummary(grid.columnOfField(QStringLiteral("JE")), QStringLiteral("金额：0.00"));
    grid.resize(1000, 600);
    grid.show();
    QApplication::processEvents();
    for (auto _ : state) {
        grid.setGroupField(QStringLiteral("ProductID"));
        QApplication::processEvents();
        if (grid.viewRowCount() != kRows + 5000)
            state.SkipWithError("wrong number of group rows");
        state.PauseTiming();
        grid.setGroupField(QString());
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(groupByProduct)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

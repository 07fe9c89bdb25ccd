// What a warehouse operator waits for in the period detail statistics over 100,000 result rows (one
// per product of the journal): from the click on "统计" to the grid drawn with its footer sums,
// through the module library against a reference server; against the server's own time for the
// statement the window sent, run in-process on its database file. Prints both, the ratio and the
// target.

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "FormBench.h"
#include "StatisticsRun.h"

namespace {

constexpr int kRows = 100000;

// One checked adjustment line per product into Y9943, booked straight into the journal.
QStringList fixture()
{
    return {QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                "INSERT INTO CKJXCMX (Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, CKDM1, QDDM, DJRQ, "
                "RQ, BookedAt, Operator, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, BZJ, JE, BZJE) SELECT "
                "'StorageAdjList_IN', '库存调整', 13, 'StorageAdjList', 'SABENCH' || (i / 1000), i % 1000, 'ONE', 0, "
                "'Y9943', NULL, '01', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), "
                "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), datetime('now'), 'bench', "
                "printf('ZB%06d', i), '01', 'M', 1 + i % 7, 100, 1, 100, 100, 100 FROM n;")
                .arg(kRows)};
}

const kvbench::StatisticsRun kRun = {
    "仓库进销存期间明细统计",
    "TfrmFUN_GET_CKJXCMX",
    "edt1",
    "Y9943",
    "grd1",
    "EndSL",
    "EXEC St_StorageDataAnalyse",
    kRows,
};

void BM_WarehouseLedger100000(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& s) { kvbench::measureStatisticsRun(s, kRun, fixture()); });
}

BENCHMARK(BM_WarehouseLedger100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

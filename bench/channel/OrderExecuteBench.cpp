// What a channel operator waits for in the request execution dialog: from the click on
// "获取商品可用数" to the list of a request's 2,000 open lines redrawn with their usable quantities,
// over a stock journal of 1,000,000 rows, through the module library against a reference server;
// against the server's own time for the procedure the dialog sent, run in-process on its database
// file. Prints both, their ratio and the target.

#include <benchmark/benchmark.h>

#include "FormBench.h"
#include "UsableFetch.h"

namespace {

constexpr int kLines = 2000;
constexpr int kJournalRows = 1000000;
const QString kRequest = QStringLiteral("QB900001");

// The journal, as the stock benchmark makes it, and a checked request from CK01 whose lines take
// its variants.
QStringList fixture()
{
    return {
        kvbench::stockJournalSql(kJournalRows),
        QStringLiteral("INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Checked, "
                       "Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES ('%1', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0102', 'CK03', 'CK01', 0, 0, 0, "
                       "'系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '1', '0', '0', '0', '0', "
                       "'0', '0', '0', '');")
            .arg(kRequest),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) "
                       "SELECT '%2', i + 1, 1000 + i, printf('P%04d', i % 100), printf('%02d', (i / 100) % 3), "
                       "printf('%d', (i / 300) % 4), 50, 80, 0.8, 4000, 100, 5000, 80, 4000, 1, 100, 5000, '01', '0' "
                       "FROM n;")
            .arg(kLines)
            .arg(kRequest),
    };
}

void BM_OrderExecuteUsableCounts(benchmark::State& state)
{
    kvbench::UsableFetch fetch;
    fetch.fixtureSql = fixture();
    fetch.operatorCode = QStringLiteral("Q002"); // the demo's channel operator without warehouses
    fetch.password = QStringLiteral("1234");
    fetch.module = QStringLiteral("ChannelModule");
    fetch.formClass = QStringLiteral("TRoutePeihuoAppList");
    fetch.request = kRequest;
    fetch.dialog = QStringLiteral("RouteOrderExecute");
    fetch.kindName = QStringLiteral("request");
    fetch.lines = kLines;
    fetch.journalRows = kJournalRows;
    kvbench::runFormBench(state, [&](benchmark::State& st) { kvbench::measureUsableFetch(st, fetch); });
}

BENCHMARK(BM_OrderExecuteUsableCounts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a shop supply operator waits for in the request execution dialog: from the click on
// "获取商品可用数" to the list of a shop request's 2,000 open lines redrawn with their usable
// quantities, over a stock journal of 1,000,000 rows, through the module library against a reference
// server; against the server's own time for the procedure the dialog sent. Prints both, their ratio
// and the target.

#include <benchmark/benchmark.h>

#include "FormBench.h"
#include "UsableFetch.h"

namespace {

constexpr int kLines = 2000;
constexpr int kJournalRows = 1000000;
const QString kRequest = QStringLiteral("PDCK9959001");

// The journal, and a checked request of the shop S98 supplied from CK01 whose lines take its variants.
QStringList fixture()
{
    return {
        kvbench::stockJournalSql(kJournalRows),
        QStringLiteral("INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, "
                       "Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES ('%1', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0101', 'CK981', 'CK01', 'OutPrice1', 1, "
                       "0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '1', '0', '0', "
                       "'0', '0', '0', '0', '');")
            .arg(kRequest),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, "
                       "SL2, SL3, DJ, ZK, JE, BZJ, BZJE) SELECT '%2', i + 1, 1000 + i, printf('P%04d', i % 100), "
                       "printf('%02d', (i / 100) % 3), printf('%d', (i / 300) % 4), 50, 0, 0, 0, 80, 0.8, 4000, 100, "
                       "5000 FROM n;")
            .arg(kLines)
            .arg(kRequest),
    };
}

void BM_ShopOrderExecuteUsableCounts(benchmark::State& state)
{
    kvbench::UsableFetch fetch;
    fetch.fixtureSql = fixture();
    fetch.operatorCode = QStringLiteral("S007"); // the demo's shop supply operator without warehouses
    fetch.password = QStringLiteral("1234");
    fetch.module = QStringLiteral("ShopSupplyModule");
    fetch.formClass = QStringLiteral("TPeihuoAPPList");
    fetch.request = kRequest;
    fetch.dialog = QStringLiteral("PeiHuoOrderExecute");
    fetch.kindName = QStringLiteral("shop request");
    fetch.lines = kLines;
    fetch.journalRows = kJournalRows;
    kvbench::runFormBench(state, [&](benchmark::State& st) { kvbench::measureUsableFetch(st, fetch); });
}

BENCHMARK(BM_ShopOrderExecuteUsableCounts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

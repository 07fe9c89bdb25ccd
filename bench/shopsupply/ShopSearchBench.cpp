// What a shop operator waits for in the supply request's search panel: from the click on "查找" with
// a product condition over 20,000 requests of 10 lines each to the requests listed and the first
// one's lines drawn, through the module library against a reference server; against the server's
// own time for the search statement the form sent, run in-process on its database file. Prints both,
// their ratio and the target.

#include <benchmark/benchmark.h>

#include "FormBench.h"
#include "PanelSearch.h"

namespace {

constexpr int kDocuments = 20000;
constexpr int kLines = 10;
const QString kOperator = QStringLiteral("S003"); // the demo's shop operator without warehouses
const QString kPassword = QStringLiteral("1234");

// Requests dated over the last 20 days (the period is longer), ten lines each, A26001 on four of them.
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, "
                       "Checked, Executed, Stop) "
                       "SELECT printf('PB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 20) || ' days'), '0101', CASE i % 2 WHEN 0 THEN 'CK02' ELSE 'CK03' END, 'CK01', "
                       "'OutPrice1', 0.9, 10, 1112, 1390, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime'), '0', '0', '0' FROM n;")
            .arg(kDocuments),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                       "ZK, JE, BZJ, BZJE) "
                       "SELECT printf('PB%06d', i / %2 + 1), i % %2 + 1, 1001 + i % %2, CASE i % 5 WHEN 0 THEN "
                       "'A26001' WHEN 1 THEN 'A26001' WHEN 2 THEN 'A26002' ELSE 'B26001' END, '01', "
                       "CASE i % 3 WHEN 0 THEN 'S' WHEN 1 THEN 'M' ELSE 'L' END, 1, 125.1, 0.9, 125.1, 139, 139 "
                       "FROM n;")
            .arg(kDocuments * kLines - 1)
            .arg(kLines),
    };
}

void BM_ShopRequestSearch20k(benchmark::State& state)
{
    kvbench::PanelSearch search;
    search.fixtureSql = fixture();
    search.operatorCode = kOperator;
    search.password = kPassword;
    search.module = QStringLiteral("ShopSupplyModule");
    search.formClass = QStringLiteral("TPeihuoAPPList");
    search.listGrid = QStringLiteral("cxGrid2");
    search.linesGrid = QStringLiteral("cxGrid1");
    search.findButton = QStringLiteral("RzBitBtn1");
    search.sentPrefix = QStringLiteral(" select Distinct");
    search.documentName = QStringLiteral("requests");
    search.documents = kDocuments;
    search.lines = kLines;
    kvbench::runFormBench(state, [&](benchmark::State& st) { kvbench::measurePanelSearch(st, search); });
}

BENCHMARK(BM_ShopRequestSearch20k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

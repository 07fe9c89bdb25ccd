// What a wholesale operator waits for in the order's search panel: from the click on "查找" with the
// execution state "部分执行" over 20,000 orders of 10 lines each (every fourth partly noticed) to the
// orders listed and the first one's lines drawn, through the module library against a reference
// server; against the server's own time for the search and the lines statements the form sent, run
// in-process on its database file, plus one render of the form. Prints both, their ratio and the target.

#include <benchmark/benchmark.h>

#include "FormBench.h"
#include "PanelSearch.h"

namespace {

constexpr int kDocuments = 20000;
constexpr int kLines = 10;
constexpr int kPartlyNoticed = kDocuments / 4;

// Orders of W01 dated over the last 20 days, ten lines of 10 each; every fourth has 4 noticed on its
// first line.
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO WholeSalePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, "
                       "ZDR, ZDRQ, Checked, Executed, Stop) "
                       "SELECT printf('PB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 20) || ' days'), '01', 'W01', 'CK01', 'OutPrice2', 0.9, 100, 8910, 9900, "
                       "'系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '1', '0', '0' FROM n;")
            .arg(kDocuments),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO WholeSalePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                       "SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) "
                       "SELECT printf('PB%06d', i / %2 + 1), i % %2 + 1, 1001 + i % %2, CASE i % 5 WHEN 0 THEN "
                       "'A26001' WHEN 1 THEN 'A26001' WHEN 2 THEN 'A26002' ELSE 'B26001' END, '01', "
                       "CASE i % 3 WHEN 0 THEN 'S' WHEN 1 THEN 'M' ELSE 'L' END, 10, "
                       "CASE WHEN (i / %2) % 4 = 0 AND i % %2 = 0 THEN 4 ELSE 0 END, 0, 0, 89.1, 0.9, 891, 99, 990 "
                       "FROM n;")
            .arg(kDocuments * kLines - 1)
            .arg(kLines),
    };
}

void BM_WholesaleOrderSearch20k(benchmark::State& state)
{
    kvbench::PanelSearch search;
    search.fixtureSql = fixture();
    search.operatorCode = QStringLiteral("ADMIN");
    search.password = QStringLiteral("ADMIN");
    search.module = QStringLiteral("WholesaleModule");
    search.formClass = QStringLiteral("TWholeSalePeihuoAppList");
    search.listGrid = QStringLiteral("DBGridEh1");
    search.linesGrid = QStringLiteral("cxGrid1DBTableView1");
    search.findButton = QStringLiteral("RzBitBtn9");
    search.sentPrefix = QStringLiteral(" select Distinct");
    search.documentName = QStringLiteral("orders");
    search.documents = kPartlyNoticed;
    search.lines = kLines;
    search.stateBox = QStringLiteral("cxComboBox2");
    search.stateItem = QStringLiteral("部分执行");
    search.sentHolds = QStringLiteral("HAVING SUM(sl)>SUM(sl1) AND SUM(sl1)>0");
    search.linesPrefix = QStringLiteral("Select DJBH,MXBH");
    kvbench::runFormBench(state, [&](benchmark::State& st) { kvbench::measurePanelSearch(st, search); });
}

BENCHMARK(BM_WholesaleOrderSearch20k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

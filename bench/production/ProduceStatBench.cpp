// What a production statistics user waits for: from the click on "统计" in the receipt statistics
// over 100,000 receipt lines to the detail's rows and footers drawn, and in the receipt analysis to
// the pivot fed 200,000 lines drawn, through the module library against a reference server; each
// against the server's own time for the statement the window sent, run in-process on its database
// file, plus one render of the window the click refills. Prints them, the ratios and the target.

#include <benchmark/benchmark.h>

#include "FormBench.h"
#include "StatisticsClick.h"

namespace {

// Ten products and receipts of JG01 into CK993 over the last 25 days, each with ten lines of the ten
// products: every line its own row of the detail (document, product).
QStringList receiptFixture(int receipts)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
                       "INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, OutPrice1, Stop) "
                       "SELECT printf('PB%04d', i), printf('测试成衣%04d', i), '件', '01', 100, '0' FROM n;"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO P_ProduceInStorage (DJBH, DJRQ, QDDM, DM1, DM2, ZDR, ZDRQ, Acception, Stop) "
                       "SELECT printf('PEB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), '01', 'JG01', 'CK993', '系统管理员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0' FROM n;")
            .arg(receipts),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO P_ProduceInStorageMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "DJ, ZK, JE, BZJ, BZJE) "
                       "SELECT printf('PEB%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1, printf('PB%04d', i % 10 + 1), "
                       "'01', 'M', 2, 60, 1, 120, 65, 130 FROM n;")
            .arg(receipts * 10 - 1),
    };
}

void BM_ReceiptStatisticsDetailOver100kLines(benchmark::State& state)
{
    static const kvbench::StatisticsClick run{"receipt statistics detail over 100,000 receipt lines",
                                              "ProductionInModule",
                                              "TProduceInStorageSta",
                                              "StockListNull",
                                              "cxGrid1DBTableView4",
                                              "EXEC Stm_GetQueryDataFromServer",
                                              100000};
    kvbench::runFormBench(state,
                          [](benchmark::State& s) { kvbench::measureStatisticsClick(s, run, receiptFixture(10000)); });
}

void BM_ReceiptAnalysisPivot200kLines(benchmark::State& state)
{
    static const kvbench::StatisticsClick run{"receipt analysis, the pivot fed 200,000 lines",
                                              "ProductionInModule",
                                              "TProduceInStorDataAnalyse",
                                              "CDS_Main",
                                              "",
                                              "EXEC Stm_GetQueryDataFromServer",
                                              200000};
    kvbench::runFormBench(state,
                          [](benchmark::State& s) { kvbench::measureStatisticsClick(s, run, receiptFixture(20000)); });
}

BENCHMARK(BM_ReceiptStatisticsDetailOver100kLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiptAnalysisPivot200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a retail statistics user waits for: from the click on "统计" in the retail statistics over
// 200,000 bill lines of a shop to level 4's rows and footers drawn, and in sales against stock to the
// pivot fed 100,000 rows of st_SellStoreComp drawn, through the module library against a reference
// server; each against the server's own time for the statement the window sent, run in-process on
// its database file, plus one render of the window the click refills. Prints them, the ratios and
// the target.

#include <benchmark/benchmark.h>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"

#include "FormBench.h"
#include "StatisticsClick.h"

namespace {

// Sales bills of TK01 over the last 25 days, their lines in five tickets of two products each: every
// line its own row of level 4 (bill, ticket, product).
QStringList lineFixture(int bills, int lines)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, "
                       "ZDRQ, Acception, Stop) "
                       "SELECT printf('ZXB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', "
                       "'TK01', 'TK01', 'OutPrice1', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime'), '0', '0' FROM n;")
            .arg(bills),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE, Spare3) "
                       "SELECT printf('ZXB%06d', i / %2 + 1), i % %2 + 1, i % %2 + 1, CASE i % 2 WHEN 0 THEN "
                       "'ZS6601' ELSE 'C26001' END, '01', CASE i % 2 WHEN 0 THEN 'M' ELSE '40' END, 1, 180, 0.9, 180, "
                       "200, 200, printf('%d', (i % %2) / 2) FROM n;")
            .arg(bills * lines - 1)
            .arg(lines),
    };
}

// Products of ten variants each, every variant sold once in TK01 over the last 25 days.
QStringList pivotFixture(int products)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO SpList (ProductID, ProductName, ProductDW, OutPrice1, Stop) "
                       "SELECT printf('B%05d', i), printf('测试商品%05d', i), '件', 100, '0' FROM n;")
            .arg(products),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, "
                       "ZDRQ, Acception, Stop) "
                       "SELECT printf('ZXC%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', "
                       "'TK01', 'TK01', 'OutPrice1', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime'), '0', '0' FROM n;")
            .arg(products),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE) "
                       "SELECT printf('ZXC%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1, printf('B%05d', i / 10 + 1), "
                       "CASE (i % 10) / 5 WHEN 0 THEN '01' ELSE '02' END, "
                       "CASE i % 5 WHEN 0 THEN 'S' WHEN 1 THEN 'M' WHEN 2 THEN 'L' WHEN 3 THEN 'XL' ELSE '39' END, "
                       "1, 90, 0.9, 90, 100, 100 FROM n;")
            .arg(products * 10 - 1),
    };
}

// The shop T01 chosen.
void chooseShop(kvtest::ClientSession& session, kv::Form* form)
{
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("T01"));
    });
    kvtest::FormSteps::clickEditButton(form, u"cxButtonEdit1");
}

void BM_RetailStatisticsLevel4Over200kLines(benchmark::State& state)
{
    static const kvbench::StatisticsClick run{"retail statistics level 4 over 200,000 bill lines",
                                              "TillSales",
                                              "TPosStat",
                                              "CDS_Level4",
                                              "cxGrid1DBTableView4",
                                              "EXEC GetPosSellList1",
                                              200000};
    kvbench::runFormBench(state, [](benchmark::State& s) {
        kvbench::measureStatisticsClick(s, run, lineFixture(20000, 10), chooseShop);
    });
}

void BM_SalesAgainstStockPivot100kRows(benchmark::State& state)
{
    static const kvbench::StatisticsClick run{"sales against stock, the pivot fed 100,000 rows",
                                              "TillSales",
                                              "TTerminalSellBalance",
                                              "CDS_Main",
                                              "",
                                              "exec st_SellStoreComp",
                                              100000};
    kvbench::runFormBench(
        state, [](benchmark::State& s) { kvbench::measureStatisticsClick(s, run, pivotFixture(10000), chooseShop); });
}

BENCHMARK(BM_RetailStatisticsLevel4Over200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesAgainstStockPivot100kRows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

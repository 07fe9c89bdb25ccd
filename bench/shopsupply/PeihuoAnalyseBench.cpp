// What a shop supply analyst waits for: from the click on "统计" in the delivery analysis over 300,000
// delivery lines of the shop S98 to the pivot fed and drawn, through the module library against a
// reference server; against the server's own time for the statement the window sent, run in-process on
// its database file, plus one render of the window the click refills. Prints them, the ratio and the
// target.

#include <benchmark/benchmark.h>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"

#include "FormBench.h"
#include "StatisticsClick.h"

namespace {

constexpr int kLines = 300000;

// Deliveries to the shop warehouse CK981 over the last 25 days, ten lines each of A26001 in two colours
// and five sizes.
QStringList lineFixture(int deliveries)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoStoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, "
                       "Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) "
                       "SELECT printf('PSB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), '0101', 'CK981', 'CK98', 'OutPrice1', 10, 1390, 1390, "
                       "'系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', '0', "
                       "'0', '0', '' FROM n;")
            .arg(deliveries),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                       "ZK, JE, BZJ, BZJE) "
                       "SELECT printf('PSB%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1001, 'A26001', "
                       "CASE (i % 10) / 5 WHEN 0 THEN '01' ELSE '02' END, "
                       "CASE i % 5 WHEN 0 THEN 'S' WHEN 1 THEN 'M' WHEN 2 THEN 'L' WHEN 3 THEN 'XL' ELSE 'XXL' END, "
                       "1, 139, 1, 139, 139, 139 FROM n;")
            .arg(deliveries * 10 - 1),
    };
}

void BM_DeliveryAnalysisOver300kLines(benchmark::State& state)
{
    static const kvbench::StatisticsClick run{"delivery analysis, the pivot fed 300,000 lines",
                                              "ShopSupplyModule",
                                              "TPeihuoDataAnalyse",
                                              "CDS_Main",
                                              "",
                                              "exec st_PeihuoDataAnalyse",
                                              kLines};
    kvbench::runFormBench(state, [](benchmark::State& s) {
        kvbench::measureStatisticsClick(
            s, run, lineFixture(kLines / 10), [](kvtest::ClientSession& session, kv::Form* form) {
                session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
                    kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("S98"));
                });
                kvtest::FormSteps::clickEditButton(form, QStringLiteral("cxButtonEdit3"));
            });
    });
}

BENCHMARK(BM_DeliveryAnalysisOver300kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a shop supply statistics user waits for: from the click on "统计" in the shop delivery
// statistics over 200,000 delivery lines of a shop, split by colour and size, to level 1's rows and
// footers drawn, through the module library against a reference server; against the server's own
// time for the statement the window sent, run in-process on its database file, plus one render of the
// window the click refills. Prints them, the ratio and the target.

#include <benchmark/benchmark.h>

#include <QCheckBox>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"

#include "FormBench.h"
#include "StatisticsClick.h"

namespace {

constexpr int kLines = 200000;

// Deliveries to S01's warehouse CK02 over the last 25 days, ten lines each over two colours and five
// sizes: every line its own row of level 1 (document, product, colour, size).
QStringList lineFixture(int documents)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoStoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, "
                       "Checked, Stop, Send, Acception) "
                       "SELECT printf('PSB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), '0101', 'CK02', 'CK01', 'OutPrice1', 0, 0, 0, '系统管理员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '1', '0', '1', '0' FROM n;")
            .arg(documents),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                       "ZK, JE, BZJ, BZJE) "
                       "SELECT printf('PSB%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1, 'A26001', "
                       "CASE (i % 10) / 5 WHEN 0 THEN '01' ELSE '02' END, "
                       "CASE i % 5 WHEN 0 THEN 'S' WHEN 1 THEN 'M' WHEN 2 THEN 'L' WHEN 3 THEN 'XL' ELSE '39' END, "
                       "1, 90, 0.9, 90, 100, 100 FROM n;")
            .arg(documents * 10 - 1),
    };
}

void BM_ShopDeliveryStatisticsLevel1Over200kLines(benchmark::State& state)
{
    static const kvbench::StatisticsClick run{"shop delivery statistics level 1 over 200,000 lines",
                                              "ShopSupplyModule",
                                              "TPeiHuoStat",
                                              "StockListAll",
                                              "cxGrid1DBTableView1",
                                              "exec st_getQueryDataFromServer",
                                              kLines};
    kvbench::runFormBench(state, [](benchmark::State& s) {
        kvbench::measureStatisticsClick(
            s, run, lineFixture(kLines / 10), [](kvtest::ClientSession& session, kv::Form* form) {
                // the shop S01, split by colour and size
                session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
                    kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("S01"));
                });
                kvtest::FormSteps::clickEditButton(form, u"cxButtonEdit3");
                form->findChild<QCheckBox*>(QStringLiteral("RzCheckBox1"))->setChecked(true);
                form->findChild<QCheckBox*>(QStringLiteral("RzCheckBox2"))->setChecked(true);
            });
    });
}

BENCHMARK(BM_ShopDeliveryStatisticsLevel1Over200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

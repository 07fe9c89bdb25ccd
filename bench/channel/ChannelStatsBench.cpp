// What a channel statistics user waits for: from the click on "统计" in the delivery statistics' detail
// with colour and size over 200,000 delivery lines of a dealer to level 1's rows and footers drawn, and
// in the delivery analysis over the same lines to the pivot fed and drawn, through the module library
// against a reference server; each against the server's own time for the statement the window sent,
// run in-process on its database file, plus one render of the window the click refills. Prints them,
// the ratios and the target.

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

// Deliveries of the dealer warehouse RS8A over the last 25 days, ten lines each, every line its own
// colour and size of RS8001: each line a row of the detail with colour and size.
QStringList lineFixture(int deliveries)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, "
                       "Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) "
                       "SELECT printf('QSB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), '0102', 'CK01', 'RS8A', 10, 800, 1000, '系统管理员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', '0', '0', '0', '0', "
                       "'' FROM n;")
            .arg(deliveries),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                       "ZK, JE, BZJ, BZJE, BusinessWayID, Spare1) "
                       "SELECT printf('QSB%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1001, 'RS8001', "
                       "CASE (i % 10) / 5 WHEN 0 THEN '01' ELSE '02' END, "
                       "CASE i % 5 WHEN 0 THEN 'S' WHEN 1 THEN 'M' WHEN 2 THEN 'XL' WHEN 3 THEN '39' ELSE '40' END, "
                       "1, 80, 0.8, 80, 100, 100, '01', '0' FROM n;")
            .arg(deliveries * 10 - 1),
    };
}

// The dealer RS8A chosen; in the statistics the detail by colour and size.
void chooseDealer(kvtest::ClientSession& session, kv::Form* form, const char* box, bool split)
{
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("RS8A"));
    });
    kvtest::FormSteps::clickEditButton(form, QString::fromLatin1(box));
    if (split)
        for (const char* tick : {"cxCheckBox1", "cxCheckBox2"})
            form->findChild<QCheckBox*>(QString::fromLatin1(tick))->setChecked(true);
}

void BM_DeliveryStatisticsDetailOver200kLines(benchmark::State& state)
{
    static const kvbench::StatisticsClick run{"delivery statistics, detail with colour and size over 200,000 lines",
                                              "ChannelModule",
                                              "TRouteStat",
                                              "StockListAll",
                                              "cxGrid1DBTableView1",
                                              "exec st_RouteStat",
                                              200000};
    kvbench::runFormBench(state, [](benchmark::State& s) {
        kvbench::measureStatisticsClick(s, run, lineFixture(20000), [](kvtest::ClientSession& session, kv::Form* form) {
            chooseDealer(session, form, "cxButtonEdit2", true);
        });
    });
}

void BM_DeliveryAnalysisOver200kLines(benchmark::State& state)
{
    static const kvbench::StatisticsClick run{"delivery analysis, the pivot fed 200,000 lines",
                                              "ChannelModule",
                                              "TRouteDataAnalyse",
                                              "CDS_Main",
                                              "",
                                              "exec st_PeihuoDataAnalyse",
                                              200000};
    kvbench::runFormBench(state, [](benchmark::State& s) {
        kvbench::measureStatisticsClick(s, run, lineFixture(20000), [](kvtest::ClientSession& session, kv::Form* form) {
            chooseDealer(session, form, "cxButtonEdit3", false);
        });
    });
}

BENCHMARK(BM_DeliveryStatisticsDetailOver200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeliveryAnalysisOver200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

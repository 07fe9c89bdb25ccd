// What a channel statistics user waits for: from the click on "统计" in the delivery statistics' detail
// with colour and size over 200,000 delivery lines of a dealer to level 1's rows and footers drawn, and
// in the delivery analysis over the same lines to the pivot fed and drawn, through the module library
// against a reference server; each against the server's own time for the statement the window sent,
// run in-process on its database file, plus one render of the window the click refills. Prints them,
// the ratios and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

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

struct Run {
    const char* title;
    const char* formClass;
    const char* dealerBox;
    const char* statementHead;
    const char* rowsSet;
    int rows;
};

void measure(benchmark::State& state, const Run& run, const QStringList& fixture)
{
    kvtest::ClientSession session(kvbench::formSession(fixture, kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QStringLiteral("ChannelModule"));
    kv::Form* form = session.openForm(QString::fromLatin1(run.formClass));
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("RS8A"));
    });
    kvtest::FormSteps::clickEditButton(form, QString::fromLatin1(run.dealerBox));
    auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"));
    if (grid) {
        // the detail by colour and size
        for (const char* tick : {"cxCheckBox1", "cxCheckBox2"})
            form->findChild<QCheckBox*>(QString::fromLatin1(tick))->setChecked(true);
    }
    auto* button = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
    kv::DataSet* rows = form->findChild<kv::DataSet*>(QString::fromLatin1(run.rowsSet));
    std::vector<double> clicks;
    QString footer;
    for (int r = 0; r < kRuns + 1; ++r) {
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        button->click();
        if (grid)
            footer = grid->footerText(grid->columnOfField(QStringLiteral("SL")));
        QApplication::processEvents();
        form->repaint();
        const double ms = kvbench::msSince(clock);
        if (!rows || rows->recordCount() < run.rows) {
            state.SkipWithError("the run did not list the rows");
            return;
        }
        if (r > 0)
            clicks.push_back(ms);
    }
    const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                             QString::fromLatin1(run.statementHead));
    if (sql.isEmpty() || (grid && footer.isEmpty())) {
        state.SkipWithError("the run sent nothing or showed no footer");
        return;
    }
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double serverMs = server.medianCall(sql, kRuns);
    const double renderMs = kvbench::medianAfterWarmUp(kRuns, [form] {
        QElapsedTimer t;
        t.start();
        static_cast<void>(form->grab());
        return kvbench::msSince(t);
    });
    const double click = kvbench::median(clicks);
    const double baseline = serverMs + renderMs;
    std::printf("%s, %d rows: 统计 to the window drawn %.1f ms; baseline %.1f ms (server's own call %.1f ms, one "
                "render of the window %.1f ms); ratio %.2f (target at most 2)\n",
                run.title, rows->recordCount(), click, baseline, serverMs, renderMs, click / baseline);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
    state.counters["baseline_ms"] = baseline;
}

void BM_DeliveryStatisticsDetailOver200kLines(benchmark::State& state)
{
    static const Run run{"delivery statistics, detail with colour and size over 200,000 lines",
                         "TRouteStat",
                         "cxButtonEdit2",
                         "exec st_RouteStat",
                         "StockListAll",
                         200000};
    kvbench::runFormBench(state, [](benchmark::State& s) { measure(s, run, lineFixture(20000)); });
}

void BM_DeliveryAnalysisOver200kLines(benchmark::State& state)
{
    static const Run run{"delivery analysis, the pivot fed 200,000 lines",
                         "TRouteDataAnalyse",
                         "cxButtonEdit3",
                         "exec st_PeihuoDataAnalyse",
                         "CDS_Main",
                         200000};
    kvbench::runFormBench(state, [](benchmark::State& s) { measure(s, run, lineFixture(20000)); });
}

BENCHMARK(BM_DeliveryStatisticsDetailOver200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeliveryAnalysisOver200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

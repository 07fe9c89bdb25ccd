// What a shop supply analyst waits for: from the click on "统计" in the delivery analysis over 300,000
// delivery lines of the shop S98 to the pivot fed and drawn, through the module library against a
// reference server; against the server's own time for the statement the window sent, run in-process on
// its database file, plus one render of the window the click refills. Prints them, the ratio and the
// target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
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

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kRuns = 3;
constexpr int kLines = 300000;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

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
    kvbench::runFormBench(state, [](benchmark::State& s) {
        kvtest::ClientSession session(kvbench::formSession(lineFixture(kLines / 10), kOperator, kPassword));
        session.dialogs().allowMessages(kv::mrOk);
        session.loadModule(QStringLiteral("ShopSupplyModule"));
        kv::Form* form = session.openForm(QStringLiteral("TPeihuoDataAnalyse"));
        session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("S98"));
        });
        kvtest::FormSteps::clickEditButton(form, QStringLiteral("cxButtonEdit3"));
        auto* button = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
        kv::DataSet* rows = form->findChild<kv::DataSet*>(QStringLiteral("CDS_Main"));
        std::vector<double> clicks;
        for (int r = 0; r < kRuns + 1; ++r) {
            QApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            button->click();
            QApplication::processEvents();
            form->repaint();
            const double ms = kvbench::msSince(clock);
            if (!rows || rows->recordCount() < kLines) {
                s.SkipWithError("the run did not feed the rows");
                return;
            }
            if (r > 0)
                clicks.push_back(ms);
        }
        const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                                 QStringLiteral("exec st_PeihuoDataAnalyse"));
        if (sql.isEmpty()) {
            s.SkipWithError("the run sent nothing");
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
        std::printf("delivery analysis, the pivot fed %d rows: 统计 to the window drawn %.1f ms; baseline %.1f ms "
                    "(server's own call %.1f ms, one render of the window %.1f ms); ratio %.2f (target at most 2)\n",
                    rows->recordCount(), click, baseline, serverMs, renderMs, click / baseline);
        s.counters["click_ms"] = click;
        s.counters["server_ms"] = serverMs;
        s.counters["render_ms"] = renderMs;
        s.counters["baseline_ms"] = baseline;
    });
}

BENCHMARK(BM_DeliveryAnalysisOver300kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

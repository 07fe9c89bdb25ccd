// What a shop supply size-column statistics user waits for: from the click on "统计" in the shop
// delivery size-column statistics over 100,000 delivery lines of a shop, detail with colour, to the
// grid with its size columns and footers drawn, through the module library against a reference
// server; against the server's own time for the statements the window sent (the statistics call and
// the two size-axis queries), run in-process on its database file, plus one render of the window the
// click refills. Prints them, the ratio and the target.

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
constexpr int kLines = 100000;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

// Deliveries to S01's warehouse CK02 over the last 25 days, ten lines each over two colours and five
// sizes: every document and colour one row, its sizes in their position's column.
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

void BM_ShopDeliverySizeColumnsOver100kLines(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& s) {
        kvtest::ClientSession session(kvbench::formSession(lineFixture(kLines / 10), kOperator, kPassword));
        session.dialogs().allowMessages(kv::mrOk);
        session.loadModule(QStringLiteral("ShopSupplyModule"));
        kv::Form* form = session.openForm(QStringLiteral("TPeiHuoStatExp"));
        session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("S01"));
        });
        kvtest::FormSteps::clickEditButton(form, u"cxButtonEdit3");
        form->findChild<QCheckBox*>(QStringLiteral("RzCheckBox1"))->setChecked(true);
        auto* button = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
        auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
        kv::DataSet* rows = form->findChild<kv::DataSet*>(QStringLiteral("CDS_MXG1"));
        std::vector<double> clicks;
        QString footer;
        for (int r = 0; r < kRuns + 1; ++r) {
            QApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            button->click();
            footer = grid->footerText(grid->columnOfField(QStringLiteral("SUMSL")));
            QApplication::processEvents();
            form->repaint();
            const double ms = kvbench::msSince(clock);
            if (!rows || rows->recordCount() < kLines / 5) {
                s.SkipWithError("the run did not list the rows");
                return;
            }
            if (r > 0)
                clicks.push_back(ms);
        }
        const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                                 QStringLiteral("exec st_getQueryDataFromServer"));
        if (sql.isEmpty() || footer.isEmpty()) {
            s.SkipWithError("the run sent nothing or showed no footer");
            return;
        }
        kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
        double serverMs = server.medianCall(sql, kRuns);
        for (const char* axis : {"SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2",
                                 "SELECT GGDM,GGMC, GGWZ1,GGWZ2 FROM GUIGE2 ORDER BY GGWZ1,GGWZ2"})
            serverMs += server.medianCall(QLatin1String(axis), kRuns);
        const double renderMs = kvbench::medianAfterWarmUp(kRuns, [form] {
            QElapsedTimer t;
            t.start();
            static_cast<void>(form->grab());
            return kvbench::msSince(t);
        });
        const double click = kvbench::median(clicks);
        const double baseline = serverMs + renderMs;
        std::printf("shop delivery size-column statistics, detail with colour over 100,000 lines, %d rows: 统计 to "
                    "the window drawn %.1f ms; baseline %.1f ms (server's own statements %.1f ms, one render of the "
                    "window %.1f ms); ratio %.2f (target at most 2)\n",
                    rows->recordCount(), click, baseline, serverMs, renderMs, click / baseline);
        s.counters["click_ms"] = click;
        s.counters["server_ms"] = serverMs;
        s.counters["render_ms"] = renderMs;
        s.counters["baseline_ms"] = baseline;
    });
}

BENCHMARK(BM_ShopDeliverySizeColumnsOver100kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

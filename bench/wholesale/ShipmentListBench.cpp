// What a wholesale shipment list user waits for: from the click on "统计" over 200,000 wholesale lines of
// 1,000 wholesalers (sales bills and return bills) to the rows and footers drawn, through the module
// library against a reference server; against the server's own time for the remote call the window
// made, run in-process on its database file, plus one render of the window the click refills. Prints
// them, the ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kRuns = 3;
constexpr int kLines = 200000;
constexpr int kWholesalers = 1000;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

// 1,000 wholesaler warehouses WB0001.. and 20,000 documents of ten lines over the last 25 days, every
// tenth a return bill; each document goes to one wholesaler.
QStringList lineFixture()
{
    const int documents = kLines / 10;
    const int returns = documents / 10;
    // named tokens, so that printf's own "%0..." stays as it is
    const auto fill = [](QString sql, const char* table, const char* prefix, int from, int count) {
        return sql.replace(QStringLiteral("{table}"), QLatin1String(table))
            .replace(QStringLiteral("{prefix}"), QLatin1String(prefix))
            .replace(QStringLiteral("{from}"), QString::number(from))
            .replace(QStringLiteral("{to}"), QString::number(from + count - 1))
            .replace(QStringLiteral("{lineFrom}"), QString::number(from * 10))
            .replace(QStringLiteral("{lineTo}"), QString::number((from + count) * 10 - 1))
            .replace(QStringLiteral("{wholesalers}"), QString::number(kWholesalers));
    };
    const QString headers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT {from} UNION ALL SELECT i + 1 FROM n WHERE i < {to}) "
                       "INSERT INTO {table} (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, Send, Acception, Stop) "
                       "SELECT printf('{prefix}%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), '01', printf('WB%04d', i % {wholesalers} + 1), 'CK01', 0, 0, 0, "
                       "'0', '0', '0' FROM n;");
    const QString lines =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT {lineFrom} UNION ALL SELECT i + 1 FROM n WHERE i < {lineTo}) "
                       "INSERT INTO {table} (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, "
                       "BZJ, BZJE) SELECT printf('{prefix}%06d', i / 10), i % 10 + 1, i % 10 + 1, 'A26001', '01', "
                       "'M', 1, 90, 0.9, 90, 100, 100 FROM n;");
    return {
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {wholesalers}) "
                            "INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, "
                            "MoveRange, Xz, Stop, JGXZ, ZK, KL) SELECT printf('WB%04d', i), '批发仓' || i, '2', '01', "
                            "'000', '01', '01', '', '0', '1', '0', 'OutPrice1', 1, 1 FROM n;"),
             "", "", 0, 0),
        fill(headers, "WholeSalePeihuoList", "PHB", 0, documents - returns),
        fill(lines, "WholeSalePeihuoListMX", "PHB", 0, documents - returns),
        fill(headers, "WholeSalePeihuoRetList", "PKB", documents - returns, returns),
        fill(lines, "WholeSalePeihuoRetListMX", "PKB", documents - returns, returns),
    };
}

void BM_WholesaleShipmentListOver200kLines(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& s) {
        kvtest::ClientSession session(kvbench::formSession(lineFixture(), kOperator, kPassword));
        session.dialogs().allowMessages(kv::mrOk);
        session.loadModule(QStringLiteral("WholesaleModule"));
        kv::Form* form = session.openForm(QStringLiteral("TWholeSaleShipment"));
        form->findChild<QDateEdit*>(QStringLiteral("RzDateTimeEdit1"))->setDate(QDate::currentDate().addDays(-30));
        auto* button = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
        auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"));
        kv::DataSet* rows = form->findChild<kv::DataSet*>(QStringLiteral("CDS_Main"));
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
            if (!rows || rows->recordCount() < kWholesalers) {
                s.SkipWithError("the run did not list the wholesalers");
                return;
            }
            if (r > 0)
                clicks.push_back(ms);
        }
        QList<kvtest::LoggedCall> calls;
        for (const kvtest::LoggedCall& c : kvtest::loggedCalls(session.server()))
            if (c.method == u"GetQueryDataFromServer")
                calls = {c};
        if (calls.isEmpty() || footer.isEmpty()) {
            s.SkipWithError("the run made no call or showed no footer");
            return;
        }
        kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
        const double serverMs = kvbench::medianAfterWarmUp(kRuns, [&] { return server.replay(calls); });
        const double renderMs = kvbench::medianAfterWarmUp(kRuns, [form] {
            QElapsedTimer t;
            t.start();
            static_cast<void>(form->grab());
            return kvbench::msSince(t);
        });
        const double click = kvbench::median(clicks);
        const double baseline = serverMs + renderMs;
        std::printf("wholesale shipment list over 200,000 lines of 1,000 wholesalers, %d rows (footer %s): 统计 to "
                    "the window drawn %.1f ms; baseline %.1f ms (server's own call %.1f ms, one render of the window "
                    "%.1f ms); ratio %.2f (target at most 2)\n",
                    rows->recordCount(), qPrintable(footer), click, baseline, serverMs, renderMs, click / baseline);
        s.counters["click_ms"] = click;
        s.counters["server_ms"] = serverMs;
        s.counters["render_ms"] = renderMs;
        s.counters["baseline_ms"] = baseline;
    });
}

BENCHMARK(BM_WholesaleShipmentListOver200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a warehouse operator waits for in the stock statistics over 100,000 result rows (one per
// product in stock): from the click on "统计" to the grid drawn with its footer sums, through the
// module library against a reference server; against the server's own time for the statement the
// window sent, run in-process on its database file. Prints both, the ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

// Sets both the number of rows the fixture writes and the least number measure accepts in the
// grid, so the two stay in step.
constexpr int kRows = 100000;
// Clicks that count; measure makes one more before them as a warm-up, four in all.
constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

using kvbench::median;
using kvbench::msSince;

// The products, and one checked adjustment line per product into W99811, booked straight into the
// journal.
QStringList fixture()
{
    return {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                           "INSERT INTO SpList (ProductID, ProductName, SpProperty1, OutPrice1, Stop) SELECT "
                           "printf('ZS%06d', i), '统计商品' || i, '01', 100 + i % 50, '0' FROM n;")
                .arg(kRows),
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                "INSERT INTO CKJXCMX (Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, CKDM1, QDDM, DJRQ, "
                "RQ, BookedAt, Operator, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, BZJ, JE, BZJE) SELECT "
                "'StorageAdjList_IN', '库存调整', 13, 'StorageAdjList', 'SASTAT' || (i / 1000), i % 1000, 'ONE', 0, "
                "'W99811', NULL, '01', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), "
                "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), datetime('now'), 'bench', "
                "printf('ZS%06d', i), '01', 'M', 1 + i % 7, 100, 1, 100, 100, 100 FROM n;")
                .arg(kRows)};
}

// Ticks the warehouse in the multiple-choice picker once it lists, then its OK.
void tickWarehouse(QWidget* dlg, const QString& code, int turns = 500)
{
    auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
    // The list may not be open yet, so this looks again every 10 ms, up to 500 times or about five
    // seconds, and then goes on without it.
    if ((!temp || !temp->isActive() || temp->isEmpty()) && turns > 0) {
        // With dlg as its context the timer is dropped if the dialog is destroyed first, so the
        // lambda never runs on a dead pointer.
        QTimer::singleShot(10, dlg, [dlg, code, turns] { tickWarehouse(dlg, code, turns - 1); });
        return;
    }
    if (temp && temp->locate(QStringLiteral("storageID"), code)) {
        temp->edit();
        temp->fieldByName(u"sel").setString(QStringLiteral("1"));
        temp->post();
    }
    // Clicked even if the code was not found or the turns ran out; nothing is ticked then.
    kv::clickButton(dlg, u"RzBitBtn2");
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QStringLiteral("WarehouseModule"));
    kv::Form* form = session.openForm(QStringLiteral("TStorageStat"));
    // Set before the click below, which brings the picker up.
    session.dialogs().onModal(QStringLiteral("TStorageSel"),
                              [](QWidget* dlg) { tickWarehouse(dlg, QStringLiteral("W99811")); });
    form->findChild<kv::ButtonEdit*>(QStringLiteral("cxButtonEdit4"))->button()->click();
    auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView4"));
    auto* run = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
    std::vector<double> clicks;
    QString footer;
    for (int r = 0; r < kRuns + 1; ++r) {
        QElapsedTimer clock;
        clock.start();
        run->click();
        // Read while the clock runs, so that getting the footer's sum is part of the click's time.
        footer = grid->footerText(grid->columnOfField(QStringLiteral("SL")));
        QApplication::processEvents();
        // repaint draws at once, where update would only queue the drawing and let it fall outside
        // the measured time.
        grid->viewport()->repaint();
        const double ms = msSince(clock);
        // Checked on the warm-up too: a click that listed too few rows would give a time that
        // means nothing.
        if (grid->rowCount() < kRows) {
            state.SkipWithError("the run did not list the rows");
            return;
        }
        if (r > 0)
            clicks.push_back(ms);
    }
    // Taken from the call log, so the server is timed on the very text the window sent.
    const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                             QStringLiteral("exec ST_StorageStatReport"));
    if (sql.isEmpty() || footer.isEmpty()) {
        state.SkipWithError("the run sent nothing or showed no footer");
        return;
    }
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double serverMs = server.medianCall(sql, kRuns);
    const double click = median(clicks);
    // A click of 300 ms against a call of 200 ms prints 1.50; a ratio above 2 is only printed and
    // does not fail the run.
    std::printf("库存统计 on %d rows: 统计 to the grid drawn with its footers %.1f ms; server's own call %.1f ms; "
                "ratio %.2f (target at most 2)\n",
                grid->rowCount(), click, serverMs, click / serverMs);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
}

void BM_StockStat100000(benchmark::State& state) { kvbench::runFormBench(state, measure); }

// One iteration is enough, as measure repeats the click itself and opens a new session with the
// whole fixture each time it is called.
BENCHMARK(BM_StockStat100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

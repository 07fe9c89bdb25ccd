// What a terminal sales operator waits for in the bill search: from the click on "全部记录" over 5,000
// found sales bills to the bill window's list and the first bill's lines drawn, through the module
// library against a reference server; against the server's own time for the hand-back and the lines
// statements the windows sent, run in-process on its database file, plus one render of the bill
// window the click refills. Prints them, the ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kBills = 5000;
// The bill headers in the fixture carry totals for two lines (2 pieces, 360 and 400), so another
// count here needs new totals there.
constexpr int kLines = 2;
// Sets the number of counted clicks, of calls per server statement and of renders alike.
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

// Sales bills of the shop warehouse TK01 dated over the last 20 days, two lines each.
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, "
                       "ZDRQ, Acception, Stop) "
                       "SELECT printf('ZXB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 20) || ' days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', "
                       "'TK01', 'TK01', 'OutPrice1', 2, 360, 400, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime'), '0', '0' FROM n;")
            .arg(kBills),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE) "
                       "SELECT printf('ZXB%06d', i / %2 + 1), i % %2 + 1, i % %2 + 1, 'ZS6601', '01', "
                       "CASE i % 2 WHEN 0 THEN 'M' ELSE 'L' END, 1, 180, 0.9, 180, 200, 200 FROM n;")
            .arg(kBills * kLines - 1)
            .arg(kLines),
    };
}

// Returns the first form named PosSearch that is not hidden, or null when there is none.
kv::Form* searchWindow()
{
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == u"PosSearch" && !form->isHidden())
            return form;
    return nullptr;
}

// Pending events run first, so work the click has queued is done before the grid is painted;
// repaint() then paints at once instead of queuing a paint that the clock would miss.
void draw(kv::DataGrid* grid)
{
    QApplication::processEvents();
    grid->viewport()->repaint();
}

// Opens the bill window, finds the bills once in the search window, then times only the hand-back
// to the bill window. Errors skip the bench before any figure is printed.
void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("TillSales"));
    kv::Form* form = session.openForm(QStringLiteral("TPOSConsignment"));
    form->findChild<QToolButton*>(QStringLiteral("ToolButton3"))->click();
    kv::Form* search = searchWindow();
    if (!search) {
        state.SkipWithError("no search window");
        return;
    }
    // The search itself runs here, outside the timed loop; the clicks measured below only hand
    // back what it found.
    search->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"))->click();
    auto* found = search->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
    // Both windows have a grid named DBGridEh1, so each lookup must start from its own form.
    auto* list = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
    auto* lines = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh2"));
    auto* all = search->findChild<QAction*>(QStringLiteral("N2"));
    std::vector<double> clicks;
    for (int run = 0; run < kRuns + 1; ++run) {
        // Each pass brings the search window up again before the clock starts, so showing it is
        // not part of the click.
        search->showMaximized();
        QApplication::processEvents(); // the window drawn again before the click
        QElapsedTimer clock;
        clock.start();
        all->trigger();
        // The bill list and the lines of the current bill are both painted inside the timed span,
        // since the user waits for both.
        draw(list);
        draw(lines);
        const double click = kvbench::msSince(clock);
        if (run > 0)
            clicks.push_back(click); // the first is the warm-up
    }
    // The leading blank and the double blank are part of the text searched for and have to match
    // what the window sends.
    const QString handBack = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                                  QStringLiteral(" select * from POSSellList where  djbh in"));
    const QString linesSql =
        kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("select DJBH,MXBH"));
    // The bills are checked with a minimum, so others beyond the fixture's do no harm, while the
    // current bill must show exactly its two lines.
    if (found->rowCount() < kBills || list->rowCount() < kBills || lines->rowCount() != kLines || handBack.isEmpty()
        || linesSql.isEmpty()) {
        state.SkipWithError("the search did not find or hand back the bills");
        return;
    }
    // Opened on the database file of the session's server, so the statements run over the same
    // bills the clicks worked on.
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double click = kvbench::median(clicks);
    const double handBackMs = server.medianCall(handBack, kRuns);
    const double linesMs = server.medianCall(linesSql, kRuns);
    // grab() draws the whole bill window into a pixmap; only the time is wanted, so the picture is
    // dropped.
    const double renderMs = kvbench::medianAfterWarmUp(kRuns, [form] {
        QElapsedTimer t;
        t.start();
        static_cast<void>(form->grab());
        return kvbench::msSince(t);
    });
    // With 10 ms for the hand-back, 5 ms for the lines and 15 ms for the render the baseline is 30
    // ms, and a click of 45 ms gives a ratio of 1.50.
    const double baseline = handBackMs + linesMs + renderMs;
    std::printf("click on \"全部记录\" to %d bills listed in the sales bill and the first one's %d lines drawn: "
                "%.1f ms; baseline %.1f ms (server's own hand-back %.1f ms + lines %.1f ms, one render of the bill "
                "window %.1f ms); ratio %.2f (target at most 2)\n",
                list->rowCount(), lines->rowCount(), click, baseline, handBackMs, linesMs, renderMs, click / baseline);
    state.counters["click_ms"] = click;
    state.counters["handback_server_ms"] = handBackMs;
    state.counters["lines_server_ms"] = linesMs;
    state.counters["render_ms"] = renderMs;
    state.counters["baseline_ms"] = baseline;
}

void BM_TerminalBillSearchHandBack5k(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measure(st); });
}

// One iteration is enough because measure() repeats the click itself; the figures to read are the
// counters it sets.
BENCHMARK(BM_TerminalBillSearchHandBack5k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

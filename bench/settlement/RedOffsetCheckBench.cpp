// What a settlement operator waits for in the channel red-offset bill: from the click on "审核" of a
// saved bill of 2,000 lines (the confirmation answered) to the toolbar drawn again, the bill checked
// and executed on the server, its lines booked, the linked difference recounted and the list and the
// lines read again; against the server's own time for the calls that click sent, made again
// in-process on its database file, plus one render of the two grids with the same rows, in one run.
// Prints them, the ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"

namespace {

// Opens one form session on a seeded bill and clicks its check button kRuns + 1 times, putting the
// bill back to unchecked before each click. The server's call log joins the two halves of the
// comparison: what is logged during a click is replayed by an in-process server on the same
// database file. Both halves therefore change the same bill row, and each pass depends on kReset
// having run first. A failed precondition or result skips the benchmark, so no figures are printed
// for a click that did not do its work.
constexpr int kLines = 2000;
// Timed runs. The loops go round kRuns + 1 times and drop run 0 as the warm-up, so the median is
// taken over 5 of 6.
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");
const QString kBill = QStringLiteral("QCCK0190001");

// A channel delivery difference CYB1 of 2,000 variants and the saved red-offset bill on it adjusting
// each line by 1 into the sending warehouse CK01.
QStringList fixture()
{
    // Numbers 1 to kLines, left without a semicolon so that an INSERT can follow. Its %1 is filled
    // here, before the text is joined to a statement with a %1 of its own. Both line tables use
    // it, so line i has the same product in each, from B00001 to B02000.
    const QString lines =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kLines);
    // The quantities must agree: the difference has 9 against 10 on each line, so SL is 1, and the
    // bill takes 1 per line, which gives both headers SL = kLines. The bill points at the
    // difference through Spare3 = 'CYB1' and has DM1 and DM2 the other way round.
    return {
        QStringLiteral("INSERT INTO RoutePeihuoDiffList (DJBH, DJRQ, DJLX, SingleID, QDDM, DM1, DM2, SL, Acception, "
                       "Stop, Executed) VALUES ('CYB1', date('now', 'localtime') || ' 00:00:00', 'QS', 'QSB1', '0102', "
                       "'CK03', 'CK01', %1, '0', '0', '0');")
            .arg(kLines),
        lines
            + QStringLiteral("INSERT INTO RoutePeihuoDiffListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                             "SpProperty2, SL, SL1, SL2, SL3, DJ, BZJ) SELECT 'CYB1', i, i, 'B' || printf('%05d', i), "
                             "'01', 'M', 1, 9, 10, 0, 100, 139 FROM n;"),
        QStringLiteral("INSERT INTO FinAdjustmentList (DJBH, DJRQ, DJLX, SingleID, QDDM, DM1, DM2, Spare3, SPARE4, "
                       "Spare9, SL, ZDR, Checked, Executed, Stop, Spare1) VALUES ('%1', date('now', 'localtime') || ' "
                       "00:00:00', '0', 'QSB1', '0102', 'CK01', 'CK03', 'CYB1', '1', 1, %2, '系统管理员', '0', '0', "
                       "'0', '0');")
            .arg(kBill)
            .arg(kLines),
        lines
            + QStringLiteral("INSERT INTO FinAdjustmentListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                             "SpProperty2, SL, SL1, SL2, SL3, DJ, JE, BZJ, BZJE) SELECT '%1', i, i, 'B' || "
                             "printf('%05d', i), '01', 'M', 1, 1, 0, 0, 100, 100, 139, 139 FROM n;")
                  .arg(kBill),
    };
}

// Touches the bill's header only. Booked lines stay, so the count after the loop passes only if
// repeated checks still leave exactly kLines of them.
const QString kReset = QStringLiteral("UPDATE FinAdjustmentList SET Checked = '0', Checker = NULL, CheckTime = NULL, "
                                      "Executed = '0', Executer = NULL, ExecuteTime = NULL WHERE DJBH = '%1'")
                           .arg(kBill);

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrYes);
    session.loadModule(QStringLiteral("SettlementModule"));
    kv::Form* form = session.openForm(QStringLiteral("TRoutepeihuoAdjustmentFrm"));
    // Qt's repaint does nothing on a hidden widget, so the form has to be shown before any drawing
    // is timed.
    form->showMaximized();
    auto* list = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
    auto* lines = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"));
    auto* toolBar = form->findChild<kv::ToolBar*>(QStringLiteral("ToolBar1"));
    kv::DataSet* header = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    auto* check = toolBar->buttonByName(QStringLiteral("ToolButton1"));
    auto connection = session.server().connect();
    std::vector<double> clicks;
    QList<kvtest::LoggedCall> sent;
    for (int run = 0; run < kRuns + 1; ++run) {
        // Sent over a separate connection, so the form knows nothing of it until the refresh reads
        // the list again.
        kvtest::query(*connection, kReset);
        toolBar->buttonByName(QStringLiteral("btnrefresh"))->click();
        if (!header->locate(QStringLiteral("DJBH"), kBill)) {
            state.SkipWithError("the bill is not listed");
            return;
        }
        QApplication::processEvents();
        if (!check->isEnabled()) {
            state.SkipWithError("the bill cannot be checked");
            return;
        }
        // Counted after the reset and the refresh, to keep their calls out of the replay. The same
        // filter is applied here and after the click, otherwise the offset would not fit the list.
        const qsizetype before = kvtest::withoutLogins(kvtest::loggedCalls(session.server())).size();
        QElapsedTimer clock;
        clock.start();
        if (run > 0)
            kvbench::toggleCollect();
        // The queued events and the forced repaints belong inside the clock: update() alone would
        // leave the drawing for later.
        check->click();
        QApplication::processEvents();
        toolBar->repaint();
        lines->viewport()->repaint();
        if (run > 0)
            kvbench::toggleCollect();
        const double ms = kvbench::msSince(clock);
        if (header->fieldByName(u"Checked").asString().trimmed() != u"1") {
            state.SkipWithError("the bill was not checked");
            return;
        }
        // Overwritten on each run, so the replay uses the last click's calls: with 40 logged
        // before and 46 after, the last 6.
        sent = kvtest::withoutLogins(kvtest::loggedCalls(session.server())).mid(before);
        if (run > 0)
            clicks.push_back(ms);
    }
    const QStringList booked =
        kvtest::queryRows(*connection, QStringLiteral("select count(*) from CKJXCMX where DJBH = '%1'").arg(kBill));
    // value(0) gives an empty string when no row came back, which fails the comparison instead of
    // reading past the end.
    if (booked.value(0) != QString::number(kLines) || lines->rowCount() != kLines) {
        state.SkipWithError("the check did not book and draw the lines");
        return;
    }
    QElapsedTimer render;
    render.start();
    lines->viewport()->repaint();
    list->viewport()->repaint();
    const double renderMs = kvbench::msSince(render);
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    std::vector<double> own;
    for (int run = 0; run < kRuns + 1; ++run) {
        // The logged calls expect an unchecked bill, and the reset is not among them. It stays
        // outside the time that replay returns.
        server.call(kReset);
        const double ms = server.replay(sent);
        if (run > 0)
            own.push_back(ms);
    }
    // Medians keep one slow run from moving the ratio. A click of 300 ms against 120 ms of calls
    // and 30 ms of render gives 2.00.
    const double click = kvbench::median(clicks);
    const double serverMs = kvbench::median(own);
    std::printf("check a red-offset bill of %d lines, click to toolbar drawn with the list and lines read again: "
                "%.1f ms; the server's own %lld calls: %.1f ms in process, one render of the grids: %.1f ms; ratio "
                "%.2f (target at most 2)\n",
                lines->rowCount(), click, static_cast<long long>(sent.size()), serverMs, renderMs,
                click / (serverMs + renderMs));
    state.counters["click_ms"] = click;
    state.counters["calls_server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
}

void BM_RedOffsetCheck2k(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measure(st); });
}

BENCHMARK(BM_RedOffsetCheck2k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

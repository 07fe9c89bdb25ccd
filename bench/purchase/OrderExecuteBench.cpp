// What a purchase operator waits for in the order execution dialog on a return application of
// 2,000 open lines: from the dialog's show to its list drawn, and from "全部" plus "确定" to
// the new return notice's lines drawn, through the module library against a reference server;
// each against the server's own time for the calls that step sent, made again in-process on its
// database file, plus one render of the window it brought up (the dialog, the notice). Prints the
// times, the two ratios and the target. Under valgrind --tool=callgrind
// --collect-atstart=no only the "全部" plus "确定" steps after the warm-up
// are counted.

#include <cstdio>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"

namespace {

// Both the fixture's row count and the number the dialog's list and the new notice's grid must
// show; a pass that lists fewer or more lines is skipped as an error, not timed.
constexpr int kLines = 2000;
// Timed passes after one warm-up, so the loop in measure runs 4 times; the in-process replays use
// the same count.
constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("P004"); // the demo's purchase return operator without warehouses
const QString kPassword = QStringLiteral("1234");
const QString kApplication = QStringLiteral("CAB900001");

using kvbench::median;
using kvbench::msSince;

// A checked application of G01 from CK01 whose lines are all open.
QStringList fixture()
{
    // The line numbers i run from 0 to 1999, because the recursion stops adding once i reaches
    // kLines - 1. Line i = 300 gets ProductID K26016 (1 + 300 % 95) and size M (300 / 285 = 1).
    // The amounts agree with each other: 90 * 0.9 = 81, 10 * 81 = 810 and 10 * 90 = 900. SL1
    // cycles through 0 to 3, so it stays below the SL of 10.
    return {
        QStringLiteral("INSERT INTO PurchaseRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, "
                       "Checked, Executed, Stop, NoticeEnd, Spare9) VALUES ('%1', strftime('%Y-%m-%d 00:00:00', "
                       "'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 0, 0, 0, '采购专员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '1', '0', '0', '0', 0);")
            .arg(kApplication),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) SELECT '%2', i + 1, 1001 + i, "
                       "printf('K26%03d', 1 + i % 95), printf('%02d', 1 + (i / 95) % 3), "
                       "CASE (i / 285) % 3 WHEN 0 THEN 'S' WHEN 1 THEN 'M' ELSE 'L' END, 10, i % 4, 0, 0, 81, 0.9, "
                       "810, 90, 900 FROM n;")
            .arg(kLines)
            .arg(kApplication),
    };
}

// Starts the clock when the dialog is shown, and notes how many calls were logged by then.
class ShowClock : public QObject {
public:
    QElapsedTimer clock;
    std::function<qsizetype()> logged;
    qsizetype callsBefore = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == u"OrderExecute") {
            // The log is read before the clock starts, so that reading it costs the measured span
            // nothing.
            callsBefore = logged();
            clock.start();
        }
        // False lets the event go on to its receiver; true would swallow it, for every object in
        // the application.
        return false;
    }
};

void draw(kv::DataGrid* grid)
{
    // Queued work, such as a posted refill or layout, runs first; repaint then paints at once
    // instead of queuing an update, so the caller's clock can be read right after.
    QApplication::processEvents();
    grid->viewport()->repaint();
}

kv::Form* openDialog()
{
    // The visibility test passes over a hidden form of the same name. Null means no dialog came
    // up, which measure reports as an error.
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == u"OrderExecute" && form->isVisible())
            return form;
    return nullptr;
}

kv::Form* noticeWindow(kvtest::ClientSession& session)
{
    for (kv::Form* child : session.mdiChildren())
        if (child->objectName() == u"PurchaseRetNotList")
            return child;
    return nullptr;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrYes);
    session.loadModule(QStringLiteral("PurchaseModule"));
    kv::Form* form = session.openForm(QStringLiteral("TPurchaseRetAppList"));
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    auto* execute = form->findChild<QToolButton*>(QStringLiteral("Execute"));
    std::vector<double> shows;
    std::vector<double> makes;
    QList<kvtest::LoggedCall> showCalls;
    QList<kvtest::LoggedCall> makeCalls;
    double dialogRender = 0;
    double noticeRender = 0;
    int made = 0;
    // Both ends of a slice must come from this same filtered list: an index counted with the
    // logins in would point at the wrong call.
    const auto logged = [&session] { return kvtest::withoutLogins(kvtest::loggedCalls(session.server())); };
    ShowClock shown;
    shown.logged = [&logged] { return logged().size(); };
    qApp->installEventFilter(&shown);
    // Declared after shown and logged, so it is destroyed before them: the filter is gone from the
    // application on each early return before the objects it uses are.
    const auto unwatch = qScopeGuard([&shown] { qApp->removeEventFilter(&shown); });
    // Pass 0 is the warm-up and adds nothing to shows and makes. The call lists, the two render
    // times and made are overwritten each time, so after the loop they describe the last pass.
    for (int run = 0; run < kRuns + 1; ++run) {
        main->locate(QStringLiteral("DJBH"), kApplication);
        QApplication::processEvents();
        // Makes the isValid test below prove that the filter fired in this pass; otherwise a start
        // left from the previous pass would go unnoticed.
        shown.clock.invalidate();
        execute->click();
        kv::Form* dialog = openDialog();
        if (!dialog) {
            state.SkipWithError("the execute did not open the dialog");
            return;
        }
        auto* list = dialog->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
        draw(list);
        if (!shown.clock.isValid()) {
            state.SkipWithError("the dialog was not shown");
            return;
        }
        const double show = msSince(shown.clock);
        if (list->rowCount() != kLines) {
            state.SkipWithError("the dialog did not list the open lines");
            return;
        }
        // Starts at the count noted on Show, so calls the click sent before the dialog appeared
        // are in neither the time nor the replay.
        showCalls = logged().mid(shown.callsBefore);
        QElapsedTimer render;
        render.start();
        benchmark::DoNotOptimize(dialog->grab());
        dialogRender = msSince(render);
        // Chosen before the log position and the clock are taken, which keeps its cost out of the
        // second span.
        dialog->findChild<QComboBox*>(QStringLiteral("cxComboBox1"))->setCurrentIndex(2);
        const qsizetype beforeMake = logged().size();
        QElapsedTimer clock;
        clock.start();
        // Collection is toggled, not set, so the calls must come in pairs. In the warm-up pass it
        // does nothing.
        const auto count = [counted = run > 0] {
            if (counted)
                kvbench::toggleCollect();
        };
        count();
        dialog->findChild<QCheckBox*>(QStringLiteral("cxCheckBox1"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("RzBitBtn1"))->click();
        kv::Form* notice = noticeWindow(session);
        if (!notice) {
            // Closes the pair on this way out too, or collection would stay on after the return.
            count();
            state.SkipWithError("确定 did not make the notice");
            return;
        }
        auto* lines = notice->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"));
        draw(lines);
        count();
        const double make = msSince(clock);
        makeCalls = logged().mid(beforeMake);
        render.start();
        benchmark::DoNotOptimize(notice->grab());
        noticeRender = msSince(render);
        made = lines->rowCount();
        if (run > 0) {
            shows.push_back(show);
            makes.push_back(make);
        }
        // The new notice is cancelled, so the next 确定 finds the window free.
        notice->findChild<QToolButton*>(QStringLiteral("BtnCancel"))->click();
        QApplication::processEvents();
    }
    if (made != kLines || showCalls.isEmpty()) {
        state.SkipWithError("the notice did not take the lines");
        return;
    }
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    // The recorded calls are replayed as a whole list, so the median is taken over sums, not over
    // single calls.
    const double showServer = kvbench::medianAfterWarmUp(kRuns, [&] { return server.replay(showCalls); });
    const double makeServer = kvbench::medianAfterWarmUp(kRuns, [&] { return server.replay(makeCalls); });
    const double show = median(shows);
    const double make = median(makes);
    // The ratio's divisor. With 40 ms of server time and a 20 ms render the floor is 60 ms, and a
    // show of 90 ms gives 1.50.
    const double showFloor = showServer + dialogRender;
    const double makeFloor = makeServer + noticeRender;
    std::printf("订单执行 on %d open lines: show to list drawn %.1f ms against its %lld calls' own %.1f ms plus the "
                "dialog's render %.1f ms; 全部 + 确定 to the notice's lines drawn %.1f ms against its %lld calls' own "
                "%.1f ms plus the notice's render %.1f ms; ratios %.2f and %.2f (target at most 2)\n",
                kLines, show, static_cast<long long>(showCalls.size()), showServer, dialogRender, make,
                static_cast<long long>(makeCalls.size()), makeServer, noticeRender, show / showFloor, make / makeFloor);
    state.counters["show_ms"] = show;
    state.counters["make_ms"] = make;
    state.counters["show_server_ms"] = showServer;
    state.counters["make_server_ms"] = makeServer;
    state.counters["dialog_render_ms"] = dialogRender;
    state.counters["notice_render_ms"] = noticeRender;
}

void BM_PurchaseOrderExecute2000(benchmark::State& state)
{
    // Turns an exception from the session or the form into a skipped benchmark with its text,
    // instead of ending the whole program.
    try {
        for (auto _ : state)
            measure(state);
    } catch (...) {
        state.SkipWithError(qPrintable(kv::Application::exceptionText(std::current_exception())));
    }
}

// One iteration, since measure repeats the steps itself. The framework's own time also covers the
// session's setup and the replays, so the counters hold the figures to read.
BENCHMARK(BM_PurchaseOrderExecute2000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a purchase operator waits for in the document search window of the purchase order: from the
// click on "全部记录" over 5,000 found orders to the order form's list drawn, through the module
// library against a reference server; against the server's own time for the hand-back statement the
// window sent, run in-process on its database file, and as the server logged it in the same run. Prints
// them, the ratio and the target. Under valgrind --tool=callgrind --collect-atstart=no only the
// clicks after the warm-up are counted.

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
#include "Callgrind.h"
#include "FormBench.h"

namespace {

constexpr int kOrders = 5000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

// Orders of G99 into CK01 dated over the last 20 days, two lines each.
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PurchaseOrder (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, "
                       "Checked, Executed, Stop, NoticeEnd) "
                       "SELECT printf('CDB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 20) || ' days'), '01', 'G99', 'CK01', 'InPrice1', 2, 209.6, 262, '系统管理员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0' FROM n;")
            .arg(kOrders),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PurchaseOrderMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "DJ, ZK, JE, BZJ, BZJE) "
                       "SELECT printf('CDB%06d', i / 2 + 1), i % 2 + 1, 1001 + i % 2, 'K26091', '01', "
                       "CASE i % 2 WHEN 0 THEN 'M' ELSE 'L' END, 1, 104.8, 0.8, 104.8, 131, 131 FROM n;")
            .arg(kOrders * 2 - 1),
    };
}

kv::Form* searchWindow()
{
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == u"BDSearches" && !form->isHidden())
            return form;
    return nullptr;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("PurchaseModule"));
    kv::Form* form = session.openForm(QStringLiteral("TStockOrderForm"));
    form->findChild<QToolButton*>(QStringLiteral("ToolButton3"))->click();
    kv::Form* search = searchWindow();
    if (!search) {
        state.SkipWithError("no search window");
        return;
    }
    search->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"))->click();
    auto* found = search->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
    auto* list = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
    auto* all = search->findChild<QAction*>(QStringLiteral("N2"));
    std::vector<double> clicks;
    for (int run = 0; run < kRuns + 1; ++run) {
        search->showMaximized();
        QApplication::processEvents(); // the window drawn again before the click
        QElapsedTimer clock;
        clock.start();
        if (run > 0)
            kvbench::toggleCollect();
        all->trigger();
        QApplication::processEvents();
        list->viewport()->repaint();
        if (run > 0)
            kvbench::toggleCollect();
        const double click = kvbench::msSince(clock);
        if (run > 0)
            clicks.push_back(click); // the first is the warm-up
    }
    const QString handBack =
        kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral(" select * from"));
    if (found->rowCount() < kOrders || list->rowCount() < kOrders || !handBack.contains(QStringLiteral("djbh in"))) {
        state.SkipWithError("the window did not find or hand back the orders");
        return;
    }
    std::vector<double> logged; // the server's own time of each hand-back call, as it logged it
    for (const kvtest::LoggedCall& call : kvtest::loggedCalls(session.server()))
        if (call.method == u"GetDataFromSrvRdt" && kvtest::sentText(call.args.value(0)) == handBack)
            logged.push_back(call.ms);
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double click = kvbench::median(clicks);
    const double serverMs = server.medianCall(handBack, kRuns);
    const double loggedMs = logged.empty() ? 0.0 : kvbench::median(logged);
    std::printf("click on \"全部记录\" to %d orders listed in the order form: %.1f ms; server's own hand-back "
                "statement: %.1f ms in process, %.1f ms as it logged the calls of the run; ratio %.2f (target at "
                "most 2)\n",
                list->rowCount(), click, serverMs, loggedMs, click / serverMs);
    state.counters["click_ms"] = click;
    state.counters["handback_server_ms"] = serverMs;
    state.counters["handback_logged_ms"] = loggedMs;
}

void BM_PurchaseOrderSearchHandBack5k(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measure(st); });
}

BENCHMARK(BM_PurchaseOrderSearchHandBack5k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a settlement operator waits for in the sales settlement bill: from the click on "结算" (and on
// "反结算") of a checked bill of 2,000 lines, each taking part of its own booked delivery, to the list
// refreshed on the bill with its lines drawn, through the module library against a reference server;
// against the server's own time for the calls those clicks sent (ST_BILLJIESUAN, the list and the
// lines read again), made again in-process on its database file, plus one render of the two grids
// with the same rows, in one run. Prints them, the ratio and the target.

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
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"

namespace {

constexpr int kLines = 2000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");
const QString kBill = QStringLiteral("JS90001");

// 2,000 accepted deliveries to the agent's warehouse CK03 and the checked bill JS90001 taking 10 of
// each (the fixture runs before the demo rows, which the views read at query time).
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, JE, Checked, Send, Acception, Stop) "
                       "SELECT 'QSB' || printf('%05d', i), date('now', 'localtime', '-3 days') || ' 00:00:00', "
                       "'0102', 'CK01', 'CK03', 100, '1', '1', '1', '0' FROM n;")
            .arg(kLines),
        QStringLiteral("INSERT INTO YewuJiesuanList (DJBH, DJRQ, QDDM, DM1, JSLX, SHOULDAMT, PREAMT, ACTUALAMT, ZDR, "
                       "Checked, JiZhang, Stop, Payment) VALUES ('%1', date('now', 'localtime') || ' 00:00:00', '01', "
                       "'A01', '0', %2, 0, %2, '系统管理员', '1', '0', '0', '0');")
            .arg(kBill)
            .arg(kLines * 10),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO YewuJiesuanListMX (DJBH, MXBH, YWDH, DJMC, DJRQ, DM1, JE, HAVEJE, NHAVEJE, EXEJE) "
                       "SELECT '%2', i, 'QSB' || printf('%05d', i), '渠道配货单', date('now', 'localtime', '-3 days') "
                       "|| ' 00:00:00', 'A01', 100, 0, 100, 10 FROM n;")
            .arg(kLines)
            .arg(kBill),
    };
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QStringLiteral("SettlementModule"));
    kv::Form* form = session.openForm(QStringLiteral("TOperationBalance"));
    form->showMaximized();
    auto* list = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
    auto* lines = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh2"));
    kv::DataSet* header = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    auto* settle = form->findChild<QToolButton*>(QStringLiteral("btnSettle"));
    auto* reverse = form->findChild<QToolButton*>(QStringLiteral("btnReverse"));
    if (!header->locate(QStringLiteral("DJBH"), kBill)) {
        state.SkipWithError("the bill is not listed");
        return;
    }
    QApplication::processEvents();
    const auto press = [lines](QToolButton* button) {
        QElapsedTimer clock;
        clock.start();
        button->click();
        QApplication::processEvents();
        lines->viewport()->repaint();
        return kvbench::msSince(clock);
    };
    std::vector<double> clicks;
    QList<kvtest::LoggedCall> sent;
    for (int run = 0; run < kRuns + 1; ++run) {
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        if (run > 0)
            kvbench::toggleCollect();
        const double ms = press(settle) + press(reverse);
        if (run > 0)
            kvbench::toggleCollect();
        if (run == 0)
            sent = kvtest::loggedCalls(session.server()).mid(before); // the warm-up's calls
        else
            clicks.push_back(ms);
    }
    if (lines->rowCount() != kLines || header->fieldByName(u"DJBH").asString().trimmed() != kBill) {
        state.SkipWithError("the bill's lines were not drawn");
        return;
    }
    // One render of the refilled grids with the same rows.
    QElapsedTimer render;
    render.start();
    lines->viewport()->repaint();
    list->viewport()->repaint();
    const double renderMs = kvbench::msSince(render);
    // The same calls made again in-process: a settle and a reverse each time, so every run finds the
    // bill as the first did.
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double serverMs = kvbench::medianAfterWarmUp(kRuns, [&] { return server.replay(sent); });
    const double click = kvbench::median(clicks);
    std::printf("settle and reverse a bill of %d lines, click to list refreshed with its lines drawn: %.1f ms; the "
                "server's own %lld calls: %.1f ms in process, one render of the grids: %.1f ms; ratio %.2f (target "
                "at most 2)\n",
                lines->rowCount(), click, static_cast<long long>(sent.size()), serverMs, renderMs,
                click / (serverMs + renderMs));
    state.counters["click_ms"] = click;
    state.counters["calls_server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
}

void BM_SettlementSettle2k(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measure(st); });
}

BENCHMARK(BM_SettlementSettle2k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

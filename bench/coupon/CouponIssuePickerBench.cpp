// What a coupon operator waits for in the coupon issue's number picker: from the click on "查询" over
// 20,000 candidate coupons, with 500 coupons already on the issue's lines and 500 in the chosen list,
// to the candidate grid drawn, through the module library against a reference server; against the
// server's own time for the query the picker sent, run in-process on its database file, plus one
// render of the candidate grid and of the wait window with the same rows. Prints them, the ratio and
// the target. Under valgrind --tool=callgrind --collect-atstart=no only the clicks after the warm-up
// are counted.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"

namespace {

constexpr int kCandidates = 20000;
constexpr int kOnLines = 500;
constexpr int kChosen = 500;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

// A re-checked creation document of the operator's dealer with the candidates, and an issue whose
// lines hold the first 500 of them.
QStringList fixture()
{
    return {
        QStringLiteral("INSERT INTO CouponsCreateList (CreateDH, DJRQ, WDDM, Checked, ReChecked, Stop) VALUES "
                       "('COC90001', '2026-01-01 00:00:00', '000', '1', '1', '0')"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO CouponsCreateListMX (CreateDH, CreateNo, CouponsID, JE, UseState, UseStateName) "
                       "SELECT 'COC90001', i, printf('BN%06d', i), 10, '0', '未打印金额' FROM n")
            .arg(kCandidates),
        QStringLiteral("INSERT INTO CouponsOutList (DJBH, DJRQ, WDLimitIF, SPLimitIF, OutCKDM, InCKDM, Checked, Send, "
                       "Acception, Stop) VALUES ('COO90001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', "
                       "'0', '000', 'S01', '0', '0', '0', '0')"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO CouponsOutListMX (DJBH, MXBH, CouponsID, JE) SELECT 'COO90001', i, "
                       "printf('BN%06d', i), 10 FROM n")
            .arg(kOnLines),
    };
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("CouponModule"));
    kv::Form* form = session.openForm(QStringLiteral("TCouponsOutListFrm"));
    form->showMaximized();
    kv::DataSet* header = kvtest::FormSteps::dataSet(form, "CDS_main");
    if (!header->locate(QStringLiteral("DJBH"), QStringLiteral("COO90001"))) {
        state.SkipWithError("the issue is not listed");
        return;
    }
    QApplication::processEvents();
    form->findChild<QToolButton*>(QStringLiteral("btnEdit"))->click();
    std::vector<double> clicks;
    double gridMs = 0;
    double waitMs = 0;
    int listed = 0;
    session.dialogs().onModal(QStringLiteral("TSearchCoupons"), [&](QWidget* picker) {
        auto* query = picker->findChild<QPushButton*>(QStringLiteral("RzBitBtn1"));
        auto* grid = picker->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1"));
        kv::DataSet* candidates = kvtest::FormSteps::dataSet(picker, "Ado_temp1");
        // The chosen list: the first 500 candidates of a first query.
        query->click();
        kv::setEditText(picker, u"cxTextEdit2", QString::number(kChosen));
        picker->findChild<QPushButton*>(QStringLiteral("RzBitBtn10"))->click();
        for (int run = 0; run < kRuns + 1; ++run) {
            QApplication::processEvents(); // the window drawn again before the click
            QElapsedTimer clock;
            clock.start();
            if (run > 0)
                kvbench::toggleCollect();
            query->click();
            QApplication::processEvents();
            grid->viewport()->repaint();
            if (run > 0)
                kvbench::toggleCollect();
            if (run > 0)
                clicks.push_back(kvbench::msSince(clock)); // the first is the warm-up
        }
        listed = candidates->recordCount();
        gridMs = kvbench::medianAfterWarmUp(kRuns, [&] {
            QElapsedTimer t;
            t.start();
            grid->viewport()->repaint();
            return kvbench::msSince(t);
        });
        waitMs = kvbench::medianAfterWarmUp(kRuns, [&] {
            QElapsedTimer t;
            t.start();
            ShowWaitMessage(QStringLiteral("请稍等"));
            if (QWidget* wait = currentWaitForm())
                wait->repaint();
            ShowWaitMessage(QString());
            return kvbench::msSince(t);
        });
        picker->findChild<QPushButton*>(QStringLiteral("RzBitBtn4"))->click();
    });
    emit form->findChild<kv::ButtonEdit*>(QStringLiteral("cxButtonEdit1"))->buttonClicked();
    if (clicks.empty() || listed < kCandidates - kOnLines - kChosen) {
        state.SkipWithError("the picker did not list the candidates");
        return;
    }
    // The server's own time of the picker's query, as sent.
    const QStringList sent = kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt"));
    QString last;
    for (const QString& text : sent)
        if (text.contains(QStringLiteral("VW_CouponsOutOut")))
            last = text;
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double serverMs = server.medianCall(last, kRuns);
    const double click = kvbench::median(clicks);
    const double baseline = serverMs + gridMs + waitMs;
    std::printf("click on \"查询\" to %d candidates drawn (%d on the lines, %d chosen, left out): %.1f ms; server's "
                "own query: %.1f ms in process, one render of the candidate grid %.1f ms and of the wait window "
                "%.1f ms; ratio %.2f (target at most 2)\n",
                listed, kOnLines, kChosen, click, serverMs, gridMs, waitMs, click / baseline);
    state.counters["click_ms"] = click;
    state.counters["query_server_ms"] = serverMs;
    state.counters["render_ms"] = gridMs + waitMs;
}

void BM_CouponIssuePicker20k(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measure(st); });
}

BENCHMARK(BM_CouponIssuePicker20k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

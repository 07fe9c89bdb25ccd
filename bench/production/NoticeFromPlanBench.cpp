// What a production operator waits for when making a receipt notice from a plan of 2,000 open lines:
// from the click on "新增" to the plan window's lines drawn, then from "全部" through "确定" and the
// save (with the plan's recompute) to the toolbar restored, through the module library against a
// reference server; against the server's own time for the statements of those spans, as its call log
// gives them, plus one render of the plan window and one of the notice with the same data. Prints
// both, their ratio and the target.

#include <cstdio>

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

#include "BenchSteps.h"
#include "FormBench.h"
#include "ProductionBench.h"

namespace {

constexpr int kLines = 2000;
const QString kPlan = QStringLiteral("SA0001");

// An approved plan of the processor JG01 whose 2,000 lines are open; it lists first.
QStringList fixture()
{
    return {
        QStringLiteral("INSERT INTO M_producePlan (DJBH, DJRQ, ProcessorCode, QDDM, SL, Checked, Void, Plancomplete) "
                       "VALUES ('%1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), 'JG01', '01', 0, '1', '0', "
                       "'0');")
            .arg(kPlan),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO M_producePlanMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, "
                       "SL3, Price) SELECT '%2', i + 1, i + 1, printf('P%04d', i % 100), printf('%02d', (i / 100) % 3 "
                       "+ 1), printf('%d', (i / 300) % 4), 10, 10, 0, 45 FROM n;")
            .arg(kLines)
            .arg(kPlan),
    };
}

using productionbench::renderMs;
using productionbench::serverMs;

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), QStringLiteral("P041"), QStringLiteral("1234")));
    session.loadModule(QStringLiteral("ProductionInModule"));
    kv::Form* form = session.openForm(QStringLiteral("TProductInNotList"));
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));

    QElapsedTimer clock;
    double opened = 0;
    double planRender = 0;
    qsizetype start = 0;
    qsizetype shown = 0;
    qsizetype taking = 0;
    int drawn = 0;
    session.dialogs().onModal(QStringLiteral("FrmExe"), [&](QWidget* plans) {
        QApplication::processEvents();
        opened = kvbench::msSince(clock);
        shown = kvtest::loggedCalls(session.server()).size();
        drawn = plans->findChild<kv::DataSet*>(QStringLiteral("dx_main"))->recordCount();
        planRender = renderMs(*plans);
        taking = kvtest::loggedCalls(session.server()).size();
        clock.restart();
        kv::clickButton(plans, u"cxCheckBox1");
        kv::clickButton(plans, u"RzBitBtn1");
    });
    start = kvtest::loggedCalls(session.server()).size();
    clock.start();
    form->findChild<QToolButton*>(QStringLiteral("btnNew"))->click();
    main->fieldByName(u"DM2").setString(QStringLiteral("CK01"));
    form->findChild<QToolButton*>(QStringLiteral("btnSave"))->click();
    QApplication::processEvents();
    const double saved = kvbench::msSince(clock);
    const qsizetype end = kvtest::loggedCalls(session.server()).size();
    if (drawn != kLines || main->state() != kv::DataSetState::Browse
        || !form->findChild<QToolButton*>(QStringLiteral("btnNew"))->isEnabled()) {
        state.SkipWithError("the notice was not made from the plan");
        return;
    }
    const double noticeRender = renderMs(*form);
    const double span = opened + saved;
    const double own =
        serverMs(session.server(), start, shown) + serverMs(session.server(), taking, end) + planRender + noticeRender;
    std::printf("notice from a plan of %d lines, 新增 to lines drawn %.1f ms, 全部 to the save's toolbar %.1f ms: "
                "%.1f ms; server's own time for its statements plus one render of each window: %.1f ms; ratio %.2f "
                "(target at most 2)\n",
                kLines, opened, saved, span, own, own > 0 ? span / own : 0.0);
    state.counters["span_ms"] = span;
    state.counters["own_ms"] = own;
}

void BM_NoticeFromPlan(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_NoticeFromPlan)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a production operator waits for when saving a return notice of 2,000 lines made from an
// accepted receipt: from the click on "保存" (the header and line batches and the receipt's recompute)
// to the toolbar restored, through the module library against a reference server; against the
// server's own time for the statements of that span, as its call log gives them, plus one render of
// the window the action refills with the same data. Prints both, their ratio and the target.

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
const QString kReceipt = QStringLiteral("PE9A001");

// An accepted receipt of JG01 into CK01 whose 2,000 lines are open for return notices.
QStringList fixture()
{
    return {
        QStringLiteral("INSERT INTO P_ProduceInStorage (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, SL, Acception, Stop, ZDR) "
                       "VALUES ('%1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), 'SC001', '01', 'JG01', "
                       "'CK01', %2, '0', '0', '系统管理员');")
            .arg(kReceipt)
            .arg(kLines * 10),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO P_ProduceInStorageMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                       "SL, SL1, SL3, BZJ, DJ) SELECT '%2', i + 1, i + 1, printf('P%04d', i % 100), printf('%02d', "
                       "(i / 100) % 3 + 1), printf('%d', (i / 300) % 4), 10, 10, 0, 45, 40 FROM n;")
            .arg(kLines)
            .arg(kReceipt),
        QStringLiteral("UPDATE P_ProduceInStorage SET Acception = '1', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime') WHERE DJBH = '%1';")
            .arg(kReceipt),
    };
}

using productionbench::renderMs;
using productionbench::serverMs;

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), QStringLiteral("P041"), QStringLiteral("1234")));
    session.loadModule(QStringLiteral("ProductionInModule"));
    kv::Form* form = session.openForm(QStringLiteral("TProduceRetNotList"));
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    auto* lines = form->findChild<kv::DataSet*>(QStringLiteral("CDS_delta"));

    // The notice made from the receipt, every line with its open quantity (the window's fixed mode).
    session.dialogs().onModal(QStringLiteral("FrmExeIn"), [](QWidget* window) {
        window->findChild<kv::DataSet*>(QStringLiteral("cds_Bill"))->locate(QStringLiteral("djbh"), kReceipt);
        QApplication::processEvents();
        kv::clickButton(window, u"cxCheckBox1");
        kv::clickButton(window, u"RzBitBtn1");
    });
    form->findChild<QToolButton*>(QStringLiteral("btnNew"))->click();
    QApplication::processEvents();
    if (lines->recordCount() != kLines) {
        state.SkipWithError("the notice was not made from the receipt");
        return;
    }

    QElapsedTimer clock;
    const qsizetype saveStart = kvtest::loggedCalls(session.server()).size();
    clock.start();
    form->findChild<QToolButton*>(QStringLiteral("btnSave"))->click();
    QApplication::processEvents();
    const double saved = kvbench::msSince(clock);
    const qsizetype saveEnd = kvtest::loggedCalls(session.server()).size();
    if (qEnvironmentVariableIsSet("KV_BENCH_CALLS"))
        for (const kvtest::LoggedCall& c : kvtest::loggedCalls(session.server()).mid(saveStart, saveEnd - saveStart))
            std::printf("  %s %d ms\n", qPrintable(c.method), c.ms);
    if (main->state() != kv::DataSetState::Browse
        || !form->findChild<QToolButton*>(QStringLiteral("btnNew"))->isEnabled()) {
        state.SkipWithError("the notice was not saved");
        return;
    }
    const double render = renderMs(*form);
    const double own = serverMs(session.server(), saveStart, saveEnd) + render;
    std::printf("return notice of %d lines from a receipt, 保存 to the toolbar %.1f ms; server's own time for its "
                "statements plus one render of the window: %.1f ms; ratio %.2f (target at most 2)\n",
                kLines, saved, own, own > 0 ? saved / own : 0.0);
    state.counters["span_ms"] = saved;
    state.counters["own_ms"] = own;
}

void BM_ReturnNoticeFromReceipt(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_ReturnNoticeFromReceipt)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a production operator waits for when saving a receipt of 2,000 lines made from a notice and
// accepting it: from the click on "保存" (the header and line batches, the notice's recompute and the
// open notice form's refresh) to the toolbar restored, and from the click on "验收" (its date dialog
// answered, the UPDATE and the booking) to the toolbar restored, through the module library against a
// reference server; against the server's own time for the statements of those spans, as its call log
// gives them, plus one render of each window the actions bring up or refill with the same data. Prints
// both, their ratio and the target.

#include <cstdio>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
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
const QString kNotice = QStringLiteral("PM9A001");

// A checked notice of JG01 into CK01 whose 2,000 lines are open.
QStringList fixture()
{
    return {
        QStringLiteral("INSERT INTO P_ProduceStorNotList (DJBH, DJRQ, QDDM, DM1, DM2, SL, Checked, Stop, ZDR) VALUES "
                       "('%1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'JG01', 'CK01', %2, '1', '0', "
                       "'系统管理员');")
            .arg(kNotice)
            .arg(kLines * 10),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                       "INSERT INTO P_ProduceStorNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                       "SL, SL1, BZJ, DJ) SELECT '%2', i + 1, i + 1, printf('P%04d', i % 100), printf('%02d', (i / "
                       "100) % 3 + 1), printf('%d', (i / 300) % 4), 10, 0, 45, 40 FROM n;")
            .arg(kLines)
            .arg(kNotice),
    };
}

using productionbench::renderMs;
using productionbench::serverMs;

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), QStringLiteral("P041"), QStringLiteral("1234")));
    session.loadModule(QStringLiteral("ProductionInModule"));
    kv::Form* notices = session.openForm(QStringLiteral("TProductInNotList"));
    notices->findChild<kv::DataSet*>(QStringLiteral("CDS_main"))->locate(QStringLiteral("DJBH"), kNotice);
    kv::Form* form = session.openForm(QStringLiteral("TP_ProduceInStorage"));
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    auto* lines = form->findChild<kv::DataSet*>(QStringLiteral("CDS_delta"));

    // The receipt made from the notice, every line with its open quantity.
    session.dialogs().onModal(QStringLiteral("FrmExeIn"), [](QWidget* window) {
        window->findChild<kv::DataSet*>(QStringLiteral("cds_Bill"))->locate(QStringLiteral("djbh"), kNotice);
        QApplication::processEvents();
        kv::clickButton(window, u"cxCheckBox1");
        window->findChild<QComboBox*>(QStringLiteral("cxComboBox1"))->setCurrentIndex(2);
        kv::clickButton(window, u"RzBitBtn1");
    });
    form->findChild<QToolButton*>(QStringLiteral("btnNew"))->click();
    QApplication::processEvents();
    if (lines->recordCount() != kLines) {
        state.SkipWithError("the receipt was not made from the notice");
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
    const double receiptRender = renderMs(*form);
    const double noticeRender = renderMs(*notices);

    double dialogRender = 0;
    session.dialogs().onModal(QStringLiteral("TSelectDateForm"), [&dialogRender](QWidget* dialog) {
        dialogRender = renderMs(*dialog);
        kv::clickButton(dialog, u"btnOk");
    });
    const qsizetype acceptStart = kvtest::loggedCalls(session.server()).size();
    clock.restart();
    form->findChild<QToolButton*>(QStringLiteral("confirm"))->click();
    QApplication::processEvents();
    const double accepted = kvbench::msSince(clock);
    const qsizetype acceptEnd = kvtest::loggedCalls(session.server()).size();
    if (main->state() != kv::DataSetState::Browse || main->fieldByName(u"Acception").asString() != u"1"
        || !form->findChild<QToolButton*>(QStringLiteral("btnNew"))->isEnabled()) {
        state.SkipWithError("the receipt was not saved and accepted");
        return;
    }
    const double acceptedRender = renderMs(*form);
    const double span = saved + accepted;
    const double own = serverMs(session.server(), saveStart, saveEnd)
                       + serverMs(session.server(), acceptStart, acceptEnd) + receiptRender + noticeRender
                       + dialogRender + acceptedRender;
    std::printf("receipt of %d lines from a notice, 保存 to the toolbar %.1f ms, 验收 to the toolbar %.1f ms: %.1f ms; "
                "server's own time for its statements plus one render of each window: %.1f ms; ratio %.2f (target at "
                "most 2)\n",
                kLines, saved, accepted, span, own, own > 0 ? span / own : 0.0);
    state.counters["span_ms"] = span;
    state.counters["own_ms"] = own;
}

void BM_ReceiptFromNotice(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_ReceiptFromNotice)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What the sending shop waits for when executing a shop allocation of 2,000 lines: from the OK of the
// courier details to the state label redrawn (the state tested, St_MusterFreightEx sending the
// delivery and writing the execution, the toolbar and label refreshed), through the module library
// against a reference server; against the server's own time for its calls (the state test and the
// procedure), as its call log gives them, plus one render of the window the action refills. Prints
// the medians, their ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "CourierExecution.h"
#include "FormBench.h"

namespace {

constexpr int kLines = 2000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");

QString allocation(int run) { return QStringLiteral("THS99819%1").arg(run, 4, 10, QLatin1Char('0')); }

// A checked allocation of 2,000 lines of the demo's allocation product for each run and the warm-up,
// from S9981 to S9982.
QStringList fixture()
{
    QStringList sql;
    for (int run = 0; run <= kRuns; ++run) {
        sql << QStringLiteral("INSERT INTO TransferManagement (DJBH, DJRQ, QDDM, TransferType, DM1, DM2, DM3, DCZK, "
                              "DRZK, SL, Checked, Spare1, Executed, Acception, Stop, Spare8, ZDR, ZDRQ) VALUES "
                              "('%1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0101', '01', 'S9981', "
                              "'S9982', '', 0.9, 0.8, %2, '1', '1', '0', '0', '0', 0, '系统管理员', "
                              "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'));")
                   .arg(allocation(run))
                   .arg(kLines);
        sql << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                              "INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                              "SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) SELECT '%2', i + 1, 1001 + i, "
                              "'H99801', '01', 'M', 1, 0, 0, 0, 200, 0.8, 200, 300, 300 FROM n;")
                   .arg(kLines)
                   .arg(allocation(run));
    }
    return sql;
}

bool moveTo(kv::Form* form, const QString& number)
{
    return kvbench::moveToDocument(form, u"DBGridEh1", QStringLiteral("CDS_main"), number);
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kOperator));
    session.loadModule(QStringLiteral("AllocationModule"));
    kv::Form* form = session.openForm(QStringLiteral("TAllocate"));
    form->showMaximized();
    auto* label = kv::widgetByName<QLabel>(form, u"cxLabel6");

    std::vector<double> spans, own, renders;
    for (int run = 0; run <= kRuns; ++run) {
        const QString number = allocation(run);
        if (!moveTo(form, number)) {
            state.SkipWithError("the allocation is not listed");
            return;
        }
        QApplication::processEvents();
        const kvbench::CourierExecution execution =
            kvbench::executeWithCourier(session, form, [label] { label->repaint(); });
        const double span = execution.spanMs;
        if (label->text() != QStringLiteral("请验收")) {
            state.SkipWithError("the execution did not complete");
            return;
        }
        const int serverMs =
            execution.serverMs({QStringLiteral("CheckOperationState"), QStringLiteral("UpDateTableSTR")});
        // One render of the window the execution refills, with the same rows.
        QElapsedTimer render;
        render.start();
        form->repaint();
        const double renderMs = kvbench::msSince(render);
        if (run == 0)
            continue; // warm-up
        spans.push_back(span);
        own.push_back(serverMs);
        renders.push_back(renderMs);
    }
    const double span = kvbench::median(spans);
    const double serverMs = kvbench::median(own);
    const double renderMs = kvbench::median(renders);
    std::printf("execution of a shop allocation of %d lines, courier OK to state label redrawn: %.1f ms; server's own "
                "time for its calls: %.1f ms, one render of the window: %.1f ms; ratio %.2f (target at most 2)\n",
                kLines, span, serverMs, renderMs, serverMs + renderMs > 0 ? span / (serverMs + renderMs) : 0.0);
    state.counters["span_ms"] = span;
    state.counters["server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
}

void BM_AllocateExecute(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_AllocateExecute)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// What a coupon operator waits for when generating 10,000 coupons in the coupon creation document: from
// the click on "生成券号" to the line grid drawn, through the module library against a reference server;
// against the server's own time for the duplicate queries the form sent, run in-process on its
// database file, plus one render (grab) of the window with its line grid and of the progress window,
// with the same lines. Prints
// them, the ratio and the target. Under valgrind --tool=callgrind --collect-atstart=no only the clicks
// after the warm-up are counted.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/bar.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"

namespace {

constexpr int kCoupons = 10000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

void setText(kv::Form* form, const char* name, const QString& text)
{
    auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name));
    edit->setText(text);
    emit edit->textEdited(text);
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession({}, kOperator, kPassword));
    session.loadModule(QStringLiteral("CouponModule"));
    kv::Form* form = session.openForm(QStringLiteral("TCouponsCreateFrm"));
    auto* lines = kvtest::FormSteps::dataSet(form, "CDS_delta");
    auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"));
    auto* newButton = form->findChild<QToolButton*>(QStringLiteral("btnNew"));
    auto* cancel = form->findChild<QToolButton*>(QStringLiteral("BtnCancel"));
    auto* generate = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn4"));
    session.dialogs().allowMessages(kv::mrYes);
    form->showMaximized();
    std::vector<double> clicks;
    for (int run = 0; run < kRuns + 1; ++run) {
        newButton->click();
        setText(form, "RZ41", QStringLiteral("BENCH"));
        setText(form, "RZ43", QStringLiteral("1"));
        setText(form, "RZ44", QString::number(kCoupons));
        setText(form, "RZ45", QStringLiteral("6"));
        QApplication::processEvents(); // the window drawn again before the click
        QElapsedTimer clock;
        clock.start();
        if (run > 0)
            kvbench::toggleCollect();
        generate->click();
        QApplication::processEvents();
        grid->viewport()->repaint();
        if (run > 0)
            kvbench::toggleCollect();
        const double click = kvbench::msSince(clock);
        if (lines->recordCount() != kCoupons) {
            state.SkipWithError("the form did not generate the coupons");
            return;
        }
        if (run > 0)
            clicks.push_back(click); // the first is the warm-up
        cancel->click();
    }
    // The duplicate queries of the last run.
    const QStringList sent = kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt"));
    QStringList queries;
    for (const QString& text : sent)
        if (text.contains(QStringLiteral("CouponsID IN (")))
            queries << text;
    queries = queries.mid(queries.size() - (kCoupons + 999) / 1000);
    // The server's own time of the last run's duplicate queries, as it logged them.
    double loggedMs = 0;
    const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
    int seen = 0;
    for (auto call = calls.crbegin(); call != calls.crend() && seen < int(queries.size()); ++call)
        if (call->method == u"GetDataFromSrvRdt" && kvtest::sentText(call->args.value(0)).contains(u"CouponsID IN (")) {
            loggedMs += call->ms;
            ++seen;
        }
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    double serverMs = 0;
    for (const QString& query : queries)
        serverMs += server.medianCall(query, kRuns);
    // One render of each window the generation brings up or refills, with the same lines.
    newButton->click();
    setText(form, "RZ41", QStringLiteral("BENCH"));
    setText(form, "RZ43", QStringLiteral("1"));
    setText(form, "RZ44", QString::number(kCoupons));
    setText(form, "RZ45", QStringLiteral("6"));
    generate->click();
    QApplication::processEvents();
    if (!grid->isVisible()) {
        state.SkipWithError("the line grid is not shown");
        return;
    }
    const double formMs = kvbench::medianAfterWarmUp(kRuns, [&] {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(form->grab().size());
        return kvbench::msSince(t);
    });
    auto* bar = new Tbarform;
    const double barMs = kvbench::medianAfterWarmUp(kRuns, [&] {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(bar->grab().size());
        return kvbench::msSince(t);
    });
    bar->close();
    const double click = kvbench::median(clicks);
    const double baseline = serverMs + formMs + barMs;
    std::printf("click on \"生成券号\" to %d coupons drawn: %.1f ms; server's own duplicate queries (%lld): %.1f ms "
                "in process, %.1f ms as it logged them in the run, "
                "one render of the window %.1f ms and of the progress window %.1f ms; ratio %.2f (target at most "
                "3)\n",
                kCoupons, click, static_cast<long long>(queries.size()), serverMs, loggedMs, formMs, barMs,
                click / baseline);
    state.counters["click_ms"] = click;
    state.counters["duplicates_server_ms"] = serverMs;
    state.counters["duplicates_logged_ms"] = loggedMs;
    state.counters["render_ms"] = formMs + barMs;
}

void BM_CouponGenerate10k(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measure(st); });
}

BENCHMARK(BM_CouponGenerate10k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

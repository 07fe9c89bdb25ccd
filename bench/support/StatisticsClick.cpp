/*
 * Times a statistics window's button from click to repaint and compares the median with the
 * server's time plus one render of the window. The general measurement takes its form-specific
 * parts as callbacks: preparing the form, reading something after the click, judging the result
 * and finding the server's time. The statistics variant fills these callbacks from a plain
 * description and hands them over, so both share one loop and one set of counters.
 */
#include "StatisticsClick.h"

#include <cstdio>
#include <vector>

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
#include "FormBench.h"

namespace kvbench {

namespace {

// Counts the measured clicks, and also the repeats for the server's statement and for the render;
// a warm-up precedes each series.
constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

} // namespace

void measureClick(benchmark::State& state, const ClickMeasure& run, const QStringList& fixture)
{
    kvtest::ClientSession session(formSession(fixture, kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QString::fromLatin1(run.module));
    kv::Form* form = session.openForm(QString::fromLatin1(run.formClass));
    // The steps are optional and run once, so their settings hold for all the clicks.
    if (run.steps)
        run.steps(session, form);
    auto* button = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
    std::vector<double> clicks;
    for (int r = 0; r < kRuns + 1; ++r) {
        // Events left from opening the form or from the previous click are handled before the
        // clock starts.
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        button->click();
        // Runs inside the span, so what it reads from the form counts towards the click's time.
        if (run.afterClick)
            run.afterClick(form);
        QApplication::processEvents();
        form->repaint();
        const double ms = msSince(clock);
        // Checked after the clock has been read and on every pass, warm-up included; a failure
        // ends the benchmark without figures.
        if (!run.reached(form)) {
            state.SkipWithError(run.notReached);
            return;
        }
        if (r > 0)
            clicks.push_back(ms);
    }
    InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    // A negative time is the callback's signal that there is nothing to compare with, as opposed
    // to a very fast answer of 0.
    const double serverMs = run.serverTime(session, form, server);
    if (serverMs < 0) {
        state.SkipWithError(run.nothingSent);
        return;
    }
    const double renderMs = medianAfterWarmUp(kRuns, [form] {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(form->grab().size());
        return msSince(t);
    });
    const ClickFigures figures{median(clicks), serverMs, renderMs};
    std::printf("%s: 统计 to %s %.1f ms; baseline %.1f ms (server's own %s %.1f ms, one render of the window %.1f ms); "
                "ratio %.2f (target at most 2)\n",
                run.heading(form).toUtf8().constData(), run.endState, figures.click, figures.baseline(), run.serverPart,
                figures.server, figures.render, figures.ratio());
    state.counters["click_ms"] = figures.click;
    state.counters["server_ms"] = figures.server;
    state.counters["render_ms"] = figures.render;
    state.counters["baseline_ms"] = figures.baseline();
}

// Finds the latest logged statement that begins with head and returns the median of running it
// again in-process; -1 tells the caller that none was sent.
double lastStatementTime(kvtest::ClientSession& session, InProcessServer& server, const QString& head)
{
    const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), head);
    return sql.isEmpty() ? -1 : server.medianCall(sql, kRuns);
}

void measureStatisticsClick(benchmark::State& state, const StatisticsClick& run, const QStringList& fixture,
                            const StatisticsSteps& steps)
{
    // This lambda and the footer are captured by reference below, which holds because measureClick
    // finishes before this function returns.
    const auto rowsOf = [&run](kv::Form* form) {
        return form->findChild<kv::DataSet*>(QString::fromLatin1(run.rowsSet));
    };
    // Carries the footer text from the step after the click to the server time step, where it is
    // checked.
    QString footer;
    ClickMeasure click{
        run.module,
        run.formClass,
        steps,
        [&run, &footer](kv::Form* form) {
            // An empty grid name means the window has no footer to read, and the later check is
            // then skipped too.
            if (!run.grid[0])
                return;
            auto* grid = form->findChild<kv::DataGrid*>(QString::fromLatin1(run.grid));
            footer = grid->footerText(grid->columnOfField(QStringLiteral("SL")));
        },
        [&run, &rowsOf](kv::Form* form) {
            // A missing data set counts as not reached, and more rows than expected are accepted.
            kv::DataSet* rows = rowsOf(form);
            return rows && rows->recordCount() >= run.rows;
        },
        "the run did not list the rows",
        [&run, &footer](kvtest::ClientSession& session, kv::Form*, InProcessServer& server) {
            // An empty footer is reported through the same negative value as a missing statement,
            // hence the shared message below.
            if (run.grid[0] && footer.isEmpty())
                return -1.0;
            return lastStatementTime(session, server, QString::fromLatin1(run.statementHead));
        },
        "the run sent nothing or showed no footer",
        [&run, &rowsOf](kv::Form* form) {
            return QStringLiteral("%1, %2 rows").arg(QString::fromUtf8(run.title)).arg(rowsOf(form)->recordCount());
        },
        "the window drawn",
        "call",
    };
    measureClick(state, click, fixture);
}

} // namespace kvbench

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

constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

} // namespace

void measureStatisticsClick(benchmark::State& state, const StatisticsClick& run, const QStringList& fixture,
                            const StatisticsSteps& steps)
{
    kvtest::ClientSession session(formSession(fixture, kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QString::fromLatin1(run.module));
    kv::Form* form = session.openForm(QString::fromLatin1(run.formClass));
    if (steps)
        steps(session, form);
    auto* button = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
    auto* grid = run.grid[0] ? form->findChild<kv::DataGrid*>(QString::fromLatin1(run.grid)) : nullptr;
    kv::DataSet* rows = form->findChild<kv::DataSet*>(QString::fromLatin1(run.rowsSet));
    std::vector<double> clicks;
    QString footer;
    for (int r = 0; r < kRuns + 1; ++r) {
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        button->click();
        if (grid)
            footer = grid->footerText(grid->columnOfField(QStringLiteral("SL")));
        QApplication::processEvents();
        form->repaint();
        const double ms = msSince(clock);
        if (!rows || rows->recordCount() < run.rows) {
            state.SkipWithError("the run did not list the rows");
            return;
        }
        if (r > 0)
            clicks.push_back(ms);
    }
    const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                             QString::fromLatin1(run.statementHead));
    if (sql.isEmpty() || (grid && footer.isEmpty())) {
        state.SkipWithError("the run sent nothing or showed no footer");
        return;
    }
    InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double serverMs = server.medianCall(sql, kRuns);
    const double renderMs = medianAfterWarmUp(kRuns, [form] {
        QElapsedTimer t;
        t.start();
        static_cast<void>(form->grab());
        return msSince(t);
    });
    const double click = median(clicks);
    const double baseline = serverMs + renderMs;
    std::printf("%s, %d rows: 统计 to the window drawn %.1f ms; baseline %.1f ms (server's own call %.1f ms, one "
                "render of the window %.1f ms); ratio %.2f (target at most 2)\n",
                run.title, rows->recordCount(), click, baseline, serverMs, renderMs, click / baseline);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
    state.counters["baseline_ms"] = baseline;
}

} // namespace kvbench

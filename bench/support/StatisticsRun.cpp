/*
 * Drives a statistics window as a user would: it opens the form, answers the modal warehouse
 * picker through a handler, clicks the run button and reads the grid's footer and row count back.
 * tickWarehouse polls the picker from the event loop until its list is filled;
 * measureStatisticsRun then times the clicks. The statement last sent is run again in-process on
 * the session's own database file, and the median click is divided by that time.
 */
#include "StatisticsRun.h"

#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace kvbench {

namespace {

constexpr int kRuns = 3;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

} // namespace

// Polls every 10 ms while the list is missing, closed or empty, so the default 500 turns wait
// about 5 seconds. When the turns run out or the code is not found, nothing is ticked but OK is
// still clicked. The timer is bound to dlg, so destroying the picker ends the polling.
void tickWarehouse(QWidget* dlg, const QString& code, int turns)
{
    auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
    if ((!temp || !temp->isActive() || temp->isEmpty()) && turns > 0) {
        QTimer::singleShot(10, dlg, [dlg, code, turns] { tickWarehouse(dlg, code, turns - 1); });
        return;
    }
    if (temp && temp->locate(QStringLiteral("storageID"), code)) {
        temp->edit();
        temp->fieldByName(u"sel").setString(QStringLiteral("1"));
        temp->post();
    }
    kv::clickButton(dlg, u"RzBitBtn2");
}

void measureStatisticsRun(benchmark::State& state, const StatisticsRun& run, const QStringList& fixture)
{
    kvtest::ClientSession session(formSession(fixture, kOperator, kPassword));
    session.dialogs().allowMessages(kv::mrOk);
    session.loadModule(QStringLiteral("WarehouseModule"));
    kv::Form* form = session.openForm(QString::fromLatin1(run.formClass));
    const QString warehouse = QString::fromLatin1(run.warehouse);
    // Must be registered before the click below, which brings up the picker.
    session.dialogs().onModal(QStringLiteral("TStorageSel"),
                              [warehouse](QWidget* dlg) { tickWarehouse(dlg, warehouse); });
    form->findChild<kv::ButtonEdit*>(QString::fromLatin1(run.warehouseBox))->button()->click();
    auto* grid = form->findChild<kv::DataGrid*>(QString::fromLatin1(run.grid));
    auto* button = form->findChild<QToolButton*>(QStringLiteral("RzBitBtn1"));
    std::vector<double> clicks;
    QString footer;
    // Four passes for three figures: pass 0 warms up and is not kept.
    for (int r = 0; r < kRuns + 1; ++r) {
        QElapsedTimer clock;
        clock.start();
        button->click();
        // Read before the clock stops, so the footer's sum counts towards the click.
        footer = grid->footerText(grid->columnOfField(QString::fromLatin1(run.footerField)));
        QApplication::processEvents();
        grid->viewport()->repaint();
        const double ms = msSince(clock);
        if (grid->rowCount() < run.rows) {
            state.SkipWithError("the run did not list the rows");
            return;
        }
        if (r > 0)
            clicks.push_back(ms);
    }
    const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                             QString::fromLatin1(run.statementHead));
    if (sql.isEmpty() || footer.isEmpty()) {
        state.SkipWithError("the run sent nothing or showed no footer");
        return;
    }
    InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const double serverMs = server.medianCall(sql, kRuns);
    const double click = median(clicks);
    std::printf("%s on %d rows: 统计 to the grid drawn with its footers %.1f ms; server's own call %.1f ms; ratio "
                "%.2f (target at most 2)\n",
                run.title, grid->rowCount(), click, serverMs, click / serverMs);
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
}

} // namespace kvbench

/*
 * Times the acceptance of one document in an open form, from the click to the toolbar repainted,
 * against the server's time for the same calls plus one render of the window. Each round resets
 * the document in the database, refreshes and selects it in the form, then accepts it with the
 * date dialog answered by a script. The calls logged in the last round are then replayed on an
 * in-process server over the same database file. A failed check ends the measurement with an error
 * instead of figures.
 */
#include "AcceptanceRun.h"

#include <cstdio>
#include <vector>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ToolBar.h"

#include "BenchSteps.h"
#include "Callgrind.h"

namespace kvbench {

void measureAcceptance(benchmark::State& state, kvtest::ClientSession& session, kv::Form* form,
                       const AcceptanceRun& run)
{
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    auto* accept = form->findChild<QToolButton*>(run.button);
    auto* toolBar = form->findChild<kv::ToolBar*>(QStringLiteral("ToolBar1"));
    auto connection = session.server().connect();
    std::vector<double> clicks;
    QList<kvtest::LoggedCall> accepted;
    for (int i = 0; i < run.runs + 1; ++i) {
        // The reset goes through a separate connection, so the form sees it only after the
        // refresh, and the document has to be located again before the button's state means
        // anything.
        kvtest::query(*connection, run.reset);
        form->findChild<QToolButton*>(QStringLiteral("btnrefresh"))->click();
        main->locate(QStringLiteral("DJBH"), run.number);
        QApplication::processEvents();
        if (!accept->isEnabled()) {
            state.SkipWithError("the document cannot be accepted");
            return;
        }
        // The answer must be registered before the click, since a modal dialog holds the click
        // until it is closed.
        session.dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) {
            dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(QDate::currentDate());
            dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        // Marks where this click's calls begin, leaving out those of the refresh: with 12 calls
        // before and 17 after, the last five are kept.
        const qsizetype before = kvtest::withoutLogins(kvtest::loggedCalls(session.server())).size();
        QElapsedTimer clock;
        clock.start();
        if (i > 0)
            toggleCollect();
        accept->click();
        QApplication::processEvents();
        // Draws at once, so the painting falls inside the measured time.
        toolBar->repaint();
        if (i > 0)
            toggleCollect();
        const double ms = msSince(clock);
        if (main->fieldByName(u"Acception").asString() != u"1") {
            state.SkipWithError("the document was not accepted");
            return;
        }
        accepted = kvtest::withoutLogins(kvtest::loggedCalls(session.server())).mid(before);
        if (i > 0)
            clicks.push_back(ms);
    }
    const QStringList booked = kvtest::queryRows(
        *connection, QStringLiteral("select count(*) from CKJXCMX where DJBH = '%1'").arg(run.number));
    // Every round booked the document anew, so this holds only if the reset also removes the
    // earlier rounds' journal rows.
    if (booked.value(0) != QString::number(run.lines)) {
        state.SkipWithError("the acceptance did not book the lines");
        return;
    }
    // One render of the window the acceptance refilled (its list row and its lines read again).
    const double renderMs = medianAfterWarmUp(run.runs, [form] {
        QElapsedTimer render;
        render.start();
        benchmark::DoNotOptimize(form->grab());
        return msSince(render);
    });
    InProcessServer server(session.server().databasePath(), run.operatorCode, run.password);
    std::vector<double> own;
    for (int i = 0; i < run.runs + 1; ++i) {
        // The replayed calls accept the document again, so it is reset before each replay, outside
        // the time taken.
        server.call(run.reset);
        const double ms = server.replay(accepted);
        if (i > 0)
            own.push_back(ms);
    }
    const double click = median(clicks);
    const double serverMs = median(own);
    std::printf("验收 of %s (%d calls): click to toolbar drawn %.1f ms; server's own time for its calls %.1f ms, one "
                "render of the window %.1f ms; ratio %.2f (target at most 2)\n",
                run.what, int(accepted.size()), click, serverMs, renderMs, click / (serverMs + renderMs));
    state.counters["click_ms"] = click;
    state.counters["server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
}

} // namespace kvbench

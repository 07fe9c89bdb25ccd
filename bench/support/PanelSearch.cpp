/*
 * Measures a search panel by setting its condition once and then clicking the find button
 * repeatedly, drawing both grids inside the timed span. The statements the form sent are
 * afterwards taken from the server's log and run again in-process on the same database file, which
 * gives the baseline. The condition comes from the product picker or from a state box, and the
 * baseline is the search alone or the search, the lines and one render, depending on which fields
 * of the description are filled.
 */
#include "PanelSearch.h"

#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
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

constexpr int kRuns = 5;

// Polls every 10 ms until the data set is open and has rows, then runs act once. With 500 turns it
// looks 501 times, about five seconds, and then gives up without calling act. The dialog is the
// timer's context, so a pending look is dropped when the dialog is destroyed.
void whenListed(const QPointer<QWidget>& dlg, kv::DataSet* temp, const std::function<void()>& act, int turns = 500)
{
    QTimer::singleShot(10, dlg, [dlg, temp, act, turns] {
        if (temp->isActive() && !temp->isEmpty())
            act();
        else if (turns > 0)
            whenListed(dlg, temp, act, turns - 1);
    });
}

// The product picker: asks for A26001 and ticks it.
void chooseProduct(QWidget* dlg)
{
    auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
    kv::setEditText(dlg, u"edtsp", QStringLiteral("A26001"));
    kv::clickButton(dlg, u"RzBitBtn1");
    // The rows may arrive after the click has returned, so ticking and confirming wait for them.
    whenListed(dlg, temp, [dlg, temp] {
        if (temp->locate(QStringLiteral("ProductID"), QStringLiteral("A26001"))) {
            temp->edit();
            temp->fieldByName(u"sel").setString(QStringLiteral("1"));
            temp->post();
        }
        // Pressed even when the product was not found, so the dialog is answered with nothing
        // ticked.
        kv::clickButton(dlg, u"RzBitBtn2");
    });
}

void draw(kv::DataGrid* grid)
{
    // Pending events go first so that the grid has its new content; repaint then paints at once
    // instead of queueing, which puts the painting inside the caller's span.
    QApplication::processEvents();
    grid->viewport()->repaint();
}

} // namespace

void measurePanelSearch(benchmark::State& state, const PanelSearch& search)
{
    kvtest::ClientSession session(formSession(search.fixtureSql, search.operatorCode, search.password));
    session.loadModule(search.module);
    kv::Form* form = session.openForm(search.formClass);
    form->findChild<QToolButton*>(QStringLiteral("btnLocate"))->click();
    if (search.stateBox.isEmpty()) {
        // Registered before the click below, which opens the picker.
        session.dialogs().onModal(QStringLiteral("TProductSel"), chooseProduct);
        form->findChild<kv::ButtonEdit*>(QStringLiteral("cxButtonEdit7"))->button()->click();
    } else {
        kv::setEditText(form, search.stateBox, search.stateItem);
    }
    auto* list = form->findChild<kv::DataGrid*>(search.listGrid);
    auto* lines = form->findChild<kv::DataGrid*>(search.linesGrid);
    auto* find = form->findChild<QToolButton*>(search.findButton);

    std::vector<double> clicks;
    int listRows = 0;
    int lineRows = 0;
    for (int run = 0; run < kRuns + 1; ++run) {
        QElapsedTimer clock;
        clock.start();
        find->click();
        draw(list);
        draw(lines);
        const double click = msSince(clock);
        listRows = list->rowCount();
        lineRows = lines->rowCount();
        if (run > 0)
            clicks.push_back(click); // the first is the warm-up
    }
    // Taken from the log after the loop, so it is the text of the latest matching call with the
    // condition filled in.
    const QString searchSql =
        kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), search.sentPrefix);
    // The list may hold more documents than the fixture's count, but the lines must match exactly.
    // The text check shows that the chosen condition reached the statement, so an unfiltered
    // search is not measured.
    if (listRows < search.documents || lineRows != search.lines || !searchSql.contains(search.sentHolds)) {
        state.SkipWithError("the form did not list the documents or the lines");
        return;
    }
    const QString linesSql =
        search.linesPrefix.isEmpty()
            ? QString()
            : kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), search.linesPrefix);
    // Without this statement the baseline would lack its lines part, so the benchmark is skipped.
    if (!search.linesPrefix.isEmpty() && linesSql.isEmpty()) {
        state.SkipWithError("the form sent no lines statement");
        return;
    }
    InProcessServer server(session.server().databasePath(), search.operatorCode, search.password);
    const double click = median(clicks);
    const double searchMs = server.medianCall(searchSql, kRuns);
    state.counters["click_ms"] = click;
    state.counters["search_server_ms"] = searchMs;
    // With no lines prefix the click is compared with the search statement alone, and the lines,
    // render and baseline counters are not set.
    if (search.linesPrefix.isEmpty()) {
        std::printf("click to %d %s listed and the first one's %d lines drawn: %.1f ms; server's own search "
                    "statement: %.1f ms; ratio %.2f (target at most 2)\n",
                    listRows, qPrintable(search.documentName), lineRows, click, searchMs, click / searchMs);
        return;
    }
    const double linesMs = server.medianCall(linesSql, kRuns);
    // Grabbing the form draws it whole into a pixmap, which stands for the cost of one render.
    const double renderMs = medianAfterWarmUp(kRuns, [form] {
        QElapsedTimer t;
        t.start();
        static_cast<void>(form->grab());
        return msSince(t);
    });
    // For example, a search of 20 ms, lines of 5 ms and a render of 10 ms give 35 ms, and a click
    // of 70 ms then has the ratio 2.00.
    const double baseline = searchMs + linesMs + renderMs;
    std::printf("click to %d %s listed and the first one's %d lines drawn: %.1f ms; baseline %.1f ms (server's "
                "own search %.1f ms + lines %.1f ms, one render of the form %.1f ms); ratio %.2f (target at most "
                "2)\n",
                listRows, qPrintable(search.documentName), lineRows, click, baseline, searchMs, linesMs, renderMs,
                click / baseline);
    state.counters["lines_server_ms"] = linesMs;
    state.counters["render_ms"] = renderMs;
    state.counters["baseline_ms"] = baseline;
}

} // namespace kvbench
